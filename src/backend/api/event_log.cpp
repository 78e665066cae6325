/*
 * Checks a batch of reported events and stores it under the log's kind. The whole batch is read
 * into plain structs before the database is touched, then written in one transaction. If the
 * options ask for it, the names of stored events are also gathered in memory, under a mutex, for
 * `names_in_this_run`.
 */
#include "backend/api/event_log.h"

#include "backend/api/json_input.h"
#include "backend/failure.h"
#include "backend/storage/database.h"

#include <algorithm>

namespace backend {
namespace {

constexpr std::size_t max_label_length = 256;
constexpr std::size_t max_batch_size = 10'000;

struct event {
    std::string name;
    std::string parameters;
};

std::string label_field(const nlohmann::json& object, const std::string& name)
{
    std::string label = json_input::text_field(object, name);
    // The length is in bytes, not characters. Taken as unsigned, the bytes of UTF-8 letters are
    // 128 or more and pass; as a signed char they would be negative and count as control
    // characters.
    if (label.size() > max_label_length || std::ranges::any_of(label, [](unsigned char c) { return c < ' '; }))
        throw failure(status::bad_request, "\"" + name + "\" must be one short line");
    return label;
}

event read_event(const nlohmann::json& entry)
{
    std::string name = label_field(entry, "name");
    if (name.empty())
        throw failure(status::bad_request, "An event needs a name");
    // Reached only for objects: in any other entry the name is not found and is refused as empty
    // above, whereas `value` would throw an error of the JSON library.
    const auto parameters = entry.value("parameters", nlohmann::json());
    if (!parameters.is_object() && !parameters.is_null())
        throw failure(status::bad_request, "\"parameters\" must be an object");
    return {std::move(name), parameters.is_null() ? "{}" : parameters.dump()};
}

std::vector<event> read_events(const nlohmann::json& batch)
{
    const auto entries = batch.find("events");
    if (entries == batch.end() || !entries->is_array())
        throw failure(status::bad_request, "\"events\" must be a list");
    if (entries->size() > max_batch_size)
        throw failure(status::too_large, "Too many events at once");
    std::vector<event> events;
    for (const nlohmann::json& entry : *entries)
        events.push_back(read_event(entry));
    return events;
}

} // namespace

event_log::event_log(database& data, std::string kind, const server_options& options)
    : m_data(data), m_kind(std::move(kind)), m_clock(options.clock), m_keeps_names(options.keep_event_names)
{}

void event_log::append(std::string_view batch_json)
{
    const nlohmann::json batch = json_input::parse_object(batch_json);
    const std::string user_id = label_field(batch, "user_id");
    const std::vector<event> events = read_events(batch);
    // Read once, so that all events of a batch carry the same time.
    const std::int64_t now = m_clock().count();

    m_data.transact([&](sql_connection& sql) {
        for (const auto& [name, parameters] : events)
            sql.query("INSERT INTO events (user_id, kind, name, parameters, created_at) VALUES (?, ?, ?, ?, ?)",
                      {user_id, m_kind, name, parameters, now});
    });

    // Only after the transaction, so that a batch that failed to be stored leaves no names.
    if (m_keeps_names) {
        const std::lock_guard lock(m_mutex);
        std::ranges::transform(events, std::back_inserter(m_names), &event::name);
    }
}

std::vector<std::string> event_log::names_in_this_run() const
{
    // The copy is made under the lock, as `append` may be growing the list on another thread.
    const std::lock_guard lock(m_mutex);
    return m_names;
}

} // namespace backend
