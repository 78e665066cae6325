#pragma once

#include "engine/node.h"

namespace engine {

// A `Template`: the pattern of an item, from which clones are made. The pattern itself is never shown.
class prefab : public node {
public:
    prefab(node item = {}) : node(std::move(item)) {}

    // The clone is the last child of its parent, by default the template's own. Its created hooks have run.
    node clone() const { return clone(parent()); }
    node clone(const node& parent) const;
};

// A clone of the template resource at that path.
node instantiate(std::string_view path, const node& parent);

} // namespace engine
