#include "common/dormant/commands/command_processor.h"

namespace commands {

void command_processor::push(std::unique_ptr<command> work, std::function<void()> on_started,
                             std::function<void()> on_finished)
{
    m_commands.push_back({std::move(work), std::move(on_started), std::move(on_finished)});
}

void command_processor::tick(float elapsed_seconds)
{
    for (command_holder& holder : m_commands) {
        if (const auto on_started = std::exchange(holder.m_on_command_started_callback, {}))
            on_started();
        holder.m_command->tick(elapsed_seconds);
    }
    drop_finished();
}

// The callbacks come last: a command that one of them pushes must have a tick before it can be dropped.
void command_processor::drop_finished()
{
    std::list<command_holder> finished;
    for (auto next = m_commands.begin(); next != m_commands.end();) {
        if (const auto holder = next++; holder->m_command->finished())
            finished.splice(finished.end(), m_commands, holder);
    }
    for (const command_holder& holder : finished) {
        if (holder.m_on_command_finished_callback)
            holder.m_on_command_finished_callback();
    }
}

} // namespace commands
