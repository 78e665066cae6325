/*
 * Opens a lesson, points the hand at its button and holds the caller until the button is tapped
 * and the window has closed.
 */
#include "windows/tutorial/tutorial_message_controller.h"

#include "engine/pending.h"
#include "windows/tutorial/hand.h"

namespace mollarks {

ENGINE_COMPONENT(tutorial_message_controller);

routine tutorial_message_controller::show_and_wait()
{
    engine::pending<bool> confirmed;
    // Bound before the window appears, so the button has its handler from the start.
    bind_with_click(m_ok_button, [confirmed] { confirmed.set(true); });
    co_await appear();

    hand::instance->show(m_ok_button.child("m_hand_target"));
    co_await confirmed;

    hand::instance->hide();
    co_await close();
}

} // namespace mollarks
