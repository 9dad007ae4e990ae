#!/usr/bin/env python3
"""explorer_test.py: the explorer page in a real headless Chromium, driven by Selenium, as a
learner uses it: open the file with the network off, choose a line, step through both calls,
switch programs, choose an experiment. What the page shows is held against the binaries
themselves (readelf, objdump, nm), not against the page's own facts. Each view is saved as a
screenshot into the output folder.

  explorer_test.py --page PAGE --build BUILD.json --out FOLDER

CHROMIUM and CHROMEDRIVER name the browser and its driver where they are not on the PATH.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

TISK = "Zvire::Tisk() const"


def output(argv):
    return subprocess.run(argv, check=True, capture_output=True, text=True).stdout


def symbols(nm, path):
    """Every symbol of the binary by its demangled name: (address, size)."""
    found = {}
    for line in output([nm, "-C", "-S", "--defined-only", path]).splitlines():
        m = re.match(r"^([0-9a-f]+) (?:([0-9a-f]+) )?\S (.*)$", line)
        if m:
            found.setdefault(m.group(3).replace("[abi:cxx11]", ""), (int(m.group(1), 16), int(m.group(2) or "0", 16)))
    return found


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


class Checks:
    def __init__(self):
        self.passed, self.failed = 0, 0

    def check(self, holds, what, detail=""):
        if holds:
            self.passed += 1
            print(f"ok: {what}")
        else:
            self.failed += 1
            print(f"FAILED: {what}{': ' + detail if detail else ''}")


def browser(out):
    """Chromium headless, with a profile of its own, and no way out to any network."""
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser") or ""
    profile = tempfile.mkdtemp(prefix="profile-", dir=out)
    for argument in (
        "--headless",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-default-apps",
        "--disable-extensions",
        f"--user-data-dir={profile}",
        "--proxy-server=127.0.0.1:9",
        "--host-resolver-rules=MAP * ~NOTFOUND",
        "--window-size=1366,900",
    ):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver")
    return webdriver.Chrome(service=Service(driver), options=options)


def screenshot(driver, out, name, width=1366):
    driver.set_window_size(width, 900)
    height = driver.execute_script("return document.documentElement.scrollHeight")
    driver.set_window_size(width, min(height + 120, 8000))
    driver.save_screenshot(os.path.join(out, "screenshots", f"{name}.png"))
    driver.set_window_size(1366, 900)


def step_until(driver, role):
    """Presses Next until the step's instruction has the part in the call that is asked for."""
    for _ in range(60):
        if driver.find_element(By.ID, "step-ins").get_attribute("data-role") == role:
            return True
        button = driver.find_element(By.ID, "step-next")
        if not button.is_enabled():
            return False
        button.click()
    return False


def written(driver, where=None):
    """What the current step writes: {where: value}."""
    found = {}
    for row in driver.find_elements(By.CSS_SELECTOR, "#step-body tr[data-what=writes]"):
        value = row.find_element(By.CSS_SELECTOR, ".value").text
        if value.startswith("0x"):
            found[row.get_attribute("data-where")] = int(value, 16)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.build) as f:
        build = json.load(f)
    os.makedirs(os.path.join(args.out, "screenshots"), exist_ok=True)
    url = "file://" + os.path.abspath(args.page)
    checks = Checks()
    driver = browser(args.out)
    try:
        wait = WebDriverWait(driver, 10)

        # 1. The Zvuky() line of Tisk in the -O0 xfauna1x marks what the line table gives it.
        driver.get(url + "#platform=x86-64&program=xfauna1x&build=unoptimized&fn=" + TISK.replace(" ", "%20"))
        wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#instructions .row.ins"))
        exe = build["programs"]["xfauna1x"]["unoptimized"]
        with open(os.path.join(build["source_dir"], "xfauna1x", "zvire.h")) as f:
            number = next(i + 1 for i, text in enumerate(f) if "= Zvuky();" in text)
        # Chosen by keyboard: the source pane, its first line, then down to the line.
        source = driver.find_element(By.ID, "source")
        source.send_keys(Keys.HOME)
        for _ in range(number - 1):
            source.send_keys(Keys.ARROW_DOWN)
        active = driver.find_element(By.CSS_SELECTOR, "#source .row.active").get_attribute("data-key")
        checks.check(active == f"zvire.h:{number}", "the arrow keys move to the line", active)
        marked = {int(el.get_attribute("data-a"), 16) for el in driver.find_elements(By.CSS_SELECTOR, "#instructions .row.ins.marked")}
        expected = instructions_of_line(build, exe, TISK, "zvire.h", number)
        checks.check(marked == expected and expected, f"zvire.h:{number} marks the instructions that the line table gives it",
                     f"marked {sorted(map(hex, marked))}, the line table gives {sorted(map(hex, expected))}")
        # And the other way round: an instruction marks its line.
        first = driver.find_element(By.CSS_SELECTOR, "#instructions .row.ins.marked")
        first.click()
        lines = [el.get_attribute("data-key") for el in driver.find_elements(By.CSS_SELECTOR, "#source .row.marked")]
        checks.check(lines == [f"zvire.h:{number}"], "an instruction of that line marks the line", str(lines))
        screenshot(driver, args.out, "1-xfauna1x-O0-zvuky-line")

        # 2. The late-bound call, step by step: the table pointer and the slot, as the run had them.
        driver.find_element(By.ID, "walk-late").click()
        found = symbols(build["nm"], exe)
        table, zvuky = found["vtable for Pes"][0], found["Pes::Zvuky() const"][0]
        base = int(re.search(r"loaded at 0x([0-9a-f]+)", driver.find_element(By.ID, "step-body").text).group(1), 16) \
            if "loaded at" in driver.find_element(By.ID, "step-body").text else 0
        checks.check(base % 0x1000 == 0, "the load address that the stepper names is a page's", hex(base))
        step_until(driver, "pointer")
        pointer = written(driver)
        screenshot(driver, args.out, "2-step-table-pointer")
        checks.check(table + 16 + base in pointer.values(), "the table pointer read in the run is vtable for Pes + 16",
                     f"the step writes {[hex(v) for v in pointer.values()]}, nm gives {table + 16 + base:#x}")
        step_until(driver, "slot")
        slot = written(driver)
        checks.check(zvuky + base in slot.values(), "slot [0] read in the run holds Pes::Zvuky",
                     f"the step writes {[hex(v) for v in slot.values()]}, nm gives {zvuky + base:#x}")
        step_until(driver, "call")
        driver.find_element(By.ID, "step-next").click()
        arrived = driver.find_element(By.ID, "step-ins").text
        checks.check("Pes::Zvuky" in arrived and driver.find_element(By.ID, "step-picture").get_attribute("data-focus") == "call",
                     "the call arrives in Pes::Zvuky, and the picture follows it", arrived)
        screenshot(driver, args.out, "3-step-arrived")

        # 3. fauna: no table, and its Tisk calls Zvire::Zvuky by name.
        Select(driver.find_element(By.ID, "program")).select_by_value("fauna")
        tables = driver.find_elements(By.CSS_SELECTOR, "#objects g.with-table")
        calls = [el.text for el in driver.find_elements(By.CSS_SELECTOR, '#instructions .row.ins[data-role="call"]')]
        checks.check(not tables and "No table" in driver.find_element(By.ID, "objects-note").text, "fauna draws no table",
                     f"{len(tables)} tables")
        checks.check(len(calls) == 1 and "Zvire::Zvuky" in calls[0] and "direct" in calls[0], "fauna's Tisk calls Zvire::Zvuky directly", str(calls))
        driver.find_element(By.ID, "walk-early").click()
        step_until(driver, "call")
        screenshot(driver, args.out, "4-fauna-O0-early-call")

        # 4. The experiment that makes fauna's Zvuky virtual: three tables, a call through one.
        Select(driver.find_element(By.ID, "program")).select_by_value("fauna_virtual_zvuky")
        tables = driver.find_elements(By.CSS_SELECTOR, "#objects g.with-table")
        through = driver.find_elements(By.CSS_SELECTOR, '#instructions .row.ins[data-kind="table"][data-role="call"]')
        summary = driver.find_element(By.ID, "experiment-calls").text
        checks.check(len(tables) == 3, "the experiment draws three tables", f"{len(tables)} tables")
        checks.check(len(through) >= 1 and "through the table" in summary.split("edited:")[-1],
                     "the experiment's call goes through the table", summary)
        screenshot(driver, args.out, "5-experiment-virtual-zvuky")

        # The link keeps the view: the address bar, opened again, shows the same.
        link = driver.current_url
        driver.get("about:blank")
        driver.get(link)
        wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#instructions .row.ins"))
        checks.check(Select(driver.find_element(By.ID, "program")).first_selected_option.get_attribute("value") == "fauna_virtual_zvuky",
                     "a link to the view opens the same view", link)

        # A phone held upright.
        driver.set_window_size(390, 844)
        driver.get(url + "#platform=aarch64-linux&program=xfauna1x&build=optimized")
        wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#instructions .row.ins"))
        overflow = driver.execute_script("return document.documentElement.scrollWidth - document.documentElement.clientWidth")
        checks.check(overflow <= 0, "on a phone the page is no wider than the screen", f"{overflow} px too wide")
        screenshot(driver, args.out, "6-phone-arm64-optimized", width=390)

        # No error, and nothing but the page's own files asked for.
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        checks.check(not errors, "the page logs no error", str(errors))
        asked = set()
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                asked.add(message["params"]["request"]["url"])
        # The browser's own pages (chrome://) load their parts as requests too; none leaves it.
        others = sorted(u for u in asked if not u.startswith(("file://", "about:", "data:", "blob:", "chrome://", "chrome-untrusted://")))
        checks.check(not others and any(u.startswith("file://") for u in asked), "no request but for the page's files", str(others))
    except (TimeoutException, WebDriverException) as e:
        # A view that never came, or an element that a learner would look for and not find.
        checks.check(False, "the page showed what the checks look for", str(e).splitlines()[0])
    finally:
        driver.quit()
    print(f"browser: {checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
