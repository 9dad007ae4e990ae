// device.h: the one thing the text files need of the system, a device that moves bytes.
#pragma once

#include <cstddef>

namespace rtl {

// What one system call on a device did.
struct Transfer {
    std::size_t count = 0;  // bytes moved; a read that moves none is the end of input
    int error = 0;          // 0, the system's own error code, or one of the answers below
};

// The answers of a device that moved nothing yet and can be asked again: not failures. They
// stand in the error's place, below the system's codes, which are never negative: a third
// field would cost every call that moves bytes the instructions that put it together.

// The call was cut short before it moved anything.
inline constexpr int interrupted = -1;

// Another process left the device non-blocking, and it cannot move anything yet.
inline constexpr int not_yet = -3;

class Device {
public:
    // Makes the device ready for use. Returns 0 or the system's error code, and tells
    // whether the device is a character device (a console, or the null device).
    virtual int open(bool &character_device) = 0;

    // One system call each. A write moves at least one byte or reports an error.
    virtual Transfer write(const char *data, std::size_t size) = 0;
    virtual Transfer read(char *data, std::size_t size) = 0;

    // After a call that answered not_yet: waits until the device says it is ready, where the
    // system can wait for that. Returns 0, or the system's error code when it cannot wait: a
    // wait that cannot wait must not turn into a loop of calls.
    virtual int wait_until_ready() = 0;

    // Leaves the processor to others for `ms` milliseconds before a call is made again.
    virtual void pause(int ms) = 0;

    // Moves the position of a device that can be repositioned (a file on disk) back by `count`
    // bytes, read but not used, so that whoever reads it next starts there. Returns whether it
    // did; most devices cannot.
    virtual bool give_back(std::size_t count) = 0;

    // Ends the use of the device. Returns 0 or the system's error code: some file systems
    // report a failed write only here, when the file is closed.
    virtual int close() = 0;

protected:
    ~Device() = default;
};

}  // namespace rtl
