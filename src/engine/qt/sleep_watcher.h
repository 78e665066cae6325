#pragma once

#include <QObject>

#include <memory>

class QDBusConnection;

namespace engine {

class bus_link;
class sleep_relay;

// Hears from the login manager that the machine is about to sleep, and holds the sleep back, for the few seconds that
// the manager allows, until the game has stored its record. Without a system bus or a login manager it hears nothing,
// and a sleep is only noticed after it. The bus is reached on a thread of its own, so that one that is slow to answer,
// or never answers, holds up neither a frame nor the end of the program; it is heard from whenever it answers.
class sleep_watcher : public QObject {
    Q_OBJECT

public:
    sleep_watcher();
    sleep_watcher(const sleep_watcher&) = delete;
    sleep_watcher& operator=(const sleep_watcher&) = delete;
    ~sleep_watcher() override;

    // From the word that the machine will sleep to the word that it woke.
    bool is_going_to_sleep() const { return m_going_to_sleep; }
    // The game is away and its record is on disk: the machine may sleep.
    void let_sleep();
    // The frames show that the machine slept, whether or not the login manager says that it woke.
    void woke();

private:
    friend class sleep_relay;

    void prepare_for_sleep(bool going);
    void hold_sleep_back();

    std::unique_ptr<QDBusConnection> m_bus; // once the bus has answered
    // What the link's thread reaches of the watcher: it stays behind for that thread when the watcher goes.
    std::shared_ptr<sleep_relay> m_relay;
    std::unique_ptr<bus_link> m_link;
    int m_hold = -1; // while it is open, the machine waits
    bool m_asking = false;
    bool m_going_to_sleep = false;
};

} // namespace engine
