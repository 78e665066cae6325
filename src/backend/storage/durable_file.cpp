#include "backend/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace backend {
namespace {

int checked(int result, const std::filesystem::path& path)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    return result;
}

// An open file or folder, closed at the end of its scope.
class descriptor {
public:
    descriptor(std::filesystem::path path, int flags)
        : m_path(std::move(path)),
          m_number(checked(::open(m_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR), m_path))
    {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() { ::close(m_number); }

    void write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                checked(-1, m_path);
        }
    }

    // Some file systems cannot sync a folder, and say so with EINVAL.
    void sync() const
    {
        if (const int result = ::fsync(m_number); result < 0 && errno != EINVAL)
            checked(result, m_path);
    }

    // O_TRUNC keeps the permissions of a draft that a killed run left, or that someone else made.
    void keep_private() const { checked(::fchmod(m_number, S_IRUSR | S_IWUSR), m_path); }

private:
    std::filesystem::path m_path;
    int m_number;
};

} // namespace

void replace_file_durably(const std::filesystem::path& file, std::string_view contents)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::filesystem::path draft = std::filesystem::path(file) += ".new";
    try {
        {
            const descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
            output.keep_private();
            output.write(contents);
            output.sync();
        }
        checked(::rename(draft.c_str(), file.c_str()), file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace backend
