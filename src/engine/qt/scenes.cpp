/*
 * Builds a scene below a hidden holder over as many frames as it takes, then swaps it in without a
 * pause. The outer item is created first, and its instances are filled one by one from a list that
 * grows as fillings bring more. The old scene is left alone until that list is empty.
 */
#include "engine/scenes.h"

#include "engine/clock.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/stage.h"
#include "engine/qt/templates.h"

#include <QDeadlineTimer>

namespace engine::scenes {
namespace {

constexpr std::chrono::milliseconds building_per_frame(12);

// On a virtual clock a load takes the same number of frames on every machine.
QDeadlineTimer frame_budget()
{
    return clock::is_virtual() ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(building_per_frame);
}

// Top items with a z above zero outlive the change of scene; the others go, except the successor.
void unload_current_scene(const QQuickItem* successor)
{
    for (const node& top : root().children()) {
        const bool kept = item_of(top)->z() > 0;
        if (!kept && item_of(top) != successor)
            top.destroy();
    }
}

} // namespace

routine load(std::string name)
{
    co_await next_frame();
    co_await until([] { return !templates::is_preloading(); });

    // Each scene has a holder, hidden while the scene is being built.
    auto* holder = new QQuickItem(stage::instance().canvas());
    const node building = node_of(holder);
    building.set_active(false);
    holder->setSize(holder->parentItem()->size());
    if (!templates::create(templates::compiled("scenes/" + name), holder))
        throw std::runtime_error("the scene " + name + " does not load");

    auto unfilled = templates::instances_below(holder);
    for (auto budget = frame_budget(); !unfilled.isEmpty();) {
        if (budget.hasExpired()) {
            co_await next_frame();
            // The holder can be destroyed during the wait, and then there is nothing left to fill.
            if (!building)
                co_return;
            budget = frame_budget();
        }
        // The budget is checked between fillings, so a single slow one can overrun it.
        unfilled += templates::fill(unfilled.takeFirst());
    }

    unload_current_scene(holder);
    building.set_active(true);
    // Adopted once every instance is in place, so that one pass reaches the whole tree.
    scene_graph::instance().adopt(holder);
}

node root()
{
    return node_of(stage::instance().canvas());
}

} // namespace engine::scenes
