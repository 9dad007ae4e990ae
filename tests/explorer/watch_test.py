#!/usr/bin/env python3
"""watch_test.py: the server of scripts/explore.sh --watch lets no one else in, and Ctrl+C ends it
whole. The watch is run on the build folder that the suite has built (its preset through
FAUNA_EXPLORE_PRESET), as a learner runs it; then one table of requests, each with what it must
get: the page and its parts with the printed token, and a refusal, with nothing of any file, for
a request without it, with another token, with another Host, for a name that climbs out of the
explorer's folder in any spelling, for a link out of it, for a folder, and for a method that would
write. A connection to any address of the machine but the loopback's is refused. Ctrl+C, while
the watch waits and while it reads, leaves no process of it and the tree as it was (git status).

  watch_test.py --build BUILD   (BUILD is build/PRESET of the source tree)
"""

import argparse
import http.client
import os
import re
import signal
import socket
import subprocess
import sys
import threading
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
# What a refusal must not carry: a line of the build's own CMakeCache.txt, outside the explorer's
# folder, and of the page itself.
SECRET = "CMAKE_CACHEFILE_DIR"
PAGE = "<title>Explorer"
failed = 0


def check(holds, what, detail=""):
    global failed
    if not holds:
        failed += 1
    print(f"{'ok' if holds else 'FAILED'}: {what}{'' if holds or not detail else ': ' + detail}", flush=True)


class Watch:
    """scripts/explore.sh --watch with a mark in its environment, by which every process that it
    starts is found again, however it was started."""

    def __init__(self, preset):
        self.mark = f"fauna-watch-test-{uuid.uuid4()}"
        env = dict(os.environ, FAUNA_EXPLORE_PRESET=preset, FAUNA_WATCH_TEST=self.mark)
        self.process = subprocess.Popen([os.path.join(SOURCE, "scripts", "explore.sh"), "--watch"], cwd=SOURCE, env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.address, self.said = None, []
        self.seen = threading.Condition()
        threading.Thread(target=self.follow, args=(self.process.stdout,), daemon=True).start()
        threading.Thread(target=self.follow, args=(self.process.stderr,), daemon=True).start()

    def follow(self, stream):
        for line in stream:
            with self.seen:
                if line.startswith("http://"):
                    self.address = line.strip()
                self.said.append(line.rstrip("\n"))
                self.seen.notify_all()

    def until(self, what, timeout=900):
        """Waits until the watch has said a line that what(line) holds for."""
        with self.seen:
            return self.seen.wait_for(lambda: any(what(line) for line in self.said) or self.process.poll() is not None, timeout) \
                and any(what(line) for line in self.said)

    def processes(self):
        """The processes that carry the mark: this watch and everything that it started."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if f"FAUNA_WATCH_TEST={self.mark}".encode() in f.read().split(b"\0"):
                        found.append(int(pid))
            except OSError:
                pass
        return found

    def interrupt(self):
        """Ctrl+C, as the terminal gives it to the script; then the processes left after it."""
        self.process.send_signal(signal.SIGINT)
        try:
            self.process.wait(60)
        except subprocess.TimeoutExpired:
            pass
        # Whatever outlived it is a fault of the watch; it is ended here so that the test leaves none.
        time.sleep(0.5)
        left = self.processes()
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return left


def status():
    found = subprocess.run(["git", "status", "--porcelain", "--ignored=no"], cwd=SOURCE, capture_output=True, text=True)
    return found.stdout if found.returncode == 0 else None


def ask(port, method, path, host):
    """One request, its path sent as it is written here (no client tidies it); status and body."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    try:
        connection.putrequest(method, path, skip_host=True, skip_accept_encoding=True)
        if host is not None:
            connection.putheader("Host", host)
        connection.endheaders()
        answer = connection.getresponse()
        body = answer.read() if "event-stream" not in (answer.getheader("Content-Type") or "") else answer.fp.readline() + answer.fp.readline() + answer.fp.readline()
        return answer.status, body.decode(errors="replace"), answer.getheader("Content-Type") or ""
    finally:
        connection.close()


def rows(token, port):
    """Each request: what it is, its method, its path, its Host, and the status that it must get;
    a row with 200 names what the answer must hold."""
    here = f"127.0.0.1:{port}"
    wrong = "x" * len(token)
    return [
        ("the page, with its token", "GET", f"/{token}/", here, 200, PAGE),
        ("the page, by the name localhost", "GET", f"/{token}/index.html", f"localhost:{port}", 200, PAGE),
        ("its facts, which name their version", "GET", f"/{token}/facts.js?version=1", here, 200, "window.EXPLORER_LIVE"),
        ("its updates, as server-sent events", "GET", f"/{token}/events", here, 200, "data: {"),
        ("no token", "GET", "/index.html", here, 403, None),
        ("no token, the top", "GET", "/", here, 403, None),
        ("a wrong token", "GET", f"/{wrong}/index.html", here, 403, None),
        ("the token in the query only", "GET", f"/index.html?token={token}", here, 403, None),
        ("a foreign Host", "GET", f"/{token}/", f"fauna.example:{port}", 421, None),
        ("a foreign Host without a port", "GET", f"/{token}/", "fauna.example", 421, None),
        ("the loopback's address at another port", "GET", f"/{token}/", f"127.0.0.1:{port + 1}", 421, None),
        ("no Host", "GET", f"/{token}/", None, 421, None),
        ("..", "GET", f"/{token}/../CMakeCache.txt", here, 403, None),
        ("%2e%2e", "GET", f"/{token}/%2e%2e/CMakeCache.txt", here, 403, None),
        ("%2E%2E%2F", "GET", f"/{token}/%2E%2E%2FCMakeCache.txt", here, 403, None),
        ("..%2f, from a folder inside", "GET", f"/{token}/facts/..%2f..%2fCMakeCache.txt", here, 403, None),
        ("%252e%252e%252f, encoded twice", "GET", f"/{token}/%252e%252e%252fCMakeCache.txt", here, 403, None),
        ("a backslash", "GET", f"/{token}/..%5cCMakeCache.txt", here, 403, None),
        ("a symbolic link out of the folder", "GET", f"/{token}/outside.txt", here, 403, None),
        ("a folder", "GET", f"/{token}/facts/", here, 403, None),
        ("a folder, without its slash", "GET", f"/{token}/facts", here, 403, None),
        ("a POST", "POST", f"/{token}/", here, 405, None),
        ("a PUT", "PUT", f"/{token}/index.html", here, 405, None),
        ("a DELETE", "DELETE", f"/{token}/facts.js", here, 405, None),
    ]


def other_addresses():
    """This machine's IPv4 addresses but the loopback's."""
    for command in (["ip", "-4", "-o", "addr", "show"], ["hostname", "-I"]):
        try:
            text = subprocess.run(command, capture_output=True, text=True, timeout=10).stdout
        except (OSError, subprocess.TimeoutExpired):
            continue
        found = re.findall(r"\b(\d+\.\d+\.\d+\.\d+)(?:/\d+)?\b", text)
        found = [a for a in dict.fromkeys(found) if not a.startswith("127.") and not a.endswith(".255")]
        if found:
            return found
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if os.path.dirname(build) != os.path.join(SOURCE, "build"):
        print(f"watch_test: skipped: {build} is not a preset's folder of {SOURCE}/build, which scripts/explore.sh builds")
        return 77
    preset = os.path.basename(build)
    before = status()

    watch = Watch(preset)
    if not watch.until(lambda line: line.startswith("http://")):
        check(False, "the watch serves the explorer", "\n".join(watch.said[-20:]))
        watch.interrupt()
        return 1
    m = re.fullmatch(r"http://127\.0\.0\.1:(\d+)/([\w-]+)/", watch.address)
    check(m is not None, "the address is the loopback's, at a port, with a token", watch.address)
    port, token = int(m[1]), m[2]
    # A link out of the explorer's folder, to the build's own cache.
    outside = os.path.join(build, "explorer", "outside.txt")
    if os.path.lexists(outside):
        os.remove(outside)
    os.symlink(os.path.join("..", "CMakeCache.txt"), outside)
    try:
        for what, method, path, host, expected, holds in rows(token, port):
            try:
                got, body, kind = ask(port, method, path, host)
            except (OSError, http.client.HTTPException) as e:
                check(False, f"{what}: {method} {path} is answered", repr(e))
                continue
            if expected == 200:
                check(got == 200 and holds in body, f"{what}: {method} {path} gets 200 with the file", f"{got}, {body[:120]!r}")
            else:
                check(got == expected and SECRET not in body and PAGE not in body and "EXPLORER" not in body,
                      f"{what}: {method} {path} is refused with {expected}, and nothing served", f"{got}, {body[:120]!r}")
    finally:
        os.remove(outside)

    addresses = other_addresses()
    if not addresses:
        print("watch_test: skipped the other addresses: this machine has none but the loopback's")
    for address in addresses:
        try:
            socket.create_connection((address, port), timeout=3).close()
            refused = False
        except OSError:
            refused = True
        check(refused, f"a connection to {address}, another address of this machine, is refused")

    left = watch.interrupt()
    check(not left, "after Ctrl+C while the watch waits, no process of it is left", str(left))
    try:
        socket.create_connection(("127.0.0.1", port), timeout=3).close()
        closed = False
    except OSError:
        closed = True
    check(closed, "after Ctrl+C the port is closed")
    check(status() == before, "after Ctrl+C git status is as it was", f"{before!r} before, {status()!r} after")

    # Ctrl+C during the first read, while gdb and the reading tools run in their group.
    watch = Watch(preset)
    reading = watch.until(lambda line: line.startswith("explore: reading build/"))
    # The reader says its line as it starts, before its own tools (objdump, gdb) have started:
    # they are looked for a while, not at once.
    running = watch.processes()
    deadline = time.monotonic() + 30
    while reading and len(running) <= 2 and time.monotonic() < deadline and watch.process.poll() is None:
        time.sleep(0.05)
        running = watch.processes()
    check(reading and len(running) > 2, "the first read runs, in processes of the watch's own", f"{len(running)} processes")
    left = watch.interrupt()
    check(not left, "after Ctrl+C during the first read, no process of the watch is left", str(left))
    check(status() == before, "after it git status is as it was", f"{before!r} before, {status()!r} after")
    if before is None:
        print("watch_test: the tree is no git clone here: git status was not compared")
    print(f"watch_test: {'FAILED' if failed else 'passed'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
