#pragma once

#include "engine/device.h"

// The system clipboard.
namespace clipboard_extension {

using engine::device::copy_to_clipboard;

} // namespace clipboard_extension
