#include "backend/api/time_floor.h"

#include "backend/log.h"

#include <QFile>
#include <QSaveFile>
#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace backend {

time_floor::time_floor(clock_function clock, clock_function steady_clock, std::filesystem::path file)
    : m_clock(std::move(clock)),
      m_steady_clock(std::move(steady_clock)),
      m_file(std::move(file)),
      m_latest(read()),
      m_steady_at_latest(m_steady_clock()),
      m_kept(m_latest)
{}

time_floor::~time_floor()
{
    const std::lock_guard lock(m_mutex);
    keep(advance());
}

std::chrono::milliseconds time_floor::now()
{
    const std::lock_guard lock(m_mutex);
    keep(advance());
    return m_latest;
}

std::chrono::milliseconds time_floor::advance()
{
    const std::chrono::milliseconds steady = m_steady_clock();
    m_latest = std::max(m_clock(), m_latest + (steady - std::exchange(m_steady_at_latest, steady)));
    return m_latest;
}

std::chrono::milliseconds time_floor::read() const
{
    std::ostringstream text;
    text << std::ifstream(m_file).rdbuf();
    const std::string kept = text.str();
    std::chrono::milliseconds::rep time = 0;
    if (!kept.empty() && std::from_chars(kept.data(), kept.data() + kept.size(), time).ec != std::errc())
        log(fmt::format("{} is broken, so the time may have been set back", m_file.string()));
    return std::chrono::milliseconds(time);
}

void time_floor::keep(std::chrono::milliseconds time)
{
    if (time <= m_kept)
        return;
    const std::string text = std::to_string(time.count());
    QSaveFile file(QString::fromStdString(m_file));
    if (file.open(QFile::WriteOnly) && file.write(text.data(), std::ssize(text)) == std::ssize(text) && file.commit()) {
        m_kept = time;
        m_failed_to_keep = false;
    } else if (!std::exchange(m_failed_to_keep, true)) {
        log(fmt::format("cannot keep the time in {}: {}", m_file.string(), file.errorString().toStdString()));
    }
}

} // namespace backend
