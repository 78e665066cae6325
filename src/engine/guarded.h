#pragma once

#include "engine/log.h"
#include "engine/tracked.h"

namespace engine {

// Runs a hook or handler so that its failure is logged and the frame goes on. False when it failed.
template <class Action>
bool guarded(std::string_view what, Action&& action)
{
    try {
        action();
        return true;
    } catch (const object_gone&) {
        log::info(std::string(what) + " ended: an object that it used is gone");
    } catch (...) {
        log::problem(what, std::current_exception());
    }
    return false;
}

} // namespace engine
