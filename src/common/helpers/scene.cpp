#include "common/helpers.h"

namespace helpers {

bool is_invalid_ui_pointer(const engine::pointer_event& event_data)
{
    return event_data.pointer_id > 0;
}

} // namespace helpers
