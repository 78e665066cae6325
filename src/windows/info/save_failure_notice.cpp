#include "windows/info/save_failure_notice.h"

#include "common/localization/localization.h"
#include "core/main_screen/disasters_controller.h"
#include "core/save/record_storage.h"

namespace mollarks {
namespace {

// Told only where the player can read it: not under the boot screen, a popup or an ad, nor while the game is away.
bool is_in_view()
{
    const auto& main_screen = disasters_controller::instance;
    return main_screen && main_screen->m_game_initialized && main_screen->m_has_focus &&
           disasters_controller::is_main_screen_only();
}

std::string message_for(record_storage::store_failure failure)
{
    using enum record_storage::store_failure;
    switch (failure) {
    case disk_full: return localization::localize("SAVE_FAILED_DISK_FULL");
    case folder_not_writable: return localization::localize("SAVE_FAILED_NOT_WRITABLE");
    case folder_replaced: return localization::localize("SAVE_FAILED_FOLDER_REPLACED");
    case folder_taken_over: return localization::localize("SAVE_FAILED_FOLDER_TAKEN_OVER");
    }
    return {};
}

} // namespace

ENGINE_COMPONENT(save_failure_notice);

void save_failure_notice::on_update()
{
    if (!record_storage::is_failing())
        m_holder.set_active(false);
    else if (is_in_view()) {
        if (const auto failure = record_storage::take_failure_notice())
            show(message_for(*failure));
    }
}

} // namespace mollarks
