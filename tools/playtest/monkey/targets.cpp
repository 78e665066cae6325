/*
 * Finds where a tap can land by walking the visible item tree from front to back. Each item that
 * takes input is tested against the areas claimed by those in front of it, then claims its own.
 * The order of the walk therefore decides both what counts as covered and the order of the result.
 */
#include "playtest/monkey/targets.h"

#include "engine/qt/node_record.h"
#include "engine/qt/pointer_area.h"
#include "engine/qt/stage.h"

#include <algorithm>

namespace playtest::monkey {
namespace {

// Walks the scene from the top down, and remembers which parts of the window are taken.
class target_search {
public:
    void visit(QQuickItem* item, QRectF window_part)
    {
        // window_part is a copy, so the narrowing holds for this item and its descendants but not
        // for its siblings.
        if (item->clip())
            window_part &= area_of(item);

        // A multimap keeps children of equal z in the order they were added, so the reverse walk
        // meets the later sibling first, which Qt paints on top.
        std::multimap<qreal, QQuickItem*> bottom_to_top;
        for (QQuickItem* child : item->childItems()) {
            if (child->isVisible())
                bottom_to_top.emplace(child->z(), child);
        }
        for (auto child = bottom_to_top.rbegin(); child != bottom_to_top.rend(); ++child)
            visit(child->second, window_part);

        const auto* pointer = qobject_cast<engine::pointer_area*>(item);
        const bool is_field = item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        // Items that take no input claim no area, so a label over a button does not hide it.
        if (!pointer && !is_field)
            return;

        const QRectF area = area_of(item) & window_part;
        if (const auto position = free_point_in(area)) {
            const bool is_button = pointer && pointer->is_interactable() && pointer->property("button").toBool();
            found.push_back({engine::node_of(item), *position, is_button, is_field});
        }
        // Added only after the search for a free point, or the item would cover itself. Disabled
        // and unreachable items claim their area too.
        m_taken.push_back(area);
    }

    std::vector<target> found;

private:
    static QRectF area_of(const QQuickItem* item) { return item->mapRectToScene({{}, item->size()}); }

    // The centre, or else a point near the top edge, which is where a window leaves its background free.
    std::optional<engine::vector2> free_point_in(const QRectF& area) const
    {
        constexpr qreal margin = 2;
        // For an area 100 wide and 40 high at the origin, this tries (50, 20) and then (50, 2). An
        // item free only elsewhere is left out.
        for (const QPointF point : {area.center(), QPointF(area.center().x(), area.top() + margin)}) {
            const auto covers = [&](const QRectF& other) { return other.contains(point); };
            // An area clipped down to nothing contains no point, so covers(area) rejects it.
            if (covers(area) && std::ranges::none_of(m_taken, covers))
                return engine::vector2{static_cast<float>(point.x()), static_cast<float>(point.y())};
        }
        return std::nullopt;
    }

    std::vector<QRectF> m_taken;
};

} // namespace

std::string target::description() const
{
    std::string path;
    // Climbs from the item to the root and inserts each name at the front, so the path reads from
    // the root down. Steps without a name add nothing.
    for (const QQuickItem* step = engine::item_of(item); step; step = step->parentItem()) {
        const QString name = engine::component_names(step).value(0);
        if (const QString shown = step->objectName().isEmpty() ? name : step->objectName(); !shown.isEmpty())
            path.insert(0, "/" + shown.toStdString());
    }
    return path;
}

std::vector<target> targets_in_reach()
{
    engine::stage& stage = engine::stage::instance();
    target_search search;
    search.visit(stage.canvas(), {{}, stage.window().size()});
    return std::move(search.found);
}

} // namespace playtest::monkey
