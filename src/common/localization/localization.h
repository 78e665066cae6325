#pragma once

#include "engine/signal.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// Every text that the player reads, by its key, in the current language.
namespace localization {

enum class language_name { english = 0, russian = 1 };

inline constexpr std::string_view data_path = "localization/data";

// An unknown key gives the empty text and, once a table is loaded, is reported as a problem.
std::string localize(std::string_view key);
bool has_key(std::string_view key);

// The key's text with the arguments in place of {0}, {1} and so on.
template <class... Arguments>
std::string format(std::string_view key, const Arguments&... arguments)
{
    return fmt::format(fmt::runtime(localize(key)), arguments...);
}

language_name language();
void set_language(language_name name, bool refresh_localizations = false);

// Tables whose rows replace those of the main table, from the next load on.
void set_external_files(std::vector<std::string> paths);

// Builds the table anew from one column of the file and of the external files.
void load_language(std::string_view file_name, std::string_view language);

// Sent when the texts on screen should be localized again.
const engine::signal<>& on_refresh();

} // namespace localization
