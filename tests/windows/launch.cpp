// launch.cpp: starts a program with its standard handles in states that a Windows parent may
// give, and ends with the program's exit status. A closed descriptor under wine is not a
// missing handle, and a Linux pipe under wine is no Windows pipe with a mode of its own, so the
// end-to-end table starts those cases through this.
// Usage: launch [option...] program [argument...]
//   --no-stdin, --no-stdout   the handle is missing
//   --message-stdin           standard input is a message-mode named pipe, and each piece that
//                             reaches the launcher's own standard input goes on as one message
//   --empty-message           with --message-stdin: an empty message comes first
//   --disconnect-stdin        with --message-stdin: once the launcher's input ends, the server
//                             flushes and ends the connection instead of closing its end
//   --no-wait-stdin           standard input is a pipe in no-wait mode, fed from the launcher's
//   --no-wait-stdout          standard output is a pipe in no-wait mode, full for two seconds
//                             after the start, and then passed on to the launcher's own
//   --shared-stdout-stderr    standard error is the very handle of standard output, as a
//                             parent that merges the two streams into one pipe hands them over
#include <string>
#include <windows.h>

namespace {

bool empty_message = false, disconnect = false;

// The client end of a new message-mode pipe, which the program inherits; `server` is the end
// that the launcher writes the messages to.
HANDLE message_pipe(HANDLE &server)
{
    const std::string name = "\\\\.\\pipe\\fauna-launch-" + std::to_string(GetCurrentProcessId());
    server =
        CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_MESSAGE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    if (server == INVALID_HANDLE_VALUE)
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE client =
        CreateFileA(name.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (client != INVALID_HANDLE_VALUE && !SetNamedPipeHandleState(client, &mode, nullptr, nullptr)) {
        CloseHandle(client);
        return INVALID_HANDLE_VALUE;
    }
    return client;
}

// Passes each piece of the launcher's standard input on as one message, until it ends; then
// the program's pipe ends too.
DWORD WINAPI pass_messages(void *server)
{
    char piece[4096];
    DWORD got = 0, sent = 0;
    if (empty_message)
        WriteFile(server, "", 0, &sent, nullptr);
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), piece, sizeof piece, &got, nullptr) && got > 0)
        if (!WriteFile(server, piece, got, &sent, nullptr))
            break;
    if (disconnect) {
        FlushFileBuffers(server);
        DisconnectNamedPipe(server);
    }
    CloseHandle(server);
    return 0;
}

// Puts a pipe's end in no-wait mode, as another process may leave it.
bool no_wait(HANDLE end)
{
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    return SetNamedPipeHandleState(end, &mode, nullptr, nullptr);
}

// Copies one handle to another until the first ends, then closes the second. At its end a
// file or a character device reads nothing and succeeds, where a pipe whose writer has gone
// fails: either way the copy is over.
struct Copy {
    HANDLE from, to;
    DWORD hold_ms = 0;  // waits this long first
    DWORD skip = 0;     // and drops this many bytes of what it reads
};

DWORD WINAPI copy(void *what)
{
    Copy &c = *static_cast<Copy *>(what);
    Sleep(c.hold_ms);
    char piece[4096];
    DWORD got = 0, sent = 0;
    while (ReadFile(c.from, piece, sizeof piece, &got, nullptr) && got > 0) {
        const DWORD dropped = got < c.skip ? got : c.skip;
        c.skip -= dropped;
        if (got > dropped && !WriteFile(c.to, piece + dropped, got - dropped, &sent, nullptr))
            break;
    }
    CloseHandle(c.to);
    return 0;
}

// A pipe whose writing end is full, in no-wait mode: the filler is counted, so that the copy
// can drop it again.
bool full_no_wait_pipe(HANDLE &read_end, HANDLE &write_end, DWORD &filler)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    if (!CreatePipe(&read_end, &write_end, &inherited, 4096) || !no_wait(write_end))
        return false;
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    char block[512] = {};
    DWORD sent = 0;
    filler = 0;
    while (WriteFile(write_end, block, sizeof block, &sent, nullptr) && sent > 0)
        filler += sent;
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    bool no_stdin = false, no_stdout = false, message_stdin = false, no_wait_stdin = false, no_wait_stdout = false,
         shared_stdout_stderr = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--no-stdin")
            no_stdin = true;
        else if (option == "--no-stdout")
            no_stdout = true;
        else if (option == "--message-stdin")
            message_stdin = true;
        else if (option == "--empty-message")
            empty_message = true;
        else if (option == "--disconnect-stdin")
            disconnect = true;
        else if (option == "--no-wait-stdin")
            no_wait_stdin = true;
        else if (option == "--no-wait-stdout")
            no_wait_stdout = true;
        else if (option == "--shared-stdout-stderr")
            shared_stdout_stderr = true;
        else
            break;
    }
    if (first == argc)
        return 125;

    // The program and its arguments are taken from the wide command line: the ANSI one has lost
    // each letter that its code page lacks, a Czech one in the name of a folder say.
    int count = 0;
    wchar_t **const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide || count != argc)
        return 125;
    std::wstring command;
    for (int i = first; i < count; ++i) {
        if (i > first)
            command += L' ';
        command += L'"';
        command += wide[i];
        command += L'"';
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = no_stdin ? nullptr : GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = no_stdout ? nullptr : GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE server = nullptr;
    if (message_stdin) {
        startup.hStdInput = message_pipe(server);
        if (startup.hStdInput == INVALID_HANDLE_VALUE)
            return 124;
    }
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    Copy input{}, output{};
    if (no_wait_stdin) {
        HANDLE write_end;
        if (!CreatePipe(&startup.hStdInput, &write_end, &inherited, 4096) || !no_wait(startup.hStdInput))
            return 124;
        SetHandleInformation(write_end, HANDLE_FLAG_INHERIT, 0);
        input = {GetStdHandle(STD_INPUT_HANDLE), write_end};
    }
    if (no_wait_stdout) {
        HANDLE read_end;
        if (!full_no_wait_pipe(read_end, startup.hStdOutput, output.skip))
            return 124;
        output.from = read_end;
        output.to = GetStdHandle(STD_OUTPUT_HANDLE);
        output.hold_ms = 2000;
    }
    if (shared_stdout_stderr)
        startup.hStdError = startup.hStdOutput;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 126;
    if (message_stdin) {
        CloseHandle(startup.hStdInput);
        CloseHandle(CreateThread(nullptr, 0, pass_messages, server, 0, nullptr));
    }
    HANDLE copier = nullptr;
    if (no_wait_stdin) {
        CloseHandle(startup.hStdInput);
        CloseHandle(CreateThread(nullptr, 0, copy, &input, 0, nullptr));
    }
    if (no_wait_stdout) {
        CloseHandle(startup.hStdOutput);
        copier = CreateThread(nullptr, 0, copy, &output, 0, nullptr);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    // What the program wrote is passed on before the launcher ends.
    if (copier)
        WaitForSingleObject(copier, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    // The launcher ends here at once, with the program's status. Returning would end it by
    // ExitProcess, which first stops the other threads wherever they are. Under wine the thread
    // that passes the messages on was seen to end so while it held the lock of the C library's
    // loader, and the C library's exit then waited for that lock for good. Wine had told its
    // server by then that the process was gone, and the server kills a process still there half
    // a second later: the launcher ended with SIGKILL in place of the program's status.
    TerminateProcess(GetCurrentProcess(), status);
    return static_cast<int>(status);
}
