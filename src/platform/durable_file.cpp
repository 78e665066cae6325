#include "platform/durable_file.h"

#include "engine/scope_exit.h"
#include "platform/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

// QSaveFile would do most of this, but it ignores a failed sync and never syncs the folder.
namespace platform {
namespace {

template <class Result>
Result checked(Result result, const std::filesystem::path& path)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), path);
    return result;
}

// An open file or folder.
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
            if (written >= 0 || errno != EINTR)
                bytes.remove_prefix(checked(written, m_path));
        }
    }

    // Some file systems cannot sync a folder, and say so with EINVAL.
    void sync() const
    {
        if (const int result = ::fsync(m_number); result < 0 && errno != EINVAL)
            checked(result, m_path);
    }

private:
    std::filesystem::path m_path;
    int m_number;
};

// Before anything is made or removed there: once the data folder was removed or replaced, another copy may play in the
// one that stands at its path now, and only the copy that holds it may make it again.
void require_holding(const std::filesystem::path& folder)
{
    if (const std::error_code refusal = why_not_write_in(folder))
        throw std::system_error(refusal, folder);
}

} // namespace

void replace_file_durably(const std::filesystem::path& file, std::string_view contents,
                          const write_observer& before_step)
{
    const auto begin = [&](write_step step) {
        if (before_step)
            before_step(step);
    };
    const auto folder = absolute(file).parent_path();
    const auto draft = std::filesystem::path(file) += ".new";
    begin(write_step::create);
    require_holding(folder);
    const engine::scope_exit remove_unfinished_draft([&] { ::unlink(draft.c_str()); });
    create_directories(folder);
    const descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    begin(write_step::write);
    output.write(contents);
    begin(write_step::sync);
    output.sync();
    begin(write_step::rename);
    std::filesystem::rename(draft, file);
    begin(write_step::sync_folder);
    descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace platform
