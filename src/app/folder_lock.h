#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace mollarks {

class owner_file;

// Keeps every other copy of the game out of a data folder while this one plays in it. The lock is an advisory one on
// the folder itself: it takes no space, so a full disk neither keeps the player out nor lets a second copy in, and it
// ends with the process however that ends. A network file system that locks only through a descriptor open for
// writing gets a file in the folder instead, made at the first start and kept, so that a later full disk needs no
// space for it. One that keeps no locks at all gets a kept file that names the copy that plays, written in place and
// renewed while it plays; on a network file system, whose lock service can come and go, the copy that holds the lock
// writes itself there too.
class folder_lock {
public:
    // Makes the folder if it is missing, and the kept file that it locks or that names the copy that plays, if that is
    // missing and the file system needs it: those come before the file system can tell whether another copy plays.
    // Throws with a message for the player when another copy holds the folder, or the folder or a lock file cannot be
    // opened or made; nothing else of the folder is made, moved or changed then.
    explicit folder_lock(const std::filesystem::path& folder);
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    ~folder_lock();

    // None while the folder at the path is still the one held; otherwise why nothing may be written there. The player
    // may remove the folder, or put another in its place, while the game plays, and another copy could then start at
    // the path. One that is gone is made again here and taken, so that no other copy starts on it while this one plays.
    // Another folder is never taken: it may hold another copy's session, which a store would write over.
    std::error_code keep_holding();
    // False once another copy has taken the folder over, where nothing could lock it and this copy could not show
    // that it still played: it must then write nothing more there.
    bool holds() const;

    // The file that is locked where the folder itself cannot be.
    static constexpr const char* file_name = "lock";
    // The file that names the copy that plays, where nothing can be locked.
    static constexpr const char* owner_file_name = "lock.owner";

private:
    // Whether the file system keeps no locks; otherwise it holds the descriptor or throws.
    bool lock_through_a_file(const std::filesystem::path& folder);
    void lock_with_an_owner_file(const std::filesystem::path& folder);
    std::error_code take_again();
    void name_this_copy_beside_the_lock(const std::filesystem::path& folder);

    std::filesystem::path m_folder;
    // The folder that is held, which the one at the path must be.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    int m_descriptor = -1;
    std::unique_ptr<owner_file> m_owner_file;
};

} // namespace mollarks
