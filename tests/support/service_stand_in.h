#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <mutex>
#include <string>
#include <vector>

namespace support {

// What a stand-in notes on the bus's thread while the test reads it on its own.
template <class T>
class guarded_list {
public:
    void add(T item)
    {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    std::vector<T> items() const
    {
        const std::lock_guard lock(m_mutex);
        return m_items;
    }

    std::size_t size() const
    {
        const std::lock_guard lock(m_mutex);
        return m_items.size();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<T> m_items;
};

// A system or desktop service as far as the game knows it: it owns a name and an object on a test's bus, and answers
// one method there. Everything else that reaches the object is left unhandled.
class service_stand_in : public QDBusVirtualObject {
public:
    struct place {
        QString service;
        QString object;
        QString interface;
        QString method;
    };

    // `connection` names the stand-in's own connection to the bus at `address`.
    service_stand_in(const std::string& address, QString connection, place at);
    service_stand_in(const service_stand_in&) = delete;
    service_stand_in& operator=(const service_stand_in&) = delete;
    ~service_stand_in() override;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

protected:
    // The reply to a call of the method, on the bus's thread.
    virtual QDBusMessage answer(const QDBusMessage& call) = 0;

    static QStringList arguments_of(const QDBusMessage& call);
    const QDBusConnection& bus() const { return m_bus; }

private:
    QString m_connection;
    place m_place;
    QDBusConnection m_bus;
};

} // namespace support
