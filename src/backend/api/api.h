/*
 * Declares the class that turns a request into a response, with the route and call types that its
 * steps pass along. `answer` is the entry point: `find_route` picks a row, `follow` authorizes the
 * caller and runs the row's handler with a `call`. The handlers share the members at the end of
 * the class.
 */
#pragma once

#include "backend/accounts/accounts.h"
#include "backend/api/event_log.h"
#include "backend/api/operator_file.h"
#include "backend/api/time_floor.h"
#include "backend/http/message.h"
#include "backend/server_options.h"
#include "backend/storage/database.h"

#include <optional>

namespace backend {

// The routes: who may call each, and what it answers. Knows nothing of sockets; any thread may call it.
class api {
public:
    explicit api(const server_options& options);

    response answer(const request& asked);

    std::vector<std::string> analytics_event_names() const { return m_analytics.names_in_this_run(); }

private:
    // An owner is the user whose id follows the route's path.
    enum class access { anyone, signed_in, owner, owner_with_email };

    // What a handler gets. `asked` is a reference, so a call lives no longer than the request
    // being answered.
    struct call {
        const request& asked;
        session user;
    };

    // For routes with an owner, `path` is a prefix that ends in a slash and the user's id follows
    // it; for the others it is the whole path.
    struct route {
        std::string_view method;
        std::string_view path;
        access who;
        // A pointer to a member function, so `follow` needs the object to call it.
        response (api::*handle)(const call&);

        bool has_owner() const { return who == access::owner || who == access::owner_with_email; }
    };

    static const route& find_route(const request& asked);
    response follow(const route& matched, const request& asked);
    session authorize(const route& matched, const request& asked);

    response health(const call&);
    response config(const call&);
    response time_as_json(const call&);
    response time_as_text(const call&);
    response exchange_rate(const call& current);
    response log_analytics(const call& current);
    response log_attribution(const call& current);

    response sign_in_anonymously(const call&);
    response sign_up(const call& current);
    response sign_in(const call& current);
    response sign_out(const call& current);
    response delete_account(const call& current);
    response mail_reset_link(const call& current);
    response show_reset_form(const call& current);
    response reset_password(const call& current);

    response get_document(const call& current);
    response put_document(const call& current);
    response delete_document(const call& current);
    response get_reward(const call& current);
    response delete_reward(const call& current);
    response append_log(const call& current) { return append_record("log", current); }
    response append_purchase(const call& current) { return append_record("purchase", current); }
    response append_receipt(const call& current) { return append_record("receipt", current); }
    response append_record(std::string_view kind, const call& current);

    std::chrono::milliseconds answered_time();

    clock_function m_clock;
    std::string m_reset_url;
    // Must stay above the accounts and the event logs: they are given this database when they are
    // built, and are destroyed before it.
    database m_data;
    // Empty unless the options ask for a time that never runs back.
    std::optional<time_floor> m_time_floor;
    accounts m_accounts;
    event_log m_analytics;
    event_log m_attribution;
    operator_file m_config;
    operator_file m_rates;
};

} // namespace backend
