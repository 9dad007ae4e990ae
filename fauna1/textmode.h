// textmode.h: the end of fauna1's text-mode standard output, the same over each platform's.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "report.h"

// Runs after main returns, before the standard streams are torn down: the exit-time close of
// every program, so that the last write and the close are checked as every write is. After a
// report the process ends here at once with status 1 instead of passing for a success; the
// teardown of the streams could only try the write again.
template <class Output>
void close_or_exit_failing(Output &output)
{
    if (rtl::close_at_exit(output, "fauna1") != 0) {
        // What the C runtime read ahead of standard input goes back first, as the normal exit
        // gives it back: a file that the next reader shares (`{ fauna1; cat; } < file`) is left
        // just after the character that was taken. POSIX defines this flush of an input stream.
        std::fflush(stdin);
        std::_Exit(1);
    }
}
