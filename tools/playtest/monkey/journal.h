#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace playtest::monkey {

// What the launches have done so far. It lives in memory that they share with their parent, so it outlasts a crash.
class journal {
public:
    static std::shared_ptr<journal> make_shared_with_children();

    void note(std::string_view line);
    std::string last_lines() const;

    int actions = 0;
    double unix_time = 0;

private:
    static constexpr std::size_t lines_kept = 60;
    static constexpr std::size_t longest_line = 400;

    std::array<std::array<char, longest_line + 1>, lines_kept> m_lines{};
    std::size_t m_count = 0;
};

} // namespace playtest::monkey
