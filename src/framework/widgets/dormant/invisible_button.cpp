/*
 * Registers the component; all its behaviour is that of `ui_button`.
 */
#include "framework/widgets/dormant/invisible_button.h"

namespace mollarks {

ENGINE_COMPONENT(invisible_button);

} // namespace mollarks
