// system_test.cpp: standard input's device on POSIX under its text file, over a real file and a
// real pipe: what goes back to a file is read from the file again, and only from there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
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
    static std::string rest()
    {
        std::string all;
        char piece[256];
        for (ssize_t n; (n = read(STDIN_FILENO, piece, sizeof piece)) > 0;)
            all.append(piece, static_cast<std::size_t>(n));
        return all;
    }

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

}  // namespace
