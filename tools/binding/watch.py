#!/usr/bin/env python3
"""watch.py: scripts/explore.sh --watch. Explores the working tree once, as scripts/explore.sh
does, serves the explorer that it writes to this machine's own browser, and then follows the
learner's saves: each save of a program's source (its folder, rtl/, or the experiments' table
tools/experiments.json) builds and reads only what it changed, and the open page shows the
new view by itself. First the programs of the saved folder, both builds, and their views
(page.py views), so that the new instructions are on the page within a few seconds; then the
whole of scripts/explore.sh, which builds and reads the experiments and records the run under
gdb, mostly from what binding-cache/ keeps. A save that does not compile leaves the last good
view on the page, with the compiler's message at the line that it names.

The server lets no one else in (http.server, the standard library's): it listens on 127.0.0.1
only, on a port that the system chooses, and every request names a random token as the first
part of its path, which the printed address holds, so that the page's own requests (its script,
its facts, its events) carry it by being relative. A request without it, with another Host than
the loopback's (a web page that reaches the machine through a name of its own), with a method
other than GET or HEAD, or for anything but a file inside the explorer's folder, is refused.
The updates are server-sent events, which Chromium, WebKit and Firefox all have.

Files are watched through the kernel's notifications (inotify, by Debian's python3-watchdog);
where watchdog is not there, by looking at them every half second. Ctrl+C ends the watch and
every process that it started: each build and read runs in a process group of its own.
"""

import argparse
import hashlib
import http.server
import json
import os
import re
import secrets
import signal
import subprocess
import sys
import threading
import time
import urllib.parse

from experiments import EXPERIMENTS, TABLE
from names import FOLDER
from writing import PAGE_WORDS

# The status lines that the open page shows ("The watch is …"); the terminal's stay here.
SAY = PAGE_WORDS["watch"]

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
# The learner's sources: each program's folder and the run-time layer, by their folders; and the
# experiments' table (TABLE), which changes no program but every experiment.
FOLDERS = sorted(set(FOLDER.values()) | {"rtl"})
SOURCE = re.compile(r"\.(?:h|hpp|cpp|cc|c|txt)$")
# An editor saves in a burst (a backup, a temporary file, a rename): the build starts once the
# tree has been quiet this long.
QUIET = 0.05
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".json": "application/json",
         ".svg": "image/svg+xml", ".png": "image/png", ".css": "text/css; charset=utf-8"}


def say(text):
    print(f"explore: {text}", file=sys.stderr, flush=True)


class Board:
    """What the open pages are told: the version of facts.js on disk, what is being done, and the
    errors of the last build, if it failed. Each change bumps serial, which the events follow."""

    def __init__(self):
        self.lock = threading.Condition()
        self.version = 0
        self.doing = ""
        self.errors = None
        self.left_out = []
        self.done_at = ""
        self.serial = 0
        self.closed = False

    def set(self, **changes):
        with self.lock:
            for key, value in changes.items():
                setattr(self, key, value)
            self.serial += 1
            self.lock.notify_all()

    def published(self):
        """facts.js has been replaced by a new build's: the pages load it."""
        with self.lock:
            self.version += 1
            self.done_at = time.strftime("%H:%M:%S")
            self.serial += 1
            self.lock.notify_all()

    def state(self):
        return dict(version=self.version, doing=self.doing, errors=self.errors, left_out=self.left_out, done_at=self.done_at)


def handler_for(folder, token, board):
    """The request handler of one watch: its folder, its token, its board."""
    root = os.path.realpath(folder)
    prefix = f"/{token}/"

    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "fauna-explore"
        sys_version = ""
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass  # the terminal is the learner's: it says what the watch does, not each request

        def refuse(self, status, why, allow=None):
            body = f"{status} {why}\n".encode()
            self.send_response(status)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            if allow:
                self.send_header("Allow", allow)
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)

        def allowed(self):
            """The path inside the folder that the request names, or None once it is refused."""
            port = self.server.server_address[1]
            if self.headers.get("Host") not in (f"127.0.0.1:{port}", f"localhost:{port}"):
                self.refuse(421, "this server answers only for 127.0.0.1 and localhost")
                return None
            path = self.path.split("?", 1)[0]
            if not (path.startswith(prefix) and secrets.compare_digest(path[: len(prefix)], prefix)):
                self.refuse(403, "no token, or not this watch's")
                return None
            if self.command not in ("GET", "HEAD"):
                self.refuse(405, "this server only shows files", allow="GET, HEAD")
                return None
            name = urllib.parse.unquote(path[len(prefix):], errors="strict")
            # Decoded once, a path holds no escape, no backslash and no step up or aside: a name
            # encoded twice, or one that climbs, is refused, not looked for.
            parts = name.split("/")
            if "%" in name or "\\" in name or "\0" in name or any(p in (".", "..") for p in parts) or "" in parts[:-1]:
                self.refuse(403, "not a name of a file in the explorer's folder")
                return None
            if name == "":
                name = "index.html"
            # Links are followed and the place they lead to must be inside the folder still.
            real = os.path.realpath(os.path.join(root, name))
            if os.path.commonpath([root, real]) != root:
                self.refuse(403, "outside the explorer's folder")
                return None
            return name, real

        def do_GET(self):
            found = self.allowed()
            if found is None:
                return
            name, real = found
            if name == "events":
                return self.events()
            if not os.path.isfile(real):
                return self.refuse(403 if os.path.isdir(real) else 404, "a folder is not shown" if os.path.isdir(real) else "no such file")
            with board.lock:
                # facts.js is read with the version that it is, so that the page knows what it has.
                try:
                    with open(real, "rb") as f:
                        body = f.read()
                except OSError:
                    return self.refuse(404, "no such file")
                if name == "facts.js":
                    body += f"window.EXPLORER_LIVE = {json.dumps(dict(version=board.version))};\n".encode()
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            self.headers_common()
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)

        do_HEAD = do_GET

        def do_POST(self):
            self.allowed() and self.refuse(405, "this server only shows files", allow="GET, HEAD")

        do_PUT = do_DELETE = do_PATCH = do_OPTIONS = do_POST

        def headers_common(self):
            self.send_header("Cache-Control", "no-store")
            self.send_header("X-Content-Type-Options", "nosniff")
            self.send_header("Referrer-Policy", "no-referrer")

        def events(self):
            """The board, as server-sent events: its state now, and again at each change."""
            self.send_response(200)
            self.send_header("Content-Type", "text/event-stream")
            self.headers_common()
            self.end_headers()
            if self.command == "HEAD":
                return
            seen = -1
            try:
                self.wfile.write(b"retry: 1000\n\n")
                while True:
                    with board.lock:
                        board.lock.wait_for(lambda: board.serial != seen or board.closed, timeout=15)
                        if board.closed:
                            return
                        fresh, seen, state = board.serial != seen, board.serial, board.state()
                    self.wfile.write(f"data: {json.dumps(state)}\n\n".encode() if fresh else b": still here\n\n")
                    self.wfile.flush()
            except OSError:
                return  # the page has gone
            finally:
                self.close_connection = True

    return Handler


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    # A port that the system chooses is free; it is never taken over from a server still there.
    allow_reuse_address = False


def serve(folder, token, board):
    """The server of one watch, on 127.0.0.1 at a port that the system chooses, serving in a
    thread of its own."""
    server = Server(("127.0.0.1", 0), handler_for(folder, token, board))
    threading.Thread(target=server.serve_forever, name="server", daemon=True).start()
    return server


class Changes:
    """The saves that the watch has not built yet: the files whose content changed, by path from
    the top of the tree. A file saved with the content that it had is no change."""

    def __init__(self):
        self.lock = threading.Condition()
        self.paths = set()
        self.last = 0.0
        self.known = {}

    def remember(self):
        for path in watched_files():
            self.known[path] = content_of(path)

    def saw(self, path):
        path = os.path.relpath(os.path.abspath(path), ROOT)
        if not wanted(path):
            return
        now = content_of(path)
        with self.lock:
            if self.known.get(path) == now:
                return
            self.known[path] = now
            self.paths.add(path)
            self.last = time.monotonic()
            self.lock.notify_all()

    def pending(self):
        with self.lock:
            return bool(self.paths)

    def take(self, stop):
        """The saves of one burst, once the tree has been quiet for a moment; none where stopped."""
        with self.lock:
            self.lock.wait_for(lambda: self.paths or stop.is_set())
            while not stop.is_set() and time.monotonic() - self.last < QUIET:
                self.lock.wait(QUIET)
            paths, self.paths = self.paths, set()
            return paths


def wanted(path):
    parts = path.split(os.sep)
    if path == TABLE:
        return True
    name = parts[-1]
    return parts[0] in FOLDERS and len(parts) > 1 and SOURCE.search(name) and not name.startswith((".", "#"))


def watched_files():
    for folder in FOLDERS:
        for top, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                path = os.path.relpath(os.path.join(top, name), ROOT)
                if wanted(path):
                    yield path
    yield TABLE


def content_of(path):
    try:
        with open(os.path.join(ROOT, path), "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except OSError:
        return None


def watch_files(changes, stop):
    """Follows the saves: by the kernel's notifications where watchdog is there, else by looking."""
    try:
        from watchdog.events import FileSystemEventHandler
        from watchdog.observers import Observer
    except ImportError:
        say("python3-watchdog is not there: looking at the files every half second instead")
        threading.Thread(target=poll_files, args=(changes, stop), name="poll", daemon=True).start()
        return None

    class Saved(FileSystemEventHandler):
        def on_any_event(self, event):
            if event.is_directory or event.event_type not in ("created", "modified", "moved", "deleted", "closed"):
                return
            changes.saw(getattr(event, "dest_path", None) or event.src_path)

    observer = Observer()
    for folder in FOLDERS:
        observer.schedule(Saved(), os.path.join(ROOT, folder), recursive=True)
    observer.schedule(Saved(), os.path.dirname(os.path.join(ROOT, TABLE)), recursive=False)
    observer.daemon = True
    observer.start()
    return observer


def poll_files(changes, stop):
    while not stop.wait(0.5):
        for path in watched_files():
            changes.saw(os.path.join(ROOT, path))


# A compiler's diagnostic: file:line:column: error: message, and the lines that show it.
DIAGNOSTIC = re.compile(r"^(?P<file>[^\s:][^:]*):(?P<line>\d+):(?:(?P<column>\d+):)? (?P<kind>fatal error|error): (?P<message>.*)$")
# make names the target whose build failed: experiments/CMakeFiles/NAME.dir/...
FAILED = re.compile(r"\*\*\* \[[^\]]*CMakeFiles/([\w.+-]+)\.dir/")


def errors_of(output, build_dir):
    """What a failed build says, for the page: the compiler's errors, each with its file (from the
    top of the tree, or of an experiment's copy), line and the lines that show it; the experiment
    that failed where one did; and the build's last lines where it named no line."""
    lines = output.splitlines()
    found = []
    for i, line in enumerate(lines):
        m = DIAGNOSTIC.match(line)
        if not m:
            continue
        path = os.path.abspath(os.path.join(build_dir, m["file"]))
        shown, experiment = os.path.relpath(path, ROOT), None
        copies = os.path.join(os.path.abspath(build_dir), "experiments") + os.sep
        if path.startswith(copies):
            # An experiment's copy of the program's folder: experiments/NAME_sources/FILE.
            copy, _, rest = path[len(copies):].partition(os.sep)
            experiment = copy.removesuffix("_sources")
            shown = rest
        context = []
        for after in lines[i + 1 : i + 8]:
            if not re.match(r"^\s*(\d+\s*)?\|", after):
                break
            context.append(after)
        error = dict(file=shown, line=int(m["line"]), column=int(m["column"] or 0), message=m["message"],
                     experiment=experiment, shows=context)
        # A header's error comes once for each source that includes it, in each build.
        if error not in found:
            found.append(error)
        if len(found) == 8:
            break
    # An experiment is named only where the programs built: where they did not, the experiments,
    # copies of their folders, fail with them, and the programs' errors say why.
    failed = [name for name in dict.fromkeys(FAILED.findall(output)) if name in EXPERIMENTS]
    if any(e["experiment"] is None for e in found):
        failed = []
    for line in lines:
        # The copy of an experiment whose edit no longer applies: "NAME: expected ..."
        m = re.match(r"^(\w+): expected \d+ of ", line)
        if m and m[1] in EXPERIMENTS and m[1] not in failed:
            failed.append(m[1])
    experiments = [dict(name=name, title=EXPERIMENTS[name]["name"]) for name in failed]
    tail = [line for line in lines if line.strip()][-20:]
    return dict(errors=found, experiments=experiments, text="\n".join(tail))


class Watch:
    def __init__(self, preset, python):
        self.preset = preset
        self.python = python
        self.build_dir = os.path.join(ROOT, "build", preset)
        self.out = os.path.join(self.build_dir, "explorer")
        self.board = Board()
        self.changes = Changes()
        self.stop = threading.Event()
        self.children = set()
        self.child_lock = threading.Lock()

    def start_child(self, argv):
        """Starts a command in a process group of its own, which Ctrl+C ends whole; None once the
        watch is stopping."""
        with self.child_lock:
            if self.stop.is_set():
                return None
            child = subprocess.Popen(argv, cwd=ROOT, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     text=True, errors="replace", start_new_session=True, env=dict(os.environ, FAUNA_EXPLORE_PRESET=self.preset))
            self.children.add(child)
            return child

    def finish(self, child, doing=None):
        """The output of a command that start_child started, and whether it succeeded. doing(line)
        is told each line as it comes."""
        if child is None:
            return False, ""
        output = []
        for line in child.stdout:
            output.append(line)
            if doing:
                doing(line.rstrip("\n"))
        child.wait()
        with self.child_lock:
            self.children.discard(child)
        return child.returncode == 0 and not self.stop.is_set(), "".join(output)

    def run(self, argv, doing=None):
        return self.finish(self.start_child(argv), doing)

    def end_children(self):
        with self.child_lock:
            children = list(self.children)
        for child in children:
            # The group whole, the leader and everything that it started, even where it has ended.
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(child.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    child.wait(3)
                except subprocess.TimeoutExpired:
                    pass

    def doing(self, what):
        self.board.set(doing=what)
        if what:
            say(what)

    def failed(self, output, what):
        errors = errors_of(output, self.build_dir)
        self.board.set(doing="", errors=errors)
        say(what)
        for e in errors["errors"]:
            where = f"the experiment {e['experiment']}'s copy of {e['file']}" if e["experiment"] else e["file"]
            say(f"  {where}:{e['line']}: {e['message']}")
        if not errors["errors"]:
            print(errors["text"], file=sys.stderr)

    def whole(self):
        """scripts/explore.sh as it runs without --watch: the whole build, read and explorer."""
        def step(line):
            # Its last lines name the file to open, which the watch serves instead.
            if line.startswith(("explore: the explorer of this tree is written", "file://")):
                return
            print(line, file=sys.stderr, flush=True)
            m = re.match(r"^explore: (?!still )(building|reading|writing|configuring)(.*)$", line)
            if m:
                self.board.set(doing=SAY["step"].format(doing=m[1] + m[2]))
        self.board.set(doing=SAY["whole"])
        ok, output = self.run([os.path.join(ROOT, "scripts", "explore.sh")], step)
        if self.stop.is_set():
            return False
        if not ok and self.changes.pending():
            # A save came while it built: what failed may be that save's half, and the next build
            # tells.
            return False
        if not ok:
            log = os.path.join(self.build_dir, "explore-build.log")
            built = ""
            if "its whole output is in" in output and os.path.exists(log):
                with open(log, errors="replace") as f:
                    built = f.read()
            self.failed(built + output, "the build or the read failed: the page keeps the last view that built")
            return False
        # An experiment that the save keeps from compiling, or whose edit no longer applies, is
        # left out, and the build and the read go on: the page says which, as they do.
        left = list(dict.fromkeys(line.removeprefix("experiments: ").rstrip() for line in output.splitlines()
                                  if line.startswith("experiments: ")))
        self.board.set(doing="", errors=None, left_out=left)
        self.board.published()
        return True

    def programs(self, programs):
        """The programs' own builds and views, without the experiments: the new instructions."""
        names = SAY["and"].join(programs)
        folders = {FOLDER[p] for p in programs}
        target = f"binding_programs_{folders.pop()}" if len(folders) == 1 else "binding_programs"
        self.doing(SAY["building"].format(names=names))
        started = time.monotonic()
        build = os.path.join(self.build_dir, "tests", "binding", "build.json")
        reader = [self.python, os.path.join(HERE, "page.py"), "views", "--build", build, "--out", self.out, *programs]
        # The sources compiled again for the read, beside the build, which they do not need.
        beside = self.start_child(reader + ["--sources-only"])
        ok, output = self.run(["cmake", "--build", "--preset", self.preset, "--target", target])
        self.finish(beside)
        if not ok:
            if not self.stop.is_set():
                self.failed(output, f"{names} did not build: the page shows the compiler's message and keeps the last view that built")
            return False
        self.doing(SAY["reading"].format(names=names))
        ok, output = self.run(reader)
        if not ok:
            if not self.stop.is_set():
                self.failed(output, f"reading {names} failed")
            return False
        self.board.set(doing=SAY["rest"], errors=None)
        self.board.published()
        say(f"the new instructions of {names} are on the page, {time.monotonic() - started:.1f} s after the build began")
        return True

    def work(self):
        """Builds each burst of saves: the programs that it changed first, then, unless more saves
        came meanwhile, the whole explorer. One build at a time, so the tree is never built twice
        at once; saves that come during a build go into the next."""
        owed = False
        while not self.stop.is_set():
            paths = self.changes.take(self.stop) if not owed or self.changes.pending() else set()
            if self.stop.is_set():
                return
            if paths:
                say("saved: " + ", ".join(sorted(paths)))
            affected = [p for p in FOLDER if any(path.split(os.sep)[0] in (FOLDER[p], "rtl") for path in paths)]
            if affected:
                owed = self.programs(affected)
                if not owed:
                    continue
            elif paths:
                owed = True
            if owed and not self.changes.pending():
                self.whole()
                owed = False

    def start(self):
        token = secrets.token_urlsafe(24)
        server = serve(self.out, token, self.board)
        observer = watch_files(self.changes, self.stop)
        self.changes.remember()
        worker = None
        try:
            if not self.whole() and not os.path.exists(os.path.join(self.out, "facts.js")):
                say("the first build failed and there is no explorer of this tree yet: mend it, then run this again")
                return 1
            self.board.set(doing="")
            address = f"http://127.0.0.1:{server.server_address[1]}/{token}/"
            say("watching your saves; open this address in a browser on this machine (Ctrl+C ends the watch):")
            print(address, flush=True)
            worker = threading.Thread(target=self.work, name="worker", daemon=True)
            worker.start()
            self.stop.wait()
        except KeyboardInterrupt:
            pass
        finally:
            self.stop.set()
            with self.changes.lock:
                self.changes.lock.notify_all()
            self.end_children()
            self.board.set(closed=True)
            server.shutdown()
            server.server_close()
            if observer is not None:
                observer.stop()
            if worker is not None:
                worker.join(10)
            self.end_children()
        say("the watch has ended")
        return 0


def interrupted(*_):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preset", default="default")
    args = parser.parse_args()
    # Ctrl+C and a plain kill end the watch alike: each stops the builds and the server. Both are
    # set here, since a shell starts a command in the background with Ctrl+C ignored.
    signal.signal(signal.SIGINT, interrupted)
    signal.signal(signal.SIGTERM, interrupted)
    return Watch(args.preset, sys.executable).start()


if __name__ == "__main__":
    sys.exit(main())
