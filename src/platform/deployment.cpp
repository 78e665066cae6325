/*
 * Looks up a text by name in deployment.json, which is read and parsed once, on the first call.
 */
#include "platform/deployment.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string deployment(const std::string& name)
{
    // Text that is not JSON gives a discarded value instead of an exception, and find() on that
    // gives end().
    static const auto settings = nlohmann::json::parse(engine::resources::read("deployment.json").value_or(""), nullptr,
                                                       /*allow_exceptions=*/false);

    const auto found = settings.find(name);
    if (found != settings.end() && found->is_string())
        return found->get<std::string>();

    engine::log::problem("deployment.json has no text named " + name);
    return {};
}

} // namespace platform
