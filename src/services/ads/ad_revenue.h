#pragma once

#include "platform/services/ads_sdk.h"

namespace mollarks {

// Reports a paid impression to the database, to analytics and to attribution, each as far as it is switched on.
void TrackAdRevenue(const platform::ad_info& ad);

} // namespace mollarks
