#pragma once

#include "engine/component.h"
#include "engine/signal.h"

#include <QQuickItem>

#include <optional>

namespace engine {

// What the engine keeps beside an item that the game has asked for. Handles share it; it outlives the item.
struct node_record {
    // Null from the moment the node is destroyed.
    QQuickItem* item = nullptr;
    std::vector<std::unique_ptr<component>> components;
    signal<> clicked;
    signal<const std::string&> edited;
    signal<> submitted;
    // A label's text as the game set it.
    std::optional<std::string> text;
};

node node_of(QQuickItem* item);

inline QQuickItem* item_of(const node& handle)
{
    const node_record* record = handle.record();
    return record ? record->item : nullptr;
}

inline QString to_qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Visits the item and everything below it, parents first.
void for_each_item(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);

// The class names in the item's `component` property.
QStringList component_names(const QQuickItem* item);

} // namespace engine
