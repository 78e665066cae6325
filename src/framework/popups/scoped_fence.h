#pragma once

#include "framework/popups/popups_factory.h"

namespace mollarks {

// Keeps a fence up for as long as it lives.
class scoped_fence {
public:
    explicit scoped_fence(std::string_view message = "") { m_fence->show(message); }
    scoped_fence(const scoped_fence&) = delete;
    scoped_fence& operator=(const scoped_fence&) = delete;
    ~scoped_fence() { m_fence.destroy(); }

private:
    const engine::ref<fence_controller> m_fence = popups_factory::instance->create_fence_controller();
};

} // namespace mollarks
