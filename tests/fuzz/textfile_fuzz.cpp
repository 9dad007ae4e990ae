// textfile_fuzz.cpp: libFuzzer target: the text files over a device that the fuzz input scripts.
//
// An input is read from the front, one byte per decision; past its end every byte is 0.
//   byte 0        bit 0: 0 = an output file, 1 = an input file
//                 bit 1: the device is a character device
//                 bit 2: opening the device fails, with the error that bits 3-4 pick
//   byte 1        n, the number of device answers that follow
//   n bytes       one answer for each read or write call, in turn (0 once they run out):
//                 0 moves all it can; 1..0xdf move 1 + (b - 1) % (what it can) bytes;
//                 0xe0..0xef are interrupted calls; 0xf0..0xff fail with error b & 3
//   output file:  operations until the input ends, each one byte and its operands:
//                 b % 4 == 0: write a text of the next byte's value in length, its bytes next
//                 b % 4 == 1: write a line end;  2: flush
//                 b % 4 == 3: write a text of 128 + the next byte's value in length, all of
//                             the byte after that
//                 then a last flush
//   input file:   one byte: 1 + b % 8 calls of skip_line; the rest is the device's data
// A broken rule prints what it was and aborts, so that libFuzzer keeps the input.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "device.h"
#include "textfile.h"

namespace {

[[noreturn]] void broken(const char *rule)
{
    std::fprintf(stderr, "textfile_fuzz: broken: %s\n", rule);
    std::abort();
}

void check(bool holds, const char *rule)
{
    if (!holds)
        broken(rule);
}

// The fuzz input, taken from the front.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    std::string_view bytes(std::size_t count)
    {
        count = std::min(count, size_ - at_);
        const std::string_view taken{reinterpret_cast<const char *>(data_ + at_), count};
        at_ += count;
        return taken;
    }

    std::string_view rest() { return bytes(size_ - at_); }
    bool empty() const { return at_ == size_; }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr int errors[] = {EIO, ENOSPC, EPIPE, EBADF};
constexpr char end_of_text = 26;

// What the device answers, call by call, as the script says; it holds the file to the rules
// that any device can see: one open, and nothing after a failure.
class ScriptedDevice {
public:
    ScriptedDevice(std::string_view script, bool character, int open_error)
        : script_(script), character_(character), open_error_(open_error)
    {
    }

    int open(bool &character_device)
    {
        check(opens == 0, "a file opens its device once");
        ++opens;
        character_device = character_;
        failure = open_error_;
        return open_error_;
    }

    // The answer to one call: the bytes to move (at most `can`), or an error.
    rtl::Transfer answer(std::size_t can)
    {
        check(opens == 1, "no call before the open");
        check(failure == 0, "nothing is asked of the device after a failure");
        const std::uint8_t b = next();
        if (b >= 0xf0) {
            failure = errors[b & 3];
            return {0, failure};
        }
        if (b >= 0xe0)
            return {0, rtl::interrupted};
        if (b == 0 || can == 0)
            return {can, 0};
        return {1 + (b - 1u) % can, 0};
    }

    int opens = 0;
    int failure = 0;  // the first error that the device gave, or 0

private:
    std::uint8_t next()
    {
        if (script_.empty())
            return 0;
        const std::uint8_t b = static_cast<std::uint8_t>(script_.front());
        script_.remove_prefix(1);
        return b;
    }

    std::string_view script_;
    bool character_;
    int open_error_;
};

// Receives what an OutputFile sends and checks it against what the file was given.
class Receiver final : public rtl::Device {
public:
    Receiver(ScriptedDevice &device, const std::string &given) : device_(device), given_(given) {}

    int open(bool &character_device) override { return device_.open(character_device); }

    rtl::Transfer write(const char *data, std::size_t size) override
    {
        check(size >= 1 && size <= rtl::text_buffer_size, "a write sends 1 to 128 bytes");
        const rtl::Transfer done = device_.answer(size);
        if (done.error == 0) {
            check(received.size() + done.count <= given_.size(), "no byte is sent that was not written");
            check(given_.compare(received.size(), done.count, data, done.count) == 0,
                  "the bytes sent are the bytes written, in order, line ends as CR LF");
            received.append(data, done.count);
        }
        return done;
    }

    rtl::Transfer read(char *, std::size_t) override { broken("an output file never reads"); }

    int wait_until_ready() override { broken("a wait comes only after a call that answered not yet"); }

    void pause(int) override {}

    bool give_back(std::size_t) override { broken("an output file gives nothing back"); }

    int close() override { broken("the fuzzed output file is never closed"); }

    std::string received;

private:
    ScriptedDevice &device_;
    const std::string &given_;
};

// Hands out the input data in the pieces that the script says, and checks that a read comes
// only once every byte already handed out has been looked at.
class Sender final : public rtl::Device {
public:
    Sender(ScriptedDevice &device, std::string_view data) : device_(device), data_(data) {}

    int open(bool &character_device) override { return device_.open(character_device); }

    rtl::Transfer write(const char *, std::size_t) override { broken("an input file never writes"); }

    int close() override { broken("an input file is never closed"); }

    int wait_until_ready() override { broken("a wait comes only after a call that answered not yet"); }

    void pause(int) override {}

    // A pipe: what was read stays read.
    bool give_back(std::size_t) override { return false; }

    rtl::Transfer read(char *data, std::size_t size) override
    {
        check(size >= 1 && size <= rtl::text_buffer_size, "a read asks for 1 to 128 bytes");
        check(!ended, "no read after the end of the input");
        check(data_.substr(line_start, sent - line_start).find_first_of("\n\x1a") == std::string_view::npos,
              "a read comes only when the line goes on past what was read");
        const rtl::Transfer done = device_.answer(std::min(size, data_.size() - sent));
        if (done.error == 0) {
            std::memcpy(data, data_.data() + sent, done.count);
            piece_start = sent;
            sent += done.count;
            ended = done.count == 0;
        }
        return done;
    }

    std::size_t line_start = 0;  // where the line that skip_line is passing over begins
    std::size_t sent = 0;
    std::size_t piece_start = 0;  // where the piece of the last read begins
    bool ended = false;

private:
    ScriptedDevice &device_;
    std::string_view data_;
};

void run_output(Input &in, ScriptedDevice &device, bool character)
{
    std::string given;
    Receiver receiver{device, given};
    rtl::OutputFile out{receiver};
    std::size_t empty_at = 0;  // how much had been given when the buffer was last empty

    auto after = [&](bool emptied) {
        check(out.error() == device.failure, "the file's error is the device's first failure, and it sticks");
        if (device.failure != 0)
            return;
        check(device.opens == (given.empty() ? 0 : 1), "the device opens at the first byte written");
        if (emptied) {
            check(receiver.received == given, "everything written is sent when the buffer empties");
            empty_at = given.size();
        } else {
            // Only whole buffers leave on their own.
            const std::size_t full = (given.size() - empty_at) / rtl::text_buffer_size * rtl::text_buffer_size;
            check(receiver.received.size() == empty_at + full, "the buffer leaves only when it is full");
        }
    };

    while (!in.empty()) {
        const std::uint8_t op = in.byte();
        switch (op % 4) {
        case 0: {
            const std::string_view text = in.bytes(in.byte());
            given += text;
            out.write(text);
            after(false);
            break;
        }
        case 1:
            given += "\r\n";
            out.write_line_end();
            if (character && device.failure == 0)
                check(receiver.received == given, "a line end on a character device sends the line");
            after(character);
            break;
        case 2:
            out.flush();
            after(true);
            break;
        case 3: {
            const std::size_t size = rtl::text_buffer_size + in.byte();
            const std::string text(size, static_cast<char>(in.byte()));
            given += text;
            out.write(text);
            after(false);
            break;
        }
        }
    }
    out.flush();
    after(true);
}

void run_input(Input &in, ScriptedDevice &device)
{
    const int lines = 1 + in.byte() % 8;
    const std::string_view data = in.rest();
    Sender sender{device, data};
    rtl::InputFile file{sender};
    bool at_end = false;

    for (int i = 0; i < lines; ++i) {
        file.skip_line();
        check(file.error() == device.failure, "the file's error is the device's first failure, and it sticks");
        if (device.failure != 0)
            continue;
        check(device.opens == 1, "the device opens at the first read");
        if (at_end) {
            check(file.at_end(), "the end of the input stays");
            continue;
        }
        const std::size_t stop = data.find_first_of("\n\x1a", sender.line_start);
        if (stop == std::string_view::npos) {
            check(file.at_end() && sender.ended && sender.sent == data.size(),
                  "a line without its line feed runs to the end of the input");
            at_end = true;
            continue;
        }
        check(sender.piece_start <= stop && stop < sender.sent,
              "skip_line reads no piece past the one that ends the line");
        if (data[stop] == end_of_text) {
            check(file.at_end(), "Ctrl+Z ends the input");
            at_end = true;
        } else {
            check(!file.at_end(), "a line feed does not end the input");
            sender.line_start = stop + 1;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in{data, size};
    const std::uint8_t how = in.byte();
    const bool character = how & 2;
    const int open_error = how & 4 ? errors[(how >> 3) & 3] : 0;
    const std::string_view script = in.bytes(in.byte());
    ScriptedDevice device{script, character, open_error};
    if (how & 1)
        run_input(in, device);
    else
        run_output(in, device, character);
    return 0;
}
