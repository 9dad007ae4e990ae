// textmode.cpp: standard output of fauna1 on Windows: the C runtime's own text-mode stdout,
// with one check added: a write that failed during the run is reported when the program exits,
// in the words of the run-time layer's reports, with status 1, instead of the run passing for a
// success.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <windows.h>

#include "report.h"
#include "system_message.h"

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
    const char *message = system_message(system_error);
    return message ? message : std::strerror(c_error);
}

class OutputCheck {
public:
    OutputCheck()
    {
        // On a console each piece must be there before the program waits for its key. The
        // runtime gives such a stdout no buffer already; saying so makes sure of it, and lets
        // each piece go out in one write instead of a write for every character.
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        if (output != INVALID_HANDLE_VALUE && output != nullptr && GetFileType(output) == FILE_TYPE_CHAR)
            std::setvbuf(stdout, nullptr, _IONBF, 0);
    }

    // Runs after main returns, before the standard streams are torn down; what stdout still
    // holds goes out here, so that its failure can be seen.
    ~OutputCheck()
    {
        std::cout.flush();
        const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) || std::cout.bad();
        if (!failed)
            return;
        rtl::report("fauna1", "cannot write standard output", reason());
        std::_Exit(1);
    }
};

OutputCheck output_check;

}  // namespace
