#!/usr/bin/env python3
"""make_corpus.py: writes the seed inputs of textfile_fuzz into corpus/, one file per case,
in the input format that textfile_fuzz.cpp describes. Findings are kept beside them."""

import os

OUTPUT, INPUT, CHARACTER = 0, 1, 2
EIO, ENOSPC, EPIPE, EBADF = range(4)  # the fuzz target's table of errors
MOVE_ALL, INTERRUPTED = 0, 0xE0


def open_fails(error):
    return 4 | error << 3


def fails(error):
    return 0xF0 | error


def moves(count):
    """The answer that moves `count` bytes of a call that could move more."""
    return count


def seed(how, answers=(), body=b""):
    return bytes([how, len(answers), *answers]) + body


def write(text):
    return bytes([0, len(text)]) + text


LINE_END, FLUSH = b"\x01", b"\x02"


def write_long(extra, byte):
    """A text of 128 + extra copies of one byte: more than one buffer."""
    return bytes([3, extra, byte])


def skip_lines(count, data):
    return bytes([count - 1]) + data


LINES = write(b"Pes    ") + write(b"steka") + LINE_END + write(b"Zvire  ") + write(b"nezname") + LINE_END

SEEDS = {
    "output_file_lines_wait_for_the_flush": seed(OUTPUT, body=LINES),
    "output_console_sends_each_line": seed(OUTPUT | CHARACTER, body=LINES),
    "output_more_than_one_buffer": seed(
        OUTPUT, body=write_long(44, ord("x")) + write(b"abc") + LINE_END + FLUSH + write_long(0, ord("y"))
    ),
    "output_short_and_interrupted_writes": seed(
        OUTPUT, [moves(5), INTERRUPTED, moves(1), INTERRUPTED + 1, INTERRUPTED + 2, moves(3)],
        write(b"Kocka  mnouka") + LINE_END,
    ),
    "output_console_fails_at_the_second_line": seed(
        OUTPUT | CHARACTER, [MOVE_ALL, fails(ENOSPC)],
        write(b"one") + LINE_END + write(b"two") + LINE_END + write(b"three") + LINE_END,
    ),
    "output_file_fails_in_a_short_write": seed(
        OUTPUT, [moves(100), fails(EPIPE)], write_long(72, ord("z")) + FLUSH + write(b"after") + FLUSH
    ),
    "output_cannot_be_opened": seed(
        OUTPUT | CHARACTER | open_fails(EBADF), body=write(b"Pes    ") + LINE_END + FLUSH + write(b"x") + FLUSH
    ),
    "input_two_lines": seed(INPUT, body=skip_lines(3, b"abc\nrest\n")),
    "input_line_feed_ends_a_piece": seed(INPUT, [moves(4)], skip_lines(1, b"abc\ndef\n")),
    "input_small_pieces": seed(INPUT, [moves(3)] * 6, skip_lines(3, b"ab\r\ncd\nef")),
    "input_ctrl_z_in_a_later_piece": seed(INPUT, [moves(2)] * 4, skip_lines(3, b"abcd\x1a\nx")),
    "input_long_line": seed(INPUT, body=skip_lines(2, b"x" * 300 + b"\n" + b"y" * 200)),
    "input_interrupted_then_failing_reads": seed(
        INPUT, [INTERRUPTED, moves(1), INTERRUPTED + 3, fails(EIO)], skip_lines(3, b"ab\ncd\n")
    ),
    "input_cannot_be_opened": seed(INPUT | open_fails(EBADF), body=skip_lines(2, b"abc\n")),
    "input_empty": seed(INPUT, body=skip_lines(2, b"")),
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
