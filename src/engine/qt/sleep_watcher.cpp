#include "engine/qt/sleep_watcher.h"

#include "engine/qt/bus_link.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

#include <unistd.h>

namespace engine {
namespace {

const QString login_service = "org.freedesktop.login1";
const QString login_object = "/org/freedesktop/login1";
const QString login_manager = "org.freedesktop.login1.Manager";

} // namespace

// Lives on the main thread, and passes on to the watcher while it is attached.
class sleep_relay : public QObject {
    Q_OBJECT

public:
    sleep_watcher* watcher = nullptr;

    Q_SLOT void prepare_for_sleep(bool going)
    {
        if (watcher)
            watcher->prepare_for_sleep(going);
    }

    void take_bus(const QDBusConnection& bus)
    {
        if (watcher) {
            watcher->m_bus = std::make_unique<QDBusConnection>(bus);
            watcher->hold_sleep_back();
        }
    }
};

sleep_watcher::sleep_watcher()
    // Deleted on its own thread, whichever thread lets it go last.
    : m_relay(new sleep_relay, [](sleep_relay* relay) { relay->deleteLater(); })
{
    m_relay->watcher = this;
    // On the link's thread, which may outlive the watcher. Subscribing waits for Qt's bus thread.
    const auto listen = [relay = m_relay](const QDBusConnection& bus) {
        QDBusConnection(bus).connect(login_service, login_object, login_manager, "PrepareForSleep", relay.get(),
                                     SLOT(prepare_for_sleep(bool)));
        QMetaObject::invokeMethod(
            relay.get(), [relay = relay.get(), bus] { relay->take_bus(bus); }, Qt::QueuedConnection);
    };
    m_link = std::make_unique<bus_link>(bus_link::bus::system, listen);
}

sleep_watcher::~sleep_watcher()
{
    let_sleep();
    m_relay->watcher = nullptr;
    m_link.reset();
}

void sleep_watcher::let_sleep()
{
    if (m_hold >= 0)
        ::close(std::exchange(m_hold, -1));
}

void sleep_watcher::woke()
{
    if (std::exchange(m_going_to_sleep, false))
        hold_sleep_back();
}

void sleep_watcher::prepare_for_sleep(bool going)
{
    m_going_to_sleep = going;
    if (!going)
        hold_sleep_back();
}

// Asked without waiting, so that a slow or absent login manager never holds up a frame.
void sleep_watcher::hold_sleep_back()
{
    if (!m_bus || m_hold >= 0 || m_asking)
        return;

    m_asking = true;
    auto request = QDBusMessage::createMethodCall(login_service, login_object, login_manager, "Inhibit");
    request << "sleep" << QCoreApplication::applicationName() << "The game is stored before the machine sleeps."
            << "delay";
    auto* answer = new QDBusPendingCallWatcher(m_bus->asyncCall(request), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        m_asking = false;
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
        if (reply.isError())
            return;
        // Taken from every copy of the reply, so that closing it here is what lets the machine sleep. An answer that
        // comes after the word of a sleep is let go by the next frame, once the record is on disk: the answer and the
        // word can pass each other on the way.
        m_hold = reply.value().takeFileDescriptor();
    });
}

} // namespace engine

#include "sleep_watcher.moc"
