// report.cpp: the wording of the reports on standard error.
#include "report.h"

#include <cstring>
#include <initializer_list>

#include "system.h"

namespace rtl {

void report(const char *program, const char *what, const char *reason)
{
    char line[256];
    line[0] = '\0';
    for (const char *piece : {program, ": ", what, reason ? ": " : "", reason ? reason : ""})
        std::strncat(line, piece, sizeof line - std::strlen(line) - 1);
    sys::report(line);
}

const char *reason_for(int error) { return sys::describe(error == moved_nothing ? sys::io_error : error); }

}  // namespace rtl
