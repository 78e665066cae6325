#pragma once

#include "platform/services/result.h"

namespace platform {

// Knows whether the player must be asked about personalised ads, and what they answered.
class consent_service {
public:
    virtual ~consent_service() = default;

    // Brings the consent information up to date. The value says whether the form has to be shown.
    virtual void update(completion<bool> done) = 0;

    virtual std::optional<bool> answer() const = 0;
    virtual void set_answer(bool consents) = 0;
};

} // namespace platform
