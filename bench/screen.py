#!/usr/bin/env python3
"""screen.py: bench/explore's second part: from a save to the screen. Runs scripts/explore.sh
--watch in a tree that is built and explored already, opens the page that it serves in headless
Chromium (the browser suite's driver, tests/browser/explorer_test.py), and times, for each run,
a save of an edit of fauna/zvire.h (the cat's word) until the page shows the new instruction, and
until the watch has read the rest (the experiments, the run recorded under gdb). Before each run
the reads that the watch keeps (binding-cache/) are put back as they were before the edit, so
that each run reads the edit afresh, as a learner's first save of it does.

  screen.py --tree TREE --cache SAVED --runs N [--write]

With --write the figures are kept in bench/explore.json, under the number of cores, and the
performance page's section on them is written anew (bench/explore_page.py).
"""

import argparse
import datetime
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "browser"))
import explorer_test as browser  # noqa: E402
import explore_page  # noqa: E402

# Waits in the page, without a round trip of the driver for each look, until the condition holds.
UNTIL = """const [condition, operand] = args;
const holds = new Function("operand", condition);
const began = performance.now();
while (!holds(operand)) {
  if (performance.now() - began > 60000) return false;
  await new Promise((r) => setTimeout(r, 10));
}
return true;"""
SHOWS = "return [...document.querySelectorAll('#instructions .row.ins')].some((el) => el.textContent.includes(operand))"
IDLE = "const l = document.getElementById('watch'); return l && !l.hidden && l.dataset.doing === ''"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", required=True)
    parser.add_argument("--cache", required=True, help="binding-cache as it was before the edit, put back before each run")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--write", action="store_true", help="keep the figures, and write them into docs/performance.md")
    args = parser.parse_args()
    cores = len(os.sched_getaffinity(0))
    out = tempfile.mkdtemp(prefix="fauna-screen-")
    source = os.path.join(args.tree, "fauna", "zvire.h")
    with open(source) as f:
        original = f.read()
    said = '    std::string Zvuky() const { return "mnouka"; }'
    edited = original.replace(said, said.replace("mnouka", "mnau"))
    new, old = browser.immediate("mnau"), browser.immediate("mnou")
    cache = os.path.join(args.tree, "build", "default", "binding-cache")
    watch = browser.Watch(os.path.abspath(args.tree), out)
    driver = None
    try:
        address = watch.served()
        if address is None:
            raise SystemExit(f"bench/explore: the watch served nothing; see {watch.log.name}")
        driver = browser.Chromium(out, None)

        def until(condition, operand=""):
            if not driver.run(UNTIL, condition, operand):
                raise SystemExit(f"bench/explore: the page never showed it; see {watch.log.name}")

        driver.open(f"{address}#program=fauna&build=optimized&fn=tri_zvirata()")
        until(SHOWS, old)
        until(IDLE)
        figures = dict(shown=[], whole=[], loads=[])
        for run in range(1, args.runs + 1):
            shutil.rmtree(cache)
            shutil.copytree(args.cache, cache, symlinks=True)
            began = time.monotonic()
            with open(source, "w") as f:
                f.write(edited)
            until(SHOWS, new)
            shown = time.monotonic() - began
            until(IDLE)
            whole = time.monotonic() - began
            with open("/proc/loadavg") as f:
                load = f.read().split()[0]
            figures["shown"].append(round(shown, 1))
            figures["whole"].append(round(whole, 1))
            figures["loads"].append(float(load))
            print(f"bench/explore: save to screen, run {run}: the new instruction {shown:.1f} s after the save, "
                  f"the experiments and the recorded run {whole:.1f} s after it, on {cores} cores, load {load}", flush=True)
            with open(source, "w") as f:
                f.write(original)
            until(SHOWS, old)
            until(IDLE)
        if args.write:
            commit = browser.output(["git", "-C", args.tree, "log", "-1", "--format=%h"]).strip()
            explore_page.record(cores, dict(shown=figures["shown"], whole=figures["whole"],
                                            load=f"{min(figures['loads']):g} to {max(figures['loads']):g}",
                                            date=datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d"), commit=commit))
            print(f"bench/explore: wrote the figures on {cores} cores into bench/explore.json and docs/performance.md", flush=True)
    finally:
        with open(source, "w") as f:
            f.write(original)
        if driver is not None:
            driver.quit()
        watch.stop()
        shutil.rmtree(out, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
