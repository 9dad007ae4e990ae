// textfile.h: the buffered text files behind standard output and standard input.
#pragma once

#include <cstddef>
#include <string_view>

#include "device.h"

namespace rtl {

inline constexpr std::size_t text_buffer_size = 128;

// The text file's own failure, beside the system's error codes and the device's answers: a
// write moved nothing and gave no error, against the device's rule; made again, it would move
// nothing for ever. The run-time layer reports it as the system's own I/O error.
inline constexpr int moved_nothing = -2;

// What a text file of either kind holds: its device, opened at the first use, a buffer, and
// the first failure, which sticks.
class TextFile {
public:
    // 0, or the system's error code of the first failure, or moved_nothing.
    int error() const { return error_; }

protected:
    explicit TextFile(Device &device) : device_(device) {}

    // Opens the device the first time it is asked; true while the file has not failed.
    bool open_once();

    Device &device_;
    char buffer_[text_buffer_size];
    bool opened_ = false;
    bool character_device_ = false;
    int error_ = 0;
};

// A text file open for writing. It opens its device at the first write; on a character
// device every line end sends the line out, elsewhere the buffer leaves only when it is
// full or when it is flushed. The first failure sticks: later writes do nothing.
// (The text comes as pointer and size, so that a program built on another C++ library, as
// fauna1 may be, can call it.)
class OutputFile : public TextFile {
public:
    explicit OutputFile(Device &device) : TextFile(device) {}

    void write(const char *text, std::size_t size);
    void write(std::string_view text) { write(text.data(), text.size()); }
    void write_line_end();
    void flush();

    // Flushes and closes the device, whose failure then counts as the file's own. A file that
    // was never opened, or has failed, is not closed, and a second close does nothing.
    void close();

private:
    std::size_t used_ = 0;
};

// A text file open for reading, taken from its device in pieces of at most one buffer.
// A byte 26 (Ctrl+Z) ends the input as the end of the device does. The first failure sticks.
class InputFile : public TextFile {
public:
    explicit InputFile(Device &device) : TextFile(device) {}

    // Passes over the rest of the current line, its line feed included. A device that can be
    // repositioned is left just after it, as the standard tools leave a file that they share.
    void skip_line();

    bool at_end() const { return at_end_; }

private:
    bool fill();
    void give_back_the_rest();

    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool at_end_ = false;
};

}  // namespace rtl
