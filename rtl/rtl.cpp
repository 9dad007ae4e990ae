// rtl.cpp: start-up, shutdown, I/O checks and the heap of the run-time layer.
#include <cstdlib>
#include <new>

#include "report.h"
#include "rtl.h"
#include "system.h"
#include "textfile.h"

namespace rtl {

namespace {

const char *program_name = "";
OutputFile output{sys::standard_output()};
InputFile input{sys::standard_input()};

void *zeroed_block(std::size_t size) { return std::calloc(1, size); }
HeapSource heap_source = zeroed_block;

// Ends the run, well or at its first failure, `what`, through the exit-time close of standard
// output: it writes out what is still held, reports `what`, closes, and reports a failure of
// standard output after it. A run that ends with a report ends the process here, with status 1;
// one with nothing to report returns.
void end_run(const char *what = nullptr, const char *reason = nullptr)
{
    // Whatever runs while the run is being ended and fails in its turn (a device or an exit
    // handler that wants the heap that has just run out) must not start the report over.
    static bool ending = false;
    if (ending)
        std::_Exit(1);
    ending = true;
    if (close_at_exit(output, program_name, what, reason) != 0)
        std::exit(1);
    ending = false;
}

// Ends the run if standard output or standard input has failed. Every line written and every
// line read passes here, so no caller has a check of its own to forget.
void check_io()
{
    // The close that ends the run reports a failure of standard output itself.
    if (output.error() != 0)
        end_run();
    if (input.error() != 0)
        end_run("cannot read standard input", reason_for(input.error()));
}

}  // namespace

int run(const char *program, void (*body)())
{
    program_name = program;
    sys::start();
    body();
    // Closed and checked like every write: some file systems report a failed write only when
    // the file is closed.
    end_run();
    return 0;
}

void write_line(std::string_view first, std::string_view second)
{
    output.write(first);
    output.write(second);
    output.write_line_end();
    check_io();
}

void skip_line()
{
    input.skip_line();
    check_io();
}

void *allocate(std::size_t size)
{
    void *block = heap_source(size == 0 ? 1 : size);
    if (!block)
        end_run("out of memory");
    return block;
}

void set_heap_source(HeapSource source) { heap_source = source; }

}  // namespace rtl

// Every C++ allocation of the programs takes the layer's heap, so that lack of storage ends
// the run with the layer's report instead of an exception that nothing catches. These replace
// the C++ library's own operators in the whole program because rtl.o is always linked:
// every program calls run, which lives here. With them defined, the linker never takes the
// library's, which throw bad_alloc, out of its archive.
void *operator new(std::size_t size) { return rtl::allocate(size); }
void *operator new[](std::size_t size) { return rtl::allocate(size); }
void operator delete(void *block) noexcept { std::free(block); }
void operator delete[](void *block) noexcept { std::free(block); }
void operator delete(void *block, std::size_t) noexcept { std::free(block); }
void operator delete[](void *block, std::size_t) noexcept { std::free(block); }
