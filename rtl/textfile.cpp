// textfile.cpp: buffering, line ends and sticky failures of the text files; no system calls.
#include "textfile.h"

#include <algorithm>
#include <cstring>

namespace rtl {

namespace {

constexpr char line_end[] = {'\r', '\n'};
constexpr char end_of_text = 26;  // Ctrl+Z

}  // namespace

bool OutputFile::ready()
{
    if (!opened_ && error_ == 0) {
        error_ = device_.open(character_device_);
        opened_ = error_ == 0;
    }
    return error_ == 0;
}

void OutputFile::write(const char *text, std::size_t size)
{
    while (size > 0 && ready()) {
        const std::size_t piece = std::min(size, sizeof buffer_ - used_);
        std::memcpy(buffer_ + used_, text, piece);
        used_ += piece;
        text += piece;
        size -= piece;
        if (used_ == sizeof buffer_)
            flush();
    }
}

void OutputFile::write_line_end()
{
    write({line_end, sizeof line_end});
    if (character_device_)
        flush();
}

void OutputFile::flush()
{
    std::size_t sent = 0;
    while (sent < used_ && error_ == 0) {
        const Transfer done = device_.write(buffer_ + sent, used_ - sent);
        if (done.error == 0 && done.count == 0)
            error_ = moved_nothing;
        else if (done.error == 0)
            sent += done.count;
        else if (done.error != interrupted)
            error_ = done.error;
    }
    // What failed to go out is lost with the failure; nothing is sent after it.
    used_ = 0;
}

void OutputFile::close()
{
    flush();
    if (opened_ && error_ == 0)
        error_ = device_.close();
    opened_ = false;
}

bool InputFile::fill()
{
    if (!opened_ && error_ == 0) {
        bool character_device;
        error_ = device_.open(character_device);
        opened_ = error_ == 0;
    }
    while (error_ == 0 && !at_end_) {
        const Transfer done = device_.read(buffer_, sizeof buffer_);
        if (done.error == 0) {
            position_ = 0;
            end_ = done.count;
            at_end_ = done.count == 0;
            return !at_end_;
        }
        if (done.error != interrupted)
            error_ = done.error;
    }
    return false;
}

void InputFile::skip_line()
{
    for (;;) {
        if (position_ == end_ && !fill())
            return;
        for (; position_ < end_; ++position_) {
            if (buffer_[position_] == end_of_text) {
                // The end of the text stays where it is, as the end of the device would.
                at_end_ = true;
                end_ = position_;
                return;
            }
            if (buffer_[position_] == '\n') {
                ++position_;
                return;
            }
        }
    }
}

}  // namespace rtl
