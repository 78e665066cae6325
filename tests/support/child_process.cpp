#include "support/child_process.h"

#include "support/files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {

child_process::child_process(std::vector<std::string> command, const std::function<void()>& in_child)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int output = creat((m_folder.path() / "output").c_str(), S_IRUSR | S_IWUSR);

    m_pid = fork();
    if (m_pid == 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        // In a process group of its own, so that only the test stops it and lets it go on: the tests' group is let go
        // on as a whole by a shell's job control, and by the kernel once the shell that started the tests has gone
        // while a process of the group stands stopped.
        setpgid(0, 0);
        if (in_child)
            in_child();
        // After `in_child`: a change of user clears it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    close(output);
    if (m_pid < 0)
        throw std::runtime_error("cannot start " + command.front());
}

child_process::~child_process()
{
    signal(SIGKILL);
    wait();
}

bool child_process::is_running()
{
    reap(WNOHANG);
    return m_pid != 0;
}

void child_process::signal(int number)
{
    if (m_pid != 0)
        kill(m_pid, number);
}

int child_process::wait()
{
    reap(0);
    return m_exit_code;
}

std::string child_process::output() const
{
    return read_file(m_folder.path() / "output");
}

void child_process::reap(int wait_options)
{
    int status = 0;
    if (m_pid == 0 || waitpid(m_pid, &status, wait_options) != m_pid)
        return;
    m_pid = 0;
    m_exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace support
