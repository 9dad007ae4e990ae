// fake_device.h: a device driven by a script, for testing the text files without a system.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "device.h"

// One scripted call: it fails with `error` (or answers interrupted or not_yet), or it moves at
// most `limit` bytes.
struct Step {
    int error = 0;
    std::size_t limit = static_cast<std::size_t>(-1);
};

inline const Step interrupted{rtl::interrupted};
inline const Step not_yet{rtl::not_yet};

class FakeDevice final : public rtl::Device {
public:
    int open_error = 0;
    int close_error = 0;
    int wait_error = 0;  // what each wait_until_ready answers
    bool character = false;
    bool seekable = false;            // a file on disk, whose reads can be given back
    std::deque<Step> script;          // one step per call; an empty script moves all it can
    std::string input;                // what reads take, front first, and gets back
    std::string taken;                // what reads took, and was not given back
    std::vector<std::string> writes;  // the bytes that each write moved
    std::vector<std::size_t> asked;   // the size that each read asked for
    int waits = 0;                    // the calls of wait_until_ready
    std::vector<int> pauses;          // the milliseconds of each pause
    int opens = 0;
    int closes = 0;
    bool echo = false;  // also copy what each write moves to stderr

    std::string written() const
    {
        std::string all;
        for (const std::string &piece : writes)
            all += piece;
        return all;
    }

    // A device that has been closed is gone, as a descriptor or a handle is: every later call
    // fails, whoever makes it.
    int open(bool &character_device) override
    {
        ++opens;
        character_device = character;
        return closes > 0 ? EBADF : open_error;
    }

    rtl::Transfer write(const char *data, std::size_t size) override
    {
        if (closes > 0)
            return {0, EBADF};
        const Step step = next();
        if (step.error != 0)
            return {0, step.error};
        const std::size_t count = std::min(size, step.limit);
        writes.emplace_back(data, count);
        if (echo)
            std::fwrite(data, 1, count, stderr);
        return {count, 0};
    }

    int close() override
    {
        ++closes;
        return close_error;
    }

    rtl::Transfer read(char *data, std::size_t size) override
    {
        asked.push_back(size);
        const Step step = next();
        if (step.error != 0)
            return {0, step.error};
        const std::size_t count = std::min({size, step.limit, input.size()});
        input.copy(data, count);
        taken += input.substr(0, count);
        input.erase(0, count);
        return {count, 0};
    }

    int wait_until_ready() override
    {
        ++waits;
        return wait_error;
    }

    void pause(int ms) override { pauses.push_back(ms); }

    bool give_back(std::size_t count) override
    {
        if (!seekable)
            return false;
        input.insert(0, taken.substr(taken.size() - count));
        taken.erase(taken.size() - count);
        return true;
    }

private:
    Step next()
    {
        if (script.empty())
            return {};
        const Step step = script.front();
        script.pop_front();
        return step;
    }
};
