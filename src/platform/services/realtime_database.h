#pragma once

#include "platform/services/result.h"

namespace platform {

// A tree of JSON nodes under paths such as "rewards/ID". A path may end in a query, "rewards/ID?through=5", that
// narrows what a change touches.
class realtime_database {
public:
    virtual ~realtime_database() = default;

    // The value is empty when the node has none.
    virtual void read(const std::string& path, completion<std::optional<std::string>> done) = 0;

    // Nobody waits for these two; a failure is logged. `push` appends a child.
    virtual void remove(const std::string& path) = 0;
    virtual void push(const std::string& path, const std::string& json) = 0;
};

} // namespace platform
