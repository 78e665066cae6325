#pragma once

#include "engine/node.h"
#include "support/resource_folder.h"

namespace support {

// A stage without a display that shows one piece of QML, for tests that need scene items but not the game.
class small_scene {
public:
    // The text is one item, without its imports.
    explicit small_scene(std::string_view item, engine::vector2 window_size = {540, 960});
    ~small_scene();

    const engine::node& root() const { return m_root; }
    engine::node operator[](std::string_view name) const { return m_root.child(name); }

    void run_frames(int count = 1);

private:
    struct host;

    resource_folder m_resources;
    std::unique_ptr<host> m_host;
    engine::node m_root;
};

} // namespace support
