/*
 * Builds a plain-text mail with its headers and hands it on by one of two ways, chosen by whether
 * a sendmail program is set. Either way the caller waits for the outcome, and a failure comes back
 * as an exception.
 */
#include "backend/accounts/mailer.h"

#include "backend/storage/durable_file.h"

#include <QDateTime>
#include <QProcess>
#include <QUrl>
#include <QUuid>
#include <fmt/core.h>

#include <csignal>
#include <system_error>

namespace backend {
namespace {

constexpr int sendmail_timeout_ms = 20'000;

// A child inherits the signals that the server blocks, and could then not be stopped.
void unblock_signals()
{
    // Runs in the child before sendmail starts, so the server's own mask stays as it is.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace

mailer::mailer(const server_options& options)
    : m_sender("no-reply@" + QUrl(QString::fromStdString(options.public_url)).host().toStdString()),
      m_sendmail(options.sendmail),
      m_outbox(options.outbox()),
      m_clock(options.clock)
{
    // Done at construction too, so that an outbox that cannot be made shows at once and not with
    // the first mail.
    if (m_sendmail.empty())
        std::filesystem::create_directories(m_outbox);
}

void mailer::send(const std::string& address, std::string_view subject, std::string_view text) const
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(m_clock().count()).toUTC();
    // The address goes into its header unchanged, which relies on checked_email admitting no line
    // break. The empty line ends the headers.
    const std::string mail =
        fmt::format("From: Mollarks <{}>\nTo: {}\nSubject: {}\nDate: {}\nMIME-Version: 1.0\n"
                    "Content-Type: text/plain; charset=utf-8\n\n{}",
                    m_sender, address, subject, date.toString(Qt::RFC2822Date).toStdString(), text);
    if (m_sendmail.empty())
        file_in_outbox(mail);
    else
        pipe_to_sendmail(mail);
}

void mailer::pipe_to_sendmail(const std::string& mail) const
{
    QProcess sendmail;
    sendmail.setChildProcessModifier(unblock_signals);
    // With -t the recipient comes from the header, so nothing that a client sent becomes an argument.
    sendmail.start(QString::fromStdString(m_sendmail), {"-t", "-i"});
    sendmail.write(mail.data(), std::ssize(mail));
    // The end of input marks the end of the mail, since -i keeps a line with a single dot from
    // doing so.
    sendmail.closeWriteChannel();
    // False also when the program never started. The exit code means something only after a normal
    // exit, hence the order.
    if (!sendmail.waitForFinished(sendmail_timeout_ms) || sendmail.exitStatus() != QProcess::NormalExit ||
        sendmail.exitCode() != 0)
        throw std::runtime_error(m_sendmail + " did not take a mail");
}

void mailer::file_in_outbox(const std::string& mail) const
{
    std::filesystem::create_directories(m_outbox);
    // The random part keeps two mails of the same millisecond apart.
    const std::string name =
        fmt::format("{}-{}.eml", m_clock().count(), QUuid::createUuid().toString(QUuid::Id128).toStdString());
    try {
        replace_file_durably(m_outbox / name, mail);
    } catch (const std::system_error& failure) {
        throw std::runtime_error("cannot write to " + m_outbox.string() + ": " + failure.what());
    }
}

} // namespace backend
