#include "services/account/post_password_reset_popup.h"

namespace mollarks {

ENGINE_COMPONENT(post_password_reset_popup);

} // namespace mollarks
