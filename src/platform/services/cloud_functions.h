#pragma once

#include "platform/services/result.h"

#include <map>

namespace platform {

// Functions that run on the server. A call fails after five seconds without an answer.
class cloud_functions {
public:
    virtual ~cloud_functions() = default;

    // Calls a function without arguments. The value is the JSON text of its result.
    virtual void call(const std::string& name, completion<std::string> done) = 0;

    // Asks a function that is a plain web endpoint. The value is the body of its answer.
    virtual void get(const std::string& name, const std::map<std::string, std::string>& query,
                     completion<std::string> done) = 0;
};

} // namespace platform
