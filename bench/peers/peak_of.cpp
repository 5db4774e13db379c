// Runs a program and prints its peak resident memory after what it printed:
//   peak_of PROGRAM [ARGS...]  ->  ...  child_peak_MB=N
// A process started straight from a large one is charged with the large
// one's peak (Linux keeps the higher of the two across fork and exec); one
// started from this small one is not.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 2;
    std::printf("child_peak_MB=%f\n", usage.ru_maxrss / 1024.0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
