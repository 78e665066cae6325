#pragma once

#include "support/paths.h"

#include <filesystem>

namespace support {

// A file system of its own, small enough to fill, which only root can mount.
class small_disk {
public:
    small_disk();
    small_disk(const small_disk&) = delete;
    small_disk& operator=(const small_disk&) = delete;
    ~small_disk();

    bool is_mounted() const { return m_mounted; }
    const std::filesystem::path& path() const { return m_folder.path(); }

    // To the last byte: not even a file of one byte more can be written.
    void fill() const;
    void free_up() const;

private:
    std::filesystem::path filler_path() const { return path() / "filler"; }

    temporary_folder m_folder;
    bool m_mounted;
};

} // namespace support
