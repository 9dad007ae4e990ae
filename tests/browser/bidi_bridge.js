// bidi_bridge.js: Firefox for the browser test, driven over WebDriver BiDi by puppeteer-core.
// It reads one command a line on standard input, as JSON, and answers each with one line:
// {"value": ...} or {"error": "..."}. The commands are the few that the test's drivers share:
// open, size, click, choose, keys, press, back, forward, run, shot, errors.
//
//   node bidi_bridge.js NODE_MODULES FIREFOX PROFILE
"use strict";

const path = require("path");
const readline = require("readline");

const [modules, firefox, profile] = process.argv.slice(2);
const puppeteer = require(path.join(modules, "puppeteer-core"));

// Keys by the names that the test uses, which are WebDriver's and puppeteer's alike.
const KEYS = new Set(["ArrowDown", "ArrowUp", "ArrowLeft", "ArrowRight", "Home", "End", "Enter", "Tab"]);

async function main() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: firefox,
    headless: true,
    userDataDir: profile,
    // No way out to any network: every request but a file's goes to a closed port.
    extraPrefsFirefox: {
      "network.proxy.type": 1,
      "network.proxy.http": "127.0.0.1",
      "network.proxy.http_port": 9,
      "network.proxy.ssl": "127.0.0.1",
      "network.proxy.ssl_port": 9,
      "network.proxy.allow_hijacking_localhost": true,
    },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  // Over the whole run: what the page threw, and what it asked for beyond the files.
  const errors = [];
  const requests = [];
  page.on("pageerror", (error) => errors.push(String(error && error.message ? error.message : error)));
  page.on("request", (request) => requests.push(request.url()));

  const commands = {
    async open({ url }) {
      await page.goto("about:blank");
      await page.goto(url, { waitUntil: "load" });
    },
    async size({ width, height }) {
      await page.setViewport({ width, height });
    },
    async click({ css }) {
      await page.click(css);
    },
    async choose({ css, value }) {
      await page.select(css, value);
    },
    async keys({ css, keys }) {
      await page.focus(css);
      for (const key of keys) {
        if (!KEYS.has(key)) throw new Error(`no key named ${key}`);
        await page.keyboard.press(key);
      }
    },
    // Keys to whatever has the focus; "Shift+Tab" with Shift held.
    async press({ keys }) {
      for (const key of keys) {
        if (key === "Shift+Tab") {
          await page.keyboard.down("Shift");
          await page.keyboard.press("Tab");
          await page.keyboard.up("Shift");
        } else if (KEYS.has(key)) await page.keyboard.press(key);
        else throw new Error(`no key named ${key}`);
      }
    },
    // The browser's own Back and Forward. A step within the page's history loads nothing, so the
    // test waits for the address itself, not for a load.
    async back() {
      await page.goBack({ waitUntil: [] }).catch(() => null);
    },
    async forward() {
      await page.goForward({ waitUntil: [] }).catch(() => null);
    },
    // A function body, as WebDriver's scripts are: its arguments, and a promise it may return.
    async run({ body, args }) {
      return page.evaluate((body, args) => new (Object.getPrototypeOf(async () => {}).constructor)(body).apply(null, args), body, args || []);
    },
    async shot({ file }) {
      await page.screenshot({ path: file, fullPage: true });
    },
    async errors() {
      return { errors, requests };
    },
    async quit() {
      await browser.close();
      process.exit(0);
    },
  };

  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    let answer;
    try {
      const command = JSON.parse(line);
      if (!Object.prototype.hasOwnProperty.call(commands, command.op)) throw new Error(`no command ${command.op}`);
      const value = await commands[command.op](command);
      answer = { value: value === undefined ? null : value };
    } catch (error) {
      answer = { error: String(error && error.message ? error.message : error).split("\n")[0] };
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
  }
  await browser.close();
}

main().catch((error) => {
  process.stdout.write(JSON.stringify({ error: `Firefox did not start: ${error.message.split("\n")[0]}` }) + "\n");
  process.exit(1);
});
