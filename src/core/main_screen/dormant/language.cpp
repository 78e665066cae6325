/*
 * Binds each of the two buttons to one language and stores the choice.
 */
#include "core/main_screen/dormant/language.h"

#include "core/game.h"

namespace mollarks {

namespace {

void choose(localization::language_name name)
{
    // Set before the save, so that the record written already holds the new language.
    game::system().language.set_data(name);
    game::save();
}

} // namespace

ENGINE_COMPONENT(language);

void language::subscribe()
{
    bind_with_old_click(m_russian, [] { choose(localization::language_name::russian); });
    bind_with_old_click(m_english, [] { choose(localization::language_name::english); });
}

} // namespace mollarks
