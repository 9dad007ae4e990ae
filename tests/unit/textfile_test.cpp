// textfile_test.cpp: buffering, line ends, pieces and sticky failures of the text files.
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "fake_device.h"
#include "textfile.h"

using rtl::InputFile;
using rtl::OutputFile;

namespace {

// One whole line as the device gets it: 12 bytes of text, then the carriage return and line feed
// that write_line_end adds, 14 in all.
const std::string line = "Pes    steka\r\n";

TEST(OutputFile, RedirectedOutputLeavesInOneWriteWhenFlushed)
{
    FakeDevice file;
    OutputFile out{file};
    // Four lines make 4 * 14 = 56 bytes, well under the 128 that fill the buffer, so a write seen
    // before the flush could not come from a full buffer.
    for (int i = 0; i < 4; ++i) {
        out.write("Pes    ");
        out.write("steka");
        out.write_line_end();
    }
    EXPECT_TRUE(file.writes.empty()) << "a file gets nothing before the flush";
    out.flush();
    // The comparison is with a vector of one element, so the same bytes sent as four writes would
    // fail here although written() would be equal.
    EXPECT_EQ(file.writes, std::vector<std::string>{line + line + line + line});
    EXPECT_EQ(out.error(), 0);
}

TEST(OutputFile, CharacterDeviceGetsEachLineAtItsEnd)
{
    FakeDevice console;
    // The output file learns this from the device's open, so it has to be set before the first
    // text is written.
    console.character = true;
    OutputFile out{console};
    out.write("Pes    ");
    out.write("steka");
    EXPECT_TRUE(console.writes.empty()) << "no line goes out before its end";
    out.write_line_end();
    out.write("Zvire  nezname");
    out.write_line_end();
    EXPECT_EQ(console.writes, (std::vector<std::string>{line, "Zvire  nezname\r\n"}));
}

// A text goes into the room that the buffer has left, whatever the writes before it left there.
TEST(OutputFile, FullBufferGoesOutAtOnce)
{
    struct Case {
        std::size_t held;  // bytes of an earlier write, still in the buffer
        std::size_t size;
        std::vector<std::size_t> before_flush;
        std::vector<std::size_t> after_flush;
    };
    const Case cases[] = {
        {0, 127, {}, {127}},
        {0, 128, {128}, {128}},
        {0, 129, {128}, {128, 1}},
        {0, 300, {128, 128}, {128, 128, 44}},
        // The second write finds the buffer partly used: 28 bytes fill it, 72 wait.
        {100, 100, {128}, {128, 72}},
    };
    for (const Case &c : cases) {
        FakeDevice file;
        OutputFile out{file};
        // Each byte tells where it stands (no shift by a buffer brings the same bytes), so that
        // a piece sent from the wrong place shows.
        std::string text(c.held + c.size, '\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>(i % 251);
        out.write(std::string_view{text}.substr(0, c.held));
        out.write(std::string_view{text}.substr(c.held));
        auto sizes = [&] {
            std::vector<std::size_t> all;
            for (const std::string &w : file.writes)
                all.push_back(w.size());
            return all;
        };
        EXPECT_EQ(sizes(), c.before_flush) << c.held << " + " << c.size << " bytes";
        out.flush();
        EXPECT_EQ(sizes(), c.after_flush) << c.held << " + " << c.size << " bytes";
        EXPECT_EQ(file.written(), text);
    }
}

TEST(OutputFile, ShortAndInterruptedWritesStillDeliverEveryByteInOrder)
{
    FakeDevice pipe;
    // The line has 15 bytes. The steps that move something take 5, 1 and 3 of them, and the last 6
    // leave in one call once the script is empty. A retry that began again at the start of the
    // buffer, or skipped ahead by the size asked for, would show in the joined text.
    pipe.script = {{0, 5}, interrupted, {0, 1}, interrupted, interrupted, {0, 3}};
    OutputFile out{pipe};
    out.write("Kocka  mnouka");
    out.write_line_end();
    out.flush();
    EXPECT_EQ(pipe.written(), "Kocka  mnouka\r\n");
    EXPECT_EQ(out.error(), 0);
}

TEST(OutputFile, DeviceThatCannotBeOpenedFailsTheFirstWriteAndStaysFailed)
{
    FakeDevice closed;
    closed.open_error = EBADF;
    OutputFile out{closed};
    out.write("Pes    ");
    out.write_line_end();
    out.flush();
    // Text written after the failure must neither reach the device nor clear the error, so a
    // second write and flush follow the first.
    out.write("Zvire  ");
    out.flush();
    EXPECT_EQ(out.error(), EBADF);
    EXPECT_EQ(closed.opens, 1) << "a failed open is not tried again";
    EXPECT_TRUE(closed.writes.empty());
}

// The close is the last write's check: a file system may report a failed write only there.
// It comes after the last flush, once, and only to a device that was opened and has not failed.
TEST(OutputFile, CloseFlushesThenClosesOnceAndItsFailureSticks)
{
    // Each case scripts a single write step. In the cases where no write reaches the device that
    // step stays unused, and the counts of closes and the error carry the result.
    const struct Case {
        const char *name;
        int open_error;
        Step write;
        int close_error;
        const char *text;
        const char *written;
        int closes;
        int error;
    } cases[] = {
        {"written, closed", 0, {}, 0, "Pes", "Pes", 1, 0},
        {"written, close fails", 0, {}, EIO, "Pes", "Pes", 1, EIO},
        {"write fails, no close", 0, {ENOSPC}, 0, "Pes", "", 0, ENOSPC},
        {"never opened, no close", 0, {}, 0, "", "", 0, 0},
        {"cannot be opened, no close", EBADF, {}, 0, "Pes", "", 0, EBADF},
    };
    for (const Case &c : cases) {
        FakeDevice file;
        file.open_error = c.open_error;
        file.script = {c.write};
        file.close_error = c.close_error;
        OutputFile out{file};
        out.write(c.text);
        // The fake refuses writes once closed, so a close made ahead of the flush would leave the
        // text unwritten and the error at EBADF. The second call must not reach the device again,
        // nor lose an error that the first one left.
        out.close();
        out.close();
        EXPECT_EQ(file.written(), c.written) << c.name;
        EXPECT_EQ(file.closes, c.closes) << c.name;
        EXPECT_EQ(out.error(), c.error) << c.name;
    }
}

TEST(OutputFile, FirstWriteFailureSticksAndNothingIsSentAfterIt)
{
    FakeDevice console;
    console.character = true;
    // On a character device each line end makes one device call, so the steps match the lines:
    // "one" succeeds, "two" meets ENOSPC, and the last step would let "three" through if it were
    // ever sent.
    console.script = {{}, {ENOSPC}, {}};
    OutputFile out{console};
    out.write("one");
    out.write_line_end();
    out.write("two");
    out.write_line_end();
    out.write("three");
    out.write_line_end();
    out.flush();
    EXPECT_EQ(out.error(), ENOSPC);
    EXPECT_EQ(console.writes, std::vector<std::string>{"one\r\n"});
    // The step meant for "three" is still there, which also covers the final flush.
    EXPECT_EQ(console.script.size(), 1u) << "the device is not called after the failure";
}

// A device that says "not yet" is waited on until it says that it is ready; a call that was
// cut short is made again at once. A call after that, of either kind, comes after a pause that
// doubles up to a cap, and each transfer starts over from no pause; a wait that cannot wait
// fails the file instead of calling again at once.
TEST(OutputFile, RetriesBackOffUpToTheCap)
{
    // The first retry of a transfer has no pause, so 11 refusals give 10 pauses: 1 to 64 by
    // doubling, then 100 where 128 would be over the cap. Both kinds of refusal share one count,
    // but only not_yet adds a wait: not_yet, interrupted, not_yet gives two waits and pauses of 1
    // and 2. In "each line starts over" both lines are refused twice, hence 1 and 1 and not 1, 2,
    // 4.
    const struct Case {
        const char *name;
        std::deque<Step> script;
        int wait_error;
        int waits;
        std::vector<int> pauses;
        int error;
        const char *written;
    } cases[] = {
        {"ready after the wait", {not_yet}, 0, 1, {}, 0, "one\r\ntwo\r\n"},
        {"not yet after every wait",
         std::deque<Step>(11, not_yet),
         0,
         11,
         {1, 2, 4, 8, 16, 32, 64, 100, 100, 100},
         0,
         "one\r\ntwo\r\n"},
        {"interrupted between", {not_yet, interrupted, not_yet}, 0, 2, {1, 2}, 0, "one\r\ntwo\r\n"},
        {"interrupted once, by a signal", {interrupted}, 0, 0, {}, 0, "one\r\ntwo\r\n"},
        // A device, not a signal, that keeps cutting its calls short.
        {"interrupted again and again",
         std::deque<Step>(11, interrupted),
         0,
         0,
         {1, 2, 4, 8, 16, 32, 64, 100, 100, 100},
         0,
         "one\r\ntwo\r\n"},
        {"each line starts over", {not_yet, not_yet, {}, not_yet, interrupted}, 0, 3, {1, 1}, 0, "one\r\ntwo\r\n"},
        {"the wait cannot wait", {not_yet, {}}, EINVAL, 1, {}, EINVAL, ""},
    };
    for (const Case &c : cases) {
        FakeDevice console;
        // Nothing here calls flush, so the line ends must send the text. They also make each line
        // a transfer of its own, which the case that starts over depends on.
        console.character = true;
        console.script = c.script;
        console.wait_error = c.wait_error;
        OutputFile out{console};
        out.write("one");
        out.write_line_end();
        out.write("two");
        out.write_line_end();
        EXPECT_EQ(console.waits, c.waits) << c.name;
        // The fake only records its pauses, so the full back-off is checked without any time
        // passing.
        EXPECT_EQ(console.pauses, c.pauses) << c.name;
        EXPECT_EQ(out.error(), c.error) << c.name;
        EXPECT_EQ(console.written(), c.written) << c.name;
    }
}

TEST(OutputFile, WriteThatMovesNothingFailsInsteadOfBeingMadeAgain)
{
    FakeDevice pipe;
    // The first step succeeds with a count of zero though there is text to send. The second would
    // take everything, so a retry would hide the fault and use up the step.
    pipe.script = {{0, 0}, {}};
    OutputFile out{pipe};
    out.write("Pes    steka");
    out.write_line_end();
    out.flush();
    EXPECT_EQ(out.error(), rtl::moved_nothing);
    EXPECT_EQ(pipe.script.size(), 1u) << "the device is not called after the failure";
}

// What one skip_line leaves behind, for inputs given as the pieces that the device hands out.
struct LineCase {
    // It also becomes the last part of the test's name, so it must be unique in the suite and keep
    // to letters, digits and underscores.
    const char *name;
    std::string input;
    std::size_t piece;
    std::string rest;  // what is left on the device after the line
    // True when the end of the input or a Ctrl-Z stopped the line. A line that ends in a line feed
    // leaves it false, even if no byte follows.
    bool at_end;
    bool seekable = false;  // a file on disk, which gets back what was read past the line
};

// Named in the test's output by its name alone.
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class SkipLine : public testing::TestWithParam<LineCase> {};

TEST_P(SkipLine, StopsAfterTheLineFeedOrAtTheEnd)
{
    const LineCase &c = GetParam();
    FakeDevice device;
    device.input = c.input;
    device.seekable = c.seekable;
    // A read uses up one step, and an empty script would lift the limit on the piece. Reads that
    // move at least one byte number at most the input's size; one more may find the end, and one
    // is to spare.
    for (std::size_t i = 0; i < c.input.size() + 2; ++i)
        device.script.push_back({0, c.piece});
    InputFile in{device};
    in.skip_line();
    EXPECT_EQ(in.error(), 0);
    EXPECT_EQ(in.at_end(), c.at_end);
    // For a device that takes nothing back, the rest depends on the piece. In "abc\nrest" by
    // threes, the reads bring "abc" and "\nre", leaving "st".
    EXPECT_EQ(device.input, c.rest);
    // The limit in the script shortens the answer and not the request, so the size asked for stays
    // the same however small the pieces are.
    for (std::size_t size : device.asked)
        EXPECT_EQ(size, rtl::text_buffer_size) << "the device is asked for one buffer at a time";
}

// In the long line the line feed is byte 1001, and eight reads of 128 bring 1024 bytes. That is 23
// past the line: a pipe keeps 177 of the 200 that follow, while a seekable file gets the 23 back
// and has all 200. A Ctrl-Z is itself given back to a seekable file, so the next reader meets it
// too.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SkipLine,
    testing::Values(LineCase{"empty", "", 128, "", true}, LineCase{"one_line", "abc\n", 128, "", false},
                    LineCase{"no_line_feed", "abc", 128, "", true},
                    LineCase{"carriage_return_alone_goes_on", "ab\rcd\n", 128, "", false},
                    LineCase{"cr_and_lf_in_two_pieces", "ab\r\n", 3, "", false},
                    LineCase{"lf_at_the_start_of_a_piece", "abc\nrest", 3, "st", false},
                    LineCase{"ctrl_z_ends_the_input",
                             "ab\x1a"
                             "cd\n",
                             128, "", true},
                    LineCase{"ctrl_z_in_a_later_piece", "abcd\x1a\nx", 2, "x", true},
                    LineCase{"ctrl_z_first", "\x1a\n", 1, "\n", true},
                    LineCase{"long_line", std::string(1000, 'x') + "\n" + std::string(200, 'y'), 128,
                             std::string(177, 'y'), false},
                    LineCase{"file_is_left_just_after_the_line", "abc\nrest\n", 128, "rest\n", false, true},
                    LineCase{"file_is_left_at_ctrl_z",
                             "ab\x1a"
                             "cd\n",
                             128,
                             "\x1a"
                             "cd\n",
                             true, true},
                    LineCase{"long_line_of_a_file", std::string(1000, 'x') + "\n" + std::string(200, 'y'), 128,
                             std::string(200, 'y'), false, true}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// The device is not seekable, so what was read past the first line has to stay in the buffer. The
// third line has no line feed, and its end shows only when a further read brings nothing.
TEST(InputFile, TheRestOfAPieceServesTheNextLine)
{
    FakeDevice device;
    device.input = "one\ntwo\nthree";
    InputFile in{device};
    in.skip_line();
    EXPECT_EQ(device.asked.size(), 1u);
    in.skip_line();
    EXPECT_EQ(device.asked.size(), 1u) << "the second line was already in the buffer";
    EXPECT_FALSE(in.at_end());
    in.skip_line();
    EXPECT_TRUE(in.at_end());
}

TEST(InputFile, InterruptedAndNotYetReadsAreMadeAgain)
{
    FakeDevice device;
    device.input = "ab\n";
    // The first interruption is retried at once and the next read moves "a", which ends that
    // transfer. The three refusals after it therefore count from the start and pause for 1 and 2;
    // a count carried over would give 1, 2, 4. The last step allows 5 bytes, but only "b\n" is
    // left.
    device.script = {interrupted, {0, 1}, not_yet, interrupted, not_yet, {0, 5}};
    InputFile in{device};
    in.skip_line();
    EXPECT_EQ(in.error(), 0);
    EXPECT_FALSE(in.at_end());
    EXPECT_EQ(device.input, "");
    EXPECT_EQ(device.waits, 2) << "a read waits as a write does";
    EXPECT_EQ(device.pauses, (std::vector<int>{1, 2})) << "a read backs off as a write does";
}

TEST(InputFile, FailuresStick)
{
    struct Case {
        const char *name;
        int open_error;
        std::deque<Step> script;
        int error;
    };
    const Case cases[] = {
        {"cannot open", EBADF, {}, EBADF},
        {"first read fails", 0, {{EISDIR}}, EISDIR},
        {"read fails after a piece", 0, {{0, 2}, {EIO}}, EIO},
        {"the wait cannot wait", 0, {not_yet}, EINVAL},
    };
    for (const Case &c : cases) {
        FakeDevice device;
        device.open_error = c.open_error;
        device.script = c.script;
        // A whole line is on offer, so a read made after the failure would succeed and show up in
        // the count of reads.
        device.input = "abcdef\n";
        device.wait_error = EINVAL;  // where a read says "not yet"
        InputFile in{device};
        in.skip_line();
        // The second call is the one that would open or read again if the failure did not stick.
        in.skip_line();
        EXPECT_EQ(in.error(), c.error) << c.name;
        EXPECT_EQ(device.opens, 1) << c.name;
        // The fake notes a read before it answers, so failed reads count too. The script has one
        // step for each read allowed, and none where the open fails.
        EXPECT_LE(device.asked.size(), c.script.size()) << c.name << ": no read after the failure";
    }
}

}  // namespace
