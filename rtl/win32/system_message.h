// system_message.h: the system's own words for a Windows error code, shared by the Windows
// layers of the programs.
#pragma once

#include <windows.h>

// The message without the line end it comes with, in the code page of the place it goes to:
// a console shows its own code page, not the system's ANSI one, and would garble the accents
// of a localized message. Kept in static storage, since a report must work when the heap is
// gone. Null when the system has no words for the code.
inline const char *system_message(unsigned long code)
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
