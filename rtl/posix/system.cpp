// system.cpp: the run-time layer on POSIX: file descriptors 0, 1 and 2.
#include "../system.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl::sys {

namespace {

// What one read or write did. A descriptor that another process left non-blocking says "not
// yet" instead of waiting; that is no failure, and its flags are that process's too, so they
// stay as they are.
Transfer done(ssize_t moved)
{
    if (moved >= 0)
        return {static_cast<std::size_t>(moved), 0};
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return {0, not_yet};
    return {0, errno == EINTR ? interrupted : errno};
}

class Descriptor final : public Device {
public:
    // `ready` is what poll waits for: input to read, or room to write. `asks_kind`: whether the
    // open asks what kind of file the descriptor is, which only standard output (its lines)
    // and standard input (its give-back) need.
    constexpr Descriptor(int fd, short ready, bool asks_kind) : fd_(fd), ready_(ready), asks_kind_(asks_kind) {}

    int open(bool &character_device) override
    {
        // Standard error takes each report whole and at once, whatever it is: nothing is asked
        // of it, so that a report depends on its write alone.
        if (!asks_kind_)
            return 0;
        struct stat status;
        if (fstat(fd_, &status) != 0) {
            // Only a descriptor that is not there fails the open. A sandbox may refuse the call
            // itself (EPERM, or ENOSYS where its list of calls predates newfstatat) on one
            // that is there: it is then taken for a plain stream, written a buffer at a time
            // and read once, which holds for every kind, and its writes and reads tell whether
            // it works.
            if (errno == EBADF)
                return EBADF;
            character_device = false;
            repositionable_ = false;
            return 0;
        }
        character_device = S_ISCHR(status.st_mode);
        // A file on disk, or the disk itself, is repositioned; a terminal, a pipe or a socket
        // is read once.
        repositionable_ = S_ISREG(status.st_mode) || S_ISBLK(status.st_mode);
        return 0;
    }

    Transfer write(const char *data, std::size_t size) override { return done(::write(fd_, data, size)); }

    Transfer read(char *data, std::size_t size) override { return done(::read(fd_, data, size)); }

    int wait_until_ready() override
    {
        pollfd descriptor{fd_, ready_, 0};
        // A signal only cuts the wait short, and the call is made again. Any other failure (at
        // an open-files limit of 0, EINVAL) leaves nothing to wait with.
        if (poll(&descriptor, 1, -1) < 0 && errno != EINTR)
            return errno;
        return 0;
    }

    // A signal may cut it short; the call is made again either way.
    void pause(int ms) override
    {
        const timespec pause{ms / 1000, ms % 1000 * 1000000L};
        nanosleep(&pause, nullptr);
    }

    bool give_back(std::size_t count) override
    {
        return repositionable_ && lseek(fd_, -static_cast<off_t>(count), SEEK_CUR) != -1;
    }

    int close() override { return ::close(fd_) == 0 ? 0 : errno; }

private:
    int fd_;
    short ready_;
    bool asks_kind_;
    bool repositionable_ = false;
};

Descriptor output_descriptor{STDOUT_FILENO, POLLOUT, true};
Descriptor input_descriptor{STDIN_FILENO, POLLIN, true};
Descriptor error_descriptor{STDERR_FILENO, POLLOUT, false};

}  // namespace

void start()
{
    // A pipe whose reader has gone, or a file that has reached the size limit, is a write
    // error, as on the programs' own platform, not a signal that kills the process before it
    // can report. The bytes below the limit stay written.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

Device &standard_output() { return output_descriptor; }
Device &standard_input() { return input_descriptor; }
Device &standard_error() { return error_descriptor; }

const char report_line_end[] = "\n";

const char *describe(int error) { return std::strerror(error); }

const int io_error = EIO;

}  // namespace rtl::sys
