// runtime_test.cpp: the run-time layer's checks, reports and shutdown, over fake devices.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "fake_system.h"
#include "report.h"
#include "rtl.h"

namespace {

// Each test gets fresh devices; a test that ends the run does so in a child process.
class Runtime : public testing::Test {
protected:
    void SetUp() override
    {
        fake_output = FakeDevice{};
        fake_input = FakeDevice{};
        fake_error = &process_standard_error();
    }
};

// A test that ends the run starts its child afresh, so that the layer's state is its own.
class RuntimeDeathTest : public Runtime {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Runtime::SetUp();
    }
};

TEST_F(Runtime, ShutdownWritesOutWhatIsLeftAndReturnsZero)
{
    EXPECT_EQ(rtl::run("test", [] { rtl::write_line("Pes    ", "steka"); }), 0);
    EXPECT_EQ(fake_output.written(), "Pes    steka\r\n");
}

TEST_F(RuntimeDeathTest, FailedLineEndsTheRunWithTheReportAndStatusOne)
{
    fake_output.character = true;
    fake_output.script = {{}, {ENOSPC}};
    EXPECT_EXIT(rtl::run("test",
                         [] {
                             rtl::write_line("one", "");
                             rtl::write_line("two", "");
                             std::fputs("after the failed check\n", stderr);
                             rtl::write_line("three", "");
                         }),
                testing::ExitedWithCode(1), "^test: cannot write standard output: No space left on device\n$");
}

TEST_F(RuntimeDeathTest, FailedReadStillWritesTheLinesOutBeforeTheReport)
{
    const struct {
        const char *name;
        int open_error;
        Step read;
        int wait_error;
        bool shared;  // one device is both standard output and standard error
        const char *report;
    } cases[] = {
        {"cannot open", EBADF, {}, 0, false, "^one\r\ntest: cannot read standard input: Bad file descriptor\n$"},
        // A wait that cannot wait (poll at an open-files limit of 0) ends the run, not a loop.
        {"cannot wait", 0, not_yet, EINVAL, false, "^one\r\ntest: cannot read standard input: Invalid argument\n$"},
        // As a parent that merges the two streams hands them over: closing standard output would
        // close standard error too, so the report comes before the close.
        {"standard error is standard output",
         EBADF,
         {},
         0,
         true,
         "^one\r\ntest: cannot read standard input: Bad file descriptor\n$"},
    };
    for (const auto &c : cases) {
        fake_input.open_error = c.open_error;
        fake_input.script = {c.read};
        fake_input.wait_error = c.wait_error;
        fake_output.echo = true;
        fake_error = c.shared ? &fake_output : &process_standard_error();
        EXPECT_EXIT(rtl::run("test",
                             [] {
                                 rtl::write_line("one", "");
                                 rtl::skip_line();
                                 std::fputs("after the read\n", stderr);
                             }),
                    testing::ExitedWithCode(1), c.report)
            << c.name;
    }
}

TEST_F(RuntimeDeathTest, FailedReadAndThenFailedLastWriteAreBothReportedInTheirOrder)
{
    fake_input.open_error = EISDIR;
    fake_output.script = {{EPIPE}};
    EXPECT_EXIT(rtl::run("test",
                         [] {
                             rtl::write_line("one", "");
                             rtl::skip_line();
                         }),
                testing::ExitedWithCode(1),
                "^test: cannot read standard input: Is a directory\n"
                "test: cannot write standard output: Broken pipe\n$");
}

TEST_F(RuntimeDeathTest, FailedWriteAtShutdownIsReported)
{
    const struct {
        Step write;
        int close_error;
        int wait_error;
        const char *report;
    } cases[] = {
        {{EPIPE}, 0, 0, "^test: cannot write standard output: Broken pipe\n$"},
        // A device that takes nothing and says nothing is the system's I/O error, not a hang.
        {{0, 0}, 0, 0, "^test: cannot write standard output: Input/output error\n$"},
        // Some file systems report a failed write only when the file is closed.
        {{}, EIO, 0, "^test: cannot write standard output: Input/output error\n$"},
        // A full pipe left non-blocking, and a poll that fails.
        {not_yet, 0, EINVAL, "^test: cannot write standard output: Invalid argument\n$"},
    };
    for (const auto &c : cases) {
        fake_output.script = {c.write};
        fake_output.close_error = c.close_error;
        fake_output.wait_error = c.wait_error;
        EXPECT_EXIT(rtl::run("test", [] { rtl::write_line("one", ""); }), testing::ExitedWithCode(1), c.report);
    }
}

// The system's words can run past the report's line (Windows formats long messages for some
// codes). The report is still one line: at most 255 characters, cut where the line ends and
// marked, then the line end.
TEST_F(Runtime, ReportLongerThanItsLineIsCutAtTheLineEnd)
{
    const std::string start = "test: cannot write standard output: ";
    // Each character tells where it stands, so that a cut one character off shows.
    std::string reason;
    while (reason.size() < 300)
        reason += "0123456789";
    const std::string whole = start + reason;
    const struct {
        const char *name;
        std::size_t reason_size;
        std::string report;
    } cases[] = {
        {"fills the line", 255 - start.size(), whole.substr(0, 255) + "\n"},
        {"runs past the line", reason.size(), whole.substr(0, 252) + "...\n"},
    };
    for (const auto &c : cases) {
        fake_output = FakeDevice{};
        fake_error = &fake_output;
        rtl::report("test", "cannot write standard output", reason.substr(0, c.reason_size).c_str());
        EXPECT_EQ(fake_output.written(), c.report) << c.name;
    }
}

// Keeps an allocation that nothing reads from being left out by the compiler.
int *volatile kept;

// The fake device itself needs the heap, so no line is written here; the end-to-end walk over
// the allocations checks the lines that come before the report.
TEST_F(RuntimeDeathTest, LackOfHeapStorageEndsTheRunWithItsReport)
{
    EXPECT_EXIT(rtl::run("test",
                         [] {
                             rtl::set_heap_source([](std::size_t) -> void * { return nullptr; });
                             kept = new int;
                         }),
                testing::ExitedWithCode(1), "^test: out of memory\n$");
}

// Whatever runs while a failure ends the run, such as an exit handler that wants the heap that
// has just run out, can fail in its turn. The run still ends with one report.
TEST_F(RuntimeDeathTest, FailureWhileTheRunEndsIsNotReportedAgain)
{
    EXPECT_EXIT(rtl::run("test",
                         [] {
                             std::atexit([] { kept = new int; });
                             rtl::set_heap_source([](std::size_t) -> void * { return nullptr; });
                             kept = new int;
                         }),
                testing::ExitedWithCode(1), "^test: out of memory\n$");
}

TEST_F(Runtime, HeapStorageIsAllZeros)
{
    // Storage used and given back first, so that the heap has a dirty block of this size to give.
    constexpr std::size_t size = 4096;
    void *used = rtl::allocate(size);
    std::memset(used, 0xAA, size);
    std::free(used);
    unsigned char *block = static_cast<unsigned char *>(rtl::allocate(size));
    for (std::size_t i = 0; i < size; ++i)
        ASSERT_EQ(block[i], 0) << "byte " << i;
    // The layer's heap is the C heap; given back, the block leaves the leak check quiet.
    std::free(block);
}

}  // namespace
