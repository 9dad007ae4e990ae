// system.cpp: the run-time layer on Windows: the standard handles of a console process.
#include "../system.h"

#include <cstdio>
#include <windows.h>

namespace rtl::sys {

namespace {

Transfer failure(DWORD error)
{
    // A call that failed without saying why still has to count as a failure.
    return {0, error != 0 ? static_cast<int>(error) : static_cast<int>(ERROR_GEN_FAILURE)};
}

// The system's own words for an error code, without the line end they come with, in the code
// page of the place they go to: a console shows its own code page, not the system's ANSI one,
// and would garble the accents of a localized message. Kept in static storage, since a report
// must work when the heap is gone. Null when the system has no words for the code.
const char *system_message(unsigned long code)
{
    static wchar_t message[256];
    static char text[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, message,
                                  256, nullptr);
    while (length > 0 && (message[length - 1] == L'\n' || message[length - 1] == L'\r' || message[length - 1] == L' '))
        --length;
    DWORD mode;
    const UINT page = GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) ? GetConsoleOutputCP() : CP_ACP;
    const int size = length == 0 ? 0
                                 : WideCharToMultiByte(page, 0, message, static_cast<int>(length), text,
                                                       sizeof text - 1, nullptr, nullptr);
    if (size <= 0)
        return nullptr;
    text[size] = '\0';
    return text;
}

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
        pipe_ = type == FILE_TYPE_PIPE;
        disk_file_ = type == FILE_TYPE_DISK;
        return 0;
    }

    Transfer write(const char *data, std::size_t size) override
    {
        DWORD moved = 0;
        // The text files move one buffer of 128 bytes at the most, which a DWORD count holds.
        if (!WriteFile(handle_, data, static_cast<DWORD>(size), &moved, nullptr))
            return failure(GetLastError());
        // A full pipe in no-wait mode takes nothing and gives no error.
        if (moved == 0 && (pipe_state() & PIPE_NOWAIT) != 0)
            return {0, not_yet};
        return {moved, 0};
    }

    Transfer read(char *data, std::size_t size) override
    {
        DWORD moved = 0;
        if (!ReadFile(handle_, data, static_cast<DWORD>(size), &moved, nullptr)) {
            const DWORD error = GetLastError();
            // The writing end of the pipe has been closed, or the server of a named pipe has
            // ended the connection: that is the end of the input.
            if (error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED)
                return {0, 0};
            // A message longer than the piece has filled the piece: a read like any other, and
            // the rest of the message comes with the next one.
            if (error == ERROR_MORE_DATA)
                return {moved, 0};
            // An empty pipe in no-wait mode; in wait mode the same code means it is closing.
            if (error == ERROR_NO_DATA && (pipe_state() & PIPE_NOWAIT) != 0)
                return {0, not_yet};
            return failure(error);
        }
        // A message-mode pipe ends with an error above; a read of nothing from it was an empty
        // message, and the next one is read.
        if (moved == 0 && (pipe_state() & PIPE_READMODE_MESSAGE) != 0)
            return {0, interrupted};
        return {moved, 0};
    }

    // A pipe that another process left in no-wait mode says "not yet" instead of waiting. That
    // is no failure, and its mode is that process's too, so it stays as it is. The system gives
    // nothing to wait on for such a pipe: the pause between tries is all there is, and it
    // leaves the processor to others.
    int wait_until_ready() override { return 0; }

    void pause(int ms) override { Sleep(static_cast<DWORD>(ms)); }

    // A file on disk shares its position with every handle to it that a parent handed on, as
    // a descriptor does on POSIX; a console or a pipe is read once.
    bool give_back(std::size_t count) override
    {
        LARGE_INTEGER back;
        back.QuadPart = -static_cast<LONGLONG>(count);
        return disk_file_ && SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT);
    }

    int close() override { return CloseHandle(handle_) ? 0 : static_cast<int>(GetLastError()); }

private:
    // The handle's own state: whether a pipe is in no-wait mode, which tells "not yet" from a
    // pipe that is closing, and whether it is read in messages. 0 for anything else.
    DWORD pipe_state() const
    {
        DWORD state = 0;
        if (!pipe_ || !GetNamedPipeHandleState(handle_, &state, nullptr, nullptr, nullptr, nullptr, 0))
            return 0;
        return state;
    }

    DWORD which_;
    HANDLE handle_ = nullptr;
    bool pipe_ = false;
    bool disk_file_ = false;
};

StandardHandle output_handle{STD_OUTPUT_HANDLE};
StandardHandle input_handle{STD_INPUT_HANDLE};
StandardHandle error_handle{STD_ERROR_HANDLE};

}  // namespace

// The console process gets its standard handles from the system; there is nothing to prepare.
void start() {}

Device &standard_output() { return output_handle; }
Device &standard_input() { return input_handle; }
Device &standard_error() { return error_handle; }

const char report_line_end[] = "\r\n";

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
