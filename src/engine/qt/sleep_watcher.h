#pragma once

#include <QDBusConnection>
#include <QObject>

namespace engine {

// Hears from the login manager that the machine is about to sleep, and holds the sleep back, for the few seconds that
// the manager allows, until the game has stored its record. Without a system bus or a login manager it hears nothing,
// and a sleep is only noticed after it.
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
    Q_SLOT void prepare_for_sleep(bool going);
    void hold_sleep_back();

    QDBusConnection m_bus;
    int m_hold = -1; // while it is open, the machine waits
    bool m_asking = false;
    bool m_going_to_sleep = false;
};

} // namespace engine
