// report.h: the reports of a failed run on standard error, worded the same for the run-time
// layer's programs and for fauna1.
#pragma once

namespace rtl {

// Writes "program: what: reason" to standard error, or "program: what" when there is no
// reason. Composed in place: a report must work when the heap is gone.
void report(const char *program, const char *what, const char *reason);

// The system's words for a failure of a text file.
const char *reason_for(int error);

}  // namespace rtl
