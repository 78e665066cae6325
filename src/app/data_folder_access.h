#pragma once

#include <filesystem>

namespace mollarks {

// Refuses a data folder in which this user cannot play, before anything is written there: the folder or a file of the
// game in it that another user made or took over, as a start with sudo leaves them, or a folder on a read-only file
// system. Played all the same, the game would start a new record beside one that it cannot read, and store nothing.
// A folder that does not exist yet passes where this user may make it. The backend's operator files, which it only
// reads, need only be readable. Throws with a message for the player that names
// the file and how to give it back.
void require_data_folder_access(const std::filesystem::path& folder);

} // namespace mollarks
