// textfile.cpp: buffering, line ends and sticky failures of the text files; no system calls.
#include "textfile.h"

#include <algorithm>
#include <cstring>

namespace rtl {

namespace {

constexpr char line_end[] = {'\r', '\n'};
constexpr char end_of_text = 26;  // Ctrl+Z

// The longest pause between two calls to a device that says "not yet", or "interrupted", again
// and again: long enough that the retries cost no processor, short enough that the
// program goes on soon after the device does.
constexpr int longest_pause_ms = 100;

// Makes the call until it moves something, reaches the end of the input, or fails. A call that
// found the device not yet ready is made again once the device says it is. The first call
// again is made at once: a call cut short was most likely cut short by a signal. Every later
// one comes after a pause that doubles from 1 ms up to the longest, so that a wait costs no
// processor whatever the device answers: a file that always polls as ready whose server keeps
// answering "try again", or one that keeps answering "interrupted" with no signal behind it.
template <class Call>
Transfer until_done(Device &device, Call call)
{
    int pause_ms = 0;
    for (;;) {
        const Transfer done = call();
        if (done.error != interrupted && done.error != not_yet)
            return done;
        if (done.error == not_yet) {
            if (const int error = device.wait_until_ready())
                return {0, error};
        }
        if (pause_ms > 0)
            device.pause(pause_ms);
        pause_ms = std::clamp(pause_ms * 2, 1, longest_pause_ms);
    }
}

}  // namespace

bool TextFile::open_once()
{
    if (!opened_ && error_ == 0) {
        error_ = device_.open(character_device_);
        opened_ = error_ == 0;
    }
    return error_ == 0;
}

void OutputFile::write(const char *text, std::size_t size)
{
    while (size > 0 && open_once()) {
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
        const Transfer done = until_done(device_, [&] { return device_.write(buffer_ + sent, used_ - sent); });
        if (done.error != 0)
            error_ = done.error;
        else if (done.count == 0)
            error_ = moved_nothing;
        else
            sent += done.count;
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
    if (!open_once() || at_end_)
        return false;
    const Transfer done = until_done(device_, [&] { return device_.read(buffer_, sizeof buffer_); });
    error_ = done.error;
    position_ = 0;
    end_ = done.count;
    at_end_ = done.error == 0 && done.count == 0;
    return end_ > 0;
}

void InputFile::skip_line()
{
    for (;;) {
        if (position_ == end_ && !fill())
            return;
        for (; position_ < end_; ++position_) {
            if (buffer_[position_] == end_of_text) {
                // The end of the text stays where it is, as the end of the device would.
                give_back_the_rest();
                at_end_ = true;
                end_ = position_;
                return;
            }
            if (buffer_[position_] == '\n') {
                ++position_;
                give_back_the_rest();
                return;
            }
        }
    }
}

// What was read past the line goes back to a device that can take it, and is read from there
// again if it is wanted; elsewhere it stays in the buffer for the next line.
void InputFile::give_back_the_rest()
{
    if (position_ < end_ && device_.give_back(end_ - position_))
        end_ = position_;
}

}  // namespace rtl
