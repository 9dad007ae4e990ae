// launch.cpp: starts a program with one or more of its standard handles missing, as a Windows
// parent may, and ends with the program's exit status. A closed descriptor under wine is not a
// missing handle, so the end-to-end table starts its "closed" cases through this. With
// --message-stdin the program's standard input is a message-mode named pipe instead, and each
// piece that reaches the launcher's own standard input goes on to it as one message.
// Usage: launch [--no-stdin] [--no-stdout] [--message-stdin] program [argument...]
#include <string>
#include <windows.h>

namespace {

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
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), piece, sizeof piece, &got, nullptr) && got > 0)
        if (!WriteFile(server, piece, got, &sent, nullptr))
            break;
    CloseHandle(server);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    bool no_stdin = false, no_stdout = false, message_stdin = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--no-stdin")
            no_stdin = true;
        else if (option == "--no-stdout")
            no_stdout = true;
        else if (option == "--message-stdin")
            message_stdin = true;
        else
            break;
    }
    if (first == argc)
        return 125;

    std::string command;
    for (int i = first; i < argc; ++i) {
        if (i > first)
            command += ' ';
        command += '"';
        command += argv[i];
        command += '"';
    }

    STARTUPINFOA startup{};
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
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 126;
    if (message_stdin) {
        CloseHandle(startup.hStdInput);
        CloseHandle(CreateThread(nullptr, 0, pass_messages, server, 0, nullptr));
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
