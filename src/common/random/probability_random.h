#pragma once

#include "engine/random.h"

#include <utility>
#include <vector>

// A weighted random choice. The share that the percentages leave uncovered goes to the default value.
template <class T>
class probability_random {
public:
    struct key_value {
        T k;
        // The weight, as a fraction of 1.
        float v;
    };

    explicit probability_random(T default_value) : m_default_value(std::move(default_value)) {}

    void add_value_probability(T value, float probability_percentage)
    {
        m_probabilities.push_back({std::move(value), probability_percentage / percent});
    }

    void set_value_probability(int index, float probability_percentage)
    {
        if (index >= 0 && index < std::ssize(m_probabilities))
            m_probabilities[index].v = probability_percentage / percent;
    }

    std::vector<key_value>& get_probabilities() { return m_probabilities; }

    // Drops the negligible entries and scales the others to add up to 1.
    void normalize()
    {
        std::erase_if(m_probabilities, [](const key_value& entry) { return entry.v < negligible_weight; });
        float sum = 0;
        for (const key_value& entry : m_probabilities)
            sum += entry.v;
        for (key_value& entry : m_probabilities)
            entry.v /= sum;
    }

    T get_random_value() const { return value_at(engine::random::range(0.0f, 1.0f)); }

    // The entries lie side by side from 0, each as wide as its weight.
    T value_at(float draw) const
    {
        float start = 0;
        for (const auto& [value, weight] : m_probabilities) {
            if (start <= draw && draw < start + weight)
                return value;
            start += weight;
        }
        return m_default_value;
    }

private:
    static constexpr float percent = 100;
    static constexpr float negligible_weight = 0.0001f;

    std::vector<key_value> m_probabilities;
    T m_default_value;
};
