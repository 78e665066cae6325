#pragma once

#include "common/helpers.h"

#include <algorithm>
#include <vector>

// A random choice among listed values. The last of several is a rarity: only a draw of exactly 1 reaches it.
template <class T>
class random_list {
public:
    void add_value(T value) { m_values.push_back(std::move(value)); }

    // Throws std::out_of_range for an empty list.
    T get_random_value() const
    {
        const auto last = static_cast<float>(std::max<std::size_t>(m_values.size(), 1) - 1);
        return m_values.at(static_cast<std::size_t>(helpers::random(0.0f, 1.0f) * last));
    }

private:
    std::vector<T> m_values;
};
