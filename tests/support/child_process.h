// Running a piece of a test in a process of its own and taking back the text it reports: for steps
// that change the whole process (giving up root) or that must start from a freshly loaded program.
// Header-only: this folder is no test program.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testsupport {

// Runs `work` in a forked child and returns what it returned, or "the child died" when the child
// did not end normally with its whole report sent.
inline std::string reportFromChild(const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(channel[0]);
        std::string report = work();
        bool sent = write(channel[1], report.data(), report.size()) == (ssize_t)report.size();
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, (size_t)n);
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child died";
    return report;
}

}  // namespace testsupport
