#!/usr/bin/env python3
"""explorer_test.py: the explorer page in real browsers, driven as a learner uses it. One table of
control, action and expected effect is run in each engine that readers have: Chromium (Blink),
WebKitGTK (WebKit) and Firefox (Gecko). The page is opened from the file with the network off.
What the page shows is held against the binaries themselves (readelf, objdump, nm), not against
the page's own facts. Each view is judged by axe-core and by a check that no two pieces of text
overlap, at 1280 and at 390 px, and saved as a screenshot into the output folder. The lesson and
its reference are rows of the same table, as pages of their own: judged at both widths, and their
links to each other followed.

  explorer_test.py --page PAGE --build BUILD.json --out FOLDER --npm NODE_MODULES [--engine NAME]... [--only PATTERN]

CHROMIUM, CHROMEDRIVER, WEBKITWEBDRIVER, MINIBROWSER and FIREFOX name a browser or its driver
where it is not where Debian puts it.
"""

import argparse
import difflib
import glob
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "binding"))
import binaries  # noqa: E402  (the toolchain that a page records, as binding.page reads it)
import facts  # noqa: E402  (the page's facts.js, as the pages' tools read it)
from names import EXPLORER, FOLDER, NATIVE, PLATFORMS, TISK  # noqa: E402  (the project's names: tools/names.json)

# The view that the explorer opens with.
DEFAULT = {key: EXPLORER["address"][key] for key in ("platform", "program", "build")}
WIDTHS = (1280, 390)
SPLIT = " (split-off part)"  # how the page names a part that the compiler split off a function


# ---- The binaries ------------------------------------------------------------------------------

def output(argv):
    return subprocess.run(argv, check=True, capture_output=True, text=True).stdout


_symbols = {}


def symbols(nm, path):
    """Every symbol of the binary by its demangled name: (address, size)."""
    if path not in _symbols:
        found = {}
        for line in output([nm, "-C", "-S", "--defined-only", path]).splitlines():
            m = re.match(r"^([0-9a-f]+) (?:([0-9a-f]+) )?\S (.*)$", line)
            if m:
                name = m.group(3).replace("[abi:cxx11]", "")
                at = (int(m.group(1), 16), int(m.group(2) or "0", 16))
                found.setdefault(name, at)
                found.setdefault(name.replace("(anonymous namespace)::", ""), at)  # as the page names it
        _symbols[path] = found
    return _symbols[path]


def instructions_of_line(build, path, function, file, line):
    """The addresses of the function's instructions that the line table gives to file:line: each
    instruction belongs to the last row of readelf's decoded line table at or before it."""
    start, size = symbols(build["nm"], path)[function]
    readelf = build["objdump"].replace("objdump", "readelf")
    rows = []
    for text in output([readelf, "--debug-dump=decodedline", path]).splitlines():
        m = re.match(r"^(\S+)\s+(\d+|-)\s+(0x[0-9a-f]+)\b", text)
        if m:
            rows.append((int(m.group(3), 16), m.group(1), m.group(2)))
    rows.sort(key=lambda r: r[0])
    listing = output([build["objdump"], "-d", "--no-show-raw-insn", f"--start-address={start:#x}", f"--stop-address={start + size:#x}", path])
    marked = set()
    for text in listing.splitlines():
        m = re.match(r"^\s+([0-9a-f]+):", text)
        if not m:
            continue
        address = int(m.group(1), 16)
        governing = [r for r in rows if r[0] <= address][-1]
        if governing[1] == file and governing[2] == str(line):
            marked.add(address)
    return marked


def executable(build, program, kind):
    """The binary that a view of the native platform is read from."""
    if program in build["experiments"]:
        return build["experiments"][program][kind]
    return build["programs"][program][kind]


def line_of(build, folder, file, text):
    with open(os.path.join(build["source_dir"], folder, file)) as f:
        return next(i + 1 for i, line in enumerate(f) if text in line)


# ---- The engines: each a thin driver with the same few commands ---------------------------------

# The script around a body that the test runs in the page: its value may be a promise.
ASYNC = """const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve().then(() => (async function () { %s }).apply(null, args))
  .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error) }));"""

KEY_NAMES = {"ArrowDown": Keys.ARROW_DOWN, "ArrowUp": Keys.ARROW_UP, "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT,
             "Home": Keys.HOME, "End": Keys.END, "Enter": Keys.ENTER, "Tab": Keys.TAB}


class Selenium:
    """Chromium and WebKit, through their WebDriver."""
    height = 900

    def open(self, url):
        self.driver.get("about:blank")
        self.driver.get(url)

    def size(self, width, height=900):
        self.height = height
        self.driver.set_window_size(width, height)

    def click(self, css):
        element = self.driver.find_element(By.CSS_SELECTOR, css)
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
        element.click()

    def choose(self, css, value):
        Select(self.driver.find_element(By.CSS_SELECTOR, css)).select_by_value(value)

    def keys(self, css, keys):
        for key in keys:  # found again for each key: a key may draw the element anew
            self.driver.find_element(By.CSS_SELECTOR, css).send_keys(KEY_NAMES[key])

    def press(self, keys):
        """Keys to whatever has the focus, as a hand on the keyboard sends them."""
        chain = ActionChains(self.driver)
        for key in keys:
            if key == "Shift+Tab":
                chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            else:
                chain.send_keys(KEY_NAMES[key])
        chain.perform()

    def back(self):
        self.driver.back()

    def forward(self):
        self.driver.forward()

    def run(self, body, *args):
        answer = self.driver.execute_async_script(ASYNC % body, *args)
        if "error" in answer:
            raise RuntimeError(answer["error"])
        return answer["value"]

    def shot(self, file):
        width = self.run("return document.documentElement.clientWidth")
        height = self.run("return document.documentElement.scrollHeight")
        self.driver.set_window_size(self.driver.get_window_size()["width"], min(height + 120, 8000))
        self.driver.save_screenshot(file)
        self.driver.set_window_size(self.driver.get_window_size()["width"], self.height)
        return width

    def seen(self):
        """The errors that the page threw and the addresses it asked for, where the engine says."""
        return None, None

    def quit(self):
        self.driver.quit()


class Chromium(Selenium):
    name = "Chromium"

    def __init__(self, out, npm):
        options = webdriver.ChromeOptions()
        options.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser") or ""
        profile = tempfile.mkdtemp(prefix="chromium-", dir=out)
        for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--disable-default-apps", "--disable-extensions",
                         f"--user-data-dir={profile}", "--proxy-server=127.0.0.1:9", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                         "--hide-scrollbars", "--window-size=1280,900"):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        driver = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver")
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.driver.set_script_timeout(60)

    def seen(self):
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        asked = set()
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                asked.add(message["params"]["request"]["url"])
        return errors, sorted(asked)


class WebKit(Selenium):
    name = "WebKit"

    def __init__(self, out, npm):
        from selenium.webdriver.webkitgtk.options import Options
        options = Options()
        found = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
        options.binary_location = os.environ.get("MINIBROWSER") or (found[-1] if found else "MiniBrowser")
        options.add_argument("--automation")
        driver = os.environ.get("WEBKITWEBDRIVER") or shutil.which("WebKitWebDriver") or "WebKitWebDriver"
        # One connection for every command: WebKitWebDriver keeps each closed one open on its side,
        # and at a user's 1,024 open files it stopped answering halfway through the table.
        self.driver = webdriver.WebKitGTK(executable_path=driver, options=options, keep_alive=True)
        self.driver.set_script_timeout(60)
        self.size(1280)

    def choose(self, css, value):
        # The menu pressed first, as a learner presses it: WebKit's driver picks an option with no
        # press of its own, and WebKit leaves a history entry made without one out of Back.
        self.click(css)
        super().choose(css, value)


class Firefox:
    """Firefox over WebDriver BiDi, through a small Node bridge to puppeteer-core."""
    name = "Firefox"
    # Keys sent over WebDriver BiDi reach the page's own handlers, but Firefox (153 ESR) takes no
    # default action for them: Enter on a focused button or summary clicks nothing, as a
    # person's key would. What the page does by default is then asked for by a click.
    default_actions_by_keys = False

    def __init__(self, out, npm):
        firefox = os.environ.get("FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox") or "firefox-esr"
        profile = tempfile.mkdtemp(prefix="firefox-", dir=out)
        self.bridge = subprocess.Popen(["node", os.path.join(HERE, "bidi_bridge.js"), os.path.abspath(npm), firefox, profile],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.size(1280)

    def ask(self, op, **fields):
        self.bridge.stdin.write(json.dumps(dict(op=op, **fields)) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError("Firefox's bridge ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(answer["error"])
        return answer["value"]

    def open(self, url):
        self.ask("open", url=url)

    def size(self, width, height=900):
        self.ask("size", width=width, height=height)

    def click(self, css):
        self.ask("click", css=css)

    def choose(self, css, value):
        self.ask("choose", css=css, value=value)

    def keys(self, css, keys):
        self.ask("keys", css=css, keys=list(keys))

    def press(self, keys):
        self.ask("press", keys=list(keys))

    def back(self):
        self.ask("back")

    def forward(self):
        self.ask("forward")

    def run(self, body, *args):
        return self.ask("run", body=body, args=list(args))

    def shot(self, file):
        self.ask("shot", file=file)

    def seen(self):
        # Firefox tells of no file that it loads, so an empty log of requests would prove nothing:
        # only what it asked for beyond them counts, and that must be nothing.
        found = self.ask("errors")
        others = [u for u in found["requests"] if not u.startswith(("file://", "about:", "data:", "blob:"))]
        return found["errors"] + [f"asked for {u}" for u in others], None

    def quit(self):
        try:
            self.ask("quit")
        except RuntimeError:
            pass
        try:
            self.bridge.wait(timeout=30)
        except subprocess.TimeoutExpired:
            # puppeteer starts Firefox in a process group of its own and ends that group when
            # the bridge is terminated; a bridge killed outright would leave Firefox running.
            self.bridge.terminate()
            try:
                self.bridge.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.bridge.kill()
                self.bridge.wait()
            raise RuntimeError("Firefox's bridge did not end within 30 s of its quit, and was ended")


ENGINES = dict(chromium=Chromium, webkit=WebKit, firefox=Firefox)


# ---- What the page shows, read off the screen ---------------------------------------------------

SHOWN = """
const text = (css) => { const el = document.querySelector(css); return el ? el.textContent : null; };
const value = (id) => { const el = document.getElementById(id); return el ? el.value : null; };
const note = document.getElementById("viewnote");
return {
  program: value("program"), build: value("build"), platform: value("platform"),
  functionLabel: (document.getElementById("function").selectedOptions[0] || {}).textContent || null,
  functions: [...document.querySelectorAll("#function option")].map((o) => [o.value, o.textContent]),
  options: document.querySelectorAll("#program option").length,
  heading: text("#instructions .file"),
  file: text("#source .file"),
  rows: document.querySelectorAll("#instructions .row.ins").length,
  note: note && !note.hidden ? note.textContent : "",
  marked: [...document.querySelectorAll("#instructions .row.ins.marked")].map((el) => el.dataset.a),
  lines: [...document.querySelectorAll("#source .row.marked")].map((el) => el.dataset.key),
  active: (document.querySelector("#source .row.active") || {dataset: {}}).dataset.key || null,
  named: (document.querySelector("#instructions .row.active") || {dataset: {}}).dataset.a || null,
  namedUnseen: (() => {
    const row = document.querySelector("#instructions .row.ins.active"), pane = document.getElementById("instructions");
    if (!row) return null;
    const box = pane.getBoundingClientRect(), r = row.getBoundingClientRect(), head = pane.querySelector(".file");
    return r.top < box.top + (head ? head.offsetHeight : 0) - 1 || r.bottom > box.top + pane.clientHeight + 1;
  })(),
  unseen: (() => {
    // The marked rows that lie outside what their pane shows, below its sticky heading.
    const out = [];
    for (const pane of document.querySelectorAll(".pane")) {
      const box = pane.getBoundingClientRect(), head = pane.querySelector(".file");
      const top = box.top + (head ? head.offsetHeight : 0);
      for (const row of pane.querySelectorAll(".row.marked")) {
        const r = row.getBoundingClientRect();
        if (r.top < top - 1 || r.bottom > box.top + pane.clientHeight + 1) out.push(row.dataset.a || row.dataset.key);
      }
    }
    return out;
  })(),
  step: text("#step-count"), stepIns: text("#step-ins"), stepRole: (document.getElementById("step-ins") || {dataset: {}}).dataset.role || null,
  stepBody: text("#step-body"), focus: (document.getElementById("step-picture") || {dataset: {}}).dataset.focus || "",
  writes: [...document.querySelectorAll("#step-body tr[data-what=writes] .value")].map((el) => el.textContent),
  tables: document.querySelectorAll("#objects g.with-table").length, objectsNote: text("#objects-note"),
  calls: [...document.querySelectorAll('#instructions .row.ins[data-role="call"]')].map((el) => [el.dataset.kind || "", el.textContent, (el.querySelector(".jump") || {dataset: {}}).dataset.to || ""]),
  experimentCalls: text("#experiment-calls"),
  experimentText: (() => { const el = document.getElementById("experiment"); return el && !el.hidden ? el.innerText : null; })(),
  questionCode: document.querySelectorAll("#experiment-question code").length,
  answer: (() => {
    const d = document.getElementById("experiment-answer");
    if (!d || !d.getClientRects().length) return null;
    // A closed fold shows its summary alone: the fold is no taller than it.
    return {open: d.open, below: d.getBoundingClientRect().height - d.querySelector("summary").getBoundingClientRect().height,
            question: text("#experiment-question"), prints: [...d.querySelectorAll("#experiment-prints tbody tr td:last-child")].map((td) => td.innerText),
            pairs: [...d.querySelectorAll("#experiment-calls li")].map((li) => li.innerText)};
  })(),
  sourceHeads: [...document.querySelectorAll("#source .file")].map((el) => el.textContent),
  edits: [...document.querySelectorAll("#experiment-edit li")].map((li) => li.textContent),
  editedLines: [...document.querySelectorAll("#source .row.src.changed")].map((el) => [el.dataset.key, (el.querySelector(".note") || {}).textContent || ""]),
  disabled: Object.fromEntries(["build", "platform"].map((id) => [id, [...document.getElementById(id).options].filter((o) => o.disabled).map((o) => o.value)])),
  partWhy: (() => { const el = document.getElementById("function-why"); return el && !el.hidden && el.getClientRects().length ? el.textContent : ""; })(),
  why: Object.fromEntries(["build", "platform"].map((id) => { const el = document.getElementById(id + "-why"); return [id, el && !el.hidden && el.getClientRects().length ? el.textContent : ""]; })),
  zvire: [...document.querySelectorAll('#objects g.animal[data-type="Zvire"] text')].map((t) => t.textContent),
  lessonLinks: [...document.querySelectorAll("a[href]")].map((a) => a.getAttribute("href")).filter((h) => /binding/.test(h)),
  hash: location.hash,
  platformLabel: (document.getElementById("platform").selectedOptions[0] || {}).textContent || null,
  panels: [...document.querySelectorAll("[data-whose]")].filter((el) => el.getClientRects().length)
    .map((el) => [el.id, el.dataset.whose, el.hasAttribute("data-other"), el.textContent]),
  quoted: [...document.querySelectorAll("#viewnote bdi")].map((el) => el.textContent),
  wide: document.documentElement.scrollWidth - document.documentElement.clientWidth,
  focused: document.activeElement ? document.activeElement.id || document.activeElement.tagName : null,
  walkLook: ["walk-late", "walk-early"].map((id) => {
    const el = document.getElementById(id), style = getComputedStyle(el), before = getComputedStyle(el, "::before");
    return [el.getAttribute("aria-pressed"), [style.borderTopWidth, style.fontWeight, style.backgroundColor, before.content].join(" ")];
  }),
};
"""

# Every piece of text on the screen as the boxes of its lines, cut to what its scrolled
# ancestors let be seen; and the frames of the marked rows and steps. Two boxes of different
# texts that share more than a pixel each way overlap; so does a frame over another's text.
OVERLAPS = """
await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
window.scrollTo(0, 0);
document.querySelectorAll(".pane").forEach((pane) => { pane.scrollTop = 0; pane.scrollLeft = 0; });
const clips = new Map();
const clipOf = (el) => {
  if (!el || el === document.documentElement) return [-1e9, -1e9, 1e9, 1e9];
  if (clips.has(el)) return clips.get(el);
  let clip = clipOf(el.parentElement);
  const style = getComputedStyle(el);
  if (style.overflowX !== "visible" || style.overflowY !== "visible") {
    const r = el.getBoundingClientRect();
    clip = [Math.max(clip[0], r.left), Math.max(clip[1], r.top), Math.min(clip[2], r.right), Math.min(clip[3], r.bottom)];
  }
  clips.set(el, clip);
  return clip;
};
const boxes = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  if (!node.textContent.trim()) continue;
  const owner = node.parentElement;
  if (owner.closest("select, script, style, .hidden, [hidden], [aria-hidden=true]")) continue;
  if (getComputedStyle(owner).visibility === "hidden") continue;
  // A closed fold shows its summary alone; an engine may still lay out what it folds away.
  const fold = owner.closest("details");
  if (fold && !fold.open && !owner.closest("summary")) continue;
  const clip = clipOf(owner);
  let rects;
  if (owner.closest("svg")) rects = [owner.getBoundingClientRect()];
  else { const range = document.createRange(); range.selectNodeContents(node); rects = [...range.getClientRects()]; }
  for (const r of rects) {
    const box = [Math.max(r.left, clip[0]), Math.max(r.top, clip[1]), Math.min(r.right, clip[2]), Math.min(r.bottom, clip[3])];
    if (box[2] - box[0] > 1 && box[3] - box[1] > 1) boxes.push({ box, node, owner, what: node.textContent.trim().slice(0, 40) });
  }
}
const frames = [...document.querySelectorAll(".row.marked, ol.walk li.now")].map((el) => {
  const r = el.getBoundingClientRect(), c = clipOf(el.parentElement);
  return { box: [Math.max(r.left, c[0]), Math.max(r.top, c[1]), Math.min(r.right, c[2]), Math.min(r.bottom, c[3])], el };
});
const share = (a, b) => Math.min(a[2], b[2]) - Math.max(a[0], b[0]) > 1 && Math.min(a[3], b[3]) - Math.max(a[1], b[1]) > 1;
const found = [];
boxes.sort((a, b) => a.box[1] - b.box[1]);
for (let i = 0; i < boxes.length && found.length < 5; i++) {
  for (let j = i + 1; j < boxes.length && boxes[j].box[1] < boxes[i].box[3]; j++) {
    if (boxes[i].node !== boxes[j].node && share(boxes[i].box, boxes[j].box)) found.push(`"${boxes[i].what}" and "${boxes[j].what}"`);
  }
}
for (const frame of frames) {
  for (const b of boxes) {
    if (frame.box[2] > frame.box[0] && !frame.el.contains(b.owner) && share(frame.box, b.box) && found.length < 10) {
      found.push(`the frame of "${frame.el.textContent.trim().slice(0, 30)}" over "${b.what}"`);
    }
  }
}
return { found, wide: document.documentElement.scrollWidth - document.documentElement.clientWidth, width: document.documentElement.clientWidth };
"""

AXE = """
const results = await axe.run(document, { resultTypes: ["violations"] });
return results.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
  .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 2).map((n) => n.target.join(" ")).join("; ")}`);
"""


# What a phone shows: each menu's chosen label against the room that its menu gives it, and each
# picture's text at the size that it is drawn on the screen, and whether it stays inside its picture.
PHONE = """
const canvas = document.createElement("canvas").getContext("2d");
const menus = [...document.querySelectorAll(".controls select")].map((select) => {
  const style = getComputedStyle(select);
  canvas.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  const label = (select.selectedOptions[0] || {}).textContent || "";
  // The room for the label: the menu's inside, less its padding and the arrow that engines draw.
  const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 16;
  return [select.id, label, Math.round(canvas.measureText(label).width), Math.round(room)];
});
const pictures = [...document.querySelectorAll(".picture svg")].filter((svg) => svg.getClientRects().length).map((svg) => {
  const box = svg.viewBox.baseVal, scale = svg.getBoundingClientRect().width / box.width;
  const texts = [...svg.querySelectorAll("text")];
  const smallest = Math.min(...texts.map((t) => parseFloat(getComputedStyle(t).fontSize) * scale));
  const past = texts.filter((t) => { const b = t.getBBox(); return b.x < -1 || b.x + b.width > box.width + 1; }).map((t) => t.textContent.slice(0, 50));
  return [svg.parentElement.id, Math.round(smallest * 10) / 10, past];
});
// The marked instructions that their pane shows (a line's may be more than the pane holds), and
// of those, the ones that are not on the screen.
const pane = document.getElementById("instructions").getBoundingClientRect();
const marked = [...document.querySelectorAll("#instructions .row.ins.marked")].map((el) => el.getBoundingClientRect())
  .filter((r) => r.bottom > pane.top + 1 && r.top < pane.bottom - 1);
// Each parenthesis of a button's label, as a build's name "(-O0)", and the lines it is drawn on.
const labels = [...document.querySelectorAll(".stepbar button")].flatMap((button) => {
  const found = [];
  const walker = document.createTreeWalker(button, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (const m of node.textContent.matchAll(/\([^)]*\)/g)) {
      const range = document.createRange();
      range.setStart(node, m.index);
      range.setEnd(node, m.index + m[0].length);
      found.push([button.id, m[0], new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size]);
    }
  }
  return found;
});
return { menus, pictures, labels, width: document.documentElement.clientWidth, wide: document.documentElement.scrollWidth - document.documentElement.clientWidth,
         offScreen: marked.filter((r) => Math.max(r.top, pane.top) < 0 || Math.min(r.bottom, pane.bottom) > window.innerHeight).length, marked: marked.length };
"""


# What the keyboard has focused, and how many pixels of it the menus cover that stay at the
# top of a wide screen; null once the focus is in the menus.
UNDER_MENUS = """
const el = document.activeElement, menus = document.querySelector(".controls");
if (!el || el === document.body || menus.contains(el)) return null;
const m = menus.getBoundingClientRect(), r = el.getBoundingClientRect();
return [el.id || `${el.tagName.toLowerCase()} "${el.textContent.trim().slice(0, 30)}"`, Math.round(Math.min(r.bottom, m.bottom) - Math.max(r.top, m.top)),
        getComputedStyle(menus).position];
"""


def nothing_under_menus(shown, ctx):
    stops = ctx.stops
    covered = [f"{name}: {px} px" for name, px, position in stops if px > 0 and position == "sticky"]
    return [(len(stops) >= 8 and all(p == "sticky" for _, _, p in stops), "Shift+Tab stops at each control below the menus, which stay at the top",
             str([name for name, _, _ in stops])),
            (not covered, "no control that the keyboard reaches is under the menus", "; ".join(covered))]


def phone(shown, ctx):
    """At a phone's width: no menu's label cut, no sideways pan, no picture's text under 10 px on
    the screen or past its picture's edge."""
    seen = ctx.driver.run(PHONE)
    at = f"at {seen['width']} px"
    results = [(seen["width"] < 760, f"the page is {at}, a phone's width", str(seen["width"])),
               (seen["wide"] <= 0, f"{at} the page does not pan sideways", f"{seen['wide']} px too wide")]
    for menu, label, needs, room in seen["menus"]:
        results.append((needs <= room, f"{at} the {menu} menu shows {label!r} whole", f"it needs {needs} px, it has {room}"))
    for picture, smallest, past in seen["pictures"]:
        results.append((smallest >= 10, f"{at} the text of {picture} is 10 px or more on the screen", f"{smallest} px"))
        results.append((not past, f"{at} no text runs past the edge of {picture}", str(past)))
    results.append((len(seen["pictures"]) >= 1, f"{at} the pictures are drawn", str(seen["pictures"])))
    for button, words, lines in seen["labels"]:
        results.append((lines == 1, f"{at} {button}'s label keeps {words} on one line", f"on {lines} lines"))
    results.append((len(seen["labels"]) >= 2, f"{at} the walk buttons name their build", str(seen["labels"])))
    return results


def tapped_on_screen(shown, ctx):
    seen = ctx.driver.run(PHONE)
    return [(seen["marked"] > 0 and seen["offScreen"] == 0, "a tapped line's instructions are on the screen",
             f"{seen['offScreen']} of {seen['marked']} off the screen")]


# ---- The checks of one row ------------------------------------------------------------------------

class Context:
    """What the checks know: the build, the page's folder, and whether this toolchain made the page."""

    def __init__(self, build, page, gated):
        self.build, self.page, self.gated = build, page, gated
        self.addresses = {}
        self.driver = None


def address_in(heading):
    m = re.search(r" at ([0-9a-f]+)$", heading or "")
    return int(m.group(1), 16) if m else None


def view(program, kind, platform=NATIVE, function=TISK, part=False):
    """The menus show the view, the source is its program's, and the instruction pane's heading
    names the function at the address that nm gives it in that build."""
    def check(shown, ctx):
        folder = FOLDER.get(program) or FOLDER[ctx.build_of(program)]
        results = [((shown["program"], shown["build"], shown["platform"]) == (program, kind, platform),
                    f"the menus show {program}, {kind}, {platform}", f"{shown['program']}, {shown['build']}, {shown['platform']}")]
        results.append((bool(shown["file"]) and f"{folder}/" in shown["file"], f"the source is {folder}'s", shown["file"]))
        name, cold = function, part
        if name is None:  # whichever the view starts with
            label = shown["functionLabel"] or ""
            cold = label.endswith(SPLIT)
            name = label[: -len(SPLIT)] if cold else label
        label = name + (SPLIT if cold else "")
        results.append(((shown["heading"] or "").startswith(label + " at ") and shown["functionLabel"] == label,
                        f"the function menu and the instructions show {label}", f"{shown['functionLabel']!r}; heading {shown['heading']!r}"))
        if platform == NATIVE and ctx.gated is None:
            exe = executable(ctx.build, program, kind)
            nm = symbols(ctx.build["nm"], exe).get(name + (" [clone .cold]" if cold else ""), (None,))[0]
            results.append((nm is not None and address_in(shown["heading"]) == nm, f"{label} is where nm puts it",
                            f"the heading says {shown['heading']!r}, nm gives {nm:#x}" if nm is not None else "nm has no such symbol"))
        return results
    return check


def default_view():
    return view(DEFAULT["program"], DEFAULT["build"], DEFAULT["platform"])


def note(*words):
    def check(shown, ctx):
        return [(all(w in shown["note"] for w in words), "a line says what was not found: " + " ".join(words), repr(shown["note"]))]
    return check


def quoted_apart(value):
    """What the note quotes from the address stands apart, in an element of its own direction, and
    the note, however long the value, wraps within the page."""
    def check(shown, ctx):
        return [(any(value in q for q in shown["quoted"]), f"the note sets {value[:12]!r} apart", str([q[:40] for q in shown["quoted"]])),
                (shown["wide"] <= 0, "the note wraps within the page", f"{shown['wide']} px too wide")]
    return check


def focused(element):
    def check(shown, ctx):
        return [(shown["focused"] == element, f"the keyboard's focus is on {element}", repr(shown["focused"]))]
    return check


def walk_looks_chosen(shown, ctx):
    """The pressed walk looks unlike the other, and not by colour alone."""
    (late_pressed, late), (early_pressed, early) = shown["walkLook"]
    chosen = late if late_pressed == "true" else early
    other = early if late_pressed == "true" else late
    return [(late_pressed != early_pressed and chosen.split(" ")[:2] != other.split(" ")[:2], "the chosen walk looks chosen, not by colour alone",
             f"chosen {chosen!r}, the other {other!r}")]


def panels_agree(program, kind, platform):
    """Each panel's heading names the program, build and platform of the menus, or says that it
    shows another view and how to reach it."""
    def check(shown, ctx):
        results = [(len(shown["panels"]) >= 4, "each panel says whose it is", str([p[0] for p in shown["panels"]]))]
        word = "optimized" if kind == "optimized" else "-O0"
        for panel, of, other, text in shown["panels"]:
            if other:
                holds = of != f"{program}/{kind}/{platform}" and " not " in text and (program in text and word in text) and ("choose" in text or "button" in text)
                results.append((holds, f"{panel} says that it shows another view than {program}, {word}, and how to reach it", repr(text)))
            else:
                holds = of == f"{program}/{kind}/{platform}" and program in text and word in text and (shown["platformLabel"] or "?") in text
                results.append((holds, f"{panel} names {program}, {word}, {shown['platformLabel']}", repr(text)))
        return results
    return check


def parts_explained(shown, ctx):
    """A menu that offers a split-off part says beside it what one is."""
    offers = any(label.endswith(SPLIT) for _, label in shown["functions"])
    return [(offers and "split-off part" in shown["partWhy"], "the function menu offers a split-off part and says what one is", repr(shown["partWhy"]))]


def no_note(shown, ctx):
    return [(shown["note"] == "", "no note above the view", repr(shown["note"]))]


def rendered(shown, ctx):
    """No error stopped the page: the menus are filled and both panes drawn."""
    return [(shown["options"] > 0 and shown["rows"] > 0 and bool(shown["file"]), "the menus and both panes are drawn",
             f"{shown['options']} programs in the menu, {shown['rows']} instructions, source {shown['file']!r}")]


def marks_line(folder, file, text):
    """The line that holds text is marked, and so are the instructions that the line table gives it."""
    def check(shown, ctx):
        number = line_of(ctx.build, folder, file, text)
        key = f"{file}:{number}"
        results = [(shown["active"] == key, f"{key} is the line in hand", str(shown["active"]))]
        if ctx.gated is None:
            exe = executable(ctx.build, shown["program"], shown["build"])
            function = shown["functionLabel"]
            expected = {f"{a:x}" for a in instructions_of_line(ctx.build, exe, function, file, number)}
            results.append((bool(expected) and set(shown["marked"]) == expected, f"{key} marks the instructions that the line table gives it",
                            f"marked {sorted(shown['marked'])}, the line table gives {sorted(expected)}"))
        return results
    return check


def marks_its_line(folder, file, text):
    """An instruction of the line that holds text marks that line, and no other."""
    def check(shown, ctx):
        key = f"{file}:{line_of(ctx.build, folder, file, text)}"
        return [(shown["lines"] == [key], f"an instruction of {key} marks that line", str(shown["lines"]))]
    return check


def in_sight(shown, ctx):
    return [(bool(shown["marked"]) and not shown["unseen"], "what is marked is in sight in its pane", f"marked {shown['marked']}, out of sight {shown['unseen']}")]


def instruction_marked(address):
    def check(shown, ctx):
        return [(address in shown["marked"], f"the instruction at {address} is marked", str(shown["marked"]))]
    return check


def step_is(number, role=None):
    def check(shown, ctx):
        results = [((shown["step"] or "").startswith(f"step {number} of "), f"the stepper is at step {number}", repr(shown["step"]))]
        if role:
            results.append((shown["stepRole"] == role, f"step {number} is the {role}", repr(shown["stepRole"])))
        return results
    return check


def last_step(shown, ctx):
    m = re.match(r"step (\d+) of (\d+)", shown["step"] or "")
    return [(bool(m) and m.group(1) == m.group(2), "the stepper is at its last step", repr(shown["step"]))]


def one_before_last(shown, ctx):
    m = re.match(r"step (\d+) of (\d+)", shown["step"] or "")
    return [(bool(m) and int(m.group(1)) == int(m.group(2)) - 1, "the stepper is one step before its last", repr(shown["step"]))]


def bias(shown):
    m = re.search(r"loaded at 0x([0-9a-f]+)", shown["stepBody"] or "")
    return int(m.group(1), 16) if m else 0


def writes_symbol(program, symbol, plus=0):
    """What the step writes, in the run, is the address that nm gives the symbol, loaded."""
    def check(shown, ctx):
        if ctx.gated is not None:
            return []
        exe = ctx.build["programs"][program]["unoptimized"]
        expected = symbols(ctx.build["nm"], exe)[symbol][0] + plus + bias(shown)
        values = [int(v, 16) for v in shown["writes"] if v.startswith("0x")]
        return [(expected in values, f"the step writes {symbol}{' + ' + str(plus) if plus else ''}, as nm gives it",
                 f"the step writes {[hex(v) for v in values]}, nm gives {expected:#x}"),
                (bias(shown) % 0x1000 == 0, "the load address that the stepper names is a page's", hex(bias(shown)))]
    return check


def arrives_in(function):
    def check(shown, ctx):
        return [(function in (shown["stepIns"] or "") and "arrived" in shown["stepIns"] and shown["focus"] == "call",
                 f"the call arrives in {function}, and the picture follows it", repr(shown["stepIns"]))]
    return check


def calls_directly(program, function):
    """The step's call names the function at the address that nm gives it."""
    def check(shown, ctx):
        results = [(shown["stepRole"] == "call" and function in (shown["stepIns"] or ""), f"the call names {function}", repr(shown["stepIns"]))]
        if ctx.gated is None:
            at = symbols(ctx.build["nm"], ctx.build["programs"][program]["unoptimized"])[function][0]
            to = [to for _, text, to in shown["calls"] if function in text]
            results.append((to == [f"{at:x}"], f"the instructions' call goes to the address that nm gives {function}", f"it goes to {to}, nm gives {at:x}"))
        return results
    return check


def fields_as_declared(program):
    """Zvire's box draws each field at its offset with the type and size that gdb reads from the
    debug information of the program's -O0 build, its size is the type's, and a box that draws a
    table pointer never says that it has none."""
    def check(shown, ctx):
        path = executable(ctx.build, program, "unoptimized")
        typed = output(["gdb", "-batch", "-nx", "-ex", "ptype /o Zvire", path])
        drawn = shown["zvire"]
        results = []
        for offset, size, declared in re.findall(r"^/\*\s+(\d+)\s+\|\s+(\d+) \*/\s+(.+);$", typed, re.M):
            found = re.fullmatch(r"(.+?)\s*\b(\w+)((?:\[\d+\])*)", declared)
            typ, name, dims = found.groups()
            label = f"+{offset}  {name} ({typ}{dims}, {size} bytes)"
            results.append((label in drawn, f"Zvire's {name} is drawn as the debug information declares it", f"{label!r} not in {drawn}"))
        total = re.search(r"total size \(bytes\):\s+(\d+)", typed).group(1)
        results.append((bool(drawn) and drawn[0].startswith(f"Zvire object, {total} bytes"), f"Zvire's box is {total} bytes", repr(drawn[:1])))
        pointer = any("table pointer (_vptr.Zvire)" in t for t in drawn)
        results.append((not (pointer and any(t.startswith("no table pointer") for t in drawn)), "Zvire's box does not contradict itself", str(drawn)))
        return results + [(len(results) > 2, "gdb reads Zvire's fields", typed.strip()[:200])]
    return check


def note_counts(tables, types):
    def check(shown, ctx):
        note = shown["objectsNote"] or ""
        return [(note.startswith(f"{tables} tables for {types} animal types"), f"the note counts {tables} tables for {types} types", repr(note))]
    return check


def tables(n):
    def check(shown, ctx):
        return [(shown["tables"] == n, f"{n} tables are drawn", f"{shown['tables']} tables; {shown['objectsNote']!r}")]
    return check


def calls_through_table(shown, ctx):
    return [(any(kind == "table" for kind, _, _ in shown["calls"]) and "\u2192 through the table" in (shown["experimentCalls"] or ""),
             "the edited program's call goes through the table", repr(shown["experimentCalls"]))]


def printed(exe):
    """What a program prints with standard input at its end, line by line."""
    out = subprocess.run([exe], stdin=subprocess.DEVNULL, capture_output=True, timeout=30).stdout.decode()
    return [line for line in out.split("\r\n") if line]


def answer_folded(shown, ctx):
    a = shown["answer"]
    return [(a is not None and not a["open"] and a["below"] < 1 and (a["question"] or "").split("?")[0] != (a["question"] or ""),
             "the experiment asks its question and keeps its answer folded", repr(a and {k: a[k] for k in ("open", "below", "question")}))]


def answer_shown(experiment, changes=()):
    """The answer, open: the lines that the built experiment prints, and each call beside the
    program's with what became of it, as the binaries have them."""
    def check(shown, ctx):
        a = shown["answer"] or {}
        prints = [" ".join(cell.replace("\u2423", " ").replace("\u2260", "").split()) for cell in a.get("prints", [])]
        wanted = [" ".join(line.split()) for line in printed(ctx.build["experiments"][experiment]["optimized"])]
        results = [(a.get("open") and a.get("below", 0) > 0, f"{experiment}'s answer is open", repr({k: a.get(k) for k in ("open", "below")})),
                   (prints == wanted, f"{experiment}'s answer shows what it prints", f"{prints} on the screen, {wanted} from the program")]
        pairs = a.get("pairs", [])
        for what, change in changes:
            # The call as the binaries make it: by name in each where the screen says "direct".
            said = [p for p in pairs if what in p and p.endswith(change)]
            results.append((len(said) == 1, f"{experiment}: the call of {what} is said to be {change}", str(pairs)))
            for binary, side in ((ctx.build["programs"][ctx.build["experiments"][experiment]["program"]]["optimized"], 0),
                                 (ctx.build["experiments"][experiment]["optimized"], 1)):
                # "fn, the call at file:line (in file:line): before → after: change"
                text = said[0].split("): ", 1)[-1].rsplit(": " + change, 1)[0].split(" \u2192 ")[side] if said else ""
                if text.startswith("direct: "):
                    name = text[len("direct: "):]
                    calls = [line.replace("[abi:cxx11]", "") for line in output(["objdump", "-d", "-C", "--no-show-raw-insn", binary]).splitlines()
                             if re.search(r"\scall\s", line)]
                    results.append((any(line.endswith(f"<{name}>") for line in calls), f"{os.path.basename(binary)} calls {name} by name", text))
        return results
    return check


def edited_heads(experiment):
    """Only the files that the edit changed are headed "edited": as the copy's files differ from the program's."""
    def check(shown, ctx):
        e = ctx.build["experiments"][experiment]
        folder = os.path.join(ctx.build["source_dir"], FOLDER[e["program"]])
        results = []
        for head in shown["sourceHeads"]:
            name = head.split("/")[-1]
            with open(os.path.join(folder, name)) as f, open(os.path.join(e["sources"], name)) as g:
                changed = f.read() != g.read()
            results.append((head.startswith("edited ") == changed, f"{head}: headed edited only if the edit changed it", f"changed: {changed}"))
        return results or [(False, "the source pane heads its files", "no heading")]
    return check


def edit_listed(experiment):
    """The edit shown as the edit it is, as difflib finds it between the program's files and the
    experiment's copy: each inserted line after its line of the original, each replaced line
    with its old text, each removed line as removed; and each new line of the copy marked."""
    def check(shown, ctx):
        e = ctx.build["experiments"][experiment]
        folder = os.path.join(ctx.build["source_dir"], FOLDER[e["program"]])
        results = []
        for name in sorted(os.listdir(e["sources"])):
            if not os.path.isfile(os.path.join(folder, name)):
                continue
            with open(os.path.join(folder, name)) as f, open(os.path.join(e["sources"], name)) as g:
                old, new = f.read().splitlines(), g.read().splitlines()
            for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(a=old, b=new, autojunk=False).get_opcodes():
                path = f"{FOLDER[e['program']]}/{name}"
                if tag == "insert":
                    wanted = f"{path}, after line {i1}, inserted: " + " ".join(t.strip() for t in new[j1:j2])
                elif tag == "replace":
                    wanted = f"{path}, line {i1 + 1}: " if i2 - i1 == 1 else f"{path}, lines {i1 + 1} to {i2}: "
                    wanted += " ".join(t.strip() for t in old[i1:i2]) + " becomes " + " ".join(t.strip() for t in new[j1:j2])
                elif tag == "delete":
                    wanted = f"{path}, line {i1 + 1} removed: " if i2 - i1 == 1 else f"{path}, lines {i1 + 1} to {i2} removed: "
                else:
                    continue
                results.append((any(item.startswith(wanted) for item in shown["edits"]), f"{experiment}'s edit lists {wanted!r}", repr(shown["edits"])))
                marked = [key for key, _ in shown["editedLines"]]
                results += [(f"{name}:{n}" in marked, f"{name}:{n} of the copy is marked edited", repr(shown["editedLines"])) for n in range(j1 + 1, j2 + 1)]
        return results or [(False, f"{experiment}'s copy differs from its program", "no difference found")]
    return check


def address_has(part):
    def check(shown, ctx):
        return [(part in shown["hash"], f"the address says {part}", shown["hash"])]
    return check


def fauna_calls_by_name(shown, ctx):
    calls = [text for _, text, _ in shown["calls"]]
    return [(len(calls) == 1 and "Zvire::Zvuky" in calls[0] and "direct" in calls[0], "fauna's Tisk calls Zvire::Zvuky directly", str(calls)),
            ("No table" in (shown["objectsNote"] or ""), "fauna draws no table and says so", repr(shown["objectsNote"]))]


def experiment_menus(shown, ctx):
    """An experiment offers both builds, as a program does, and its own platform alone: every
    other platform is disabled, with the reason."""
    return [(shown["platform"] == NATIVE and shown["disabled"]["platform"] and NATIVE not in shown["disabled"]["platform"]
             and bool(shown["why"]["platform"]), f"the platform menu offers {NATIVE} alone and says why",
             f"chosen {shown['platform']}, disabled {shown['disabled']['platform']}, beside it {shown['why']['platform']!r}"),
            (not shown["disabled"]["build"] and not shown["why"]["build"], "the build menu offers every build",
             f"disabled {shown['disabled']['build']}, beside it {shown['why']['build']!r}")]


def address_names_menus(shown, ctx):
    """The address names the program, build and platform that the menus show."""
    asked = dict(urllib.parse.parse_qsl(shown["hash"].lstrip("#")))
    menus = {key: shown[key] for key in ("program", "build", "platform")}
    return [(all(asked.get(key, DEFAULT[key]) == value for key, value in menus.items()), "the address names what the menus show",
             f"address {shown['hash']!r}, menus {menus}")]


def all_menus_open(shown, ctx):
    return [(not shown["disabled"]["build"] and not shown["disabled"]["platform"] and not any(shown["why"].values()),
             "a program offers every build and platform", str(shown["disabled"]))]


def lesson_links(shown, ctx):
    """Each link into the lesson names a file beside the page and an anchor that the file has."""
    results = []
    for href in shown["lessonLinks"]:
        path, _, anchor = href.partition("#")
        file = os.path.normpath(os.path.join(os.path.dirname(ctx.page), urllib.parse.unquote(path)))
        text = open(file).read() if os.path.exists(file) else ""
        has = bool(anchor) and re.search(rf'id="{re.escape(anchor)}"', text)
        results.append((bool(text) and bool(has), f"the link {href} lands on its anchor", f"{file} {'has no anchor ' + anchor if text else 'is missing'}"))
    return results or [(False, "the page links to the lesson", "no link")]


def links_to_reference(shown, ctx):
    return [(any(href.startswith("../binding/reference.html#") for href in shown["lessonLinks"]), "the page links to the lesson's reference",
             str(shown["lessonLinks"]))]


def address_is(name):
    def check(shown, ctx):
        return [(shown["hash"] == ctx.addresses[name] and bool(shown["hash"]), f"the address is the {name} view's again", f"{shown['hash']!r}, the {name} view had {ctx.addresses[name]!r}")]
    return check


def first_marked(pane):
    """Enter in a pane just focused takes a line in hand: its first."""
    def check(shown, ctx):
        if pane == "source":
            return [((shown["active"] or "").endswith(":1") and "line=" in shown["hash"], "Enter marks the source's first line", f"{shown['active']!r}, {shown['hash']}")]
        return [(bool(shown["named"]) and shown["marked"][:1] == [shown["named"]] and f"ins={shown['named']}" in shown["hash"],
                 "Enter marks the first instruction", f"{shown['named']!r} of {shown['marked']}, {shown['hash']}")]
    return check


def no_raw_markdown(names):
    """The experiment says its question as the lesson does: no backtick is left, and the names
    that the question has are code."""
    def check(shown, ctx):
        body = shown["experimentText"] or ""
        return [(bool(body) and "`" not in body and (shown["questionCode"] > 0) == names, "the question shows its names as code, no backtick",
                 f"{shown['questionCode']} code, text {body[max(body.find('`') - 30, 0): body.find('`') + 30]!r}")]
    return check


def pairs_say_something(shown, ctx):
    """What became of each call adds to the kind of call it now is, never says it twice."""
    pairs = (shown["answer"] or {}).get("pairs", [])
    twice = [p for p in pairs if " \u2192 " in p and ": " in p.split(" \u2192 ")[1] and p.split(" \u2192 ")[1].split(": ")[0] == p.split(" \u2192 ")[1].split(": ", 1)[1]]
    return [(bool(pairs) and not twice, "each call's change says more than its kind", str(twice or pairs))]


def same_view_again(shown, ctx):
    return [(shown["hash"] == ctx.kept, "a link to the view opens the same view", f"{shown['hash']} after {ctx.kept}")]


# ---- The table ----------------------------------------------------------------------------------
# Each row: the control, what is done to it, and what must follow on the screen. An action is
# ("open", address after #), ("choose", menu, value), ("click", css), ("keys", css, [key...]),
# ("step to", role) (Next until the step has that part in the call), ("each function", view),
# ("reopen",) (the address bar, opened again). look=name: judge the view and save its screenshots.

def rows(build):
    programs = list(build["programs"])
    experiments = list(build["experiments"])
    table = []
    for program in programs:
        table.append(("program menu", [("open", ""), ("choose", "#program", program)], [rendered, view(program, "unoptimized"), all_menus_open], None))
    for experiment in experiments:
        program = build["experiments"][experiment]["program"]
        table.append(("program menu: an experiment", [("open", ""), ("choose", "#program", experiment)],
                      [rendered, view(experiment, DEFAULT["build"], function=None), experiment_menus, address_names_menus], None))
        table.append(("build menu: an experiment", [("choose", "#build", "optimized")],
                      [rendered, view(experiment, "optimized", function=None), experiment_menus, address_names_menus], None))
    for kind in ("optimized", "unoptimized"):
        table.append(("build menu", [("open", "program=fauna_b"), ("choose", "#build", kind)], [view("fauna_b", kind, function=None)], None))
    # Each other platform, then back to the native one, whose binaries the suite builds and reads.
    for platform in (*(p for p in PLATFORMS if p != NATIVE), NATIVE):
        table.append(("platform menu", [("open", "program=xfauna1x&build=optimized"), ("choose", "#platform", platform)],
                      [rendered, view("xfauna1x", "optimized", platform, function=None)], None))
    # Every function of a view, the split-off parts included.
    for program, kind in (("fauna_b", "optimized"), ("fauna1", "unoptimized")):
        table.append(("function menu", [("open", f"program={program}&build={kind}"), ("each function", program, kind)], [], None))
    table += [
        ("a jump into a split-off part, followed",
         [("open", "program=fauna_b&build=optimized&fn=tri_zvirata()"), ("note press",), ("click", '#instructions .jump[data-to="40111f"]'),
          ("until", "return /[#&]ins=40111f(&|$)/.test(location.hash)"), ("rest pointer",)],
         [view("fauna_b", "optimized", function="tri_zvirata()", part=True), instruction_marked("40111f"), parts_explained], "fauna_b-O2-cold-part"),
        ("the source pane's keys",
         [("open", "program=xfauna1x&build=unoptimized"), ("keys", "#source", ["Home"]), ("line keys", "xfauna1x", "zvire.h", "= Zvuky();")],
         [view("xfauna1x", "unoptimized"), marks_line("xfauna1x", "zvire.h", "= Zvuky();")], "xfauna1x-O0-zvuky-line"),
        ("an instruction clicked", [("click", "#instructions .row.ins.marked")], [marks_its_line("xfauna1x", "zvire.h", "= Zvuky();")], None),
        ("a source line clicked",
         [("open", "program=fauna1&build=unoptimized"), ("click line", "fauna1", "zvire.h", "if (Zvuky() == 10)")],
         [marks_line("fauna1", "zvire.h", "if (Zvuky() == 10)"), in_sight], "fauna1-O0-line"),
        ("the late walk", [("open", "program=fauna"), ("click", "#walk-late")], [view("xfauna1x", "unoptimized"), step_is(1)], None),
        ("Next, to the table pointer", [("step to", "pointer")], [writes_symbol("xfauna1x", "vtable for Pes", 16)], None),
        ("Next, to the slot", [("step to", "slot")], [writes_symbol("xfauna1x", "Pes::Zvuky() const")], None),
        ("Next, to the call and past it", [("step to", "call"), ("click", "#step-next")], [arrives_in("Pes::Zvuky")], "late-walk-arrived"),
        ("Back", [("keys", "#walk", ["End"]), ("click", "#step-back")], [one_before_last], None),
        ("First", [("click", "#step-first")], [step_is(1)], None),
        ("the walk's keys: down, end, home", [("keys", "#walk", ["ArrowDown", "ArrowDown"])], [step_is(3)], None),
        ("the walk's End key", [("keys", "#walk", ["End"])], [last_step], None),
        ("the walk's Home key", [("keys", "#walk", ["Home"])], [step_is(1)], None),
        ("a step clicked", [("click", '#walk li[data-step="15"]')], [step_is(16), address_has("step=16")], "late-walk-step-16"),
        # The address counts the steps as the stepper does, from 1.
        ("an address's step", [("open", "walk=late&step=15")], [step_is(15), no_note], None),
        ("the early walk", [("open", ""), ("click", "#walk-early")],
         [view("fauna", "unoptimized"), step_is(1), fauna_calls_by_name], None),
        ("the early walk, to its call", [("step to", "call")], [calls_directly("fauna", "Zvire::Zvuky() const")], "early-walk-call"),
        ("an experiment: Zvuky made virtual", [("open", "build=optimized"), ("choose", "#program", "fauna_virtual_zvuky")],
         [view("fauna_virtual_zvuky", "optimized", function=None), tables(3), calls_through_table, experiment_menus], "experiment-virtual-zvuky"),
        ("the address bar, opened again", [("reopen",)], [same_view_again, view("fauna_virtual_zvuky", "optimized", function=None)], None),
        ("an experiment asked for at -O0 on ARM", [("open", "program=fauna_virtual_zvuky&build=unoptimized&platform=aarch64-linux")],
         [view("fauna_virtual_zvuky", "unoptimized", function=None), note("x86-64", "only"), experiment_menus], None),
        # Chosen from another platform's -O0 view: the experiment's own -O0 build, its instructions
        # where nm puts them in that binary, its call through the table, and an address that
        # names the menus' choice, not the platform left behind.
        ("an experiment chosen at -O0 from ARM", [("open", "platform=aarch64-linux&program=fauna&build=unoptimized"),
                                                 ("choose", "#program", "fauna_virtual_dog_zvuky")],
         [view("fauna_virtual_dog_zvuky", "unoptimized"), calls_through_table, experiment_menus, address_names_menus, note("x86-64", "only")],
         "experiment-virtual-dog-O0"),
        ("an experiment's answer, folded when it opens", [("open", ""), ("choose", "#program", "fauna_dog_zvuky"), ("keep", "folded")],
         [answer_folded, edited_heads("fauna_dog_zvuky"), edit_listed("fauna_dog_zvuky")], None),
        ("its answer, opened by its summary", [("click", "#experiment-answer > summary")],
         [answer_shown("fauna_dog_zvuky"), address_has("answer=shown")], "experiment-answer-open"),
        ("Back, after the answer opened", [("back", "folded")], [answer_folded], None),
        ("an address that opens the answer", [("open", "program=xfauna1x_static_zvire&build=optimized&answer=shown")],
         [answer_shown("xfauna1x_static_zvire", (("Pes::Zvuky", "unchanged"), ("Zvire::Zvuky", "became direct"))),
          edited_heads("xfauna1x_static_zvire"), edit_listed("xfauna1x_static_zvire")], None),
        ("Back, after a program and then a build chosen",
         [("open", ""), ("choose", "#program", "fauna1"), ("keep", "first"), ("choose", "#build", "optimized"), ("keep", "second"), ("back", "first")],
         [view("fauna1", "unoptimized"), address_is("first")], None),
        ("Forward, after Back", [("forward", "second")], [view("fauna1", "optimized", function=None), address_is("second")], None),
        ("the links into the lesson", [("open", "")], [default_view(), no_note, lesson_links, links_to_reference], "xfauna1x-O0"),
        ("the links into the lesson, followed", [("open", ""), ("follow lesson links",)], [default_view()], None),
        # fauna1's optimizer keeps its calls in Tisk, whose reason links where no other view does.
        ("the links into the lesson from fauna1's view, followed", [("open", "program=fauna1"), ("follow lesson links",)], [default_view()], None),
        ("the links from the lesson's listings, followed", [("open", ""), ("follow listing links",)], [default_view()], None),
        ("the lesson's experiments: each answer folded, opened by its summary", [("open", ""), ("lesson folds",)], [default_view()], None),
        ("fauna1, optimized", [("open", "program=fauna1&build=optimized")],
         [view("fauna1", "optimized", function=None), fields_as_declared("fauna1"), tables(2), note_counts(2, 3)], "fauna1-O2"),
        ("fauna1, -O0", [("open", "program=fauna1&build=unoptimized")], [fields_as_declared("fauna1"), tables(3)], "fauna1-O0"),
        ("xfauna1x's fields", [("open", "program=xfauna1x&build=optimized")], [fields_as_declared("xfauna1x")], None),
        ("fauna's fields", [("open", "program=fauna&build=optimized")], [fields_as_declared("fauna")], None),
        ("64-bit ARM", [("open", "platform=aarch64-linux&program=xfauna1x&build=optimized")],
         [view("xfauna1x", "optimized", "aarch64-linux", function=None)], "arm64-xfauna1x-O2"),
        ("32-bit Windows", [("open", "platform=i686-windows&program=fauna&build=optimized")],
         [view("fauna", "optimized", "i686-windows", function=None)], "windows-fauna-O2"),
    ]
    # Every panel agrees with the menus, in every view.
    for platform in PLATFORMS:
        for program in programs:
            for kind in ("unoptimized", "optimized"):
                table.append(("the panels agree with the menus", [("open", f"platform={platform}&program={program}&build={kind}")],
                              [panels_agree(program, kind, platform)], None))
    # A phone: every view of the native platform, and the stepper's pictures at their busiest.
    for program in programs:
        for kind in ("unoptimized", "optimized"):
            table.append(("a phone", [("open", f"program={program}&build={kind}"), ("width", 390)], [phone], None))
            table.append(("back to a wide screen", [("width", 1280)], [], None))
    for address in ("walk=late&step=9", "walk=late&step=10", "walk=late&step=16", "walk=early&step=13", "program=xfauna1x_static_zvire&answer=shown",
                    "platform=i686-windows&walk=early", "platform=i686-windows&walk=late",
                    "program=fauna_b&build=unoptimized&fn=main::{lambda()#1}::operator void (*)()() const"):
        table.append((f"a phone: {address[:40]}", [("open", address), ("width", 390)], [phone], None))
        table.append(("back to a wide screen", [("width", 1280)], [], None))
    table += [
        ("a phone: a line tapped", [("open", "program=fauna1&build=unoptimized"), ("width", 390), ("click line", "fauna1", "zvire.h", "if (Zvuky() == 10)")],
         [tapped_on_screen], None),
        ("back to a wide screen", [("width", 1280)], [], None),
    ]
    # The function chosen, kept where the new view has it, and said where it has not.
    table += [
        ("the function kept across a platform change",
         [("open", "program=xfauna1x&build=unoptimized&fn=Pes::Zvuky() const"), ("choose", "#platform", "i686-windows")],
         [view("xfauna1x", "unoptimized", "i686-windows", function="Pes::Zvuky() const"), no_note], None),
        ("the function kept across a build change", [("choose", "#build", "optimized")],
         [view("xfauna1x", "optimized", "i686-windows", function="Pes::Zvuky() const"), no_note], None),
        ("the function kept across a program change", [("choose", "#program", "fauna1")],
         [view("fauna1", "optimized", "i686-windows", function="Pes::Zvuky() const"), no_note], None),
        ("a function that the new build does not have", [("open", "program=xfauna1x&build=unoptimized"), ("choose", "#build", "optimized")],
         [view("xfauna1x", "optimized", function=None), note(TISK)], None),
        # A step button at its end keeps the keyboard's focus: a key held on it stops there.
        ("First, at the first step's neighbour", [("open", "walk=late&step=2"), ("click", "#step-first")], [step_is(1), focused("step-first")], None),
        ("Back, to the first step", [("click", "#step-next"), ("click", "#step-back")], [step_is(1), focused("step-back")], None),
        ("Next, to the last step", [("keys", "#walk", ["End", "ArrowUp"]), ("click", "#step-next")], [last_step, focused("step-next")], None),
        ("Enter held on Next at the walk's end", [("open", "walk=late&step=14"), ("hold", "#step-next", "Enter", 6)], [last_step, focused("step-next")], None),
        ("Enter held on Back at the walk's start", [("open", "walk=late&step=3"), ("hold", "#step-back", "Enter", 6)], [step_is(1), focused("step-back")], None),
        # Enter in a pane just focused, with no line in hand yet.
        ("Enter in the instructions pane, just focused", [("open", "program=xfauna1x&build=unoptimized"), ("keys", "#instructions", ["Enter"])],
         [first_marked("instructions")], None),
        ("Enter in the source pane, just focused", [("open", "program=xfauna1x&build=unoptimized"), ("keys", "#source", ["Enter"])],
         [first_marked("source")], None),
        # Shift+Tab up the page: what the keyboard reaches comes below the menus, not under them.
        ("Shift+Tab up the page", [("open", ""), ("tab up",)], [nothing_under_menus], None),
        ("Shift+Tab up an experiment's page", [("open", "program=xfauna1x_static_zvire&answer=shown"), ("tab up",)], [nothing_under_menus], None),
        ("an experiment's question and its calls", [("open", "program=fauna_virtual_zvuky&answer=shown")], [no_raw_markdown(False), pairs_say_something], None),
        ("an experiment's question, its names as code", [("open", "program=xfauna1x_static_zvire")], [no_raw_markdown(True)], None),
        ("the chosen walk's look", [("open", "walk=late")], [walk_looks_chosen], None),
        ("the other walk's look", [("click", "#walk-early")], [walk_looks_chosen], None),
        ("a query string in place of a fragment", [("open query", "program=fauna1")], [rendered, default_view(), note("?", "program=fauna1"), quoted_apart("program=fauna1")], None),
    ]
    # Every fallback says so: steps that are no step or past the walk, names that the address
    # does not have, a value that turns the text backwards, and one of 5,000 letters.
    for junk, words, quoted in (("step=999", ("999", "last"), "999"), ("step=1e3", ("1e3",), "1e3"), ("step=0x10", ("0x10",), "0x10"),
                                ("step=9007199254740993", ("9007199254740993",), "9007199254740993"), ("step=-1", ("-1",), "-1"), ("step=0", ("0",), "0"),
                                ("Program=fauna1", ("Program",), "Program"), ("foo=bar", ("foo",), "foo"),
                                ("program=%E2%80%AEnosuch", ("\u202enosuch",), "\u202enosuch"), ("program=" + "x" * 5000, ("x" * 80,), "x" * 80)):
        table.append((f"a fallback said: {junk[:40]}", [("open", junk)], [rendered, default_view(), note(*words), quoted_apart(quoted)], None))
    # A choice named twice, or two that contradict each other: the note says which is shown.
    for address, words, shows in (("program=fauna&program=fauna1", ("program", "fauna"), view("fauna", "unoptimized")),
                                  ("step=3&step=5", ("step", "3"), step_is(3)),
                                  ("line=zvire.h:1&ins=35fd", ("35fd", "zvire.h:1"), marks_its_line("xfauna1x", "zvire.h", "= Zvuky();"))):
        table.append((f"a link that says two things: {address}", [("open", address)], [rendered, shows, note(*words), quoted_apart(words[0])], None))
    # On a phone, what a note quotes wraps inside the page too.
    table += [
        ("a fallback said on a phone: a long value", [("open", "program=" + "x" * 5000), ("width", 390)], [note("x" * 80), quoted_apart("x" * 80)], None),
        ("back to a wide screen", [("width", 1280)], [], None),
    ]
    # Links with junk in them: no error, the default view, and a line that says what was not found.
    for junk, words in (("program=nosuch", ("nosuch",)), ("build=nosuch", ("nosuch",)), ("fn=nosuch", ("nosuch",)),
                        ("platform=nosuch", ("nosuch",)), ("program=constructor", ("constructor",)), ("program=__proto__", ("__proto__",)),
                        ("program=toString", ("toString",)), ("platform=constructor", ("constructor",)), ("platform=__proto__", ("__proto__",)),
                        ("fn=constructor", ("constructor",)), ("walk=toString", ("toString",)), ("line=nosuch", ("nosuch",))):
        table.append((f"a bad link: {junk}", [("open", junk), ("rehash", junk)], [rendered, default_view(), note(*words)],
                      "bad-link" if junk == "program=constructor" else None))
    return table + page_rows()


# ---- The lesson and its reference, as pages ------------------------------------------------------
# Each opened from the file as a learner opens it, and judged at each width: axe-core, no text over
# other text, the page no wider than the screen, and each picture's text at 10 px or more on the
# screen. Each link from one to the other, or within one, is followed by a click and lands on its
# anchor, in sight; none opens Markdown, which the browser shows as raw text from its top.

PAGES = {"lesson": "binding.html", "reference": os.path.join("binding", "reference.html")}
SMALLEST_TEXT = 10  # px on the screen: below about this, text that a picture scales down is not read

# The pictures as drawn (the file that the engine chose for this width, its width on the screen,
# and whether it loaded) once each has loaded or failed, the page's links and its text.
PAGE_SHOWN = """
const frame = () => new Promise((r) => requestAnimationFrame(r));
let before = "";
for (let i = 0; i < 600; i++) {
  await frame();
  const now = [...document.images].map((img) => img.complete + img.currentSrc).join();
  if (now === before && [...document.images].every((img) => img.complete)) break;
  before = now;
}
return {
  pictures: [...document.images].map((img) => [img.currentSrc, img.getBoundingClientRect().width, img.naturalWidth > 0]),
  links: [...document.querySelectorAll("a[href]")].map((a) => a.getAttribute("href")),
  linkTexts: [...document.querySelectorAll("a[href]")].map((a) => [a.getAttribute("href"), a.textContent.trim()]),
  text: document.body.innerText,
};
"""


def docs_of(ctx):
    return os.path.normpath(os.path.join(os.path.dirname(ctx.page), ".."))


def drawn_text(file):
    """The smallest text of an SVG picture and the width that its sizes are given in."""
    with open(file) as f:
        svg = f.read()
    box = re.search(r'viewBox="[-\d.]+ [-\d.]+ ([\d.]+) [\d.]+"', svg)
    sizes = [float(size) for size in re.findall(r'font-size="([\d.]+)"', svg)]
    return (min(sizes) if sizes else None), (float(box.group(1)) if box else None)


def page_link_target(ctx, name, href):
    """The file under docs/ that a relative link of page `name` opens, and its anchor."""
    path, _, anchor = href.partition("#")
    here = os.path.join(docs_of(ctx), PAGES[name])
    return (os.path.normpath(os.path.join(os.path.dirname(here), urllib.parse.unquote(path))) if path else here), anchor


def judge_page(runner, action, control):
    """At each width, with every fold open: axe-core, no text over other text, no sideways pan,
    each picture's text big enough to read; with a screenshot of the whole page."""
    d, name = runner.driver, action[1]
    d.open("file://" + os.path.join(docs_of(runner.ctx), PAGES[name]))
    # Each fold opened, as a learner opens it: what it holds must read as well.
    d.run("document.querySelectorAll('details').forEach((fold) => { fold.open = true; }); return true;")
    for width in WIDTHS:
        d.size(width)
        runner.wait()
        if not d.run("return typeof axe !== 'undefined'"):
            d.run(runner.axe + "\nreturn true;")
        layout = d.run(OVERLAPS)
        at = f"{width} px" if layout["width"] == width else f"{layout['width']} px (asked for {width})"
        serious = d.run(AXE)
        runner.checks.check(not serious, f"{control} at {at}: axe-core finds nothing serious or critical", "; ".join(serious))
        runner.checks.check(not layout["found"], f"{control} at {at}: no text over other text", "; ".join(layout["found"]))
        runner.checks.check(layout["wide"] <= 0, f"{control} at {at}: the page is no wider than the screen", f"{layout['wide']} px too wide")
        shown = d.run(PAGE_SHOWN)
        # Neither page shows a backtick of its own: one on the screen is Markdown left unrendered.
        raw = shown["text"].find("`")
        runner.checks.check(raw < 0, f"{control} at {at}: no Markdown is left as raw text", repr(shown["text"][max(raw - 30, 0) : raw + 30]))
        if name == "lesson":
            runner.checks.check(bool(shown["pictures"]), f"{control} at {at}: the page shows its picture", "no picture")
        for src, drawn, loaded in shown["pictures"]:
            file = urllib.parse.unquote(urllib.parse.urlparse(src).path)
            runner.checks.check(loaded and os.path.exists(file), f"{control} at {at}: the picture {os.path.basename(src)} is shown", src)
            if not os.path.exists(file):
                continue
            smallest, across = drawn_text(file)
            on_screen = smallest * drawn / across if smallest and across else None
            runner.checks.check(on_screen is not None and on_screen >= SMALLEST_TEXT,
                                f"{control} at {at}: the text of {os.path.basename(src)} is {SMALLEST_TEXT} px or more on the screen",
                                f"{smallest} px drawn {drawn:.0f} px wide of {across}: {on_screen} px" if on_screen else f"no text size in {src}")
        d.shot(os.path.join(runner.out, f"{runner.checks.engine.lower()}-{name}-{width}.png"))
    d.size(WIDTHS[0])
    runner.wait()


def follow_page_links(runner, action, control):
    """Each link of the page to a page of the lesson names a file that is there, none the Markdown
    that has an HTML twin; each into the lesson's pages, the page's own anchors included, is
    clicked and lands on its anchor, scrolled into sight."""
    d, name, ctx = runner.driver, action[1], runner.ctx
    url = "file://" + os.path.join(docs_of(ctx), PAGES[name])
    d.open(url)
    runner.wait()
    seen = d.run(PAGE_SHOWN)
    hrefs = sorted(set(seen["links"]))
    # A link says where it leads in words: a file's name is no words for a reader.
    named = [f"{text!r} for {href}" for href, text in seen["linkTexts"] if re.fullmatch(r"[\w./-]*\.(md|html)(#\S*)?", text)]
    runner.checks.check(not named, f"{control}: each link says in words where it leads", "; ".join(named))
    pages = {os.path.join(docs_of(ctx), page) for page in PAGES.values()}
    followed = 0
    for href in hrefs:
        if re.match(r"[a-z]+:", href):
            continue
        target, anchor = page_link_target(ctx, name, href)
        runner.checks.check(os.path.exists(target), f"{control}: {href} names a file that is there", target)
        runner.checks.check(not (target.endswith(".md") and os.path.exists(target[: -len(".md")] + ".html")),
                            f"{control}: {href} opens the page, not its Markdown", target)
        if target not in pages:
            continue
        with open(target) as f:
            has = not anchor or f'id="{anchor}"' in f.read()
        runner.checks.check(has, f"{control}: {href} names an anchor that its page has", f"{target} has no id {anchor!r}")
        d.open(url)
        runner.wait()
        # A link in an experiment's folded answer is reached as a reader reaches it: the answer
        # opened first, by its summary.
        fold = f'details:not([open]):has(a[href="{href}"]) > summary'
        if d.run("return document.querySelectorAll(arguments[0]).length", fold):
            d.click(fold)
            runner.wait()
        d.click(f'a[href="{href}"]')
        runner.arrive(urllib.parse.quote(os.path.basename(target)) + (f"#{anchor}" if anchor else ""))
        runner.wait()
        at = d.run("""const el = arguments[0] ? document.getElementById(arguments[0]) : document.body;
            return { path: decodeURIComponent(location.pathname), hash: location.hash,
                     at: el ? [el.getBoundingClientRect().top, window.innerHeight, window.scrollY, document.documentElement.scrollHeight] : null };""", anchor)
        runner.checks.check(at["path"] == target and at["hash"] == (f"#{anchor}" if anchor else ""),
                            f"{control}: {href}, clicked, opens its page", f"{at['path']}{at['hash']}")
        if at["at"] is None:
            runner.checks.check(False, f"{control}: {href}, clicked, lands on its anchor", "no element with that id")
            continue
        top, height, scrolled, whole = at["at"]
        # An anchor near the end of the page cannot come to the top: the page ends first.
        runner.checks.check(-10 <= top < height and (top < 40 or scrolled + height >= whole - 1),
                            f"{control}: {href}, clicked, lands on its anchor in sight", f"its anchor at {top:.0f} px of {height} px, the page scrolled {scrolled} px")
        followed += 1
    runner.checks.check(followed > 0, f"{control}: the page links into the lesson's pages", f"links {hrefs}")
    d.open(runner.url)
    runner.wait()


def follow_explorer_links(runner, action, control):
    """The page's links into the explorer: the lesson's experiments each to its own view, the
    reference's to the explorer's own; each clicked opens the view it names, with no note."""
    d, name, ctx = runner.driver, action[1], runner.ctx
    url = "file://" + os.path.join(docs_of(ctx), PAGES[name])
    d.open(url)
    runner.wait()
    links = sorted({href for href in d.run(PAGE_SHOWN)["links"] if "explorer/index.html" in href})
    programs = {href: urllib.parse.parse_qs(urllib.parse.urlparse(href).fragment).get("program", [""])[0] for href in links}
    if name == "lesson":
        wanted = [href for href in links if programs[href] in ctx.build["experiments"]]
        missing = sorted(set(ctx.build["experiments"]) - {programs[href] for href in wanted})
        runner.checks.check(not missing, f"{control}: each experiment links to its view in the explorer", f"none for {missing}")
    else:
        wanted = [href for href in links if "#" not in href]
        runner.checks.check(bool(wanted), f"{control}: the page links to the explorer", f"links {links}")
    for href in wanted:
        d.open(url)
        runner.wait()
        d.click(f'a[href="{href}"]')
        runner.arrive("/explorer/index.html")
        runner.wait()
        shown = runner.shown()
        program = programs[href] or DEFAULT["program"]
        runner.checks.check(shown["program"] == program and not shown["note"] and shown["rows"] > 0,
                            f"{control}: {href}, clicked, opens the explorer's view of {program}",
                            f"the program menu shows {shown['program']}, note {shown['note']!r}")
    d.open(runner.url)
    runner.wait()


PAGE_ACTIONS = {"judge page": judge_page, "follow page links": follow_page_links, "follow explorer links": follow_explorer_links}


def page_rows():
    return [(f"the {name} as a page", [("judge page", name)], [], None) for name in PAGES] + \
           [(f"the {name}'s links, followed", [("follow page links", name)], [], None) for name in PAGES] + \
           [(f"the {name}'s links into the explorer, followed", [("follow explorer links", name)], [], None) for name in PAGES]


# ---- Running it ---------------------------------------------------------------------------------

class Checks:
    def __init__(self, engine):
        self.engine, self.passed, self.failed = engine, 0, 0

    def check(self, holds, what, detail=""):
        if holds:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAILED in {self.engine}: {what}{': ' + detail if detail else ''}")


class Progress:
    """Says every few seconds which engine runs which row, on the terminal and in the log: a row
    that waits on a slow engine is otherwise a silence of minutes."""
    every = 10

    def __init__(self, engine, rows):
        self.engine, self.rows, self.at, self.control = engine, rows, 0, "starting the engine"
        self.began = time.monotonic()
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.tell, daemon=True)
        self.thread.start()

    def row(self, index, control):
        self.at, self.control = index, control

    def tell(self):
        while not self.done.wait(self.every):
            print(f"browser: {self.engine}: row {self.at + 1} of {self.rows}, {self.control} ({time.monotonic() - self.began:.0f} s)", flush=True)

    def stop(self):
        self.done.set()
        self.thread.join()


class Runner:
    def __init__(self, driver, ctx, url, out, axe, checks):
        self.driver, self.ctx, self.url, self.out, self.axe, self.checks = driver, ctx, url, out, axe, checks

    def shown(self):
        return self.driver.run(SHOWN)

    def wait(self):
        """Lets the page settle: a render follows an event at once, a resize or a new address soon."""
        self.driver.run("return new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)))")

    def arrive(self, part):
        """Waits, after a click on a link, until the page that the link opens has loaded. A script
        that the engine runs while the old page unloads is lost or fails, so it is asked again."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                if self.driver.run("return document.readyState === 'complete' && location.href.includes(arguments[0])", part):
                    return
            except (WebDriverException, RuntimeError):
                pass
            time.sleep(0.05)

    def until(self, condition, *args, timeout=15):
        """Waits until the page says that the condition holds: the event that a row waits for."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.driver.run(condition, *args):
                return True
            time.sleep(0.05)
        return False

    def act(self, action, control):
        kind = action[0]
        d = self.driver
        if kind == "open":
            d.open(self.url + ("#" + action[1] if action[1] else ""))
        elif kind == "open query":
            d.open(self.url + "?" + action[1])
        elif kind == "rehash":
            # The same link reached from the open page: an error thrown on the way is caught here.
            # First another address, so that the link's own is a change of address even where the
            # page threw before it could write its own.
            errors = d.run("""const settle = () => new Promise((r) => setTimeout(r, 50));
                location.hash = "#walk=early"; await settle();
                window.__thrown = []; window.addEventListener("error", (e) => window.__thrown.push(String(e.message)));
                location.hash = "#" + arguments[0]; await settle();
                return window.__thrown;""", action[1])
            self.checks.check(not errors, f"{control}: no error is thrown", str(errors))
        elif kind == "choose":
            d.choose(action[1], action[2])
        elif kind == "click":
            d.click(action[1])
        elif kind == "keys":
            d.keys(action[1], action[2])
        elif kind in ("line keys", "click line"):
            _, folder, file, text = action
            number = line_of(self.ctx.build, folder, file, text)
            if kind == "line keys":
                d.keys("#source", ["ArrowDown"] * (number - 1))
            else:
                d.click(f'#source .row[data-key="{file}:{number}"]')
        elif kind == "step to":
            for _ in range(60):
                shown = self.shown()
                if shown["stepRole"] == action[1] or last_step(shown, self.ctx)[0][0]:
                    break
                d.click("#step-next")
        elif kind == "hold":
            # A key held down on a button, each repeat to whatever has the focus by then. Where
            # the engine takes no default action for a sent key, the button is clicked as often.
            _, css, key, times = action
            if getattr(d, "default_actions_by_keys", True):
                d.keys(css, [key])
                d.press([key] * (times - 1))
            else:
                for _ in range(times):
                    d.click(css)
        elif kind == "tab up":
            # From the page's last control, Shift+Tab up to the menus: each stop, and how much of
            # it the menus that stay at the top cover.
            d.run("""window.scrollTo(0, document.documentElement.scrollHeight);
                const all = [...document.querySelectorAll("a[href], button, summary, [tabindex='0']")].filter((el) => el.getClientRects().length);
                all[all.length - 1].focus();""")
            self.ctx.stops = []
            for _ in range(60):
                d.press(["Shift+Tab"])
                self.wait()
                self.wait()
                stop = d.run(UNDER_MENUS)
                if stop is None:
                    break
                self.ctx.stops.append(stop)
        elif kind == "width":
            d.size(action[1])
            self.wait()
        elif kind == "until":
            self.until(action[1])
        elif kind == "note press":
            d.run("""window.__press = null;
                document.addEventListener("mousedown", (e) => { window.__press = [e.clientX, e.clientY, e.screenX, e.screenY]; }, true);""")
        elif kind == "rest pointer":
            # What an engine does once a click has drawn the panes anew: it tells of a move where
            # the pointer rests. Some tell it at once, WebKit under load a while later; the row
            # makes it happen, so that it does not depend on the moment.
            d.run("""const at = window.__press;
                if (!at) throw new Error("no press was seen");
                const under = document.elementFromPoint(at[0], at[1]);
                if (under) under.dispatchEvent(new MouseEvent("mousemove", { bubbles: true, clientX: at[0], clientY: at[1], screenX: at[2], screenY: at[3] }));""")
        elif kind == "keep":
            self.ctx.addresses[action[1]] = self.shown()["hash"]
        elif kind in ("back", "forward"):
            # The browser's own button, as the learner presses it; then the address that it must
            # come back to, awaited, not a moment.
            getattr(d, kind)()
            self.until("return location.hash === arguments[0]", self.ctx.addresses[action[1]])
        elif kind == "reopen":
            self.ctx.kept = self.shown()["hash"]
            d.open(self.url + self.ctx.kept)
        elif kind == "follow lesson links":
            self.follow_lesson_links(control)
        elif kind == "follow listing links":
            self.follow_listing_links(control)
        elif kind == "lesson folds":
            self.lesson_folds(control)
        elif kind == "each function":
            self.each_function(action[1], action[2], control)
        elif kind in PAGE_ACTIONS:
            PAGE_ACTIONS[kind](self, action, control)
        self.wait()

    def follow_lesson_links(self, control):
        """Opens each link into the lesson as the browser follows it: the page has the anchor,
        and the anchor is scrolled to the top of the window. Then the explorer again."""
        links = sorted(set(self.shown()["lessonLinks"]))
        base = os.path.dirname(self.ctx.page)
        for href in links:
            path, _, anchor = href.partition("#")
            self.driver.open("file://" + os.path.normpath(os.path.join(base, urllib.parse.unquote(path))) + "#" + anchor)
            self.wait()
            at = self.driver.run("""const el = document.getElementById(arguments[0]);
                return el ? [el.getBoundingClientRect().top, window.innerHeight, window.scrollY, document.body.scrollHeight] : null;""", anchor)
            self.checks.check(at is not None, f"{control}: {href} opens a page with its anchor", "no element with that id")
            if at is not None:
                top, height, scrolled, whole = at
                # An anchor near the end of the page cannot come to the top: the page ends first.
                # The empty anchor sits in a line of its own, a few pixels above the line's top.
                self.checks.check(-10 <= top < height and (top < 40 or scrolled + height >= whole - 1),
                                  f"{control}: {href} is scrolled to", f"its anchor at {top:.0f} px of {height} px, the page scrolled {scrolled} px")
        self.checks.check(bool(links), f"{control}: the page links to the lesson", "no link")
        self.driver.open(self.url)

    def follow_listing_links(self, control):
        """Opens the lesson and follows, by a click, each link from a listing into the explorer:
        the view marks the listing's last instruction, and where the link names a step of a walk,
        the step shows that instruction."""
        lesson = "file://" + os.path.normpath(os.path.join(os.path.dirname(self.ctx.page), "..", "binding.html"))
        self.driver.open(lesson)
        self.wait()
        # Each link with the last instruction of its listing: a paragraph's links follow the
        # listings just before it, in their order.
        links = self.driver.run("""const found = [];
            for (const p of document.querySelectorAll("p")) {
              const links = [...p.querySelectorAll('a[href^="explorer/index.html#"]')].filter((a) => /[#&]ins=/.test(a.getAttribute("href")));
              if (!links.length) continue;
              const listings = [];
              for (let el = p.previousElementSibling; el && el.tagName === "PRE"; el = el.previousElementSibling) listings.unshift(el);
              links.forEach((a, i) => {
                const listing = listings[listings.length - links.length + i];
                const lines = listing ? listing.textContent.trim().split("\\n") : [""];
                found.push([a.getAttribute("href"), lines[lines.length - 1].split(" # ")[0].trim()]);
              });
            }
            return found;""")
        self.checks.check(len(links) >= 5, f"{control}: each listing of the lesson links to the explorer", f"{len(links)} links")
        views = {}
        for href, instruction in links:
            self.driver.open(lesson)
            self.wait()
            self.driver.click(f'a[href="{href}"]')
            self.arrive("/explorer/index.html#")
            self.wait()
            seen = self.driver.run("""return {
                marked: [...document.querySelectorAll("#instructions .row.ins.marked")].map((el) => el.textContent),
                named: (document.querySelector("#instructions .row.active") || {}).textContent || "",
                step: (document.getElementById("step-ins") || {}).textContent || "", walk: /[#&]walk=/.test(arguments[0]),
                url: location.href};""", href)
            shown = self.shown()
            views.setdefault(shown["named"], []).append(href)
            self.checks.check(seen["url"].startswith("file://") and "/explorer/index.html#" in seen["url"],
                              f"{control}: {instruction} opens the explorer", seen["url"])
            self.checks.check(bool(instruction) and any(instruction in row for row in seen["marked"]),
                              f"{control}: {instruction} is marked in its view", f"marked {seen['marked']}")
            self.checks.check(bool(instruction) and instruction in seen["named"], f"{control}: {instruction} is the instruction set apart",
                              f"set apart: {seen['named']!r}")
            self.checks.check(shown["namedUnseen"] is False, f"{control}: {instruction} is in sight in its pane", f"out of sight: {shown['unseen']}")
            if "walk=" in href:
                self.checks.check(instruction in seen["step"], f"{control}: the walk is at {instruction}", f"the step shows {seen['step']!r}")
            # The same address again, as a reload or a shared link opens it.
            self.driver.open(seen["url"])
            self.wait()
            again = self.shown()
            self.checks.check(again["named"] == shown["named"] and bool(again["marked"]) and again["namedUnseen"] is False,
                              f"{control}: reloaded, {instruction} is set apart and in sight", f"set apart {again['named']}, out of sight {again['unseen']}")
        # Two links that name two instructions open two views, each with its own set apart.
        named = {urllib.parse.parse_qs(urllib.parse.urlparse(href).fragment).get("ins", [""])[0] for _, hrefs in views.items() for href in hrefs}
        self.checks.check(len(views) == len(named), f"{control}: each instruction named by a link is set apart in its own view",
                          "; ".join(f"{a} for {len(h)} links" for a, h in views.items()))
        self.driver.open(self.url)

    def lesson_folds(self, control):
        """Opens the lesson: each experiment's answer is in a fold, closed, with its question in
        sight above it. Opened by a click on its summary (and by the keyboard, Enter), each shows
        the lines that the built experiment prints. axe-core judges the page with a fold open."""
        lesson = "file://" + os.path.normpath(os.path.join(os.path.dirname(self.ctx.page), "..", "binding.html"))
        self.driver.open(lesson)
        self.wait()
        folds = self.driver.run("""return [...document.querySelectorAll("details")].map((d) => {
            const before = d.previousElementSibling;
            // What a closed fold shows is its summary alone: the fold is no taller than it.
            return {open: d.open, shown: d.getBoundingClientRect().height - d.querySelector("summary").getBoundingClientRect().height,
                    question: before ? before.textContent : "", codes: before ? [...before.querySelectorAll("code")].map((c) => c.textContent) : []};
          });""")
        experiments = self.ctx.build["experiments"]
        for fold in folds:
            fold["code"] = next((c for c in fold["codes"] if c in experiments), None)
        named = {f["code"] for f in folds}
        self.checks.check(named == set(experiments), f"{control}: a fold for each experiment, after its question",
                          f"folds after {sorted(named)}, experiments {sorted(experiments)}")
        for i, fold in enumerate(folds):
            name = fold["code"]
            self.checks.check(not fold["open"] and fold["shown"] < 1, f"{control}: {name}'s answer is folded when the page opens",
                              f"open {fold['open']}, its text {fold['shown']} px high")
            self.checks.check(fold["question"].rstrip().endswith("?"), f"{control}: {name}'s question stands before its answer", fold["question"][-80:])
            if name not in experiments:
                continue
            # The first fold by the keyboard, the others by a click on the summary.
            summary = f"main > details:nth-of-type({i + 1}) > summary"
            if i == 0 and getattr(self.driver, "default_actions_by_keys", True):
                self.driver.keys(summary, ["Enter"])
            else:
                self.driver.click(summary)
            self.wait()
            opened = self.driver.run("""const d = document.querySelectorAll("details")[arguments[0]];
                return {open: d.open, text: d.querySelector("p").innerText,
                        shown: d.getBoundingClientRect().height - d.querySelector("summary").getBoundingClientRect().height};""", i)

            def printed(exe):
                out = subprocess.run([exe], stdin=subprocess.DEVNULL, capture_output=True, timeout=30).stdout.decode()
                return [line for line in out.split("\r\n") if line]

            # The answer shows each line that the edit changes, or every line where it changes none.
            edited = printed(experiments[name]["optimized"])
            original = printed(self.ctx.build["programs"][experiments[name]["program"]]["optimized"])
            lines = [line for line, was in zip(edited, original) if line != was] or edited
            text = " ".join(opened["text"].split())
            missing = [line for line in lines if " ".join(line.split()) not in text]
            self.checks.check(opened["open"] and opened["shown"] > 0 and not missing, f"{control}: {name}'s answer, opened, shows what it prints",
                              f"open {opened['open']}, {opened['shown']} px high, missing {missing}")
        if not self.driver.run("return typeof axe !== 'undefined'"):
            self.driver.run(self.axe + "\nreturn true;")
        serious = self.driver.run(AXE)
        self.checks.check(not serious, f"{control}: axe-core finds nothing serious or critical in the lesson", "; ".join(serious))
        self.driver.shot(os.path.join(self.out, f"{self.checks.engine.lower()}-lesson-folds-{WIDTHS[0]}.png"))
        self.driver.open(self.url)

    def each_function(self, program, kind, control):
        """Chooses every entry of the function menu in turn: the menu and the heading keep each."""
        for value, label in self.shown()["functions"]:
            self.driver.choose("#function", value)
            self.wait()
            part = label.endswith(SPLIT)
            name = label[: -len(SPLIT)] if part else label
            for holds, what, detail in view(program, kind, function=name, part=part)(self.shown(), self.ctx):
                self.checks.check(holds, f"{control}, {label}: {what}", detail)

    def look(self, name):
        """axe-core's judgment of the view, and no text over other text at each width, with a screenshot."""
        d = self.driver
        if not d.run("return typeof axe !== 'undefined'"):
            d.run(self.axe + "\nreturn true;")
        serious = d.run(AXE)
        self.checks.check(not serious, f"{name}: axe-core finds nothing serious or critical", "; ".join(serious))
        for width in WIDTHS:
            d.size(width)
            self.wait()
            layout = d.run(OVERLAPS)
            # WebKitGTK's window is never narrower than its own least width (447 px): said where so.
            at = f"{width} px" if layout["width"] == width else f"{layout['width']} px (asked for {width})"
            self.checks.check(not layout["found"], f"{name} at {at}: no text over other text", "; ".join(layout["found"]))
            self.checks.check(layout["wide"] <= 0, f"{name} at {at}: the page is no wider than the screen", f"{layout['wide']} px too wide")
            self.checks.check(layout["width"] < 760 if width < 760 else layout["width"] >= 760, f"{name} at {at}: the page has the layout of that width",
                              f"{layout['width']} px wide")
            file = os.path.join(self.out, f"{self.checks.engine.lower()}-{name}-{width}.png")
            d.shot(file)
        d.size(WIDTHS[0])
        self.wait()

    def row(self, control, actions, expected, look):
        try:
            for action in actions:
                self.act(action, control)
            shown = self.shown() if expected else None  # a row on another page than the explorer
            for check in expected:
                for holds, what, detail in check(shown, self.ctx):
                    self.checks.check(holds, f"{control}: {what}", detail)
            if look:
                self.look(look)
        except (WebDriverException, RuntimeError, KeyError, StopIteration) as e:
            # A control that a learner would look for and not find, or a view that never came.
            self.checks.check(False, f"{control}: the page did what the row asks", str(e).strip().splitlines()[0] if str(e).strip() else repr(e))


# ---- The watch: the page that scripts/explore.sh --watch serves, following the learner's saves ----

class Watch:
    """scripts/explore.sh --watch in the suite's own copy of the tree, started at once, so that its
    first build and read run while the first engine works through the table."""

    def __init__(self, tree, out):
        self.tree = tree
        self.log = open(os.path.join(out, "watch.log"), "w")
        self.found = threading.Event()
        self.address = None
        self.process = subprocess.Popen([os.path.join(tree, "scripts", "explore.sh"), "--watch"], cwd=tree, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=self.log, text=True, start_new_session=True)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            if line.startswith("http://127.0.0.1:"):
                self.address = line.strip()
                self.found.set()
        self.found.set()  # it ended: no address will come

    def served(self):
        self.found.wait(900)
        return self.address

    def stop(self):
        # Ctrl+C, as a learner ends it: the watch ends its builds and its server.
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.log.close()


# Within this long of a save of one program's source, its new instructions are on the screen: 3 s
# with 15 cores, 10 s with 2, and in between by the number of cores.
def watch_limit(cores):
    return 3.0 if cores >= 15 else 10.0 if cores <= 2 else 10.0 - 7.0 * (cores - 2) / 13


WATCHED = """
const rows = [...document.querySelectorAll("#instructions .row.ins")];
const box = document.getElementById("build-errors"), line = document.getElementById("watch");
return {
  instructions: rows.map((el) => el.querySelector("span:last-child").firstChild.textContent),
  errors: box && !box.hidden ? box.innerText : "",
  errorRows: [...document.querySelectorAll("#source .row.error")].map((el) => [el.dataset.key, el.innerText]),
  marked: [...document.querySelectorAll("#source .row.marked")].map((el) => el.dataset.key),
  doing: line && !line.hidden ? line.dataset.doing : null,
  kept: window.keptAcrossUpdates === true,
  hash: location.hash,
  prints: [...document.querySelectorAll("#experiment-prints tbody tr td:first-child")].map((td) => td.innerText),
};
"""


def immediate(word):
    """The instruction's operand that puts a four-letter word in place, as objdump writes it."""
    return f"$0x{int.from_bytes(word.encode(), 'little'):x}"


def the_build_has(tree, operand):
    """The texts of the optimized fauna's run's instructions that hold the operand, as objdump
    gives them from the build that the watch made."""
    exe = os.path.join(tree, "build", "default", "fauna", "fauna")
    listing = output(["objdump", "-d", "-C", "--no-show-raw-insn", exe])
    return {re.sub(r"\s+", " ", m.group(1)).strip() for m in re.finditer(r"^\s+[0-9a-f]+:\s+(.*)$", listing, re.M) if operand in m.group(1)}


def watch_rows(runner, watch, checks, cores):
    """With the watch running and its page open: a save of fauna/zvire.h shows the new instruction
    without a reload, within the limit, keeping the view and its marked line, and then its output;
    a save that does not compile shows the compiler's message at its line and keeps the last good
    view; the next good save clears it."""
    check, driver = checks.check, runner.driver
    address = watch.served()
    check(address is not None, "the watch serves the explorer of the suite's copy", f"see {watch.log.name}")
    if address is None:
        return
    source = os.path.join(watch.tree, "fauna", "zvire.h")
    with open(source) as f:
        original = f.read()
    said = '    std::string Zvuky() const { return "mnouka"; }'
    number = original.splitlines().index(said) + 1
    good = original.replace(said, said.replace("mnouka", "mnau"))
    broken = original.replace(said, said.replace('"mnouka";', '"mnau"'))
    new, old = immediate("mnau"), immediate("mnou")
    limit = watch_limit(cores)

    def save(text):
        with open(source, "w") as f:
            f.write(text)

    def shown():
        return driver.run(WATCHED)

    def instruction(operand):
        return "return [...document.querySelectorAll('#instructions .row.ins')].some((el) => el.textContent.includes(arguments[0]))"

    idle = "const l = document.getElementById('watch'); return l && !l.hidden && l.dataset.doing === ''"
    opened = False
    try:
        driver.open(f"{address}#program=fauna&build=optimized&fn=tri_zvirata()&line=zvire.h:{number}")
        opened = runner.until(instruction(old), old, timeout=30) and runner.until(idle, timeout=300)
        check(opened, "the served page shows fauna's run, the watch idle")
        driver.run("window.keptAcrossUpdates = true")
        began = time.monotonic()
        save(good)
        came = runner.until(instruction(new), new, timeout=60)
        took = time.monotonic() - began
        print(f"browser: {checks.engine}: the save's new instruction on the screen {took:.1f} s after the save ({cores} cores)", flush=True)
        check(came and took <= limit, f"the save's new instruction ({new}) on the screen within {limit:.1f} s", f"{took:.1f} s" if came else "never")
        now = shown()
        ours = {re.sub(r"\s+", " ", t).strip() for t in now["instructions"] if new in t}
        check(bool(ours) and ours <= the_build_has(watch.tree, new), "the new instruction is the build's", f"{ours} against {the_build_has(watch.tree, new)}")
        check(now["kept"] and now["marked"][:1] == [f"zvire.h:{number}"] and "fn=tri_zvirata()" in now["hash"],
              "no reload, the same function and the marked line kept", f"kept {now['kept']}, marked {now['marked']}, {now['hash']}")

        save(broken)
        came = runner.until("const b = document.getElementById('build-errors'); return !b.hidden && b.innerText.includes(arguments[0])",
                            f"fauna/zvire.h:{number}:", timeout=60)
        now = shown()
        check(came and "expected" in now["errors"], f"a save that does not compile shows the compiler's message, naming zvire.h:{number}", repr(now["errors"][:300]))
        check([k for k, _ in now["errorRows"]] == [f"zvire.h:{number}"] and "expected" in now["errorRows"][0][1],
              "the message stands at the source line that it names", repr(now["errorRows"]))
        check(any(new in t for t in now["instructions"]) and now["kept"], "the last good view is kept below it", f"kept {now['kept']}")
        # A person judges how the message and its line look.
        driver.shot(os.path.join(runner.out, f"{checks.engine}-watch-error-1280.png"))

        save(good)
        came = runner.until("return document.getElementById('build-errors').hidden", timeout=60)
        now = shown()
        check(came and not now["errorRows"] and any(new in t for t in now["instructions"]), "the next good save clears the message",
              repr(now["errors"][:200]))

        # The output comes with the whole read: fauna's own lines, beside an experiment's.
        check(runner.until(idle, timeout=300), "the watch has read the experiments and recorded the run")
        driver.choose("#program", "fauna_virtual_zvuky")
        runner.wait()
        driver.click("#experiment-answer summary")
        runner.wait()
        now = shown()
        exe = os.path.join(watch.tree, "build", "default", "fauna", "fauna")
        prints = subprocess.run([exe], stdin=subprocess.DEVNULL, capture_output=True, text=True).stdout.splitlines()
        check(bool(prints) and [p.replace("\u2423", " ") for p in now["prints"]] == prints and any("mnau" in p for p in prints) and now["kept"],
              "the new output, as the rebuilt fauna prints it, without a reload", f"{now['prints']} against {prints}")

        # A save that the programs take and an experiment does not: the page names the experiment,
        # and the view of it, which the explorer no longer has, says so.
        dog = '    void Inicializuj() { jmeno = "Pes   "; }'
        save(original.replace(dog, dog + "\n    int Zvuky() const { return 1; }"))
        came = runner.until("const b = document.getElementById('build-errors'); return !b.hidden && b.innerText.includes(arguments[0])",
                            "fauna_virtual_zvuky is left out", timeout=300)
        now = shown()
        note = driver.run("return document.getElementById('viewnote').textContent")
        check(came and "fauna_virtual_zvuky" in now["errors"] and "fauna_virtual_zvuky" in note and now["kept"],
              "a save that builds the programs but not an experiment names the experiment, and its view says it is gone",
              f"{now['errors'][:200]!r}, note {note!r}")
    except (WebDriverException, RuntimeError, ValueError) as e:
        check(False, "the watch's page did what the row asks", str(e).strip().splitlines()[0] if str(e).strip() else repr(e))
    finally:
        # The tree as it was, built and read again, for the next engine.
        save(original)
        if opened:
            driver.open(f"{address}#program=fauna&build=optimized&fn=tri_zvirata()")
            runner.until(instruction(old), old, timeout=60)
            runner.until(idle, timeout=300)


def toolchain_gate(build, page):
    """None where this machine's toolchain is the one that recorded the page, else what differs:
    the checks against nm and the line table need the binaries that the page was read from."""
    recorded = facts.read(os.path.join(os.path.dirname(page), "facts.js"))["platforms"][build["platform"]]["toolchain"]
    found = binaries.toolchain(build)
    if found == recorded:
        return None
    return "; ".join(f"{k} {found.get(k)!r} here, {recorded.get(k)!r} on the page" for k in sorted(set(found) | set(recorded)) if found.get(k) != recorded.get(k))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--npm", required=True, help="the node_modules folder with axe-core and puppeteer-core")
    parser.add_argument("--engine", action="append", choices=sorted(ENGINES))
    parser.add_argument("--only", help="the rows whose control this regular expression finds, alone (a row that goes on from"
                                       " the one before it needs that one too)")
    parser.add_argument("--watch", help="the copy of the tree whose scripts/explore.sh --watch the last rows drive")
    args = parser.parse_args()
    with open(args.build) as f:
        build = json.load(f)
    page = os.path.abspath(args.page)
    shots = os.path.join(args.out, "screenshots")
    os.makedirs(shots, exist_ok=True)
    with open(os.path.join(args.npm, "axe-core", "axe.min.js")) as f:
        axe = f.read()
    ctx = Context(build, page, toolchain_gate(build, page))
    ctx.build_of = lambda name: build["experiments"][name]["program"]
    if ctx.gated:
        print(f"browser: the checks against nm and the line table are skipped, this toolchain is not the one that recorded the page: {ctx.gated}")
    table = [row for row in rows(build) if not args.only or re.search(args.only, row[0])]
    failed = 0
    watch = Watch(os.path.abspath(args.watch), args.out) if args.watch else None
    for name in args.engine or ["chromium", "webkit", "firefox"]:
        engine = ENGINES[name]
        checks = Checks(engine.name)
        began = time.monotonic()
        print(f"browser: {engine.name}: {len(table)} rows", flush=True)
        progress = Progress(engine.name, len(table))
        try:
            driver = engine(args.out, args.npm)
        except (WebDriverException, OSError, RuntimeError) as e:
            progress.stop()
            print(f"FAILED: {engine.name} did not start: {str(e).strip().splitlines()[0] if str(e).strip() else repr(e)}")
            failed += 1
            continue
        try:
            runner = Runner(driver, ctx, "file://" + page, shots, axe, checks)
            ctx.driver = driver
            for index, (control, actions, expected, look) in enumerate(table):
                progress.row(index, control)
                runner.row(control, actions, expected, look)
            errors, asked = driver.seen()
            if errors is not None:
                checks.check(not errors, "the page logs no error", str(errors))
            if asked is not None:
                # The browser's own pages load their parts as requests too; none leaves it.
                others = [u for u in asked if not u.startswith(("file://", "about:", "data:", "blob:", "chrome://", "chrome-untrusted://"))]
                # An empty log would say nothing: the page's own parts are asked for in every engine that logs.
                checks.check(not others and bool(asked), "no request but for the page's own parts", str(others or "none logged"))
            if watch:
                progress.row(len(table) - 1, "the watch's page, following saves")
                watch_rows(runner, watch, checks, len(os.sched_getaffinity(0)))
        finally:
            progress.stop()
            driver.quit()
        print(f"browser: {engine.name}: {checks.passed} passed, {checks.failed} failed, {time.monotonic() - began:.0f} s")
        failed += checks.failed
    if watch:
        watch.stop()
    print(f"browser: the screenshots of each view are in {shots}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
