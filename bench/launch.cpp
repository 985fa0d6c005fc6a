// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program with the moment of its start in WYNDLET_BENCH_START_NS
// (CLOCK_MONOTONIC in nanoseconds, taken right before the fork), waits for it
// and passes on its exit status. The program measures from that moment, so
// fork, exec, dynamic linking and static initialisation all count, as they do
// for a user who starts it. /proc/self/stat's start time would say the same in
// steps of 10 ms; this has nanoseconds.
//
//   bench_launch PROGRAM [ARGUMENT...]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long start = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    setenv("WYNDLET_BENCH_START_NS", std::to_string(start).c_str(), 1);

    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 2;
    }
    // The peak of the child's whole life, its exit included.
    std::printf("lifetime_maxrss_kb=%ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
