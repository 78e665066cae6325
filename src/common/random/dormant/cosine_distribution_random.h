#pragma once

#include "common/helpers.h"
#include "common/math.h"

// Random numbers from 0 to 1 that lean the more toward 1, the higher the power.
class cosine_distribution_random {
public:
    explicit cosine_distribution_random(float power) : m_power(power) {}

    float get_random() const
    {
        constexpr float just_above_one = 1.0001f;
        // Held at 1, beyond which the arc cosine has no value.
        const float cosine = math::min(math::pow(just_above_one - helpers::random(0.0f, 1.0f), m_power), 1.0f);
        return math::saturate(std::acos(cosine) / math::half_pi);
    }

private:
    float m_power;
};
