#pragma once
// Runs a check in a forked child, as another copy of the game would run, or as a user without
// privileges, so that file permissions really restrict it: the administrator may write anything,
// whatever the modes say (when the tests do not run as the administrator the child keeps the user
// it has). The child's answer comes back as text: empty when all went well, else what went wrong.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// The user and group "nobody" of the usual systems.
constexpr uid_t UNPRIVILEGED_ID = 65534;

// Runs the body in a forked child, which ends there (with status 0 if the body returns), and gives
// back how the child ended as waitpid reports it; nothing when it could not be forked or waited for.
inline std::optional<int> childStatus(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return std::nullopt;
    return status;
}

inline std::string runForked(const std::function<std::string()>& check, bool unprivileged = false) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe to the child";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return "could not fork";
    if (child == 0) {
        ::close(channel[0]);
        std::string answer;
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(UNPRIVILEGED_ID) != 0 ||
             ::setuid(UNPRIVILEGED_ID) != 0 || ::geteuid() == 0)) {
            answer = "could not give up the administrator's rights";
        } else {
            answer = check();
        }
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(channel[1], answer.data() + done, answer.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return answer + " (the child did not end normally)";
    return answer;
}

inline std::string runUnprivileged(const std::function<std::string()>& check) {
    return runForked(check, true);
}

}  // namespace testing_support
