#include "backend/api/time_floor.h"

#include "backend/log.h"
#include "backend/storage/durable_file.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace backend {

time_floor::time_floor(clock_function clock, clock_function steady_clock, time_range believed,
                       std::filesystem::path file)
    : m_clock(std::move(clock)),
      m_steady_clock(std::move(steady_clock)),
      m_believed(believed),
      m_file(std::move(file)),
      m_latest(read()),
      m_steady_furthest(m_steady_clock()),
      m_kept(m_latest.value_or(std::chrono::milliseconds::min()))
{}

time_floor::~time_floor()
{
    const std::lock_guard lock(m_mutex);
    advance(m_clock());
    keep();
}

std::chrono::milliseconds time_floor::now()
{
    const std::lock_guard lock(m_mutex);
    const std::chrono::milliseconds time = m_clock();
    advance(time);
    keep();
    // A time that the clients refuse is still answered as it is, and they take their own clock instead.
    return m_latest ? std::max(time, *m_latest) : time;
}

void time_floor::advance(std::chrono::milliseconds time)
{
    // Counted only past the furthest that the steady clock has reached: a virtual clock set back in the middle of a
    // run takes the steady clock with it, and must not count the way forward again as time gone by.
    const std::chrono::milliseconds steady = m_steady_clock();
    const std::chrono::milliseconds step = std::max(steady - m_steady_furthest, std::chrono::milliseconds::zero());
    m_steady_furthest = std::max(m_steady_furthest, steady);
    if (m_latest)
        *m_latest += step;
    if (m_believed.contains(time) && (!m_latest || time > *m_latest))
        m_latest = time;
    // Only where the steady clock alone has carried it past the end of the believed times.
    if (m_latest && !m_believed.contains(*m_latest))
        m_latest.reset();
}

std::optional<std::chrono::milliseconds> time_floor::read() const
{
    std::ostringstream text;
    text << std::ifstream(m_file).rdbuf();
    const std::string kept = text.str();
    if (kept.empty())
        return std::nullopt;
    std::chrono::milliseconds::rep time = 0;
    const char* const end = kept.data() + kept.size();
    const auto [stop, error] = std::from_chars(kept.data(), end, time);
    if (error == std::errc() && stop == end && m_believed.contains(std::chrono::milliseconds(time)))
        return std::chrono::milliseconds(time);
    log(fmt::format("{} is broken, so the time may have been set back", m_file.string()));
    std::error_code ignored;
    std::filesystem::remove(m_file, ignored);
    return std::nullopt;
}

void time_floor::keep()
{
    if (!m_latest || *m_latest <= m_kept)
        return;
    const std::chrono::milliseconds time = *m_latest;
    try {
        replace_file_durably(m_file, std::to_string(time.count()));
        m_kept = time;
        m_failed_to_keep = false;
    } catch (const std::system_error& failure) {
        if (!std::exchange(m_failed_to_keep, true))
            log(fmt::format("cannot keep the time in {}: {}", m_file.string(), failure.what()));
    }
}

} // namespace backend
