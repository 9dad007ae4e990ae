// faulty_output.cpp: runs a program whose standard output misbehaves as a device may, whatever
// that output is, and ends as the program ended. Linux only: a seccomp filter hands every
// write(2) and close(2) of descriptor 1 to this process, which answers it.
// Usage: faulty_output --moves-nothing program [argument...]
//            every write moves nothing and reports no error
//        faulty_output --fails-from N program [argument...]
//            writes 1 to N-1 go through; the N-th and every later one fail with ENOSPC
//        faulty_output --fails-at-close program [argument...]
//            every write goes through, and the close fails with EIO, as a network file
//            system reports a write that failed on the server
#include <cerrno>
#include <csignal>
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

// Puts the filter on this process and returns the descriptor that its writes arrive at.
int watch_standard_output()
{
    // What it starts runs natively (a program, or the emulator that runs one), so the system
    // call numbers are those of this build.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 0, 1),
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

enum class Fault { moves_nothing, fails_from, fails_at_close };

// Answers the program's writes and its close until it has gone. Once descriptor 1 has been
// closed, the number may be given to another file (a pipe that a sanitizer opens as the program
// ends, say), and what is written to it goes through.
void answer(int listener, Fault fault, long fails_from)
{
    bool closed = false;
    for (long n = 1;; ++n) {
        seccomp_notif notice{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &notice) != 0) {
            if (errno == EINTR) {
                --n;
                continue;
            }
            return;
        }
        seccomp_notif_resp reply{};
        reply.id = notice.id;
        if (closed) {
            reply.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        } else if (notice.data.nr == __NR_close) {
            --n;  // a close is not one of the writes
            closed = true;
            if (fault == Fault::fails_at_close)
                reply.error = -EIO;
            else
                reply.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        } else if (fault == Fault::fails_at_close || n < fails_from) {
            reply.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        } else if (fault == Fault::fails_from) {
            reply.error = -ENOSPC;
        }
        // Otherwise the answer is 0 and no error: the write moved nothing.
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &reply);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 125;
    const std::string option = argv[1];
    Fault fault;
    long fails_from = 1;
    int first = 2;
    if (option == "--moves-nothing") {
        fault = Fault::moves_nothing;
    } else if (option == "--fails-at-close") {
        fault = Fault::fails_at_close;
    } else if (option == "--fails-from" && argc > 3) {
        fault = Fault::fails_from;
        fails_from = std::strtol(argv[2], nullptr, 10);
        first = 3;
    } else {
        return 125;
    }

    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        return 126;
    const pid_t child = fork();
    if (child < 0)
        return 126;
    if (child == 0) {
        close(sockets[0]);
        const int listener = watch_standard_output();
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
        answer(listener, fault, fails_from);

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
