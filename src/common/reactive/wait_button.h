#pragma once

#include "common/reactive/subscription.h"
#include "engine/routine.h"
#include "engine/signal.h"

#include <optional>

// Waits for the first click after its construction, on a standard button or a `ui_button`.
class wait_button final : public engine::wait_instruction {
public:
    explicit wait_button(const auto& button)
    {
        engine::link link = button.click_link([waiting = m_waiting] { *waiting = false; });
        subs.emplace(std::move(link.attach), std::move(link.detach));
    }

    bool keep_waiting() override
    {
        if (!*m_waiting)
            subs.reset();
        return *m_waiting;
    }

    void Stop()
    {
        subs.reset();
        *m_waiting = false;
    }

private:
    // Shared, because a click that is being delivered may end this wait's routine.
    std::shared_ptr<bool> m_waiting = std::make_shared<bool>(true);
    std::optional<subscription> subs;
};
