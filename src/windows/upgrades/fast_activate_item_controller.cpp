/*
 * Fills the row from the logic's fast-activation villain and shows it while the world's
 * `fast_upgrade` is set; the owner has to call `update`, as no frame hook here does.
 */
#include "windows/upgrades/fast_activate_item_controller.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/logic.h"

namespace mollarks {

ENGINE_COMPONENT(fast_activate_item_controller);

void fast_activate_item_controller::update() const
{
    const logic::villain& manager = game::logic().m_fast_activate_villain;
    m_icon.set_sprite(manager.icon);
    m_name.set_text(localization::localize(manager.localization_id));
    self().set_active(game::world().fast_upgrade);
}

} // namespace mollarks
