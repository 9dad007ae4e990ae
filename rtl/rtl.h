// rtl.h: the run-time layer of xfauna1x, fauna and fauna_b: text output and input with I/O
// checks, heap storage, and the start-up and shutdown of a run.
#pragma once

#include <cstddef>
#include <string_view>

namespace rtl {

// Runs the program's body between the layer's start-up and shutdown. Shutdown writes out what
// standard output still holds and closes it, and a failure of either ends the run like any
// other I/O failure. A run that fails ends the process in the layer, with its report and
// status 1, so run returns only 0, the status of a run that went well. The program's name
// heads every error report.
int run(const char *program, void (*body)());

// Writes one line to standard output: the two texts, whole, then carriage return and line feed.
// Then the I/O check: if standard output or standard input has failed, the run ends. What
// standard output still holds goes out, the failure is reported on standard error, and the
// exit status is 1.
void write_line(std::string_view first, std::string_view second);

// Reads standard input up to and including the next line feed, or to the end of the input,
// and drops what it read. Then the I/O check, as after a line written.
void skip_line();

// Heap storage of the given size, all zeros. Lack of storage ends the run with the
// out-of-memory report and status 1, so the result is never null.
void *allocate(std::size_t size);

// Storage for one T that stays all zeros until a constructor runs on it.
template <class T>
struct Storage {
    alignas(T) unsigned char bytes[sizeof(T)];
};

template <class T>
Storage<T> &allocate()
{
    return *static_cast<Storage<T> *>(allocate(sizeof(T)));
}

// Where heap storage comes from: a function with calloc's contract for one block. Tests put
// one in its place that fails when they want.
using HeapSource = void *(*)(std::size_t size);
void set_heap_source(HeapSource source);

}  // namespace rtl
