// textmode.cpp: standard output in text mode for fauna1 on POSIX, as the C runtime of its own
// platform gives it: every line feed leaves as carriage return and line feed, a character
// device gets each line at once, and a write that failed during the run is reported when the
// program exits, with status 1, instead of the run passing for a success.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TextMode final : public std::streambuf {
public:
    TextMode()
    {
        // A pipe whose reader has gone, or a file at its size limit, is a write error to
        // report, not a silent kill.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        struct stat status;
        line_at_once_ = fstat(STDOUT_FILENO, &status) == 0 && S_ISCHR(status.st_mode);
        previous_ = std::cout.rdbuf(this);
    }

    // Runs after main returns, before the standard streams are torn down.
    ~TextMode() override
    {
        send();
        std::cout.rdbuf(previous_);
        if (error_ != 0) {
            const char *reason = std::strerror(error_);
            for (const char *piece : {"fauna1: cannot write standard output: ", reason, "\n"})
                if (::write(STDERR_FILENO, piece, std::strlen(piece)) < 0)
                    break;
            _exit(1);
        }
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            put(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        for (std::streamsize i = 0; i < count; ++i)
            put(text[i]);
        return count;
    }

    int sync() override
    {
        send();
        return 0;
    }

private:
    void put(char c)
    {
        if (c == '\n')
            store('\r');
        store(c);
        if (c == '\n' && line_at_once_)
            send();
    }

    void store(char c)
    {
        if (used_ == sizeof buffer_)
            send();
        buffer_[used_++] = c;
    }

    // The first failure sticks: nothing more is sent after it, and it is what exit reports.
    void send()
    {
        for (std::size_t sent = 0; sent < used_ && error_ == 0;) {
            const ssize_t moved = ::write(STDOUT_FILENO, buffer_ + sent, used_ - sent);
            if (moved > 0)
                sent += static_cast<std::size_t>(moved);
            else if (moved == 0)
                error_ = EIO;  // made again, a write that moved nothing would move nothing for ever
            else if (errno == EAGAIN || errno == EWOULDBLOCK)
                wait_until_writable();
            else if (errno != EINTR)
                error_ = errno;
        }
        used_ = 0;
    }

    // A descriptor that another process left non-blocking says "not yet" instead of waiting.
    // That is no failure: wait here until it takes more. Its flags are that process's too, so
    // they stay as they are.
    static void wait_until_writable()
    {
        pollfd output{STDOUT_FILENO, POLLOUT, 0};
        poll(&output, 1, -1);
    }

    std::streambuf *previous_;
    char buffer_[4096];
    std::size_t used_ = 0;
    bool line_at_once_ = false;
    int error_ = 0;
};

TextMode text_mode;

}  // namespace
