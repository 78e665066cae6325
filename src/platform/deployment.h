#pragma once

#include <string>

namespace platform {

// A link, address, key or token that the publisher supplies in resources/deployment.json.
// A name that the file lacks is reported as a problem and gives the empty text.
std::string deployment(const std::string& name);

} // namespace platform
