// report.h: the reports of a failed run on standard error, and the exit-time close of standard
// output that they come with, the same for the run-time layer's programs and for fauna1.
#pragma once

namespace rtl {

class OutputFile;

// Writes "program: what: reason" to standard error, or "program: what" when there is no
// reason. Composed in place: a report must work when the heap is gone. A report longer than
// 255 characters is cut to 255, the last three of them "...", and still ends with its line end.
void report(const char *program, const char *what, const char *reason);

// The system's words for a failure of a text file.
const char *reason_for(int error);

// Standard output as the end of a run sees it, whatever wrote it: the layer's text file, or
// the C runtime that fauna1 writes through on Windows.
class FinalOutput {
public:
    virtual void flush() = 0;  // writes out what is still held
    virtual void close() = 0;  // closes it, unless it has failed
    virtual bool failed() const = 0;
    virtual const char *reason() const = 0;  // the system's words for the failure, or null

protected:
    ~FinalOutput() = default;
};

// The exit-time close of standard output, which every program ends with. What standard output
// still holds goes out, then `what` is reported when the run ends on a failure, then standard
// output is closed. A failure of standard output, during the run, in that last write or in the
// close, is reported after it. Returns the exit status: 1 after a report, 0 without one.
int close_at_exit(FinalOutput &output, const char *program, const char *what = nullptr, const char *reason = nullptr);
int close_at_exit(OutputFile &output, const char *program, const char *what = nullptr, const char *reason = nullptr);

}  // namespace rtl
