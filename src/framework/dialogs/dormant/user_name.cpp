/*
 * Asks for a name in a field that starts with a default, and passes the result to a callback
 * before the window disappears.
 */
#include "framework/dialogs/dormant/user_name.h"

#include "common/reactive/wait_button.h"
#include "framework/sound/sounder.h"

namespace mollarks {

namespace {

constexpr int longest_name = 15;

std::string first_characters(const std::string& text, int count)
{
    // UTF-8 continuation bytes look like 10xxxxxx, so a cut never splits a character. For "éa" and
    // count 1, the scan passes both bytes of "é" and cuts at "a".
    const auto begins_character = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (begins_character(text[i]) && count-- == 0)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

ENGINE_COMPONENT(user_name);

routine user_name::show_and_wait(std::string default_name, std::function<void(std::string)> on_result)
{
    m_input.set_text(default_name);
    sounder::instance->play_popup_ribbon_show();
    co_await appear();
    co_await wait_button(m_ok_button);

    sounder::instance->play_button_click();
    // The default is passed on uncut; only typed text is shortened.
    on_result(m_input.text().empty() ? default_name : first_characters(m_input.text(), longest_name));
    co_await disappear();
}

} // namespace mollarks
