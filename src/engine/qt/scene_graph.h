#pragma once

#include "engine/qt/node_record.h"

#include <QPointer>

#include <unordered_map>

namespace engine {

// Owns the components of all items and calls their hooks.
class scene_graph {
public:
    static scene_graph& instance();

    std::shared_ptr<node_record> record_of(QQuickItem* item);

    // Gives a newly made item and its descendants their components.
    void adopt(QQuickItem* root);
    void destroy(QQuickItem* root);

    // Tells components that they were shown or hidden. Never done from inside Qt's own walk of the tree.
    void settle_activity();

    void run_start_hooks();
    void run_updates();
    void run_after_updates();
    void free_destroyed();

    bool is_away() const { return m_away; }
    void set_away(bool away);

private:
    void construct_components(QQuickItem* item, std::vector<component*>& made);
    void settle_activity_of(component& subject);
    void report_away_state(component& subject) const;
    void for_each_running(std::string_view hook, const auto& call);

    std::unordered_map<QQuickItem*, std::shared_ptr<node_record>> m_records;
    // In order of creation, which is the order of their hooks.
    std::vector<component*> m_components;
    std::vector<node> m_activity_changes;
    std::vector<std::shared_ptr<node_record>> m_destroyed_records;
    std::vector<QPointer<QQuickItem>> m_destroyed_items;
    bool m_away = false;
};

} // namespace engine
