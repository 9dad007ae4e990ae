// system.cpp: the run-time layer on POSIX: file descriptors 0, 1 and 2.
#include "../system.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../textfile.h"

namespace rtl::sys {

namespace {

class Descriptor final : public Device {
public:
    explicit constexpr Descriptor(int fd) : fd_(fd) {}

    int open(bool &character_device) override
    {
        struct stat status;
        if (fstat(fd_, &status) != 0)
            return errno;
        character_device = S_ISCHR(status.st_mode);
        return 0;
    }

    Transfer write(const char *data, std::size_t size) override { return outcome(::write(fd_, data, size), POLLOUT); }

    Transfer read(char *data, std::size_t size) override { return outcome(::read(fd_, data, size), POLLIN); }

    int close() override { return ::close(fd_) == 0 ? 0 : errno; }

private:
    Transfer outcome(ssize_t moved, short ready)
    {
        if (moved >= 0)
            return {static_cast<std::size_t>(moved), 0};
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor that another process left non-blocking says "not yet" instead of
            // waiting. That is no failure: wait until it is ready, and the call is made again.
            // Its flags are that process's too, so they stay as they are.
            pollfd descriptor{fd_, ready, 0};
            poll(&descriptor, 1, -1);
            return {0, interrupted};
        }
        return {0, errno == EINTR ? interrupted : errno};
    }

    int fd_;
};

Descriptor output_descriptor{STDOUT_FILENO};
Descriptor input_descriptor{STDIN_FILENO};
Descriptor error_descriptor{STDERR_FILENO};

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

void report(const char *line)
{
    // Through a text file of its own, so that standard error is written by the same rules as
    // standard output: whole, whatever the device does.
    OutputFile error{error_descriptor};
    error.write(line);
    error.write("\n");
    error.flush();
}

const char *describe(int error) { return std::strerror(error); }

const int io_error = EIO;

}  // namespace rtl::sys
