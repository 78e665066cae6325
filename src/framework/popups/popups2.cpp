/*
 * Publishes the popup holder as a shared instance, through which show_message() reaches the single
 * common_congrats popup.
 */
#include "framework/popups/popups2.h"

#include "framework/dialogs/common_congrats.h"

namespace mollarks {

ENGINE_COMPONENT(popups2);

void popups2::on_created()
{
    instance = self();
}

routine show_message(std::string text)
{
    // Without an instance the message is silently dropped.
    if (popups2::instance)
        co_await popups2::instance->unique<common_congrats>()->show_and_wait(std::move(text));
}

} // namespace mollarks
