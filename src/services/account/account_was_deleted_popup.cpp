/*
 * Registers the window with the engine; its behaviour comes from `notice_window`.
 */
#include "services/account/account_was_deleted_popup.h"

namespace mollarks {

ENGINE_COMPONENT(account_was_deleted_popup);

} // namespace mollarks
