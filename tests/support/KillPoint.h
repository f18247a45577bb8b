#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `writeOnce` in a forked child over and over and kills the child with SIGKILL
// at a point that sweeps across its write cycle as `round` goes from 0 to `rounds`:
// one cycle is measured in polls of a pipe the child ticks after each write, then
// the kill lands that fraction of a cycle after a tick. No sleeping, no clocks.
class KillPoint {
public:
    static void RunAndKill(int round, int rounds, const std::function<void(int)>& writeOnce) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            for (int n = 1;; ++n) {
                writeOnce(n);
                const char tick = 1;
                if (::write(fds[1], &tick, 1) != 1) {
                    ::_exit(1);
                }
            }
        }
        ::close(fds[1]);
        WaitTick(fds[0]);
        const long cycle = PollsUntilTick(fds[0], -1);
        WaitTick(fds[0]);
        PollsUntilTick(fds[0], cycle * round / rounds);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(fds[0]);
    }

private:
    static void WaitTick(int fd) {
        char tick = 0;
        ASSERT_EQ(::read(fd, &tick, 1), 1);
    }

    // Polls without waiting until a tick arrives or `limit` polls have passed (no
    // limit when negative); gives the number of polls made.
    static long PollsUntilTick(int fd, long limit) {
        long polls = 0;
        for (; limit < 0 || polls < limit; ++polls) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) == 1) {
                char tick = 0;
                if (::read(fd, &tick, 1) == 1) {
                    break;
                }
            }
        }
        return polls;
    }
};
