/*
 * Keeps one table of texts, filled from a single language column of CSV files, and looks keys up
 * in it. set_language rebuilds the table through load_language and only then sends the refresh
 * signal, so that listeners find the new texts. The table, the language and the list of external
 * files are shared by all callers.
 */
#include "common/localization/localization.h"

#include "common/formats/csv_reader.h"
#include "common/helpers.h"
#include "engine/log.h"

#include <fmt/core.h>

#include <set>

namespace localization {
namespace {

constexpr std::string_view key_column = "id";

// std::less<> allows a search by string_view without building a string.
std::map<std::string, std::string, std::less<>> m_dictionary;
// Changed only by set_language; calling load_language directly leaves it as it was.
language_name m_current_language = language_name::russian;
std::vector<std::string> m_external_files;

// A text that is asked for in every frame is reported only once.
std::set<std::string, std::less<>> s_reported_keys;

std::string_view column_of(language_name name)
{
    switch (name) {
    case language_name::english: return "english";
    case language_name::russian: return "russian";
    }
    // Reached by a number outside the enum. set_language takes the empty column as a sign to keep
    // the present table and language.
    return {};
}

void add_texts(std::string_view file_name, std::string_view column)
{
    for (const CSVReader::row& row : CSVReader::Read(file_name)) {
        const auto key = row.find(key_column);
        const auto text = row.find(column);
        // A later row replaces an earlier one with the same key, which is how external files
        // override the main one. Rows that lack either column are skipped.
        if (key != row.end() && text != row.end())
            m_dictionary[key->second] = text->second;
    }
}

} // namespace

std::string localize(std::string_view key)
{
    if (const auto entry = m_dictionary.find(key); entry != m_dictionary.end())
        return entry->second;
    // The key is recorded last, so one asked for before any table is loaded can still be reported
    // later.
    if (!m_dictionary.empty() && !key.empty() && s_reported_keys.emplace(key).second)
        engine::log::problem(fmt::format("no {} text for the key {}", column_of(m_current_language), key));
    return {};
}

bool has_key(std::string_view key)
{
    return m_dictionary.contains(key);
}

language_name language()
{
    return m_current_language;
}

void set_language(language_name name, bool refresh_localizations)
{
    const std::string_view column = column_of(name);
    engine::log::info(fmt::format("SET LANGUAGE: {}", column));
    if (!column.empty()) {
        m_current_language = name;
        load_language(data_path, column);
    }
    if (refresh_localizations)
        on_refresh().send();
}

void set_external_files(std::vector<std::string> paths)
{
    m_external_files = std::move(paths);
}

void load_language(std::string_view file_name, std::string_view language)
{
    engine::log::info(fmt::format("LOAD LANGUAGE: {}", language));
    const int started = helpers::get_time_in_ms();

    m_dictionary.clear();
    // Lets a key that is missing in the new table be reported again.
    s_reported_keys.clear();
    add_texts(file_name, language);
    for (const std::string& overrides : m_external_files)
        add_texts(overrides, language);

    const std::chrono::duration<float> elapsed = std::chrono::milliseconds(helpers::get_time_in_ms() - started);
    engine::log::info(fmt::format("load_language time {} sec", elapsed.count()));
}

const engine::signal<>& on_refresh()
{
    // Created on the first call, so it is ready even for code that runs during static
    // initialization.
    static const engine::signal<> refresh;
    return refresh;
}

} // namespace localization
