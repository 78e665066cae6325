#pragma once

#include "platform/services/result.h"

namespace platform {

// The second source of trusted time. A fetch fails after five seconds without an answer.
class time_endpoint {
public:
    virtual ~time_endpoint() = default;

    // The value is the answer's body, unchecked: decimal milliseconds since 1970 from a sound server.
    virtual void fetch(completion<std::string> done) = 0;
};

} // namespace platform
