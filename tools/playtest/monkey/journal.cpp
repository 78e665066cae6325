/*
 * Records notes in a ring of fixed-size lines inside an anonymous shared mapping, so that what a
 * forked child writes stays readable to its parent.
 */
#include "playtest/monkey/journal.h"

#include "engine/log.h"

#include <sys/mman.h>

#include <system_error>

namespace playtest::monkey {

std::shared_ptr<journal> journal::make_shared_with_children()
{
    void* memory = mmap(nullptr, sizeof(journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");
    return {new (memory) journal, [](journal* mapped) { munmap(mapped, sizeof(journal)); }};
}

void journal::note(std::string_view line)
{
    engine::log::info(line);
    // The count is never wrapped: note 61 finds it at 60 and overwrites slot 0, the oldest line.
    auto& slot = m_lines[m_count++ % lines_kept];
    // Text is cut at 400 characters, which leaves the 401st for the terminator.
    slot[line.copy(slot.data(), longest_line)] = '\0';
}

std::string journal::last_lines() const
{
    std::string text;
    for (std::size_t line = m_count - std::min(m_count, lines_kept); line < m_count; ++line)
        text.append("  ").append(m_lines[line % lines_kept].data()).append("\n");
    return text;
}

} // namespace playtest::monkey
