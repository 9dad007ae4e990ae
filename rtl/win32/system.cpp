// system.cpp: the run-time layer on Windows: the standard handles of a console process.
#include "../system.h"

#include <cstdio>
#include <windows.h>

#include "../textfile.h"
#include "system_message.h"

namespace rtl::sys {

namespace {

Transfer failure()
{
    const DWORD error = GetLastError();
    // A call that failed without saying why still has to count as a failure.
    return {0, error != 0 ? static_cast<int>(error) : static_cast<int>(ERROR_GEN_FAILURE)};
}

// One call moves at most 1 GiB, well within what its DWORD count can hold.
DWORD piece(std::size_t size) { return size < 0x40000000 ? static_cast<DWORD>(size) : 0x40000000; }

class StandardHandle final : public Device {
public:
    explicit constexpr StandardHandle(DWORD which) : which_(which) {}

    int open(bool &character_device) override
    {
        // Asked at the first use, as the text files open their devices then.
        handle_ = GetStdHandle(which_);
        if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr)
            return ERROR_INVALID_HANDLE;
        SetLastError(0);
        const DWORD type = GetFileType(handle_);
        if (type == FILE_TYPE_UNKNOWN && GetLastError() != 0)
            return static_cast<int>(GetLastError());
        character_device = type == FILE_TYPE_CHAR;
        return 0;
    }

    Transfer write(const char *data, std::size_t size) override
    {
        DWORD moved = 0;
        if (!WriteFile(handle_, data, piece(size), &moved, nullptr))
            return failure();
        return {moved, 0};
    }

    Transfer read(char *data, std::size_t size) override
    {
        DWORD moved = 0;
        if (!ReadFile(handle_, data, piece(size), &moved, nullptr)) {
            // The writing end of the pipe has been closed: that is the end of the input.
            if (GetLastError() == ERROR_BROKEN_PIPE)
                return {0, 0};
            // A message longer than the piece has filled the piece: a read like any other, and
            // the rest of the message comes with the next one.
            if (GetLastError() == ERROR_MORE_DATA)
                return {moved, 0};
            return failure();
        }
        return {moved, 0};
    }

    int close() override { return CloseHandle(handle_) ? 0 : static_cast<int>(GetLastError()); }

private:
    DWORD which_;
    HANDLE handle_ = nullptr;
};

StandardHandle output_handle{STD_OUTPUT_HANDLE};
StandardHandle input_handle{STD_INPUT_HANDLE};
StandardHandle error_handle{STD_ERROR_HANDLE};

}  // namespace

// The console process gets its standard handles from the system; there is nothing to prepare.
void start() {}

Device &standard_output() { return output_handle; }
Device &standard_input() { return input_handle; }

void report(const char *line)
{
    // Through a text file of its own, so that standard error is written by the same rules as
    // standard output: whole, whatever the device does, and with the platform's line end.
    OutputFile error{error_handle};
    error.write(line);
    error.write_line_end();
    error.flush();
}

const char *describe(int error)
{
    if (const char *message = system_message(static_cast<unsigned long>(error)))
        return message;
    static char text[32];
    std::snprintf(text, sizeof text, "system error %d", error);
    return text;
}

const int io_error = ERROR_WRITE_FAULT;

}  // namespace rtl::sys
