// system_test.cpp: the standard devices on POSIX under their text files, over real files and
// real pipes: what goes back to a file is read from the file again, and only from there, and a
// device that is not ready is waited for, not asked again and again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "system.h"
#include "textfile.h"

namespace {

struct GiveBackCase {
    const char *name;
    bool file;  // a file on disk; else a pipe whose writer has closed
    std::string input;
    int lines;         // how many lines are skipped, one after another
    std::string left;  // what the reader after the program gets
};

// Named in the test's output by its name alone.
void PrintTo(const GiveBackCase &c, std::ostream *os) { *os << c.name; }

// What a descriptor still holds, up to its end.
std::string read_to_end(int fd)
{
    std::string all;
    char piece[256];
    for (ssize_t n; (n = read(fd, piece, sizeof piece)) > 0;)
        all.append(piece, static_cast<std::size_t>(n));
    return all;
}

// Standard input is the case's file or pipe while it lives, and the test's own again after it.
class StandardInput {
public:
    explicit StandardInput(const GiveBackCase &c) : saved_(dup(STDIN_FILENO))
    {
        int fds[2];
        if (c.file) {
            file_ = std::tmpfile();
            fds[0] = fileno(file_);
            fds[1] = dup(fds[0]);
        } else if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
        }
        // A pipe holds the few bytes of a case without a reader.
        EXPECT_EQ(write(fds[1], c.input.data(), c.input.size()), static_cast<ssize_t>(c.input.size()));
        close(fds[1]);
        if (c.file)
            lseek(fds[0], 0, SEEK_SET);
        dup2(fds[0], STDIN_FILENO);
        if (!c.file)
            close(fds[0]);
    }

    ~StandardInput()
    {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
        if (file_)
            std::fclose(file_);
    }

    // What the next reader of the descriptor gets.
    static std::string rest() { return read_to_end(STDIN_FILENO); }

private:
    int saved_;
    std::FILE *file_ = nullptr;
};

class GiveBack : public testing::TestWithParam<GiveBackCase> {};

TEST_P(GiveBack, EachLineIsTakenOnceAndTheNextReaderGoesOnAfterTheLast)
{
    const GiveBackCase &c = GetParam();
    StandardInput standard_input{c};
    rtl::InputFile in{rtl::sys::standard_input()};
    for (int i = 0; i < c.lines; ++i)
        in.skip_line();
    EXPECT_EQ(in.error(), 0);
    EXPECT_FALSE(in.at_end());
    EXPECT_EQ(StandardInput::rest(), c.left);
}

const std::string long_line(200, 'x');

INSTANTIATE_TEST_SUITE_P(
    RealDescriptors, GiveBack,
    testing::Values(GiveBackCase{"file_second_line_after_a_give_back", true, "one\ntwo\nthree\n", 2, "three\n"},
                    GiveBackCase{"file_second_line_after_a_line_longer_than_a_piece", true,
                                 long_line + "\ntwo\nthree\n", 2, "three\n"},
                    // A pipe takes nothing back: the second line comes from what the first read took.
                    GiveBackCase{"pipe_second_line_from_the_piece_already_read", false, "one\ntwo\n" + long_line, 2,
                                 ("one\ntwo\n" + long_line).substr(rtl::text_buffer_size)}),
    [](const testing::TestParamInfo<GiveBackCase> &info) { return std::string(info.param.name); });

// Standard error is a pipe that another process left non-blocking and full, as long as it
// lives; the test's own again after it.
class FullPipe {
public:
    FullPipe() : saved_(dup(STDERR_FILENO))
    {
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        reader_ = fds[0];
        fcntl(fds[1], F_SETFL, O_NONBLOCK);
        // Full to the byte: pieces that halve until not one byte more goes in.
        const std::string block(4096, 'x');
        for (std::size_t piece = block.size(); piece > 0; piece /= 2)
            for (ssize_t n; (n = write(fds[1], block.data(), piece)) > 0;)
                held_ += static_cast<std::size_t>(n);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
    }

    ~FullPipe()
    {
        restore();
        close(reader_);
    }

    // Takes what filled it, as a reader that comes late does.
    void drain()
    {
        char piece[4096];
        for (std::size_t left = held_; left > 0;) {
            const ssize_t n = read(reader_, piece, std::min(left, sizeof piece));
            if (n <= 0)
                return;
            left -= static_cast<std::size_t>(n);
        }
    }

    // What was written after the drain, once standard error is the test's own again.
    std::string rest()
    {
        restore();
        return read_to_end(reader_);
    }

private:
    void restore()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    int saved_;
    int reader_ = -1;
    std::size_t held_ = 0;
};

// A real device under the text file, with its calls counted.
class Counted final : public rtl::Device {
public:
    explicit Counted(rtl::Device &device) : device_(device) {}

    int open(bool &character_device) override { return device_.open(character_device); }
    rtl::Transfer write(const char *data, std::size_t size) override
    {
        ++writes;
        return device_.write(data, size);
    }
    rtl::Transfer read(char *data, std::size_t size) override { return device_.read(data, size); }
    int wait_until_ready() override
    {
        ++waits;
        return device_.wait_until_ready();
    }
    void pause(int ms) override { device_.pause(ms); }
    bool give_back(std::size_t count) override { return device_.give_back(count); }
    int close() override { return device_.close(); }

    int writes = 0;
    int waits = 0;

private:
    rtl::Device &device_;
};

// The wait ends when the system says the device is ready: the line is refused once, waited
// for once, and goes out as soon as a reader makes room. A wait that does not block turns into
// the text file's retries, each after a pause of up to 100 ms.
TEST(Wait, FullPipeIsWaitedForOnceAndWrittenAsSoonAsItIsDrained)
{
    using clock = std::chrono::steady_clock;
    FullPipe full;
    Counted device{rtl::sys::standard_error()};
    rtl::OutputFile out{device};
    out.write("Pes    steka");
    out.write_line_end();
    clock::time_point drained;
    std::thread reader{[&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        drained = clock::now();
        full.drain();
    }};
    out.flush();
    const clock::time_point written = clock::now();
    reader.join();
    EXPECT_EQ(out.error(), 0);
    EXPECT_EQ(full.rest(), "Pes    steka\r\n");
    EXPECT_EQ(device.writes, 2) << "one refused, one after the wait";
    EXPECT_EQ(device.waits, 1);
    // At once: a wake-up takes well under a millisecond, and the bound leaves room for a busy
    // machine.
    EXPECT_LT(written - drained, std::chrono::milliseconds(100));
}

}  // namespace
