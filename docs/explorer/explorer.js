// explorer.js: the explorer's views, drawn from window.FACTS (facts.js); the address is the choice.
"use strict";

// The facts as facts.js keeps them (tools/binding/facts.py), each once, in the shape that the
// views draw. A function's instructions are kept under the source place that they came from,
// each named by its offset into the function; a jump names its target by its offset too. An
// instruction with nothing to say but its text is that text alone. A view's calls and tables are
// its build's, kept with its program's facts (or its experiment's), and its animals' layout is
// the one that the debug information of the -O0 build gives, which both views draw.
function shownFacts(stored) {
  const names = stored.names;
  const hex = (n) => n.toString(16);
  const functions = (kept) => Object.entries(kept).map(([key, f]) => {
    const start = parseInt(f.a, 16);
    const code = [];
    for (const group of f.code) {
      for (const [offset, kept] of Object.entries(group.code)) {
        const row = typeof kept === "string" ? { t: kept } : kept;
        const shown = { a: hex(start + parseInt(offset, 16)), ...row };
        if (row.j !== undefined) shown.j = hex(start + parseInt(row.j, 16));
        if (group.at) shown.at = group.at.map((place) => [place.slice(0, place.lastIndexOf(":")), Number(place.slice(place.lastIndexOf(":") + 1))]);
        if ("in" in group) shown.in = group.in;
        code.push(shown);
      }
    }
    const name = key.replace(/ \[clone [^\]]*\]/g, "");
    return { name, part: name !== key, a: f.a, code };
  });
  // Each animal type's layout and its table, entry by entry, with the words as drawn.
  const types = (layout, entries, at) => Object.fromEntries([...names.types].sort().map((type) => {
    const e = entries[type];
    const words = e && [["offset to the whole object", String(e.offset)], ["type's identity", e.identity], ...e.slots.map((slot, i) => [`[${i}]`, slot])];
    return [type, { ...layout[type], table: e ? { address: at[type], ...e, words } : null }];
  }));
  const facts = { names, tisk: names.tisk, reasons: stored.reasons, sources: {}, platforms: {} };
  for (const [platform, kept] of Object.entries(stored.platforms)) {
    if (kept.sources) facts.sources = kept.sources;
    const { label, word, table_pointer_at } = names.platforms[platform];
    // A view of each program's and each experiment's two builds.
    const views = Object.fromEntries(Object.entries(kept.explorer.views).map(([key, v]) => {
      const [name, build] = key.split("/");
      const read = kept.programs[name] || kept.experiments[name];
      return [key, { calls: read[build].calls, functions: functions(v.functions), library: v.library, ...(v.pairs && { pairs: v.pairs }),
        types: types(read.layout, read[build].entries, v.table_at) }];
    }));
    // An experiment's own entry says what its edit is and what it prints, beside its program.
    const experiments = Object.fromEntries(Object.entries(kept.explorer.experiments).map(([name, e]) => {
      const r = kept.experiments[name];
      return [name, { ...(r.already && { already: r.already }), changed: e.changed, original_prints: r.program, original_sizes: r.sizes,
        prints: r.edited, program: e.program, question: e.question, sizes: r.edited_sizes, sources: e.sources, title: e.title }];
    }));
    facts.platforms[platform] = { label, word, table_pointer_at, views, steppers: kept.explorer.steppers, experiments };
  }
  // An experiment holds only the files that its edit changed; the others are its program's.
  for (const platform of Object.values(facts.platforms)) {
    for (const e of Object.values(platform.experiments)) e.sources = { ...facts.sources[e.program], ...e.sources };
  }
  return facts;
}

// The facts in force: those of the build that the page was opened with, or, on a page that the
// watch of scripts/explore.sh --watch serves, of the last build that it made (see "Live").
let FACTS = shownFacts(window.FACTS);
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

// A sentence of the lesson's own, in Markdown, whose `names` are code: as the lesson shows them.
function code(text) {
  return esc(text).replace(/`([^`]+)`/g, "<code>$1</code>");
}

// ---- The address is the state ---------------------------------------------------------------
// The learner's choices live in the address alone. viewOf turns an address and the facts into a
// view, and changes nothing; render draws a view, and changes no choice; go makes a choice one
// entry of the browser's history, so that Back and Forward walk through the views.

const DEFAULTS = { ...NAMES.explorer.address };
// An experiment's answer, its output and what became of its calls, stays folded until the
// learner opens it, or an address does: answer=shown.
const ANSWER_SHOWN = "shown";
const BUILDS = NAMES.builds;
const WALKS = Object.keys(NAMES.walks);
// An experiment is built as its program is, optimized and at -O0, but for the native platform
// alone: the platform menu offers nothing else while one is chosen, and says why.
const NATIVE = NAMES.native;
const NATIVE_LABEL = NAMES.platforms[NATIVE].label;
const EXPERIMENT_WHY = `experiments are built for ${NATIVE_LABEL} only`;

// Only the page's own names count: a name that every object inherits (constructor, toString,
// __proto__) is no platform, program or experiment.
function own(table, key) {
  return table !== null && typeof table === "object" && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
}

function experiments() {
  return own(own(FACTS.platforms, NATIVE) || {}, "experiments") || {};
}

// A note to the reader: the page's own words, and between them what it quotes from the address,
// which the note shows as data, apart from the page's direction and cut to a readable length.
function say(strings, ...quoted) {
  return { strings: [...strings], quoted: quoted.map(String) };
}

function noteText(note) {
  return note.strings.reduce((all, s, i) => all + s + (i < note.quoted.length ? note.quoted[i] : ""), "");
}

// The view of an address: what the menus, the panes and the stepper show, each choice checked
// against the facts, with a note for each that the page does not have and what it shows instead.
function viewOf(hash, search) {
  const notes = [];
  const asked = {};
  const again = {};
  for (const [key, value] of new URLSearchParams(hash.replace(/^#/, ""))) {
    if (own(DEFAULTS, key) === undefined) notes.push(say`No choice named \u201c${key}\u201d: the address names ${Object.keys(DEFAULTS).join(", ")}; it is left out.`);
    else if (own(asked, key) === undefined) asked[key] = value;
    else if (!own(again, key)) again[key] = true;
  }
  // A choice named twice is one choice: the first counts, and the note says which that is.
  for (const key of Object.keys(again)) notes.push(say`The address names \u201c${key}\u201d more than once: showing the first, \u201c${asked[key]}\u201d.`);
  if (search) notes.push(say`The choices go after \u201c#\u201d in the address, not after \u201c?\u201d: \u201c${search.replace(/^\?/, "")}\u201d is left out.`);
  const v = { ...DEFAULTS, ...asked, notes };
  const fallBack = (key, what) => {
    notes.push(say`No ${what} \u201c${v[key]}\u201d: showing ${key === "step" ? "the first step" : DEFAULTS[key]}.`);
    v[key] = DEFAULTS[key];
  };
  if (!own(FACTS.platforms, v.platform)) fallBack("platform", "platform");
  if (!PROGRAMS.includes(v.program) && !own(experiments(), v.program)) fallBack("program", "program or experiment");
  if (!own(BUILDS, v.build)) fallBack("build", "build");
  if (!WALKS.includes(v.walk)) fallBack("walk", "walk");

  v.experiment = PROGRAMS.includes(v.program) ? null : own(experiments(), v.program);
  if (v.answer !== "" && v.answer !== ANSWER_SHOWN) {
    notes.push(say`No answer “${v.answer}”: answer=${ANSWER_SHOWN} opens an experiment's answer; it stays folded.`);
    v.answer = "";
  }
  if (!v.experiment) v.answer = "";
  if (v.experiment && v.platform !== NATIVE) {
    notes.push(say`The experiments are built for ${NATIVE_LABEL} only: that is what is shown.`);
    v.platform = NATIVE;
  }
  // A program's build and an experiment's are views alike.
  v.data = own(FACTS.platforms[v.platform].views, `${v.program}/${v.build}`) || null;
  v.source = v.experiment ? v.experiment.program : v.program;
  v.sources = v.experiment ? v.experiment.sources : FACTS.sources[v.program];
  v.files = FILES[v.source];
  if (!v.data) notes.push(say`This build was not read on this platform.`);
  else chooseFunction(v);

  const platform = FACTS.platforms[v.platform];
  v.walkData = platform && platform.steppers ? own(platform.steppers, v.walk) || null : null;
  const last = v.walkData ? v.walkData.steps.length - 1 : 0;
  // A step is a whole number written plainly, counted from 1 as the stepper counts it: 0, 1e3,
  // 0x10 or 1.5 is no step, and one past the walk is shown as its last, each with a word. In the
  // view, a step is its place in the walk, from 0.
  if (!/^\d+$/.test(v.step) || Number(v.step) < 1) {
    fallBack("step", "step");
    v.step = 0;
  } else if (Number(v.step) > last + 1 && v.walkData) {
    notes.push(say`No step \u201c${v.step}\u201d: this walk has ${last + 1} steps; showing its last.`);
    v.step = last;
  } else v.step = Math.min(Number(v.step) - 1, last);
  return v;
}

// The function in force: the one the address names (by its name, or by its address where it is
// a split-off part), or the function that holds the instruction that the address names, or else
// the call of Zvuky that the explorer is about: Tisk where it is its own function, or the run.
function chooseFunction(v) {
  const functions = v.data.functions;
  let index = v.fn ? functions.findIndex((f) => f.a === v.fn) : -1;
  if (index < 0 && v.fn) index = functions.findIndex((f) => f.name === v.fn && !f.part);
  if (index < 0 && !v.fn && v.ins) index = functions.findIndex((f) => f.code.some((r) => r.a === v.ins));
  if (index < 0) {
    index = functions.findIndex((f) => f.name === FACTS.tisk);
    if (index < 0) index = functions.findIndex((f) => !/Zvuky/.test(f.name) && !f.part);
    if (index < 0) index = 0;
    if (v.fn) v.notes.push(say`No function \u201c${v.fn}\u201d in this view: showing ${functionLabel(functions[index])}.`);
  }
  v.index = index;
  v.function = functions[index];
  v.fn = keyOf(v.function);
  const [file, number] = v.line.split(/:(?=\d+$)/);
  if (v.line && !(v.files.includes(file) && v.sources[file] && Number(number) >= 1 && Number(number) <= v.sources[file].length)) {
    v.notes.push(say`No line \u201c${v.line}\u201d in this view.`);
    v.line = "";
  }
  if (v.ins && !v.function.code.some((r) => r.a === v.ins)) {
    v.notes.push(say`No instruction \u201c${v.ins}\u201d in this view.`);
    v.ins = "";
  }
  // A line with an instruction set apart among its own: one that is not of the line contradicts
  // it, and the instruction, the narrower of the two, is shown with its own lines.
  const row = v.line && v.ins ? v.function.code.find((r) => r.a === v.ins) : null;
  if (row && !placesOf(row, v.files).includes(v.line)) {
    v.notes.push(say`The instruction \u201c${v.ins}\u201d is not of the line \u201c${v.line}\u201d: showing the instruction and its lines.`);
    v.line = "";
  }
}

// The address of a view: every choice that it has, in one order, so that a link shows one view.
function addressOf(v) {
  const args = new URLSearchParams();
  for (const key of Object.keys(DEFAULTS)) if (v[key] !== "" && v[key] !== null && v[key] !== undefined) args.set(key, key === "step" ? Number(v[key]) + 1 : v[key]);
  return "#" + args.toString();
}

// The view on the screen, and the address that it was drawn from.
let current = null;
// A run of arrow keys in one list is one choice: its first key makes a history entry, the keys
// after it move that entry along, so that Back leaves the list where the run began.
let keyRun = null;

// A choice of the learner: the view on the screen with these changes, as a new history entry.
// The address names what the menus then show: a choice that the view cannot have (an experiment
// on another platform) is written as the view that is shown, whose note says why.
function go(changes, run = null) {
  const asked = { ...current, ...changes };
  const v = viewOf(addressOf(asked), "");
  const next = addressOf({ ...asked, program: v.program, build: v.build, platform: v.platform });
  if (next !== location.hash) {
    if (run && run === keyRun) history.replaceState(null, "", next);
    else history.pushState(null, "", next);
  }
  keyRun = run;
  render(v);
}

function show() {
  render(viewOf(location.hash, location.search));
}

function fillControls() {
  fillPrograms();
  const build = $("build");
  for (const [name, label] of Object.entries(BUILDS)) build.append(new Option(label, name));
  const platform = $("platform");
  for (const [name, p] of Object.entries(FACTS.platforms)) platform.append(new Option(p.label, name));
  // The function chosen is kept where the new view has it; where it has not, the note says so.
  for (const id of ["program", "build", "platform"]) {
    $(id).addEventListener("change", () => go({ [id]: $(id).value, fn: current.function ? current.function.name : "", line: "", ins: "" }));
  }
  $("function").addEventListener("change", () => go({ fn: keyOf(current.data.functions[Number($("function").value)]), line: "", ins: "" }));
}

// The program menu: the programs, then the experiments that the facts have.
function fillPrograms() {
  const program = $("program");
  program.replaceChildren();
  const group = document.createElement("optgroup");
  group.label = "Programs";
  for (const name of PROGRAMS) group.append(new Option(name, name));
  program.append(group);
  if (Object.keys(experiments()).length) {
    const more = document.createElement("optgroup");
    more.label = "Experiments (each a program edited)";
    for (const [name, e] of Object.entries(experiments())) more.append(new Option(e.title, name));
    program.append(more);
  }
}

// Offers in the platform menu only what the view in force has, with the reason beside; an
// experiment has both builds, as a program has.
function limitControls(v) {
  const limited = Boolean(v.experiment);
  for (const option of $("platform").options) option.disabled = limited && option.value !== NATIVE;
  $("platform-why").hidden = !limited;
  $("platform-why").textContent = limited ? EXPERIMENT_WHY : "";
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


// Whose a panel is, in the words of the menus: program, build and platform. A panel that shows
// another view than the menus' says so, and how to reach it.
function whose(program, build, platform) {
  return `${program}, ${build === "optimized" ? "optimized" : "-O0"}, ${FACTS.platforms[platform].label}`;
}

function programName(v) {
  return v.experiment ? `${v.experiment.title} (${v.experiment.program}, edited)` : v.program;
}

function setWhose(id, v, text, other = null) {
  const el = $(id);
  el.textContent = text;
  el.dataset.whose = other || `${v.program}/${v.build}/${v.platform}`;
  el.toggleAttribute("data-other", Boolean(other));
}

// What each pane was last drawn from: a pane is drawn again only when what it shows changed, so
// that a mark or a step moved keeps the rest of the page, its scrolling and its focus, as it was.
const painted = {};
function paint(pane, key, draw) {
  if (painted[pane] === key) return false;
  painted[pane] = key;
  draw();
  return true;
}

function render(v) {
  current = v;
  $("program").value = v.program;
  $("build").value = v.build;
  $("platform").value = v.platform;
  limitControls(v);
  const narrow = narrowScreen();
  const which = `${v.platform}/${v.program}/${v.build}`;
  if (v.data) {
    paint("function", which, () => {
      const select = $("function");
      select.innerHTML = "";
      v.data.functions.forEach((f, i) => select.append(new Option(functionLabel(f), String(i))));
    });
    $("function").value = String(v.index);
    // The menu's one term of its own is said where the menu first shows it.
    const parts = v.data.functions.some((f) => f.part);
    $("function-why").hidden = !parts;
    $("function-why").textContent = parts ? "a split-off part is code that the compiler moved out of its function, the path it expects to run seldom" : "";
    setWhose("code-whose", v, `${whose(programName(v), v.build, v.platform)}: ${functionLabel(v.function)}.`);
    setWhose("objects-whose", v, `${whose(programName(v), v.build, v.platform)}.`);
    paint("source", which, () => renderSource(v));
    paint("instructions", `${which}/${v.function.a}`, () => renderInstructions(v));
    paint("objects", `${which}/${narrow}`, () => renderObjects(v));
    paint("library", which, () => renderLibrary(v));
    paint("experiment", which, () => renderExperiment(v));
    const answer = $("experiment-answer");
    if (answer) answer.open = v.answer === ANSWER_SHOWN;
    paint("optimizer", which, () => renderOptimizer(v));
    showMarks(v, paint("marks", `${which}/${v.fn}/${v.line}/${v.ins}`, () => {}));
  }
  renderStepper(v, narrow);
  const note = $("viewnote");
  note.hidden = v.notes.length === 0;
  note.replaceChildren(...v.notes.flatMap((n, i) => [
    ...(i ? [" "] : []),
    ...n.strings.flatMap((s, j) => {
      if (j >= n.quoted.length) return [s];
      const quoted = document.createElement("bdi");
      quoted.className = "quoted";
      const value = n.quoted[j];
      quoted.textContent = value.length > 80 ? value.slice(0, 80) + "\u2026" : value;
      if (value.length > 80) quoted.title = `${value.length} characters, cut`;
      return [s, quoted];
    }),
  ]));
  showBuild(v);
}

// ---- Source and instructions -------------------------------------------------------------

// What an experiment's edit did to each line of the edited copy, from the one comparison of the
// copy with its original (tools/binding/sources.py): a line inserted, a line that replaced an old
// one (its old text beside it), and the lines removed below a line (or above the first).
function editNotes(hunks) {
  const notes = {};
  const note = (n, text) => { notes[n] = (notes[n] || []).concat(text); };
  for (const h of hunks || []) {
    if (h.edit === "inserted") h.lines.forEach((n) => note(n, { mark: true, inserted: true }));
    if (h.edit === "replaced") {
      // Line for line where as many came as went; else the old lines all beside the first new one.
      h.lines.forEach((n, k) => note(n, { mark: true, was: h.lines.length === h.was.length ? [h.was[k]] : k ? [] : h.was }));
    }
    if (h.edit === "removed") note(Math.max(h.after, 1), { removed: h.was, above: h.after === 0 });
  }
  return notes;
}

function noteHtml(notes) {
  return notes.map((n) => n.removed
    ? `<span class="note">${n.above ? "above" : "below"} it, removed: ${n.removed.map((t) => `<span class="was">${esc(t)}</span>`).join(" ")}</span>`
    : n.was && n.was.length ? `<span class="note">was: ${n.was.map((t) => `<span class="was">${esc(t)}</span>`).join(" ")}</span>`
    : n.inserted ? `<span class="note">inserted</span>` : "").join("");
}

function renderSource(v) {
  const files = v.files;
  const changed = v.experiment ? v.experiment.changed : {};
  const source = $("source");
  source.innerHTML = "";
  for (const file of files) {
    const lines = v.sources[file];
    if (!lines) continue;
    const head = document.createElement("div");
    head.className = "file";
    head.textContent = (v.experiment && own(v.experiment.changed, file) ? "edited " : "") + `${FOLDER[v.source]}/${file}`;
    source.append(head);
    const notes = editNotes(changed[file]);
    lines.forEach((text, i) => {
      const key = `${file}:${i + 1}`;
      const row = document.createElement("div");
      row.className = "row src";
      const said = notes[i + 1] || [];
      if (said.some((n) => n.mark)) row.classList.add("changed");
      row.id = "src-" + key.replace(/[^\w]/g, "_");
      row.dataset.key = key;
      row.setAttribute("role", "option");
      row.innerHTML = `<span class="mark" aria-hidden="true"></span><span class="num">${i + 1}</span><span>${esc(text) || " "}${noteHtml(said)}</span>`;
      row.addEventListener("mousemove", (event) => pointed(event) && previewLine(key));
      row.addEventListener("click", () => {
        go({ line: key, ins: "" });
        onScreen(row);
      });
      source.append(row);
    });
  }
  source.onmouseleave = () => showMarks(current, false);
}

function renderInstructions(v) {
  const fn = v.function, files = v.files;
  // The source lines with instructions in this function; the source pane is the program's.
  const withCode = new Set(fn.code.flatMap((row) => placesOf(row, files)));
  for (const row of $("source").querySelectorAll(".row.src")) row.classList.toggle("code", withCode.has(row.dataset.key));
  const list = $("instructions");
  list.innerHTML = "";
  const head = document.createElement("div");
  head.className = "file";
  head.textContent = `${fn.name}${fn.part ? " (split-off part)" : ""} at ${fn.a}`;
  list.append(head);
  if (fn.part) {
    // A part is named in the menu as the compiler names it in the binary only by a suffix.
    const why = document.createElement("p");
    why.className = "note part-why";
    why.textContent = `A split-off part: code of ${fn.name} that the compiler moved out of the function's body, the path that it expects to run seldom (in the binary, the symbol's name ends in [clone .cold]). The function jumps here.`;
    list.append(why);
  }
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
    el.addEventListener("mousemove", (event) => pointed(event) && previewInstruction(row.a));
    el.addEventListener("click", (event) => {
      if (event.target.closest(".jump")) return;
      go({ ins: row.a, line: "" });
    });
    list.append(el);
  }
  list.onmouseleave = () => showMarks(current, false);
  list.querySelectorAll(".jump").forEach((jump) => jump.addEventListener("click", () => follow(jump.dataset.to)));
  list.scrollTop = 0;
}

// Pointing marks only when the mouse itself moved: a pane scrolled by the keyboard, or drawn
// anew by a click, moves its lines under a resting mouse, and the engine then tells of a move
// where the mouse stands; that must not take the mark from the line that was chosen.
let mouseAt = null;
function pointed(event) {
  const moved = !mouseAt || mouseAt[0] !== event.screenX || mouseAt[1] !== event.screenY;
  mouseAt = [event.screenX, event.screenY];
  return moved;
}

// A jump within the function marks its target; a call of another function shown here opens it.
function follow(to) {
  const target = current.function.code.some((r) => r.a === to) ? current.function : current.data.functions.find((f) => f.code.some((r) => r.a === to));
  if (!target) return;
  go({ fn: keyOf(target), ins: to, line: "" });
  $("instructions").focus();
}

// Scrolls rows into sight within their own pane, all of them where they fit, else the named
// one, and leaves the page where the reader has it.
function reveal(rows, named = rows[0]) {
  if (!rows.length || !named) return;
  const pane = named.closest(".pane");
  const head = pane.querySelector(".file");
  const above = (head ? head.offsetHeight : 0) + 4;
  // The pane is the rows' offset parent.
  const top = Math.min(...rows.map((r) => r.offsetTop)), bottom = Math.max(...rows.map((r) => r.offsetTop + r.offsetHeight));
  if (bottom - top > pane.clientHeight - above - 4) {
    // More than the pane holds: the named row at its top, and as many of the others after it.
    pane.scrollTop = Math.max(0, named.offsetTop - above);
    return;
  }
  if (top < pane.scrollTop + above) pane.scrollTop = Math.max(0, top - above);
  else if (bottom > pane.scrollTop + pane.clientHeight - 4) pane.scrollTop = bottom - pane.clientHeight + 4;
}

// On a phone the instructions pane is below the source: a tapped line brings the instructions
// that it marks onto the screen, as far as the line itself stays on it.
function onScreen(tapped) {
  if (!narrowScreen()) return;
  const marked = [...document.querySelectorAll("#instructions .row.ins.marked")];
  if (!marked.length) return;
  const pane = $("instructions").getBoundingClientRect();
  const below = Math.min(pane.bottom, Math.max(...marked.map((el) => el.getBoundingClientRect().bottom))) - window.innerHeight + 8;
  if (below > 0) window.scrollBy(0, Math.min(below, tapped.getBoundingClientRect().top - 8));
}

function clearMarks() {
  document.querySelectorAll("#source .row.marked, #instructions .row.marked, .row.active").forEach((el) => el.classList.remove("marked", "active"));
}

function lineRow(key) {
  return document.querySelector(`#source .row[data-key="${CSS.escape(key)}"]`);
}

// A line marked: itself and the instructions that the debug information gives it.
function previewLine(key) {
  clearMarks();
  const line = lineRow(key);
  if (!line) return [];
  line.classList.add("marked", "active");
  $("source").setAttribute("aria-activedescendant", line.id);
  const marked = [...document.querySelectorAll("#instructions .row.ins")].filter((el) => el.dataset.places.split(" ").includes(key));
  marked.forEach((el) => el.classList.add("marked"));
  $("marked").textContent = `${key}: ${marked.length} instruction${marked.length === 1 ? "" : "s"} marked` + (marked.length ? `, at ${marked.map((el) => el.dataset.a).join(", ")}` : "");
  return [line, marked];
}

// An instruction marked: itself and the lines that it is the code of.
function previewInstruction(address) {
  clearMarks();
  const el = $("ins-" + address);
  if (!el) return [];
  el.classList.add("marked", "active");
  $("instructions").setAttribute("aria-activedescendant", el.id);
  const keys = el.dataset.places ? el.dataset.places.split(" ") : [];
  const lines = keys.map(lineRow).filter(Boolean);
  lines.forEach((line) => line.classList.add("marked"));
  $("marked").textContent = `instruction at ${address}: ` + (keys.length ? `from ${keys.join(", inlined into ")}` : "no line of this program's source");
  return [el, lines];
}

// The marks of the view: its line with that line's instructions, the named instruction among
// them set apart; or its instruction with its lines. What is marked is scrolled into its pane.
function showMarks(v, scroll) {
  if (v.line) {
    const [line, marked] = previewLine(v.line);
    const named = v.ins ? $("ins-" + v.ins) : null;
    if (named) {
      named.classList.add("marked", "active");
      $("instructions").setAttribute("aria-activedescendant", named.id);
    }
    if (scroll) {
      reveal([line]);
      reveal(marked, named || marked[0]);
    }
  } else if (v.ins) {
    const [el, lines] = previewInstruction(v.ins);
    if (scroll && el) {
      reveal([el]);
      reveal(lines);
    }
  } else {
    clearMarks();
    $("marked").textContent = "";
  }
}

// Arrow keys move through the lines of a pane, marking as they go; Enter keeps the mark or
// follows a jump.
function paneKeys(pane, selector, key) {
  pane.addEventListener("keydown", (event) => {
    const rows = [...pane.querySelectorAll(selector)];
    if (!rows.length) return;
    const active = pane.querySelector(".row.active");
    let index = active ? rows.indexOf(active) : -1;
    if (event.key === "ArrowDown") index = Math.min(rows.length - 1, index + 1);
    else if (event.key === "ArrowUp") index = Math.max(0, index - 1);
    else if (event.key === "Home") index = 0;
    else if (event.key === "End") index = rows.length - 1;
    else if (event.key === "Enter" && !active) {
      // A pane just focused has no line in hand: Enter takes the first that it marks, or its first.
      event.preventDefault();
      go(key(pane.querySelector(`${selector}.marked`) || rows[0]));
      return;
    } else if (event.key === "Enter") {
      const jump = active.querySelector(".jump");
      if (jump && pane.id === "instructions") jump.click();
      else go(key(active));
      event.preventDefault();
      return;
    } else return;
    event.preventDefault();
    go(key(rows[index]), pane.id);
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
  const w = options.width || 270, h = 26, lead = 21;
  const parts = [];
  const box = (x, y, width, height, strong, extra = "") =>
    `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${strong ? "#fff2a8" : "#fff"}" stroke="#000" stroke-width="${strong ? 3.5 : 1.2}" ${strong ? 'stroke-dasharray="7 3"' : ""} ${extra}/>`;
  // Drawn narrow, for a phone, a text is broken into lines that fit its box, between words,
  // so that the picture need not be scaled below a readable size: the text is monospaced, each
  // letter a little under 8 units wide.
  const wrap = (content, width) => {
    if (!narrow) return [content];
    const most = Math.max(8, Math.floor((width - 12) / 7.9));
    const lines = [];
    for (const wordOf of content.split(" ")) {
      let piece = wordOf;
      while (piece.length > most) {
        if (lines.length && lines[lines.length - 1] === "") lines.pop();
        lines.push(piece.slice(0, most));
        piece = piece.slice(most);
      }
      const last = lines.length ? lines[lines.length - 1] : null;
      if (last !== null && last.length + 1 + piece.length <= most) lines[lines.length - 1] = `${last} ${piece}`;
      else lines.push(piece);
    }
    return lines;
  };
  const text = (x, y, content, bold) => `<text x="${x}" y="${y}" ${bold ? 'font-weight="bold"' : ""}>${esc(content)}</text>`;
  // A text in lines from y down; its height past the first line. The lines are spaced for
  // Firefox, whose box of a line of text is half again as tall as its letters.
  const lines = (x, y, list, bold) => {
    list.forEach((line, i) => parts.push(text(x, y + i * lead, line, bold)));
    return (list.length - 1) * lead;
  };
  const head = `${type} object, ${size} bytes` + (values ? ` at ${values.object}` : "");
  const tableHead = (info.table && `vtable for ${type} at ` + (values ? values.table : "0x" + info.table.address)) || "";
  const whole = narrow ? (options.picture || 420) - x0 : 10000;
  let y = y0 + 22 + lines(x0, y0 + 14, wrap(head, whole), true);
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
  const top = y;
  const fieldY = {};
  for (const row of rows) {
    const strong = (focus === "pointer" && row.name === "_vptr.Zvire") || (focus === "object" && row.offset === 0);
    const value = values && row.name === "_vptr.Zvire" ? ` = ${values.pointer}` : "";
    const said = wrap(`+${row.offset}  ${row.label}${value}`, w);
    const tall = h + (said.length - 1) * lead;
    parts.push(box(x0, y, w, tall, strong));
    lines(x0 + 6, y + 17, said);
    fieldY[row.name] = y + h / 2;
    y += tall;
  }
  let bottom = y;
  if (info.table) {
    // A table's words carry two offsets each: its box is wider than the object's.
    const tx = narrow ? x0 + 30 : x0 + w + 70, tw = narrow ? w + 60 : w + 100;
    // Drawn from the top down, the table sits below the object, with a line between for the
    // arrow's words.
    const heading = wrap(tableHead, tw);
    const gap = narrow ? wrap("the table pointer points at slot [0] (this step)", whole - 30) : [];
    let ty = narrow ? y + 42 + gap.length * lead + (heading.length - 1) * lead : top;
    lines(tx, ty - 8 - (heading.length - 1) * lead, heading, true);
    const words = info.table.words;
    let slot0 = null, slotEnd = null;
    words.forEach(([label, content], i) => {
      // Numbered from the table's start, as gdb's <vtable for Pes+16> and the lesson number it;
      // beside it, from where the table pointer points.
      const offset = i * word, fromPointer = (i - 2) * word;
      const isSlot = label.startsWith("[");
      const strong = isSlot && i === 2 && (focus === "slot" || focus === "call");
      const shown = values && isSlot && i === 2 ? `${content} = ${values.slot}` : content;
      const beside = fromPointer === 0 ? "0" : `\u2212${-fromPointer}`;
      const said = wrap(`+${offset} (${beside})  ${label === "[0]" ? "slot [0]: " : label + ": "}${shown}`, tw);
      const tall = h + (said.length - 1) * lead;
      parts.push(box(tx, ty, tw, tall, strong));
      lines(tx + 6, ty + 17, said);
      if (i === 2) {
        slot0 = ty + h / 2;
        slotEnd = ty + tall;
      }
      ty += tall;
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
      if (strong) {
        if (narrow) lines(x0 + 30, y + 20, gap);
        else parts.push(text(sx + 8, sy - 6, "the table pointer points at slot [0] (this step)"));
      }
    }
    // The function that slot [0] names.
    if (slot0 !== null) {
      const fx = narrow ? tx : tx + tw + 40;
      const fy = narrow ? ty + 30 : slot0 - h / 2;
      const name = words[2][1];
      const strong = focus === "call";
      const said = wrap(name + (strong ? " (called now)" : ""), narrow ? tw : 200);
      const tall = h + (said.length - 1) * lead;
      parts.push(box(fx, fy, narrow ? tw : 200, tall, strong));
      lines(fx + 6, fy + 17, said);
      const path = narrow ? `M ${tx + 20} ${slotEnd} V ${fy}` : `M ${tx + tw} ${slot0} H ${fx}`;
      parts.push(`<path d="${path}" fill="none" stroke="#000" stroke-width="${strong ? 4 : 1.2}" marker-end="url(#head)"/>`);
      bottom = Math.max(bottom, fy + tall);
    }
    bottom = Math.max(bottom, ty);
  } else if (options.direct) {
    const strong = focus === "call";
    const fx = narrow ? x0 + 30 : x0 + w + 70;
    const fy = narrow ? y + 30 : y0 + 22;
    const fw = narrow ? w + 30 : w + 60;
    const said = wrap(options.direct + (strong ? " (called now)" : ""), fw);
    const tall = h + (said.length - 1) * lead;
    parts.push(box(fx, fy, fw, tall, strong));
    lines(fx + 6, fy + 17, said);
    const more = lines(fx, fy + tall + 16, wrap("named by the call instruction itself", whole - 30));
    bottom = Math.max(bottom, fy + tall + 20 + more);
  } else {
    const more = lines(x0, y + 18, wrap(pointerOnly ? without : "no table pointer: no table", whole));
    bottom = y + 24 + more;
  }
  return { svg: parts.join(""), bottom, said: said.join("; ") };
}

function svgOf(body, height, width, label) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" role="img" aria-label="${esc(label)}">
<defs><marker id="head" viewBox="0 0 10 10" refX="9" refY="5" markerUnits="userSpaceOnUse" markerWidth="11" markerHeight="11" orient="auto-start-reverse"><path d="M 0 0 L 10 5 L 0 10 z"/></marker></defs>${body}</svg>`;
}

// The bytes of a pointer, and so of each word of a table, on the platform in force.
function wordSize(v) {
  return FACTS.platforms[v.platform].word;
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

function renderObjects(v) {
  const types = v.data.types;
  const word = wordSize(v);
  const narrow = narrowScreen();
  let y = 10, body = "";
  const said = [];
  const tables = TYPES.filter((t) => types[t] && types[t].table).length;
  for (const type of TYPES) {
    if (!types[type]) continue;
    const drawn = animal(type, types[type], word, { x0: 10, y0: y, narrow, picture: 420, members: membersOf(types), fields: fieldsOf(types) });
    body += `<g class="animal${types[type].table ? " with-table" : ""}" data-type="${type}">${drawn.svg}</g>`;
    y = drawn.bottom + 24;
    said.push(drawn.said);
  }
  $("objects").innerHTML = svgOf(body, y, narrow ? 420 : 1000, said.join(". "));
  $("objects").dataset.tables = String(tables);
  const shown = TYPES.filter((t) => types[t]);
  const missing = shown.filter((t) => !types[t].table);
  const counted = tables === shown.length
    ? `${tables} tables, one for each animal type`
    : `${tables} ${tables === 1 ? "table" : "tables"} for ${shown.length} animal types, none for ${missing.join(" or ")}`;
  $("objects-note").innerHTML = tables
    ? `${counted}: every object's first word, its table pointer, points at slot [0] of its type's table. A table's words are numbered from its start, and in brackets from where the table pointer points. <a href="${LESSON}#table-head">Why the pointer points two words in, and what the two are for.</a>`
    : `No table at all: no operation of these animals is virtual, so no object carries a table pointer; each call names its function. <a href="${LESSON}#two-calls">The two calls side by side.</a>`;
}

// The C++ library of the build, read from the names it carries. Where the two builds of a
// program differ in it, their library frames differ too, and the view says so.
function renderLibrary(v) {
  const library = v.data.library;
  const other = own(FACTS.platforms[v.platform].views, `${v.program}/${v.build === "optimized" ? "unoptimized" : "optimized"}`);
  const names = { "libc++": "libc++ (its names read std::__1::)", "libstdc++": "libstdc++" };
  let said = library ? `C++ library of this build: ${names[library]}.` : "";
  if (library && other && other.library && other.library !== library) {
    said += ` The ${v.build === "optimized" ? "-O0 twin" : "optimized build"} of ${v.program} is on ${names[other.library]}: the library's frames differ between the two builds for that reason, not for the optimization.`;
  }
  $("library").textContent = said;
  $("library").hidden = !said;
}


// ---- The stepper --------------------------------------------------------------------------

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


function renderStepper(v, narrow) {
  const walk = v.walkData;
  for (const kind of WALKS) $("walk-" + kind).setAttribute("aria-pressed", String(v.walk === kind));
  if (!walk) {
    painted.walk = null;
    $("step-body").textContent = "This platform's build was not read.";
    return;
  }
  const step = walk.steps[v.step];
  $("step-count").textContent = `step ${v.step + 1} of ${walk.steps.length}`;
  // Marked unavailable, not disabled: a disabled button loses the keyboard's focus, and the key
  // held down on it would go on in the button that took it.
  $("step-back").setAttribute("aria-disabled", String(v.step === 0));
  $("step-first").setAttribute("aria-disabled", String(v.step === 0));
  $("step-next").setAttribute("aria-disabled", String(v.step === walk.steps.length - 1));
  // The whole walk, the current instruction marked, so that the step is seen in its place.
  // A list box: Tab reaches it, the arrow keys, Home and End move through the steps.
  // Two columns, filled down one and then the other; each step's number is its own text, in its
  // own column, so that a marked step's frame stays in its column. It is drawn once for a walk,
  // and a step only moves its mark, so that the list keeps the keyboard's focus.
  paint("walk", `${v.platform}/${v.walk}`, () => {
    $("step-body").innerHTML = `<div id="step-now"></div><ol id="walk" class="walk mono" role="listbox" tabindex="0" aria-label="The instructions of the walk: the arrow keys choose a step" style="--rows: ${Math.ceil(walk.steps.length / 2)}">${walk.steps
      .map((s, i) => `<li id="walk-${i}" role="option" aria-selected="false" data-step="${i}"><span class="n">${i + 1}.</span><span>${s.a}: ${esc(shortName(s.t))}${s.role && s.role !== "other" ? ` <span class="small">(${esc(s.role)})</span>` : ""}</span></li>`)
      .join("")}</ol>`;
    $("step-body").querySelectorAll("ol.walk li").forEach((li) => li.addEventListener("click", () => go({ step: li.dataset.step })));
    $("walk").addEventListener("keydown", (event) => {
      const last = current.walkData.steps.length - 1, at = current.step;
      const to = own({ ArrowDown: at + 1, ArrowRight: at + 1, ArrowUp: at - 1, ArrowLeft: at - 1, Home: 0, End: last }, event.key);
      if (to === undefined) return;
      event.preventDefault();
      go({ step: String(Math.max(0, Math.min(last, to))) }, "walk");
    });
  });
  const list = $("walk");
  list.setAttribute("aria-activedescendant", `walk-${v.step}`);
  for (const li of list.children) {
    const now = Number(li.dataset.step) === v.step;
    li.classList.toggle("now", now);
    li.setAttribute("aria-selected", String(now));
  }
  const platformLabel = FACTS.platforms[v.platform].label;
  const elsewhere = walk.program !== v.program || v.build !== "unoptimized";
  let html = `<p id="stepper-whose" class="whose" data-whose="${walk.program}/unoptimized/${v.platform}"${elsewhere ? " data-other" : ""}>${esc(walk.program)}, -O0, ${esc(platformLabel)}: <code>${esc(walk.function)}</code> at ${walk.a}, for the dog, from its first instruction to the ${walk.kind === "late" ? "call through the table" : "direct call"} of Zvuky.${
    elsewhere ? ` This call is not in the view chosen above (${esc(whose(programName(v), v.build, v.platform))}): its button above shows it there.` : ""}</p>`;
  if (!walk.recorded) {
    html += `<p class="notice" id="no-values">No values were recorded for this platform: its debugger does not serve the program here. The instructions are the program's own.</p>`;
  } else if (walk.bias !== "0") {
    html += `<p class="small">Recorded in a real run under the debugger. The program was loaded at 0x${walk.bias} (it is position-independent: it runs wherever it is loaded, so the system chose the address): each address is the one in the file plus 0x${walk.bias}.</p>`;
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
  $("step-now").innerHTML = html;
  // The dog as the run has it, with the part that this step touches framed.
  const focus = focusOf(walk, step);
  const types = FACTS.platforms[v.platform].views[`${walk.program}/unoptimized`].types;
  const word = wordSize(v);
  let values = null;
  if (walk.recorded) {
    values = { object: hexOf(walk.object), table: walk.tables.Pes ? "0x" + walk.table_addresses.Pes : "" };
    if (walk.tables.Pes) {
      // The table pointer points into the table, at slot [0]: so many bytes in on this platform.
      const at = FACTS.platforms[v.platform].table_pointer_at;
      values.pointer = `0x${(parseInt(walk.table_addresses.Pes, 16) + at).toString(16)}`;
      values.slot = hexOf(walk.tables.Pes[at / word]).replace(/ <.*>/, "");
    }
  }
  const direct = walk.kind === "early" ? NAMES.zvuky.replace("{type}", BASE) : null;
  // Drawn from the top down, so that the run's long addresses fit on any screen.
  paint("step-picture", `${v.platform}/${v.walk}/${v.step}/${narrow}`, () => {
    // On a phone the boxes are narrower and their words broken into lines, so that the picture
    // keeps its text readable.
    const drawn = animal("Pes", types.Pes, word, { x0: 10, y0: 10, narrow: true, width: narrow ? 290 : 440, picture: narrow ? 420 : 700, values, focus, members: membersOf(types), fields: fieldsOf(types), direct });
    $("step-picture").innerHTML = svgOf(drawn.svg, drawn.bottom + 10, narrow ? 420 : 700, `The dog at this step: ${drawn.said}`);
    $("step-picture").dataset.focus = focus;
  });
}

// A walk is a call in one program: choosing it shows that program, its build and its function
// in the menus and in the source, beside the steps.
function chooseWalk(kind) {
  const platform = FACTS.platforms[current.platform];
  const walk = platform && platform.steppers ? own(platform.steppers, kind) : null;
  const changes = { walk: kind, step: "0" };
  if (walk) Object.assign(changes, { program: walk.program, build: "unoptimized", fn: walk.function, line: "", ins: "" });
  go(changes);
}

// A step button at its end of the walk does nothing and keeps the keyboard's focus, so that a
// key held down on Next stops at the last step.
function stepBy(button, to) {
  if ($(button).getAttribute("aria-disabled") === "true") return;
  go({ step: String(to) });
}

// ---- The optimizer's side, and the experiments ----------------------------------------------

function reason(key) {
  // Each reason is written and checked with the claims of the lesson (tools/binding/claims.py).
  const { text, anchor } = FACTS.reasons[key];
  return `${esc(text)} <a href="${LESSON}#${esc(anchor)}">Evidence in the lesson.</a>`;
}

function renderOptimizer(v) {
  if (v.experiment) {
    $("optimizer").innerHTML = `<p id="optimizer-whose" class="whose" data-whose="${esc(v.program)}/${v.build}/${v.platform}">${esc(whose(programName(v), v.build, v.platform))}: see what the edit changed, above.</p>`;
    return;
  }
  const platform = FACTS.platforms[v.platform];
  const optimized = platform.views[`${v.program}/optimized`].calls;
  const plain = platform.views[`${v.program}/unoptimized`].calls;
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
  const chosen = v.build === "optimized";
  $("optimizer").innerHTML = `<p id="optimizer-whose" class="whose" data-whose="${esc(v.program)}/optimized/${v.platform}"${chosen ? "" : " data-other"}>${esc(whose(v.program, "optimized", v.platform))}: the calls that are left, and why.${
    chosen ? " Their instructions are in the panes above." : " This is not the -O0 build chosen above: choose the optimized build to see their instructions."}</p><ul class="calls">${items.join("")}</ul>`;
}

function renderExperiment(v) {
  const section = $("experiment");
  section.hidden = !v.experiment;
  if (!v.experiment) return;
  const e = v.experiment;
  // The edited program's view beside the same build of its program.
  const original = FACTS.platforms[v.platform].views[`${e.program}/${v.build}`];
  const built = v.build === "optimized" ? "optimized" : "at -O0";
  const count = (types) => TYPES.filter((t) => types[t] && types[t].table).length;
  const before = count(original.types), after = count(v.data.types);
  const parts = [];
  const codes = (lines) => lines.map((t) => `<code>${esc(t.trim())}</code>`).join(" ");
  const was = (lines) => lines.map((t) => `<span class="was">${esc(t.trim())}</span>`).join(" ");
  const numbers = (ns) => (ns.length > 1 ? `lines ${ns[0]} to ${ns[ns.length - 1]}` : `line ${ns[0]}`);
  const edits = Object.entries(e.changed).map(([file, hunks]) => hunks.map((h) => {
    const path = `<code>${esc(FOLDER[e.program])}/${esc(file)}</code>`;
    const now = (h.lines || []).map((n) => e.sources[file][n - 1]);
    const moved = h.lines && h.old && h.lines[0] !== h.old[0] ? ` (${numbers(h.lines)} of the copy)` : "";
    if (h.edit === "inserted") return `<li>${path}, ${h.after ? `after line ${h.after}` : "at the top"}, inserted: ${codes(now)}</li>`;
    if (h.edit === "replaced") return `<li>${path}, ${numbers(h.old)}: ${was(h.was)} becomes ${codes(now)}${moved}</li>`;
    return `<li>${path}, ${numbers(h.old)} removed: ${was(h.was)}</li>`;
  }).join("")).join("");
  // An edit that the learner's tree has already: the experiment is built from the tree as it is.
  const already = (e.already || []).map(([file, text]) => `<li><code>${esc(FOLDER[e.program])}/${esc(file)}</code> has <code>${esc(text)}</code> already in your tree: built from your tree as it is</li>`).join("");
  parts.push(`<p>${esc(e.title)}: the program <b>${esc(e.program)}</b> built again, ${built}, from a copy with this edit:</p><ul id="experiment-edit">${edits}${already}</ul>`);
  parts.push(`<p id="experiment-question"><b>${code(e.question)}</b> Answer it first, then open the answer.</p>`);
  const answer = [];
  const rows = [];
  for (let i = 0; i < Math.max(e.prints.length, e.original_prints.length); i++) {
    const a = e.original_prints[i] || "", b = e.prints[i] || "";
    rows.push(`<tr><td class="mono">${esc(a.replace(/ /g, "\u2423"))}</td><td class="mono${a !== b ? " differs" : ""}">${esc(b.replace(/ /g, "\u2423"))}${a !== b ? " \u2260" : ""}</td></tr>`);
  }
  answer.push(`<table class="rw diff" id="experiment-prints"><caption class="small">What each prints (\u2423 is a blank; \u2260 marks a line that differs)</caption><thead><tr><th>${esc(e.program)}</th><th>edited</th></tr></thead><tbody>${rows.join("")}</tbody></table>`);
  // Each call beside the same call of the program, by its place; what became of it is the
  // facts' own word (tools/binding/explorer.py pairs them, claims.py names each change).
  const pairs = v.data.pairs.map((p) => `<li><b>${esc(p.fn)}</b>, the call at ${esc(p.line)}${p.caller ? ` (in ${esc(p.caller)})` : ""}: ${esc(p.was || "no call")} \u2192 ${esc(p.now || "no call")}: <b>${p.was ? esc(p.change) : "a call where there was none"}</b></li>`);
  answer.push(`<p>Each call of Zvuky or Tisk in the ${v.build === "optimized" ? "optimized" : "-O0"} build, in ${esc(e.program)} \u2192 edited:</p><ul id="experiment-calls">${pairs.join("") || "<li>No call in either: each is inlined.</li>"}</ul>`);
  answer.push(`<p id="experiment-tables">Tables: ${before} in ${esc(e.program)}, ${after} in the edited program${after > before ? ": a table appears for each animal type" : after < before ? ": the tables go" : ""}.</p>`);
  const sizes = Object.keys({ ...e.original_sizes, ...e.sizes }).map((name) => `<li>${esc(name)}: ${e.original_sizes[name]} \u2192 ${e.sizes[name]} bytes${e.sizes[name] > e.original_sizes[name] ? " (grew: a table pointer)" : ""}</li>`);
  if (sizes.length) answer.push(`<p>The global animals:</p><ul>${sizes.join("")}</ul>`);
  parts.push(`<details id="experiment-answer"><summary>The answer: what it prints, and what became of each call</summary>${answer.join("")}</details>`);
  $("experiment-body").innerHTML = parts.join("");
}


// ---- Live: the page that the watch of scripts/explore.sh --watch serves ---------------------
// The watch serves this page to the learner's browser and follows their saves. Its facts.js
// ends by naming its version (window.EXPLORER_LIVE); over server-sent events the watch tells
// what it is doing, the errors of a build that failed, and the version of each new facts.js.
// The page then loads the new facts as a script beside the old, and draws the view of its
// address again: the address is the state, so the program, build, platform, function and marked
// line stay where the new facts have them, and the view's notes say where they do not. Opened
// from the file, the page has no watch and none of this runs.

// What the watch said last: {version, doing, errors, done_at}, or null on a page without one.
let watched = null;

function live() {
  const served = window.EXPLORER_LIVE;
  if (!served || !/^https?:$/.test(location.protocol) || typeof EventSource !== "function") return;
  let version = served.version, loading = false;
  // Loads the facts.js that the watch serves now; a newer build that comes meanwhile is loaded
  // once this one is in. The old script stays until the new one has run whole.
  const load = () => {
    loading = true;
    const script = document.createElement("script");
    script.src = `facts.js?version=${encodeURIComponent(watched.version)}`;
    // A load that fails (the watch gone) waits for the watch's next word.
    script.onerror = () => {
      script.remove();
      loading = false;
    };
    script.onload = () => {
      script.remove();
      loading = false;
      const now = window.EXPLORER_LIVE.version;
      if (now !== version && window.FACTS) {
        version = now;
        FACTS = shownFacts(window.FACTS);
        fillPrograms();
        for (const pane of Object.keys(painted)) delete painted[pane];
        show();
      }
      if (watched.version !== version) load();
    };
    document.head.append(script);
  };
  const events = new EventSource("events");
  events.onmessage = (event) => {
    watched = JSON.parse(event.data);
    if (current) showBuild(current);
    if (watched.version !== version && !loading) load();
  };
  events.onerror = () => {
    // The watch has ended (Ctrl+C) or is starting again; EventSource tries again by itself.
    watched = watched && { ...watched, doing: "", gone: true };
    if (current) showBuild(current);
  };
}

// The watch's line, and a failed build's errors: above the source pane, and at the line of the
// source that each names, in the view that shows that file. The view below them is the last
// that built.
function showBuild(v) {
  const line = $("watch");
  const failed = watched && watched.errors;
  line.hidden = !watched;
  if (watched) {
    line.textContent = watched.gone ? "The watch has ended: this view stays as it was."
      : watched.doing ? `The watch is ${watched.doing}`
      : `The watch follows your saves: this view is of the build of ${watched.done_at || "the start"}.`;
    line.dataset.doing = watched.doing || "";
  }
  const box = $("build-errors");
  document.querySelectorAll("#source .row.error").forEach((row) => {
    row.classList.remove("error");
    row.querySelectorAll(".build-error").forEach((note) => note.remove());
  });
  const left = watched && !failed ? watched.left_out || [] : [];
  box.hidden = !failed && !left.length;
  box.replaceChildren();
  if (left.length) {
    // The programs built; an experiment that the tree keeps from building is left out.
    const said = document.createElement("p");
    said.innerHTML = "<b>The programs build, but not every experiment:</b>";
    box.append(said);
    for (const line of left) {
      const pre = document.createElement("pre");
      pre.className = "mono";
      pre.textContent = line;
      box.append(pre);
    }
  }
  if (!failed) return;
  const head = document.createElement("p");
  const which = failed.experiments.map((e) => `the experiment \u201c${e.title}\u201d (${e.name})`).join(", ");
  head.innerHTML = `<b>The last save does not build${which ? `: ${esc(which)} fails` : ""}.</b> The view below is of the last build that did; the next save that builds clears this.`;
  box.append(head);
  for (const e of failed.errors) {
    const where = e.experiment ? `experiment ${e.experiment}, its copy of ${e.file}` : e.file;
    const pre = document.createElement("pre");
    pre.className = "mono";
    pre.textContent = `${where}:${e.line}${e.column ? ":" + e.column : ""}: error: ${e.message}` + (e.shows.length ? "\n" + e.shows.join("\n") : "");
    box.append(pre);
    // The line that the message names, in the pane of the program whose file it is.
    const folder = e.experiment ? (own(experiments(), e.experiment) || {}).program : null;
    const file = e.file.startsWith(FOLDER[v.source] + "/") ? e.file.slice(FOLDER[v.source].length + 1) : e.experiment && folder === v.source ? e.file : null;
    const row = file && (v.experiment ? e.experiment === v.program : !e.experiment) ? lineRow(`${file}:${e.line}`) : null;
    if (row) {
      row.classList.add("error");
      const note = document.createElement("span");
      note.className = "note build-error";
      note.textContent = `\u2716 error, as saved: ${e.message}`;
      row.lastElementChild.append(note);
    }
  }
  if (!failed.errors.length) {
    const pre = document.createElement("pre");
    pre.className = "mono";
    pre.textContent = failed.text;
    box.append(pre);
  }
}

// ---- Start ---------------------------------------------------------------------------------

function start() {
  fillControls();
  // A fold opened or closed is a choice of the learner, one history entry; drawing a view that
  // sets the fold fires the event too, and changes nothing then.
  document.addEventListener("toggle", (event) => {
    if (event.target.id !== "experiment-answer" || !current) return;
    const answer = event.target.open ? ANSWER_SHOWN : "";
    if (answer !== current.answer) go({ answer });
  }, true);
  paneKeys($("source"), ".row.src", (el) => ({ line: el.dataset.key, ins: "" }));
  paneKeys($("instructions"), ".row.ins", (el) => ({ ins: el.dataset.a, line: "" }));
  for (const kind of WALKS) $("walk-" + kind).addEventListener("click", () => chooseWalk(kind));
  $("step-first").addEventListener("click", () => stepBy("step-first", 0));
  $("step-back").addEventListener("click", () => stepBy("step-back", current.step - 1));
  $("step-next").addEventListener("click", () => stepBy("step-next", current.step + 1));
  // Where the mouse was pressed, it has not moved: the move that an engine reports there once
  // the click has drawn the panes anew is no pointing.
  document.addEventListener("mousedown", (event) => { mouseAt = [event.screenX, event.screenY]; }, true);
  // Back, Forward, and an address typed or followed: the view of the address, drawn again.
  const again = () => {
    keyRun = null;
    show();
  };
  window.addEventListener("popstate", again);
  window.addEventListener("hashchange", again);
  let width = document.documentElement.clientWidth;
  window.addEventListener("resize", () => {
    if (narrowScreen() !== width < 760) show();
    width = document.documentElement.clientWidth;
  });
  // The menus stay at the top of a wide screen: the page scrolls what it brings into sight to
  // below them, as high as they are now (a note beside a menu makes them taller).
  const menus = document.querySelector(".controls");
  new ResizeObserver(() => {
    const sticky = getComputedStyle(menus).position === "sticky";
    document.documentElement.style.setProperty("--menus", sticky ? `${Math.ceil(menus.getBoundingClientRect().height) + 4}px` : "0px");
  }).observe(menus);
  // An engine that finds a part of what the keyboard focused in sight scrolls no further, and
  // leaves the rest under the menus (Firefox): that part is brought below them. Only for the
  // keyboard: a press of the mouse that scrolled the page would click under another place.
  let byKeys = false;
  const belowMenus = (el) => {
    if (!byKeys || !el || el === document.body || menus.contains(el) || getComputedStyle(menus).position !== "sticky") return;
    const under = menus.getBoundingClientRect().bottom + 4 - el.getBoundingClientRect().top;
    // By the engine's own scroll, which takes the menus' height from scroll-padding-top: Firefox
    // scrolls back to what it last brought into sight after a scroll of the page by a script.
    if (under > 0) el.scrollIntoView({ block: "start" });
  };
  document.addEventListener("keydown", () => { byKeys = true; }, true);
  document.addEventListener("pointerdown", () => { byKeys = false; }, true);
  // Measured a frame after the engine has scrolled for the focus itself; and at the Tab's release,
  // for a window that fires no focus event, as one without the system's focus does.
  const later = (then) => requestAnimationFrame(() => requestAnimationFrame(then));
  document.addEventListener("focusin", (event) => later(() => document.activeElement === event.target && belowMenus(event.target)));
  document.addEventListener("keyup", (event) => event.key === "Tab" && later(() => belowMenus(document.activeElement)));
  show();
  live();
}

start();
