/*
 * Asks one question at a time: waits for the window to be free, shows it, and reports which button
 * was tapped.
 */
#include "framework/dialogs/yes_no_dialog.h"

#include "engine/guarded.h"
#include "engine/pending.h"

namespace mollarks {

ENGINE_COMPONENT(yes_no_dialog);

routine yes_no_dialog::show_and_wait(std::string message, std::function<void(result_type)> on_result)
{
    // Questions take turns, so that one "yes" never answers two of them.
    co_await until([this] { return !is_open(); });

    engine::pending<result_type> answer;
    // Done only after the wait, since cancelling earlier would unbind the buttons of a question
    // still on screen.
    m_subscriptions.cancel();
    m_message.set_text(message);
    bind_with_click(m_yes_button, [answer] { answer.set(result_type::yes); });
    bind_with_click(m_no_button, [answer] { answer.set(result_type::no); });

    co_await appear();
    co_await answer;

    // Further taps are ignored while the callback runs and the window disappears.
    m_subscriptions.cancel();
    engine::guarded("the answer to a question", [&] { on_result(answer.value()); });
    co_await disappear();
}

} // namespace mollarks
