#pragma once

#include "engine/component.h"

namespace engine {

// A weak handle of the component T on a node. T may be incomplete where the handle is only held.
// `->` on a dead handle ends the routine or handler that used it; test the handle first where that must not happen.
template <class T>
class ref : public node {
public:
    ref() = default;
    ref(node holder) : node(std::move(holder)) {}

    T* get() const
    {
        for (const auto& candidate : components()) {
            if (T* found = dynamic_cast<T*>(candidate.get()))
                return found;
        }
        return nullptr;
    }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (T* found = get())
            return found;
        if (is_alive())
            throw std::logic_error(name() + " has no component " + typeid(T).name());
        throw object_gone();
    }
};

template <class Handle>
std::vector<Handle> handles(const std::vector<node>& nodes)
{
    return std::vector<Handle>(nodes.begin(), nodes.end());
}

} // namespace engine
