// fake_system.cpp: the run-time layer's system, replaced by fake devices that tests can see.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fake_system.h"
#include "system.h"

FakeDevice fake_output;
FakeDevice fake_input;

namespace rtl::sys {

void start() {}
Device &standard_output() { return fake_output; }
Device &standard_input() { return fake_input; }

void report(const char *line)
{
    std::fputs(line, stderr);
    std::fputc('\n', stderr);
}

const char *describe(int error) { return std::strerror(error); }

const int io_error = EIO;

}  // namespace rtl::sys
