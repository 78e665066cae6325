#pragma once

#include <QQmlListProperty>
#include <QQuickItem>
#include <QSet>

namespace engine {

// `Animator` in templates: holds `Clip`s and plays one of them at a time.
class animator_item : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> clips READ clips)
    Q_CLASSINFO("DefaultProperty", "clips")
    // The state that plays first.
    Q_PROPERTY(QString current MEMBER m_current NOTIFY currentChanged)
    // Trigger name to state name.
    Q_PROPERTY(QVariantMap triggers MEMBER m_triggers)

public:
    using QQuickItem::QQuickItem;

    QQmlListProperty<QObject> clips() { return {this, &m_clips}; }

    void play(const QString& state);
    void set_trigger(const QString& trigger);
    void reset_trigger(const QString& trigger) { m_set_triggers.removeAll(trigger); }
    int length_ms(const QString& state) const;

Q_SIGNALS:
    void currentChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private Q_SLOTS:
    void follow_triggers();

private:
    QObject* clip_named(const QString& state) const;
    void restart();

    QList<QObject*> m_clips;
    QString m_current;
    QVariantMap m_triggers;
    QStringList m_set_triggers;
};

} // namespace engine
