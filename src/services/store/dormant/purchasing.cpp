/*
 * Hides the notice as soon as it is created, so it starts out inactive.
 */
#include "services/store/dormant/purchasing.h"

namespace mollarks {

ENGINE_COMPONENT(purchasing);

void purchasing::on_created()
{
    hide();
}

} // namespace mollarks
