/* peak.c: runs one program and writes its peak resident memory, read just before it exits. */
/*
 * Usage: peak RESULT PROGRAM [ARGUMENT...]
 *
 * PROGRAM runs with this process's standard streams and environment. When it exits, RESULT
 * gets one line: "VMHWM MAXRSS", both in KiB. VMHWM is the VmHWM of /proc/PID/status, taken
 * at the ptrace exit stop while the program's memory still exists; MAXRSS is ru_maxrss as
 * wait4 reports it, for comparison. The exit status is the program's (128 + signal if killed).
 *
 * Why not ru_maxrss alone: a child started by a large process (Python) inherits in ru_maxrss
 * the resident size that the parent had when the child called exec, so every program would
 * seem as large as the parent; and the kernel takes ru_maxrss from per-CPU counters that may
 * lag by dozens of pages, too coarse for programs of a few hundred KiB. VmHWM is summed
 * exactly and belongs to the program's own address space.
 */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static long status_field(pid_t pid, const char *name)
{
    char path[64];
    char line[256];
    long value = -1;
    const size_t length = strlen(name);

    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    while (fgets(line, sizeof line, file))
        if (strncmp(line, name, length) == 0 && line[length] == ':')
            value = strtol(line + length + 1, NULL, 10);
    fclose(file);
    return value;
}

static int fail(const char *what)
{
    fprintf(stderr, "peak: %s: %s\n", what, strerror(errno));
    return 125;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fputs("usage: peak RESULT PROGRAM [ARGUMENT...]\n", stderr);
        return 125;
    }

    const pid_t pid = fork();
    if (pid < 0)
        return fail("fork");
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, NULL, NULL) != 0)
            _exit(126);
        execv(argv[2], argv + 2);
        _exit(127);
    }

    int status;
    if (waitpid(pid, &status, 0) != pid) /* the stop at exec */
        return fail("waitpid");
    if (!WIFSTOPPED(status)) {
        fprintf(stderr, "peak: %s did not start\n", argv[2]);
        return 125;
    }
    if (ptrace(PTRACE_SETOPTIONS, pid, NULL, (void *)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL)) != 0)
        return fail("ptrace");

    long high_water = -1;
    int signal_to_pass = 0;
    struct rusage usage;
    for (;;) {
        if (ptrace(PTRACE_CONT, pid, NULL, (void *)(long)signal_to_pass) != 0)
            return fail("ptrace");
        if (wait4(pid, &status, 0, &usage) != pid)
            return fail("wait4");
        if (WIFEXITED(status) || WIFSIGNALED(status))
            break;
        signal_to_pass = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            high_water = status_field(pid, "VmHWM");
        else
            signal_to_pass = WSTOPSIG(status);
    }

    FILE *result = fopen(argv[1], "w");
    if (!result)
        return fail(argv[1]);
    fprintf(result, "%ld %ld\n", high_water, usage.ru_maxrss);
    if (fclose(result) != 0)
        return fail(argv[1]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
