/*
 * Works through the queued messages in an endless routine: it waits until there is a message and
 * the main screen stands alone, shows the front one and starts over. A press reaches the display
 * loop through m_clicked, which on_pointer_down sets and the loop checks each frame.
 */
#include "windows/info/dormant/queued_level_notification.h"

#include "core/main_screen/disasters_controller.h"
#include "engine/clock.h"

namespace mollarks {

namespace {

// A player who has ignored one message for this long wants none of the others.
constexpr double patience_seconds = 10;

} // namespace

ENGINE_COMPONENT(queued_level_notification);

routine queued_level_notification::wait_for_messages()
{
    for (;;) {
        co_await until([this] { return !m_messages.empty() && disasters_controller::is_main_screen_only(); });
        co_await show_first_message();
    }
}

routine queued_level_notification::show_first_message()
{
    // Cleared first, or the press that ended the previous message would end this one at once.
    m_clicked = false;
    m_message.set_text(m_messages.front());
    m_holder.set_active(true);

    for (double timer = 0; !m_clicked && timer < patience_seconds; timer += engine::clock::delta_time()) {
        // Written each frame, since messages can join the queue while the toast is up.
        m_count.set_text(std::to_string(m_messages.size()));
        co_await next_frame();
    }

    m_holder.set_active(false);
    // With three messages waiting, a press leaves two for the next rounds; ten seconds without a
    // press drop all three, and those that arrived meanwhile.
    if (m_clicked)
        m_messages.pop_front();
    else
        m_messages.clear();
}

} // namespace mollarks
