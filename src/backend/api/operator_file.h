#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>

namespace backend {

// A JSON object in a file that the operator edits while the server runs.
class operator_file {
public:
    explicit operator_file(std::filesystem::path path) : m_path(std::move(path)) {}

    // Empty when there is no file. While the file is broken, the last good content.
    nlohmann::json content();

private:
    std::filesystem::path m_path;
    std::mutex m_mutex;
    std::string m_last_text = "{}";
    nlohmann::json m_content = nlohmann::json::object();
};

} // namespace backend
