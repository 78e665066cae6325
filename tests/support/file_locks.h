#pragma once

#include <string>
#include <vector>

namespace support {

// How the file system under a program's data locks: as a local one, as NFS, which locks only through a descriptor
// open for writing, or as NFS whose lock service is out of reach.
enum class file_locks { local, writable_only, none };

const char* name_of(file_locks kind);

// The settings, for `env`, under which a program meets such a file system.
std::vector<std::string> environment_with(file_locks kind);

} // namespace support
