/*
 * Keeps the signed-in user and token in memory and in a file, and adds the token to requests.
 * Sign-in answers and the stored file hold the same JSON and go through the same `read`, so both
 * meet the same checks. Listeners of `changed` hear of every begin that succeeds and of every end
 * that had a user, but not of a session restored by the constructor.
 */
#include "platform/http/http_session.h"

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/durable_file.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr int unauthorized = 401;

// Ids and tokens go into paths and headers, where a blank, a slash or a line break would change the request.
bool is_plain_word(const std::string& text, std::string_view punctuation)
{
    // Taken as unsigned char because std::isalnum is undefined for negative values. Empty text is
    // refused.
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char character) {
        return std::isalnum(character) || punctuation.find(static_cast<char>(character)) != std::string_view::npos;
    });
}

std::string text_member(const nlohmann::json& object, const char* key)
{
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

// Not from a data folder that this copy no longer holds, where it would sign another copy out.
void forget(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (!why_not_write_in(file.parent_path()))
        std::filesystem::remove(file, ignored);
}

} // namespace

http_session::http_session(http_client& client) : m_client(client)
{
    if (std::ifstream stored(file()); m_client.has_server() && stored) {
        std::ostringstream text;
        text << stored.rdbuf();
        read(text.str());
    }
}

bool http_session::is_signed_in_as(const std::string& email) const
{
    return m_user && QByteArray::fromStdString(m_user->email).compare(email.c_str(), Qt::CaseInsensitive) == 0;
}

bool http_session::begin(const std::string& answer)
{
    // Copied before `read` replaces the user, or the comparison below would have nothing to
    // compare with.
    const std::string previous_id = user_id();
    if (!read(answer))
        return false;
    try {
        replace_file_durably(file(), answer);
    } catch (const std::system_error& error) {
        engine::log::warning(std::string("The sign-in lasts only until the game closes: ") + error.what());
        // An older session may still be in the file, and the next start would restore it in place
        // of this one.
        forget(file());
    }
    changed.send(user_id() != previous_id);
    return true;
}

void http_session::end()
{
    if (!m_user)
        return;
    // User and token are cleared before the signal, so listeners already find nobody signed in.
    m_user.reset();
    m_token.clear();
    forget(file());
    changed.send(true);
}

void http_session::send(http_request request, http_handler on_answer)
{
    request.token = m_token;
    m_client.send(request, [this, token = m_token, on_answer = std::move(on_answer)](const http_response& response) {
        // The token sent is compared with the current one, so a late 401 for an old token does not
        // end a newer session. The session ends before the handler runs, which therefore sees the
        // user signed out.
        if (response.status == unauthorized && token == m_token)
            end();
        on_answer(response);
    });
}

bool http_session::read(const std::string& json)
{
    const auto session = nlohmann::json::parse(json, nullptr, false);
    const std::string id = text_member(session, "user_id");
    const std::string token = text_member(session, "token");
    // Both are checked before any member is set, so a refusal changes nothing. Text that isn't
    // JSON gives empty strings and fails here; a missing email is accepted and left empty.
    if (!is_plain_word(id, "-_") || !is_plain_word(token, "-_.~+/="))
        return false;
    m_user = user{.id = id, .email = text_member(session, "email")};
    m_token = token;
    return true;
}

// One file for each host, so that no server is ever shown another's token.
std::filesystem::path http_session::file() const
{
    return data_folder() /
           (m_client.is_loopback() ? "session.json" : "session-" + escape_component(m_client.host()) + ".json");
}

} // namespace platform
