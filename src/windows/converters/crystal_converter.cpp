/*
 * Shows the localized message for a purchase that lacks power or mind crystals. The functions
 * return nothing to await, so callers go on without waiting for the popup.
 */
#include "windows/converters/crystal_converter.h"

#include "common/localization/localization.h"
#include "framework/popups/popups2.h"

namespace mollarks {

void crystal_converter::not_enough_power_crystals()
{
    execute(show_message(localization::localize("NOT_ENOUGH_PC_2")));
}

void crystal_converter::not_enough_mind_crystals()
{
    execute(show_message(localization::localize("NOT_ENOUGH_MC_2")));
}

} // namespace mollarks
