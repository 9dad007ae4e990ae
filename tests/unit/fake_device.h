// fake_device.h: a device driven by a script, for testing the text files without a system.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "device.h"

// One scripted call: it fails with `error`, or it moves at most `limit` bytes.
struct Step {
    int error = 0;
    std::size_t limit = static_cast<std::size_t>(-1);
};

class FakeDevice final : public rtl::Device {
public:
    int open_error = 0;
    int close_error = 0;
    bool character = false;
    std::deque<Step> script;          // one step per call; an empty script moves all it can
    std::string input;                // what reads take, front first
    std::vector<std::string> writes;  // the bytes that each write moved
    std::vector<std::size_t> asked;   // the size that each read asked for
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

    int open(bool &character_device) override
    {
        ++opens;
        character_device = character;
        return open_error;
    }

    rtl::Transfer write(const char *data, std::size_t size) override
    {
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
        input.erase(0, count);
        return {count, 0};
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
