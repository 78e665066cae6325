#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

// The base of an object that routines and callbacks may outlive. Its member routines end with it.
class tracked {
public:
    tracked() = default;
    tracked(const tracked&) {}
    tracked& operator=(const tracked&) { return *this; }

    std::weak_ptr<const void> life() const { return m_life; }

    // Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto while_alive(Callback callback) const
    {
        return [life = life(), callback = std::move(callback)]<class... Arguments>(Arguments&&... arguments)
            requires std::is_invocable_v<const Callback&, Arguments...>
        {
            if (!life.expired())
                callback(std::forward<Arguments>(arguments)...);
        };
    }

protected:
    ~tracked() = default;
    void end_life() { m_life.reset(); }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

// Thrown by reaching through a dead handle. It quietly ends the routine or handler that did so.
struct object_gone : std::runtime_error {
    object_gone() : std::runtime_error("the object is gone") {}
};

} // namespace engine
