#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// One handler's weak tie to a signal, which can be made and undone any number of times.
struct link {
    std::function<void()> attach = [] {};
    std::function<void()> detach = [] {};
};

// An ordered list of handlers. A send owns the list that it began with, so a handler may attach, detach or destroy
// the signal itself.
template <class... Arguments>
class signal {
public:
    using handler = std::function<void(Arguments...)>;

    signal() = default;
    signal(const signal&) = delete;
    signal& operator=(const signal&) = delete;

    // The handler is not attached yet.
    link make_link(handler action) const
    {
        const auto entry = std::make_shared<const handler>(std::move(action));
        const std::weak_ptr slot = m_slot;
        return {[slot, entry] { edit(slot, [&](list& handlers) { handlers.push_back(entry); }); },
                [slot, entry] { edit(slot, [&](list& handlers) { std::erase(handlers, entry); }); }};
    }

    void listen(handler action) const { make_link(std::move(action)).attach(); }
    void clear() { m_slot->reset(); }
    std::size_t handler_count() const { return *m_slot ? (*m_slot)->size() : 0; }

    void send(Arguments... arguments) const
    {
        if (const auto handlers = *m_slot) {
            for (const auto& entry : *handlers)
                (*entry)(arguments...);
        }
    }

private:
    using list = std::vector<std::shared_ptr<const handler>>;
    using snapshot = std::shared_ptr<const list>;

    static void edit(const std::weak_ptr<snapshot>& weak_slot, const auto& change)
    {
        if (const auto slot = weak_slot.lock()) {
            list handlers = *slot ? **slot : list();
            change(handlers);
            *slot = std::make_shared<const list>(std::move(handlers));
        }
    }

    std::shared_ptr<snapshot> m_slot = std::make_shared<snapshot>();
};

} // namespace engine
