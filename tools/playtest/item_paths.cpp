/*
 * Turns a slash-separated path into one visible item of the running scene, and the scene back into
 * such paths. Both directions count namesakes with `matches`, so that an index written by
 * `all_shown` means the same to `find` while the scene stays as it is. Text is read from an item
 * itself or, failing that, from the items below it.
 */
#include "playtest/item_paths.h"

#include "engine/label.h"
#include "engine/qt/node_record.h"
#include "engine/scenes.h"

#include <QRegularExpression>

namespace playtest::item_paths {
namespace {

using items = QList<QQuickItem*>;

// Appends depth first, a parent before what is inside it. A match is searched too, so namesakes
// nested in one another all count; `scope` itself is not tested.
void collect_shown(const QQuickItem* scope, const QString& name, items& found)
{
    for (QQuickItem* item : scope->childItems()) {
        if (!item->isVisible())
            continue;
        if (item->objectName() == name || engine::component_names(item).contains(name))
            found += item;
        collect_shown(item, name, found);
    }
}

items matches(const items& scopes, const QString& name)
{
    items found;
    for (const QQuickItem* scope : scopes) {
        // A scope inside another scope is passed over: its items turn up in the outer one's
        // search, and a second copy would shift the indexes.
        const auto holds_scope = [&](const QQuickItem* other) { return other->isAncestorOf(scope); };
        if (std::ranges::none_of(scopes, holds_scope))
            collect_shown(scope, name, found);
    }
    return found;
}

// An item of the scopes' own goes before its namesakes inside other components, as it does for `component::child`.
QQuickItem* best_match(const items& found, const items& scopes)
{
    const auto is_own = [&](const QQuickItem* item) {
        QQuickItem* holder = item->parentItem();
        // Every match lies below some scope, so the climb stops there at the latest. A component
        // met earlier means that the item belongs to that component.
        while (!scopes.contains(holder) && engine::component_names(holder).isEmpty())
            holder = holder->parentItem();
        return scopes.contains(holder);
    };
    const auto own = std::ranges::find_if(found, is_own);
    return own != found.end() ? *own : found.value(0);
}

QString name_of(const QQuickItem* item)
{
    return item->objectName().isEmpty() ? engine::component_names(item).value(0) : item->objectName();
}

void list_shown(const QQuickItem* parent, QQuickItem* scope, const std::string& scope_path, std::vector<entry>& listed)
{
    for (QQuickItem* item : parent->childItems()) {
        if (!item->isVisible())
            continue;
        const QString name = name_of(item);
        if (name.isEmpty()) {
            list_shown(item, scope, scope_path, listed);
            continue;
        }
        // Counted over the whole scope, as `find` does: of three shown namesakes the second is
        // written `name[1]`, while a single one stays plain `name`.
        const items namesakes = matches({scope}, name);
        const QString step = namesakes.size() > 1 ? QString("%1[%2]").arg(name).arg(namesakes.indexOf(item)) : name;
        const std::string path = scope_path + step.toStdString();
        listed.push_back({path, engine::node_of(item)});
        list_shown(item, item, path + "/", listed);
    }
}

} // namespace

engine::node find(std::string_view path)
{
    static const QRegularExpression step_form(R"(^([^\[\]]+)(?:\[(\d+)\])?$)");

    items scopes;
    items found{engine::item_of(engine::scenes::root())};
    for (const QString& step : engine::to_qt(path).split('/')) {
        const auto parts = step_form.match(step);
        if (!parts.hasMatch())
            throw std::runtime_error(std::string(path) + " is not a path");
        scopes = found;
        found = matches(scopes, parts.captured(1));
        // `row[2]` keeps the third match alone. An index past the end leaves nothing, and the
        // steps after it then find nothing either.
        if (parts.hasCaptured(2))
            found = found.mid(parts.captured(2).toLongLong(), 1);
    }
    return engine::node_of(best_match(found, scopes));
}

std::vector<entry> all_shown()
{
    std::vector<entry> listed;
    QQuickItem* root = engine::item_of(engine::scenes::root());
    list_shown(root, root, "", listed);
    return listed;
}

std::optional<std::string> text_of(const engine::node& item)
{
    if (engine::item_of(item)->inherits("QQuickTextInput"))
        return item.string("text");
    if (item.record()->text || engine::item_of(item)->inherits("QQuickText"))
        return engine::label(item).text();

    std::optional<std::string> found;
    for (const engine::node& child : item.children()) {
        // An empty text is kept only until a later child offers a better one, so "" means that
        // there were labels but all of them empty, and none that there was no label.
        if (auto text = child.is_active() ? text_of(child) : std::nullopt; text && found.value_or("").empty())
            found = std::move(text);
    }
    return found;
}

bool is_button(const engine::node& item)
{
    return item.has("interactable") && item.flag("button");
}

} // namespace playtest::item_paths
