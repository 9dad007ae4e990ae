// faulty_output.cpp: runs a program whose standard streams misbehave as a device may, whatever
// they are, and ends as the program ended. Linux only: a seccomp filter hands every write(2) and
// close(2) of descriptor 1 to this process, and every read(2) of descriptor 0 and every poll
// where a fault asks for them, and this process answers each.
// Usage: faulty_output FAULT... program [argument...], with one fault or several of these:
//        --moves-nothing
//            every write moves nothing and reports no error
//        --fails-from N
//            writes 1 to N-1 go through; the N-th and every later one fail with ENOSPC
//        --fails-at-close
//            every write goes through, and the close fails with EIO, as a network file
//            system reports a write that failed on the server
//        --interrupts-writes N, --interrupts-reads N
//            the first N writes (reads) fail with EINTR before anything moves, as when a signal
//            with a handler arrives; the later ones go through
//        --interrupted-for-writes S, --interrupted-for-reads S
//            for S seconds from the first write (read), each one fails with EINTR, with no signal
//            behind it, as a busy FUSE server may answer; then they go through
//        --again-for-writes S, --again-for-reads S
//            for S seconds from the first write (read), each one answers EAGAIN, as a FUSE file
//            whose server is busy does although poll calls it ready; then they go through
//        --poll-fails
//            every poll fails with EINVAL, as it does at an open-files limit of 0 (a limit
//            that would stop a program linked dynamically, or an emulator, from starting)
#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#ifdef __NR_poll
constexpr unsigned poll_call = __NR_poll;
#else
constexpr unsigned poll_call = __NR_ppoll;  // a newer architecture has ppoll alone
#endif

// Puts the filter on this process and returns the descriptor that its calls arrive at. Reads
// and polls come here only where a fault needs them: each call that comes costs two switches
// between the processes, and an input of 64 MiB, read in pieces of 128 bytes, makes half a
// million reads, which a machine of two cores would not get through in a cell's time.
int watch_standard_streams(bool reads, bool polls)
{
    constexpr unsigned no_call = ~0u;  // no system call has this number
    // What it starts runs natively (a program, or the emulator that runs one), so the system
    // call numbers are those of this build. A jump skips that many of the statements after it.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, reads ? __NR_read : no_call, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, polls ? poll_call : no_call, 5, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, polls ? __NR_ppoll : no_call, 4, 5),
        // A write or a close: of standard output?
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 2, 3),
        // A read: of standard input?
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDIN_FILENO, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{sizeof program / sizeof program[0], program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return static_cast<int>(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
}

void send_descriptor(int socket, int fd)
{
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char room[CMSG_SPACE(sizeof fd)] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = room;
    message.msg_controllen = sizeof room;
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof fd);
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    sendmsg(socket, &message, 0);
}

int receive_descriptor(int socket)
{
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char room[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = room;
    message.msg_controllen = sizeof room;
    if (recvmsg(socket, &message, 0) != 1)
        return -1;
    const cmsghdr *header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_type != SCM_RIGHTS)
        return -1;
    int fd;
    std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
    return fd;
}

// The faults asked for on the command line; each is off until it is named.
struct Faults {
    bool moves_nothing = false;
    long fails_from = 0;  // the first write that fails with ENOSPC
    bool fails_at_close = false;
    long interrupted_writes = 0;
    long interrupted_reads = 0;
    double interrupted_for_writes = 0;  // seconds
    double interrupted_for_reads = 0;
    double again_for_writes = 0;  // seconds
    double again_for_reads = 0;
    bool poll_fails = false;
};

// The calls that one stream has had so far.
struct Stream {
    long calls = 0;
    double first = 0;  // when the first one came, in seconds
};

double seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts the stream's call and returns the error that it meets, or 0 where nothing stops it:
// the interruptions come first, then the stretch of "try again".
int next_call(Stream &stream, long interruptions, double interrupted_for, double again_for)
{
    const double now = seconds();
    if (stream.calls++ == 0)
        stream.first = now;
    if (stream.calls <= interruptions || now - stream.first < interrupted_for)
        return EINTR;
    if (now - stream.first < again_for)
        return EAGAIN;
    return 0;
}

// Answers the program's calls until it has gone. Once descriptor 1 has been closed, the number
// may be given to another file (a pipe that a sanitizer opens as the program ends, say), and
// what is written to it goes through.
void answer(int listener, const Faults &faults)
{
    bool closed = false;
    Stream writes, reads;
    for (;;) {
        seccomp_notif notice{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &notice) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        seccomp_notif_resp reply{};
        reply.id = notice.id;
        reply.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        int error = 0;
        const int call = notice.data.nr;
        if (call == __NR_read) {
            error = next_call(reads, faults.interrupted_reads, faults.interrupted_for_reads, faults.again_for_reads);
        } else if (call == __NR_write && !closed) {
            error =
                next_call(writes, faults.interrupted_writes, faults.interrupted_for_writes, faults.again_for_writes);
            if (error == 0 && faults.fails_from > 0 && writes.calls >= faults.fails_from)
                error = ENOSPC;
            if (error == 0 && faults.moves_nothing)
                reply.flags = 0;  // the answer is 0 and no error: the write moved nothing
        } else if (call == __NR_close && !closed) {
            closed = true;
            if (faults.fails_at_close)
                error = EIO;
        } else if (call != __NR_write && call != __NR_close && faults.poll_fails) {
            error = EINVAL;
        }
        if (error != 0) {
            reply.flags = 0;
            reply.error = -error;
        }
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &reply);
    }
}

// Reads the faults that start the command line, and returns where the program's own begins,
// or 0 where a fault is not known or lacks its number.
int read_faults(int argc, char **argv, Faults &faults)
{
    int at = 1;
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0; ++at) {
        const std::string option = argv[at];
        if (option == "--moves-nothing") {
            faults.moves_nothing = true;
        } else if (option == "--fails-at-close") {
            faults.fails_at_close = true;
        } else if (option == "--poll-fails") {
            faults.poll_fails = true;
        } else if (at + 1 == argc) {
            return 0;
        } else if (option == "--fails-from") {
            faults.fails_from = std::strtol(argv[++at], nullptr, 10);
        } else if (option == "--interrupts-writes") {
            faults.interrupted_writes = std::strtol(argv[++at], nullptr, 10);
        } else if (option == "--interrupts-reads") {
            faults.interrupted_reads = std::strtol(argv[++at], nullptr, 10);
        } else if (option == "--interrupted-for-writes") {
            faults.interrupted_for_writes = std::strtod(argv[++at], nullptr);
        } else if (option == "--interrupted-for-reads") {
            faults.interrupted_for_reads = std::strtod(argv[++at], nullptr);
        } else if (option == "--again-for-writes") {
            faults.again_for_writes = std::strtod(argv[++at], nullptr);
        } else if (option == "--again-for-reads") {
            faults.again_for_reads = std::strtod(argv[++at], nullptr);
        } else {
            return 0;
        }
    }
    return at > 1 && at < argc ? at : 0;
}

}  // namespace

int main(int argc, char **argv)
{
    Faults faults;
    const int first = read_faults(argc, argv, faults);
    if (first == 0)
        return 125;

    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        return 126;
    const pid_t child = fork();
    if (child < 0)
        return 126;
    if (child == 0) {
        close(sockets[0]);
        const bool reads =
            faults.interrupted_reads > 0 || faults.interrupted_for_reads > 0 || faults.again_for_reads > 0;
        const int listener = watch_standard_streams(reads, faults.poll_fails);
        if (listener < 0)
            _exit(126);
        send_descriptor(sockets[1], listener);
        close(listener);
        close(sockets[1]);
        execvp(argv[first], argv + first);
        _exit(127);
    }
    close(sockets[1]);
    const int listener = receive_descriptor(sockets[0]);
    close(sockets[0]);
    if (listener >= 0)
        answer(listener, faults);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        // Dies of the same signal, so that whoever started it sees what happened to the program.
        std::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
