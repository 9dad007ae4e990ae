// explorer.js: the explorer's views, drawn from window.EXPLORER (facts.js); the choice lives in the address bar.
"use strict";

const FACTS = window.EXPLORER;
// The project's names, as tools/names.json states them: the programs, each one's folder (fauna
// and fauna_b share theirs) and the sources that a learner reads beside its instructions.
const NAMES = FACTS.names;
const PROGRAMS = Object.keys(NAMES.programs);
const FILES = Object.fromEntries(PROGRAMS.map((p) => [p, NAMES.programs[p].sources]));
const FOLDER = Object.fromEntries(PROGRAMS.map((p) => [p, NAMES.programs[p].folder]));
// The animals in the order that the runs print them: the dog, the general animal, the cat.
const [BASE, DOG, CAT] = NAMES.types;
const TYPES = [DOG, BASE, CAT];
const LESSON = "../binding.html";
const $ = (id) => document.getElementById(id);

function esc(text) {
  return String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

// The choice, read from and written to the address bar, so that a link shows one view.
const DEFAULTS = { ...NAMES.explorer.address };
const state = { ...DEFAULTS };
const BUILDS = NAMES.builds;
const WALKS = Object.keys(NAMES.walks);
// What a link asked for that this page does not have, said once above the view.
let unknown = [];

// Only the page's own names count: a name that every object inherits (constructor, toString,
// __proto__) is no platform, program or experiment.
function own(table, key) {
  return table !== null && typeof table === "object" && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
}

function experiments() {
  return own(own(FACTS.platforms, "x86-64") || {}, "experiments") || {};
}

function readHash() {
  const args = new URLSearchParams(location.hash.slice(1));
  Object.assign(state, DEFAULTS);
  unknown = [];
  for (const key of Object.keys(DEFAULTS)) if (args.has(key)) state[key] = args.get(key);
  const fallBack = (key, what) => {
    unknown.push(`No ${what} \u201c${state[key]}\u201d: showing ${key === "step" ? "the first step" : DEFAULTS[key]}.`);
    state[key] = DEFAULTS[key];
  };
  if (!own(FACTS.platforms, state.platform)) fallBack("platform", "platform");
  if (!PROGRAMS.includes(state.program) && !own(experiments(), state.program)) fallBack("program", "program or experiment");
  if (!own(BUILDS, state.build)) fallBack("build", "build");
  if (!WALKS.includes(state.walk)) fallBack("walk", "walk");
  const step = Number(state.step);
  if (!Number.isInteger(step) || step < 0) fallBack("step", "step");
  else state.step = step;
}

function writeHash() {
  const args = new URLSearchParams();
  for (const [key, value] of Object.entries(state)) if (value !== "" && value !== null) args.set(key, value);
  const hash = "#" + args.toString();
  if (location.hash !== hash) history.replaceState(null, "", hash);
}

function isExperiment() {
  return !PROGRAMS.includes(state.program);
}

// The view in force: a program in a build on a platform, or an experiment (built optimized,
// on x86-64 Linux only), with a word to the reader where the link asked for more than that.
function currentView() {
  const experiment = isExperiment() ? own(experiments(), state.program) : null;
  if (experiment) {
    const notes = [];
    if (state.platform !== EXPERIMENT_VIEW.platform || state.build !== EXPERIMENT_VIEW.build) {
      notes.push(`The experiments are built ${EXPERIMENT_VIEW.why}: that is what is shown.`);
    }
    Object.assign(state, { platform: EXPERIMENT_VIEW.platform, build: EXPERIMENT_VIEW.build });
    return { view: experiment, program: experiment.program, sources: experiment.sources, experiment, notes };
  }
  const view = own(FACTS.platforms[state.platform].views, `${state.program}/${state.build}`);
  return { view, program: state.program, sources: FACTS.sources[state.program], experiment: null, notes: [] };
}

// An experiment is one build: the menus offer nothing else while one is chosen, and say why.
const EXPERIMENT_VIEW = { platform: "x86-64", build: "optimized", why: "optimized, on x86-64 Linux only" };
const EXPERIMENT_WHY = { platform: "experiments are built for x86-64 Linux only", build: "experiments are built optimized only" };

function fillControls() {
  const program = $("program");
  program.innerHTML = "";
  const group = document.createElement("optgroup");
  group.label = "Programs";
  for (const name of PROGRAMS) group.append(new Option(name, name));
  program.append(group);
  if (Object.keys(experiments()).length) {
    const more = document.createElement("optgroup");
    more.label = "Experiments (one edit each)";
    for (const [name, e] of Object.entries(experiments())) more.append(new Option(e.title, name));
    program.append(more);
  }
  const build = $("build");
  for (const [name, label] of Object.entries(BUILDS)) build.append(new Option(label, name));
  const platform = $("platform");
  for (const [name, p] of Object.entries(FACTS.platforms)) platform.append(new Option(p.label, name));
  for (const id of ["program", "build", "platform"]) {
    $(id).addEventListener("change", () => {
      state[id] = $(id).value;
      state.fn = state.line = state.ins = "";
      unknown = [];
      render();
    });
  }
  // The function menu's own handler is set where its options are made: its values are places in
  // the view's list of functions, which only that code knows.
}

// Offers in the build and platform menus only what the view in force has, with the reason beside.
function limitControls(current) {
  const limited = Boolean(current.experiment);
  for (const id of ["build", "platform"]) {
    for (const option of $(id).options) option.disabled = limited && option.value !== EXPERIMENT_VIEW[id];
    const why = $(id + "-why");
    why.hidden = !limited;
    why.textContent = limited ? EXPERIMENT_WHY[id] : "";
  }
}

// The places of an instruction in the program's own files: "zvire.h:24" for the innermost
// place and for each place that it was inlined into.
function placesOf(row, files) {
  return (row.at || []).filter(([file]) => files.includes(file)).map(([file, line]) => `${file}:${line}`);
}

// Where an inlined instruction came from: the function that it is the code of, where that
// is, and the lines of the program's own source that it was inlined into, innermost first.
function inlinedFrom(row, files) {
  // Named as the facts name it, without its template arguments (tools/binding/explorer.py).
  const name = row.in;
  const [file, line] = row.at[0];
  const into = row.at.slice(1).filter(([f]) => files.includes(f)).map(([f, n]) => `${f}:${n}`);
  return `inlined from ${name} (${file}:${line})` + (into.length ? `, into ${into.join(" \u2190 ")}` : "");
}

// A function of the view is named in the address by its name, or by its address where it is a
// split-off part, which has its function's name.
function keyOf(f) {
  return f.part ? f.a : f.name;
}

function functionLabel(f) {
  return f.name + (f.part ? " (split-off part)" : "");
}

// The function in force: the one the address names, or else the call of Zvuky that the explorer
// is about: Tisk where it is its own function, or the run.
function chosenFunction(view) {
  const functions = view.functions;
  let index = state.fn ? functions.findIndex((f) => f.a === state.fn) : -1;
  if (index < 0 && state.fn) index = functions.findIndex((f) => f.name === state.fn && !f.part);
  if (index < 0) {
    if (state.fn) unknown.push(`No function \u201c${state.fn}\u201d in this view: showing its default.`);
    index = functions.findIndex((f) => f.name === FACTS.tisk);
    if (index < 0) index = functions.findIndex((f) => !/Zvuky/.test(f.name) && !f.part);
    if (index < 0) index = 0;
  }
  const select = $("function");
  select.innerHTML = "";
  functions.forEach((f, i) => select.append(new Option(functionLabel(f), String(i))));
  select.value = String(index);
  select.onchange = () => {
    state.fn = keyOf(functions[Number(select.value)]);
    state.line = state.ins = "";
    unknown = [];
    render();
  };
  state.fn = keyOf(functions[index]);
  return functions[index];
}

function render() {
  const current = currentView();
  $("program").value = state.program;
  $("build").value = state.build;
  $("platform").value = state.platform;
  limitControls(current);
  const notes = [...current.notes];
  if (!current.view) {
    notes.push("This build was not read on this platform.");
  }
  if (current.view) {
    const fn = chosenFunction(current.view);
    renderCode(current, fn);
    forgetUnknownMark("line", "line", `#source .row[data-key="${CSS.escape(state.line)}"]`);
    forgetUnknownMark("ins", "instruction", `#instructions .row[data-a="${CSS.escape(state.ins)}"]`);
    renderObjects(current);
    renderLibrary(current);
    renderExperiment(current);
    renderOptimizer(current);
  }
  renderStepper();
  notes.unshift(...unknown);
  $("viewnote").hidden = notes.length === 0;
  $("viewnote").textContent = notes.join(" ");
  writeHash();
}

// A line or an instruction that the address names and the view does not have is said, and let go.
function forgetUnknownMark(key, what, selector) {
  if (!state[key] || document.querySelector(selector)) return;
  unknown.push(`No ${what} \u201c${state[key]}\u201d in this view.`);
  state[key] = "";
  restoreMarks();
}

// ---- Source and instructions -------------------------------------------------------------

function renderCode(current, fn) {
  const files = FILES[current.program];
  const changed = current.experiment ? current.experiment.changed : {};
  const withCode = new Set(fn.code.flatMap((row) => placesOf(row, files)));
  const source = $("source");
  source.innerHTML = "";
  for (const file of files) {
    const lines = current.sources[file];
    if (!lines) continue;
    const head = document.createElement("div");
    head.className = "file";
    head.textContent = (current.experiment ? "edited " : "") + `${FOLDER[current.program]}/${file}`;
    source.append(head);
    lines.forEach((text, i) => {
      const key = `${file}:${i + 1}`;
      const row = document.createElement("div");
      row.className = "row src" + (withCode.has(key) ? " code" : "");
      const edit = changed[file] && changed[file].lines.includes(i + 1);
      if (edit) row.classList.add("changed");
      row.id = "src-" + key.replace(/[^\w]/g, "_");
      row.dataset.key = key;
      row.setAttribute("role", "option");
      row.innerHTML = `<span class="mark" aria-hidden="true"></span><span class="num">${i + 1}</span><span>${esc(text) || " "}${
        edit && changed[file].was[String(i + 1)] !== undefined ? `<span class="note">was: <span class="was">${esc(changed[file].was[String(i + 1)])}</span></span>` : ""
      }</span>`;
      row.addEventListener("mousemove", (event) => pointed(event) && markLine(key, false));
      row.addEventListener("click", () => markLine(key, true));
      source.append(row);
    });
  }
  source.onmouseleave = () => restoreMarks();
  const list = $("instructions");
  list.innerHTML = "";
  const head = document.createElement("div");
  head.className = "file";
  head.textContent = `${fn.name}${fn.part ? " (split-off part)" : ""} at ${fn.a}`;
  list.append(head);
  for (const row of fn.code) {
    const el = document.createElement("div");
    el.className = "row ins";
    el.id = "ins-" + row.a;
    el.dataset.a = row.a;
    el.dataset.places = placesOf(row, files).join(" ");
    if (row.kind) el.dataset.kind = row.kind;
    if (row.role) el.dataset.role = row.role;
    el.setAttribute("role", "option");
    let text = esc(shortName(row.t));
    let jump = "";
    if (row.j) {
      const inside = fn.code.some((r) => r.a === row.j);
      // Not a button: a row of a list box holds no control of its own. Enter on the row follows it.
      jump = `<span class="jump" data-to="${row.j}">&#8618; ${inside ? row.j : "open"}<span class="hidden"> (Enter follows the jump)</span></span>`;
    }
    const inlined = row.in ? `<span class="inl">${esc(inlinedFrom(row, files))}</span>` : "";
    const note = row.note ? `<span class="note"><b>${row.kind === "table" ? "call through the table" : row.kind === "devirtualized" ? "devirtualized call" : "direct call"}:</b> ${esc(row.note)}</span>` : "";
    el.innerHTML = `<span class="mark" aria-hidden="true"></span><span class="addr">${row.a}</span><span>${text}${jump}${note}${inlined}</span>`;
    el.addEventListener("mousemove", (event) => pointed(event) && markInstruction(row.a, false));
    el.addEventListener("click", (event) => {
      if (event.target.closest(".jump")) return;
      markInstruction(row.a, true);
    });
    list.append(el);
  }
  list.onmouseleave = () => restoreMarks();
  list.querySelectorAll(".jump").forEach((jump) =>
    jump.addEventListener("click", () => follow(current.view, fn, jump.dataset.to)),
  );
  restoreMarks();
}

// Pointing marks only when the mouse itself moved: a pane scrolled by the keyboard moves its
// lines under a resting mouse, and that must not take the mark from the line the keys chose.
let mouseAt = null;
function pointed(event) {
  const moved = !mouseAt || mouseAt[0] !== event.screenX || mouseAt[1] !== event.screenY;
  mouseAt = [event.screenX, event.screenY];
  return moved;
}

// A jump within the function marks its target; a call of another function shown here opens it.
function follow(view, fn, to) {
  if (!fn.code.some((r) => r.a === to)) {
    const target = view.functions.find((f) => f.code.some((r) => r.a === to));
    if (!target) return;
    state.fn = keyOf(target);
    state.ins = to;
    state.line = "";
    render();
    const el = $("ins-" + to);
    if (el) reveal(el);
    $("instructions").focus();
    return;
  }
  markInstruction(to, true);
  reveal($("ins-" + to));
  $("instructions").focus();
}

// Scrolls a row into sight within its own pane, and leaves the page where the reader has it.
function reveal(row) {
  if (!row) return;
  const pane = row.closest(".pane");
  const top = row.offsetTop, bottom = top + row.offsetHeight;  // the pane is the row's offset parent
  if (top < pane.scrollTop + 30) pane.scrollTop = Math.max(0, top - 30);
  else if (bottom > pane.scrollTop + pane.clientHeight - 10) pane.scrollTop = bottom - pane.clientHeight + 40;
}

function clearMarks() {
  document.querySelectorAll("#source .row.marked, #instructions .row.marked, .row.active").forEach((el) => el.classList.remove("marked", "active"));
}

function markLine(key, keep) {
  clearMarks();
  const line = document.querySelector(`#source .row[data-key="${CSS.escape(key)}"]`);
  if (!line) return;
  line.classList.add("marked", "active");
  $("source").setAttribute("aria-activedescendant", line.id);
  const marked = [...document.querySelectorAll("#instructions .row.ins")].filter((el) => el.dataset.places.split(" ").includes(key));
  marked.forEach((el) => el.classList.add("marked"));
  if (marked.length) reveal(marked[0]);
  $("marked").textContent = `${key}: ${marked.length} instruction${marked.length === 1 ? "" : "s"} marked` + (marked.length ? `, at ${marked.map((el) => el.dataset.a).join(", ")}` : "");
  if (keep) {
    state.line = key;
    state.ins = "";
    writeHash();
  }
}

function markInstruction(address, keep) {
  clearMarks();
  const el = $("ins-" + address);
  if (!el) return;
  el.classList.add("marked", "active");
  $("instructions").setAttribute("aria-activedescendant", el.id);
  const keys = el.dataset.places ? el.dataset.places.split(" ") : [];
  keys.forEach((key) => {
    const line = document.querySelector(`#source .row[data-key="${CSS.escape(key)}"]`);
    if (line) {
      line.classList.add("marked");
      reveal(line);
    }
  });
  $("marked").textContent = `instruction at ${address}: ` + (keys.length ? `from ${keys.join(", inlined into ")}` : "no line of this program's source");
  if (keep) {
    state.ins = address;
    state.line = "";
    writeHash();
  }
}

function restoreMarks() {
  if (state.line) {
    markLine(state.line, false);
    reveal(document.querySelector("#source .row.active"));
  } else if (state.ins) markInstruction(state.ins, false);
  else {
    clearMarks();
    $("marked").textContent = "";
  }
}

// Arrow keys move through the lines of a pane, marking as they go; Enter keeps the mark or
// follows a jump.
function paneKeys(pane, selector, mark) {
  pane.addEventListener("keydown", (event) => {
    const rows = [...pane.querySelectorAll(selector)];
    if (!rows.length) return;
    const active = pane.querySelector(".row.active");
    let index = active ? rows.indexOf(active) : -1;
    if (event.key === "ArrowDown") index = Math.min(rows.length - 1, index + 1);
    else if (event.key === "ArrowUp") index = Math.max(0, index - 1);
    else if (event.key === "Home") index = 0;
    else if (event.key === "End") index = rows.length - 1;
    else if (event.key === "Enter" && active) {
      const jump = active.querySelector(".jump");
      if (jump && pane.id === "instructions") jump.click();
      else mark(active, true);
      event.preventDefault();
      return;
    } else return;
    event.preventDefault();
    mark(rows[index], true);
    reveal(rows[index]);
  });
}

// ---- The objects and their tables ---------------------------------------------------------

// One animal: the object with its members by offset, and where it has a table, the table
// with every entry, the table pointer drawn as an arrow to slot [0], and the function in it.
// values: the addresses of a real run; focus: the part that the current step touches.
function animal(type, info, word, options) {
  const { x0 = 10, y0 = 10, narrow = false, values = null, focus = "" } = options;
  const members = options.members;
  const size = info.size;
  const rows = [];
  for (const [name, offset] of Object.entries(members).sort((a, b) => a[1] - b[1])) {
    // Each member as the debug information of the build declares it: its type and its size.
    const field = (options.fields || {})[name];
    const label = name === "_vptr.Zvire" ? "table pointer (_vptr.Zvire)" : field ? `${name} (${field.type}, ${field.size} bytes)` : name;
    rows.push({ name, offset, label });
  }
  const w = options.width || 270, h = 26;
  const parts = [];
  const box = (x, y, width, height, strong, extra = "") =>
    `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${strong ? "#fff2a8" : "#fff"}" stroke="#000" stroke-width="${strong ? 3.5 : 1.2}" ${strong ? 'stroke-dasharray="7 3"' : ""} ${extra}/>`;
  const text = (x, y, content, bold) => `<text x="${x}" y="${y}" ${bold ? 'font-weight="bold"' : ""}>${esc(content)}</text>`;
  const head = `${type} object, ${size} bytes` + (values ? ` at ${values.object}` : "");
  const tableHead = (info.table && `vtable for ${type} at ` + (values ? values.table : "0x" + info.table.address)) || "";
  parts.push(text(x0, y0 + 14, head, true));
  // What the picture says, in words, for a reader who does not see it.
  const said = [`${head}: ` + rows.map((row) => `+${row.offset} ${row.label}`).join(", ")];
  // A type can carry a table pointer in a build that keeps no table for it: the optimized
  // fauna1 makes no object that is only a Zvire, so it needs no Zvire table.
  const pointerOnly = !info.table && members["_vptr.Zvire"] !== undefined;
  const without = `a table pointer, but this build has no table for ${type}: it makes no object that is only a ${type}`;
  if (info.table) said.push(`its table pointer points at slot [0] of ${tableHead}, which holds ${info.table.words[2][1]}`);
  else if (options.direct) said.push(`the call names ${options.direct} itself`);
  else if (pointerOnly) said.push(without);
  else said.push("no table pointer, no table");
  let y = y0 + 22;
  const fieldY = {};
  for (const row of rows) {
    const strong = (focus === "pointer" && row.name === "_vptr.Zvire") || (focus === "object" && row.offset === 0);
    parts.push(box(x0, y, w, h, strong));
    const value = values && row.name === "_vptr.Zvire" ? ` = ${values.pointer}` : "";
    parts.push(text(x0 + 6, y + 17, `+${row.offset}  ${row.label}${value}`));
    fieldY[row.name] = y + h / 2;
    y += h;
  }
  let bottom = y;
  if (info.table) {
    // A table's words carry two offsets each: its box is wider than the object's.
    const tx = narrow ? x0 + 30 : x0 + w + 70, tw = w + 100;
    // Drawn from the top down, the table sits below the object, with a line between for the
    // arrow's words.
    let ty = narrow ? y + 58 : y0 + 22;
    parts.push(text(tx, ty - 8, tableHead, true));
    const words = info.table.words;
    let slot0 = null;
    words.forEach(([label, content], i) => {
      // Numbered from the table's start, as gdb's <vtable for Pes+16> and the lesson number it;
      // beside it, from where the table pointer points.
      const offset = i * word, fromPointer = (i - 2) * word;
      const isSlot = label.startsWith("[");
      const strong = isSlot && i === 2 && (focus === "slot" || focus === "call");
      parts.push(box(tx, ty, tw, h, strong));
      const shown = values && isSlot && i === 2 ? `${content} = ${values.slot}` : content;
      const beside = fromPointer === 0 ? "0" : `\u2212${-fromPointer}`;
      parts.push(text(tx + 6, ty + 17, `+${offset} (${beside})  ${label === "[0]" ? "slot [0]: " : label + ": "}${shown}`));
      if (i === 2) slot0 = ty + h / 2;
      ty += h;
    });
    // The table pointer points at slot [0], two words into the table.
    if (fieldY["_vptr.Zvire"] !== undefined && slot0 !== null) {
      const strong = focus === "pointer" || focus === "slot";
      const sx = x0 + w, sy = fieldY["_vptr.Zvire"];
      const right = tx + tw;
      const path = narrow
        ? `M ${x0 + w} ${sy} H ${right + 18} V ${slot0} H ${right}`
        : `M ${sx} ${sy} C ${sx + 35} ${sy}, ${tx - 35} ${slot0}, ${tx} ${slot0}`;
      parts.push(`<path d="${path}" fill="none" stroke="#000" stroke-width="${strong ? 4 : 1.6}" ${strong ? 'stroke-dasharray="8 4"' : ""} marker-end="url(#head)"/>`);
      if (strong) parts.push(text(narrow ? x0 + 30 : sx + 8, narrow ? y + 20 : sy - 6, "the table pointer points at slot [0] (this step)"));
    }
    // The function that slot [0] names.
    if (slot0 !== null) {
      const fx = narrow ? tx : tx + tw + 40;
      const fy = narrow ? ty + 30 : slot0 - h / 2;
      const name = words[2][1];
      const strong = focus === "call";
      parts.push(box(fx, fy, narrow ? tw : 200, h, strong));
      parts.push(text(fx + 6, fy + 17, name + (strong ? " (called now)" : "")));
      const path = narrow ? `M ${tx + 20} ${slot0 + h / 2} V ${fy}` : `M ${tx + tw} ${slot0} H ${fx}`;
      parts.push(`<path d="${path}" fill="none" stroke="#000" stroke-width="${strong ? 4 : 1.2}" marker-end="url(#head)"/>`);
      bottom = Math.max(bottom, fy + h);
    }
    bottom = Math.max(bottom, ty);
  } else if (options.direct) {
    const strong = focus === "call";
    const fx = narrow ? x0 + 30 : x0 + w + 70;
    const fy = narrow ? y + 30 : y0 + 22;
    parts.push(box(fx, fy, w + 60, h, strong));
    parts.push(text(fx + 6, fy + 17, options.direct + (strong ? " (called now)" : "")));
    parts.push(text(fx, fy + h + 16, "named by the call instruction itself"));
    bottom = Math.max(bottom, fy + h + 20);
  } else {
    parts.push(text(x0, y + 18, pointerOnly ? without : "no table pointer: no table"));
    bottom = y + 24;
  }
  return { svg: parts.join(""), bottom, said: said.join("; ") };
}

function svgOf(body, height, width, label) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" role="img" aria-label="${esc(label)}">
<defs><marker id="head" viewBox="0 0 10 10" refX="9" refY="5" markerUnits="userSpaceOnUse" markerWidth="11" markerHeight="11" orient="auto-start-reverse"><path d="M 0 0 L 10 5 L 0 10 z"/></marker></defs>${body}</svg>`;
}

// The bytes of a pointer, and so of each word of a table, on the platform in force.
function wordSize() {
  return FACTS.platforms[state.platform].word;
}

function narrowScreen() {
  return document.documentElement.clientWidth < 760;
}

function membersOf(types) {
  // Derived types add no member: they are drawn with the base's.
  return (types.Zvire && types.Zvire.members) || {};
}

function fieldsOf(types) {
  return (types.Zvire && types.Zvire.fields) || {};
}

function renderObjects(current) {
  const types = current.view.types;
  const word = wordSize();
  const narrow = narrowScreen();
  let y = 10, body = "";
  const said = [];
  const tables = TYPES.filter((t) => types[t] && types[t].table).length;
  for (const type of TYPES) {
    if (!types[type]) continue;
    const drawn = animal(type, types[type], word, { x0: 10, y0: y, narrow, members: membersOf(types), fields: fieldsOf(types) });
    body += `<g class="animal${types[type].table ? " with-table" : ""}" data-type="${type}">${drawn.svg}</g>`;
    y = drawn.bottom + 24;
    said.push(drawn.said);
  }
  $("objects").innerHTML = svgOf(body, y, narrow ? 440 : 1000, said.join(". "));
  $("objects").dataset.tables = String(tables);
  const shown = TYPES.filter((t) => types[t]);
  const missing = shown.filter((t) => !types[t].table);
  const counted = tables === shown.length
    ? `${tables} tables, one for each animal type`
    : `${tables} ${tables === 1 ? "table" : "tables"} for ${shown.length} animal types, none for ${missing.join(" or ")}`;
  $("objects-note").innerHTML = tables
    ? `${counted}: every object's first word, its table pointer, points at slot [0] of its type's table. A table's words are numbered from its start, and in brackets from where the table pointer points. <a href="${LESSON}#picture">Why the pointer points two words in.</a>`
    : `No table at all: no operation of these animals is virtual, so no object carries a table pointer; each call names its function. <a href="${LESSON}#two-calls">The two calls side by side.</a>`;
}

// The C++ library of the build, read from the names it carries. Where the two builds of a
// program differ in it, their library frames differ too, and the view says so.
function renderLibrary(current) {
  const library = current.view.library;
  const other = current.experiment ? null : own(FACTS.platforms[state.platform].views, `${state.program}/${state.build === "optimized" ? "unoptimized" : "optimized"}`);
  const names = { "libc++": "libc++ (its names read std::__1::)", "libstdc++": "libstdc++" };
  let said = library ? `C++ library of this build: ${names[library]}.` : "";
  if (library && other && other.library && other.library !== library) {
    said += ` The ${state.build === "optimized" ? "-O0 twin" : "optimized build"} of ${state.program} is on ${names[other.library]}: the library's frames differ between the two builds for that reason, not for the optimization.`;
  }
  $("library").textContent = said;
  $("library").hidden = !said;
}

// ---- The stepper --------------------------------------------------------------------------

function walkOf() {
  const platform = FACTS.platforms[state.platform];
  return platform && platform.steppers ? platform.steppers[state.walk] : null;
}

// A name as a learner reads it: the run's own file scope is left unsaid.
function shortName(name) {
  return name ? name.replace(/\(anonymous namespace\)::/g, "") : name;
}

function hexOf(pair) {
  return pair ? `0x${pair[0]}` + (pair[1] ? ` <${shortName(pair[1])}>` : "") : "";
}

function focusOf(walk, step) {
  if (step.arrived || step.role === "call") return "call";
  if (step.role === "pointer") return "pointer";
  if (step.role === "slot") return "slot";
  if (walk.object && [...(step.reads || []), ...(step.writes || [])].some((v) => v[1] === walk.object[0])) return "object";
  return "";
}

function renderStepper() {
  const walk = walkOf();
  $("walk-late").setAttribute("aria-pressed", String(state.walk === "late"));
  $("walk-early").setAttribute("aria-pressed", String(state.walk === "early"));
  if (!walk) {
    $("step-body").textContent = "This platform's build was not read.";
    return;
  }
  state.step = Math.max(0, Math.min(walk.steps.length - 1, state.step));
  const step = walk.steps[state.step];
  $("step-count").textContent = `step ${state.step + 1} of ${walk.steps.length}`;
  $("step-back").disabled = state.step === 0;
  $("step-first").disabled = state.step === 0;
  $("step-next").disabled = state.step === walk.steps.length - 1;
  const platformLabel = FACTS.platforms[state.platform].label;
  let html = `<p>${esc(walk.program)}, -O0, ${esc(platformLabel)}: <code>${esc(walk.function)}</code> at ${walk.a}, for the dog, from its first instruction to the ${walk.kind === "late" ? "call through the table" : "direct call"} of Zvuky.</p>`;
  if (!walk.recorded) {
    html += `<p class="notice" id="no-values">No values were recorded for this platform: its debugger does not serve the program here. The instructions are the program's own.</p>`;
  } else if (walk.bias !== "0") {
    html += `<p class="small">Recorded in a real run under the debugger. The program was loaded at 0x${walk.bias} (it is position-independent): each address is the one in the file plus 0x${walk.bias}.</p>`;
  } else {
    html += `<p class="small">Recorded in a real run under the debugger.</p>`;
  }
  html += `<p class="mono" id="step-ins" data-role="${step.role || ""}">${esc(step.a)}: ${esc(step.t)}${step.arrived ? " \u2014 the call arrived here" : ""}</p>`;
  if (step.note) html += `<p id="step-note"><b>${step.kind === "table" ? "Call through the table" : "Direct call"}:</b> ${esc(step.note)}</p>`;
  if (step.over) html += `<p class="small">The debugger ran this helper through; it is not part of the call.</p>`;
  if (walk.recorded && !step.arrived) {
    const rows = (list, what) => list.map(([where, value, symbol]) => `<tr data-what="${what}" data-where="${esc(where)}"><th scope="row">${what}</th><td class="mono">${esc(where)}</td><td class="mono value">${value === null ? "\u2014" : "0x" + esc(value)}</td><td class="mono">${esc(shortName(symbol) || "")}</td></tr>`).join("");
    html += `<div class="scroll"><table class="rw"><caption class="small">What this instruction reads and writes: a register by name, memory by its address in [ ].</caption><thead><tr><th>does</th><th>where</th><th>value</th><th>which is</th></tr></thead><tbody>${rows(step.reads, "reads")}${rows(step.writes, "writes")}</tbody></table></div>`;
  }
  // The whole walk, the current instruction marked, so that the step is seen in its place.
  // A list box: Tab reaches it, the arrow keys, Home and End move through the steps.
  // Two columns, filled down one and then the other; each step's number is its own text, in its
  // own column, so that a marked step's frame stays in its column.
  html += `<ol id="walk" class="walk mono" role="listbox" tabindex="0" aria-label="The instructions of the walk: the arrow keys choose a step" aria-activedescendant="walk-${state.step}" style="--rows: ${Math.ceil(walk.steps.length / 2)}">${walk.steps
    .map((s, i) => `<li id="walk-${i}" role="option" aria-selected="${i === state.step}" data-step="${i}"${i === state.step ? ' class="now"' : ""}><span class="n">${i + 1}.</span><span>${s.a}: ${esc(shortName(s.t))}${s.role && s.role !== "other" ? ` <span class="small">(${esc(s.role)})</span>` : ""}</span></li>`)
    .join("")}</ol>`;
  const hadFocus = document.activeElement && document.activeElement.id === "walk";
  $("step-body").innerHTML = html;
  $("step-body").querySelectorAll("ol.walk li").forEach((li) => li.addEventListener("click", () => stepTo(Number(li.dataset.step))));
  const list = $("walk");
  list.addEventListener("keydown", (event) => {
    const last = walk.steps.length - 1;
    const to = own({ ArrowDown: state.step + 1, ArrowRight: state.step + 1, ArrowUp: state.step - 1, ArrowLeft: state.step - 1, Home: 0, End: last }, event.key);
    if (to === undefined) return;
    event.preventDefault();
    stepTo(Math.max(0, Math.min(last, to)));
  });
  if (hadFocus) list.focus();
  // The dog as the run has it, with the part that this step touches framed.
  const focus = focusOf(walk, step);
  const types = FACTS.platforms[state.platform].views[`${walk.program}/unoptimized`].types;
  const word = wordSize();
  let values = null;
  if (walk.recorded) {
    values = { object: hexOf(walk.object), table: walk.tables.Pes ? "0x" + walk.table_addresses.Pes : "" };
    if (walk.tables.Pes) {
      // The table pointer points into the table, at slot [0]: so many bytes in on this platform.
      const at = FACTS.platforms[state.platform].table_pointer_at;
      values.pointer = `0x${(parseInt(walk.table_addresses.Pes, 16) + at).toString(16)}`;
      values.slot = hexOf(walk.tables.Pes[at / word]).replace(/ <.*>/, "");
    }
  }
  const direct = walk.kind === "early" ? NAMES.zvuky.replace("{type}", BASE) : null;
  // Drawn from the top down, so that the run's long addresses fit on any screen.
  const drawn = animal("Pes", types.Pes, word, { x0: 10, y0: 10, narrow: true, width: 440, values, focus, members: membersOf(types), fields: fieldsOf(types), direct });
  $("step-picture").innerHTML = svgOf(drawn.svg, drawn.bottom + 10, 700, `The dog at this step: ${drawn.said}`);
  $("step-picture").dataset.focus = focus;
}

// A walk is a call in one program: choosing it shows that program, its build and its function
// in the menus and in the source, beside the steps.
function chooseWalk(kind) {
  state.walk = kind;
  state.step = 0;
  const walk = walkOf();
  if (walk) Object.assign(state, { program: walk.program, build: "unoptimized", fn: walk.function, line: "", ins: "" });
  unknown = [];
  render();
}

function stepTo(n) {
  state.step = n;
  renderStepper();
  writeHash();
}

// ---- The optimizer's side, and the experiments ----------------------------------------------

function reason(key) {
  // Each reason is written and checked with the claims of the lesson (tools/binding/claims.py).
  const { text, anchor } = FACTS.reasons[key];
  return `${esc(text)} <a href="${LESSON}#${esc(anchor)}">Evidence in the lesson.</a>`;
}

function callSummary(calls) {
  const parts = [];
  for (const [slot, n] of Object.entries(calls.table || {})) parts.push(`${n}\u00d7 through the table (slot [${slot}])`);
  for (const [what, n] of Object.entries(calls.devirtualized || {})) parts.push(`${n}\u00d7 devirtualized: ${what}`);
  for (const [what, n] of Object.entries(calls.direct || {})) parts.push(`${n}\u00d7 direct: ${what}`);
  return parts.length ? parts.join("; ") : "no call of Zvuky or Tisk left";
}

function renderOptimizer(current) {
  if (current.experiment) {
    $("optimizer").innerHTML = `<p>See what the edit changed, above.</p>`;
    return;
  }
  const platform = FACTS.platforms[state.platform];
  const optimized = platform.views[`${state.program}/optimized`].calls;
  const plain = platform.views[`${state.program}/unoptimized`].calls;
  const items = [];
  for (const [fn, calls] of Object.entries(optimized)) {
    for (const [slot, n] of Object.entries(calls.table || {})) {
      items.push(`<li><b>${esc(fn)}</b>: ${n}\u00d7 through the table, slot [${slot}]. ${reason(fn === FACTS.tisk ? "table_tisk" : "table_run")}</li>`);
    }
    for (const [what, n] of Object.entries(calls.devirtualized || {})) {
      items.push(`<li><b>${esc(fn)}</b>: ${n}\u00d7 devirtualized, a direct call of ${esc(what)}. ${reason("devirtualized")}</li>`);
    }
    for (const [what, n] of Object.entries(calls.direct || {})) {
      if (/Zvuky/.test(what)) items.push(`<li><b>${esc(fn)}</b>: ${n}\u00d7 direct, ${esc(what)}. ${reason("direct")}</li>`);
    }
  }
  // A call of the -O0 build that the optimized one no longer makes was inlined.
  for (const [fn, calls] of Object.entries(plain)) {
    for (const [what, n] of Object.entries(calls.direct || {})) {
      const after = optimized[fn] || {};
      const left = (after.direct || {})[what] || 0;
      if (left < n) items.push(`<li><b>${esc(fn)}</b>: ${what} called ${n}\u00d7 at -O0, ${left}\u00d7 optimized: inlined. ${reason("inlined")}</li>`);
    }
  }
  $("optimizer").innerHTML = `<p>${esc(state.program)}, optimized, on ${esc(platform.label)}: the calls that are left, and why. Choose the optimized build above to see their instructions.</p><ul class="calls">${items.join("")}</ul>`;
}

function renderExperiment(current) {
  const section = $("experiment");
  section.hidden = !current.experiment;
  if (!current.experiment) return;
  const e = current.experiment;
  const original = FACTS.platforms["x86-64"].views[`${e.program}/optimized`];
  const count = (types) => TYPES.filter((t) => types[t] && types[t].table).length;
  const before = count(original.types), after = count(e.types);
  const parts = [];
  const edits = Object.entries(e.changed).map(([file, c]) => c.lines.map((n) => `<li><code>${esc(FOLDER[e.program])}/${esc(file)}:${n}</code>: <span class="was">${esc(c.was[String(n)] || "")}</span> becomes <code>${esc(e.sources[file][n - 1])}</code></li>`).join("")).join("");
  parts.push(`<p>${esc(e.title)}: the program <b>${esc(e.program)}</b> built again, optimized, from a copy with this edit:</p><ul>${edits}</ul>`);
  parts.push(`<p id="experiment-tables">Tables: ${before} in ${esc(e.program)}, ${after} in the edited program${after > before ? ": a table appears for each animal type" : after < before ? ": the tables go" : ""}.</p>`);
  const fns = new Set([...Object.keys(original.calls), ...Object.keys(e.calls)]);
  const calls = [...fns].map((fn) => `<li><b>${esc(fn)}</b>: ${esc(callSummary(original.calls[fn] || {}))} \u2192 edited: ${esc(callSummary(e.calls[fn] || {}))}</li>`);
  parts.push(`<p>Calls in the optimized build, before \u2192 after:</p><ul id="experiment-calls">${calls.join("")}</ul>`);
  const sizes = Object.keys({ ...e.original_sizes, ...e.sizes }).map((name) => `<li>${esc(name)}: ${e.original_sizes[name]} \u2192 ${e.sizes[name]} bytes${e.sizes[name] > e.original_sizes[name] ? " (grew: a table pointer)" : ""}</li>`);
  if (sizes.length) parts.push(`<p>The global animals:</p><ul>${sizes.join("")}</ul>`);
  const rows = [];
  for (let i = 0; i < Math.max(e.prints.length, e.original_prints.length); i++) {
    const a = e.original_prints[i] || "", b = e.prints[i] || "";
    rows.push(`<tr><td class="mono">${esc(a.replace(/ /g, "\u2423"))}</td><td class="mono${a !== b ? " differs" : ""}">${esc(b.replace(/ /g, "\u2423"))}</td></tr>`);
  }
  parts.push(`<table class="rw diff"><caption class="small">What each prints (\u2423 is a blank; \u2260 marks a line that differs)</caption><thead><tr><th>${esc(e.program)}</th><th>edited</th></tr></thead><tbody>${rows.join("")}</tbody></table>`);
  $("experiment-body").innerHTML = parts.join("");
}

// ---- Start ---------------------------------------------------------------------------------

function start() {
  readHash();
  fillControls();
  paneKeys($("source"), ".row.src", (el, keep) => markLine(el.dataset.key, keep));
  paneKeys($("instructions"), ".row.ins", (el, keep) => markInstruction(el.dataset.a, keep));
  for (const kind of WALKS) $("walk-" + kind).addEventListener("click", () => chooseWalk(kind));
  $("step-first").addEventListener("click", () => stepTo(0));
  $("step-back").addEventListener("click", () => stepTo(state.step - 1));
  $("step-next").addEventListener("click", () => stepTo(state.step + 1));
  window.addEventListener("hashchange", () => { readHash(); render(); });
  let width = document.documentElement.clientWidth;
  window.addEventListener("resize", () => {
    if (narrowScreen() !== width < 760) render();
    width = document.documentElement.clientWidth;
  });
  render();
}

start();
