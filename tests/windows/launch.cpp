// launch.cpp: starts a program with one or more of its standard handles missing, as a Windows
// parent may, and ends with the program's exit status. A closed descriptor under wine is not a
// missing handle, so the end-to-end table starts its "closed" cases through this.
// Usage: launch [--no-stdin] [--no-stdout] program [argument...]
#include <string>
#include <windows.h>

int main(int argc, char **argv)
{
    bool no_stdin = false, no_stdout = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--no-stdin")
            no_stdin = true;
        else if (option == "--no-stdout")
            no_stdout = true;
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
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 126;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
