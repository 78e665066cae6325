#include "backend/http/http_protocol.h"

#include "backend/http/limited_stream.h"

#include <strings.h>

#include <algorithm>
#include <string_view>

namespace backend {
namespace {

constexpr std::size_t max_head_size = 32 << 10;
// Leaves room for the framing of a body sent in tiny chunks.
constexpr std::size_t max_encoded_body_size = 8 * http_protocol::max_body_size;

// Whether the request on this thread was read to its end. If not, what follows it on the stream is not a request.
thread_local bool request_consumed = false;
thread_local const limited_stream* request_stream = nullptr;

// Turns off what the library would otherwise do on a client's say-so: ranges, costly compression, multipart parsing,
// and waiting for the connection's end when a request announces no body.
void simplify(httplib::Request& raw)
{
    raw.ranges.clear();
    raw.headers.erase("Accept-Encoding");
    raw.headers.erase("Content-Type");
    if (!raw.has_header("Content-Length"))
        raw.set_header("Content-Length", "0");
}

// Lengths that two readers could take differently would let one request hide inside another.
bool has_clear_length(const httplib::Request& raw)
{
    const std::string length = raw.get_header_value("Content-Length");
    if (raw.has_header("Transfer-Encoding"))
        return length == "0" && strcasecmp(raw.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
    return raw.get_header_value_count("Content-Length") == 1 &&
           length.find_first_not_of("0123456789") == std::string::npos;
}

// The library would take "Host : x" for a field "Host " and hand it on.
bool is_field_name(const std::string& name)
{
    constexpr std::string_view characters =
        "!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return !name.empty() && name.find_first_not_of(characters) == std::string::npos;
}

// The library hands a field's value on as a C string, so a NUL would end it early: the token that a client sent would
// not be the token that is checked.
bool has_malformed_field(const httplib::Request& raw)
{
    return std::ranges::any_of(raw.headers, [](const auto& field) {
        return !is_field_name(field.first) || field.second.find('\0') != std::string::npos;
    });
}

// The library takes a chunk that overruns its announced size for the body's end.
bool has_broken_chunk(const httplib::Request& raw)
{
    return raw.has_header("Transfer-Encoding") && !request_stream->has_just_read_blank_line();
}

bool announces_too_much(const httplib::Request& raw)
{
    return raw.get_header_value<std::uint64_t>("Content-Length") > http_protocol::max_body_size;
}

std::string bearer_token(const httplib::Request& raw)
{
    constexpr std::string_view scheme = "Bearer ";
    const std::string value = raw.get_header_value("Authorization");
    return strncasecmp(value.c_str(), scheme.data(), scheme.size()) == 0 ? value.substr(scheme.size()) : "";
}

// A proxy appends its client to the last field.
std::string last_forwarded_for(const httplib::Request& raw)
{
    const std::size_t count = raw.get_header_value_count("X-Forwarded-For");
    return count == 0 ? "" : raw.get_header_value("X-Forwarded-For", count - 1);
}

request translate(const httplib::Request& raw, std::string body)
{
    const std::size_t query_mark = raw.target.find('?');
    return {.method = raw.method,
            .path = raw.path,
            .query = query_mark == std::string::npos ? "" : raw.target.substr(query_mark + 1),
            .token = bearer_token(raw),
            .body = std::move(body),
            .accepts_html = raw.get_header_value("Accept").find("text/html") != std::string::npos,
            .peer_address = raw.remote_addr,
            .forwarded_for = last_forwarded_for(raw)};
}

response too_large()
{
    return response::error(status::too_large, "The body is larger than 1 MiB");
}

response malformed(status code = status::bad_request)
{
    return response::error(code, "The request is malformed");
}

void fill(httplib::Response& raw, const response& answer)
{
    raw.status = static_cast<int>(answer.code);
    raw.set_content(answer.body, answer.content_type);
}

// What the library refuses by itself gets the same shape as our failures.
httplib::Server::HandlerResponse explain_refusal(const httplib::Request&, httplib::Response& raw)
{
    if (raw.body.empty()) {
        fill(raw, malformed(static_cast<status>(raw.status)));
        raw.set_header("Content-Length", std::to_string(raw.body.size()));
    }
    // "Handled" would make the library apply the ranges of a request that it has just refused.
    return httplib::Server::HandlerResponse::Unhandled;
}

// The library advertises ranges and keep-alive limits that do not hold here.
void correct_headers(const httplib::Request&, httplib::Response& raw)
{
    raw.headers.erase("Accept-Ranges");
    raw.headers.erase("Keep-Alive");
    if (!request_consumed && !raw.has_header("Connection"))
        raw.set_header("Connection", "close");
}

} // namespace

http_protocol::http_protocol(request_handler handler) : m_handler(std::move(handler))
{
    const std::string any_path = R"([\s\S]*)";
    const HandlerWithContentReader with_body = [this](const auto& raw, auto& out, const auto& read_body) {
        fill(out, answer_with_body(raw, read_body));
    };
    Post(any_path, with_body).Put(any_path, with_body).Delete(any_path, with_body);

    set_pre_routing_handler([this](const httplib::Request& raw, httplib::Response& out) {
        if (!has_clear_length(raw) || has_malformed_field(raw))
            fill(out, malformed());
        else if (announces_too_much(raw))
            fill(out, too_large());
        else if (raw.method == "POST" || raw.method == "PUT" || raw.method == "DELETE")
            return HandlerResponse::Unhandled;
        else
            fill(out, answer_without_body(raw));
        return HandlerResponse::Handled;
    });
    set_exception_handler([](const auto&, auto& out, const std::exception_ptr&) { fill(out, malformed()); });
    set_error_handler(HandlerWithResponse(explain_refusal));
    set_post_routing_handler(correct_headers);
    set_default_headers({{"Cache-Control", "no-store"},
                         {"Referrer-Policy", "no-referrer"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"X-Frame-Options", "DENY"}});
}

bool http_protocol::exchange(byte_stream& stream)
{
    limited_stream limited(stream, max_head_size);
    const auto after_head = [&limited](httplib::Request& raw) {
        simplify(raw);
        limited.allow(max_encoded_body_size);
    };

    request_stream = &limited;
    request_consumed = false;
    bool client_closes = false;
    const bool answered = process_request(limited, false, client_closes, after_head) && limited.flush();
    return answered && request_consumed && !client_closes;
}

response http_protocol::answer_with_body(const httplib::Request& raw, const httplib::ContentReader& read_body) const
{
    // Counted here, after unchunking and decompression, where the library's own limit does not look.
    std::string body;
    bool overflowed = false;
    const bool was_read = read_body([&](const char* data, std::size_t size) {
        overflowed = body.size() + size > max_body_size;
        if (!overflowed)
            body.append(data, size);
        return !overflowed;
    });
    request_consumed = was_read && !has_broken_chunk(raw);
    if (overflowed)
        return too_large();
    return request_consumed ? m_handler(translate(raw, std::move(body))) : malformed();
}

response http_protocol::answer_without_body(const httplib::Request& raw) const
{
    request_consumed = raw.get_header_value("Content-Length") == "0" && !raw.has_header("Transfer-Encoding");
    return m_handler(translate(raw, ""));
}

} // namespace backend
