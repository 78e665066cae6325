#pragma once

#include <functional>
#include <utility>

namespace commands {

// Something that takes time and is moved on tick by tick. The plain one is done at once.
class command {
public:
    virtual ~command() = default;
    virtual void tick(float /*elapsed_seconds*/) {}
    virtual bool finished() const { return true; }
};

// A command made of two callbacks, either of which may be empty.
class custom_command final : public command {
public:
    custom_command(std::function<void(float)> on_tick, std::function<bool()> is_finished)
        : m_on_tick(std::move(on_tick)), m_is_finished(std::move(is_finished))
    {}

    void tick(float elapsed_seconds) override
    {
        if (m_on_tick)
            m_on_tick(elapsed_seconds);
    }

    bool finished() const override { return !m_is_finished || m_is_finished(); }

private:
    std::function<void(float)> m_on_tick;
    std::function<bool()> m_is_finished;
};

} // namespace commands
