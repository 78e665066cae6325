#pragma once

#include <QCoreApplication>

#include <optional>

namespace support {

// The Qt application of a test that talks to buses or to the game's programs itself. Made only once the test's devices
// have played, since each of their launches makes an application of its own.
class test_application {
public:
    void start() { m_application.emplace(m_argument_count, m_arguments); }

private:
    int m_argument_count = 1;
    char m_name[6] = "tests";
    char* m_arguments[2] = {m_name, nullptr};
    std::optional<QCoreApplication> m_application;
};

} // namespace support
