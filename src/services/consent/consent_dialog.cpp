#include "services/consent/consent_dialog.h"

#include "platform/services/services.h"

namespace mollarks::consent_dialog {

bool has_consent()
{
    return platform::services().consent->answer().value_or(false);
}

} // namespace mollarks::consent_dialog
