/*
 * Shows a text prompt and hands the typed text to a callback.
 */
#include "windows/cheats/cheats_input_field_controller.h"

#include "engine/pending.h"

namespace mollarks {

ENGINE_COMPONENT(cheats_input_field_controller);

routine cheats_input_field_controller::show_and_wait(std::string title,
                                                     std::function<void(const std::string&)> on_result)
{
    // Drops the bindings of an earlier showing, which would otherwise still answer that one.
    m_subscriptions.cancel();
    m_input_field.set_text("");
    m_title.set_text(title);
    co_await appear();

    // The button, the keyboard's submit and closing all set this one answer, whichever comes first
    // resuming the routine.
    engine::pending<std::string> answer;
    const auto submit = [this, answer] { answer.set(m_input_field.text()); };
    bind(m_done, submit);
    m_subscriptions.add(m_input_field.submit_link(submit));
    bind_close([answer] { answer.set(""); });
    m_input_field.take_keyboard();
    co_await answer;

    on_result(answer.value());
    co_await close();
}

} // namespace mollarks
