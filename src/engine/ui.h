#pragma once

// Everything that a component needs to hold the items of its template.
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/scroll_list.h"
