#pragma once

#include <filesystem>

namespace mollarks {

// Keeps every other copy of the game out of a data folder while this one plays in it. The lock is an advisory one on
// the folder itself: it takes no space, so a full disk neither keeps the player out nor lets a second copy in, and it
// ends with the process however that ends.
class folder_lock {
public:
    // Makes the folder if it is missing. Throws with a message for the player when another copy holds the folder or it
    // cannot be opened; the folder is then left as it was found.
    explicit folder_lock(const std::filesystem::path& folder);
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    ~folder_lock();

private:
    int m_descriptor = -1;
};

} // namespace mollarks
