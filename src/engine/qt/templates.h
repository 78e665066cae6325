#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include <string_view>

namespace engine {

// `Template` in templates: a pattern for clones, written inside it or named by `source`.
class template_item : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* pattern MEMBER m_pattern)
    Q_CLASSINFO("DefaultProperty", "pattern")
    Q_PROPERTY(QString source MEMBER m_source)

public:
    explicit template_item(QQuickItem* parent = nullptr) : QQuickItem(parent) { setVisible(false); }

    QQmlComponent* pattern() const;

private:
    QQmlComponent* m_pattern = nullptr;
    QString m_source;
};

// `Instance` in templates: gives its place and its name to a clone of `source`. A scene is built from many of
// these, so that its loading can pause between them.
class instance_item : public template_item {
    Q_OBJECT

public:
    using template_item::template_item;
};

namespace templates {

// Makes the engine's items and the widgets of resources/widgets known as the module `Mollarks`.
void register_types();

// Starts compiling every scene and prefab on a background thread.
void preload();
bool is_preloading();

// Null, with a logged problem, when the resource is missing or broken.
QQmlComponent* compiled(std::string_view path);

// The new item has no components yet, and its `Instance`s are not filled.
QQuickItem* create(QQmlComponent* pattern, QQuickItem* parent);

QList<instance_item*> instances_below(QQuickItem* root);
// Returns the instances that the filling brought with it.
QList<instance_item*> fill(instance_item* instance);

} // namespace templates
} // namespace engine
