/*
 * Answers the screen saver's Inhibit call on a test's bus and notes each caller with its
 * arguments. The base class passes the call to answer.
 */
#include "support/screen_saver_stand_in.h"

#include <QDBusConnectionInterface>

namespace support {
namespace {

const QString screen_saver = "org.freedesktop.ScreenSaver";

} // namespace

screen_saver_stand_in::screen_saver_stand_in(const std::string& address)
    : service_stand_in(address, "screen saver", {screen_saver, "/org/freedesktop/ScreenSaver", screen_saver, "Inhibit"})
{}

bool screen_saver_stand_in::is_connected(const QString& caller) const
{
    return bus().interface()->isServiceRegistered(caller);
}

QDBusMessage screen_saver_stand_in::answer(const QDBusMessage& call)
{
    requests.add({call.service(), arguments_of(call)});
    // The request is added first, so the first caller gets the number 1.
    return call.createReply(QVariant::fromValue(static_cast<uint>(requests.size())));
}

} // namespace support
