#!/usr/bin/env python3
"""whole_tree.py: runs a command and ends as it ended, once every process that it started, or
that those left behind, has ended too. Each is waited for here, so that the CPU time that wait4
reports for this process is that of the whole tree. Under wine a Windows program that another
one starts runs as a Linux process that nobody waits for; this catches it.
Usage: whole_tree.py command [argument...]
The command's standard input is this one's descriptor 3, since Python does not start on every
standard input (a directory, say); this one's own standard input is left to Python.
"""

import ctypes
import os
import signal
import sys

PR_SET_CHILD_SUBREAPER = 36


def is_open(fd):
    """Whether the descriptor is open."""
    try:
        os.fstat(fd)
        return True
    except OSError:
        return False


def main():
    argv = sys.argv[1:]
    # Orphans of the tree come here instead of going to init.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    # Python ignores SIGPIPE and SIGXFSZ for itself; the command starts with every signal at
    # its default, as it would without this in between.
    signals = signal.valid_signals() - {signal.SIGKILL, signal.SIGSTOP}
    if is_open(3):
        actions = [(os.POSIX_SPAWN_DUP2, 3, 0), (os.POSIX_SPAWN_CLOSE, 3)]
    else:
        actions = [(os.POSIX_SPAWN_CLOSE, 0)]
    command = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions, setsigdef=signals, setsigmask=())
    status = 0
    while True:
        try:
            pid, waited = os.wait()
        except ChildProcessError:
            break
        if pid == command:
            status = os.waitstatus_to_exitcode(waited)
    if status < 0:
        # SIGKILL's action cannot be set, nor need be: it is always the default.
        if -status != signal.SIGKILL:
            signal.signal(-status, signal.SIG_DFL)
        os.kill(os.getpid(), -status)
    return status


if __name__ == "__main__":
    sys.exit(main())
