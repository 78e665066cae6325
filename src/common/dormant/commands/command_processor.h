#pragma once

#include "common/dormant/commands/command.h"

#include <list>
#include <memory>

namespace commands {

// Runs commands side by side, and tells when each starts and finishes.
class command_processor {
public:
    void push(std::unique_ptr<command> work, std::function<void()> on_started = {},
              std::function<void()> on_finished = {});
    void tick(float elapsed_seconds);

private:
    struct command_holder {
        std::unique_ptr<command> m_command;
        std::function<void()> m_on_command_started_callback;
        std::function<void()> m_on_command_finished_callback;
    };

    void drop_finished();

    // A list, so that callbacks may push while it is walked.
    std::list<command_holder> m_commands;
};

} // namespace commands
