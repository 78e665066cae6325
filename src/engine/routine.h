#pragma once

#include "engine/tracked.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>

namespace engine {

class routine_chain;

// Something that a routine waits on. It is asked once per frame, from the frame after the wait began.
class wait_instruction {
public:
    virtual ~wait_instruction() = default;
    virtual bool keep_waiting() = 0;

    // Asked when the wait begins; true skips the wait.
    virtual bool is_over_already() { return false; }
};

// A procedure that waits across frames. It does nothing until it is started or awaited by another routine.
// Take arguments by value. A member routine of a `tracked` object is resumed only while that object lives.
class [[nodiscard]] routine {
public:
    class promise_type;
    using frame = std::coroutine_handle<promise_type>;

    routine(routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    routine& operator=(routine other) noexcept
    {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~routine()
    {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class routine_chain;
    explicit routine(frame made) : m_frame(made) {}

    frame m_frame;
};

class routine::promise_type {
public:
    promise_type() = default;
    promise_type(const std::derived_from<tracked> auto& owner, const auto&...) : m_owner(owner.life()) {}

    routine get_return_object() { return routine(frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_failure = std::current_exception(); }

    std::suspend_always await_transform(routine nested)
    {
        m_nested = std::move(nested);
        return {};
    }

    struct suspend_unless_over : std::suspend_always {
        bool over;
        bool await_ready() const noexcept { return over; }
    };

    // A temporary instruction lives in the waiting frame until the wait is over.
    suspend_unless_over await_transform(wait_instruction&& wait) { return await_transform(wait); }
    suspend_unless_over await_transform(wait_instruction& wait)
    {
        m_wait = wait.is_over_already() ? nullptr : &wait;
        return {{}, m_wait == nullptr};
    }

private:
    friend class routine_chain;

    std::optional<std::weak_ptr<const void>> m_owner;
    std::optional<routine> m_nested;
    wait_instruction* m_wait = nullptr;
    std::exception_ptr m_failure;
};

class next_frame final : public wait_instruction {
public:
    bool keep_waiting() override { return false; }
};

// Waits for seconds of game time.
class seconds final : public wait_instruction {
public:
    explicit seconds(double length);
    bool keep_waiting() override;

private:
    double m_end;
};

// Waits until a condition holds; one that already holds costs no frame.
class until final : public wait_instruction {
public:
    explicit until(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool keep_waiting() override { return !m_condition(); }
    bool is_over_already() override { return m_condition(); }

private:
    std::function<bool()> m_condition;
};

// A weak handle of a started routine.
class running_routine {
public:
    running_routine() = default;
    explicit running_routine(std::weak_ptr<routine_chain> chain) : m_chain(std::move(chain)) {}

    bool is_running() const;

    // Also stops what is nested in it. A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::weak_ptr<routine_chain> m_chain;
};

// Runs the routine up to its first wait, and from then on once per frame.
running_routine start_routine(routine body);

// The frame loop's side of routines.
namespace routines {

void advance();

// Ends the frames of dead objects now, while their destructors may still touch those objects.
void end_orphans();
void stop_all();

} // namespace routines
} // namespace engine

// Routines are the game's control flow, so their vocabulary needs no prefix.
using engine::next_frame;
using engine::routine;
using engine::seconds;
using engine::until;
