/*
 * Sends requests to one server through Qt and turns each finished reply into a plain
 * http_response, whose helpers in turn make results of it. http_client::send answers at once with
 * an error when there is no server or no network, and otherwise hands the request to the
 * transport. The transport counts open requests, which finish_requests waits on, and times them,
 * which is_congested reports. Early errors and real answers take the same way back, through
 * engine::service_calls::post.
 */
#include "platform/http/http_client.h"

#include "engine/device.h"
#include "engine/service_calls.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using namespace std::chrono_literals;

// 4 << 20 is 4,194,304 bytes, or 4 MiB. A reply with more than that waiting is aborted.
constexpr qint64 largest_answer = 4 << 20;
constexpr auto slow_request = 2s;
constexpr int rest_per_slow_time = 10;

bool names_loopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

// Empty text is let through and gives an empty URL, which has_server reads as no server. Other
// unusable text throws out of the http_client constructor. The URL is trimmed because targets are
// appended to it as text: a path of /api/ becomes /api, and the target /config then makes
// /api/config.
QUrl checked_server_url(const std::string& text)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const bool is_private = url.scheme() == "https" || (url.scheme() == "http" && names_loopback(url));
    if (!text.empty() && (!url.isValid() || url.host().isEmpty() || !is_private))
        throw std::invalid_argument("The server's address must begin with https://, or with http:// on loopback.");
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

http_response read_response(QNetworkReply& reply)
{
    // Errors up to this one are the connection's: a status line may have come, but not the whole body.
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() <= QNetworkReply::UnknownProxyError;
    // Without a status line the attribute is an invalid QVariant, and toInt makes it 0.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Must come before the next test, which covers this error too and would give Qt's general
    // text. Both the timeout and the size limit end a reply with abort, which sets this error.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return {.transport_error = "The answer took too long or was too large."};
    // Errors that stand for an HTTP status lie above the range of `broken`, so a 404 or a 500 goes
    // on to the last line and keeps its status and body.
    if (broken || status == 0)
        return {.transport_error = reply.errorString().toStdString()};
    return {.status = status, .body = reply.readAll().toStdString()};
}

} // namespace

failure http_response::error() const
{
    if (status == 0)
        return {transport_error};
    // With exceptions off, a body that is not JSON gives a discarded value, for which contains is
    // false. Callers also come here with a 2xx answer they can't use: an HTML page with status 200
    // gives "Unexpected answer with HTTP status 200."
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.contains("error") && answer["error"].is_string())
        return {answer["error"].get<std::string>()};
    return {"Unexpected answer with HTTP status " + std::to_string(status) + "."};
}

result<> http_response::outcome() const
{
    // A page from something else that answers at the address confirms nothing.
    const bool is_confirmed = ok() && (body.empty() || nlohmann::json::parse(body, nullptr, false).is_object());
    return is_confirmed ? result<>() : error();
}

result<std::string> http_response::text() const
{
    return ok() ? result<std::string>(body) : error();
}

// A 404 is an answer here and not a failure, so callers can tell a missing value from a request
// that went wrong.
result<std::optional<std::string>> http_response::text_if_found() const
{
    if (is_not_found())
        return {};
    return ok() ? result<std::optional<std::string>>(body) : error();
}

// Slashes are escaped too: "a/b c" becomes "a%2Fb%20c".
std::string escape_component(const std::string& text)
{
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

std::string escape_path(const std::string& path)
{
    // Dots are escaped on top of the usual characters, so "a/../b" comes out as "a/%2E%2E/b", with
    // no ".." between its slashes.
    return QByteArray::fromStdString(path).toPercentEncoding("/", ".").toStdString();
}

// The Qt side of the client.
class http_client::transport {
public:
    explicit transport(QUrl server) : m_server(std::move(server)) {}
    transport(const transport&) = delete;
    transport& operator=(const transport&) = delete;

    ~transport()
    {
        // The pointer is null when nothing was ever sent, or when the application object, which is
        // the manager's parent, has already deleted it.
        if (!m_network)
            return;
        // Deleting the manager deletes its replies as well. Their finished handlers use this
        // transport, so they are cut off first; requests still open at this point get no answer.
        for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>())
            reply->disconnect();
        delete m_network;
    }

    const QUrl& server() const { return m_server; }
    bool is_congested() const { return !m_rest.hasExpired(); }
    bool is_idle() const { return m_open_requests == 0; }

    void send(const http_request& request, std::function<void(http_response)> on_finished)
    {
        QElapsedTimer stopwatch;
        stopwatch.start();
        QNetworkReply* reply = start(request);
        ++m_open_requests;

        // The reply is the timer's context, so the timer dies with it. An abort emits finished, so
        // a timeout ends in the same handler as a normal answer.
        QTimer::singleShot(request.timeout, Qt::PreciseTimer, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
            // Nothing is read before the reply finishes, so bytesAvailable is the size of the
            // whole body so far.
            if (reply->bytesAvailable() > largest_answer)
                reply->abort();
        });
        // Held until on_finished has posted the answer and reset only then, so that there is no
        // gap between the request under way and the posted call.
        auto call = std::make_shared<engine::service_calls::under_way>();
        QObject::connect(reply, &QNetworkReply::finished, reply, [=, this, call = std::move(call)]() mutable {
            --m_open_requests;
            note_duration(std::chrono::milliseconds(stopwatch.elapsed()));
            on_finished(read_response(*reply));
            call.reset();
            // Not `deleteLater`, which waits for an event loop that a tool pumping events by hand never returns to.
            QTimer::singleShot(0, m_network, [reply] { delete reply; });
        });
    }

private:
    QNetworkReply* start(const http_request& request)
    {
        // The target arrives escaped, so the bytes are joined and parsed as encoded text: %2F does
        // not turn into %252F.
        QNetworkRequest prepared(QUrl::fromEncoded(m_server.toEncoded() + QByteArray::fromStdString(request.target)));
        // A redirect could carry the token to another host.
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        prepared.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(request.content_type));
        // Asking for no compression means that the size on the wire is the size in memory.
        prepared.setRawHeader("Accept-Encoding", "identity");
        if (!request.token.empty())
            prepared.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + request.token));

        const auto body = QByteArray::fromStdString(request.body);
        // A HEAD request drops its body. Methods other than HEAD and POST, GET among them, take
        // the last line, with a body that may be empty.
        if (request.method == "HEAD")
            return network().head(prepared);
        if (request.method == "POST")
            return network().post(prepared, body);
        return network().sendCustomRequest(prepared, QByteArray::fromStdString(request.method), body);
    }

    // Created at the first request, not in the constructor, as a child of the application object.
    // A proxy could not reach a server on this device's loopback, so none is used for one.
    QNetworkAccessManager& network()
    {
        if (!m_network) {
            m_network = new QNetworkAccessManager(QCoreApplication::instance());
            if (names_loopback(m_server))
                m_network->setProxy(QNetworkProxy::NoProxy);
        }
        return *m_network;
    }

    // A request of 3 s makes the client congested for the next 30 s. One of 1.9 s sets the rest to
    // 0 and so ends an earlier congestion at once.
    void note_duration(std::chrono::milliseconds duration)
    {
        m_rest = QDeadlineTimer(duration < slow_request ? 0ms : duration * rest_per_slow_time);
    }

    QUrl m_server;
    QPointer<QNetworkAccessManager> m_network;
    QDeadlineTimer m_rest;
    int m_open_requests = 0;
};

http_client::http_client(const std::string& server_url)
    : m_transport(std::make_unique<transport>(checked_server_url(server_url)))
{}

http_client::~http_client() = default;

void http_client::send(const http_request& request, http_handler on_answer)
{
    // The guard wraps the handler itself and not the posting, so it still applies when the posted
    // call runs, after the reply is gone.
    const auto deliver = [handler = while_alive(std::move(on_answer))](http_response response) {
        engine::service_calls::post([handler, response = std::move(response)] { handler(response); });
    };
    if (!has_server())
        deliver({.transport_error = "No server is connected."});
    else if (!engine::device::is_network_reachable())
        deliver({.transport_error = "The network is unreachable."});
    else
        m_transport->send(request, deliver);
}

bool http_client::has_server() const
{
    return !m_transport->server().isEmpty();
}

bool http_client::is_loopback() const
{
    return names_loopback(m_transport->server());
}

std::string http_client::host() const
{
    return m_transport->server().host().toStdString();
}

bool http_client::is_congested() const
{
    return m_transport->is_congested();
}

// Replies finish only while Qt's events are processed, so the loop pumps them itself, sleeping 1
// ms a round. User input is held back so that no click is handled in the middle of the wait. Once
// idle, the answers have been posted, which does not mean that their handlers have run. Without an
// application object it returns at once.
void http_client::finish_requests(std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!m_transport->is_idle() && !deadline.hasExpired() && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
}

} // namespace platform
