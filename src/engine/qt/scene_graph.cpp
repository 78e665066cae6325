/*
 * Ties components to items and drives their hooks. `adopt` makes components from the names on each
 * item, and the run functions then walk `m_components`; updates skip a component until
 * `run_start_hooks` has started it. Visibility changes are queued and take effect in
 * `settle_activity`. Destruction has two steps: `destroy` ends the components and empties their
 * records, and `free_destroyed` deletes the objects later, so that loops and hooks still running
 * do not hold dangling pointers.
 */
#include "engine/qt/scene_graph.h"

#include "engine/guarded.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, component_maker, std::less<>>& makers()
{
    // Built on first use, so that registering works even from the initialisers of other globals.
    static std::map<std::string, component_maker, std::less<>> registered;
    return registered;
}

} // namespace

bool register_component(std::string_view name, component_maker make)
{
    // A name that is already taken keeps its first maker, and the result is false.
    return makers().emplace(name, make).second;
}

std::string_view component_name(component_maker make)
{
    for (const auto& [name, maker] : makers()) {
        if (maker == make)
            return name;
    }
    return {};
}

node node_of(QQuickItem* item)
{
    return item ? node(scene_graph::instance().record_of(item)) : node();
}

void for_each_item(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        for_each_item(child, visit);
}

QStringList component_names(const QQuickItem* item)
{
    return item->property("component").toString().split(' ', Qt::SkipEmptyParts);
}

scene_graph& scene_graph::instance()
{
    static scene_graph graph;
    return graph;
}

std::shared_ptr<node_record> scene_graph::record_of(QQuickItem* item)
{
    auto& record = m_records[item];
    if (!record) {
        record = std::make_shared<node_record>();
        record->item = item;
        // Also covers items that Qt deletes without `destroy`. The entry must go, or a later item
        // at the same address would inherit this record. Remaining components wait for
        // `free_destroyed`; after a `destroy` that function has already cleared them, so the
        // record is not queued twice.
        QObject::connect(item, &QObject::destroyed, [this, item] {
            const auto gone = m_records.extract(item).mapped();
            gone->item = nullptr;
            if (!gone->components.empty())
                m_destroyed_records.push_back(gone);
        });
    }
    return record;
}

void scene_graph::adopt(QQuickItem* root)
{
    std::vector<component*> made;
    // The whole tree gets its components before the first created hook runs, so a hook can already
    // find those of other items.
    for_each_item(root, [&](QQuickItem* item) { construct_components(item, made); });
    m_components.insert(m_components.end(), made.begin(), made.end());

    for (component* subject : made) {
        // An earlier hook in this loop may have destroyed this component's node.
        if (subject->self())
            guarded("created hook", [subject] { subject->on_created(); });
    }
    for (component* subject : made)
        settle_activity_of(*subject);
}

void scene_graph::construct_components(QQuickItem* item, std::vector<component*>& made)
{
    const QStringList names = component_names(item);
    if (names.isEmpty())
        return;

    const auto record = record_of(item);
    for (const QString& qt_name : names) {
        const std::string name = qt_name.toStdString();
        guarded("making a " + name, [&] {
            const auto maker = makers().find(name);
            if (maker == makers().end())
                throw std::logic_error("no such component is registered");
            record->components.push_back(maker->second(node(record)));
            made.push_back(record->components.back().get());
        });
    }
    // The change is only noted. An item that is hidden and shown again before the next settling
    // ends up in its old state and gets no hook.
    QObject::connect(item, &QQuickItem::visibleChanged, item,
                     [this, changed = node(record)] { m_activity_changes.push_back(changed); });
}

void scene_graph::destroy(QQuickItem* root)
{
    std::vector<std::shared_ptr<node_record>> records;
    // Collected before any hook runs, since a hook may change the tree. Records that an earlier
    // `destroy` has emptied are passed over.
    for_each_item(root, [&](QQuickItem* item) {
        if (const auto found = m_records.find(item); found != m_records.end() && found->second->item)
            records.push_back(found->second);
    });

    for (const auto& record : records) {
        for (const auto& subject : record->components) {
            // A hook in this loop may itself have destroyed part of the tree; its components must
            // not get their hook twice.
            if (subject->life().expired())
                continue;
            subject->end_life();
            subject->m_active = false;
            subject->stop_routines();
            guarded("destroyed hook", [&] { subject->on_destroyed(); });
        }
    }
    // Emptied only after the last hook, so that the hooks can still reach each other's items.
    for (const auto& record : records)
        record->item = nullptr;

    // It keeps its parent until it is freed, since its bindings still read that parent.
    root->setVisible(false);
    m_destroyed_records.insert(m_destroyed_records.end(), records.begin(), records.end());
    m_destroyed_items.emplace_back(root);
}

void scene_graph::settle_activity()
{
    // An enabled hook may show or hide further items. Each round works on a list that was swapped
    // out, and rounds go on until no change is left.
    while (!m_activity_changes.empty()) {
        for (const node& changed : std::exchange(m_activity_changes, {})) {
            for (const auto& subject : changed.components())
                settle_activity_of(*subject);
        }
    }
}

void scene_graph::settle_activity_of(component& subject)
{
    const bool active = subject.self().is_active();
    // The new state is stored before the hook runs, so a settling nested inside the hook does not
    // report it again.
    if (std::exchange(subject.m_active, active) == active)
        return;
    if (active)
        guarded("enabled hook", [&] { subject.on_enabled(); });
    else
        subject.stop_routines();
}

void scene_graph::run_start_hooks()
{
    settle_activity();
    // By index, because a start hook may add components; those come at the end and are reached in
    // this same pass.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        component& subject = *m_components[i];
        // The order of the tests matters: an inactive component is not marked as started, so it
        // gets its hook once it is active.
        if (!subject.m_active || std::exchange(subject.m_started, true))
            continue;
        guarded("start hook", [&] { subject.on_started(); });
        // It had not started when `set_away` made its report, so it learns of the absence here.
        if (m_away && subject.m_active)
            guarded("pause hook", [&] { report_away_state(subject); });
    }
}

// By index, because a hook may make clones.
void scene_graph::for_each_running(std::string_view hook, const auto& call)
{
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (component& subject = *m_components[i]; subject.m_active && subject.m_started && subject.self())
            guarded(hook, [&] { call(subject); });
    }
}

void scene_graph::run_updates()
{
    for_each_running("update", [](component& subject) { subject.on_update(); });
}

void scene_graph::run_after_updates()
{
    // Two full passes, so that the components of the first order are done before any of the normal
    // order runs.
    for (const auto turn : {component::order::first, component::order::normal}) {
        for_each_running("after-update", [turn](component& subject) {
            if (subject.after_update_order() == turn)
                subject.on_after_update();
        });
    }
}

void scene_graph::set_away(bool away)
{
    if (std::exchange(m_away, away) != away)
        for_each_running("pause hook", [this](component& subject) { report_away_state(subject); });
}

void scene_graph::report_away_state(component& subject) const
{
    subject.on_pause(m_away);
    subject.on_focus(!m_away);
}

void scene_graph::free_destroyed()
{
    // Freeing components and items can run code that destroys more, so this repeats until both
    // lists stay empty.
    while (!m_destroyed_records.empty() || !m_destroyed_items.empty()) {
        routines::end_orphans();
        // The raw pointers must leave the list before the records below free the components they
        // point to.
        std::erase_if(m_components, [](const component* subject) { return !subject->self(); });
        for (const auto& record : std::exchange(m_destroyed_records, {})) {
            record->components.clear();
            record->clicked.clear();
            record->edited.clear();
            record->submitted.clear();
        }
        for (const auto& item : std::exchange(m_destroyed_items, {}))
            delete item.data();
    }
}

} // namespace engine
