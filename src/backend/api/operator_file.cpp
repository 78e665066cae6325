/*
 * Serves a JSON file that may change at any time: each call reads it again, but parses it only
 * when its text differs from the last.
 */
#include "backend/api/operator_file.h"

#include "backend/api/json_input.h"
#include "backend/failure.h"
#include "backend/log.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace backend {
namespace {

std::string read_text(const std::filesystem::path& path)
{
    // A missing file reads as an empty object, so deleting it clears the content.
    if (std::error_code unreadable; !std::filesystem::exists(path, unreadable) && !unreadable)
        return "{}";
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

} // namespace

nlohmann::json operator_file::content()
{
    const std::lock_guard lock(m_mutex);
    // Compared by text: two quick edits can leave the same size and date.
    if (std::string text = read_text(m_path); text != m_last_text) {
        // Remembered before parsing, so that a broken text is logged once and not at every call.
        m_last_text = std::move(text);
        try {
            m_content = json_input::parse_object(m_last_text);
        } catch (const failure& fault) {
            log(fmt::format("{} is broken and is not served: {}", m_path.string(), fault.what()));
        }
    }
    return m_content;
}

} // namespace backend
