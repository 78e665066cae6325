#pragma once

#include "engine/node.h"
#include "engine/routine.h"

namespace engine::scenes {

// Builds "scenes/<name>" over several frames, then replaces the current scene by it.
routine load(std::string name);

// The node that holds the current scene and the objects kept across loads.
node root();

} // namespace engine::scenes
