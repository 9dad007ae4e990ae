// textmode.cpp: standard output in text mode for fauna1 on POSIX, as the C runtime of its own
// platform gives it: every line feed leaves as carriage return and line feed, a character
// device gets each line at once, and a write that failed during the run is reported when the
// program exits, with status 1, instead of the run passing for a success. The run-time layer's
// output file and device do the work, so the rules of the device are those of the other
// programs; fauna1 itself checks nothing while it runs.
#include <iostream>
#include <streambuf>

#include "../textmode.h"
#include "system.h"
#include "textfile.h"

namespace {

class TextMode final : public std::streambuf {
public:
    TextMode()
    {
        rtl::sys::start();
        previous_ = std::cout.rdbuf(this);
    }

    ~TextMode() override
    {
        std::cout.rdbuf(previous_);
        close_or_exit_failing(output_);
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char text = traits_type::to_char_type(c);
            xsputn(&text, 1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        const char *end = text + count;
        for (const char *line = text; line != end;) {
            const char *feed = line;
            while (feed != end && *feed != '\n')
                ++feed;
            output_.write(line, static_cast<std::size_t>(feed - line));
            if (feed == end)
                break;
            output_.write_line_end();
            line = feed + 1;
        }
        return count;
    }

    int sync() override
    {
        output_.flush();
        return 0;
    }

private:
    std::streambuf *previous_;
    rtl::OutputFile output_{rtl::sys::standard_output()};
};

TextMode text_mode;

}  // namespace
