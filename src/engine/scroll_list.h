#pragma once

#include "engine/node.h"

namespace engine {

// A `ScrollList`.
class scroll_list : public node {
public:
    scroll_list(node item = {}) : node(std::move(item)) {}

    // The nearest list that holds the node.
    static scroll_list around(const node& inside);

    // 1 at the top, 0 at the bottom.
    float vertical_normalized_position() const;
    void scroll_to_top() const;
    void scroll_into_view(const node& inside) const;
};

} // namespace engine
