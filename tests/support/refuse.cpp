// refuse.cpp: runs a program with some system calls refused, as a sandbox's allow-list refuses
// the calls that it does not name, and ends as the program ended (it becomes the program).
// Linux only: a seccomp filter answers each such call with the error, before the kernel sees it.
// Usage: refuse [--fd N]... CALL[,CALL...] ERROR program [argument...]
//        CALL   fstat, newfstatat, fstatat64 or statx, where this machine has it
//        ERROR  EPERM, ENOSYS, EBADF, EACCES, or the error's number
//        --fd N refuses the calls only where their first argument, the descriptor, is N; without
//               one, every call is refused, those of the dynamic loader too, which then stops a
//               program linked dynamically before it starts
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

struct Named {
    const char *name;
    long value;
};

// The calls that the filter can refuse, as this build numbers them: what it starts runs
// natively (a program, or the emulator that runs one). A newer architecture lacks the older ones.
const Named calls[] = {
#ifdef __NR_fstat
    {"fstat", __NR_fstat},
#endif
#ifdef __NR_newfstatat
    {"newfstatat", __NR_newfstatat},
#endif
#ifdef __NR_fstatat64
    {"fstatat64", __NR_fstatat64},
#endif
#ifdef __NR_statx
    {"statx", __NR_statx},
#endif
};

const Named errors[] = {{"EPERM", EPERM}, {"ENOSYS", ENOSYS}, {"EBADF", EBADF}, {"EACCES", EACCES}};

[[noreturn]] void usage(const char *why)
{
    std::fprintf(stderr, "refuse: %s\nusage: refuse [--fd N]... CALL[,CALL...] ERROR program [argument...]\n", why);
    std::exit(2);
}

long number(const std::string &word, const Named *table, std::size_t size, const char *what)
{
    for (std::size_t i = 0; i < size; ++i)
        if (word == table[i].name)
            return table[i].value;
    char *end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || value < 0)
        usage((std::string("no ") + what + " named " + word).c_str());
    return value;
}

// The filter: a call of the list is refused, everywhere or on the descriptors named; every other
// call goes through. A jump skips that many of the statements after it.
std::vector<sock_filter> filter(const std::vector<long> &refused, const std::vector<long> &fds, long error)
{
    const sock_filter refuse =
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<__u32>(error) & SECCOMP_RET_DATA));
    const sock_filter allow = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    // Each test of a call jumps, when it matches, past the tests after it and the allow.
    for (std::size_t i = 0; i < refused.size(); ++i) {
        const auto past = static_cast<unsigned char>(refused.size() - i);
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(refused[i]), past, 0));
    }
    program.push_back(allow);
    if (fds.empty()) {
        program.push_back(refuse);
        return program;
    }
    // The descriptor is an int, the low half of the first argument's 64 bits.
    const std::size_t low = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0]) + low));
    for (std::size_t i = 0; i < fds.size(); ++i) {
        const auto past = static_cast<unsigned char>(fds.size() - i);
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(fds[i]), past, 0));
    }
    program.push_back(allow);
    program.push_back(refuse);
    return program;
}

}  // namespace

int main(int argc, char **argv)
{
    int at = 1;
    std::vector<long> fds;
    for (; at + 1 < argc && std::strcmp(argv[at], "--fd") == 0; at += 2)
        fds.push_back(number(argv[at + 1], nullptr, 0, "descriptor"));
    if (argc - at < 3)
        usage("too few arguments");
    std::vector<long> refused;
    const std::string list = argv[at++];
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        refused.push_back(number(list.substr(start, comma - start), calls, std::size(calls), "system call"));
        start = comma + 1;
    }
    const long error = number(argv[at++], errors, std::size(errors), "error");
    if (refused.size() > 32 || fds.size() > 32)
        usage("at most 32 calls and 32 descriptors");

    std::vector<sock_filter> program = filter(refused, fds, error);
    const sock_fprog prog{static_cast<unsigned short>(program.size()), program.data()};
    // Without privileges to gain, any user may put a filter on the process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) != 0) {
        std::fprintf(stderr, "refuse: cannot filter the system calls: %s\n", std::strerror(errno));
        return 125;
    }
    execvp(argv[at], argv + at);
    std::fprintf(stderr, "refuse: cannot start %s: %s\n", argv[at], std::strerror(errno));
    return 127;
}
