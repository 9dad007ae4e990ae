// fake_system.cpp: the run-time layer's system, replaced by fake devices that tests can see.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fake_system.h"
#include "system.h"

FakeDevice fake_output;
FakeDevice fake_input;

namespace {

// The process's own stderr, where a death test looks for the reports. It keeps nothing, so
// that the out-of-memory report needs no heap.
class StandardError final : public rtl::Device {
public:
    int open(bool &character_device) override
    {
        character_device = false;
        return 0;
    }
    rtl::Transfer write(const char *data, std::size_t size) override { return {std::fwrite(data, 1, size, stderr), 0}; }
    rtl::Transfer read(char *, std::size_t) override { return {0, EBADF}; }
    int wait_until_ready() override { return 0; }
    void pause(int) override {}
    bool give_back(std::size_t) override { return false; }
    int close() override { return 0; }
} own_standard_error;

}  // namespace

rtl::Device &process_standard_error() { return own_standard_error; }
rtl::Device *fake_error = &own_standard_error;

namespace rtl::sys {

void start() {}
Device &standard_output() { return fake_output; }
Device &standard_input() { return fake_input; }
Device &standard_error() { return *fake_error; }

const char report_line_end[] = "\n";

const char *describe(int error) { return std::strerror(error); }

const int io_error = EIO;

}  // namespace rtl::sys
