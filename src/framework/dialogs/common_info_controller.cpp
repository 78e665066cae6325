/*
 * Fills one reusable window with a title and a text, and lets both its button and its background
 * close it.
 */
#include "framework/dialogs/common_info_controller.h"

namespace mollarks {

ENGINE_COMPONENT(common_info_controller);

routine common_info_controller::show(std::string title, std::string text)
{
    // Drops the bindings of an earlier showing; otherwise one tap would start hide() more than
    // once.
    m_subscriptions.cancel();
    m_title.set_text(title);
    m_text.set_text(text);
    bind(m_close_button, [this] { execute(hide()); });
    bind_background([this] { execute(hide()); });
    co_await appear();
    co_await next_frame();
}

} // namespace mollarks
