#include "framework/popups/popups2.h"

#include "framework/dialogs/common_congrats.h"
#include "framework/dialogs/wait_internet_connection.h"
#include "framework/log/log_controller.h"
#include "services/store/purchasing.h"
#include "services/store/thanks_for_purchasing.h"

namespace mollarks {

ENGINE_COMPONENT(popups2);

void popups2::on_created()
{
    instance = self();
    add_template<common_congrats>("m_common_congrats");
    add_template<log_controller>("m_log_controller");
    add_template<wait_internet_connection>("m_wait_internet_connection");
    add_template<thanks_for_purchasing>("m_thanks_for_purchasing");
    add_template<purchasing>("m_purchasing");
}

routine show_message(std::string text)
{
    if (popups2::instance)
        co_await popups2::instance->unique<common_congrats>()->show_and_wait(std::move(text));
}

} // namespace mollarks
