/*
 * Answers HTTP requests. `answer` looks each one up in a single route table, has the caller
 * checked against the access that the matched row asks for, and runs the row's member function,
 * which builds the response. A handler refuses by throwing a `failure`; turning exceptions into
 * responses is left to `answer`, so the handlers have no error paths of their own. Handlers for
 * signed-in users take the user's id from the authorized session, not from the path. What they
 * store goes through `m_data`, directly or by way of the accounts, the event logs and the rewards.
 */
#include "backend/api/api.h"

#include "backend/api/json_input.h"
#include "backend/api/network_source.h"
#include "backend/api/reset_page.h"
#include "backend/log.h"
#include "backend/storage/rewards.h"

#include <QUrl>

#include <charconv>

namespace backend {
namespace {

constexpr std::string_view reset_path = "/auth/reset";

// Trailing slashes are cut first, so that a public URL ending in "/game//" gives
// "/game/auth/reset". With nothing but slashes, or nothing at all, the search returns npos, npos +
// 1 wraps round to 0, and the path alone is left.
std::string reset_url(const std::string& public_url)
{
    return public_url.substr(0, public_url.find_last_not_of('/') + 1).append(reset_path);
}

std::string source_of(const request& asked)
{
    return network_source::of(asked.peer_address, asked.forwarded_for);
}

response signed_in(const session& opened)
{
    return response::json({{"user_id", opened.user_id}, {"email", opened.email}, {"token", opened.token}});
}

constexpr const char* no_reward = "No reward is waiting";

// Absent means all that waits.
std::optional<std::int64_t> mark_in(const request& asked)
{
    const std::string text = form(asked.query)["through"];
    if (text.empty())
        return std::nullopt;
    std::int64_t mark = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mark);
    // The whole text has to be the number: "12" gives 12, but "12x" stops before its end, "-1" is
    // negative, and a number too large for 64 bits sets `error`.
    if (error != std::errc() || end != text.data() + text.size() || mark < 0)
        throw failure(status::bad_request, "The mark of a reward is a whole number");
    return mark;
}

// An empty row stands for no match, both for a SELECT and for a DELETE with RETURNING.
void check_document_found(const sql_connection::row& found)
{
    if (found.empty())
        throw failure(status::not_found, "There is no such document");
}

} // namespace

// The members are built in the order of their declaration, which puts `m_data` ahead of the
// accounts and event logs that are handed it here.
api::api(const server_options& options)
    : m_clock(options.clock),
      m_reset_url(reset_url(options.public_url)),
      m_data(options.data_folder, options.database_url),
      m_accounts(m_data, options),
      m_analytics(m_data, "analytics", options),
      m_attribution(m_data, "attribution", options),
      m_config(options.config_file.empty() ? options.data_folder / "config.json" : options.config_file),
      m_rates(options.data_folder / "rates.json")
{
    // Without this option the floor stays empty, and `answered_time` gives the plain clock.
    if (options.time_never_runs_back)
        m_time_floor.emplace(options.clock, options.steady_clock, options.believed_times,
                             options.data_folder / "latest_time");
    // Read now, so that the operator hears of a broken file at the start.
    m_config.content();
    m_rates.content();
}

const api::route& api::find_route(const request& asked)
{
    using enum access;
    // Static, because a reference to a row outlives this call. For routes with an owner the path
    // is only a prefix and the first match wins, so "/data/purchases/recipes/" must stand before
    // "/data/purchases/". The other way round, a receipt would match the purchase route, leave
    // "recipes/" in front of the user id, and be refused as another user's.
    static constexpr route routes[] = {
        {"GET", "/health", anyone, &api::health},
        {"GET", "/config", anyone, &api::config},
        {"POST", "/functions/get_time", anyone, &api::time_as_json},
        {"POST", "/time", anyone, &api::time_as_text},
        {"GET", "/functions/get_currency_exchange_rate", anyone, &api::exchange_rate},
        {"POST", "/analytics", anyone, &api::log_analytics},
        {"POST", "/attribution", anyone, &api::log_attribution},
        {"POST", "/auth/anonymous", anyone, &api::sign_in_anonymously},
        {"POST", "/auth/sign_up", anyone, &api::sign_up},
        {"POST", "/auth/sign_in", anyone, &api::sign_in},
        {"POST", "/auth/reset_password", anyone, &api::mail_reset_link},
        {"GET", reset_path, anyone, &api::show_reset_form},
        {"POST", reset_path, anyone, &api::reset_password},
        {"POST", "/auth/sign_out", signed_in, &api::sign_out},
        {"DELETE", "/auth/account", signed_in, &api::delete_account},
        {"GET", "/documents/users/", owner_with_email, &api::get_document},
        {"PUT", "/documents/users/", owner_with_email, &api::put_document},
        {"DELETE", "/documents/users/", owner_with_email, &api::delete_document},
        {"GET", "/data/rewards/", owner, &api::get_reward},
        {"DELETE", "/data/rewards/", owner, &api::delete_reward},
        {"POST", "/data/logs/", owner, &api::append_log},
        {"POST", "/data/purchases/recipes/", owner, &api::append_receipt},
        {"POST", "/data/purchases/", owner, &api::append_purchase},
    };

    // HEAD has no rows of its own and is led to the handler of GET.
    const std::string method = asked.method == "HEAD" ? "GET" : asked.method;
    bool is_path_known = false;
    for (const route& candidate : routes) {
        if (candidate.has_owner() ? !asked.path.starts_with(candidate.path) : asked.path != candidate.path)
            continue;
        if (candidate.method == method)
            return candidate;
        // The search goes on, since a later row may have the same path with the right method. If
        // none has, POST to "/health" is answered as a wrong method and not as an unknown route.
        is_path_known = true;
    }
    throw is_path_known ? failure(status::method_not_allowed, "This route does not take that method")
                        : failure(status::not_found, "There is no such route");
}

response api::answer(const request& asked)
{
    try {
        return follow(find_route(asked), asked);
    } catch (const failure& refusal) {
        // A browser that follows or submits the reset form gets a page it can show; other callers
        // get the refusal as JSON or whatever `response::error` builds.
        const bool is_read_by_player = asked.path == reset_path && asked.accepts_html;
        return is_read_by_player ? reset_page::refused(refusal) : response::error(refusal.code(), refusal.what());
    } catch (const std::exception& fault) {
        // The details go to the log alone, and the client gets a fixed text.
        log(fault.what());
        return response::error(status::internal_error, "The server could not complete the request");
    }
}

response api::follow(const route& matched, const request& asked)
{
    // Authorized before the handler runs, so a handler can rely on `user` being what its route
    // asks for. `current` refers to the request and must not be kept beyond it.
    const call current{asked, authorize(matched, asked)};
    try {
        return (this->*matched.handle)(current);
    } catch (const std::exception&) {
        // The account may have been deleted meanwhile, and then that is the reason to give.
        authorize(matched, asked);
        // Reached when the second check passes too, or the route is open to anyone: the handler's
        // own exception then goes on to `answer`.
        throw;
    }
}

session api::authorize(const route& matched, const request& asked)
{
    // The session is empty here, so handlers of open routes must not read `current.user`.
    if (matched.who == access::anyone)
        return {};
    session user = m_accounts.authenticate(asked.token);
    // What follows the prefix must be the whole id: for user "u1", "/data/rewards/u1" passes,
    // while "/data/rewards/u1/x" and "/data/rewards/" are refused.
    if (matched.has_owner() && asked.path.substr(matched.path.size()) != user.user_id)
        throw failure(status::forbidden, "This belongs to another user");
    if (matched.who == access::owner_with_email && user.email.empty())
        throw failure(status::forbidden, "This needs an e-mail account");
    return user;
}

response api::health(const call&)
{
    return {};
}

response api::config(const call&)
{
    return response::json(m_config.content());
}

response api::time_as_json(const call&)
{
    return response::json({{"result", answered_time().count()}});
}

response api::time_as_text(const call&)
{
    return {.body = std::to_string(answered_time().count()), .content_type = "text/plain"};
}

std::chrono::milliseconds api::answered_time()
{
    return m_time_floor ? m_time_floor->now() : m_clock();
}

response api::exchange_rate(const call& current)
{
    // The file maps currency names straight to numbers: with {"EUR": 0.9}, "currency=EUR" is
    // answered with {"rate": 0.9}.
    const auto rate = m_rates.content().value(form(current.asked.query)["currency"], nlohmann::json());
    // A currency that is missing or has no number is no failure: it gets the same default response
    // as `health`.
    return rate.is_number() ? response::json({{"rate", rate}}) : response{};
}

response api::log_analytics(const call& current)
{
    m_analytics.append(current.asked.body);
    return {};
}

response api::log_attribution(const call& current)
{
    m_attribution.append(current.asked.body);
    return {};
}

response api::sign_in_anonymously(const call&)
{
    return signed_in(m_accounts.sign_in_anonymously());
}

response api::sign_up(const call& current)
{
    const auto body = json_input::parse_object(current.asked.body);
    // A missing or null field arrives as empty text, so `m_accounts` must deal with that; a field
    // of another type is refused before it is called.
    return signed_in(
        m_accounts.sign_up(json_input::text_field(body, "email"), json_input::text_field(body, "password")));
}

response api::sign_in(const call& current)
{
    const auto body = json_input::parse_object(current.asked.body);
    return signed_in(m_accounts.sign_in(json_input::text_field(body, "email"), json_input::text_field(body, "password"),
                                        source_of(current.asked)));
}

response api::sign_out(const call& current)
{
    m_accounts.sign_out(current.user);
    return {};
}

response api::delete_account(const call& current)
{
    m_accounts.delete_account(current.user);
    return {};
}

response api::mail_reset_link(const call& current)
{
    const auto body = json_input::parse_object(current.asked.body);
    // `show_reset_form` reads the token under this same query name, so the two have to change
    // together.
    m_accounts.mail_reset_link(json_input::text_field(body, "email"),
                               m_reset_url + "?token=", source_of(current.asked));
    return {};
}

response api::show_reset_form(const call& current)
{
    const std::string token = form(current.asked.query)["token"];
    // A refusal must come as an exception, since no result is looked at; it keeps the form from
    // being shown.
    m_accounts.check_reset_token(token);
    // Behind a proxy, the public URL may put a prefix before our paths.
    const QString action = QUrl(QString::fromStdString(m_reset_url)).path(QUrl::FullyEncoded);
    return reset_page::password_form(action.toStdString(), token);
}

response api::reset_password(const call& current)
{
    // The page's form posts these fields URL-encoded, not as JSON, and their names must match the
    // inputs in reset_page.cpp.
    const form fields(current.asked.body);
    m_accounts.reset_password(fields["token"], fields["password"]);
    return reset_page::done();
}

response api::get_document(const call& current)
{
    // Behind a character of its own, so that a byte-order mark at its start comes back too.
    auto found = m_data.read("SELECT '.' || body FROM documents WHERE user_id = ?", {current.user.user_id});
    check_document_found(found);
    std::string& body = found.front();
    body.erase(0, 1);
    // `body` is a reference into `found`, so without the move the whole document would be copied.
    return {.body = std::move(body)};
}

response api::put_document(const call& current)
{
    // Checked, but stored as it came, so that no number is rounded on the way.
    json_input::parse_object(current.asked.body);
    // Each user has at most one document, and a second PUT replaces the first whole instead of
    // merging with it.
    m_data.write("INSERT INTO documents (user_id, body) VALUES (?, ?)"
                 " ON CONFLICT (user_id) DO UPDATE SET body = excluded.body",
                 {current.user.user_id, current.asked.body});
    return {};
}

response api::delete_document(const call& current)
{
    // RETURNING yields a row only if one was deleted, so a single statement both deletes and tells
    // whether there was anything to delete.
    check_document_found(
        m_data.write("DELETE FROM documents WHERE user_id = ? RETURNING user_id", {current.user.user_id}));
    return {};
}

response api::get_reward(const call& current)
{
    const auto waiting = rewards::find(m_data, current.user.user_id);
    if (!waiting)
        throw failure(status::not_found, no_reward);
    return response::json({{"mind_crystals", waiting->mind_crystals}, {"granted", waiting->granted}});
}

response api::delete_reward(const call& current)
{
    const auto taken = rewards::take(m_data, current.user.user_id, mark_in(current.asked));
    if (!taken)
        throw failure(status::not_found, no_reward);
    return response::json({{"mind_crystals", *taken}});
}

// The wrappers in the header differ only in `kind`. The body must parse as an object before
// anything is written, but is stored as the text that came, and each call adds a row.
response api::append_record(std::string_view kind, const call& current)
{
    json_input::parse_object(current.asked.body);
    m_data.write("INSERT INTO records (user_id, kind, body, created_at) VALUES (?, ?, ?, ?)",
                 {current.user.user_id, kind, current.asked.body, m_clock().count()});
    return {};
}

} // namespace backend
