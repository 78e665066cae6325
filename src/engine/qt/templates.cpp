/*
 * Turns QML files into items of the scene. A path is compiled to a component that the engine
 * keeps, the component creates an item under a parent, and the placeholders found in it are
 * replaced until none is left. Clones do all of this in one go and are then adopted, while a
 * caller that wants to pause can run the same steps itself.
 */
#include "engine/qt/templates.h"

#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/qt/animator_item.h"
#include "engine/qt/picture_item.h"
#include "engine/qt/plate_item.h"
#include "engine/qt/pointer_area.h"
#include "engine/qt/pointer_dispatch.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/stage.h"
#include "engine/resources.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>

namespace engine {
namespace {

constexpr const char* module = "Mollarks";

// Built-in resources come as ":/a.qml", which QML knows as "qrc:/a.qml".
QUrl url_of(const QString& file)
{
    return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
}

QString built_in_folder(std::string_view name)
{
    return QString::fromStdString(resources::locate(name));
}

// Gives an empty node when the parent is empty or the pattern is null or makes no item. Components
// come last, so that they are given to a tree without placeholders.
node make_node(QQmlComponent* pattern, const node& parent)
{
    QQuickItem* item = parent ? templates::create(pattern, item_of(parent)) : nullptr;
    if (!item)
        return {};
    for (auto unfilled = templates::instances_below(item); !unfilled.isEmpty();)
        unfilled += templates::fill(unfilled.takeFirst());

    node made = node_of(item);
    scene_graph::instance().adopt(item);
    return made;
}

} // namespace

// A pattern written inside the item wins over its source.
QQmlComponent* template_item::pattern() const
{
    return m_pattern ? m_pattern : templates::compiled(m_source.toStdString());
}

// A live item of another type throws, while a prefab without an item quietly gives an empty node.
node prefab::clone(const node& parent) const
{
    const auto* item = qobject_cast<template_item*>(item_of(*this));
    if (is_alive() && !item)
        throw std::logic_error("the item '" + name() + "' is not a Template");
    return item ? make_node(item->pattern(), parent) : node();
}

node instantiate(std::string_view path, const node& parent)
{
    return make_node(templates::compiled(path), parent);
}

void templates::register_types()
{
    qmlRegisterType<animator_item>(module, 1, 0, "Animator");
    qmlRegisterType<instance_item>(module, 1, 0, "Instance");
    qmlRegisterType<picture_item>(module, 1, 0, "Picture");
    qmlRegisterType<plate_item>(module, 1, 0, "Plate");
    qmlRegisterType<pointer_area>(module, 1, 0, "PointerArea");
    qmlRegisterType<template_item>(module, 1, 0, "Template");
    qmlRegisterSingletonType<keyboard_relay>(module, 1, 0, "Keyboard",
                                             [](QQmlEngine*, QJSEngine*) { return new keyboard_relay; });

    // The file name up to its first dot becomes the type name, so "Button.qml" is used as Button.
    // Theme is registered as a singleton, one object shared by all who use it.
    for (const QFileInfo& widget : QDir(built_in_folder("widgets")).entryInfoList({"*.qml"})) {
        const QByteArray name = widget.baseName().toUtf8();
        if (name == "Theme")
            qmlRegisterSingletonType(url_of(widget.filePath()), module, 1, 0, name);
        else
            qmlRegisterType(url_of(widget.filePath()), module, 1, 0, name);
    }
}

void templates::preload()
{
    QQmlEngine& qml = stage::instance().qml();
    for (const char* folder : {"scenes", "prefabs", "animations"}) {
        for (QDirIterator files(built_in_folder(folder), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            // These components get no object name, so compiled() does not find them and makes its
            // own; what they leave for it is the engine's cache of compiled types. Files below a
            // "dormant" folder are skipped here but can still be compiled on demand.
            if (const QString file = files.next(); !file.contains("/dormant/"))
                new QQmlComponent(&qml, url_of(file), QQmlComponent::Asynchronous, &qml);
        }
    }
}

// A file that failed no longer counts as loading, so a broken template does not hold up those who
// wait.
bool templates::is_preloading()
{
    const auto patterns = stage::instance().qml().findChildren<QQmlComponent*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(patterns, &QQmlComponent::isLoading);
}

// The object name is the key of the cache: one component for each file, kept as a child of the
// engine. A broken one is kept too, so asking again logs the problem again without another
// compilation.
QQmlComponent* templates::compiled(std::string_view path)
{
    QQmlEngine& qml = stage::instance().qml();
    const QString file = QString::fromStdString(resources::locate(std::string(path) + ".qml"));
    auto* pattern = qml.findChild<QQmlComponent*>(file, Qt::FindDirectChildrenOnly);
    if (!pattern) {
        pattern = new QQmlComponent(&qml, url_of(file), &qml);
        pattern->setObjectName(file);
    }
    if (pattern->isReady())
        return pattern;
    log::problem("the template " + std::string(path) + " does not load: " + pattern->errorString().toStdString());
    return nullptr;
}

QQuickItem* templates::create(QQmlComponent* pattern, QQuickItem* parent)
{
    if (!pattern)
        return nullptr;
    // A pattern written inside a template needs the context around it to resolve the ids it uses.
    // One compiled from a file has no such context and gets the root one.
    QQmlContext* context = pattern->creationContext();
    auto* item = qobject_cast<QQuickItem*>(pattern->beginCreate(context ? context : pattern->engine()->rootContext()));
    if (!item) {
        log::problem("a template made no item: " + pattern->errorString().toStdString());
        return nullptr;
    }
    // Both parents are set before completion, so that bindings and completion handlers already see
    // them. The first owns the item, the second places it in the visual tree.
    item->setParent(parent);
    item->setParentItem(parent);
    pattern->completeCreate();
    return item;
}

// Collected in a list first, because filling deletes a placeholder and adds items, which would
// upset a walk in progress.
QList<instance_item*> templates::instances_below(QQuickItem* root)
{
    QList<instance_item*> found;
    for_each_item(root, [&](QQuickItem* item) {
        if (auto* instance = qobject_cast<instance_item*>(item))
            found += instance;
    });
    return found;
}

// Deletes the placeholder whether or not the filling succeeds, so the caller must have taken it
// off its list. A template must not contain an instance of itself, even indirectly, or the list
// never empties.
QList<instance_item*> templates::fill(instance_item* instance)
{
    const std::unique_ptr<instance_item> placeholder(instance);
    QQuickItem* item = create(placeholder->pattern(), placeholder->parentItem());
    if (!item)
        return {};
    item->setObjectName(placeholder->objectName());
    // Siblings are drawn in order, so the new item has to take the placeholder's position among
    // them before that is deleted.
    item->stackBefore(placeholder.get());
    return instances_below(item);
}

} // namespace engine
