#pragma once

#include <filesystem>
#include <memory>

class QLockFile;

namespace mollarks {

// Keeps every other copy of the game out of a data folder while this one plays in it. The lock is an advisory one on
// the folder itself: it takes no space, so a full disk neither keeps the player out nor lets a second copy in, and it
// ends with the process however that ends. A network file system that locks only through a descriptor open for
// writing gets a file in the folder instead, made at the first start and kept, so that a later full disk needs no
// space for it. One that keeps no locks at all gets a lock file that names this process, as long as there is room.
class folder_lock {
public:
    // Makes the folder if it is missing. Throws with a message for the player when another copy holds the folder or it
    // cannot be opened; the folder is then left as it was found.
    explicit folder_lock(const std::filesystem::path& folder);
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    ~folder_lock();

    // The file that is locked where the folder itself cannot be.
    static constexpr const char* file_name = "lock";
    // The lock file that names its process, where nothing can be locked.
    static constexpr const char* owner_file_name = "lock.owner";

private:
    // Whether the file system keeps no locks; otherwise it holds the descriptor or throws.
    bool lock_through_a_file(const std::filesystem::path& folder);
    void lock_with_an_owner_file(const std::filesystem::path& folder);
    // Removes the lock file of a copy that ended without letting go.
    bool owner_has_gone(const std::filesystem::path& folder) const;

    int m_descriptor = -1;
    std::unique_ptr<QLockFile> m_owner_file;
};

} // namespace mollarks
