#pragma once

#include "platform/services/consent_service.h"

namespace platform {

// Keeps the player's answer in the settings store, so the form is shown once on each device.
class local_consent final : public consent_service {
public:
    void update(completion<bool> done) override;
    std::optional<bool> answer() const override;
    void set_answer(bool consents) override;
};

} // namespace platform
