#pragma once

#include "support/paths.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

// A program that runs beside the test, and is killed with this object or with the test's process. It runs in a process
// group of its own, so that a test may stop it and nothing but the test lets it go on.
class child_process {
public:
    // The first word is the program: a path, or a name on the PATH. The child runs `in_child` before it starts it.
    explicit child_process(std::vector<std::string> command, const std::function<void()>& in_child = {});
    ~child_process();

    // Zero once it has ended and was waited for.
    int id() const { return m_pid; }
    bool is_running();
    void signal(int number);
    // The exit code, or minus the signal that ended the program.
    int wait();

    // Standard output and standard error so far.
    std::string output() const;

private:
    void reap(int wait_options);

    temporary_folder m_folder;
    int m_pid = 0;
    int m_exit_code = 0;
};

} // namespace support
