/*
 * Writes to the platform log, and also passes plain texts to add_log(), which keeps them if the
 * config says so. Numbers and bright lines are not kept.
 */
#include "framework/log/debug.h"

#include "core/config/config.h"
#include "engine/log.h"
#include "framework/context/context.h"

namespace mollarks::debug {
namespace {

std::vector<std::string> m_texts;

} // namespace

void log(std::string_view message)
{
    engine::log::info(message);
    add_log(message);
}

void warning(std::string_view message)
{
    engine::log::warning(message);
    add_log(message);
}

void error(std::string_view message)
{
    engine::log::error(message);
    add_log(message);
}

void log(double message)
{
    engine::log::info(fmt::format("{}", message));
}

void warning(double message)
{
    engine::log::warning(fmt::format("{}", message));
}

void error(double message)
{
    engine::log::error(fmt::format("{}", message));
}

void bright_log(std::string_view message)
{
    engine::log::info(fmt::format("<color=#00FF00>{0}</color>", message));
}

void add_log(std::string_view line)
{
    // Checked for each line, so turning the setting on does not bring back earlier lines.
    if (context::current().m_config.show_log)
        m_texts.emplace_back(line);
}

const std::vector<std::string>& kept_lines()
{
    // This is the live list: a later add_log() may reallocate it, so hold an index rather than a
    // reference to a line.
    return m_texts;
}

} // namespace mollarks::debug
