// report.cpp: the reports on standard error, and the exit-time close of standard output.
#include "report.h"

#include <cstring>
#include <initializer_list>

#include "system.h"
#include "textfile.h"

namespace rtl {

void report(const char *program, const char *what, const char *reason)
{
    char line[256];
    line[0] = '\0';
    bool cut = false;
    for (const char *piece : {program, ": ", what, reason ? ": " : "", reason ? reason : ""}) {
        const std::size_t room = sizeof line - std::strlen(line) - 1;
        cut = cut || std::strlen(piece) > room;
        std::strncat(line, piece, room);
    }
    // The system's words can run past the line (Windows formats long messages for some codes):
    // the report is still one line, cut at the line's end, and its last three characters say so.
    constexpr char cut_mark[] = "...";
    if (cut)
        std::memcpy(line + sizeof line - sizeof cut_mark, cut_mark, sizeof cut_mark - 1);
    // Through a text file of its own, so that standard error is written by the same rules as
    // standard output: whole, whatever the device does.
    OutputFile error{sys::standard_error()};
    error.write(line);
    error.write(sys::report_line_end);
    error.flush();
}

const char *reason_for(int error) { return sys::describe(error == moved_nothing ? sys::io_error : error); }

int close_at_exit(FinalOutput &output, const char *program, const char *what, const char *reason)
{
    output.flush();
    if (what)
        report(program, what, reason);
    // Closed only once standard error has been written: a parent may hand one handle over as
    // both standard output and standard error, and closing it then closes both.
    output.close();
    if (output.failed())
        report(program, "cannot write standard output", output.reason());
    return what || output.failed() ? 1 : 0;
}

int close_at_exit(OutputFile &output, const char *program, const char *what, const char *reason)
{
    class File final : public FinalOutput {
    public:
        explicit File(OutputFile &file) : file_(file) {}
        void flush() override { file_.flush(); }
        void close() override { file_.close(); }
        bool failed() const override { return file_.error() != 0; }
        const char *reason() const override { return reason_for(file_.error()); }

    private:
        OutputFile &file_;
    } file{output};
    return close_at_exit(file, program, what, reason);
}

}  // namespace rtl
