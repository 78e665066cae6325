/*
 * Mounts a tmpfs of one megabyte over a temporary folder, which a test can fill to the last byte
 * and then free by removing the single filler file.
 */
#include "support/small_disk.h"

#include <sys/mount.h>

#include <fstream>
#include <string>

namespace support {

small_disk::small_disk() : m_mounted(::mount("tmpfs", path().c_str(), "tmpfs", 0, "size=1m") == 0) {}

small_disk::~small_disk()
{
    if (m_mounted)
        ::umount2(path().c_str(), MNT_DETACH);
}

void small_disk::fill() const
{
    constexpr std::size_t page_size = 4096;
    std::ofstream filler(filler_path(), std::ios::binary);
    const std::string page(page_size, '\0');
    while (filler.write(page.data(), page.size()) && filler.flush()) {
    }
    // The page that did not fit left the stream failed, and it would refuse single bytes too.
    filler.clear();
    while (filler.put('\0') && filler.flush()) {
    }
}

void small_disk::free_up() const
{
    std::filesystem::remove(filler_path());
}

} // namespace support
