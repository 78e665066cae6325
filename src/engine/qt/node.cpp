/*
 * Lets game code handle Qt Quick items through nodes that may outlive them. Each access first
 * checks that the item is still there: a read from a dead node gives an empty or zero value, and a
 * write does nothing. Named properties pass through one read and one write helper, which log a
 * name that a live item lacks. Searches walk the visual tree and pass over items that are already
 * destroyed, while destruction itself is left to the scene graph.
 */
#include "engine/node.h"

#include "engine/log.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/stage.h"

#include <QColor>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr int above_the_scene = 1;

// A destroyed item lingers, hidden, until the end of the frame; no search may find it.
bool is_destroyed(QQuickItem* item)
{
    // Both signs are needed: an inactive item is hidden but keeps its node, and a plain item may
    // have no node but be visible.
    return !item->isVisible() && !node_of(item);
}

QQuickItem* find_nearest(QQuickItem* root, const QString& name)
{
    // Searches breadth first, but puts off the inside of any item with components until the rest
    // of the scope is done. A name inside a plain row is thus found before the same name inside a
    // nested panel with components, even if the panel's is less deep. Both lists grow while they
    // are walked, hence the indices.
    QList<QQuickItem*> scopes{root};
    for (qsizetype scope = 0; scope < scopes.size(); ++scope) {
        QList<QQuickItem*> queue = scopes[scope]->childItems();
        for (qsizetype i = 0; i < queue.size(); ++i) {
            QQuickItem* item = queue[i];
            // Tested before the item's inside is put off, so an item with components is itself
            // found in the outer scope. The root is never a match.
            if (item->objectName() == name && !is_destroyed(item))
                return item;
            if (item->metaObject()->indexOfProperty("component") < 0 || component_names(item).isEmpty())
                queue += item->childItems();
            else
                scopes += item;
        }
    }
    return nullptr;
}

void report_missing(const node& holder, const char* property)
{
    log::problem(fmt::format("the item '{}' has no property '{}'", holder.name(), property));
}

QVariant read(const node& holder, const char* property)
{
    const QQuickItem* item = item_of(holder);
    // An invalid value converts to false, 0 or an empty string, which is what the typed getters
    // return for a dead node.
    QVariant value = item ? item->property(property) : QVariant();
    if (item && !value.isValid())
        report_missing(holder, property);
    return value;
}

void write(const node& holder, const char* property, const QVariant& value)
{
    if (QQuickItem* item = item_of(holder)) {
        const QMetaObject* type = item->metaObject();
        // Goes through the declared property because QObject::setProperty would add a dynamic one
        // under an unknown name. A value that does not convert to the property's type is reported
        // in the same way.
        if (!type->property(type->indexOfProperty(property)).write(item, value))
            report_missing(holder, property);
    }
}

// Takes the node by value, since the routine outlives the call that started it. If the item is
// gone by then, destroy() does nothing.
routine destroy_later(node doomed, double length)
{
    co_await seconds(length);
    doomed.destroy();
}

} // namespace

bool node::is_alive() const
{
    return m_record && m_record->item;
}

std::string node::name() const
{
    return is_alive() ? m_record->item->objectName().toStdString() : std::string();
}

node node::parent() const
{
    return is_alive() ? node_of(m_record->item->parentItem()) : node();
}

std::vector<node> node::children() const
{
    std::vector<node> found;
    for (QQuickItem* item : is_alive() ? m_record->item->childItems() : QList<QQuickItem*>()) {
        // Items without a node are left out, along with whatever they hold.
        if (node child = node_of(item))
            found.push_back(std::move(child));
    }
    return found;
}

node node::find(std::string_view name) const
{
    return is_alive() ? node_of(find_nearest(m_record->item, to_qt(name))) : node();
}

node node::child(std::string_view name) const
{
    node found = find(name);
    // Throws only for a live node; a dead one gives an empty node, as find() does.
    if (!found && is_alive())
        throw std::logic_error(fmt::format("its template has no item '{}'", name));
    return found;
}

std::vector<node> node::find_all(std::string_view name) const
{
    std::vector<node> found;
    if (is_alive()) {
        for_each_item(m_record->item, [&, wanted = to_qt(name)](QQuickItem* item) {
            // The walk includes the starting item, which is not one of its own finds.
            if (item != m_record->item && item->objectName() == wanted && !is_destroyed(item))
                found.push_back(node_of(item));
        });
    }
    return found;
}

bool node::is_active() const
{
    // Qt's visibility takes in the ancestors, so a node set active under a hidden parent still
    // reads as inactive.
    return is_alive() && m_record->item->isVisible();
}

void node::set_active(bool active) const
{
    if (is_alive()) {
        m_record->item->setVisible(active);
        scene_graph::instance().settle_activity();
    }
}

void node::bring_to_front() const
{
    if (!is_alive() || !m_record->item->parentItem())
        return;
    // The last child is drawn on top among those of equal z. The list holds at least this item, so
    // it has a last one.
    if (const QQuickItem* last = m_record->item->parentItem()->childItems().constLast(); last != m_record->item)
        m_record->item->stackAfter(last);
}

float node::alpha() const
{
    return static_cast<float>(number("opacity"));
}

void node::set_alpha(float alpha) const
{
    set_number("opacity", alpha);
}

float node::scale() const
{
    return static_cast<float>(number("scale"));
}

void node::set_scale(float scale) const
{
    set_number("scale", scale);
}

void node::set_rotation(float degrees) const
{
    set_number("rotation", degrees);
}

vector2 node::position() const
{
    return {static_cast<float>(number("x")), static_cast<float>(number("y"))};
}

void node::set_position(vector2 position) const
{
    if (is_alive())
        m_record->item->setPosition({position.x, position.y});
}

vector2 node::size() const
{
    return {static_cast<float>(number("width")), static_cast<float>(number("height"))};
}

void node::set_size(vector2 size) const
{
    if (is_alive())
        m_record->item->setSize({size.x, size.y});
}

void node::settle_layout() const
{
    // Hidden branches are skipped whole.
    if (!is_active())
        return;
    // Children first: their sizes are what a layout arranges.
    for (const node& child : children())
        child.settle_layout();
    // Arranges the item now instead of just before the next frame is drawn, so that sizes can be
    // read at once.
    m_record->item->ensurePolished();
}

rect node::screen_rect() const
{
    if (!is_alive())
        return {};
    // Takes in the scale of the item and its ancestors; for a rotated item this is the upright box
    // around it.
    const QRectF area = m_record->item->mapRectToScene({{}, m_record->item->size()});
    return {static_cast<float>(area.x()), static_cast<float>(area.y()), static_cast<float>(area.width()),
            static_cast<float>(area.height())};
}

void node::set_screen_position(vector2 position) const
{
    // An item's position is relative to its parent, so the point is converted first. A dead node
    // has no parent either, so this one check covers both.
    if (const QQuickItem* holder = item_of(parent()))
        m_record->item->setPosition(holder->mapFromScene({position.x, position.y}));
}

bool node::has(const char* property) const
{
    // Asks without logging, unlike the getters, so it suits properties that only some items have.
    return is_alive() && m_record->item->metaObject()->indexOfProperty(property) >= 0;
}

bool node::flag(const char* property) const
{
    return read(*this, property).toBool();
}

double node::number(const char* property) const
{
    return read(*this, property).toDouble();
}

std::string node::string(const char* property) const
{
    return read(*this, property).toString().toStdString();
}

color node::colour(const char* property) const
{
    const auto value = read(*this, property).value<QColor>();
    return {value.redF(), value.greenF(), value.blueF(), value.alphaF()};
}

void node::set_flag(const char* property, bool value) const
{
    write(*this, property, value);
}

void node::set_number(const char* property, double value) const
{
    write(*this, property, value);
}

void node::set_string(const char* property, std::string_view value) const
{
    write(*this, property, to_qt(value));
}

void node::set_colour(const char* property, color value) const
{
    write(*this, property, QColor::fromRgbF(value.r, value.g, value.b, value.a));
}

void node::destroy() const
{
    if (is_alive())
        scene_graph::instance().destroy(m_record->item);
}

void node::destroy_after(double seconds) const
{
    start_routine(destroy_later(*this, seconds));
}

void node::keep_across_scenes() const
{
    if (!is_alive())
        return;
    QQuickItem* canvas = stage::instance().canvas();
    // The visual parent decides where the item is drawn, the object parent who deletes it; with
    // only the first changed, it would still be deleted with its old owner. Its x and y keep their
    // numbers, now counted from the canvas.
    m_record->item->setParentItem(canvas);
    m_record->item->setParent(canvas);
    m_record->item->setZ(above_the_scene);
}

std::span<const std::unique_ptr<component>> node::components() const
{
    if (!is_alive())
        return {};
    // A view of the record's own list, not a copy, so it must not be held while components are
    // added or removed.
    return m_record->components;
}

} // namespace engine
