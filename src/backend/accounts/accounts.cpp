#include "backend/accounts/accounts.h"

#include "backend/accounts/credentials.h"
#include "backend/accounts/secrets.h"
#include "backend/failure.h"
#include "backend/storage/database.h"

#include <fmt/core.h>

namespace backend {
namespace {

constexpr std::int64_t minute = 60'000;
constexpr std::int64_t recent_sign_in_time = 5 * minute;
constexpr std::int64_t reset_link_lifetime = 60 * minute;
// In a minute, for one account: from one network address, so that one source's guesses leave the owner signing in
// from another; and from all of them together, since guessers can have many.
constexpr int max_attempts_per_source = 10;
constexpr int max_attempts_per_account = 100;
// At once, for one account. While they are all good, a request mails nothing new, so that nobody can fill an inbox.
constexpr int max_live_reset_links = 3;

// Counted apart, so that someone who has just mistyped ten times can still ask for a link.
constexpr std::string_view failed_sign_in = "sign_in";
constexpr std::string_view reset_request = "reset";

constexpr const char* dead_link = "This link has expired or has already been used";
constexpr const char* reset_mail = R"(Hello,

Follow this link within an hour to choose a new password for your Mollarks account:

{}

If you did not ask for this, ignore this mail: your password stays as it is.
)";

struct stored_user {
    std::string id;
    std::string password_hash;

    bool exists() const { return !id.empty(); }
    bool operator==(const stored_user&) const = default;
};

stored_user user_in(const sql_connection::row& found)
{
    return found.empty() ? stored_user{} : stored_user{found[0], found[1]};
}

// The empty update holds the row until the commit, so parallel attempts on one account are counted one by one.
stored_user lock_user(sql_connection& sql, const std::string& email)
{
    return user_in(
        sql.query("UPDATE users SET created_at = created_at WHERE email = ? RETURNING id, password_hash", {email}));
}

// One try at an account.
struct attempt {
    std::string_view email;
    std::string_view kind;
    std::string_view source; // The network address, as `network_source` counts it.
};

// Bounded on both sides, so that a clock that was set back locks nobody out.
constexpr const char* attempts_count =
    "SELECT COUNT(*), COALESCE(SUM(CASE WHEN source = ? THEN 1 ELSE 0 END), 0) FROM attempts"
    " WHERE email = ? AND kind = ? AND created_at > ? AND created_at < ?";

sql_connection::row run(database& data, const char* statement, std::initializer_list<sql_connection::value> values)
{
    return data.read(statement, values);
}

sql_connection::row run(sql_connection& sql, const char* statement, std::initializer_list<sql_connection::value> values)
{
    return sql.query(statement, values);
}

// `Tables` is the database, or a connection inside a transaction.
template <class Tables>
void check_attempts(Tables& tables, const attempt& tried, std::int64_t now)
{
    const auto counts =
        run(tables, attempts_count, {tried.source, tried.email, tried.kind, now - minute, now + minute});
    if (std::stoi(counts.at(0)) >= max_attempts_per_account || std::stoi(counts.at(1)) >= max_attempts_per_source)
        throw failure(status::too_many_requests, "Too many attempts. Try again in a minute");
}

void count_attempt(sql_connection& sql, const attempt& tried, std::int64_t now)
{
    sql.query("DELETE FROM attempts WHERE created_at <= ?", {now - minute});
    sql.query("INSERT INTO attempts (email, kind, source, created_at) VALUES (?, ?, ?, ?)",
              {tried.email, tried.kind, tried.source, now});
}

// Counts all of the user's links, so the lapsed ones must be gone first.
bool may_mail_a_link(sql_connection& sql, const std::string& user_id)
{
    return std::stoi(sql.query("SELECT COUNT(*) FROM reset_links WHERE user_id = ?", {user_id}).at(0)) <
           max_live_reset_links;
}

} // namespace

accounts::accounts(database& data, const server_options& options)
    : m_data(data), m_clock(options.clock), m_mailer(options)
{}

session accounts::sign_in_anonymously()
{
    const std::string id = secrets::new_user_id();
    session opened;
    m_data.transact([&](sql_connection& sql) {
        sql.query("INSERT INTO users (id, created_at) VALUES (?, ?)", {id, now()});
        opened = open_session(sql, id, "");
    });
    return opened;
}

session accounts::sign_up(const std::string& given_email, const std::string& password)
{
    const std::string email = credentials::checked_email(given_email);
    credentials::check_new_password(password);
    const std::string id = secrets::new_user_id();
    const std::string hash = secrets::hash_password(password);

    session opened;
    m_data.transact([&](sql_connection& sql) {
        const auto created = sql.query("INSERT INTO users (id, email, password_hash, created_at) VALUES (?, ?, ?, ?)"
                                       " ON CONFLICT (email) DO NOTHING RETURNING id",
                                       {id, email, hash, now()});
        if (created.empty())
            throw failure(status::bad_request, credentials::email_taken);
        opened = open_session(sql, id, email);
    });
    return opened;
}

session accounts::sign_in(const std::string& given_email, const std::string& password, const std::string& source)
{
    const std::string email = credentials::checked_email(given_email);
    credentials::check_password_given(password);
    const attempt tried{email, failed_sign_in, source};
    // Read first, so that a guess refused for its number costs no hash. Guesses that race are counted again below.
    check_attempts(m_data, tried, now());

    // Hashing is slow, so it happens outside the transaction, which then sees that the password is still the same.
    const stored_user user = user_in(m_data.read("SELECT id, password_hash FROM users WHERE email = ?", {email}));
    const bool matches = user.exists() && secrets::password_matches(password, user.password_hash);

    std::optional<session> opened;
    m_data.transact([&](sql_connection& sql) {
        const bool unchanged = lock_user(sql, email) == user;
        check_attempts(sql, tried, now());
        if (matches && unchanged)
            opened = open_session(sql, user.id, email);
        else
            count_attempt(sql, tried, now());
    });
    if (!opened)
        throw failure(status::bad_request, user.exists() ? credentials::password_invalid : credentials::user_unknown);
    return *opened;
}

session accounts::authenticate(const std::string& token)
{
    const auto found = m_data.read("SELECT users.id, COALESCE(users.email, ''), sessions.created_at FROM sessions"
                                   " JOIN users ON users.id = sessions.user_id WHERE sessions.token_hash = ?",
                                   {secrets::hash_token(token)});
    if (found.empty())
        throw failure(status::unauthorized, "Not signed in");
    return {.user_id = found[0], .email = found[1], .token = token, .signed_in_at = std::stoll(found[2])};
}

void accounts::sign_out(const session& current)
{
    m_data.write("DELETE FROM sessions WHERE token_hash = ?", {secrets::hash_token(current.token)});
}

void accounts::delete_account(const session& current)
{
    if (now() - current.signed_in_at > recent_sign_in_time)
        throw failure(status::forbidden, "Deleting an account needs a recent sign-in");
    m_data.transact([&](sql_connection& sql) {
        // The other tables follow through their foreign keys.
        sql.query("DELETE FROM users WHERE id = ?", {current.user_id});
        sql.query("DELETE FROM events WHERE user_id = ?", {current.user_id});
        sql.query("DELETE FROM attempts WHERE email = ?", {current.email});
    });
}

void accounts::mail_reset_link(const std::string& given_email, const std::string& link_prefix,
                               const std::string& source)
{
    const std::string email = credentials::checked_email(given_email);
    const std::string token = secrets::new_token();
    const attempt tried{email, reset_request, source};

    stored_user user;
    bool is_mailed = false;
    m_data.transact([&](sql_connection& sql) {
        user = lock_user(sql, email);
        check_attempts(sql, tried, now());
        count_attempt(sql, tried, now());
        if (!user.exists())
            return;
        sql.query("DELETE FROM reset_links WHERE user_id = ? AND created_at < ?",
                  {user.id, now() - reset_link_lifetime});
        is_mailed = may_mail_a_link(sql, user.id);
        if (is_mailed)
            sql.query("INSERT INTO reset_links (token_hash, user_id, created_at) VALUES (?, ?, ?)",
                      {secrets::hash_token(token), user.id, now()});
    });
    if (!user.exists())
        throw failure(status::bad_request, credentials::user_unknown);
    // Answered as if mailed, so that the answer tells nothing of earlier requests.
    if (!is_mailed)
        return;
    try {
        m_mailer.send(email, "Reset your Mollarks password", fmt::format(reset_mail, link_prefix + token));
    } catch (const std::exception&) {
        // The player is told that it failed, and a link that nobody got must not keep the next mail back.
        m_data.write("DELETE FROM reset_links WHERE token_hash = ?", {secrets::hash_token(token)});
        throw;
    }
}

void accounts::check_reset_token(const std::string& token)
{
    const auto link = m_data.read("SELECT user_id FROM reset_links WHERE token_hash = ? AND created_at >= ?",
                                  {secrets::hash_token(token), now() - reset_link_lifetime});
    if (link.empty())
        throw failure(status::bad_request, dead_link);
}

void accounts::reset_password(const std::string& token, const std::string& password)
{
    check_reset_token(token);
    credentials::check_new_password(password);
    const std::string hash = secrets::hash_password(password);

    m_data.transact([&](sql_connection& sql) {
        const auto link =
            sql.query("DELETE FROM reset_links WHERE token_hash = ? RETURNING user_id", {secrets::hash_token(token)});
        if (link.empty())
            throw failure(status::bad_request, dead_link);
        const std::string& user_id = link.front();
        const auto user = sql.query("UPDATE users SET password_hash = ? WHERE id = ? RETURNING email", {hash, user_id});
        sql.query("DELETE FROM sessions WHERE user_id = ?", {user_id});
        sql.query("DELETE FROM reset_links WHERE user_id = ?", {user_id});
        sql.query("DELETE FROM attempts WHERE email = ? AND kind = ?", {user.at(0), failed_sign_in});
    });
}

session accounts::open_session(sql_connection& sql, std::string user_id, std::string email) const
{
    session opened{std::move(user_id), std::move(email), secrets::new_token(), now()};
    sql.query("INSERT INTO sessions (token_hash, user_id, created_at) VALUES (?, ?, ?)",
              {secrets::hash_token(opened.token), opened.user_id, opened.signed_in_at});
    return opened;
}

} // namespace backend
