// textmode.cpp: standard output of fauna1 on Windows: the C runtime's own text-mode stdout,
// with one check added: a write that failed during the run, or the close at the exit, is
// reported when the program exits, in the words of the run-time layer's reports, with status
// 1, instead of the run passing for a success.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <io.h>
#include <iostream>

#include "../textmode.h"
#include "system.h"

namespace {

// The system's own words for the failure: the Windows error code that the C runtime kept, or,
// when the runtime failed the write itself (a handle it never had open, a disk that took
// nothing), its errno. The runtime keeps only its latest error, so when the read failed as
// well the kept code may be the read's: then no reason is given rather than a wrong one.
const char *reason()
{
    if (std::ferror(stdin))
        return nullptr;
    const int c_error = errno;
    const unsigned long system_error = _doserrno;
    if (system_error == 0)
        return std::strerror(c_error);
    return rtl::sys::describe(static_cast<int>(system_error));
}

// The C runtime's stdout, as the exit-time close sees it.
class RuntimeOutput final : public rtl::FinalOutput {
public:
    RuntimeOutput()
    {
        // On a console each piece must be there before the program waits for its key. The
        // runtime gives such a stdout no buffer already; saying so makes sure of it, and lets
        // each piece go out in one write instead of a write for every character. The layer's
        // device tells, as it tells the other programs; the runtime writes, and closes, the
        // handle itself.
        bool console = false;
        if (rtl::sys::standard_output().open(console) == 0 && console)
            std::setvbuf(stdout, nullptr, _IONBF, 0);
    }

    ~RuntimeOutput() { close_or_exit_failing(*this); }

    void flush() override
    {
        std::cout.flush();
        failed_ = std::fflush(stdout) != 0 || failed();
    }

    // The descriptor, not the stream: the standard streams' own teardown still flushes the
    // stream after this, and finds nothing left in it to write.
    void close() override { failed_ = failed() || _close(_fileno(stdout)) != 0; }

    bool failed() const override { return failed_ || std::ferror(stdout) || std::cout.bad(); }
    const char *reason() const override { return ::reason(); }

private:
    bool failed_ = false;
};

RuntimeOutput runtime_output;

}  // namespace
