/*
 * Answers questions about the machine by passing them to Qt, with a network answer that can be
 * overridden.
 */
#include "engine/device.h"

#include "engine/log.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QUrl>

namespace engine::device {
namespace {

// Empty means that the system is asked.
std::optional<bool> s_reachable;

} // namespace

std::string unique_identifier()
{
    // Hashed, because the machine's own id is not meant to leave it.
    const QByteArray identity = "mollarks" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    // The first 16 of the hash's 32 bytes give 32 hex digits. The host name is part of the input,
    // so renaming the machine changes the result.
    return QCryptographicHash::hash(identity, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

std::string operating_system()
{
    return QSysInfo::prettyProductName().toStdString();
}

std::string model()
{
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string system_language()
{
    return QLocale::languageToString(QLocale::system().language()).toStdString();
}

std::string application_version()
{
    return QCoreApplication::applicationVersion().toStdString();
}

std::string installer_name()
{
    return "source";
}

bool is_network_reachable()
{
    // Tests whether an override is set, not its value, so an override of false is returned too.
    if (s_reachable)
        return *s_reachable;
    // Tried once, at the first call without an override, and the result is kept. The application
    // object must exist by then, or every later answer of the system is taken as reachable.
    static const bool system_knows = QCoreApplication::instance() && QNetworkInformation::loadBackendByFeatures(
                                                                         QNetworkInformation::Feature::Reachability);
    // Unknown or merely local reachability counts as reachable too.
    return !system_knows ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void override_reachability(std::optional<bool> reachable)
{
    s_reachable = reachable;
}

void copy_to_clipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool open_link(const std::string& url)
{
    const bool opened = QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    // The query is left out of the log; without a question mark the whole link is written.
    if (!opened)
        log::warning("The system could not open " + url.substr(0, url.find('?')));
    return opened;
}

} // namespace engine::device
