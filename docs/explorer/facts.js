// facts.js: what the explorer shows, one instruction to a line; written by tools/binding/page.py (facts: a platform's
// part, read from its build; render: the names of tools/names.json and the reasons of claims.py). Do not edit.
window.EXPLORER = (function (stored) {
  const names = stored.names;
  const hex = (n) => n.toString(16);
  // A function's instructions are kept under the source place that they came from, each named
  // by its offset into the function; a jump names its target by its offset too.
  const functions = (kept) => Object.entries(kept).map(([key, f]) => {
    const start = parseInt(f.a, 16);
    const code = [];
    for (const group of f.code) {
      for (const [offset, row] of Object.entries(group.code)) {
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
  const view = (v) => ({ ...v, functions: functions(v.functions) });
  const facts = { names, tisk: names.tisk, reasons: stored.reasons, sources: {}, platforms: {} };
  for (const [platform, kept] of Object.entries(stored.platforms)) {
    if (kept.sources) facts.sources = kept.sources;
    const { label, word, table_pointer_at } = names.platforms[platform];
    const views = Object.fromEntries(Object.entries(kept.views).map(([key, v]) => [key, view(v)]));
    const experiments = Object.fromEntries(Object.entries(kept.experiments).map(([key, e]) => [key, {
      ...view(e),
      calls: Object.fromEntries(Object.entries(e.calls).map(([fn, c]) => [fn, { direct: c.direct, table: c.table }])),
    }]));
    facts.platforms[platform] = { label, word, table_pointer_at, views, steppers: kept.steppers, experiments };
  }
  // An experiment holds only the files that its edit changed; the others are its program's.
  for (const platform of Object.values(facts.platforms)) {
    for (const e of Object.values(platform.experiments)) e.sources = { ...facts.sources[e.program], ...e.sources };
  }
  return facts;
})(
{"names":{"programs":{"fauna1":{"folder":"fauna1","sources":["zvire.h","fauna1.cpp"],"runs":["main"],"binding":"late"},"xfauna1x":{"folder":"xfauna1x","sources":["zvire.h","xfauna1x.cpp"],"runs":["beh()"],"binding":"late"},"fauna":{"folder":"fauna","sources":["zvire.h","beh.cpp","fauna.cpp"],"runs":["tri_zvirata()"],"binding":"early"},"fauna_b":{"folder":"fauna","sources":["zvire.h","beh.cpp","fauna_b.cpp"],"runs":["tri_zvirata()","main::{lambda()#1}"],"binding":"early"}},"types":["Zvire","Pes","Kocka"],"tisk":"Zvire::Tisk() const","zvuky":"{type}::Zvuky() const","words":["nezname","steka","mnouka"],"builds":{"unoptimized":"-O0 (unoptimized)","optimized":"optimized"},"platforms":{"x86-64":{"label":"x86-64 Linux","architecture":"i386:x86-64","word":8,"table_pointer_at":16,"registers":{"this":"%rdi","return_slot":"%rdi","this_beside_return_slot":"%rsi"},"debugger":"gdb","sysroot":""},"i686-windows":{"label":"32-bit Windows","architecture":"i386","word":4,"table_pointer_at":8,"registers":{"this":"%ecx","return_slot":"%ecx","this_beside_return_slot":"(%esp)"},"debugger":"gdb-multiarch","sysroot":""},"aarch64-linux":{"label":"64-bit ARM Linux","architecture":"aarch64","word":8,"table_pointer_at":16,"registers":{"this":"x0","return_slot":"x8","this_beside_return_slot":"x0"},"debugger":"gdb-multiarch","sysroot":"/usr/aarch64-linux-gnu"}},"walks":{"late":"xfauna1x","early":"fauna"},"explorer":{"page":"explorer/index.html","address":{"platform":"x86-64","program":"xfauna1x","build":"unoptimized","fn":"","line":"","ins":"","walk":"late","step":0,"answer":""}},"link":{"static":["-static"],"sections":["-Wl,--gc-sections"],"abort_on_terminate":["-Wl,--defsym=_ZN9__gnu_cxx27__verbose_terminate_handlerEv=abort"]}},
"reasons":{
"devirtualized":{"anchor":"devirtualized","text":"The object sits in the program's own storage, and the optimizer saw the table pointer stored into it: it names that table's function directly."},
"direct":{"anchor":"two-calls","text":"Zvuky is not virtual here: the call names its function when the caller is compiled."},
"inlined":{"anchor":"inlined","text":"The called function's body was copied into the caller, so no call of it is left there."},
"table_run":{"anchor":"devirtualized","text":"The animal's storage comes from rtl::allocate, which the optimizer cannot see into, and the copy of its name might have written over the table pointer as far as the optimizer can tell (aliasing): it reads the pointer again."},
"table_tisk":{"anchor":"two-calls","text":"Tisk is compiled once for every animal, so at its call it cannot know which table the object points at."}},
"platforms":{
"aarch64-linux":{
"experiments":{},
"steppers":{
"early":{
"a":"2894",
"bias":"5500000000",
"function":"Zvire::Tisk() const",
"kind":"early",
"object":["5500020170","(anonymous namespace)::pes"],
"program":"fauna",
"recorded":true,
"steps":[
{"a":"2894","reads":[["x29",null,"the caller's value, saved for it: no part of the call"],["x30","55000024f8","tri_zvirata()+40"],["sp","5502821c10",null]],"t":"stp x29, x30, [sp, #-96]!","writes":[["sp","5502821bb0",null],["[5502821bb0]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"2898","reads":[["sp","5502821bb0",null]],"t":"mov x29, sp","writes":[["x29","5502821bb0",null]]},
{"a":"289c","reads":[["x19",null,"the caller's value, saved for it: no part of the call"],["x20",null,"the caller's value, saved for it: no part of the call"],["sp","5502821bb0",null]],"t":"stp x19, x20, [sp, #16]","writes":[["[5502821bc0]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"28a0","reads":[["x21",null,"the caller's value, saved for it: no part of the call"],["sp","5502821bb0",null]],"t":"str x21, [sp, #32]","writes":[["[5502821bd0]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"28a4","reads":[["x0","5500020170","(anonymous namespace)::pes"],["sp","5502821bb0",null]],"t":"str x0, [sp, #56]","writes":[["[5502821be8]","5500020170","(anonymous namespace)::pes"]]},
{"a":"28a8","reads":[["sp","5502821bb0",null]],"t":"add x0, sp, #0x40","writes":[["x0","5502821bf0",null]]},
{"a":"28ac","reads":[["x0","5502821bf0",null]],"t":"mov x8, x0","writes":[["x8","5502821bf0",null]]},
{"a":"28b0","reads":[["sp","5502821bb0",null],["[5502821be8]","5500020170","(anonymous namespace)::pes"]],"t":"ldr x0, [sp, #56]","writes":[["x0","5500020170","(anonymous namespace)::pes"]]},
{"a":"28b4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","reads":[],"role":"call","t":"bl <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const","writes":[["x30","55000028b8","Zvire::Tisk() const+36"]]},
{"a":"2830","arrived":true,"pc":["5500002830","Zvire::Zvuky() const"],"t":"<Zvire::Zvuky() const>"}],
"table_addresses":{},
"tables":{}},
"late":{
"a":"2924",
"bias":"5500000000",
"function":"Zvire::Tisk() const",
"kind":"late",
"object":["5500020168","(anonymous namespace)::misto_pro_psa"],
"program":"xfauna1x",
"recorded":true,
"steps":[
{"a":"2924","reads":[["x29",null,"the caller's value, saved for it: no part of the call"],["x30","5500002634","(anonymous namespace)::beh()+32"],["sp","5502821c50",null]],"t":"stp x29, x30, [sp, #-96]!","writes":[["sp","5502821bf0",null],["[5502821bf0]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"2928","reads":[["sp","5502821bf0",null]],"t":"mov x29, sp","writes":[["x29","5502821bf0",null]]},
{"a":"292c","reads":[["x19",null,"the caller's value, saved for it: no part of the call"],["x20",null,"the caller's value, saved for it: no part of the call"],["sp","5502821bf0",null]],"t":"stp x19, x20, [sp, #16]","writes":[["[5502821c00]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"2930","reads":[["x21",null,"the caller's value, saved for it: no part of the call"],["sp","5502821bf0",null]],"t":"str x21, [sp, #32]","writes":[["[5502821c10]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"2934","reads":[["x0","5500020168","(anonymous namespace)::misto_pro_psa"],["sp","5502821bf0",null]],"t":"str x0, [sp, #56]","writes":[["[5502821c28]","5500020168","(anonymous namespace)::misto_pro_psa"]]},
{"a":"2938","kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","reads":[["sp","5502821bf0",null],["[5502821c28]","5500020168","(anonymous namespace)::misto_pro_psa"]],"role":"object","t":"ldr x0, [sp, #56]","writes":[["x0","5500020168","(anonymous namespace)::misto_pro_psa"]]},
{"a":"293c","kind":"table","note":"the table pointer, from the object (its first word)","reads":[["x0","5500020168","(anonymous namespace)::misto_pro_psa"],["[5500020168]","550001fc50","vtable for Pes+16"]],"role":"pointer","t":"ldr x0, [x0]","writes":[["x0","550001fc50","vtable for Pes+16"]]},
{"a":"2940","kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","reads":[["x0","550001fc50","vtable for Pes+16"],["[550001fc50]","55000029d8","Pes::Zvuky() const"]],"role":"slot","t":"ldr x1, [x0]","writes":[["x1","55000029d8","Pes::Zvuky() const"]]},
{"a":"2944","kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","reads":[["sp","5502821bf0",null]],"role":"local","t":"add x0, sp, #0x40","writes":[["x0","5502821c30",null]]},
{"a":"2948","kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","reads":[["x0","5502821c30",null]],"role":"return slot","t":"mov x8, x0","writes":[["x8","5502821c30",null]]},
{"a":"294c","kind":"table","note":"this, the object's address, passed in x0","reads":[["sp","5502821bf0",null],["[5502821c28]","5500020168","(anonymous namespace)::misto_pro_psa"]],"role":"this","t":"ldr x0, [sp, #56]","writes":[["x0","5500020168","(anonymous namespace)::misto_pro_psa"]]},
{"a":"2950","kind":"table","note":"the call through it: the function whose address the slot held","reads":[["x1","55000029d8","Pes::Zvuky() const"]],"role":"call","t":"blr x1","writes":[["x30","5500002954","Zvire::Tisk() const+48"]]},
{"a":"29d8","arrived":true,"pc":["55000029d8","Pes::Zvuky() const"],"t":"<Pes::Zvuky() const>"}],
"table_addresses":{"Kocka":"550001fc28","Pes":"550001fc40","Zvire":"550001fc58"},
"tables":{
"Kocka":[["0",null],["550001fce8","typeinfo for Kocka"],["5500002a78","Kocka::Zvuky() const"]],
"Pes":[["0",null],["550001fd00","typeinfo for Pes"],["55000029d8","Pes::Zvuky() const"]],
"Zvire":[["0",null],["550001fd18","typeinfo for Zvire"],["55000028c0","Zvire::Zvuky() const"]]}}},
"views":{
"fauna/optimized":{
"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"functions":{
"tri_zvirata()":{
"a":"400840",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-80]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0xc":{"t":"adrp x19, <_IO_strn_jumps+0x38>"},
"+0x10":{"t":"add x0, x19, #0xb8"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x14":{"t":"add x1, x0, #0x10"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0x18":{"t":"stp x21, x22, [sp, #32]"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x1c":{"t":"ldp x3, x2, [x0]"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x20":{"t":"cmp x3, x1"},
"+0x24":{"j":"+0x34","t":"b.eq <tri_zvirata()+0x34>"},
"+0x28":{"t":"ldr x0, [x0, #16]"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2c":{"t":"cmp x0, #0x5"},
"+0x30":{"j":"+0x1f8","t":"b.ls <tri_zvirata()+0x1f8>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x34":{"t":"adrp x0, <read_encoded_value_with_base+0x100>"},
"+0x38":{"t":"add x1, x0, #0xe68"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp x3, x1"},
"+0x40":{"j":"+0x260","t":"b.ls <tri_zvirata()+0x260>"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x44":{"t":"add x0, x0, #0xe68"},
"+0x48":{"t":"ldr w1, [x0]"},
"+0x4c":{"t":"ldrh w0, [x0, #4]"},
"+0x50":{"t":"str w1, [x3]"},
"+0x54":{"t":"strh w0, [x3, #4]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x58":{"t":"ldr x22, [x19, #184]"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5c":{"t":"add x1, x19, #0xb8"},
"+0x60":{"t":"mov x0, #0x6"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x64":{"t":"adrp x21, <read_encoded_value_with_base+0x100>"},
"+0x68":{"t":"add x4, x21, #0xe70"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x6c":{"t":"add x20, sp, #0x40"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x70":{"t":"str x0, [x1, #8]"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x74":{"t":"mov x2, #0x7"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x78":{"t":"strb wzr, [x22, #6]"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x7c":{"t":"mov x3, x20"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x80":{"t":"ldr w5, [x4]"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x84":{"t":"ldp x1, x0, [x1]"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x88":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x8c":{"t":"ldur w4, [x4, #3]"},
"+0x90":{"t":"str w5, [sp, #64]"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x94":{"t":"strb wzr, [sp, #71]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x98":{"t":"stur w4, [x20, #3]"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x9c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xa0":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xa4":{"t":"cmp x0, x20"},
"+0xa8":{"j":"+0xb8","t":"b.eq <tri_zvirata()+0xb8>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xac":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xb0":{"t":"add x1, x1, #0x1"},
"+0xb4":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xb8":{"t":"mov x0, #0x20"},
"+0xbc":{"t":"bl <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc0":{"t":"adrp x1, <read_encoded_value_with_base+0x100>"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xc4":{"t":"add x3, x0, #0x10"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc8":{"t":"add x1, x1, #0xe78"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xcc":{"t":"stp x3, xzr, [x0]"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xd0":{"t":"strb wzr, [x0, #16]"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xd4":{"t":"cmp x3, x1"},
"+0xd8":{"j":"+0x33c","t":"b.eq <tri_zvirata()+0x33c>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xdc":{"t":"ldr w2, [x1]"},
"+0xe0":{"t":"ldur w1, [x1, #3]"},
"+0xe4":{"t":"str w2, [x0, #16]"},
"+0xe8":{"t":"stur w1, [x3, #3]"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xec":{"t":"mov x2, #0x7"},
"+0xf0":{"t":"str x2, [x0, #8]"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xf4":{"t":"strb wzr, [x3, #7]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xf8":{"t":"add x21, x21, #0xe70"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xfc":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x100":{"t":"mov x3, x20"},
"+0x104":{"t":"ldp x1, x0, [x0]"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x108":{"t":"strb wzr, [sp, #71]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x10c":{"t":"ldr w5, [x21]"},
"+0x110":{"t":"ldur w4, [x21, #3]"},
"+0x114":{"t":"str w5, [sp, #64]"},
"+0x118":{"t":"stur w4, [x20, #3]"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x11c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x120":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x124":{"t":"cmp x0, x20"},
"+0x128":{"j":"+0x138","t":"b.eq <tri_zvirata()+0x138>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x12c":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x130":{"t":"add x1, x1, #0x1"},
"+0x134":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x138":{"t":"add x0, x19, #0xb8"},
"+0x13c":{"t":"add x1, x0, #0x20"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x140":{"t":"add x2, x0, #0x30"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x144":{"t":"ldp x3, x4, [x1]"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x148":{"t":"cmp x3, x2"},
"+0x14c":{"j":"+0x15c","t":"b.eq <tri_zvirata()+0x15c>"},
"+0x150":{"t":"ldr x0, [x1, #16]"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x154":{"t":"cmp x0, #0x7"},
"+0x158":{"j":"+0x28c","t":"b.ls <tri_zvirata()+0x28c>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x15c":{"t":"adrp x1, <read_encoded_value_with_base+0x100>"},
"+0x160":{"t":"add x1, x1, #0xe80"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x164":{"t":"cmp x3, x1"},
"+0x168":{"j":"+0x2f8","t":"b.ls <tri_zvirata()+0x2f8>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x16c":{"t":"mov x1, #0x6f4b"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x170":{"t":"add x0, x19, #0xb8"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x174":{"t":"movk x1, #0x6b63, lsl #16"},
"+0x178":{"t":"movk x1, #0x2061, lsl #32"},
"+0x17c":{"t":"movk x1, #0x2020, lsl #48"},
"+0x180":{"t":"str x1, [x3]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x184":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x188":{"t":"add x19, x19, #0xb8"},
"+0x18c":{"t":"add x19, x19, #0x20"},
"+0x190":{"t":"mov x0, #0x8"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x194":{"t":"adrp x4, <read_encoded_value_with_base+0x100>"},
"+0x198":{"t":"add x4, x4, #0xe90"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x19c":{"t":"mov x2, #0x6"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1a0":{"t":"mov x1, x21"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a4":{"t":"str x0, [x19, #8]"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1a8":{"t":"mov x3, x20"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1ac":{"t":"strb wzr, [x21, #8]"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1b0":{"t":"ldr w5, [x4]"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1b4":{"t":"ldr x0, [x19, #8]"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b8":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1bc":{"t":"ldrh w4, [x4, #4]"},
"+0x1c0":{"t":"str w5, [sp, #64]"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c4":{"t":"strb wzr, [sp, #70]"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1c8":{"t":"strh w4, [x20, #4]"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1cc":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1d0":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1d4":{"t":"cmp x0, x20"},
"+0x1d8":{"j":"+0x1e8","t":"b.eq <tri_zvirata()+0x1e8>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1dc":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1e0":{"t":"add x1, x1, #0x1"},
"+0x1e4":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x1e8":{"t":"ldp x19, x20, [sp, #16]"},
"+0x1ec":{"t":"ldp x21, x22, [sp, #32]"},
"+0x1f0":{"t":"ldp x29, x30, [sp], #80"},
"+0x1f4":{"t":"ret"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x1f8":{"t":"lsl x20, x0, #1"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x1fc":{"t":"add x0, x20, #0x1"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x200":{"t":"cmp x20, #0x6"},
"+0x204":{"j":"+0x210","t":"b.hi <tri_zvirata()+0x210>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x208":{"t":"mov x20, #0x6"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x20c":{"t":"mov x0, #0x7"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x210":{"t":"bl <operator new(unsigned long)>"},
"+0x214":{"t":"mov x22, x0"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x218":{"t":"adrp x1, <read_encoded_value_with_base+0x100>"},
"+0x21c":{"t":"add x1, x1, #0xe68"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x220":{"t":"ldr x0, [x19, #184]"},
"+0x224":{"t":"add x2, x19, #0xb8"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x228":{"t":"ldr w4, [x1]"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x22c":{"t":"add x3, x2, #0x10"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x230":{"t":"ldrh w1, [x1, #4]"},
"+0x234":{"t":"str w4, [x22]"},
"+0x238":{"t":"strh w1, [x22, #4]"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23c":{"t":"cmp x0, x3"},
"+0x240":{"j":"+0x250","t":"b.eq <tri_zvirata()+0x250>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x244":{"t":"ldr x1, [x2, #16]"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x248":{"t":"add x1, x1, #0x1"},
"+0x24c":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x250":{"t":"add x0, x19, #0xb8"},
"+0x254":{"t":"str x22, [x19, #184]"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x258":{"t":"str x20, [x0, #16]"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x25c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x260":{"t":"add x4, x3, x2"},
"+0x264":{"t":"cmp x4, x1"},
"+0x268":{"j":"+0x44","t":"b.cc <tri_zvirata()+0x44>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x26c":{"t":"cmp x2, #0x5"},
"+0x270":{"j":"+0x360","t":"b.ls <tri_zvirata()+0x360>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x274":{"t":"ldrh w0, [x1, #4]"},
"+0x278":{"t":"ldr w2, [x1]"},
"+0x27c":{"t":"str w2, [x3]"},
"+0x280":{"t":"strh w0, [x3, #4]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x284":{"t":"ldr x22, [x19, #184]"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x288":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x28c":{"t":"lsl x22, x0, #1"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x290":{"t":"add x0, x22, #0x1"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x294":{"t":"cmp x22, #0x8"},
"+0x298":{"j":"+0x2a4","t":"b.hi <tri_zvirata()+0x2a4>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x29c":{"t":"mov x22, #0x8"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2a0":{"t":"mov x0, #0x9"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2a4":{"t":"bl <operator new(unsigned long)>"},
"+0x2a8":{"t":"mov x21, x0"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ac":{"t":"add x1, x19, #0xb8"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b0":{"t":"mov x2, #0x6f4b"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2b4":{"t":"mov x0, x1"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b8":{"t":"movk x2, #0x6b63, lsl #16"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2bc":{"t":"add x3, x0, #0x20"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c0":{"t":"movk x2, #0x2061, lsl #32"},
"+0x2c4":{"t":"movk x2, #0x2020, lsl #48"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2c8":{"t":"add x1, x1, #0x30"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2cc":{"t":"ldr x0, [x0, #32]"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2d0":{"t":"str x2, [x21]"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2d4":{"t":"cmp x0, x1"},
"+0x2d8":{"j":"+0x2e8","t":"b.eq <tri_zvirata()+0x2e8>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2dc":{"t":"ldr x1, [x3, #16]"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x2e0":{"t":"add x1, x1, #0x1"},
"+0x2e4":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x2e8":{"t":"add x0, x19, #0xb8"},
"+0x2ec":{"t":"str x21, [x0, #32]"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x2f0":{"t":"str x22, [x0, #48]"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2f4":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x2f8":{"t":"add x0, x3, x4"},
"+0x2fc":{"t":"cmp x0, x1"},
"+0x300":{"j":"+0x16c","t":"b.cc <tri_zvirata()+0x16c>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x304":{"t":"cmp x4, #0x7"},
"+0x308":{"j":"+0x16c","t":"b.hi <tri_zvirata()+0x16c>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x30c":{"t":"adrp x2, <read_encoded_value_with_base+0x100>"},
"+0x310":{"t":"add x2, x2, #0xe88"},
"+0x314":{"t":"cmp x0, x2"},
"+0x318":{"j":"+0x16c","t":"b.cs <tri_zvirata()+0x16c>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x31c":{"t":"cmp x0, x1"},
"+0x320":{"j":"+0x3fc","t":"b.hi <tri_zvirata()+0x3fc>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x324":{"t":"sub x1, x1, x4"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x328":{"t":"add x0, x19, #0xb8"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x32c":{"t":"ldr x1, [x1, #8]"},
"+0x330":{"t":"str x1, [x3]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x334":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x338":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x33c":{"t":"adrp x1, <read_encoded_value_with_base+0x100>"},
"+0x340":{"t":"add x1, x1, #0xe7f"},
"+0x344":{"t":"cmp x3, x1"},
"+0x348":{"j":"+0xec","t":"b.cs <tri_zvirata()+0xec>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x34c":{"t":"ldur w2, [x3, #7]"},
"+0x350":{"t":"ldur w1, [x0, #26]"},
"+0x354":{"t":"str w2, [x0, #16]"},
"+0x358":{"t":"stur w1, [x3, #3]"},
"+0x35c":{"j":"+0xec","t":"b <tri_zvirata()+0xec>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x360":{"t":"adrp x0, <read_encoded_value_with_base+0x100>"},
"+0x364":{"t":"add x0, x0, #0xe6e"},
"+0x368":{"t":"cmp x4, x0"},
"+0x36c":{"j":"+0x274","t":"b.cs <tri_zvirata()+0x274>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x370":{"t":"cmp x4, x1"},
"+0x374":{"j":"+0x3a0","t":"b.hi <tri_zvirata()+0x3a0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x378":{"t":"sub x0, x1, x3"},
"+0x37c":{"t":"sub x0, x0, x2"},
"+0x380":{"t":"add x0, x0, #0x6"}}},
{
"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x384":{"t":"add x1, x3, x0"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x388":{"t":"ldr w0, [x3, x0]"},
"+0x38c":{"t":"str w0, [x3]"},
"+0x390":{"t":"ldrh w0, [x1, #4]"},
"+0x394":{"t":"strh w0, [x3, #4]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x398":{"t":"ldr x22, [x19, #184]"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x39c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3a0":{"t":"sub x20, x4, x1"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3a4":{"t":"cmp x20, #0x1"},
"+0x3a8":{"j":"+0x3dc","t":"b.eq <tri_zvirata()+0x3dc>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ac":{"t":"mov x2, x20"},
"+0x3b0":{"t":"mov x0, x3"},
"+0x3b4":{"t":"bl <.plt+0x10>"},
"+0x3b8":{"t":"mov x3, x0"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3bc":{"t":"mov x2, #0x6"},
"+0x3c0":{"t":"sub x2, x2, x20"},
"+0x3c4":{"t":"add x0, x0, x20"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3c8":{"t":"cmp x2, #0x1"},
"+0x3cc":{"j":"+0x43c","t":"b.eq <tri_zvirata()+0x43c>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d0":{"t":"cbnz x2, <tri_zvirata()+0x3ec>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3d4":{"t":"ldr x22, [x19, #184]"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x3dc":{"t":"mov x0, x3"},
"+0x3e0":{"t":"mov w1, #0x50"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3e4":{"t":"mov x2, #0x5"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x3e8":{"t":"strb w1, [x0], #1"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3ec":{"t":"add x1, x3, #0x6"},
"+0x3f0":{"t":"bl <.plt+0x10>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3f4":{"t":"ldr x22, [x19, #184]"},
"+0x3f8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3fc":{"t":"sub x21, x0, x1"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x400":{"t":"cmp x21, #0x1"},
"+0x404":{"j":"+0x460","t":"b.eq <tri_zvirata()+0x460>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x408":{"t":"mov x2, x21"},
"+0x40c":{"t":"mov x0, x3"},
"+0x410":{"t":"bl <.plt+0x10>"},
"+0x414":{"t":"mov x3, x0"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x418":{"t":"mov x2, #0x8"},
"+0x41c":{"t":"sub x2, x2, x21"},
"+0x420":{"t":"add x0, x0, x21"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x424":{"t":"cmp x2, #0x1"},
"+0x428":{"j":"+0x44c","t":"b.eq <tri_zvirata()+0x44c>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x42c":{"t":"cbnz x2, <tri_zvirata()+0x470>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x430":{"t":"add x0, x19, #0xb8"},
"+0x434":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x438":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43c":{"t":"ldrb w0, [x3, #6]"},
"+0x440":{"t":"strb w0, [x3, x20]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x444":{"t":"ldr x22, [x19, #184]"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x448":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x44c":{"t":"ldrb w1, [x3, #8]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x450":{"t":"add x0, x19, #0xb8"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x454":{"t":"strb w1, [x3, x21]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x458":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x45c":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x460":{"t":"mov x0, x3"},
"+0x464":{"t":"mov w1, #0x4b"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x468":{"t":"mov x2, #0x7"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x46c":{"t":"strb w1, [x0], #1"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x470":{"t":"add x1, x3, #0x8"},
"+0x474":{"t":"bl <.plt+0x10>"},
"+0x478":{"j":"+0x430","t":"b <tri_zvirata()+0x430>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47c":{"t":"ldr x2, [sp, #48]"},
"+0x480":{"t":"mov x19, x0"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x484":{"t":"cmp x2, x20"},
"+0x488":{"j":"+0x49c","t":"b.eq <tri_zvirata()+0x49c>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x48c":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x490":{"t":"mov x0, x2"},
"+0x494":{"t":"add x1, x1, #0x1"},
"+0x498":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x49c":{"t":"mov x0, x19"},
"+0x4a0":{"t":"bl <_Unwind_Resume>"},
"+0x4a4":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"},
"+0x4a8":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[{"kind":"direct","lines":[["bl <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["bl <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["bl <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"tri_zvirata()":{
"a":"24d0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-96]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"str x21, [sp, #32]"}}},
{
"at":["beh.cpp:15"],
"code":{
"+0x10":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x14":{"t":"add x0, x0, #0x170"},
"+0x18":{"t":"bl <Pes::Inicializuj()>"}}},
{
"at":["beh.cpp:16"],
"code":{
"+0x1c":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x20":{"t":"add x0, x0, #0x170"},
"+0x24":{"j":"+0x3c4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0x28":{"t":"mov x0, #0x20"},
"+0x2c":{"t":"bl <operator new(unsigned long)>"},
"+0x30":{"t":"mov x19, x0"},
"+0x34":{"t":"mov x0, x19"},
"+0x38":{"t":"bl <Zvire::Zvire()>"},
"+0x3c":{"t":"str x19, [sp, #88]"}}},
{
"at":["beh.cpp:19"],
"code":{
"+0x40":{"t":"ldr x0, [sp, #88]"},
"+0x44":{"t":"bl <Zvire::Inicializuj()>"}}},
{
"at":["beh.cpp:20"],
"code":{
"+0x48":{"t":"ldr x0, [sp, #88]"},
"+0x4c":{"j":"+0x3c4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:22"],
"code":{
"+0x50":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x54":{"t":"add x0, x0, #0x190"},
"+0x58":{"t":"bl <Kocka::Inicializuj()>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x5c":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x60":{"t":"add x0, x0, #0x190"},
"+0x64":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x68":{"t":"mov x20, x0"},
"+0x6c":{"t":"mov x21, x1"},
"+0x70":{"t":"add x0, sp, #0x38"},
"+0x74":{"t":"mov x8, x0"},
"+0x78":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x7c":{"t":"add x0, x0, #0x190"},
"+0x80":{"j":"+0x49c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x84":{"t":"add x0, sp, #0x38"},
"+0x88":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x8c":{"t":"mov x2, x0"},
"+0x90":{"t":"mov x3, x1"},
"+0x94":{"t":"mov x0, x20"},
"+0x98":{"t":"mov x1, x21"},
"+0x9c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0xa0":{"t":"add x0, sp, #0x38"},
"+0xa4":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xa8":{"j":"+0xc0","t":"b <tri_zvirata()+0xc0>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0xac":{"t":"mov x19, x0"},
"+0xb0":{"t":"add x0, sp, #0x38"},
"+0xb4":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xb8":{"t":"mov x0, x19"},
"+0xbc":{"t":"bl <_Unwind_Resume@plt>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xc0":{"t":"ldp x19, x20, [sp, #16]"},
"+0xc4":{"t":"ldr x21, [sp, #32]"},
"+0xc8":{"t":"ldp x29, x30, [sp], #96"},
"+0xcc":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"2830",
"code":[
{
"at":["zvire.h:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::InputFile::fill()::{lambda()#1}>(rtl::Device&, rtl::InputFile::fill()::{lambda()#1})+0x6c>"},
"+0x28":{"t":"add x1, x0, #0x5c0"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Zvire::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"2894",
"code":[
{
"at":["zvire.h:16"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-96]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"str x21, [sp, #32]"},
"+0x10":{"t":"str x0, [sp, #56]"}}},
{
"at":["zvire.h:18"],
"code":{
"+0x14":{"t":"add x0, sp, #0x40"},
"+0x18":{"t":"mov x8, x0"},
"+0x1c":{"t":"ldr x0, [sp, #56]"},
"+0x20":{"j":"-0x64","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x24":{"t":"ldr x0, [sp, #56]"},
"+0x28":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x2c":{"t":"mov x20, x0"},
"+0x30":{"t":"mov x21, x1"},
"+0x34":{"t":"add x0, sp, #0x40"},
"+0x38":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x3c":{"t":"mov x2, x0"},
"+0x40":{"t":"mov x3, x1"},
"+0x44":{"t":"mov x0, x20"},
"+0x48":{"t":"mov x1, x21"},
"+0x4c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x50":{"t":"add x0, sp, #0x40"},
"+0x54":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x58":{"j":"+0x70","t":"b <Zvire::Tisk() const+0x70>"},
"+0x5c":{"t":"mov x19, x0"},
"+0x60":{"t":"add x0, sp, #0x40"},
"+0x64":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x68":{"t":"mov x0, x19"},
"+0x6c":{"t":"bl <_Unwind_Resume@plt>"},
"+0x70":{"t":"ldp x19, x20, [sp, #16]"},
"+0x74":{"t":"ldr x21, [sp, #32]"},
"+0x78":{"t":"ldp x29, x30, [sp], #96"},
"+0x7c":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"296c",
"code":[
{
"at":["zvire.h:32"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::InputFile::fill()::{lambda()#1}>(rtl::Device&, rtl::InputFile::fill()::{lambda()#1})+0x6c>"},
"+0x28":{"t":"add x1, x0, #0x5e0"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Kocka::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna1/optimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["ldr x1, [x19]","pointer","x1"],
["mov x0, x19","this","x0"],
["ldr x1, [x1]","slot","x1"],
["blr x1","call","x1"]],
"what":"0"}],
"table":{"0":5}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["bl <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"functions":{
"main":{
"a":"400820",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-48]!"}}},
{
"at":["zvire.h:30","fauna1.cpp:8"],
"in":"Pes::Pes",
"code":{
"+0x4":{"t":"adrp x2, <__FRAME_END__+0xd394>"}}},
{
"at":["zvire.h:36","fauna1.cpp:9"],
"in":"Kocka::Kocka",
"code":{
"+0x8":{"t":"adrp x1, <__FRAME_END__+0xd394>"}}},
{
"at":["zvire.h:30","fauna1.cpp:8"],
"in":"Pes::Pes",
"code":{
"+0xc":{"t":"add x2, x2, #0x4b0"}}},
{
"at":["zvire.h:36","fauna1.cpp:9"],
"in":"Kocka::Kocka",
"code":{
"+0x10":{"t":"add x1, x1, #0x4c8"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj",
"code":{
"+0x14":{"t":"mov w3, #0x6570"}}},
{
"at":["fauna1.cpp:7"],
"code":{
"+0x18":{"t":"mov x29, sp"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj",
"code":{
"+0x1c":{"t":"movk w3, #0x73, lsl #16"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x20":{"t":"add x0, sp, #0x10"}}},
{
"at":["zvire.h:30","fauna1.cpp:8"],
"in":"Pes::Pes",
"code":{
"+0x24":{"t":"str x2, [sp, #16]"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj",
"code":{
"+0x28":{"t":"str w3, [sp, #24]"}}},
{
"at":["zvire.h:36","fauna1.cpp:9"],
"in":"Kocka::Kocka",
"code":{
"+0x2c":{"t":"str x1, [sp, #32]"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x30":{"j":"+0x820","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["zvire.h:38","fauna1.cpp:13"],
"in":"Kocka::Inicializuj",
"code":{
"+0x34":{"t":"adrp x1, <_nl_locale_subfreeres+0x160>"},
"+0x38":{"t":"add x1, x1, #0x6d0"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x3c":{"t":"add x0, sp, #0x20"}}},
{
"at":["zvire.h:38","fauna1.cpp:13"],
"in":"Kocka::Inicializuj",
"code":{
"+0x40":{"t":"ldr w2, [x1]"},
"+0x44":{"t":"ldrh w1, [x1, #4]"},
"+0x48":{"t":"str w2, [sp, #40]"},
"+0x4c":{"t":"strh w1, [sp, #44]"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x50":{"j":"+0x820","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["stdio.h:49","fauna1.cpp:16"],
"in":"main",
"code":{
"+0x54":{"t":"adrp x0, <tunable_list+0xb10>"}}},
{
"at":["stdio.h:49","fauna1.cpp:16"],
"in":"getchar",
"code":{
"+0x58":{"t":"ldr x0, [x0, #3664]"},
"+0x5c":{"t":"ldr x0, [x0]"},
"+0x60":{"t":"bl <_IO_getc>"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x64":{"t":"mov w0, #0x0"},
"+0x68":{"t":"ldp x29, x30, [sp], #48"},
"+0x6c":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"401020",
"code":[
{
"at":["fauna1.cpp:33"],
"code":{
"+0x0":{"t":"mov w0, #0xb"},
"+0x4":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"401030",
"code":[
{
"at":["fauna1.cpp:39"],
"code":{
"+0x0":{"t":"mov w0, #0xc"},
"+0x4":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"401040",
"code":[
{
"at":["fauna1.cpp:17"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"mov x19, x0"}}},
{
"at":["ostream:620","zvire.h:19"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x10":{"t":"adrp x20, <tunable_list+0xb10>"},
"+0x14":{"t":"ldr x20, [x20, #2032]"}}},
{
"at":["zvire.h:17"],
"code":{
"+0x18":{"t":"str x21, [sp, #32]"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x1c":{"t":"add x21, x0, #0x8"}}},
{
"at":["char_traits.h:395","zvire.h:19"],
"in":"std::char_traits<…>::length(char const*)",
"code":{
"+0x20":{"t":"mov x0, x21"},
"+0x24":{"t":"bl <.plt+0x60>"}}},
{
"at":["ostream:620","zvire.h:19"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x28":{"t":"mov x1, x21"},
"+0x2c":{"t":"mov x2, x0"},
"+0x30":{"t":"mov x0, x20"},
"+0x34":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x38":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x3c":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x40":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x44":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x48":{"t":"cmp w0, #0xa"},
"+0x4c":{"j":"+0xdc","t":"b.eq <Zvire::Tisk() const+0xdc>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x50":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x54":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x58":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x5c":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x60":{"t":"cmp w0, #0xb"},
"+0x64":{"j":"+0x108","t":"b.eq <Zvire::Tisk() const+0x108>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x68":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x6c":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x70":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x74":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x78":{"t":"cmp w0, #0xc"},
"+0x7c":{"j":"+0x138","t":"b.eq <Zvire::Tisk() const+0x138>"}}},
{
"at":["ostream:525","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x80":{"t":"ldr x0, [x20]"},
"+0x84":{"t":"mov w1, #0xa"},
"+0x88":{"t":"strb w1, [sp, #63]"}}},
{
"at":["ios_base.h:752","zvire.h:26"],
"in":"std::ios_base::width() const",
"code":{
"+0x8c":{"t":"ldur x0, [x0, #-24]"},
"+0x90":{"t":"add x20, x20, x0"}}},
{
"at":["ostream:525","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x94":{"t":"ldr x0, [x20, #16]"},
"+0x98":{"t":"cbz x0, <Zvire::Tisk() const+0xc0>"}}},
{
"at":["ostream:526","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x9c":{"t":"adrp x0, <tunable_list+0xb10>"},
"+0xa0":{"t":"ldr x0, [x0, #2032]"},
"+0xa4":{"t":"add x1, sp, #0x3f"},
"+0xa8":{"t":"mov x2, #0x1"},
"+0xac":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0xb0":{"t":"ldp x19, x20, [sp, #16]"},
"+0xb4":{"t":"ldr x21, [sp, #32]"},
"+0xb8":{"t":"ldp x29, x30, [sp], #64"},
"+0xbc":{"t":"ret"}}},
{
"at":["ostream:527","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0xc0":{"t":"adrp x0, <tunable_list+0xb10>"},
"+0xc4":{"t":"ldr x0, [x0, #2032]"},
"+0xc8":{"t":"bl <std::ostream::put(char)>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0xcc":{"t":"ldp x19, x20, [sp, #16]"},
"+0xd0":{"t":"ldr x21, [sp, #32]"},
"+0xd4":{"t":"ldp x29, x30, [sp], #64"},
"+0xd8":{"t":"ret"}}},
{
"at":["ostream:620","zvire.h:21"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0xdc":{"t":"mov x0, x20"},
"+0xe0":{"t":"adrp x1, <_nl_locale_subfreeres+0x160>"},
"+0xe4":{"t":"mov x2, #0x8"},
"+0xe8":{"t":"add x1, x1, #0x6b0"},
"+0xec":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0xf0":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0xf4":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0xf8":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0xfc":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x100":{"t":"cmp w0, #0xb"},
"+0x104":{"j":"+0x68","t":"b.ne <Zvire::Tisk() const+0x68>"}}},
{
"at":["ostream:620","zvire.h:23"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x108":{"t":"adrp x0, <tunable_list+0xb10>"},
"+0x10c":{"t":"ldr x0, [x0, #2032]"},
"+0x110":{"t":"adrp x1, <_nl_locale_subfreeres+0x160>"},
"+0x114":{"t":"mov x2, #0x6"},
"+0x118":{"t":"add x1, x1, #0x6c0"},
"+0x11c":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x120":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x124":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x128":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x12c":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x130":{"t":"cmp w0, #0xc"},
"+0x134":{"j":"+0x80","t":"b.ne <Zvire::Tisk() const+0x80>"}}},
{
"at":["ostream:620","zvire.h:25"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x138":{"t":"adrp x0, <tunable_list+0xb10>"},
"+0x13c":{"t":"ldr x0, [x0, #2032]"},
"+0x140":{"t":"adrp x1, <_nl_locale_subfreeres+0x160>"},
"+0x144":{"t":"mov x2, #0x7"},
"+0x148":{"t":"add x1, x1, #0x6c8"},
"+0x14c":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}}},
{
"at":["ostream:622","zvire.h:25"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x150":{"j":"+0x80","t":"b <Zvire::Tisk() const+0x80>"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"5084b8",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"5084a0",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":16,
"table":null}}},
"fauna1/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["ldr x0, [sp, #24]","object","x0"],
["ldr x0, [x0]","pointer","x0"],
["ldr x1, [x0]","slot","x1"],
["ldr x0, [sp, #24]","this","x0"],
["blr x1","call","x1"]],
"what":"0"}],
"table":{"0":3}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["bl <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"functions":{
"main":{
"a":"1d54",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-48]!"},
"+0x4":{"t":"mov x29, sp"}}},
{
"at":["fauna1.cpp:8"],
"code":{
"+0x8":{"t":"add x0, sp, #0x20"},
"+0xc":{"t":"bl <Pes::Pes()>"}}},
{
"at":["fauna1.cpp:9"],
"code":{
"+0x10":{"t":"add x0, sp, #0x10"},
"+0x14":{"t":"bl <Kocka::Kocka()>"}}},
{
"at":["fauna1.cpp:11"],
"code":{
"+0x18":{"t":"add x0, sp, #0x20"},
"+0x1c":{"t":"bl <Pes::Inicializuj()>"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x20":{"t":"add x0, sp, #0x20"},
"+0x24":{"j":"+0xd8","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:13"],
"code":{
"+0x28":{"t":"add x0, sp, #0x10"},
"+0x2c":{"t":"bl <Kocka::Inicializuj()>"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x30":{"t":"add x0, sp, #0x10"},
"+0x34":{"j":"+0xd8","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:16"],
"code":{
"+0x38":{"t":"bl <getchar@plt>"}}},
{
"at":["fauna1.cpp:17"],
"code":{
"+0x3c":{"t":"mov w0, #0x0"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x40":{"t":"ldp x29, x30, [sp], #48"},
"+0x44":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"1e18",
"code":[
{
"at":["zvire.h:15"],
"code":{
"+0x0":{"t":"sub sp, sp, #0x10"},
"+0x4":{"t":"str x0, [sp, #8]"},
"+0x8":{"t":"mov w0, #0xa"},
"+0xc":{"t":"add sp, sp, #0x10"},
"+0x10":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"1e2c",
"code":[
{
"at":["zvire.h:17"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-32]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x0, [sp, #24]"}}},
{
"at":["zvire.h:19"],
"code":{
"+0xc":{"t":"ldr x0, [sp, #24]"},
"+0x10":{"t":"add x0, x0, #0x8"},
"+0x14":{"t":"mov x1, x0"},
"+0x18":{"t":"adrp x0, <__FRAME_END__+0x1a9e8>"},
"+0x1c":{"t":"ldr x0, [x0, #4032]"},
"+0x20":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x24":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #24]"},
"+0x28":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0x2c":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0x30":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #24]"},
"+0x34":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x38":{"t":"cmp w0, #0xa"},
"+0x3c":{"t":"cset w0, eq"},
"+0x40":{"t":"and w0, w0, #0xff"},
"+0x44":{"t":"cmp w0, #0x0"},
"+0x48":{"j":"+0x60","t":"b.eq <Zvire::Tisk() const+0x60>"}}},
{
"at":["zvire.h:21"],
"code":{
"+0x4c":{"t":"adrp x0, <rtl::InputFile::skip_line()+0xc0>"},
"+0x50":{"t":"add x1, x0, #0x840"},
"+0x54":{"t":"adrp x0, <__FRAME_END__+0x1a9e8>"},
"+0x58":{"t":"ldr x0, [x0, #4032]"},
"+0x5c":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x60":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #24]"},
"+0x64":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0x68":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0x6c":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #24]"},
"+0x70":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x74":{"t":"cmp w0, #0xb"},
"+0x78":{"t":"cset w0, eq"},
"+0x7c":{"t":"and w0, w0, #0xff"},
"+0x80":{"t":"cmp w0, #0x0"},
"+0x84":{"j":"+0x9c","t":"b.eq <Zvire::Tisk() const+0x9c>"}}},
{
"at":["zvire.h:23"],
"code":{
"+0x88":{"t":"adrp x0, <rtl::InputFile::skip_line()+0xc0>"},
"+0x8c":{"t":"add x1, x0, #0x850"},
"+0x90":{"t":"adrp x0, <__FRAME_END__+0x1a9e8>"},
"+0x94":{"t":"ldr x0, [x0, #4032]"},
"+0x98":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x9c":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #24]"},
"+0xa0":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0xa4":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0xa8":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #24]"},
"+0xac":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0xb0":{"t":"cmp w0, #0xc"},
"+0xb4":{"t":"cset w0, eq"},
"+0xb8":{"t":"and w0, w0, #0xff"},
"+0xbc":{"t":"cmp w0, #0x0"},
"+0xc0":{"j":"+0xd8","t":"b.eq <Zvire::Tisk() const+0xd8>"}}},
{
"at":["zvire.h:25"],
"code":{
"+0xc4":{"t":"adrp x0, <rtl::InputFile::skip_line()+0xc0>"},
"+0xc8":{"t":"add x1, x0, #0x858"},
"+0xcc":{"t":"adrp x0, <__FRAME_END__+0x1a9e8>"},
"+0xd0":{"t":"ldr x0, [x0, #4032]"},
"+0xd4":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:26"],
"code":{
"+0xd8":{"t":"mov w1, #0xa"},
"+0xdc":{"t":"adrp x0, <__FRAME_END__+0x1a9e8>"},
"+0xe0":{"t":"ldr x0, [x0, #4032]"},
"+0xe4":{"t":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)@plt>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0xe8":{"t":"nop"},
"+0xec":{"t":"ldp x29, x30, [sp], #32"},
"+0xf0":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"1f48",
"code":[
{
"at":["zvire.h:33"],
"code":{
"+0x0":{"t":"sub sp, sp, #0x10"},
"+0x4":{"t":"str x0, [sp, #8]"},
"+0x8":{"t":"mov w0, #0xb"},
"+0xc":{"t":"add sp, sp, #0x10"},
"+0x10":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"1f94",
"code":[
{
"at":["zvire.h:39"],
"code":{
"+0x0":{"t":"sub sp, sp, #0x10"},
"+0x4":{"t":"str x0, [sp, #8]"},
"+0x8":{"t":"mov w0, #0xc"},
"+0xc":{"t":"add sp, sp, #0x10"},
"+0x10":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"1fb78",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"1fb90",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":16,
"table":{
"address":"1fba8",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"fauna_b/optimized":{
"calls":{
"main::{lambda()#1}":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"functions":{
"main::{lambda()#1}::_FUN()":{
"a":"400820",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-80]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"}}},
{
"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0xc":{"t":"adrp x19, <_IO_strn_jumps+0x38>"}}},
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x10":{"t":"str x21, [sp, #32]"}}},
{
"at":["fauna_b.cpp:15","fauna_b.cpp:19"],
"in":"main::{lambda()#1}::_FUN",
"code":{
"+0x14":{"j":"+0x270","t":"bl <tri_zvirata()>"}}},
{
"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"add x0, x19, #0xb8"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1c":{"t":"ldr x3, [x19, #184]"}}},
{
"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x20":{"t":"add x1, x0, #0x10"}}},
{
"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x24":{"t":"ldr x2, [x0, #8]"}}},
{
"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x28":{"t":"cmp x3, x1"},
"+0x2c":{"j":"+0x3c","t":"b.eq <main::{lambda()#1}::_FUN()+0x3c>"},
"+0x30":{"t":"ldr x0, [x0, #16]"}}},
{
"at":["basic_string.tcc:485","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x34":{"t":"cmp x0, #0x6"},
"+0x38":{"j":"+0xd0","t":"b.ls <main::{lambda()#1}::_FUN()+0xd0>"}}},
{
"at":["stl_function.h:457","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x3c":{"t":"adrp x0, <free_mem+0x100>"},
"+0x40":{"t":"add x1, x0, #0xa0"}}},
{
"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x44":{"t":"cmp x3, x1"},
"+0x48":{"j":"+0x138","t":"b.ls <main::{lambda()#1}::_FUN()+0x138>"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4c":{"t":"add x0, x0, #0xa0"},
"+0x50":{"t":"ldr w1, [x0]"},
"+0x54":{"t":"ldur w0, [x0, #3]"},
"+0x58":{"t":"str w1, [x3]"},
"+0x5c":{"t":"stur w0, [x3, #3]"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x60":{"t":"ldr x21, [x19, #184]"}}},
{
"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x64":{"t":"add x0, x19, #0xb8"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x68":{"t":"adrp x4, <free_mem+0x100>"},
"+0x6c":{"t":"add x4, x4, #0xa8"}}},
{
"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x70":{"t":"mov x2, #0x7"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x74":{"t":"add x20, sp, #0x40"}}},
{
"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x78":{"t":"str x2, [x0, #8]"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x7c":{"t":"mov x3, x20"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x80":{"t":"strb wzr, [x21, #7]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x84":{"t":"ldr w1, [x4]"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x88":{"t":"ldr x0, [x0, #8]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x8c":{"t":"str w1, [sp, #64]"},
"+0x90":{"t":"ldur w4, [x4, #3]"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x94":{"t":"ldr x1, [x19, #184]"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x98":{"t":"strb wzr, [sp, #71]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9c":{"t":"stur w4, [x20, #3]"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xa0":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa4":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xa8":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xac":{"t":"cmp x0, x20"},
"+0xb0":{"j":"+0xc0","t":"b.eq <main::{lambda()#1}::_FUN()+0xc0>"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb4":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xb8":{"t":"add x1, x1, #0x1"},
"+0xbc":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0xc0":{"t":"ldp x19, x20, [sp, #16]"},
"+0xc4":{"t":"ldr x21, [sp, #32]"},
"+0xc8":{"t":"ldp x29, x30, [sp], #80"}}},
{
"at":["fauna_b.cpp:18","fauna_b.cpp:19"],
"in":"operator()",
"code":{
"+0xcc":{"t":"b <cekej()>"}}},
{
"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xd0":{"t":"lsl x20, x0, #1"}}},
{
"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xd4":{"t":"add x0, x20, #0x1"}}},
{
"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xd8":{"t":"cmp x20, #0x7"},
"+0xdc":{"j":"+0xe8","t":"b.hi <main::{lambda()#1}::_FUN()+0xe8>"}}},
{
"at":["basic_string.tcc:327","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0xe0":{"t":"mov x20, #0x7"}}},
{
"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xe4":{"t":"mov x0, #0x8"}}},
{
"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0xe8":{"t":"bl <operator new(unsigned long)>"},
"+0xec":{"t":"mov x21, x0"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xf0":{"t":"adrp x1, <free_mem+0x100>"},
"+0xf4":{"t":"add x1, x1, #0xa0"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xf8":{"t":"ldr x0, [x19, #184]"},
"+0xfc":{"t":"add x2, x19, #0xb8"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x100":{"t":"ldr w4, [x1]"}}},
{
"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x104":{"t":"add x3, x2, #0x10"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x108":{"t":"ldur w1, [x1, #3]"},
"+0x10c":{"t":"str w4, [x21]"},
"+0x110":{"t":"stur w1, [x21, #3]"}}},
{
"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x114":{"t":"cmp x0, x3"},
"+0x118":{"j":"+0x128","t":"b.eq <main::{lambda()#1}::_FUN()+0x128>"}}},
{
"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x11c":{"t":"ldr x1, [x2, #16]"}}},
{
"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x120":{"t":"add x1, x1, #0x1"},
"+0x124":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x128":{"t":"add x0, x19, #0xb8"},
"+0x12c":{"t":"str x21, [x19, #184]"}}},
{
"at":["basic_string.h:261","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x130":{"t":"str x20, [x0, #16]"}}},
{
"at":["basic_string.tcc:341","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x134":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{
"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x138":{"t":"add x4, x3, x2"},
"+0x13c":{"t":"cmp x4, x1"},
"+0x140":{"j":"+0x4c","t":"b.cc <main::{lambda()#1}::_FUN()+0x4c>"}}},
{
"at":["basic_string.tcc:513","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x144":{"t":"cmp x2, #0x6"},
"+0x148":{"j":"+0x164","t":"b.ls <main::{lambda()#1}::_FUN()+0x164>"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x14c":{"t":"ldr w2, [x1]"},
"+0x150":{"t":"ldur w0, [x1, #3]"},
"+0x154":{"t":"str w2, [x3]"},
"+0x158":{"t":"stur w0, [x3, #3]"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x15c":{"t":"ldr x21, [x19, #184]"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x160":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x164":{"t":"adrp x0, <free_mem+0x100>"},
"+0x168":{"t":"add x0, x0, #0xa7"},
"+0x16c":{"t":"cmp x4, x0"},
"+0x170":{"j":"+0x14c","t":"b.cs <main::{lambda()#1}::_FUN()+0x14c>"}}},
{
"at":["basic_string.tcc:521","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x174":{"t":"cmp x4, x1"},
"+0x178":{"j":"+0x1a4","t":"b.hi <main::{lambda()#1}::_FUN()+0x1a4>"}}},
{
"at":["basic_string.tcc:525","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x17c":{"t":"sub x0, x1, x3"},
"+0x180":{"t":"sub x0, x0, x2"},
"+0x184":{"t":"add x0, x0, #0x7"}}},
{
"at":["basic_string.tcc:526","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x188":{"t":"add x1, x3, x0"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x18c":{"t":"ldr w0, [x3, x0]"},
"+0x190":{"t":"str w0, [x3]"},
"+0x194":{"t":"ldur w0, [x1, #3]"},
"+0x198":{"t":"stur w0, [x3, #3]"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x19c":{"t":"ldr x21, [x19, #184]"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1a0":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{
"at":["basic_string.tcc:530","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x1a4":{"t":"sub x20, x4, x1"}}},
{
"at":["basic_string.h:430","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x1a8":{"t":"cmp x20, #0x1"},
"+0x1ac":{"j":"+0x1e0","t":"b.eq <main::{lambda()#1}::_FUN()+0x1e0>"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x1b0":{"t":"mov x2, x20"},
"+0x1b4":{"t":"mov x0, x3"},
"+0x1b8":{"t":"bl <.plt+0x10>"},
"+0x1bc":{"t":"mov x3, x0"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x1c0":{"t":"mov x2, #0x7"},
"+0x1c4":{"t":"sub x2, x2, x20"},
"+0x1c8":{"t":"add x0, x0, x20"}}},
{
"at":["basic_string.h:420","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x1cc":{"t":"cmp x2, #0x1"},
"+0x1d0":{"j":"+0x200","t":"b.eq <main::{lambda()#1}::_FUN()+0x200>"}}},
{
"at":["char_traits.h:425","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1d4":{"t":"cbnz x2, <main::{lambda()#1}::_FUN()+0x1f0>"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1d8":{"t":"ldr x21, [x19, #184]"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1dc":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e0":{"t":"mov x0, x3"},
"+0x1e4":{"t":"mov w1, #0x5a"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x1e8":{"t":"mov x2, #0x6"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1ec":{"t":"strb w1, [x0], #1"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1f0":{"t":"add x1, x3, #0x7"},
"+0x1f4":{"t":"bl <.plt+0x10>"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f8":{"t":"ldr x21, [x19, #184]"},
"+0x1fc":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x200":{"t":"ldrb w0, [x3, #7]"},
"+0x204":{"t":"strb w0, [x3, x20]"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x208":{"t":"ldr x21, [x19, #184]"}}},
{
"at":["char_traits.h:355","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20c":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x210":{"t":"ldr x2, [sp, #48]"},
"+0x214":{"t":"mov x19, x0"}}},
{
"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x218":{"t":"cmp x2, x20"},
"+0x21c":{"j":"+0x230","t":"b.eq <main::{lambda()#1}::_FUN()+0x230>"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x220":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x224":{"t":"mov x0, x2"},
"+0x228":{"t":"add x1, x1, #0x1"},
"+0x22c":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x230":{"t":"mov x0, x19"},
"+0x234":{"t":"bl <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"400a90",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-80]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0xc":{"t":"adrp x19, <_IO_strn_jumps+0x38>"},
"+0x10":{"t":"add x0, x19, #0xd8"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x14":{"t":"add x1, x0, #0x10"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0x18":{"t":"stp x21, x22, [sp, #32]"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x1c":{"t":"ldp x3, x2, [x0]"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x20":{"t":"cmp x3, x1"},
"+0x24":{"j":"+0x34","t":"b.eq <tri_zvirata()+0x34>"},
"+0x28":{"t":"ldr x0, [x0, #16]"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2c":{"t":"cmp x0, #0x5"},
"+0x30":{"j":"+0x1f8","t":"b.ls <tri_zvirata()+0x1f8>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x34":{"t":"adrp x0, <free_mem+0x100>"},
"+0x38":{"t":"add x1, x0, #0xb8"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp x3, x1"},
"+0x40":{"j":"+0x260","t":"b.ls <tri_zvirata()+0x260>"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x44":{"t":"add x0, x0, #0xb8"},
"+0x48":{"t":"ldr w1, [x0]"},
"+0x4c":{"t":"ldrh w0, [x0, #4]"},
"+0x50":{"t":"str w1, [x3]"},
"+0x54":{"t":"strh w0, [x3, #4]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x58":{"t":"ldr x22, [x19, #216]"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5c":{"t":"add x1, x19, #0xd8"},
"+0x60":{"t":"mov x0, #0x6"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x64":{"t":"adrp x21, <free_mem+0x100>"},
"+0x68":{"t":"add x4, x21, #0xa8"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x6c":{"t":"add x20, sp, #0x40"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x70":{"t":"str x0, [x1, #8]"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x74":{"t":"mov x2, #0x7"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x78":{"t":"strb wzr, [x22, #6]"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x7c":{"t":"mov x3, x20"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x80":{"t":"ldr w5, [x4]"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x84":{"t":"ldp x1, x0, [x1]"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x88":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x8c":{"t":"ldur w4, [x4, #3]"},
"+0x90":{"t":"str w5, [sp, #64]"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x94":{"t":"strb wzr, [sp, #71]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x98":{"t":"stur w4, [x20, #3]"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x9c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xa0":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xa4":{"t":"cmp x0, x20"},
"+0xa8":{"j":"+0xb8","t":"b.eq <tri_zvirata()+0xb8>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xac":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xb0":{"t":"add x1, x1, #0x1"},
"+0xb4":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xb8":{"t":"mov x0, #0x20"},
"+0xbc":{"t":"bl <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc0":{"t":"adrp x1, <free_mem+0x100>"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xc4":{"t":"add x3, x0, #0x10"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc8":{"t":"add x1, x1, #0xa0"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xcc":{"t":"stp x3, xzr, [x0]"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xd0":{"t":"strb wzr, [x0, #16]"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xd4":{"t":"cmp x3, x1"},
"+0xd8":{"j":"+0x33c","t":"b.eq <tri_zvirata()+0x33c>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xdc":{"t":"ldr w2, [x1]"},
"+0xe0":{"t":"ldur w1, [x1, #3]"},
"+0xe4":{"t":"str w2, [x0, #16]"},
"+0xe8":{"t":"stur w1, [x3, #3]"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xec":{"t":"mov x2, #0x7"},
"+0xf0":{"t":"str x2, [x0, #8]"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xf4":{"t":"strb wzr, [x3, #7]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xf8":{"t":"add x21, x21, #0xa8"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xfc":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x100":{"t":"mov x3, x20"},
"+0x104":{"t":"ldp x1, x0, [x0]"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x108":{"t":"strb wzr, [sp, #71]"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x10c":{"t":"ldr w5, [x21]"},
"+0x110":{"t":"ldur w4, [x21, #3]"},
"+0x114":{"t":"str w5, [sp, #64]"},
"+0x118":{"t":"stur w4, [x20, #3]"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x11c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x120":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x124":{"t":"cmp x0, x20"},
"+0x128":{"j":"+0x138","t":"b.eq <tri_zvirata()+0x138>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x12c":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x130":{"t":"add x1, x1, #0x1"},
"+0x134":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x138":{"t":"add x0, x19, #0xd8"},
"+0x13c":{"t":"add x1, x0, #0x20"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x140":{"t":"add x2, x0, #0x30"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x144":{"t":"ldp x3, x4, [x1]"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x148":{"t":"cmp x3, x2"},
"+0x14c":{"j":"+0x15c","t":"b.eq <tri_zvirata()+0x15c>"},
"+0x150":{"t":"ldr x0, [x1, #16]"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x154":{"t":"cmp x0, #0x7"},
"+0x158":{"j":"+0x28c","t":"b.ls <tri_zvirata()+0x28c>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x15c":{"t":"adrp x1, <free_mem+0x100>"},
"+0x160":{"t":"add x1, x1, #0xc0"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x164":{"t":"cmp x3, x1"},
"+0x168":{"j":"+0x2f8","t":"b.ls <tri_zvirata()+0x2f8>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x16c":{"t":"mov x1, #0x6f4b"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x170":{"t":"add x0, x19, #0xd8"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x174":{"t":"movk x1, #0x6b63, lsl #16"},
"+0x178":{"t":"movk x1, #0x2061, lsl #32"},
"+0x17c":{"t":"movk x1, #0x2020, lsl #48"},
"+0x180":{"t":"str x1, [x3]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x184":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x188":{"t":"add x19, x19, #0xd8"},
"+0x18c":{"t":"add x19, x19, #0x20"},
"+0x190":{"t":"mov x0, #0x8"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x194":{"t":"adrp x4, <free_mem+0x100>"},
"+0x198":{"t":"add x4, x4, #0xd0"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x19c":{"t":"mov x2, #0x6"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1a0":{"t":"mov x1, x21"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a4":{"t":"str x0, [x19, #8]"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1a8":{"t":"mov x3, x20"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1ac":{"t":"strb wzr, [x21, #8]"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1b0":{"t":"ldr w5, [x4]"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1b4":{"t":"ldr x0, [x19, #8]"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b8":{"t":"stp x20, x2, [sp, #48]"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1bc":{"t":"ldrh w4, [x4, #4]"},
"+0x1c0":{"t":"str w5, [sp, #64]"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c4":{"t":"strb wzr, [sp, #70]"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1c8":{"t":"strh w4, [x20, #4]"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1cc":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1d0":{"t":"ldr x0, [sp, #48]"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1d4":{"t":"cmp x0, x20"},
"+0x1d8":{"j":"+0x1e8","t":"b.eq <tri_zvirata()+0x1e8>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1dc":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1e0":{"t":"add x1, x1, #0x1"},
"+0x1e4":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x1e8":{"t":"ldp x19, x20, [sp, #16]"},
"+0x1ec":{"t":"ldp x21, x22, [sp, #32]"},
"+0x1f0":{"t":"ldp x29, x30, [sp], #80"},
"+0x1f4":{"t":"ret"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x1f8":{"t":"lsl x20, x0, #1"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x1fc":{"t":"add x0, x20, #0x1"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x200":{"t":"cmp x20, #0x6"},
"+0x204":{"j":"+0x210","t":"b.hi <tri_zvirata()+0x210>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x208":{"t":"mov x20, #0x6"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x20c":{"t":"mov x0, #0x7"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x210":{"t":"bl <operator new(unsigned long)>"},
"+0x214":{"t":"mov x22, x0"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x218":{"t":"adrp x1, <free_mem+0x100>"},
"+0x21c":{"t":"add x1, x1, #0xb8"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x220":{"t":"ldr x0, [x19, #216]"},
"+0x224":{"t":"add x2, x19, #0xd8"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x228":{"t":"ldr w4, [x1]"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x22c":{"t":"add x3, x2, #0x10"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x230":{"t":"ldrh w1, [x1, #4]"},
"+0x234":{"t":"str w4, [x22]"},
"+0x238":{"t":"strh w1, [x22, #4]"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23c":{"t":"cmp x0, x3"},
"+0x240":{"j":"+0x250","t":"b.eq <tri_zvirata()+0x250>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x244":{"t":"ldr x1, [x2, #16]"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x248":{"t":"add x1, x1, #0x1"},
"+0x24c":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x250":{"t":"add x0, x19, #0xd8"},
"+0x254":{"t":"str x22, [x19, #216]"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x258":{"t":"str x20, [x0, #16]"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x25c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x260":{"t":"add x4, x3, x2"},
"+0x264":{"t":"cmp x4, x1"},
"+0x268":{"j":"+0x44","t":"b.cc <tri_zvirata()+0x44>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x26c":{"t":"cmp x2, #0x5"},
"+0x270":{"j":"+0x360","t":"b.ls <tri_zvirata()+0x360>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x274":{"t":"ldrh w0, [x1, #4]"},
"+0x278":{"t":"ldr w2, [x1]"},
"+0x27c":{"t":"str w2, [x3]"},
"+0x280":{"t":"strh w0, [x3, #4]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x284":{"t":"ldr x22, [x19, #216]"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x288":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x28c":{"t":"lsl x22, x0, #1"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x290":{"t":"add x0, x22, #0x1"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x294":{"t":"cmp x22, #0x8"},
"+0x298":{"j":"+0x2a4","t":"b.hi <tri_zvirata()+0x2a4>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x29c":{"t":"mov x22, #0x8"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2a0":{"t":"mov x0, #0x9"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2a4":{"t":"bl <operator new(unsigned long)>"},
"+0x2a8":{"t":"mov x21, x0"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ac":{"t":"add x1, x19, #0xd8"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b0":{"t":"mov x2, #0x6f4b"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2b4":{"t":"mov x0, x1"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b8":{"t":"movk x2, #0x6b63, lsl #16"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2bc":{"t":"add x3, x0, #0x20"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c0":{"t":"movk x2, #0x2061, lsl #32"},
"+0x2c4":{"t":"movk x2, #0x2020, lsl #48"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2c8":{"t":"add x1, x1, #0x30"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2cc":{"t":"ldr x0, [x0, #32]"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2d0":{"t":"str x2, [x21]"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2d4":{"t":"cmp x0, x1"},
"+0x2d8":{"j":"+0x2e8","t":"b.eq <tri_zvirata()+0x2e8>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2dc":{"t":"ldr x1, [x3, #16]"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x2e0":{"t":"add x1, x1, #0x1"},
"+0x2e4":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x2e8":{"t":"add x0, x19, #0xd8"},
"+0x2ec":{"t":"str x21, [x0, #32]"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x2f0":{"t":"str x22, [x0, #48]"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2f4":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x2f8":{"t":"add x0, x3, x4"},
"+0x2fc":{"t":"cmp x0, x1"},
"+0x300":{"j":"+0x16c","t":"b.cc <tri_zvirata()+0x16c>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x304":{"t":"cmp x4, #0x7"},
"+0x308":{"j":"+0x16c","t":"b.hi <tri_zvirata()+0x16c>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x30c":{"t":"adrp x2, <free_mem+0x100>"},
"+0x310":{"t":"add x2, x2, #0xc8"},
"+0x314":{"t":"cmp x0, x2"},
"+0x318":{"j":"+0x16c","t":"b.cs <tri_zvirata()+0x16c>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x31c":{"t":"cmp x0, x1"},
"+0x320":{"j":"+0x3fc","t":"b.hi <tri_zvirata()+0x3fc>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x324":{"t":"sub x1, x1, x4"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x328":{"t":"add x0, x19, #0xd8"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x32c":{"t":"ldr x1, [x1, #8]"},
"+0x330":{"t":"str x1, [x3]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x334":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x338":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x33c":{"t":"adrp x1, <free_mem+0x100>"},
"+0x340":{"t":"add x1, x1, #0xa7"},
"+0x344":{"t":"cmp x3, x1"},
"+0x348":{"j":"+0xec","t":"b.cs <tri_zvirata()+0xec>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x34c":{"t":"ldur w2, [x3, #7]"},
"+0x350":{"t":"ldur w1, [x0, #26]"},
"+0x354":{"t":"str w2, [x0, #16]"},
"+0x358":{"t":"stur w1, [x3, #3]"},
"+0x35c":{"j":"+0xec","t":"b <tri_zvirata()+0xec>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x360":{"t":"adrp x0, <free_mem+0x100>"},
"+0x364":{"t":"add x0, x0, #0xbe"},
"+0x368":{"t":"cmp x4, x0"},
"+0x36c":{"j":"+0x274","t":"b.cs <tri_zvirata()+0x274>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x370":{"t":"cmp x4, x1"},
"+0x374":{"j":"+0x3a0","t":"b.hi <tri_zvirata()+0x3a0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x378":{"t":"sub x0, x1, x3"},
"+0x37c":{"t":"sub x0, x0, x2"},
"+0x380":{"t":"add x0, x0, #0x6"}}},
{
"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x384":{"t":"add x1, x3, x0"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x388":{"t":"ldr w0, [x3, x0]"},
"+0x38c":{"t":"str w0, [x3]"},
"+0x390":{"t":"ldrh w0, [x1, #4]"},
"+0x394":{"t":"strh w0, [x3, #4]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x398":{"t":"ldr x22, [x19, #216]"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x39c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3a0":{"t":"sub x20, x4, x1"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3a4":{"t":"cmp x20, #0x1"},
"+0x3a8":{"j":"+0x3dc","t":"b.eq <tri_zvirata()+0x3dc>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ac":{"t":"mov x2, x20"},
"+0x3b0":{"t":"mov x0, x3"},
"+0x3b4":{"t":"bl <.plt+0x10>"},
"+0x3b8":{"t":"mov x3, x0"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3bc":{"t":"mov x2, #0x6"},
"+0x3c0":{"t":"sub x2, x2, x20"},
"+0x3c4":{"t":"add x0, x0, x20"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3c8":{"t":"cmp x2, #0x1"},
"+0x3cc":{"j":"+0x43c","t":"b.eq <tri_zvirata()+0x43c>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d0":{"t":"cbnz x2, <tri_zvirata()+0x3ec>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3d4":{"t":"ldr x22, [x19, #216]"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x3dc":{"t":"mov x0, x3"},
"+0x3e0":{"t":"mov w1, #0x50"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3e4":{"t":"mov x2, #0x5"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x3e8":{"t":"strb w1, [x0], #1"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3ec":{"t":"add x1, x3, #0x6"},
"+0x3f0":{"t":"bl <.plt+0x10>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3f4":{"t":"ldr x22, [x19, #216]"},
"+0x3f8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3fc":{"t":"sub x21, x0, x1"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x400":{"t":"cmp x21, #0x1"},
"+0x404":{"j":"+0x460","t":"b.eq <tri_zvirata()+0x460>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x408":{"t":"mov x2, x21"},
"+0x40c":{"t":"mov x0, x3"},
"+0x410":{"t":"bl <.plt+0x10>"},
"+0x414":{"t":"mov x3, x0"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x418":{"t":"mov x2, #0x8"},
"+0x41c":{"t":"sub x2, x2, x21"},
"+0x420":{"t":"add x0, x0, x21"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x424":{"t":"cmp x2, #0x1"},
"+0x428":{"j":"+0x44c","t":"b.eq <tri_zvirata()+0x44c>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x42c":{"t":"cbnz x2, <tri_zvirata()+0x470>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x430":{"t":"add x0, x19, #0xd8"},
"+0x434":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x438":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43c":{"t":"ldrb w0, [x3, #6]"},
"+0x440":{"t":"strb w0, [x3, x20]"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x444":{"t":"ldr x22, [x19, #216]"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x448":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x44c":{"t":"ldrb w1, [x3, #8]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x450":{"t":"add x0, x19, #0xd8"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x454":{"t":"strb w1, [x3, x21]"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x458":{"t":"ldr x21, [x0, #32]"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x45c":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x460":{"t":"mov x0, x3"},
"+0x464":{"t":"mov w1, #0x4b"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x468":{"t":"mov x2, #0x7"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x46c":{"t":"strb w1, [x0], #1"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x470":{"t":"add x1, x3, #0x8"},
"+0x474":{"t":"bl <.plt+0x10>"},
"+0x478":{"j":"+0x430","t":"b <tri_zvirata()+0x430>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47c":{"t":"ldr x2, [sp, #48]"},
"+0x480":{"t":"mov x19, x0"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x484":{"t":"cmp x2, x20"},
"+0x488":{"j":"+0x49c","t":"b.eq <tri_zvirata()+0x49c>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x48c":{"t":"ldr x1, [sp, #64]"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x490":{"t":"mov x0, x2"},
"+0x494":{"t":"add x1, x1, #0x1"},
"+0x498":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x49c":{"t":"mov x0, x19"},
"+0x4a0":{"t":"bl <_Unwind_Resume>"},
"+0x4a4":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"},
"+0x4a8":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna_b/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[{"kind":"direct","lines":[["bl <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"main::{lambda()#1}":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":1},
"excerpts":[{"kind":"direct","lines":[["bl <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["bl <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["bl <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"main::{lambda()#1}::operator()() const":{
"a":"2494",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-32]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x0, [sp, #24]"}}},
{
"at":["fauna_b.cpp:15"],
"code":{
"+0xc":{"j":"+0x1838","t":"bl <tri_zvirata()>"}}},
{
"at":["fauna_b.cpp:16"],
"code":{
"+0x10":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x14":{"t":"add x0, x0, #0x170"},
"+0x18":{"t":"bl <Zvire::Inicializuj()>"}}},
{
"at":["fauna_b.cpp:17"],
"code":{
"+0x1c":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x20":{"t":"add x0, x0, #0x170"},
"+0x24":{"j":"+0x348","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna_b.cpp:18"],
"code":{
"+0x28":{"t":"bl <cekej()>"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x2c":{"t":"nop"},
"+0x30":{"t":"ldp x29, x30, [sp], #32"},
"+0x34":{"t":"ret"}}}]},
"main::{lambda()#1}::_FUN()":{
"a":"24cc",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-16]!"},
"+0x4":{"t":"mov x29, sp"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x8":{"t":"mov x0, #0x0"},
"+0xc":{"j":"-0x38","t":"bl <main::{lambda()#1}::operator()() const>"},
"+0x10":{"t":"ldp x29, x30, [sp], #16"},
"+0x14":{"t":"ret"}}}]},
"main::{lambda()#1}::operator void (*)()() const":{
"a":"24e4",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"sub sp, sp, #0x10"},
"+0x4":{"t":"str x0, [sp, #8]"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x8":{"t":"adrp x0, <__abi_tag+0x1d88>"},
"+0xc":{"t":"add x0, x0, #0x4cc"},
"+0x10":{"t":"add sp, sp, #0x10"},
"+0x14":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"2778",
"code":[
{
"at":["zvire.h:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::OutputFile::flush()::{lambda()#1}>(rtl::Device&, rtl::OutputFile::flush()::{lambda()#1})+0x94>"},
"+0x28":{"t":"add x1, x0, #0x690"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Zvire::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"27dc",
"code":[
{
"at":["zvire.h:16"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-96]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"str x21, [sp, #32]"},
"+0x10":{"t":"str x0, [sp, #56]"}}},
{
"at":["zvire.h:18"],
"code":{
"+0x14":{"t":"add x0, sp, #0x40"},
"+0x18":{"t":"mov x8, x0"},
"+0x1c":{"t":"ldr x0, [sp, #56]"},
"+0x20":{"j":"-0x64","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x24":{"t":"ldr x0, [sp, #56]"},
"+0x28":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x2c":{"t":"mov x20, x0"},
"+0x30":{"t":"mov x21, x1"},
"+0x34":{"t":"add x0, sp, #0x40"},
"+0x38":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x3c":{"t":"mov x2, x0"},
"+0x40":{"t":"mov x3, x1"},
"+0x44":{"t":"mov x0, x20"},
"+0x48":{"t":"mov x1, x21"},
"+0x4c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x50":{"t":"add x0, sp, #0x40"},
"+0x54":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x58":{"j":"+0x70","t":"b <Zvire::Tisk() const+0x70>"},
"+0x5c":{"t":"mov x19, x0"},
"+0x60":{"t":"add x0, sp, #0x40"},
"+0x64":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x68":{"t":"mov x0, x19"},
"+0x6c":{"t":"bl <_Unwind_Resume@plt>"},
"+0x70":{"t":"ldp x19, x20, [sp, #16]"},
"+0x74":{"t":"ldr x21, [sp, #32]"},
"+0x78":{"t":"ldp x29, x30, [sp], #96"},
"+0x7c":{"t":"ret"}}}]},
"tri_zvirata()":{
"a":"3ccc",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-96]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"str x21, [sp, #32]"}}},
{
"at":["beh.cpp:15"],
"code":{
"+0x10":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x14":{"t":"add x0, x0, #0x190"},
"+0x18":{"t":"bl <Pes::Inicializuj()>"}}},
{
"at":["beh.cpp:16"],
"code":{
"+0x1c":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x20":{"t":"add x0, x0, #0x190"},
"+0x24":{"j":"-0x14f0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0x28":{"t":"mov x0, #0x20"},
"+0x2c":{"t":"bl <operator new(unsigned long)>"},
"+0x30":{"t":"mov x19, x0"},
"+0x34":{"t":"mov x0, x19"},
"+0x38":{"t":"bl <Zvire::Zvire()>"},
"+0x3c":{"t":"str x19, [sp, #88]"}}},
{
"at":["beh.cpp:19"],
"code":{
"+0x40":{"t":"ldr x0, [sp, #88]"},
"+0x44":{"t":"bl <Zvire::Inicializuj()>"}}},
{
"at":["beh.cpp:20"],
"code":{
"+0x48":{"t":"ldr x0, [sp, #88]"},
"+0x4c":{"j":"-0x14f0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:22"],
"code":{
"+0x50":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x54":{"t":"add x0, x0, #0x1b0"},
"+0x58":{"t":"bl <Kocka::Inicializuj()>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x5c":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x60":{"t":"add x0, x0, #0x1b0"},
"+0x64":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x68":{"t":"mov x20, x0"},
"+0x6c":{"t":"mov x21, x1"},
"+0x70":{"t":"add x0, sp, #0x38"},
"+0x74":{"t":"mov x8, x0"},
"+0x78":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x7c":{"t":"add x0, x0, #0x1b0"},
"+0x80":{"j":"+0x1e4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x84":{"t":"add x0, sp, #0x38"},
"+0x88":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x8c":{"t":"mov x2, x0"},
"+0x90":{"t":"mov x3, x1"},
"+0x94":{"t":"mov x0, x20"},
"+0x98":{"t":"mov x1, x21"},
"+0x9c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0xa0":{"t":"add x0, sp, #0x38"},
"+0xa4":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xa8":{"j":"+0xc0","t":"b <tri_zvirata()+0xc0>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0xac":{"t":"mov x19, x0"},
"+0xb0":{"t":"add x0, sp, #0x38"},
"+0xb4":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xb8":{"t":"mov x0, x19"},
"+0xbc":{"t":"bl <_Unwind_Resume@plt>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xc0":{"t":"ldp x19, x20, [sp, #16]"},
"+0xc4":{"t":"ldr x21, [sp, #32]"},
"+0xc8":{"t":"ldp x29, x30, [sp], #96"},
"+0xcc":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"3eb0",
"code":[
{
"at":["zvire.h:32"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::OutputFile::flush()::{lambda()#1}>(rtl::Device&, rtl::OutputFile::flush()::{lambda()#1})+0x94>"},
"+0x28":{"t":"add x1, x0, #0x738"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Kocka::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"xfauna1x/optimized":{
"calls":{
"beh()":{
"devirtualized":{"Pes::Zvuky() const":1},
"direct":{},
"excerpts":[
{"kind":"devirtualized","lines":[["bl <Pes::Zvuky() const>","call",""]],"what":"Pes::Zvuky() const"},
{
"kind":"table",
"lines":[
["mov x0, x19","this","x0"],
["mov x8, x23","return slot","x8"],
["ldr x1, [x19]","pointer","x1"],
["ldr x1, [x1]","slot","x1"],
["blr x1","call","x1"]],
"what":"0"}],
"table":{"0":2}}},
"functions":{
"beh()":{
"a":"4007a0",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-112]!"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"adrp x2, <__gcc_personality_v0+0x170>"},
"+0x8":{"t":"add x2, x2, #0xcb8"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0xc":{"t":"mov x29, sp"},
"+0x10":{"t":"stp x19, x20, [sp, #16]"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x14":{"t":"adrp x20, <_IO_strn_jumps+0x48>"},
"+0x18":{"t":"add x0, x20, #0xa8"},
"+0x1c":{"t":"add x19, x0, #0x18"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x20":{"t":"ldr w3, [x2]"},
"+0x24":{"t":"ldur w2, [x2, #3]"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x28":{"t":"adrp x1, <__FRAME_END__+0xdc7c>"},
"+0x2c":{"t":"add x1, x1, #0x688"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x30":{"t":"stp x21, x22, [sp, #32]"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x34":{"t":"mov x21, #0x7"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x38":{"t":"stp x23, x24, [sp, #48]"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x3c":{"t":"add x23, sp, #0x50"},
"+0x40":{"t":"mov x8, x23"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x44":{"t":"stp x25, x26, [sp, #64]"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x48":{"t":"str w3, [x0, #24]"},
"+0x4c":{"t":"stur w2, [x19, #3]"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x50":{"t":"str x1, [x20, #168]"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x54":{"t":"stp x19, x21, [x0, #8]"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x58":{"t":"strb wzr, [x0, #31]"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x5c":{"j":"+0x3a0","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"bl <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x60":{"t":"ldp x3, x2, [sp, #80]"},
"+0x64":{"t":"mov x1, x19"},
"+0x68":{"t":"mov x0, x21"},
"+0x6c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x70":{"t":"ldr x0, [sp, #80]"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x74":{"t":"add x21, sp, #0x60"},
"+0x78":{"t":"cmp x0, x21"},
"+0x7c":{"j":"+0x8c","t":"b.eq <(anonymous namespace)::beh()+0x8c>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x80":{"t":"ldr x1, [sp, #96]"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x84":{"t":"add x1, x1, #0x1"},
"+0x88":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x8c":{"t":"mov x0, #0x28"},
"+0x90":{"t":"bl <rtl::allocate(unsigned long)>"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0x94":{"t":"mov x22, x0"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x98":{"t":"mov x19, x0"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0x9c":{"t":"adrp x1, <__FRAME_END__+0xdc7c>"},
"+0xa0":{"t":"add x2, x1, #0x670"}}},
{
"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xa4":{"t":"add x1, x0, #0x18"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xa8":{"t":"adrp x0, <__gcc_personality_v0+0x170>"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0xac":{"t":"str x2, [x22], #8"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xb0":{"t":"add x0, x0, #0xcc0"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xb4":{"t":"str x1, [x19, #8]"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xb8":{"t":"str xzr, [x22, #8]"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xbc":{"t":"strb wzr, [x19, #24]"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc0":{"t":"cmp x1, x0"},
"+0xc4":{"j":"+0x240","t":"b.eq <(anonymous namespace)::beh()+0x240>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xc8":{"t":"ldr w2, [x0]"},
"+0xcc":{"t":"ldur w0, [x0, #3]"},
"+0xd0":{"t":"str w2, [x19, #24]"},
"+0xd4":{"t":"stur w0, [x1, #3]"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xd8":{"t":"mov x0, #0x7"},
"+0xdc":{"t":"str x0, [x22, #8]"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xe0":{"t":"strb wzr, [x1, #7]"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xe4":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0xe8":{"kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov x8, x23"},
"+0xec":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0xf0":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0xf4":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xf8":{"t":"ldp x3, x2, [sp, #80]"},
"+0xfc":{"t":"ldr x1, [x19, #8]"},
"+0x100":{"t":"ldr x0, [x22, #8]"},
"+0x104":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x108":{"t":"ldr x0, [sp, #80]"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x10c":{"t":"cmp x0, x21"},
"+0x110":{"j":"+0x120","t":"b.eq <(anonymous namespace)::beh()+0x120>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x114":{"t":"ldr x1, [sp, #96]"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x118":{"t":"add x1, x1, #0x1"},
"+0x11c":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x120":{"t":"adrp x24, <__gcc_personality_v0+0x170>"},
"+0x124":{"t":"add x22, x24, #0xcc8"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x128":{"t":"adrp x0, <__gcc_personality_v0+0x170>"},
"+0x12c":{"t":"add x0, x0, #0xca0"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x130":{"t":"add x4, x20, #0xa8"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x134":{"t":"adrp x20, <__FRAME_END__+0xdc7c>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x138":{"t":"ldr w2, [x22]"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x13c":{"t":"add x1, x4, #0x40"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x140":{"t":"ldrh w7, [x0, #4]"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x144":{"t":"add x6, x20, #0x6a0"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x148":{"t":"ldr w9, [x0]"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x14c":{"t":"mov x3, x21"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x150":{"t":"ldur w8, [x22, #3]"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x154":{"t":"mov x0, #0x7"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x158":{"t":"str w2, [x4, #64]"}}},
{
"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15c":{"t":"mov x2, #0x6"},
"+0x160":{"t":"stp x21, x2, [sp, #80]"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x164":{"t":"str w9, [sp, #96]"}}},
{
"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x168":{"t":"strb wzr, [sp, #102]"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x16c":{"t":"strh w7, [x21, #4]"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x170":{"t":"stur w8, [x1, #3]"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x174":{"t":"stp x6, x1, [x4, #40]"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x178":{"t":"str x0, [x4, #56]"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x17c":{"t":"strb wzr, [x4, #71]"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x180":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x184":{"t":"ldr x0, [sp, #80]"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x188":{"t":"cmp x0, x21"},
"+0x18c":{"j":"+0x19c","t":"b.eq <(anonymous namespace)::beh()+0x19c>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x190":{"t":"ldr x1, [sp, #96]"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x194":{"t":"add x1, x1, #0x1"},
"+0x198":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x19c":{"t":"mov x0, #0x28"},
"+0x1a0":{"t":"bl <rtl::allocate(unsigned long)>"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x1a4":{"t":"add x26, x0, #0x8"},
"+0x1a8":{"t":"add x25, x0, #0x18"}}},
{
"at":[
"basic_string.h:204",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x1ac":{"t":"str x25, [x0, #8]"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"Kocka::Kocka",
"code":{
"+0x1b0":{"t":"add x20, x20, #0x6a0"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x1b4":{"t":"mov x19, x0"}}},
{
"at":[
"basic_string.h:229",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b8":{"t":"str xzr, [x26, #8]"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"Kocka::Kocka",
"code":{
"+0x1bc":{"t":"str x20, [x0]"}}},
{
"at":[
"char_traits.h:354",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c0":{"t":"strb wzr, [x0, #24]"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x1c4":{"t":"cmp x25, x22"},
"+0x1c8":{"j":"+0x264","t":"b.eq <(anonymous namespace)::beh()+0x264>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1cc":{"t":"add x24, x24, #0xcc8"},
"+0x1d0":{"t":"ldr w1, [x24]"},
"+0x1d4":{"t":"ldur w0, [x24, #3]"},
"+0x1d8":{"t":"str w1, [x19, #24]"},
"+0x1dc":{"t":"stur w0, [x25, #3]"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1e0":{"t":"mov x0, #0x7"},
"+0x1e4":{"t":"str x0, [x26, #8]"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e8":{"t":"strb wzr, [x25, #7]"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1ec":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x1f0":{"kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov x8, x23"},
"+0x1f4":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x1f8":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x1fc":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x200":{"t":"ldp x3, x2, [sp, #80]"},
"+0x204":{"t":"ldr x1, [x19, #8]"},
"+0x208":{"t":"ldr x0, [x26, #8]"},
"+0x20c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x210":{"t":"ldr x0, [sp, #80]"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x214":{"t":"cmp x0, x21"},
"+0x218":{"j":"+0x228","t":"b.eq <(anonymous namespace)::beh()+0x228>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x21c":{"t":"ldr x1, [sp, #96]"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x220":{"t":"add x1, x1, #0x1"},
"+0x224":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x228":{"t":"ldp x19, x20, [sp, #16]"},
"+0x22c":{"t":"ldp x21, x22, [sp, #32]"},
"+0x230":{"t":"ldp x23, x24, [sp, #48]"},
"+0x234":{"t":"ldp x25, x26, [sp, #64]"},
"+0x238":{"t":"ldp x29, x30, [sp], #112"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x23c":{"t":"b <rtl::skip_line()>"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x240":{"t":"adrp x0, <__gcc_personality_v0+0x170>"},
"+0x244":{"t":"add x0, x0, #0xcc7"},
"+0x248":{"t":"cmp x1, x0"},
"+0x24c":{"j":"+0xd8","t":"b.cs <(anonymous namespace)::beh()+0xd8>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x250":{"t":"ldur w2, [x1, #7]"},
"+0x254":{"t":"ldur w0, [x19, #34]"},
"+0x258":{"t":"str w2, [x19, #24]"},
"+0x25c":{"t":"stur w0, [x1, #3]"},
"+0x260":{"j":"+0xd8","t":"b <(anonymous namespace)::beh()+0xd8>"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x264":{"t":"adrp x0, <__gcc_personality_v0+0x170>"},
"+0x268":{"t":"add x0, x0, #0xccf"},
"+0x26c":{"t":"cmp x22, x0"},
"+0x270":{"j":"+0x28c","t":"b.cc <(anonymous namespace)::beh()+0x28c>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x274":{"t":"add x24, x24, #0xcc8"},
"+0x278":{"t":"ldr w1, [x24]"},
"+0x27c":{"t":"ldur w0, [x24, #3]"},
"+0x280":{"t":"str w1, [x22]"},
"+0x284":{"t":"stur w0, [x22, #3]"},
"+0x288":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{
"at":["basic_string.tcc:521","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x28c":{"t":"add x1, x24, #0xcc8"},
"+0x290":{"t":"cmp x22, x1"},
"+0x294":{"j":"+0x2b8","t":"b.hi <(anonymous namespace)::beh()+0x2b8>"}}},
{
"at":["basic_string.tcc:525","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x298":{"t":"sub x0, x1, x22"},
"+0x29c":{"t":"add x0, x0, #0x7"}}},
{
"at":["basic_string.tcc:526","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a0":{"t":"add x1, x22, x0"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2a4":{"t":"ldr w0, [x22, x0]"},
"+0x2a8":{"t":"str w0, [x22]"},
"+0x2ac":{"t":"ldur w0, [x1, #3]"},
"+0x2b0":{"t":"stur w0, [x22, #3]"},
"+0x2b4":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{
"at":["basic_string.tcc:530","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b8":{"t":"sub x20, x22, x1"}}},
{
"at":["basic_string.h:430","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x2bc":{"t":"cmp x20, #0x1"},
"+0x2c0":{"j":"+0x2f4","t":"b.eq <(anonymous namespace)::beh()+0x2f4>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x2c4":{"t":"mov x2, x20"},
"+0x2c8":{"t":"mov x0, x22"},
"+0x2cc":{"t":"bl <.plt+0x10>"}}},
{
"at":["basic_string.tcc:532","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2d0":{"t":"mov x2, #0x7"},
"+0x2d4":{"t":"sub x2, x2, x20"},
"+0x2d8":{"t":"add x0, x22, x20"}}},
{
"at":["basic_string.h:420","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x2dc":{"t":"cmp x2, #0x1"},
"+0x2e0":{"j":"+0x314","t":"b.ne <(anonymous namespace)::beh()+0x314>"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x2e4":{"t":"ldrb w0, [x19, #31]"},
"+0x2e8":{"t":"strb w0, [x22, x20]"}}},
{
"at":["basic_string.h:234","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ec":{"t":"ldr x25, [x19, #8]"}}},
{
"at":["char_traits.h:355","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x2f0":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{
"at":["basic_string.tcc:532","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2f4":{"t":"add x0, x19, #0x19"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x2f8":{"t":"mov w1, #0x4b"}}},
{
"at":["basic_string.tcc:532","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2fc":{"t":"mov x2, #0x6"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x300":{"t":"strb w1, [x19, #24]"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x304":{"t":"add x1, x19, #0x1f"},
"+0x308":{"t":"bl <.plt+0x10>"}}},
{
"at":["basic_string.h:234","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x30c":{"t":"ldr x25, [x19, #8]"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x310":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{
"at":["char_traits.h:425","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x314":{"t":"cbz x2, <(anonymous namespace)::beh()+0x1e0>"},
"+0x318":{"j":"+0x304","t":"b <(anonymous namespace)::beh()+0x304>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x31c":{"t":"ldr x2, [sp, #80]"},
"+0x320":{"t":"mov x19, x0"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x324":{"t":"cmp x2, x21"},
"+0x328":{"j":"+0x33c","t":"b.eq <(anonymous namespace)::beh()+0x33c>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x32c":{"t":"ldr x1, [sp, #96]"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x330":{"t":"mov x0, x2"},
"+0x334":{"t":"add x1, x1, #0x1"},
"+0x338":{"t":"bl <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","xfauna1x.cpp:21"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x33c":{"t":"mov x0, x19"},
"+0x340":{"t":"bl <_Unwind_Resume>"},
"+0x344":{"j":"+0x31c","t":"b <(anonymous namespace)::beh()+0x31c>"},
"+0x348":{"j":"+0x31c","t":"b <(anonymous namespace)::beh()+0x31c>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x34c":{"t":"ldr x2, [sp, #80]"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x350":{"t":"add x1, sp, #0x60"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x354":{"t":"mov x19, x0"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x358":{"t":"cmp x2, x1"},
"+0x35c":{"j":"+0x32c","t":"b.ne <(anonymous namespace)::beh()+0x32c>"},
"+0x360":{"j":"+0x33c","t":"b <(anonymous namespace)::beh()+0x33c>"}}}]},
"Kocka::Zvuky() const":{
"a":"400b10",
"code":[
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x0":{"t":"adrp x1, <__gcc_personality_v0+0x170>"},
"+0x4":{"t":"add x1, x1, #0xca0"}}},
{
"at":["basic_string.h:241","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x8":{"t":"add x2, x8, #0x10"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xc":{"t":"mov x3, #0x6"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x10":{"t":"mov x0, x8"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x14":{"t":"stp x2, x3, [x8]"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x18":{"t":"ldr w4, [x1]"},
"+0x1c":{"t":"ldrh w1, [x1, #4]"},
"+0x20":{"t":"str w4, [x8, #16]"},
"+0x24":{"t":"strh w1, [x8, #20]"}}},
{
"at":["char_traits.h:354","zvire.h:51"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x28":{"t":"strb wzr, [x8, #22]"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x2c":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"400b40",
"code":[
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x0":{"t":"adrp x1, <__gcc_personality_v0+0x170>"},
"+0x4":{"t":"add x1, x1, #0xca8"}}},
{
"at":["basic_string.h:241","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x8":{"t":"add x2, x8, #0x10"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xc":{"t":"mov x3, #0x5"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x10":{"t":"mov x0, x8"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x14":{"t":"stp x2, x3, [x8]"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x18":{"t":"ldr w4, [x1]"},
"+0x1c":{"t":"ldrb w1, [x1, #4]"},
"+0x20":{"t":"str w4, [x8, #16]"},
"+0x24":{"t":"strb w1, [x8, #20]"}}},
{
"at":["char_traits.h:354","zvire.h:43"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x28":{"t":"strb wzr, [x8, #21]"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x2c":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"400b70",
"code":[
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x0":{"t":"adrp x1, <__gcc_personality_v0+0x170>"},
"+0x4":{"t":"add x1, x1, #0xcb0"}}},
{
"at":["basic_string.h:241","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x8":{"t":"add x2, x8, #0x10"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xc":{"t":"mov x3, #0x7"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x10":{"t":"mov x0, x8"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x14":{"t":"stp x2, x3, [x8]"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x18":{"t":"ldr w4, [x1]"},
"+0x1c":{"t":"ldur w1, [x1, #3]"},
"+0x20":{"t":"str w4, [x8, #16]"},
"+0x24":{"t":"stur w1, [x8, #19]"}}},
{
"at":["char_traits.h:354","zvire.h:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x28":{"t":"strb wzr, [x8, #23]"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x2c":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"48c690",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"48c678",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"48c660",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"xfauna1x/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["ldr x0, [sp, #56]","object","x0"],
["ldr x0, [x0]","pointer","x0"],
["ldr x1, [x0]","slot","x1"],
["add x0, sp, #0x40","local","x0"],
["mov x8, x0","return slot","x8"],
["ldr x0, [sp, #56]","this","x0"],
["blr x1","call","x1"]],
"what":"0"}],
"table":{"0":1}},
"beh()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":3},
"excerpts":[
{"kind":"direct","lines":[["bl <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["bl <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"beh()":{
"a":"2614",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-96]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"str x21, [sp, #32]"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x10":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x14":{"t":"add x0, x0, #0x168"},
"+0x18":{"t":"bl <Pes::Inicializuj(rtl::Storage<Pes>&)>"},
"+0x1c":{"j":"+0x310","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:17"],
"code":{
"+0x20":{"t":"bl <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>"},
"+0x24":{"t":"bl <Zvire::Inicializuj(rtl::Storage<Zvire>&)>"},
"+0x28":{"j":"+0x310","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:20"],
"code":{
"+0x2c":{"t":"adrp x0, <memcpy@GLIBC_2.17>"},
"+0x30":{"t":"add x0, x0, #0x190"},
"+0x34":{"t":"bl <Kocka::Inicializuj(rtl::Storage<Kocka>&)>"},
"+0x38":{"t":"str x0, [sp, #88]"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x3c":{"t":"ldr x0, [sp, #88]"},
"+0x40":{"t":"add x0, x0, #0x8"},
"+0x44":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x48":{"t":"mov x20, x0"},
"+0x4c":{"t":"mov x21, x1"},
"+0x50":{"t":"add x0, sp, #0x38"},
"+0x54":{"t":"mov x8, x0"},
"+0x58":{"t":"ldr x0, [sp, #88]"},
"+0x5c":{"j":"+0x464","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x60":{"t":"add x0, sp, #0x38"},
"+0x64":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x68":{"t":"mov x2, x0"},
"+0x6c":{"t":"mov x3, x1"},
"+0x70":{"t":"mov x0, x20"},
"+0x74":{"t":"mov x1, x21"},
"+0x78":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0x7c":{"t":"add x0, sp, #0x38"},
"+0x80":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["xfauna1x.cpp:23"],
"code":{
"+0x84":{"t":"bl <Kocka::Inicializuj()>"},
"+0x88":{"j":"+0x310","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x8c":{"t":"bl <rtl::skip_line()>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x90":{"j":"+0xa8","t":"b <(anonymous namespace)::beh()+0xa8>"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x94":{"t":"mov x19, x0"},
"+0x98":{"t":"add x0, sp, #0x38"},
"+0x9c":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xa0":{"t":"mov x0, x19"},
"+0xa4":{"t":"bl <_Unwind_Resume@plt>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0xa8":{"t":"ldp x19, x20, [sp, #16]"},
"+0xac":{"t":"ldr x21, [sp, #32]"},
"+0xb0":{"t":"ldp x29, x30, [sp], #96"},
"+0xb4":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"28c0",
"code":[
{
"at":["zvire.h:20"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::InputFile::skip_line()+0x10c>"},
"+0x28":{"t":"add x1, x0, #0x7c8"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Zvire::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"2924",
"code":[
{
"at":["zvire.h:22"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-96]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"stp x19, x20, [sp, #16]"},
"+0xc":{"t":"str x21, [sp, #32]"},
"+0x10":{"t":"str x0, [sp, #56]"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x14":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #56]"},
"+0x18":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0x1c":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0x20":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"add x0, sp, #0x40"},
"+0x24":{"kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov x8, x0"},
"+0x28":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #56]"},
"+0x2c":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"}}},
{
"at":["zvire.h:25"],
"code":{
"+0x30":{"t":"ldr x0, [sp, #56]"},
"+0x34":{"t":"add x0, x0, #0x8"},
"+0x38":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x3c":{"t":"mov x20, x0"},
"+0x40":{"t":"mov x21, x1"},
"+0x44":{"t":"add x0, sp, #0x40"},
"+0x48":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x4c":{"t":"mov x2, x0"},
"+0x50":{"t":"mov x3, x1"},
"+0x54":{"t":"mov x0, x20"},
"+0x58":{"t":"mov x1, x21"},
"+0x5c":{"t":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:26"],
"code":{
"+0x60":{"t":"add x0, sp, #0x40"},
"+0x64":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x68":{"j":"+0x80","t":"b <Zvire::Tisk() const+0x80>"},
"+0x6c":{"t":"mov x19, x0"},
"+0x70":{"t":"add x0, sp, #0x40"},
"+0x74":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x78":{"t":"mov x0, x19"},
"+0x7c":{"t":"bl <_Unwind_Resume@plt>"},
"+0x80":{"t":"ldp x19, x20, [sp, #16]"},
"+0x84":{"t":"ldr x21, [sp, #32]"},
"+0x88":{"t":"ldp x29, x30, [sp], #96"},
"+0x8c":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"29d8",
"code":[
{
"at":["zvire.h:43"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::InputFile::skip_line()+0x10c>"},
"+0x28":{"t":"add x1, x0, #0x7d8"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Pes::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"2a78",
"code":[
{
"at":["zvire.h:51"],
"code":{
"+0x0":{"t":"stp x29, x30, [sp, #-64]!"},
"+0x4":{"t":"mov x29, sp"},
"+0x8":{"t":"str x19, [sp, #16]"},
"+0xc":{"t":"mov x19, x8"},
"+0x10":{"t":"str x0, [sp, #40]"},
"+0x14":{"t":"add x0, sp, #0x38"},
"+0x18":{"t":"bl <std::allocator<char>::allocator()@plt>"},
"+0x1c":{"t":"add x0, sp, #0x38"},
"+0x20":{"t":"mov x2, x0"},
"+0x24":{"t":"adrp x0, <rtl::InputFile::skip_line()+0x10c>"},
"+0x28":{"t":"add x1, x0, #0x7e8"},
"+0x2c":{"t":"mov x0, x19"},
"+0x30":{"t":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x34":{"t":"add x0, sp, #0x38"},
"+0x38":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x3c":{"j":"+0x54","t":"b <Kocka::Zvuky() const+0x54>"},
"+0x40":{"t":"mov x19, x0"},
"+0x44":{"t":"add x0, sp, #0x38"},
"+0x48":{"t":"bl <std::allocator<char>::~allocator()@plt>"},
"+0x4c":{"t":"mov x0, x19"},
"+0x50":{"t":"bl <_Unwind_Resume@plt>"},
"+0x54":{"t":"mov x0, x19"},
"+0x58":{"t":"ldr x19, [sp, #16]"},
"+0x5c":{"t":"ldp x29, x30, [sp], #64"},
"+0x60":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"1fc28",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"1fc40",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"1fc58",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}}}},
"i686-windows":{
"experiments":{},
"steppers":{
"early":{
"a":"41e480",
"bias":"0",
"function":"Zvire::Tisk() const",
"kind":"early",
"object":["442044","(anonymous namespace)::pes"],
"program":"fauna",
"recorded":true,
"steps":[
{"a":"41e480","reads":[["ebp",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebp","writes":[["esp","6bfdc8",null],["[6bfdc8]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e481","reads":[["esp","6bfdc8",null]],"t":"mov %esp,%ebp","writes":[["ebp","6bfdc8",null]]},
{"a":"41e483","reads":[["edi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %edi","writes":[["esp","6bfdc4",null],["[6bfdc4]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e484","reads":[["esi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %esi","writes":[["esp","6bfdc0",null],["[6bfdc0]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e485","reads":[["ebx",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebx","writes":[["esp","6bfdbc",null],["[6bfdbc]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e486","reads":[["esp","6bfdbc",null]],"t":"sub $0x4c,%esp","writes":[["esp","6bfd70",null]]},
{"a":"41e489","reads":[["ecx","442044","(anonymous namespace)::pes"],["ebp","6bfdc8",null]],"t":"mov %ecx,-0x3c(%ebp)","writes":[["[6bfd8c]","442044","(anonymous namespace)::pes"]]},
{"a":"41e48c","reads":[["ebp","6bfdc8",null]],"t":"lea -0x30(%ebp),%eax","writes":[["eax","6bfd98",null]]},
{"a":"41e48f","reads":[["ebp","6bfdc8",null],["[6bfd8c]","442044","(anonymous namespace)::pes"]],"t":"mov -0x3c(%ebp),%edx","writes":[["edx","442044","(anonymous namespace)::pes"]]},
{"a":"41e492","reads":[["edx","442044","(anonymous namespace)::pes"],["esp","6bfd70",null]],"t":"mov %edx,(%esp)","writes":[["[6bfd70]","442044","(anonymous namespace)::pes"]]},
{"a":"41e495","reads":[["eax","6bfd98",null]],"t":"mov %eax,%ecx","writes":[["ecx","6bfd98",null]]},
{"a":"41e497","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","reads":[],"role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const","writes":[["esp","6bfd6c",null],["[6bfd6c]","41e49c","Zvire::Tisk() const+28"]]},
{"a":"41e4f8","arrived":true,"pc":["41e4f8","Zvire::Zvuky() const"],"t":"<Zvire::Zvuky() const>"}],
"table_addresses":{},
"tables":{}},
"late":{
"a":"41e4ec",
"bias":"0",
"function":"Zvire::Tisk() const",
"kind":"late",
"object":["442044","(anonymous namespace)::misto_pro_psa"],
"program":"xfauna1x",
"recorded":true,
"steps":[
{"a":"41e4ec","reads":[["ebp",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebp","writes":[["esp","6bfe08",null],["[6bfe08]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4ed","reads":[["esp","6bfe08",null]],"t":"mov %esp,%ebp","writes":[["ebp","6bfe08",null]]},
{"a":"41e4ef","reads":[["edi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %edi","writes":[["esp","6bfe04",null],["[6bfe04]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f0","reads":[["esi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %esi","writes":[["esp","6bfe00",null],["[6bfe00]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f1","reads":[["ebx",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebx","writes":[["esp","6bfdfc",null],["[6bfdfc]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f2","reads":[["esp","6bfdfc",null]],"t":"sub $0x4c,%esp","writes":[["esp","6bfdb0",null]]},
{"a":"41e4f5","reads":[["ecx","442044","(anonymous namespace)::misto_pro_psa"],["ebp","6bfe08",null]],"t":"mov %ecx,-0x3c(%ebp)","writes":[["[6bfdcc]","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e4f8","kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","reads":[["ebp","6bfe08",null],["[6bfdcc]","442044","(anonymous namespace)::misto_pro_psa"]],"role":"object","t":"mov -0x3c(%ebp),%eax","writes":[["eax","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e4fb","kind":"table","note":"the table pointer, from the object (its first word)","reads":[["eax","442044","(anonymous namespace)::misto_pro_psa"],["[442044]","430194","vtable for Pes+8"]],"role":"pointer","t":"mov (%eax),%eax","writes":[["eax","430194","vtable for Pes+8"]]},
{"a":"41e4fd","kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","reads":[["eax","430194","vtable for Pes+8"],["[430194]","41e420","Pes::Zvuky() const"]],"role":"slot","t":"mov (%eax),%edx","writes":[["edx","41e420","Pes::Zvuky() const"]]},
{"a":"41e4ff","kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","reads":[["ebp","6bfe08",null]],"role":"local","t":"lea -0x30(%ebp),%eax","writes":[["eax","6bfdd8",null]]},
{"a":"41e502","kind":"table","note":"the object's address again, on its way to where it is passed","reads":[["ebp","6bfe08",null],["[6bfdcc]","442044","(anonymous namespace)::misto_pro_psa"]],"role":"again","t":"mov -0x3c(%ebp),%ecx","writes":[["ecx","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e505","kind":"table","note":"this, the object's address, passed in (%esp)","reads":[["ecx","442044","(anonymous namespace)::misto_pro_psa"],["esp","6bfdb0",null]],"role":"this","t":"mov %ecx,(%esp)","writes":[["[6bfdb0]","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e508","kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","reads":[["eax","6bfdd8",null]],"role":"return slot","t":"mov %eax,%ecx","writes":[["ecx","6bfdd8",null]]},
{"a":"41e50a","kind":"table","note":"the call through it: the function whose address the slot held","reads":[["edx","41e420","Pes::Zvuky() const"]],"role":"call","t":"call *%edx","writes":[["esp","6bfdac",null],["[6bfdac]","41e50c","Zvire::Tisk() const+32"]]},
{"a":"41e420","arrived":true,"pc":["41e420","Pes::Zvuky() const"],"t":"<Pes::Zvuky() const>"}],
"table_addresses":{"Kocka":"430198","Pes":"43018c","Zvire":"4301a4"},
"tables":{
"Kocka":[["0",null],["42fd8c","typeinfo for Kocka"],["41e490","Kocka::Zvuky() const"]],
"Pes":[["0",null],["42fd80","typeinfo for Pes"],["41e420","Pes::Zvuky() const"]],
"Zvire":[["0",null],["42fd98","typeinfo for Zvire"],["41e568","Zvire::Zvuky() const"]]}}},
"views":{
"fauna/optimized":{
"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"functions":{
"tri_zvirata()":{
"a":"401640",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %edi"},
"+0x1":{"t":"push %esi"},
"+0x2":{"t":"push %ebx"},
"+0x3":{"t":"sub $0x30,%esp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x6":{"t":"mov <(anonymous namespace)::pes>,%ebx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0xc":{"t":"mov <(anonymous namespace)::pes+0x4>,%edx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x12":{"t":"cmp $<(anonymous namespace)::pes+0x8>,%ebx"},
"+0x18":{"j":"+0x28","t":"je <tri_zvirata()+0x28>"},
"+0x1a":{"t":"mov <(anonymous namespace)::pes+0x8>,%eax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x1f":{"t":"cmp $0x5,%eax"},
"+0x22":{"j":"+0x200","t":"jbe <tri_zvirata()+0x200>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x28":{"t":"mov $<.rdata>,%eax"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x2d":{"t":"cmp %ebx,%eax"},
"+0x2f":{"j":"+0x260","t":"jae <tri_zvirata()+0x260>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x35":{"t":"mov $0x2020,%ecx"},
"+0x3a":{"t":"movl $0x20736550,(%ebx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x40":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x46":{"t":"mov %cx,0x4(%ebx)"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x4a":{"t":"movl $0x6,<(anonymous namespace)::pes+0x4>"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x54":{"t":"lea 0x20(%esp),%ebx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x58":{"t":"movb $0x0,0x6(%esi)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x5c":{"t":"mov <(anonymous namespace)::pes+0x4>,%eax"},
"+0x61":{"t":"movl $0x7,0x8(%esp)"},
"+0x69":{"t":"mov %ebx,0xc(%esp)"},
"+0x6d":{"t":"mov %eax,(%esp)"},
"+0x70":{"t":"mov %esi,0x4(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x74":{"t":"movl $0x6e7a656e,0x20(%esp)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x7c":{"t":"mov %ebx,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x80":{"t":"movl $0x656d616e,0x23(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x88":{"t":"movl $0x7,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x90":{"t":"movb $0x0,0x27(%esp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x95":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x9a":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x9e":{"t":"cmp %ebx,%eax"},
"+0xa0":{"j":"+0xb5","t":"je <tri_zvirata()+0xb5>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xa2":{"t":"mov 0x20(%esp),%edi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xa6":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xa9":{"t":"lea 0x1(%edi),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xac":{"t":"mov %edx,0x4(%esp)"},
"+0xb0":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xb5":{"t":"movl $0x18,(%esp)"},
"+0xbc":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0xc1":{"t":"lea 0x8(%eax),%edx"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0xc4":{"t":"movl $0x0,0x4(%eax)"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xcb":{"t":"mov %edx,(%eax)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xcd":{"t":"movb $0x0,0x8(%eax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xd1":{"t":"cmp $<.rdata+0x7>,%edx"},
"+0xd7":{"j":"+0x360","t":"je <tri_zvirata()+0x360>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xdd":{"t":"movl $0x7269765a,0x8(%eax)"},
"+0xe4":{"t":"movl $0x20206572,0x3(%edx)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0xeb":{"t":"movl $0x7,0x4(%eax)"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xf2":{"t":"movb $0x0,0x7(%edx)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xf6":{"t":"mov (%eax),%edx"},
"+0xf8":{"t":"mov 0x4(%eax),%eax"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0xfb":{"t":"movl $0x7,0x8(%esp)"},
"+0x103":{"t":"mov %ebx,0xc(%esp)"},
"+0x107":{"t":"mov %eax,(%esp)"},
"+0x10a":{"t":"mov %edx,0x4(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x10e":{"t":"movl $0x6e7a656e,0x20(%esp)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x116":{"t":"mov %ebx,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x11a":{"t":"movl $0x656d616e,0x23(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x122":{"t":"movl $0x7,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x12a":{"t":"movb $0x0,0x27(%esp)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x12f":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x134":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x138":{"t":"cmp %ebx,%eax"},
"+0x13a":{"j":"+0x14f","t":"je <tri_zvirata()+0x14f>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x13c":{"t":"mov 0x20(%esp),%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x140":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x143":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x146":{"t":"mov %edx,0x4(%esp)"},
"+0x14a":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x14f":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x155":{"t":"mov <(anonymous namespace)::kocka+0x4>,%edx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x15b":{"t":"cmp $<(anonymous namespace)::kocka+0x8>,%esi"},
"+0x161":{"j":"+0x171","t":"je <tri_zvirata()+0x171>"},
"+0x163":{"t":"mov <(anonymous namespace)::kocka+0x8>,%eax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x168":{"t":"cmp $0x7,%eax"},
"+0x16b":{"j":"+0x2b0","t":"jbe <tri_zvirata()+0x2b0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x171":{"t":"mov $<.rdata+0xf>,%eax"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x176":{"t":"cmp %esi,%eax"},
"+0x178":{"j":"+0x310","t":"jae <tri_zvirata()+0x310>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x17e":{"t":"movl $0x6b636f4b,(%esi)"},
"+0x184":{"t":"movl $0x20202061,0x4(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x18b":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x191":{"t":"movb $0x0,0x8(%esi)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x195":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x19a":{"t":"movl $0x6,0x8(%esp)"},
"+0x1a2":{"t":"mov %ebx,0xc(%esp)"},
"+0x1a6":{"t":"movl $0x8,(%esp)"},
"+0x1ad":{"t":"mov %esi,0x4(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x1b1":{"t":"movl $0x8,<(anonymous namespace)::kocka+0x4>"}}},
{
"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1bb":{"t":"mov %ebx,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x1bf":{"t":"movl $0x756f6e6d,0x20(%esp)"},
"+0x1c7":{"t":"mov %ax,0x24(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x1cc":{"t":"movl $0x6,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d4":{"t":"movb $0x0,0x26(%esp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1d9":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1de":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x1e2":{"t":"cmp %ebx,%eax"},
"+0x1e4":{"j":"+0x1f9","t":"je <tri_zvirata()+0x1f9>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x1e6":{"t":"mov 0x20(%esp),%edi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x1ea":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x1ed":{"t":"lea 0x1(%edi),%edx"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x1f0":{"t":"mov %edx,0x4(%esp)"},
"+0x1f4":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x1f9":{"t":"add $0x30,%esp"},
"+0x1fc":{"t":"pop %ebx"},
"+0x1fd":{"t":"pop %esi"},
"+0x1fe":{"t":"pop %edi"},
"+0x1ff":{"t":"ret"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x200":{"t":"lea (%eax,%eax,1),%ebx"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x203":{"t":"lea 0x1(%ebx),%eax"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x206":{"t":"cmp $0x6,%ebx"},
"+0x209":{"j":"+0x215","t":"ja <tri_zvirata()+0x215>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x20b":{"t":"mov $0x6,%ebx"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x210":{"t":"mov $0x7,%eax"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x215":{"t":"mov %eax,(%esp)"},
"+0x218":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x21d":{"t":"mov $0x2020,%edx"},
"+0x222":{"t":"movl $0x20736550,(%eax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x228":{"t":"mov %eax,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x22a":{"t":"mov %dx,0x4(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x22e":{"t":"mov <(anonymous namespace)::pes>,%eax"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x233":{"t":"cmp $<(anonymous namespace)::pes+0x8>,%eax"},
"+0x238":{"j":"+0x24f","t":"je <tri_zvirata()+0x24f>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x23a":{"t":"mov <(anonymous namespace)::pes+0x8>,%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x240":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x243":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x246":{"t":"mov %edx,0x4(%esp)"},
"+0x24a":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x24f":{"t":"mov %esi,<(anonymous namespace)::pes>"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)",
"code":{
"+0x255":{"t":"mov %ebx,<(anonymous namespace)::pes+0x8>"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x25b":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x260":{"t":"lea (%ebx,%edx,1),%ecx"},
"+0x263":{"t":"cmp %eax,%ecx"},
"+0x265":{"j":"+0x35","t":"jb <tri_zvirata()+0x35>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x26b":{"t":"cmp $0x5,%edx"},
"+0x26e":{"j":"+0x35","t":"ja <tri_zvirata()+0x35>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x274":{"t":"cmp $<.rdata+0x6>,%ecx"},
"+0x27a":{"j":"+0x35","t":"jae <tri_zvirata()+0x35>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x280":{"t":"cmp $<.rdata>,%ecx"},
"+0x286":{"j":"+0x3a0","t":"ja <tri_zvirata()+0x3a0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x28c":{"t":"sub %edx,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x28e":{"t":"mov 0x6(%eax),%edx"}}},
{
"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x291":{"t":"add $0x6,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x294":{"t":"mov %edx,(%ebx)"},
"+0x296":{"t":"movzwl 0x4(%eax),%eax"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x29a":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2a0":{"t":"mov %ax,0x4(%ebx)"},
"+0x2a4":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x2a9":{"t":"lea 0x0(%esi,%eiz,1),%esi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2b0":{"t":"lea (%eax,%eax,1),%edi"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2b3":{"t":"lea 0x1(%edi),%eax"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2b6":{"t":"cmp $0x8,%edi"},
"+0x2b9":{"j":"+0x2c5","t":"ja <tri_zvirata()+0x2c5>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x2bb":{"t":"mov $0x8,%edi"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2c0":{"t":"mov $0x9,%eax"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x2c5":{"t":"mov %eax,(%esp)"},
"+0x2c8":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2cd":{"t":"movl $0x6b636f4b,(%eax)"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x2d3":{"t":"mov %eax,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2d5":{"t":"movl $0x20202061,0x4(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2dc":{"t":"mov <(anonymous namespace)::kocka>,%eax"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x2e1":{"t":"cmp $<(anonymous namespace)::kocka+0x8>,%eax"},
"+0x2e6":{"j":"+0x2fd","t":"je <tri_zvirata()+0x2fd>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2e8":{"t":"mov <(anonymous namespace)::kocka+0x8>,%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x2ee":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2f1":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x2f4":{"t":"mov %edx,0x4(%esp)"},
"+0x2f8":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x2fd":{"t":"mov %esi,<(anonymous namespace)::kocka>"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)",
"code":{
"+0x303":{"t":"mov %edi,<(anonymous namespace)::kocka+0x8>"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x309":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x30e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x310":{"t":"lea (%esi,%edx,1),%ecx"},
"+0x313":{"t":"cmp %eax,%ecx"},
"+0x315":{"j":"+0x17e","t":"jb <tri_zvirata()+0x17e>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x31b":{"t":"cmp $0x7,%edx"},
"+0x31e":{"j":"+0x17e","t":"ja <tri_zvirata()+0x17e>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x324":{"t":"cmp $<.rdata+0x17>,%ecx"},
"+0x32a":{"j":"+0x17e","t":"jae <tri_zvirata()+0x17e>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x330":{"t":"cmp $<.rdata+0xf>,%ecx"},
"+0x336":{"j":"+0x3e8","t":"ja <tri_zvirata()+0x3e8>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x33c":{"t":"sub %edx,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x33e":{"t":"mov 0x8(%eax),%edx"}}},
{
"at":["basic_string.tcc:526","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x341":{"t":"add $0x8,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x344":{"t":"mov %edx,(%esi)"},
"+0x346":{"t":"mov 0x4(%eax),%eax"},
"+0x349":{"t":"mov %eax,0x4(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x34c":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x352":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x357":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x35e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x360":{"t":"cmp $<.rdata+0xe>,%edx"},
"+0x366":{"j":"+0x380","t":"jb <tri_zvirata()+0x380>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x368":{"t":"movl $0x7269765a,0x8(%eax)"},
"+0x36f":{"t":"movl $0x20206572,<.rdata+0xa>"},
"+0x379":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x37e":{"t":"xchg %ax,%ax"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x380":{"t":"mov <.rdata+0xe>,%ecx"},
"+0x386":{"t":"mov %ecx,0x8(%eax)"},
"+0x389":{"t":"mov <.rdata+0x11>,%ecx"},
"+0x38f":{"t":"mov %ecx,<.rdata+0xa>"},
"+0x395":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x39a":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x3a0":{"t":"mov %ecx,%esi"},
"+0x3a2":{"t":"sub $<.rdata>,%esi"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)",
"code":{
"+0x3a8":{"t":"cmp $<.rdata+0x1>,%ecx"},
"+0x3ae":{"j":"+0x43a","t":"je <tri_zvirata()+0x43a>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x3b4":{"t":"mov %esi,0x8(%esp)"},
"+0x3b8":{"t":"movl $<.rdata>,0x4(%esp)"},
"+0x3c0":{"t":"mov %ebx,(%esp)"},
"+0x3c3":{"t":"call <memcpy>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x3c8":{"t":"mov $0x6,%eax"},
"+0x3cd":{"t":"sub %esi,%eax"},
"+0x3cf":{"t":"add %ebx,%esi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)",
"code":{
"+0x3d1":{"t":"cmp $0x1,%eax"},
"+0x3d4":{"j":"+0x429","t":"je <tri_zvirata()+0x429>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3d6":{"t":"test %eax,%eax"},
"+0x3d8":{"j":"+0x445","t":"jne <tri_zvirata()+0x445>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3da":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3e0":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x3e5":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x3e8":{"t":"mov %ecx,%edi"},
"+0x3ea":{"t":"sub $<.rdata+0xf>,%edi"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)",
"code":{
"+0x3f0":{"t":"cmp $<.rdata+0x10>,%ecx"},
"+0x3f6":{"j":"+0x46e","t":"je <tri_zvirata()+0x46e>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x3f8":{"t":"mov %edi,0x8(%esp)"},
"+0x3fc":{"t":"movl $<.rdata+0xf>,0x4(%esp)"},
"+0x404":{"t":"mov %esi,(%esp)"},
"+0x407":{"t":"call <memcpy>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x40c":{"t":"mov $0x8,%eax"},
"+0x411":{"t":"sub %edi,%eax"},
"+0x413":{"t":"add %esi,%edi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)",
"code":{
"+0x415":{"t":"cmp $0x1,%eax"},
"+0x418":{"j":"+0x45d","t":"je <tri_zvirata()+0x45d>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x41a":{"t":"test %eax,%eax"},
"+0x41c":{"j":"+0x479","t":"jne <tri_zvirata()+0x479>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x41e":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x424":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x429":{"t":"movzbl 0x6(%ebx),%eax"},
"+0x42d":{"t":"mov %al,(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x42f":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x435":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43a":{"t":"movb $0x50,(%ebx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x43d":{"t":"lea 0x1(%ebx),%esi"},
"+0x440":{"t":"mov $0x5,%eax"},
"+0x445":{"t":"add $0x6,%ebx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x448":{"t":"mov %eax,0x8(%esp)"},
"+0x44c":{"t":"mov %ebx,0x4(%esp)"},
"+0x450":{"t":"mov %esi,(%esp)"},
"+0x453":{"t":"call <memcpy>"},
"+0x458":{"j":"+0x3da","t":"jmp <tri_zvirata()+0x3da>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x45d":{"t":"movzbl 0x8(%esi),%eax"},
"+0x461":{"t":"mov %al,(%edi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x463":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x469":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x46e":{"t":"movb $0x4b,(%esi)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x471":{"t":"lea 0x1(%esi),%edi"},
"+0x474":{"t":"mov $0x7,%eax"},
"+0x479":{"t":"add $0x8,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x47c":{"t":"mov %eax,0x8(%esp)"},
"+0x480":{"t":"mov %esi,0x4(%esp)"},
"+0x484":{"t":"mov %edi,(%esp)"},
"+0x487":{"t":"call <memcpy>"},
"+0x48c":{"j":"+0x41e","t":"jmp <tri_zvirata()+0x41e>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x48e":{"t":"mov %eax,%esi"},
"+0x490":{"j":"+0x1c930","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x495":{"t":"mov %eax,%esi"},
"+0x497":{"t":"jmp <tri_zvirata() [clone .cold]+0x23>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x49c":{"t":"mov %eax,%esi"},
"+0x49e":{"t":"jmp <tri_zvirata() [clone .cold]+0x46>"},
"+0x4a3":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x4aa":{"t":"lea 0x0(%esi),%esi"}}}]},
"tri_zvirata() [clone .cold]":{
"a":"41df70",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4":{"t":"cmp %ebx,%edx"},
"+0x6":{"j":"+0x1b","t":"je <tri_zvirata() [clone .cold]+0x1b>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x8":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xc":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xf":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x12":{"t":"mov %eax,0x4(%esp)"},
"+0x16":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x1b":{"t":"mov %esi,(%esp)"},
"+0x1e":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x23":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x27":{"t":"cmp %ebx,%edx"},
"+0x29":{"j":"+0x3e","t":"je <tri_zvirata() [clone .cold]+0x3e>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2b":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x2f":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x32":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x35":{"t":"mov %eax,0x4(%esp)"},
"+0x39":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x3e":{"t":"mov %esi,(%esp)"},
"+0x41":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4a":{"t":"cmp %ebx,%edx"},
"+0x4c":{"j":"+0x61","t":"je <tri_zvirata() [clone .cold]+0x61>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x4e":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x52":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x55":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x58":{"t":"mov %eax,0x4(%esp)"},
"+0x5c":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x61":{"t":"mov %esi,(%esp)"},
"+0x64":{"t":"call <_Unwind_Resume>"},
"+0x69":{"t":"nop"},
"+0x6a":{"t":"nop"},
"+0x6b":{"t":"nop"}}},
{
"code":{
"+0x6c":{"t":"xchg %ax,%ax"},
"+0x6e":{"t":"xchg %ax,%ax"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":24,"table":null},
"Pes":{"fields":{},"members":{},"size":24,"table":null},
"Zvire":{"fields":{"jmeno":{"size":24,"type":"std::string"}},"members":{"jmeno":0},"size":24,"table":null}}},
"fauna/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"tri_zvirata()":{
"a":"401614",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %edi"},
"+0x4":{"t":"push %esi"},
"+0x5":{"t":"push %ebx"},
"+0x6":{"t":"sub $0x3c,%esp"}}},
{
"at":["beh.cpp:15"],
"code":{
"+0x9":{"t":"mov $<(anonymous namespace)::pes>,%ecx"},
"+0xe":{"t":"call <Pes::Inicializuj()>"}}},
{
"at":["beh.cpp:16"],
"code":{
"+0x13":{"t":"mov $<(anonymous namespace)::pes>,%ecx"},
"+0x18":{"j":"+0x1ce6c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0x1d":{"t":"movl $0x18,(%esp)"},
"+0x24":{"t":"call <operator new(unsigned int)>"},
"+0x29":{"t":"mov %eax,%ebx"},
"+0x2b":{"t":"mov %ebx,%ecx"},
"+0x2d":{"t":"call <Zvire::Zvire()>"},
"+0x32":{"t":"mov %ebx,-0x1c(%ebp)"}}},
{
"at":["beh.cpp:19"],
"code":{
"+0x35":{"t":"mov -0x1c(%ebp),%eax"},
"+0x38":{"t":"mov %eax,%ecx"},
"+0x3a":{"t":"call <Zvire::Inicializuj()>"}}},
{
"at":["beh.cpp:20"],
"code":{
"+0x3f":{"t":"mov -0x1c(%ebp),%eax"},
"+0x42":{"t":"mov %eax,%ecx"},
"+0x44":{"j":"+0x1ce6c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:22"],
"code":{
"+0x49":{"t":"mov $<(anonymous namespace)::kocka>,%ecx"},
"+0x4e":{"t":"call <Kocka::Inicializuj()>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x53":{"t":"lea -0x34(%ebp),%eax"},
"+0x56":{"t":"movl $<(anonymous namespace)::kocka>,(%esp)"},
"+0x5d":{"t":"mov %eax,%ecx"},
"+0x5f":{"j":"+0x1ce10","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x64":{"t":"sub $0x4,%esp"},
"+0x67":{"t":"lea -0x34(%ebp),%eax"},
"+0x6a":{"t":"mov %eax,%ecx"},
"+0x6c":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x71":{"t":"mov %eax,%esi"},
"+0x73":{"t":"mov %edx,%edi"},
"+0x75":{"t":"mov $<(anonymous namespace)::kocka>,%ecx"},
"+0x7a":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x7f":{"t":"mov %esi,0x8(%esp)"},
"+0x83":{"t":"mov %edi,0xc(%esp)"},
"+0x87":{"t":"mov %eax,(%esp)"},
"+0x8a":{"t":"mov %edx,0x4(%esp)"},
"+0x8e":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0x93":{"t":"lea -0x34(%ebp),%eax"},
"+0x96":{"t":"mov %eax,%ecx"},
"+0x98":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x9d":{"j":"+0xb5","t":"jmp <tri_zvirata()+0xb5>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x9f":{"t":"mov %eax,%ebx"},
"+0xa1":{"t":"lea -0x34(%ebp),%eax"},
"+0xa4":{"t":"mov %eax,%ecx"},
"+0xa6":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xab":{"t":"mov %ebx,%eax"},
"+0xad":{"t":"mov %eax,(%esp)"},
"+0xb0":{"t":"call <_Unwind_Resume>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xb5":{"t":"lea -0xc(%ebp),%esp"},
"+0xb8":{"t":"pop %ebx"},
"+0xb9":{"t":"pop %esi"},
"+0xba":{"t":"pop %edi"},
"+0xbb":{"t":"pop %ebp"},
"+0xbc":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"41e424",
"code":[
{
"at":["zvire.h:32"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x20>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Kocka::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"}}}]},
"Zvire::Tisk() const":{
"a":"41e480",
"code":[
{
"at":["zvire.h:16"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %edi"},
"+0x4":{"t":"push %esi"},
"+0x5":{"t":"push %ebx"},
"+0x6":{"t":"sub $0x4c,%esp"},
"+0x9":{"t":"mov %ecx,-0x3c(%ebp)"}}},
{
"at":["zvire.h:18"],
"code":{
"+0xc":{"t":"lea -0x30(%ebp),%eax"},
"+0xf":{"t":"mov -0x3c(%ebp),%edx"},
"+0x12":{"t":"mov %edx,(%esp)"},
"+0x15":{"t":"mov %eax,%ecx"},
"+0x17":{"j":"+0x78","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x1c":{"t":"sub $0x4,%esp"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x1f":{"t":"lea -0x30(%ebp),%eax"},
"+0x22":{"t":"mov %eax,%ecx"},
"+0x24":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x29":{"t":"mov %eax,%esi"},
"+0x2b":{"t":"mov %edx,%edi"},
"+0x2d":{"t":"mov -0x3c(%ebp),%eax"},
"+0x30":{"t":"mov %eax,%ecx"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x37":{"t":"mov %esi,0x8(%esp)"},
"+0x3b":{"t":"mov %edi,0xc(%esp)"},
"+0x3f":{"t":"mov %eax,(%esp)"},
"+0x42":{"t":"mov %edx,0x4(%esp)"},
"+0x46":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x4b":{"t":"lea -0x30(%ebp),%eax"},
"+0x4e":{"t":"mov %eax,%ecx"},
"+0x50":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x55":{"j":"+0x6d","t":"jmp <Zvire::Tisk() const+0x6d>"},
"+0x57":{"t":"mov %eax,%ebx"},
"+0x59":{"t":"lea -0x30(%ebp),%eax"},
"+0x5c":{"t":"mov %eax,%ecx"},
"+0x5e":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x63":{"t":"mov %ebx,%eax"},
"+0x65":{"t":"mov %eax,(%esp)"},
"+0x68":{"t":"call <_Unwind_Resume>"},
"+0x6d":{"t":"lea -0xc(%ebp),%esp"},
"+0x70":{"t":"pop %ebx"},
"+0x71":{"t":"pop %esi"},
"+0x72":{"t":"pop %edi"},
"+0x73":{"t":"pop %ebp"},
"+0x74":{"t":"ret"},
"+0x75":{"t":"nop"},
"+0x76":{"t":"nop"},
"+0x77":{"t":"nop"}}}]},
"Zvire::Zvuky() const":{
"a":"41e4f8",
"code":[
{
"at":["zvire.h:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x8>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Zvire::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"},
"+0x5c":{"t":"xchg %ax,%ax"},
"+0x5e":{"t":"xchg %ax,%ax"},
"+0x60":{"t":"xchg %ax,%ax"},
"+0x62":{"t":"xchg %ax,%ax"},
"+0x64":{"t":"xchg %ax,%ax"},
"+0x66":{"t":"xchg %ax,%ax"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":24,"table":null},
"Pes":{"fields":{},"members":{},"size":24,"table":null},
"Zvire":{"fields":{"jmeno":{"size":24,"type":"std::string"}},"members":{"jmeno":0},"size":24,"table":null}}},
"fauna1/optimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov (%ebx),%eax","pointer","%eax"],
["mov %ebx,%ecx","this","%ecx"],
["call *(%eax)","call","*(%eax)"]],
"what":"0"}],
"table":{"0":5}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"functions":{
"Pes::Zvuky() const":{
"a":"423cf0",
"code":[
{
"at":["fauna1.cpp:33"],
"code":{
"+0x0":{"t":"mov $0xb,%eax"},
"+0x5":{"t":"ret"},
"+0x6":{"t":"nop"},
"+0x7":{"t":"nop"},
"+0x8":{"t":"nop"},
"+0x9":{"t":"nop"},
"+0xa":{"t":"nop"},
"+0xb":{"t":"nop"},
"+0xc":{"t":"nop"},
"+0xd":{"t":"nop"},
"+0xe":{"t":"nop"},
"+0xf":{"t":"nop"}}}]},
"Kocka::Zvuky() const":{
"a":"423d00",
"code":[
{
"at":["fauna1.cpp:39"],
"code":{
"+0x0":{"t":"mov $0xc,%eax"},
"+0x5":{"t":"ret"},
"+0x6":{"t":"nop"},
"+0x7":{"t":"nop"},
"+0x8":{"t":"nop"},
"+0x9":{"t":"nop"},
"+0xa":{"t":"nop"},
"+0xb":{"t":"nop"},
"+0xc":{"t":"nop"},
"+0xd":{"t":"nop"},
"+0xe":{"t":"nop"},
"+0xf":{"t":"nop"}}}]},
"Zvire::Tisk() const":{
"a":"423d10",
"code":[
{
"at":["fauna1.cpp:17"],
"code":{
"+0x0":{"t":"push %esi"}}},
{
"at":["fauna1.cpp:19"],
"code":{
"+0x1":{"t":"lea 0x4(%ecx),%esi"}}},
{
"at":["zvire.h:17"],
"code":{
"+0x4":{"t":"push %ebx"},
"+0x5":{"t":"mov %ecx,%ebx"},
"+0x7":{"t":"sub $0x24,%esp"}}},
{
"at":["char_traits.h:395","zvire.h:19"],
"in":"std::char_traits<…>::length(char const*)",
"code":{
"+0xa":{"t":"mov %esi,(%esp)"},
"+0xd":{"t":"call <strlen>"}}},
{
"at":["ostream:620","zvire.h:19"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x12":{"t":"mov %esi,0x4(%esp)"},
"+0x16":{"t":"mov %eax,0x8(%esp)"},
"+0x1a":{"t":"movl $<std::cout>,(%esp)"},
"+0x21":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x26":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x28":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0x2a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0x2c":{"t":"cmp $0xa,%eax"},
"+0x2f":{"j":"+0xb0","t":"je <Zvire::Tisk() const+0xb0>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x31":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x33":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0x35":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0x37":{"t":"cmp $0xb,%eax"},
"+0x3a":{"j":"+0xdb","t":"je <Zvire::Tisk() const+0xdb>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x40":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x42":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0x44":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0x46":{"t":"cmp $0xc,%eax"},
"+0x49":{"j":"+0x106","t":"je <Zvire::Tisk() const+0x106>"}}},
{
"at":["ostream:525","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x4f":{"t":"mov <std::cout>,%eax"},
"+0x54":{"t":"movb $0xa,0x1f(%esp)"}}},
{
"at":["ios_base.h:752","zvire.h:26"],
"in":"std::ios_base::width() const",
"code":{
"+0x59":{"t":"mov -0xc(%eax),%eax"}}},
{
"at":["ostream:525","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x5c":{"t":"mov <std::cout+0x8>(%eax),%eax"},
"+0x62":{"t":"test %eax,%eax"},
"+0x64":{"j":"+0x90","t":"je <Zvire::Tisk() const+0x90>"}}},
{
"at":["ostream:526","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x66":{"t":"lea 0x1f(%esp),%eax"},
"+0x6a":{"t":"movl $0x1,0x8(%esp)"},
"+0x72":{"t":"mov %eax,0x4(%esp)"},
"+0x76":{"t":"movl $<std::cout>,(%esp)"},
"+0x7d":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0x82":{"t":"add $0x24,%esp"},
"+0x85":{"t":"pop %ebx"},
"+0x86":{"t":"pop %esi"},
"+0x87":{"t":"ret"},
"+0x88":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x8f":{"t":"nop"}}},
{
"at":["ostream:527","zvire.h:26"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)",
"code":{
"+0x90":{"t":"movl $0xa,(%esp)"},
"+0x97":{"t":"mov $<std::cout>,%ecx"},
"+0x9c":{"t":"call <std::ostream::put(char)>"},
"+0xa1":{"t":"sub $0x4,%esp"}}},
{
"at":["zvire.h:27"],
"code":{
"+0xa4":{"t":"add $0x24,%esp"},
"+0xa7":{"t":"pop %ebx"},
"+0xa8":{"t":"pop %esi"},
"+0xa9":{"t":"ret"},
"+0xaa":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["ostream:620","zvire.h:21"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0xb0":{"t":"movl $0x8,0x8(%esp)"},
"+0xb8":{"t":"movl $<.rdata>,0x4(%esp)"},
"+0xc0":{"t":"movl $<std::cout>,(%esp)"},
"+0xc7":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0xcc":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0xce":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0xd0":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0xd2":{"t":"cmp $0xb,%eax"},
"+0xd5":{"j":"+0x40","t":"jne <Zvire::Tisk() const+0x40>"}}},
{
"at":["ostream:620","zvire.h:23"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0xdb":{"t":"movl $0x6,0x8(%esp)"},
"+0xe3":{"t":"movl $<.rdata+0x9>,0x4(%esp)"},
"+0xeb":{"t":"movl $<std::cout>,(%esp)"},
"+0xf2":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0xf7":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0xf9":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0xfb":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0xfd":{"t":"cmp $0xc,%eax"},
"+0x100":{"j":"+0x4f","t":"jne <Zvire::Tisk() const+0x4f>"}}},
{
"at":["ostream:620","zvire.h:25"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x106":{"t":"movl $0x7,0x8(%esp)"},
"+0x10e":{"t":"movl $<.rdata+0x10>,0x4(%esp)"},
"+0x116":{"t":"movl $<std::cout>,(%esp)"},
"+0x11d":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}}},
{
"at":["ostream:622","zvire.h:25"],
"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)",
"code":{
"+0x122":{"j":"+0x4f","t":"jmp <Zvire::Tisk() const+0x4f>"},
"+0x127":{"t":"nop"},
"+0x128":{"t":"nop"},
"+0x129":{"t":"nop"},
"+0x12a":{"t":"nop"},
"+0x12b":{"t":"nop"},
"+0x12c":{"t":"nop"},
"+0x12d":{"t":"nop"},
"+0x12e":{"t":"nop"},
"+0x12f":{"t":"nop"}}}]},
"main":{
"a":"4b0fc0",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"and $0xfffffff0,%esp"},
"+0x6":{"t":"sub $0x20,%esp"},
"+0x9":{"t":"call <__main>"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0xe":{"t":"lea 0x8(%esp),%ecx"}}},
{
"at":["zvire.h:30","fauna1.cpp:8"],
"in":"Pes::Pes()",
"code":{
"+0x12":{"t":"movl $<vtable for Pes+0x8>,0x8(%esp)"}}},
{
"at":["zvire.h:36","fauna1.cpp:9"],
"in":"Kocka::Kocka()",
"code":{
"+0x1a":{"t":"movl $<vtable for Kocka+0x8>,0x14(%esp)"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj()",
"code":{
"+0x22":{"t":"movl $0x736570,0xc(%esp)"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x2a":{"j":"-0x8d2b0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["zvire.h:38","fauna1.cpp:13"],
"in":"Kocka::Inicializuj()",
"code":{
"+0x2f":{"t":"mov $0x61,%eax"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x34":{"t":"lea 0x14(%esp),%ecx"}}},
{
"at":["zvire.h:38","fauna1.cpp:13"],
"in":"Kocka::Inicializuj()",
"code":{
"+0x38":{"t":"movl $0x6b636f6b,0x18(%esp)"},
"+0x40":{"t":"mov %ax,0x1c(%esp)"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x45":{"j":"-0x8d2b0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:16"],
"code":{
"+0x4a":{"t":"call <getchar>"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x4f":{"t":"xor %eax,%eax"},
"+0x51":{"t":"leave"},
"+0x52":{"t":"ret"},
"+0x53":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x5a":{"t":"lea 0x0(%esi),%esi"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":12,
"table":{
"address":"4c3e74",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":12,
"table":{
"address":"4c3e68",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":8,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":4,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":4},
"size":12,
"table":null}}},
"fauna1/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov -0xc(%ebp),%eax","object","%eax"],
["mov (%eax),%eax","pointer","%eax"],
["mov (%eax),%edx","slot","%edx"],
["mov -0xc(%ebp),%eax","again","%eax"],
["mov %eax,%ecx","this","%ecx"],
["call *%edx","call","*%edx"]],
"what":"0"}],
"table":{"0":3}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"functions":{
"main":{
"a":"4015b0",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"and $0xfffffff0,%esp"},
"+0x6":{"t":"sub $0x20,%esp"},
"+0x9":{"t":"call <__main>"}}},
{
"at":["fauna1.cpp:8"],
"code":{
"+0xe":{"t":"lea 0x14(%esp),%eax"},
"+0x12":{"t":"mov %eax,%ecx"},
"+0x14":{"t":"call <Pes::Pes()>"}}},
{
"at":["fauna1.cpp:9"],
"code":{
"+0x19":{"t":"lea 0x8(%esp),%eax"},
"+0x1d":{"t":"mov %eax,%ecx"},
"+0x1f":{"t":"call <Kocka::Kocka()>"}}},
{
"at":["fauna1.cpp:11"],
"code":{
"+0x24":{"t":"lea 0x14(%esp),%eax"},
"+0x28":{"t":"mov %eax,%ecx"},
"+0x2a":{"t":"call <Pes::Inicializuj()>"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x2f":{"t":"lea 0x14(%esp),%eax"},
"+0x33":{"t":"mov %eax,%ecx"},
"+0x35":{"j":"+0x22c94","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:13"],
"code":{
"+0x3a":{"t":"lea 0x8(%esp),%eax"},
"+0x3e":{"t":"mov %eax,%ecx"},
"+0x40":{"t":"call <Kocka::Inicializuj()>"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x45":{"t":"lea 0x8(%esp),%eax"},
"+0x49":{"t":"mov %eax,%ecx"},
"+0x4b":{"j":"+0x22c94","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:16"],
"code":{
"+0x50":{"t":"call <getchar>"}}},
{
"at":["fauna1.cpp:17"],
"code":{
"+0x55":{"t":"mov $0x0,%eax"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x5a":{"t":"leave"},
"+0x5b":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"424210",
"code":[
{
"at":["zvire.h:33"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x4,%esp"},
"+0x6":{"t":"mov %ecx,-0x4(%ebp)"},
"+0x9":{"t":"mov $0xb,%eax"},
"+0xe":{"t":"leave"},
"+0xf":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"424234",
"code":[
{
"at":["zvire.h:39"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x4,%esp"},
"+0x6":{"t":"mov %ecx,-0x4(%ebp)"},
"+0x9":{"t":"mov $0xc,%eax"},
"+0xe":{"t":"leave"},
"+0xf":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"424244",
"code":[
{
"at":["zvire.h:17"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x28,%esp"},
"+0x6":{"t":"mov %ecx,-0xc(%ebp)"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x9":{"t":"mov -0xc(%ebp),%eax"},
"+0xc":{"t":"add $0x4,%eax"},
"+0xf":{"t":"mov %eax,0x4(%esp)"},
"+0x13":{"t":"movl $<std::cout>,(%esp)"},
"+0x1a":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x1f":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0xc(%ebp),%eax"},
"+0x22":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x24":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x26":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0xc(%ebp),%eax"},
"+0x29":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %eax,%ecx"},
"+0x2b":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x2d":{"t":"cmp $0xa,%eax"},
"+0x30":{"t":"sete %al"},
"+0x33":{"t":"test %al,%al"},
"+0x35":{"j":"+0x4b","t":"je <Zvire::Tisk() const+0x4b>"}}},
{
"at":["zvire.h:21"],
"code":{
"+0x37":{"t":"movl $<.rdata>,0x4(%esp)"},
"+0x3f":{"t":"movl $<std::cout>,(%esp)"},
"+0x46":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x4b":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0xc(%ebp),%eax"},
"+0x4e":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x50":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x52":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0xc(%ebp),%eax"},
"+0x55":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %eax,%ecx"},
"+0x57":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x59":{"t":"cmp $0xb,%eax"},
"+0x5c":{"t":"sete %al"},
"+0x5f":{"t":"test %al,%al"},
"+0x61":{"j":"+0x77","t":"je <Zvire::Tisk() const+0x77>"}}},
{
"at":["zvire.h:23"],
"code":{
"+0x63":{"t":"movl $<.rdata+0x9>,0x4(%esp)"},
"+0x6b":{"t":"movl $<std::cout>,(%esp)"},
"+0x72":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x77":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0xc(%ebp),%eax"},
"+0x7a":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x7c":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x7e":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0xc(%ebp),%eax"},
"+0x81":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %eax,%ecx"},
"+0x83":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x85":{"t":"cmp $0xc,%eax"},
"+0x88":{"t":"sete %al"},
"+0x8b":{"t":"test %al,%al"},
"+0x8d":{"j":"+0xa3","t":"je <Zvire::Tisk() const+0xa3>"}}},
{
"at":["zvire.h:25"],
"code":{
"+0x8f":{"t":"movl $<.rdata+0x10>,0x4(%esp)"},
"+0x97":{"t":"movl $<std::cout>,(%esp)"},
"+0x9e":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}}},
{
"at":["zvire.h:26"],
"code":{
"+0xa3":{"t":"movl $0xa,0x4(%esp)"},
"+0xab":{"t":"movl $<std::cout>,(%esp)"},
"+0xb2":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0xb7":{"t":"nop"},
"+0xb8":{"t":"leave"},
"+0xb9":{"t":"ret"}}},
{
"at":["fauna1.cpp:27"],
"code":{
"+0xba":{"t":"nop"},
"+0xbb":{"t":"nop"}}}]},
"Zvire::Zvuky() const":{
"a":"424300",
"code":[
{
"at":["zvire.h:15"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x4,%esp"},
"+0x6":{"t":"mov %ecx,-0x4(%ebp)"},
"+0x9":{"t":"mov $0xa,%eax"},
"+0xe":{"t":"leave"},
"+0xf":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":12,
"table":{
"address":"4c4ef4",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":12,
"table":{
"address":"4c4ee8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":8,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":4,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":4},
"size":12,
"table":{
"address":"4c4f00",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":8,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"fauna_b/optimized":{
"calls":{
"main::{lambda()#1}":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"functions":{
"main::{lambda()#1}::_FUN()":{
"a":"4015f0",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %esi"},
"+0x1":{"t":"push %ebx"},
"+0x2":{"t":"sub $0x34,%esp"}}},
{
"at":["fauna_b.cpp:15","fauna_b.cpp:19"],
"in":"operator()",
"code":{
"+0x5":{"j":"+0x280","t":"call <tri_zvirata()>"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xa":{"t":"mov <(anonymous namespace)::zvire>,%ebx"}}},
{
"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x10":{"t":"mov <(anonymous namespace)::zvire+0x4>,%edx"}}},
{
"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x16":{"t":"cmp $<(anonymous namespace)::zvire+0x8>,%ebx"},
"+0x1c":{"t":"je 40161c <main::{lambda()"},
"+0x1e":{"t":"mov <(anonymous namespace)::zvire+0x8>,%eax"}}},
{
"at":["basic_string.tcc:485","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x23":{"t":"cmp $0x6,%eax"},
"+0x26":{"t":"jbe 4016b8 <main::{lambda()"}}},
{
"at":["stl_function.h:457","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x2c":{"t":"mov $<.rdata>,%eax"}}},
{
"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x31":{"t":"cmp %ebx,%eax"},
"+0x33":{"t":"jae 401720 <main::{lambda()"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x39":{"t":"movl $0x7269765a,(%ebx)"},
"+0x3f":{"t":"movl $0x20206572,0x3(%ebx)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46":{"t":"mov <(anonymous namespace)::zvire>,%ebx"}}},
{
"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x4c":{"t":"movl $0x7,<(anonymous namespace)::zvire+0x4>"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x56":{"t":"lea 0x20(%esp),%esi"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x5a":{"t":"movb $0x0,0x7(%ebx)"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x5e":{"t":"mov <(anonymous namespace)::zvire+0x4>,%eax"},
"+0x63":{"t":"movl $0x7,0x8(%esp)"},
"+0x6b":{"t":"mov %esi,0xc(%esp)"},
"+0x6f":{"t":"mov %eax,(%esp)"},
"+0x72":{"t":"mov %ebx,0x4(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x76":{"t":"movl $0x6e7a656e,0x20(%esp)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x7e":{"t":"mov %esi,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x82":{"t":"movl $0x656d616e,0x23(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x8a":{"t":"movl $0x7,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x92":{"t":"movb $0x0,0x27(%esp)"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x97":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x9c":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0xa0":{"t":"cmp %esi,%eax"},
"+0xa2":{"t":"je 4016a7 <main::{lambda()"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xa4":{"t":"mov 0x20(%esp),%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xa8":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xab":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xae":{"t":"mov %edx,0x4(%esp)"},
"+0xb2":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0xb7":{"t":"add $0x34,%esp"},
"+0xba":{"t":"pop %ebx"},
"+0xbb":{"t":"pop %esi"}}},
{
"at":["fauna_b.cpp:18","fauna_b.cpp:19"],
"in":"operator()",
"code":{
"+0xbc":{"t":"jmp <cekej()>"},
"+0xc1":{"t":"lea 0x0(%esi,%eiz,1),%esi"}}},
{
"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0xc8":{"t":"lea (%eax,%eax,1),%esi"}}},
{
"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0xcb":{"t":"lea 0x1(%esi),%eax"}}},
{
"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0xce":{"t":"cmp $0x7,%esi"},
"+0xd1":{"t":"ja 4016cd <main::{lambda()"}}},
{
"at":["basic_string.tcc:327","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0xd3":{"t":"mov $0x7,%esi"}}},
{
"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0xd8":{"t":"mov $0x8,%eax"}}},
{
"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0xdd":{"t":"mov %eax,(%esp)"},
"+0xe0":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xe5":{"t":"movl $0x7269765a,(%eax)"}}},
{
"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0xeb":{"t":"mov %eax,%ebx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xed":{"t":"movl $0x20206572,0x3(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xf4":{"t":"mov <(anonymous namespace)::zvire>,%eax"}}},
{
"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0xf9":{"t":"cmp $<(anonymous namespace)::zvire+0x8>,%eax"},
"+0xfe":{"t":"je 401705 <main::{lambda()"}}},
{
"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x100":{"t":"mov <(anonymous namespace)::zvire+0x8>,%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x106":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x109":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x10c":{"t":"mov %edx,0x4(%esp)"},
"+0x110":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:224","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x115":{"t":"mov %ebx,<(anonymous namespace)::zvire>"}}},
{
"at":["basic_string.h:261","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)",
"code":{
"+0x11b":{"t":"mov %esi,<(anonymous namespace)::zvire+0x8>"}}},
{
"at":["basic_string.tcc:341","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x121":{"t":"jmp 40163c <main::{lambda()"},
"+0x126":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x12d":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x130":{"t":"lea (%ebx,%edx,1),%ecx"},
"+0x133":{"t":"cmp %eax,%ecx"},
"+0x135":{"t":"jb 401629 <main::{lambda()"}}},
{
"at":["basic_string.tcc:513","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x13b":{"t":"cmp $0x6,%edx"},
"+0x13e":{"t":"ja 401629 <main::{lambda()"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x144":{"t":"cmp $<.rdata+0x7>,%ecx"},
"+0x14a":{"t":"jae 401629 <main::{lambda()"}}},
{
"at":["basic_string.tcc:521","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x150":{"t":"cmp $<.rdata>,%ecx"},
"+0x156":{"t":"ja 401768 <main::{lambda()"}}},
{
"at":["basic_string.tcc:525","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x158":{"t":"sub %edx,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x15a":{"t":"mov 0x7(%eax),%edx"}}},
{
"at":["basic_string.tcc:526","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x15d":{"t":"add $0x7,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x160":{"t":"mov %edx,(%ebx)"},
"+0x162":{"t":"mov 0x3(%eax),%eax"},
"+0x165":{"t":"mov %eax,0x3(%ebx)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x168":{"t":"mov <(anonymous namespace)::zvire>,%ebx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x16e":{"t":"jmp 40163c <main::{lambda()"},
"+0x173":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x177":{"t":"nop"}}},
{
"at":["basic_string.tcc:530","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x178":{"t":"mov %ecx,%esi"},
"+0x17a":{"t":"sub $<.rdata>,%esi"}}},
{
"at":["basic_string.h:430","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)",
"code":{
"+0x180":{"t":"cmp $<.rdata+0x1>,%ecx"},
"+0x186":{"t":"je 4017a9 <main::{lambda()"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x188":{"t":"mov %esi,0x8(%esp)"},
"+0x18c":{"t":"movl $<.rdata>,0x4(%esp)"},
"+0x194":{"t":"mov %ebx,(%esp)"},
"+0x197":{"t":"call <memcpy>"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x19c":{"t":"mov $0x7,%eax"},
"+0x1a1":{"t":"sub %esi,%eax"},
"+0x1a3":{"t":"add %ebx,%esi"}}},
{
"at":["basic_string.h:420","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)",
"code":{
"+0x1a5":{"t":"cmp $0x1,%eax"},
"+0x1a8":{"t":"je 4017c9 <main::{lambda()"}}},
{
"at":["char_traits.h:425","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x1aa":{"t":"test %eax,%eax"},
"+0x1ac":{"t":"jne 4017b4 <main::{lambda()"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1ae":{"t":"mov <(anonymous namespace)::zvire>,%ebx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x1b4":{"t":"jmp 40163c <main::{lambda()"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1b9":{"t":"movb $0x5a,(%ebx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x1bc":{"t":"lea 0x1(%ebx),%esi"},
"+0x1bf":{"t":"mov $0x6,%eax"},
"+0x1c4":{"t":"add $0x7,%ebx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x1c7":{"t":"mov %eax,0x8(%esp)"},
"+0x1cb":{"t":"mov %ebx,0x4(%esp)"},
"+0x1cf":{"t":"mov %esi,(%esp)"},
"+0x1d2":{"t":"call <memcpy>"},
"+0x1d7":{"t":"jmp 40179e <main::{lambda()"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d9":{"t":"movzbl 0x7(%ebx),%eax"},
"+0x1dd":{"t":"mov %al,(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1df":{"t":"mov <(anonymous namespace)::zvire>,%ebx"}}},
{
"at":["char_traits.h:355","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e5":{"t":"jmp 40163c <main::{lambda()"}}},
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1ea":{"t":"mov %eax,%ebx"},
"+0x1ec":{"t":"jmp 41e170 <main::{lambda()"},
"+0x1f1":{"t":"nop"},
"+0x1f2":{"t":"nop"},
"+0x1f3":{"t":"nop"},
"+0x1f4":{"t":"nop"},
"+0x1f5":{"t":"nop"},
"+0x1f6":{"t":"nop"},
"+0x1f7":{"t":"nop"},
"+0x1f8":{"t":"nop"},
"+0x1f9":{"t":"nop"},
"+0x1fa":{"t":"nop"},
"+0x1fb":{"t":"nop"},
"+0x1fc":{"t":"nop"},
"+0x1fd":{"t":"nop"},
"+0x1fe":{"t":"nop"},
"+0x1ff":{"t":"nop"}}}]},
"tri_zvirata()":{
"a":"401870",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %edi"},
"+0x1":{"t":"push %esi"},
"+0x2":{"t":"push %ebx"},
"+0x3":{"t":"sub $0x30,%esp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x6":{"t":"mov <(anonymous namespace)::pes>,%ebx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0xc":{"t":"mov <(anonymous namespace)::pes+0x4>,%edx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x12":{"t":"cmp $<(anonymous namespace)::pes+0x8>,%ebx"},
"+0x18":{"j":"+0x28","t":"je <tri_zvirata()+0x28>"},
"+0x1a":{"t":"mov <(anonymous namespace)::pes+0x8>,%eax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x1f":{"t":"cmp $0x5,%eax"},
"+0x22":{"j":"+0x200","t":"jbe <tri_zvirata()+0x200>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x28":{"t":"mov $<.rdata>,%eax"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x2d":{"t":"cmp %ebx,%eax"},
"+0x2f":{"j":"+0x260","t":"jae <tri_zvirata()+0x260>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x35":{"t":"mov $0x2020,%ecx"},
"+0x3a":{"t":"movl $0x20736550,(%ebx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x40":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x46":{"t":"mov %cx,0x4(%ebx)"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x4a":{"t":"movl $0x6,<(anonymous namespace)::pes+0x4>"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x54":{"t":"lea 0x20(%esp),%ebx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x58":{"t":"movb $0x0,0x6(%esi)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x5c":{"t":"mov <(anonymous namespace)::pes+0x4>,%eax"},
"+0x61":{"t":"movl $0x7,0x8(%esp)"},
"+0x69":{"t":"mov %ebx,0xc(%esp)"},
"+0x6d":{"t":"mov %eax,(%esp)"},
"+0x70":{"t":"mov %esi,0x4(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x74":{"t":"movl $0x6e7a656e,0x20(%esp)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x7c":{"t":"mov %ebx,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x80":{"t":"movl $0x656d616e,0x23(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x88":{"t":"movl $0x7,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x90":{"t":"movb $0x0,0x27(%esp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x95":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x9a":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x9e":{"t":"cmp %ebx,%eax"},
"+0xa0":{"j":"+0xb5","t":"je <tri_zvirata()+0xb5>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xa2":{"t":"mov 0x20(%esp),%edi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xa6":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xa9":{"t":"lea 0x1(%edi),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xac":{"t":"mov %edx,0x4(%esp)"},
"+0xb0":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xb5":{"t":"movl $0x18,(%esp)"},
"+0xbc":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0xc1":{"t":"lea 0x8(%eax),%edx"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0xc4":{"t":"movl $0x0,0x4(%eax)"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xcb":{"t":"mov %edx,(%eax)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xcd":{"t":"movb $0x0,0x8(%eax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xd1":{"t":"cmp $<.rdata+0x7>,%edx"},
"+0xd7":{"j":"+0x360","t":"je <tri_zvirata()+0x360>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xdd":{"t":"movl $0x7269765a,0x8(%eax)"},
"+0xe4":{"t":"movl $0x20206572,0x3(%edx)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0xeb":{"t":"movl $0x7,0x4(%eax)"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xf2":{"t":"movb $0x0,0x7(%edx)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xf6":{"t":"mov (%eax),%edx"},
"+0xf8":{"t":"mov 0x4(%eax),%eax"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0xfb":{"t":"movl $0x7,0x8(%esp)"},
"+0x103":{"t":"mov %ebx,0xc(%esp)"},
"+0x107":{"t":"mov %eax,(%esp)"},
"+0x10a":{"t":"mov %edx,0x4(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x10e":{"t":"movl $0x6e7a656e,0x20(%esp)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x116":{"t":"mov %ebx,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x11a":{"t":"movl $0x656d616e,0x23(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x122":{"t":"movl $0x7,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x12a":{"t":"movb $0x0,0x27(%esp)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x12f":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x134":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x138":{"t":"cmp %ebx,%eax"},
"+0x13a":{"j":"+0x14f","t":"je <tri_zvirata()+0x14f>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x13c":{"t":"mov 0x20(%esp),%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x140":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x143":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x146":{"t":"mov %edx,0x4(%esp)"},
"+0x14a":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x14f":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x155":{"t":"mov <(anonymous namespace)::kocka+0x4>,%edx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x15b":{"t":"cmp $<(anonymous namespace)::kocka+0x8>,%esi"},
"+0x161":{"j":"+0x171","t":"je <tri_zvirata()+0x171>"},
"+0x163":{"t":"mov <(anonymous namespace)::kocka+0x8>,%eax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x168":{"t":"cmp $0x7,%eax"},
"+0x16b":{"j":"+0x2b0","t":"jbe <tri_zvirata()+0x2b0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x171":{"t":"mov $<.rdata+0xf>,%eax"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x176":{"t":"cmp %esi,%eax"},
"+0x178":{"j":"+0x310","t":"jae <tri_zvirata()+0x310>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x17e":{"t":"movl $0x6b636f4b,(%esi)"},
"+0x184":{"t":"movl $0x20202061,0x4(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x18b":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x191":{"t":"movb $0x0,0x8(%esi)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x195":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x19a":{"t":"movl $0x6,0x8(%esp)"},
"+0x1a2":{"t":"mov %ebx,0xc(%esp)"},
"+0x1a6":{"t":"movl $0x8,(%esp)"},
"+0x1ad":{"t":"mov %esi,0x4(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x1b1":{"t":"movl $0x8,<(anonymous namespace)::kocka+0x4>"}}},
{
"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1bb":{"t":"mov %ebx,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x1bf":{"t":"movl $0x756f6e6d,0x20(%esp)"},
"+0x1c7":{"t":"mov %ax,0x24(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x1cc":{"t":"movl $0x6,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d4":{"t":"movb $0x0,0x26(%esp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1d9":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1de":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x1e2":{"t":"cmp %ebx,%eax"},
"+0x1e4":{"j":"+0x1f9","t":"je <tri_zvirata()+0x1f9>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x1e6":{"t":"mov 0x20(%esp),%edi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x1ea":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x1ed":{"t":"lea 0x1(%edi),%edx"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x1f0":{"t":"mov %edx,0x4(%esp)"},
"+0x1f4":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x1f9":{"t":"add $0x30,%esp"},
"+0x1fc":{"t":"pop %ebx"},
"+0x1fd":{"t":"pop %esi"},
"+0x1fe":{"t":"pop %edi"},
"+0x1ff":{"t":"ret"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x200":{"t":"lea (%eax,%eax,1),%ebx"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x203":{"t":"lea 0x1(%ebx),%eax"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x206":{"t":"cmp $0x6,%ebx"},
"+0x209":{"j":"+0x215","t":"ja <tri_zvirata()+0x215>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x20b":{"t":"mov $0x6,%ebx"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x210":{"t":"mov $0x7,%eax"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x215":{"t":"mov %eax,(%esp)"},
"+0x218":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x21d":{"t":"mov $0x2020,%edx"},
"+0x222":{"t":"movl $0x20736550,(%eax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x228":{"t":"mov %eax,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x22a":{"t":"mov %dx,0x4(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x22e":{"t":"mov <(anonymous namespace)::pes>,%eax"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x233":{"t":"cmp $<(anonymous namespace)::pes+0x8>,%eax"},
"+0x238":{"j":"+0x24f","t":"je <tri_zvirata()+0x24f>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x23a":{"t":"mov <(anonymous namespace)::pes+0x8>,%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x240":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x243":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x246":{"t":"mov %edx,0x4(%esp)"},
"+0x24a":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x24f":{"t":"mov %esi,<(anonymous namespace)::pes>"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)",
"code":{
"+0x255":{"t":"mov %ebx,<(anonymous namespace)::pes+0x8>"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x25b":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x260":{"t":"lea (%ebx,%edx,1),%ecx"},
"+0x263":{"t":"cmp %eax,%ecx"},
"+0x265":{"j":"+0x35","t":"jb <tri_zvirata()+0x35>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x26b":{"t":"cmp $0x5,%edx"},
"+0x26e":{"j":"+0x35","t":"ja <tri_zvirata()+0x35>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x274":{"t":"cmp $<.rdata+0x6>,%ecx"},
"+0x27a":{"j":"+0x35","t":"jae <tri_zvirata()+0x35>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x280":{"t":"cmp $<.rdata>,%ecx"},
"+0x286":{"j":"+0x3a0","t":"ja <tri_zvirata()+0x3a0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x28c":{"t":"sub %edx,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x28e":{"t":"mov 0x6(%eax),%edx"}}},
{
"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x291":{"t":"add $0x6,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x294":{"t":"mov %edx,(%ebx)"},
"+0x296":{"t":"movzwl 0x4(%eax),%eax"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x29a":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2a0":{"t":"mov %ax,0x4(%ebx)"},
"+0x2a4":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x2a9":{"t":"lea 0x0(%esi,%eiz,1),%esi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2b0":{"t":"lea (%eax,%eax,1),%edi"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2b3":{"t":"lea 0x1(%edi),%eax"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2b6":{"t":"cmp $0x8,%edi"},
"+0x2b9":{"j":"+0x2c5","t":"ja <tri_zvirata()+0x2c5>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x2bb":{"t":"mov $0x8,%edi"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)",
"code":{
"+0x2c0":{"t":"mov $0x9,%eax"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x2c5":{"t":"mov %eax,(%esp)"},
"+0x2c8":{"t":"call <operator new(unsigned int)>"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2cd":{"t":"movl $0x6b636f4b,(%eax)"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)",
"code":{
"+0x2d3":{"t":"mov %eax,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2d5":{"t":"movl $0x20202061,0x4(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2dc":{"t":"mov <(anonymous namespace)::kocka>,%eax"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x2e1":{"t":"cmp $<(anonymous namespace)::kocka+0x8>,%eax"},
"+0x2e6":{"j":"+0x2fd","t":"je <tri_zvirata()+0x2fd>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2e8":{"t":"mov <(anonymous namespace)::kocka+0x8>,%ecx"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x2ee":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2f1":{"t":"lea 0x1(%ecx),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x2f4":{"t":"mov %edx,0x4(%esp)"},
"+0x2f8":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x2fd":{"t":"mov %esi,<(anonymous namespace)::kocka>"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)",
"code":{
"+0x303":{"t":"mov %edi,<(anonymous namespace)::kocka+0x8>"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x309":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x30e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x310":{"t":"lea (%esi,%edx,1),%ecx"},
"+0x313":{"t":"cmp %eax,%ecx"},
"+0x315":{"j":"+0x17e","t":"jb <tri_zvirata()+0x17e>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x31b":{"t":"cmp $0x7,%edx"},
"+0x31e":{"j":"+0x17e","t":"ja <tri_zvirata()+0x17e>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x324":{"t":"cmp $<.rdata+0x17>,%ecx"},
"+0x32a":{"j":"+0x17e","t":"jae <tri_zvirata()+0x17e>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x330":{"t":"cmp $<.rdata+0xf>,%ecx"},
"+0x336":{"j":"+0x3e8","t":"ja <tri_zvirata()+0x3e8>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x33c":{"t":"sub %edx,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x33e":{"t":"mov 0x8(%eax),%edx"}}},
{
"at":["basic_string.tcc:526","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x341":{"t":"add $0x8,%eax"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x344":{"t":"mov %edx,(%esi)"},
"+0x346":{"t":"mov 0x4(%eax),%eax"},
"+0x349":{"t":"mov %eax,0x4(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x34c":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x352":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x357":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x35e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x360":{"t":"cmp $<.rdata+0xe>,%edx"},
"+0x366":{"j":"+0x380","t":"jb <tri_zvirata()+0x380>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x368":{"t":"movl $0x7269765a,0x8(%eax)"},
"+0x36f":{"t":"movl $0x20206572,<.rdata+0xa>"},
"+0x379":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x37e":{"t":"xchg %ax,%ax"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x380":{"t":"mov <.rdata+0xe>,%ecx"},
"+0x386":{"t":"mov %ecx,0x8(%eax)"},
"+0x389":{"t":"mov <.rdata+0x11>,%ecx"},
"+0x38f":{"t":"mov %ecx,<.rdata+0xa>"},
"+0x395":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x39a":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x3a0":{"t":"mov %ecx,%esi"},
"+0x3a2":{"t":"sub $<.rdata>,%esi"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)",
"code":{
"+0x3a8":{"t":"cmp $<.rdata+0x1>,%ecx"},
"+0x3ae":{"j":"+0x43a","t":"je <tri_zvirata()+0x43a>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x3b4":{"t":"mov %esi,0x8(%esp)"},
"+0x3b8":{"t":"movl $<.rdata>,0x4(%esp)"},
"+0x3c0":{"t":"mov %ebx,(%esp)"},
"+0x3c3":{"t":"call <memcpy>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x3c8":{"t":"mov $0x6,%eax"},
"+0x3cd":{"t":"sub %esi,%eax"},
"+0x3cf":{"t":"add %ebx,%esi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)",
"code":{
"+0x3d1":{"t":"cmp $0x1,%eax"},
"+0x3d4":{"j":"+0x429","t":"je <tri_zvirata()+0x429>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3d6":{"t":"test %eax,%eax"},
"+0x3d8":{"j":"+0x445","t":"jne <tri_zvirata()+0x445>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3da":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3e0":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x3e5":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x3e8":{"t":"mov %ecx,%edi"},
"+0x3ea":{"t":"sub $<.rdata+0xf>,%edi"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)",
"code":{
"+0x3f0":{"t":"cmp $<.rdata+0x10>,%ecx"},
"+0x3f6":{"j":"+0x46e","t":"je <tri_zvirata()+0x46e>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x3f8":{"t":"mov %edi,0x8(%esp)"},
"+0x3fc":{"t":"movl $<.rdata+0xf>,0x4(%esp)"},
"+0x404":{"t":"mov %esi,(%esp)"},
"+0x407":{"t":"call <memcpy>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x40c":{"t":"mov $0x8,%eax"},
"+0x411":{"t":"sub %edi,%eax"},
"+0x413":{"t":"add %esi,%edi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)",
"code":{
"+0x415":{"t":"cmp $0x1,%eax"},
"+0x418":{"j":"+0x45d","t":"je <tri_zvirata()+0x45d>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x41a":{"t":"test %eax,%eax"},
"+0x41c":{"j":"+0x479","t":"jne <tri_zvirata()+0x479>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x41e":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x424":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x429":{"t":"movzbl 0x6(%ebx),%eax"},
"+0x42d":{"t":"mov %al,(%esi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x42f":{"t":"mov <(anonymous namespace)::pes>,%esi"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x435":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43a":{"t":"movb $0x50,(%ebx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x43d":{"t":"lea 0x1(%ebx),%esi"},
"+0x440":{"t":"mov $0x5,%eax"},
"+0x445":{"t":"add $0x6,%ebx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x448":{"t":"mov %eax,0x8(%esp)"},
"+0x44c":{"t":"mov %ebx,0x4(%esp)"},
"+0x450":{"t":"mov %esi,(%esp)"},
"+0x453":{"t":"call <memcpy>"},
"+0x458":{"j":"+0x3da","t":"jmp <tri_zvirata()+0x3da>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x45d":{"t":"movzbl 0x8(%esi),%eax"},
"+0x461":{"t":"mov %al,(%edi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x463":{"t":"mov <(anonymous namespace)::kocka>,%esi"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x469":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x46e":{"t":"movb $0x4b,(%esi)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x471":{"t":"lea 0x1(%esi),%edi"},
"+0x474":{"t":"mov $0x7,%eax"},
"+0x479":{"t":"add $0x8,%esi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x47c":{"t":"mov %eax,0x8(%esp)"},
"+0x480":{"t":"mov %esi,0x4(%esp)"},
"+0x484":{"t":"mov %edi,(%esp)"},
"+0x487":{"t":"call <memcpy>"},
"+0x48c":{"j":"+0x41e","t":"jmp <tri_zvirata()+0x41e>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x48e":{"t":"mov %eax,%esi"},
"+0x490":{"j":"+0x1c990","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x495":{"t":"mov %eax,%esi"},
"+0x497":{"t":"jmp <tri_zvirata() [clone .cold]+0x23>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x49c":{"t":"mov %eax,%esi"},
"+0x49e":{"t":"jmp <tri_zvirata() [clone .cold]+0x46>"},
"+0x4a3":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x4aa":{"t":"lea 0x0(%esi),%esi"}}}]},
"main::{lambda()#1}::_FUN() [clone .cold]":{
"a":"41e170",
"code":[
{
"at":["basic_string.h:274","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":null,
"code":{
"+0x0":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4":{"t":"cmp %esi,%edx"},
"+0x6":{"t":"je 41e18b <main::{lambda()"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x8":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xc":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xf":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x12":{"t":"mov %eax,0x4(%esp)"},
"+0x16":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x1b":{"t":"mov %ebx,(%esp)"},
"+0x1e":{"t":"call <_Unwind_Resume>"},
"+0x23":{"t":"nop"}}},
{
"code":{
"+0x24":{"t":"xchg %ax,%ax"},
"+0x26":{"t":"xchg %ax,%ax"},
"+0x28":{"t":"xchg %ax,%ax"},
"+0x2a":{"t":"xchg %ax,%ax"},
"+0x2c":{"t":"xchg %ax,%ax"},
"+0x2e":{"t":"xchg %ax,%ax"}}}]},
"tri_zvirata() [clone .cold]":{
"a":"41e200",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4":{"t":"cmp %ebx,%edx"},
"+0x6":{"j":"+0x1b","t":"je <tri_zvirata() [clone .cold]+0x1b>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x8":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xc":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xf":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x12":{"t":"mov %eax,0x4(%esp)"},
"+0x16":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x1b":{"t":"mov %esi,(%esp)"},
"+0x1e":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x23":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x27":{"t":"cmp %ebx,%edx"},
"+0x29":{"j":"+0x3e","t":"je <tri_zvirata() [clone .cold]+0x3e>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2b":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x2f":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x32":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x35":{"t":"mov %eax,0x4(%esp)"},
"+0x39":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x3e":{"t":"mov %esi,(%esp)"},
"+0x41":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4a":{"t":"cmp %ebx,%edx"},
"+0x4c":{"j":"+0x61","t":"je <tri_zvirata() [clone .cold]+0x61>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x4e":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x52":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x55":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x58":{"t":"mov %eax,0x4(%esp)"},
"+0x5c":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x61":{"t":"mov %esi,(%esp)"},
"+0x64":{"t":"call <_Unwind_Resume>"},
"+0x69":{"t":"nop"},
"+0x6a":{"t":"nop"},
"+0x6b":{"t":"nop"}}},
{
"code":{
"+0x6c":{"t":"xchg %ax,%ax"},
"+0x6e":{"t":"xchg %ax,%ax"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":24,"table":null},
"Pes":{"fields":{},"members":{},"size":24,"table":null},
"Zvire":{"fields":{"jmeno":{"size":24,"type":"std::string"}},"members":{"jmeno":0},"size":24,"table":null}}},
"fauna_b/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"main::{lambda()#1}":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":1},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"main::{lambda()#1}::operator()() const":{
"a":"4015b0",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x18,%esp"},
"+0x6":{"t":"mov %ecx,-0xc(%ebp)"}}},
{
"at":["fauna_b.cpp:15"],
"code":{
"+0x9":{"j":"+0xd4","t":"call <tri_zvirata()>"}}},
{
"at":["fauna_b.cpp:16"],
"code":{
"+0xe":{"t":"mov $<(anonymous namespace)::zvire>,%ecx"},
"+0x13":{"t":"call <Zvire::Inicializuj()>"}}},
{
"at":["fauna_b.cpp:17"],
"code":{
"+0x18":{"t":"mov $<(anonymous namespace)::zvire>,%ecx"},
"+0x1d":{"j":"+0x1cf50","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna_b.cpp:18"],
"code":{
"+0x22":{"t":"call <cekej()>"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x27":{"t":"nop"},
"+0x28":{"t":"leave"},
"+0x29":{"t":"ret"}}}]},
"main::{lambda()#1}::_FUN()":{
"a":"4015da",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x8,%esp"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x6":{"t":"mov $0x0,%ecx"},
"+0xb":{"t":"call 4015b0 <main::{lambda()"},
"+0x10":{"t":"leave"},
"+0x11":{"t":"ret"}}}]},
"main::{lambda()#1}::operator void (*)()() const":{
"a":"4015ec",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"sub $0x4,%esp"},
"+0x6":{"t":"mov %ecx,-0x4(%ebp)"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x9":{"t":"mov $<main::{lambda()#1}::_FUN()>,%eax"},
"+0xe":{"t":"leave"},
"+0xf":{"t":"ret"}}}]},
"tri_zvirata()":{
"a":"401684",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %edi"},
"+0x4":{"t":"push %esi"},
"+0x5":{"t":"push %ebx"},
"+0x6":{"t":"sub $0x3c,%esp"}}},
{
"at":["beh.cpp:15"],
"code":{
"+0x9":{"t":"mov $<(anonymous namespace)::pes>,%ecx"},
"+0xe":{"t":"call <Pes::Inicializuj()>"}}},
{
"at":["beh.cpp:16"],
"code":{
"+0x13":{"t":"mov $<(anonymous namespace)::pes>,%ecx"},
"+0x18":{"j":"+0x1ce7c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0x1d":{"t":"movl $0x18,(%esp)"},
"+0x24":{"t":"call <operator new(unsigned int)>"},
"+0x29":{"t":"mov %eax,%ebx"},
"+0x2b":{"t":"mov %ebx,%ecx"},
"+0x2d":{"t":"call <Zvire::Zvire()>"},
"+0x32":{"t":"mov %ebx,-0x1c(%ebp)"}}},
{
"at":["beh.cpp:19"],
"code":{
"+0x35":{"t":"mov -0x1c(%ebp),%eax"},
"+0x38":{"t":"mov %eax,%ecx"},
"+0x3a":{"t":"call <Zvire::Inicializuj()>"}}},
{
"at":["beh.cpp:20"],
"code":{
"+0x3f":{"t":"mov -0x1c(%ebp),%eax"},
"+0x42":{"t":"mov %eax,%ecx"},
"+0x44":{"j":"+0x1ce7c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:22"],
"code":{
"+0x49":{"t":"mov $<(anonymous namespace)::kocka>,%ecx"},
"+0x4e":{"t":"call <Kocka::Inicializuj()>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x53":{"t":"lea -0x34(%ebp),%eax"},
"+0x56":{"t":"movl $<(anonymous namespace)::kocka>,(%esp)"},
"+0x5d":{"t":"mov %eax,%ecx"},
"+0x5f":{"j":"+0x1ce20","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x64":{"t":"sub $0x4,%esp"},
"+0x67":{"t":"lea -0x34(%ebp),%eax"},
"+0x6a":{"t":"mov %eax,%ecx"},
"+0x6c":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x71":{"t":"mov %eax,%esi"},
"+0x73":{"t":"mov %edx,%edi"},
"+0x75":{"t":"mov $<(anonymous namespace)::kocka>,%ecx"},
"+0x7a":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x7f":{"t":"mov %esi,0x8(%esp)"},
"+0x83":{"t":"mov %edi,0xc(%esp)"},
"+0x87":{"t":"mov %eax,(%esp)"},
"+0x8a":{"t":"mov %edx,0x4(%esp)"},
"+0x8e":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0x93":{"t":"lea -0x34(%ebp),%eax"},
"+0x96":{"t":"mov %eax,%ecx"},
"+0x98":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x9d":{"j":"+0xb5","t":"jmp <tri_zvirata()+0xb5>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x9f":{"t":"mov %eax,%ebx"},
"+0xa1":{"t":"lea -0x34(%ebp),%eax"},
"+0xa4":{"t":"mov %eax,%ecx"},
"+0xa6":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xab":{"t":"mov %ebx,%eax"},
"+0xad":{"t":"mov %eax,(%esp)"},
"+0xb0":{"t":"call <_Unwind_Resume>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xb5":{"t":"lea -0xc(%ebp),%esp"},
"+0xb8":{"t":"pop %ebx"},
"+0xb9":{"t":"pop %esi"},
"+0xba":{"t":"pop %edi"},
"+0xbb":{"t":"pop %ebp"},
"+0xbc":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"41e4a4",
"code":[
{
"at":["zvire.h:32"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x20>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Kocka::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"}}}]},
"Zvire::Tisk() const":{
"a":"41e500",
"code":[
{
"at":["zvire.h:16"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %edi"},
"+0x4":{"t":"push %esi"},
"+0x5":{"t":"push %ebx"},
"+0x6":{"t":"sub $0x4c,%esp"},
"+0x9":{"t":"mov %ecx,-0x3c(%ebp)"}}},
{
"at":["zvire.h:18"],
"code":{
"+0xc":{"t":"lea -0x30(%ebp),%eax"},
"+0xf":{"t":"mov -0x3c(%ebp),%edx"},
"+0x12":{"t":"mov %edx,(%esp)"},
"+0x15":{"t":"mov %eax,%ecx"},
"+0x17":{"j":"+0x78","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x1c":{"t":"sub $0x4,%esp"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x1f":{"t":"lea -0x30(%ebp),%eax"},
"+0x22":{"t":"mov %eax,%ecx"},
"+0x24":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x29":{"t":"mov %eax,%esi"},
"+0x2b":{"t":"mov %edx,%edi"},
"+0x2d":{"t":"mov -0x3c(%ebp),%eax"},
"+0x30":{"t":"mov %eax,%ecx"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x37":{"t":"mov %esi,0x8(%esp)"},
"+0x3b":{"t":"mov %edi,0xc(%esp)"},
"+0x3f":{"t":"mov %eax,(%esp)"},
"+0x42":{"t":"mov %edx,0x4(%esp)"},
"+0x46":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x4b":{"t":"lea -0x30(%ebp),%eax"},
"+0x4e":{"t":"mov %eax,%ecx"},
"+0x50":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x55":{"j":"+0x6d","t":"jmp <Zvire::Tisk() const+0x6d>"},
"+0x57":{"t":"mov %eax,%ebx"},
"+0x59":{"t":"lea -0x30(%ebp),%eax"},
"+0x5c":{"t":"mov %eax,%ecx"},
"+0x5e":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x63":{"t":"mov %ebx,%eax"},
"+0x65":{"t":"mov %eax,(%esp)"},
"+0x68":{"t":"call <_Unwind_Resume>"},
"+0x6d":{"t":"lea -0xc(%ebp),%esp"},
"+0x70":{"t":"pop %ebx"},
"+0x71":{"t":"pop %esi"},
"+0x72":{"t":"pop %edi"},
"+0x73":{"t":"pop %ebp"},
"+0x74":{"t":"ret"},
"+0x75":{"t":"nop"},
"+0x76":{"t":"nop"},
"+0x77":{"t":"nop"}}}]},
"Zvire::Zvuky() const":{
"a":"41e578",
"code":[
{
"at":["zvire.h:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x8>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Zvire::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"},
"+0x5c":{"t":"xchg %ax,%ax"},
"+0x5e":{"t":"xchg %ax,%ax"},
"+0x60":{"t":"xchg %ax,%ax"},
"+0x62":{"t":"xchg %ax,%ax"},
"+0x64":{"t":"xchg %ax,%ax"},
"+0x66":{"t":"xchg %ax,%ax"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":24,"table":null},
"Pes":{"fields":{},"members":{},"size":24,"table":null},
"Zvire":{"fields":{"jmeno":{"size":24,"type":"std::string"}},"members":{"jmeno":0},"size":24,"table":null}}},
"xfauna1x/optimized":{
"calls":{
"beh()":{
"devirtualized":{"Pes::Zvuky() const":1},
"direct":{},
"excerpts":[
{
"kind":"devirtualized",
"lines":[["call <Pes::Zvuky() const>","call",""]],
"what":"Pes::Zvuky() const"},
{
"kind":"table",
"lines":[
["lea 0x18(%esp),%ecx","return slot","%ecx"],
["movb $0x0,0x7(%eax)","other","0x7(%eax)"],
["mov (%ebx),%eax","pointer","%eax"],
["mov %ebx,(%esp)","this","(%esp)"],
["call *(%eax)","call","*(%eax)"]],
"what":"0"}],
"table":{"0":2}}},
"functions":{
"beh()":{
"a":"4015b0",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"push %esi"},
"+0x1":{"t":"push %ebx"},
"+0x2":{"t":"sub $0x34,%esp"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x5":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x13>"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0xc":{"t":"movl $<(anonymous namespace)::misto_pro_psa>,(%esp)"},
"+0x13":{"t":"lea 0x18(%esp),%ecx"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x17":{"t":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0xc>"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x21":{"t":"movl $<(anonymous namespace)::misto_pro_psa+0xc>,<(anonymous namespace)::misto_pro_psa+0x4>"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes()",
"code":{
"+0x2b":{"t":"movl $<vtable for Pes+0x8>,<(anonymous namespace)::misto_pro_psa>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x35":{"t":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0xf>"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x3f":{"t":"movl $0x7,<(anonymous namespace)::misto_pro_psa+0x8>"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x49":{"j":"+0x1ba70","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"},
"+0x4e":{"t":"sub $0x4,%esp"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:15"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned int)",
"code":{
"+0x51":{"t":"mov 0x1c(%esp),%eax"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x55":{"t":"movl $0x7,(%esp)"},
"+0x5c":{"t":"movl $<(anonymous namespace)::misto_pro_psa+0xc>,0x4(%esp)"},
"+0x64":{"t":"mov %eax,0x8(%esp)"},
"+0x68":{"t":"mov 0x18(%esp),%eax"},
"+0x6c":{"t":"mov %eax,0xc(%esp)"},
"+0x70":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x75":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x79":{"t":"lea 0x20(%esp),%esi"},
"+0x7d":{"t":"cmp %esi,%eax"},
"+0x7f":{"j":"+0x94","t":"je <(anonymous namespace)::beh()+0x94>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x81":{"t":"mov 0x20(%esp),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x85":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x88":{"t":"add $0x1,%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x8b":{"t":"mov %edx,0x4(%esp)"},
"+0x8f":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>()",
"code":{
"+0x94":{"t":"movl $0x1c,(%esp)"},
"+0x9b":{"t":"call <rtl::allocate(unsigned int)>"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire()",
"code":{
"+0xa0":{"t":"movl $<vtable for Zvire+0x8>,(%eax)"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>()",
"code":{
"+0xa6":{"t":"mov %eax,%ebx"}}},
{
"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0xa8":{"t":"lea 0xc(%eax),%eax"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xab":{"t":"mov %eax,0x4(%ebx)"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0xae":{"t":"movl $0x0,0x8(%ebx)"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xb5":{"t":"movb $0x0,0xc(%ebx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xb9":{"t":"cmp $<.rdata>,%eax"},
"+0xbe":{"j":"+0x260","t":"je <(anonymous namespace)::beh()+0x260>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xc4":{"t":"movl $0x7269765a,0xc(%ebx)"},
"+0xcb":{"t":"movl $0x20206572,0x3(%eax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0xd2":{"t":"movl $0x7,0x8(%ebx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xd9":{"kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","role":"return slot","t":"lea 0x18(%esp),%ecx"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xdd":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%eax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xe1":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0xe3":{"kind":"table","note":"this, the object's address, passed in (%esp)","role":"this","t":"mov %ebx,(%esp)"},
"+0xe6":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xe8":{"t":"mov 0x4(%ebx),%eax"},
"+0xeb":{"t":"mov 0x8(%ebx),%edx"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xee":{"t":"sub $0x4,%esp"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xf1":{"t":"mov 0x1c(%esp),%ecx"},
"+0xf5":{"t":"mov %edx,(%esp)"},
"+0xf8":{"t":"mov %eax,0x4(%esp)"},
"+0xfc":{"t":"mov %ecx,0x8(%esp)"},
"+0x100":{"t":"mov 0x18(%esp),%ecx"},
"+0x104":{"t":"mov %ecx,0xc(%esp)"},
"+0x108":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x10d":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x111":{"t":"cmp %esi,%eax"},
"+0x113":{"j":"+0x128","t":"je <(anonymous namespace)::beh()+0x128>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x115":{"t":"mov 0x20(%esp),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x119":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x11c":{"t":"add $0x1,%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x11f":{"t":"mov %edx,0x4(%esp)"},
"+0x123":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x128":{"t":"movl $0x6,0x8(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x130":{"t":"mov $0x616b,%eax"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x135":{"t":"mov %esi,0xc(%esp)"},
"+0x139":{"t":"movl $0x7,(%esp)"},
"+0x140":{"t":"movl $<(anonymous namespace)::misto_pro_kocku+0xc>,0x4(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x148":{"t":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0xc>"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x152":{"t":"movl $<(anonymous namespace)::misto_pro_kocku+0xc>,<(anonymous namespace)::misto_pro_kocku+0x4>"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka()",
"code":{
"+0x15c":{"t":"movl $<vtable for Kocka+0x8>,<(anonymous namespace)::misto_pro_kocku>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x166":{"t":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0xf>"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x170":{"t":"movl $0x7,<(anonymous namespace)::misto_pro_kocku+0x8>"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x17a":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x13>"}}},
{
"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x181":{"t":"mov %esi,0x18(%esp)"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x185":{"t":"movl $0x756f6e6d,0x20(%esp)"},
"+0x18d":{"t":"mov %ax,0x24(%esp)"}}},
{
"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x192":{"t":"movl $0x6,0x1c(%esp)"}}},
{
"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x19a":{"t":"movb $0x0,0x26(%esp)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x19f":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1a4":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x1a8":{"t":"cmp %esi,%eax"},
"+0x1aa":{"j":"+0x1bf","t":"je <(anonymous namespace)::beh()+0x1bf>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x1ac":{"t":"mov 0x20(%esp),%edx"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x1b0":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x1b3":{"t":"add $0x1,%edx"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x1b6":{"t":"mov %edx,0x4(%esp)"},
"+0x1ba":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],
"in":"rtl::Storage<…>& rtl::allocate<…>()",
"code":{
"+0x1bf":{"t":"movl $0x1c,(%esp)"},
"+0x1c6":{"t":"call <rtl::allocate(unsigned int)>"},
"+0x1cb":{"t":"mov %eax,%ebx"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0x1cd":{"t":"lea 0xc(%eax),%eax"}}},
{
"at":[
"basic_string.h:204",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x1d0":{"t":"mov %eax,0x4(%ebx)"}}},
{
"at":[
"basic_string.h:229",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x1d3":{"t":"movl $0x0,0x8(%ebx)"}}},
{
"at":[
"char_traits.h:354",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1da":{"t":"movb $0x0,0xc(%ebx)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"Kocka::Kocka()",
"code":{
"+0x1de":{"t":"movl $<vtable for Kocka+0x8>,(%ebx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x1e4":{"t":"cmp $<.rdata+0x8>,%eax"},
"+0x1e9":{"j":"+0x280","t":"je <(anonymous namespace)::beh()+0x280>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x1ef":{"t":"movl $0x6b636f4b,0xc(%ebx)"},
"+0x1f6":{"t":"movl $0x2020616b,0x3(%eax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x1fd":{"t":"movl $0x7,0x8(%ebx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x204":{"kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","role":"return slot","t":"lea 0x18(%esp),%ecx"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x208":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%eax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x20c":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x20e":{"kind":"table","note":"this, the object's address, passed in (%esp)","role":"this","t":"mov %ebx,(%esp)"},
"+0x211":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x213":{"t":"mov 0x4(%ebx),%eax"},
"+0x216":{"t":"mov 0x8(%ebx),%edx"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x219":{"t":"sub $0x4,%esp"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x21c":{"t":"mov 0x1c(%esp),%ecx"},
"+0x220":{"t":"mov %edx,(%esp)"},
"+0x223":{"t":"mov %eax,0x4(%esp)"},
"+0x227":{"t":"mov %ecx,0x8(%esp)"},
"+0x22b":{"t":"mov 0x18(%esp),%ecx"},
"+0x22f":{"t":"mov %ecx,0xc(%esp)"},
"+0x233":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x238":{"t":"mov 0x18(%esp),%eax"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x23c":{"t":"cmp %esi,%eax"},
"+0x23e":{"j":"+0x253","t":"je <(anonymous namespace)::beh()+0x253>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x240":{"t":"mov 0x20(%esp),%esi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x244":{"t":"mov %eax,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x247":{"t":"lea 0x1(%esi),%edx"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x24a":{"t":"mov %edx,0x4(%esp)"},
"+0x24e":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x253":{"t":"add $0x34,%esp"},
"+0x256":{"t":"pop %ebx"},
"+0x257":{"t":"pop %esi"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x258":{"t":"jmp <rtl::skip_line()>"},
"+0x25d":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x260":{"t":"cmp $<.rdata+0x7>,%eax"},
"+0x265":{"j":"+0x2b0","t":"jb <(anonymous namespace)::beh()+0x2b0>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x267":{"t":"movl $0x7269765a,0xc(%ebx)"},
"+0x26e":{"t":"movl $0x20206572,<.rdata+0x3>"},
"+0x278":{"j":"+0xd2","t":"jmp <(anonymous namespace)::beh()+0xd2>"},
"+0x27d":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)",
"code":{
"+0x280":{"t":"mov $<.rdata+0x8>,%edx"},
"+0x285":{"t":"cmp $<.rdata+0xf>,%edx"},
"+0x28b":{"j":"+0x2d0","t":"jb <(anonymous namespace)::beh()+0x2d0>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned int)",
"code":{
"+0x28d":{"t":"movl $0x6b636f4b,<.rdata+0x8>"},
"+0x297":{"t":"movl $0x2020616b,<.rdata+0xb>"},
"+0x2a1":{"j":"+0x1fd","t":"jmp <(anonymous namespace)::beh()+0x1fd>"},
"+0x2a6":{"t":"lea 0x0(%esi,%eiz,1),%esi"},
"+0x2ad":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2b0":{"t":"mov <.rdata+0x7>,%edx"},
"+0x2b6":{"t":"mov %edx,0xc(%ebx)"},
"+0x2b9":{"t":"mov <.rdata+0xa>,%edx"},
"+0x2bf":{"t":"mov %edx,<.rdata+0x3>"},
"+0x2c5":{"j":"+0xd2","t":"jmp <(anonymous namespace)::beh()+0xd2>"},
"+0x2ca":{"t":"lea 0x0(%esi),%esi"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x2d0":{"t":"mov <.rdata+0xf>,%edx"},
"+0x2d6":{"t":"mov %edx,<.rdata+0x8>"},
"+0x2dc":{"t":"mov <.rdata+0x12>,%edx"},
"+0x2e2":{"t":"mov %edx,<.rdata+0xb>"},
"+0x2e8":{"j":"+0x1fd","t":"jmp <(anonymous namespace)::beh()+0x1fd>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ed":{"t":"mov %eax,%ebx"},
"+0x2ef":{"j":"+0x1c7d0","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2f4":{"t":"mov %eax,%ebx"},
"+0x2f6":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x23>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2fb":{"t":"mov %eax,%ebx"},
"+0x2fd":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x4a>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x302":{"t":"mov %eax,%ebx"},
"+0x304":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x6d>"},
"+0x309":{"t":"nop"},
"+0x30a":{"t":"nop"},
"+0x30b":{"t":"nop"},
"+0x30c":{"t":"nop"},
"+0x30d":{"t":"nop"},
"+0x30e":{"t":"nop"},
"+0x30f":{"t":"nop"}}}]},
"Pes::Zvuky() const":{
"a":"41d020",
"code":[
{
"at":["basic_string.h:241","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0x0":{"t":"lea 0x8(%ecx),%edx"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3":{"t":"movl $0x6b657473,0x8(%ecx)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0xa":{"t":"mov %ecx,%eax"}}},
{
"at":["basic_string.h:200","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xc":{"t":"mov %edx,(%ecx)"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xe":{"t":"movb $0x61,0xc(%ecx)"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x12":{"t":"movl $0x5,0x4(%ecx)"}}},
{
"at":["char_traits.h:354","zvire.h:43"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x19":{"t":"movb $0x0,0xd(%ecx)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x1d":{"t":"ret $0x4"}}}]},
"Kocka::Zvuky() const":{
"a":"41d040",
"code":[
{
"at":["basic_string.h:241","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0x0":{"t":"lea 0x8(%ecx),%edx"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3":{"t":"movl $0x756f6e6d,0x8(%ecx)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0xa":{"t":"mov %ecx,%eax"}}},
{
"at":["basic_string.h:200","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xc":{"t":"mov %edx,(%ecx)"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xe":{"t":"mov $0x616b,%edx"},
"+0x13":{"t":"mov %dx,0xc(%ecx)"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x17":{"t":"movl $0x6,0x4(%ecx)"}}},
{
"at":["char_traits.h:354","zvire.h:51"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e":{"t":"movb $0x0,0xe(%ecx)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x22":{"t":"ret $0x4"},
"+0x25":{"t":"nop"},
"+0x26":{"t":"nop"},
"+0x27":{"t":"nop"},
"+0x28":{"t":"nop"},
"+0x29":{"t":"nop"},
"+0x2a":{"t":"nop"},
"+0x2b":{"t":"nop"},
"+0x2c":{"t":"nop"},
"+0x2d":{"t":"nop"},
"+0x2e":{"t":"nop"},
"+0x2f":{"t":"nop"}}}]},
"Zvire::Zvuky() const":{
"a":"41d070",
"code":[
{
"at":["basic_string.h:241","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_local_data()",
"code":{
"+0x0":{"t":"lea 0x8(%ecx),%edx"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0x3":{"t":"movl $0x6e7a656e,0x8(%ecx)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0xa":{"t":"mov %ecx,%eax"}}},
{
"at":["basic_string.h:200","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xc":{"t":"mov %edx,(%ecx)"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)",
"code":{
"+0xe":{"t":"movl $0x656d616e,0xb(%ecx)"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)",
"code":{
"+0x15":{"t":"movl $0x7,0x4(%ecx)"}}},
{
"at":["char_traits.h:354","zvire.h:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c":{"t":"movb $0x0,0xf(%ecx)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x20":{"t":"ret $0x4"},
"+0x23":{"t":"nop"},
"+0x24":{"t":"nop"},
"+0x25":{"t":"nop"},
"+0x26":{"t":"nop"},
"+0x27":{"t":"nop"},
"+0x28":{"t":"nop"},
"+0x29":{"t":"nop"},
"+0x2a":{"t":"nop"},
"+0x2b":{"t":"nop"},
"+0x2c":{"t":"nop"},
"+0x2d":{"t":"nop"},
"+0x2e":{"t":"nop"},
"+0x2f":{"t":"nop"}}}]},
"beh() [clone .cold]":{
"a":"41dd80",
"code":[
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4":{"t":"cmp %esi,%edx"},
"+0x6":{"j":"+0x1b","t":"je <(anonymous namespace)::beh() [clone .cold]+0x1b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x8":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0xc":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0xf":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x12":{"t":"mov %eax,0x4(%esp)"},
"+0x16":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x1b":{"t":"mov %ebx,(%esp)"},
"+0x1e":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x23":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x27":{"t":"lea 0x20(%esp),%eax"},
"+0x2b":{"t":"cmp %eax,%edx"},
"+0x2d":{"j":"+0x42","t":"je <(anonymous namespace)::beh() [clone .cold]+0x42>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x2f":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x33":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x36":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x39":{"t":"mov %eax,0x4(%esp)"},
"+0x3d":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x42":{"t":"mov %ebx,(%esp)"},
"+0x45":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x4a":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x4e":{"t":"cmp %esi,%edx"},
"+0x50":{"j":"+0x65","t":"je <(anonymous namespace)::beh() [clone .cold]+0x65>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x52":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x56":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x59":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x5c":{"t":"mov %eax,0x4(%esp)"},
"+0x60":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","xfauna1x.cpp:21"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x65":{"t":"mov %ebx,(%esp)"},
"+0x68":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x6d":{"t":"mov 0x18(%esp),%edx"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose()",
"code":{
"+0x71":{"t":"cmp %esi,%edx"},
"+0x73":{"j":"+0x88","t":"je <(anonymous namespace)::beh() [clone .cold]+0x88>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x75":{"t":"mov 0x20(%esp),%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x79":{"t":"mov %edx,(%esp)"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)",
"code":{
"+0x7c":{"t":"add $0x1,%eax"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)",
"code":{
"+0x7f":{"t":"mov %eax,0x4(%esp)"},
"+0x83":{"t":"call <operator delete(void*, unsigned int)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::allocator<…>::~allocator()",
"code":{
"+0x88":{"t":"mov %ebx,(%esp)"},
"+0x8b":{"t":"call <_Unwind_Resume>"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":28,
"table":{
"address":"422840",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":28,
"table":{
"address":"422834",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":8,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":4,"type":"function * *"},"jmeno":{"size":24,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":4},
"size":28,
"table":{
"address":"42284c",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":8,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"xfauna1x/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov -0x3c(%ebp),%eax","object","%eax"],
["mov (%eax),%eax","pointer","%eax"],
["mov (%eax),%edx","slot","%edx"],
["lea -0x30(%ebp),%eax","local","%eax"],
["mov -0x3c(%ebp),%ecx","again","%ecx"],
["mov %ecx,(%esp)","this","(%esp)"],
["mov %eax,%ecx","return slot","%ecx"],
["call *%edx","call","*%edx"]],
"what":"0"}],
"table":{"0":1}},
"beh()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":3},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"beh()":{
"a":"4015b0",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %edi"},
"+0x4":{"t":"push %esi"},
"+0x5":{"t":"push %ebx"},
"+0x6":{"t":"sub $0x3c,%esp"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x9":{"t":"movl $<(anonymous namespace)::misto_pro_psa>,(%esp)"},
"+0x10":{"t":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>"},
"+0x15":{"t":"mov %eax,%ecx"},
"+0x17":{"j":"+0x1cf3c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:17"],
"code":{
"+0x1c":{"t":"call <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>"},
"+0x21":{"t":"mov %eax,(%esp)"},
"+0x24":{"t":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>"},
"+0x29":{"t":"mov %eax,%ecx"},
"+0x2b":{"j":"+0x1cf3c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:20"],
"code":{
"+0x30":{"t":"movl $<(anonymous namespace)::misto_pro_kocku>,(%esp)"},
"+0x37":{"t":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>"},
"+0x3c":{"t":"mov %eax,-0x1c(%ebp)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x3f":{"t":"lea -0x34(%ebp),%eax"},
"+0x42":{"t":"mov -0x1c(%ebp),%edx"},
"+0x45":{"t":"mov %edx,(%esp)"},
"+0x48":{"t":"mov %eax,%ecx"},
"+0x4a":{"j":"+0x1cee0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x4f":{"t":"sub $0x4,%esp"},
"+0x52":{"t":"lea -0x34(%ebp),%eax"},
"+0x55":{"t":"mov %eax,%ecx"},
"+0x57":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x5c":{"t":"mov %eax,%esi"},
"+0x5e":{"t":"mov %edx,%edi"},
"+0x60":{"t":"mov -0x1c(%ebp),%eax"},
"+0x63":{"t":"add $0x4,%eax"},
"+0x66":{"t":"mov %eax,%ecx"},
"+0x68":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x6d":{"t":"mov %esi,0x8(%esp)"},
"+0x71":{"t":"mov %edi,0xc(%esp)"},
"+0x75":{"t":"mov %eax,(%esp)"},
"+0x78":{"t":"mov %edx,0x4(%esp)"},
"+0x7c":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0x81":{"t":"lea -0x34(%ebp),%eax"},
"+0x84":{"t":"mov %eax,%ecx"},
"+0x86":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["xfauna1x.cpp:23"],
"code":{
"+0x8b":{"t":"call <Kocka::Inicializuj()>"},
"+0x90":{"t":"mov %eax,%ecx"},
"+0x92":{"j":"+0x1cf3c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x97":{"t":"call <rtl::skip_line()>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x9c":{"j":"+0xb4","t":"jmp <(anonymous namespace)::beh()+0xb4>"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x9e":{"t":"mov %eax,%ebx"},
"+0xa0":{"t":"lea -0x34(%ebp),%eax"},
"+0xa3":{"t":"mov %eax,%ecx"},
"+0xa5":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xaa":{"t":"mov %ebx,%eax"},
"+0xac":{"t":"mov %eax,(%esp)"},
"+0xaf":{"t":"call <_Unwind_Resume>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0xb4":{"t":"lea -0xc(%ebp),%esp"},
"+0xb7":{"t":"pop %ebx"},
"+0xb8":{"t":"pop %esi"},
"+0xb9":{"t":"pop %edi"},
"+0xba":{"t":"pop %ebp"},
"+0xbb":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"41e420",
"code":[
{
"at":["zvire.h:43"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x18>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Pes::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"}}}]},
"Kocka::Zvuky() const":{
"a":"41e490",
"code":[
{
"at":["zvire.h:51"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x26>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Kocka::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"}}}]},
"Zvire::Tisk() const":{
"a":"41e4ec",
"code":[
{
"at":["zvire.h:22"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %edi"},
"+0x4":{"t":"push %esi"},
"+0x5":{"t":"push %ebx"},
"+0x6":{"t":"sub $0x4c,%esp"},
"+0x9":{"t":"mov %ecx,-0x3c(%ebp)"}}},
{
"at":["zvire.h:24"],
"code":{
"+0xc":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x3c(%ebp),%eax"},
"+0xf":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x11":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x13":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x30(%ebp),%eax"},
"+0x16":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x3c(%ebp),%ecx"},
"+0x19":{"kind":"table","note":"this, the object's address, passed in (%esp)","role":"this","t":"mov %ecx,(%esp)"},
"+0x1c":{"kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %eax,%ecx"},
"+0x1e":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x20":{"t":"sub $0x4,%esp"}}},
{
"at":["zvire.h:25"],
"code":{
"+0x23":{"t":"lea -0x30(%ebp),%eax"},
"+0x26":{"t":"mov %eax,%ecx"},
"+0x28":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x2d":{"t":"mov %eax,%esi"},
"+0x2f":{"t":"mov %edx,%edi"},
"+0x31":{"t":"mov -0x3c(%ebp),%eax"},
"+0x34":{"t":"add $0x4,%eax"},
"+0x37":{"t":"mov %eax,%ecx"},
"+0x39":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x3e":{"t":"mov %esi,0x8(%esp)"},
"+0x42":{"t":"mov %edi,0xc(%esp)"},
"+0x46":{"t":"mov %eax,(%esp)"},
"+0x49":{"t":"mov %edx,0x4(%esp)"},
"+0x4d":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:26"],
"code":{
"+0x52":{"t":"lea -0x30(%ebp),%eax"},
"+0x55":{"t":"mov %eax,%ecx"},
"+0x57":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x5c":{"j":"+0x74","t":"jmp <Zvire::Tisk() const+0x74>"},
"+0x5e":{"t":"mov %eax,%ebx"},
"+0x60":{"t":"lea -0x30(%ebp),%eax"},
"+0x63":{"t":"mov %eax,%ecx"},
"+0x65":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x6a":{"t":"mov %ebx,%eax"},
"+0x6c":{"t":"mov %eax,(%esp)"},
"+0x6f":{"t":"call <_Unwind_Resume>"},
"+0x74":{"t":"lea -0xc(%ebp),%esp"},
"+0x77":{"t":"pop %ebx"},
"+0x78":{"t":"pop %esi"},
"+0x79":{"t":"pop %edi"},
"+0x7a":{"t":"pop %ebp"},
"+0x7b":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"41e568",
"code":[
{
"at":["zvire.h:20"],
"code":{
"+0x0":{"t":"push %ebp"},
"+0x1":{"t":"mov %esp,%ebp"},
"+0x3":{"t":"push %ebx"},
"+0x4":{"t":"sub $0x34,%esp"},
"+0x7":{"t":"mov %ecx,-0x1c(%ebp)"},
"+0xa":{"t":"lea -0x9(%ebp),%eax"},
"+0xd":{"t":"mov %eax,%ecx"},
"+0xf":{"t":"call <std::allocator<char>::allocator()>"},
"+0x14":{"t":"mov -0x1c(%ebp),%eax"},
"+0x17":{"t":"lea -0x9(%ebp),%edx"},
"+0x1a":{"t":"mov %edx,0x4(%esp)"},
"+0x1e":{"t":"movl $<.rdata+0x8>,(%esp)"},
"+0x25":{"t":"mov %eax,%ecx"},
"+0x27":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x2c":{"t":"sub $0x8,%esp"},
"+0x2f":{"t":"lea -0x9(%ebp),%eax"},
"+0x32":{"t":"mov %eax,%ecx"},
"+0x34":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x39":{"j":"+0x51","t":"jmp <Zvire::Zvuky() const+0x51>"},
"+0x3b":{"t":"mov %eax,%ebx"},
"+0x3d":{"t":"lea -0x9(%ebp),%eax"},
"+0x40":{"t":"mov %eax,%ecx"},
"+0x42":{"t":"call <std::allocator<char>::~allocator()>"},
"+0x47":{"t":"mov %ebx,%eax"},
"+0x49":{"t":"mov %eax,(%esp)"},
"+0x4c":{"t":"call <_Unwind_Resume>"},
"+0x51":{"t":"mov -0x1c(%ebp),%eax"},
"+0x54":{"t":"mov -0x4(%ebp),%ebx"},
"+0x57":{"t":"leave"},
"+0x58":{"t":"ret $0x4"},
"+0x5b":{"t":"nop"},
"+0x5c":{"t":"xchg %ax,%ax"},
"+0x5e":{"t":"xchg %ax,%ax"},
"+0x60":{"t":"xchg %ax,%ax"},
"+0x62":{"t":"xchg %ax,%ax"},
"+0x64":{"t":"xchg %ax,%ax"},
"+0x66":{"t":"xchg %ax,%ax"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":28,
"table":{
"address":"430198",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":28,
"table":{
"address":"43018c",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":8,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":4,"type":"function * *"},"jmeno":{"size":24,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":4},
"size":28,
"table":{
"address":"4301a4",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":8,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}}}},
"x86-64":{
"experiments":{
"fauna1_early_zvuky":{
"calls":{
"Zvire::Tisk() const":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"changed":{
"zvire.h":{
"lines":[15,33,39],
"was":{
"15":"    virtual int Zvuky() const { return 10; }",
"33":"    int Zvuky() const override { return 11; }",
"39":"    int Zvuky() const override { return 12; }"}}},
"functions":{
"main":{
"a":"4018b0",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"sub $0x18,%rsp"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj",
"code":{
"+0x4":{"t":"mov %rsp,%rdi"},
"+0x7":{"t":"movl $0x736570,(%rsp)"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0xe":{"j":"+0xa80","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["zvire.h:38","fauna1.cpp:13"],
"in":"Kocka::Inicializuj",
"code":{
"+0x13":{"t":"lea 0x8(%rsp),%rdi"},
"+0x18":{"t":"mov $0x61,%eax"},
"+0x1d":{"t":"movl $0x6b636f6b,0x8(%rsp)"},
"+0x25":{"t":"mov %ax,0xc(%rsp)"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x2a":{"j":"+0xa80","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["stdio.h:49","fauna1.cpp:16"],
"in":"main",
"code":{
"+0x2f":{"t":"mov <stdin>(%rip),%rdi"}}},
{
"at":["stdio.h:49","fauna1.cpp:16"],
"in":"getchar",
"code":{
"+0x36":{"t":"call <_IO_getc>"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x3b":{"t":"xor %eax,%eax"},
"+0x3d":{"t":"add $0x18,%rsp"},
"+0x41":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"402330",
"code":[
{
"at":["zvire.h:17"],
"code":{
"+0x0":{"t":"push %rbx"},
"+0x1":{"t":"mov %rdi,%rbx"},
"+0x4":{"t":"sub $0x10,%rsp"}}},
{
"at":["__string:355","zvire.h:19"],
"in":"std::__1::char_traits<…>::length(char const*)",
"code":{
"+0x8":{"t":"call <_init+0xe8>"}}},
{
"at":["ostream:865","zvire.h:19"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0xd":{"t":"mov %rbx,%rsi"},
"+0x10":{"t":"lea <std::__1::cout>(%rip),%rbx"}}},
{
"at":["__string:355","zvire.h:19"],
"in":"std::__1::char_traits<…>::length(char const*)",
"code":{
"+0x17":{"t":"mov %rax,%rdx"}}},
{
"at":["ostream:865","zvire.h:19"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0x1a":{"t":"mov %rbx,%rdi"},
"+0x1d":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["ostream:865","zvire.h:21"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0x22":{"t":"mov %rbx,%rdi"},
"+0x25":{"t":"mov $0x8,%edx"},
"+0x2a":{"t":"lea <_fini+0xba8>(%rip),%rsi"},
"+0x31":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["ostream:791","zvire.h:26"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char)",
"code":{
"+0x36":{"t":"lea 0xf(%rsp),%rsi"},
"+0x3b":{"t":"mov %rbx,%rdi"},
"+0x3e":{"t":"mov $0x1,%edx"},
"+0x43":{"t":"movb $0xa,0xf(%rsp)"},
"+0x48":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0x4d":{"t":"add $0x10,%rsp"},
"+0x51":{"t":"pop %rbx"},
"+0x52":{"t":"ret"}}}]}},
"original_prints":["pes steka","kocka mnouka"],
"original_sizes":{},
"pairs":[
{
"caller":"",
"change":"gone",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:20",
"now":null,
"was":"through the table"},
{
"caller":"",
"change":"gone",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:22",
"now":null,
"was":"through the table"},
{
"caller":"",
"change":"gone",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:22",
"now":null,
"was":"through the table"},
{
"caller":"",
"change":"gone",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:24",
"now":null,
"was":"through the table"},
{
"caller":"",
"change":"gone",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:24",
"now":null,
"was":"through the table"},
{
"caller":"",
"change":"unchanged",
"fn":"main",
"line":"fauna1.cpp:12",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"main",
"line":"fauna1.cpp:14",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"}],
"prints":["pes nezname","kocka nezname"],
"program":"fauna1",
"question":"What do the dog and the cat print now?",
"sizes":{},
"sources":{
"zvire.h":[
"// zvire.h: the animals of fauna1. The one late-bound operation, Zvuky, answers with a sound",
"// code; Tisk, written once in Zvire, turns the code into a word as it prints.",
"#pragma once",
"",
"#include <cstring>",
"#include <iostream>",
"",
"class Zvire {",
"public:",
"    char jmeno[8];",
"",
"    // Not virtual: the one that runs is that of the type the caller sees.",
"    void Inicializuj() { std::strcpy(jmeno, \"zvire\"); }",
"",
"    int Zvuky() const { return 10; }",
"",
"    void Tisk() const",
"    {",
"        std::cout << jmeno;",
"        if (Zvuky() == 10)",
"            std::cout << \" nezname\";",
"        if (Zvuky() == 11)",
"            std::cout << \" steka\";",
"        if (Zvuky() == 12)",
"            std::cout << \" mnouka\";",
"        std::cout << '\\n';",
"    }",
"};",
"",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { std::strcpy(jmeno, \"pes\"); }",
"    int Zvuky() const { return 11; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { std::strcpy(jmeno, \"kocka\"); }",
"    int Zvuky() const { return 12; }",
"};"]},
"title":"fauna1, virtual taken off Zvuky",
"types":{
"Kocka":{"fields":{},"members":{},"size":8,"table":null},
"Pes":{"fields":{},"members":{},"size":8,"table":null},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"jmeno":0},
"size":8,
"table":null}}},
"fauna_cat_through_tisk":{
"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"changed":{"beh.cpp":{"lines":[23],"was":{"23":"    rtl::write_line(kocka.jmeno, kocka.Zvuky());"}}},
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbx,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbp,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbx,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbp,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbx,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbp,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"4018b0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x68e>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%edx"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %dx,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x66":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x6b":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x6f":{"t":"lea 0x10(%rsp),%rbx"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"},
"+0x7b":{"t":"mov <(anonymous namespace)::pes>(%rip),%rsi"},
"+0x82":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x91":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9a":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa2":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xac":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb0":{"t":"cmp %rbx,%rdi"},
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb5":{"t":"mov 0x10(%rsp),%rax"},
"+0xba":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbe":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc3":{"t":"mov $0x20,%edi"},
"+0xc8":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xcd":{"t":"lea <_fini+0x695>(%rip),%rcx"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xd4":{"t":"lea 0x10(%rax),%rdx"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xd8":{"t":"movq $0x0,0x8(%rax)"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe0":{"t":"mov %rdx,(%rax)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xe3":{"t":"movb $0x0,0x10(%rax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xe7":{"t":"cmp %rcx,%rdx"},
"+0xea":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xf0":{"t":"movl $0x7269765a,0x10(%rax)"},
"+0xf7":{"t":"movl $0x20206572,0x3(%rdx)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xfe":{"t":"movq $0x7,0x8(%rax)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x106":{"t":"mov %rbx,%rcx"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x109":{"t":"movb $0x0,0x7(%rdx)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x10d":{"t":"mov (%rax),%rsi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x110":{"t":"mov $0x7,%edx"},
"+0x115":{"t":"mov 0x8(%rax),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x119":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11d":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x125":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x12e":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x136":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x13b":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x140":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x144":{"t":"cmp %rbx,%rdi"},
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x149":{"t":"mov 0x10(%rsp),%rax"},
"+0x14e":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x152":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x157":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x15e":{"t":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x165":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x16c":{"t":"cmp %r13,%rcx"},
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x178":{"t":"cmp $0x7,%rax"},
"+0x17c":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x182":{"t":"lea <_fini+0x69d>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x189":{"t":"cmp %rcx,%rsi"},
"+0x18c":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x192":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x19c":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x19f":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["zvire.h:19","beh.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1a6":{"t":"mov $0x7,%edx"},
"+0x1ab":{"t":"mov %rbx,%rcx"},
"+0x1ae":{"t":"mov %rbp,%rsi"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b1":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1bc":{"t":"movb $0x0,0x8(%rbp)"}}},
{
"at":["zvire.h:19","beh.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1c0":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1c7":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1cf":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1d3":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1db":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e4":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1e9":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1ee":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1f2":{"t":"cmp %rbx,%rdi"},
"+0x1f5":{"j":"+0x205","t":"je <tri_zvirata()+0x205>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f7":{"t":"mov 0x10(%rsp),%rax"},
"+0x1fc":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x200":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x205":{"t":"add $0x28,%rsp"},
"+0x209":{"t":"pop %rbx"},
"+0x20a":{"t":"pop %rbp"},
"+0x20b":{"t":"pop %r12"},
"+0x20d":{"t":"pop %r13"},
"+0x20f":{"t":"ret"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x210":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x214":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"cmp $0x6,%rbp"},
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x21e":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x223":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x228":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x22d":{"t":"mov <(anonymous namespace)::pes>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x234":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x23a":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x23d":{"t":"mov $0x2020,%eax"},
"+0x242":{"t":"mov %ax,0x4(%rbx)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x246":{"t":"cmp %r12,%rdi"},
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x24b":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"},
"+0x252":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x256":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x25b":{"t":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x262":{"t":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x270":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x274":{"t":"cmp %rsi,%rax"},
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x27d":{"t":"cmp $0x5,%rdx"},
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x287":{"t":"lea <_fini+0x694>(%rip),%rdi"},
"+0x28e":{"t":"cmp %rdi,%rax"},
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"cmp %rax,%rsi"},
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2a3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2a6":{"t":"mov %edx,(%rcx)"},
"+0x2a8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2ac":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2b0":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c9":{"t":"cmp $0x8,%r12"},
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2cf":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2da":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2df":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2e6":{"t":"mov %rax,%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2e9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x2f3":{"t":"mov %rax,0x0(%rbp)"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2f7":{"t":"cmp %r13,%rdi"},
"+0x2fa":{"j":"+0x30c","t":"je <tri_zvirata()+0x30c>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2fc":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"},
"+0x303":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x307":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x30c":{"t":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x313":{"t":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x31a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x31f":{"t":"nop"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x320":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x324":{"t":"cmp %rsi,%rax"},
"+0x327":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32d":{"t":"cmp $0x7,%rdx"},
"+0x331":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x337":{"t":"lea <_fini+0x6a5>(%rip),%rdi"},
"+0x33e":{"t":"cmp %rdi,%rax"},
"+0x341":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"cmp %rax,%rsi"},
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x350":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x353":{"t":"mov 0x8(%rsi),%rax"},
"+0x357":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x35a":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x361":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x366":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x370":{"t":"lea <_fini+0x69c>(%rip),%rcx"},
"+0x377":{"t":"cmp %rcx,%rdx"},
"+0x37a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x380":{"t":"mov 0x17(%rax),%esi"},
"+0x383":{"t":"mov 0x1a(%rax),%ecx"},
"+0x386":{"t":"mov %esi,0x10(%rax)"},
"+0x389":{"t":"mov %ecx,0x3(%rdx)"},
"+0x38c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x391":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x398":{"t":"sub %rsi,%rax"},
"+0x39b":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x39e":{"t":"cmp $0x1,%rax"},
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"mov %rcx,%rdi"},
"+0x3ab":{"t":"mov %rax,%rdx"},
"+0x3ae":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3b3":{"t":"mov $0x6,%edx"},
"+0x3b8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3bb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3be":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3c2":{"t":"cmp $0x1,%rdx"},
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3c8":{"t":"test %rdx,%rdx"},
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3cd":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3e0":{"t":"sub %rsi,%rax"},
"+0x3e3":{"t":"mov %rax,%rbp"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3e6":{"t":"cmp $0x1,%rax"},
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ec":{"t":"mov %rcx,%rdi"},
"+0x3ef":{"t":"mov %rax,%rdx"},
"+0x3f2":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f7":{"t":"mov $0x8,%edx"},
"+0x3fc":{"t":"sub %rbp,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ff":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x402":{"t":"lea (%rax,%rbp,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x406":{"t":"cmp $0x1,%rdx"},
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x40c":{"t":"test %rdx,%rdx"},
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x411":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x418":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x41d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x421":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x423":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x432":{"t":"lea 0x1(%rcx),%rdi"},
"+0x436":{"t":"mov $0x5,%edx"},
"+0x43b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x43f":{"t":"call <_init+0x38>"},
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x446":{"t":"movzbl 0x8(%rax),%eax"},
"+0x44a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x44c":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x453":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x458":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x45b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x45f":{"t":"mov $0x7,%edx"},
"+0x464":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x468":{"t":"call <_init+0x38>"},
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46f":{"t":"mov %rax,%rbp"},
"+0x472":{"j":"-0x7b0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x477":{"t":"mov %rax,%rbp"},
"+0x47a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbp"},
"+0x482":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]}},
"original_prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"original_sizes":{"kocka":32,"pes":32},
"pairs":[],
"prints":["Pes   nezname","Zvire  nezname","Kocka   nezname"],
"program":"fauna",
"question":"What does the cat print now?",
"sizes":{"kocka":32,"pes":32},
"sources":{
"beh.cpp":[
"// beh.cpp: the animals and the wait that fauna and fauna_b share.",
"#include \"beh.h\"",
"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"Pes pes;",
"Kocka kocka;",
"",
"}  // namespace",
"",
"void tri_zvirata()",
"{",
"    pes.Inicializuj();",
"    pes.Tisk();",
"",
"    Zvire *zvire = new Zvire;",
"    zvire->Inicializuj();",
"    zvire->Tisk();",
"",
"    kocka.Inicializuj();",
"    kocka.Tisk();",
"}",
"",
"void cekej() { rtl::skip_line(); }"]},
"title":"fauna, the cat printed through Tisk",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna_dog_zvuky":{
"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"changed":{"zvire.h":{"lines":[27],"was":{"27":"};"}}},
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbx,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbp,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbx,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbp,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbx,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbp,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"4018b0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x218","t":"jbe <tri_zvirata()+0x218>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x68e>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x280","t":"jae <tri_zvirata()+0x280>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%esi"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %si,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x66":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x6b":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x6f":{"t":"lea 0x10(%rsp),%rbx"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"},
"+0x7b":{"t":"mov <(anonymous namespace)::pes>(%rip),%rsi"},
"+0x82":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x91":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9a":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa2":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xac":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb0":{"t":"cmp %rbx,%rdi"},
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb5":{"t":"mov 0x10(%rsp),%rax"},
"+0xba":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbe":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc3":{"t":"mov $0x20,%edi"},
"+0xc8":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xcd":{"t":"lea <_fini+0x695>(%rip),%rcx"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xd4":{"t":"lea 0x10(%rax),%rdx"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xd8":{"t":"movq $0x0,0x8(%rax)"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe0":{"t":"mov %rdx,(%rax)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xe3":{"t":"movb $0x0,0x10(%rax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xe7":{"t":"cmp %rcx,%rdx"},
"+0xea":{"j":"+0x380","t":"je <tri_zvirata()+0x380>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xf0":{"t":"movl $0x7269765a,0x10(%rax)"},
"+0xf7":{"t":"movl $0x20206572,0x3(%rdx)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xfe":{"t":"movq $0x7,0x8(%rax)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x106":{"t":"mov %rbx,%rcx"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x109":{"t":"movb $0x0,0x7(%rdx)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x10d":{"t":"mov (%rax),%rsi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x110":{"t":"mov $0x7,%edx"},
"+0x115":{"t":"mov 0x8(%rax),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x119":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11d":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x125":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x12e":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x136":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x13b":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x140":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x144":{"t":"cmp %rbx,%rdi"},
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x149":{"t":"mov 0x10(%rsp),%rax"},
"+0x14e":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x152":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x157":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x15e":{"t":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x165":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x16c":{"t":"cmp %r13,%rcx"},
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x178":{"t":"cmp $0x7,%rax"},
"+0x17c":{"j":"+0x2d0","t":"jbe <tri_zvirata()+0x2d0>"}}},
{
"at":["stl_function.h:457","zvire.h:32","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x182":{"t":"lea <_fini+0x69d>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x189":{"t":"cmp %rcx,%rsi"},
"+0x18c":{"j":"+0x330","t":"jae <tri_zvirata()+0x330>"}}},
{
"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x192":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x19c":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x19f":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1a6":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1ab":{"t":"mov $0x6,%edx"},
"+0x1b0":{"t":"mov %rbx,%rcx"},
"+0x1b3":{"t":"mov %rbp,%rsi"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b6":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c1":{"t":"movb $0x0,0x8(%rbp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1c5":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:33","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1cc":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1d0":{"t":"movl $0x756f6e6d,0x10(%rsp)"},
"+0x1d8":{"t":"mov %ax,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:33","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1dd":{"t":"movq $0x6,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:33","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e6":{"t":"movb $0x0,0x16(%rsp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1eb":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1f4":{"t":"cmp %rbx,%rdi"},
"+0x1f7":{"j":"+0x207","t":"je <tri_zvirata()+0x207>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f9":{"t":"mov 0x10(%rsp),%rax"},
"+0x1fe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x202":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x207":{"t":"add $0x28,%rsp"},
"+0x20b":{"t":"pop %rbx"},
"+0x20c":{"t":"pop %rbp"},
"+0x20d":{"t":"pop %r12"},
"+0x20f":{"t":"pop %r13"},
"+0x211":{"t":"ret"},
"+0x212":{"t":"nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x21c":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x220":{"t":"cmp $0x6,%rbp"},
"+0x224":{"j":"+0x230","t":"ja <tri_zvirata()+0x230>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x226":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x22b":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x230":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x235":{"t":"mov <(anonymous namespace)::pes>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x23c":{"t":"mov $0x2020,%edx"},
"+0x241":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x247":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x24a":{"t":"mov %dx,0x4(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x24e":{"t":"cmp %r12,%rdi"},
"+0x251":{"j":"+0x263","t":"je <tri_zvirata()+0x263>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x253":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"},
"+0x25a":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x25e":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x263":{"t":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x26a":{"t":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x271":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x276":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x280":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x284":{"t":"cmp %rsi,%rax"},
"+0x287":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x28d":{"t":"cmp $0x5,%rdx"},
"+0x291":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"lea <_fini+0x694>(%rip),%rdi"},
"+0x29e":{"t":"cmp %rdi,%rax"},
"+0x2a1":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a7":{"t":"cmp %rax,%rsi"},
"+0x2aa":{"j":"+0x3a8","t":"jb <tri_zvirata()+0x3a8>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2b6":{"t":"mov %edx,(%rcx)"},
"+0x2b8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2bc":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2c0":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2cc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d9":{"t":"cmp $0x8,%r12"},
"+0x2dd":{"j":"+0x2ea","t":"ja <tri_zvirata()+0x2ea>"}}},
{
"at":["basic_string.tcc:327","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2df":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2e5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2ea":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ef":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2f6":{"t":"mov %rax,%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2f9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x303":{"t":"mov %rax,0x0(%rbp)"}}},
{
"at":["basic_string.h:285","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x307":{"t":"cmp %r13,%rdi"},
"+0x30a":{"j":"+0x31c","t":"je <tri_zvirata()+0x31c>"}}},
{
"at":["basic_string.h:292","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x30c":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"},
"+0x313":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:32","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x317":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x31c":{"t":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x323":{"t":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x32f":{"t":"nop"}}},
{
"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x330":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x334":{"t":"cmp %rsi,%rax"},
"+0x337":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:513","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x33d":{"t":"cmp $0x7,%rdx"},
"+0x341":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:519","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"lea <_fini+0x6a5>(%rip),%rdi"},
"+0x34e":{"t":"cmp %rdi,%rax"},
"+0x351":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:521","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x357":{"t":"cmp %rax,%rsi"},
"+0x35a":{"j":"+0x3f0","t":"jb <tri_zvirata()+0x3f0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x360":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x363":{"t":"mov 0x8(%rsi),%rax"},
"+0x367":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x36a":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x371":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x376":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x380":{"t":"lea <_fini+0x69c>(%rip),%rcx"},
"+0x387":{"t":"cmp %rcx,%rdx"},
"+0x38a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x390":{"t":"mov 0x17(%rax),%esi"},
"+0x393":{"t":"mov 0x1a(%rax),%ecx"},
"+0x396":{"t":"mov %esi,0x10(%rax)"},
"+0x399":{"t":"mov %ecx,0x3(%rdx)"},
"+0x39c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x3a1":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"sub %rsi,%rax"},
"+0x3ab":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3ae":{"t":"cmp $0x1,%rax"},
"+0x3b2":{"j":"+0x43f","t":"je <tri_zvirata()+0x43f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3b8":{"t":"mov %rcx,%rdi"},
"+0x3bb":{"t":"mov %rax,%rdx"},
"+0x3be":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3c3":{"t":"mov $0x6,%edx"},
"+0x3c8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3cb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3ce":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3d2":{"t":"cmp $0x1,%rdx"},
"+0x3d6":{"j":"+0x42d","t":"je <tri_zvirata()+0x42d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d8":{"t":"test %rdx,%rdx"},
"+0x3db":{"j":"+0x44b","t":"jne <tri_zvirata()+0x44b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3dd":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3e4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3e9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f0":{"t":"sub %rsi,%rax"},
"+0x3f3":{"t":"mov %rax,%rbp"}}},
{
"at":["basic_string.h:430","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3f6":{"t":"cmp $0x1,%rax"},
"+0x3fa":{"j":"+0x468","t":"je <tri_zvirata()+0x468>"}}},
{
"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3fc":{"t":"mov %rcx,%rdi"},
"+0x3ff":{"t":"mov %rax,%rdx"},
"+0x402":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x407":{"t":"mov $0x8,%edx"},
"+0x40c":{"t":"sub %rbp,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x40f":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x412":{"t":"lea (%rax,%rbp,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x416":{"t":"cmp $0x1,%rdx"},
"+0x41a":{"j":"+0x456","t":"je <tri_zvirata()+0x456>"}}},
{
"at":["char_traits.h:425","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x41c":{"t":"test %rdx,%rdx"},
"+0x41f":{"j":"+0x474","t":"jne <tri_zvirata()+0x474>"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x421":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x428":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x431":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x433":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x442":{"t":"lea 0x1(%rcx),%rdi"},
"+0x446":{"t":"mov $0x5,%edx"},
"+0x44b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x44f":{"t":"call <_init+0x38>"},
"+0x454":{"j":"+0x3dd","t":"jmp <tri_zvirata()+0x3dd>"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x456":{"t":"movzbl 0x8(%rax),%eax"},
"+0x45a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x45c":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:355","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x463":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x468":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x46b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x46f":{"t":"mov $0x7,%edx"},
"+0x474":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x478":{"t":"call <_init+0x38>"},
"+0x47d":{"j":"+0x421","t":"jmp <tri_zvirata()+0x421>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbp"},
"+0x482":{"j":"-0x7b0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x487":{"t":"mov %rax,%rbp"},
"+0x48a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x48f":{"t":"mov %rax,%rbp"},
"+0x492":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]}},
"original_prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"original_sizes":{"kocka":32,"pes":32},
"pairs":[],
"prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"program":"fauna",
"question":"What does the dog print now?",
"sizes":{"kocka":32,"pes":32},
"sources":{
"zvire.h":[
"// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is",
"// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.",
"#pragma once",
"",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    void Inicializuj() { jmeno = \"Zvire  \"; }",
"    std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"};",
"",
"// The dog has no sound of its own: it keeps Zvire's.",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Pes   \"; }",
"    std::string Zvuky() const { return \"steka\"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Kocka   \"; }",
"    std::string Zvuky() const { return \"mnouka\"; }",
"};"]},
"title":"fauna, the dog given its own Zvuky",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna_virtual_cat_through_tisk":{
"calls":{
"tri_zvirata()":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov %rbx,%rsi","this","%rsi"],
["movb $0x0,0x7(%rax)","other","0x7(%rax)"],
["mov (%rbx),%rax","pointer","%rax"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":1}}},
"changed":{
"beh.cpp":{"lines":[23],"was":{"23":"    rtl::write_line(kocka.jmeno, kocka.Zvuky());"}},
"zvire.h":{"lines":[14],"was":{"14":"    std::string Zvuky() const { return \"nezname\"; }"}}},
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbp,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbx,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbp,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbx,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbp,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbx,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"4018e0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x18>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x5ce>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%esi"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %si,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x66":{"t":"lea 0x10(%rsp),%rbp"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x6b":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x70":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdi"},
"+0x7b":{"t":"mov %rbp,%rcx"},
"+0x7e":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rsi"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbp,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x91":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9a":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa2":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xac":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb0":{"t":"cmp %rbp,%rdi"},
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb5":{"t":"mov 0x10(%rsp),%rax"},
"+0xba":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbe":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc3":{"t":"mov $0x28,%edi"},
"+0xc8":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xcd":{"t":"lea <_fini+0x5d5>(%rip),%rdx"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xd4":{"t":"mov %rax,%rbx"}}},
{
"at":["zvire.h:9","beh.cpp:18"],
"in":"Zvire::Zvire",
"code":{
"+0xd7":{"t":"lea <vtable for Zvire+0x10>(%rip),%rax"},
"+0xde":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xe1":{"t":"lea 0x18(%rbx),%rax"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe5":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xe9":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xf1":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xf5":{"t":"cmp %rdx,%rax"},
"+0xf8":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xfe":{"t":"movl $0x7269765a,0x18(%rbx)"},
"+0x105":{"t":"movl $0x20206572,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x10c":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:18","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x114":{"t":"mov %rsp,%rdi"},
"+0x117":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x11a":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:18","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x11e":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x121":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x123":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:19","beh.cpp:20"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x127":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x12b":{"t":"mov 0x8(%rsp),%rdx"},
"+0x130":{"t":"mov (%rsp),%rcx"},
"+0x134":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x139":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x13d":{"t":"cmp %rbp,%rdi"},
"+0x140":{"j":"+0x150","t":"je <tri_zvirata()+0x150>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x142":{"t":"mov 0x10(%rsp),%rax"},
"+0x147":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x14b":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x150":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x157":{"t":"lea <(anonymous namespace)::kocka+0x18>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x15e":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x165":{"t":"cmp %r13,%rcx"},
"+0x168":{"j":"+0x17b","t":"je <tri_zvirata()+0x17b>"},
"+0x16a":{"t":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x171":{"t":"cmp $0x7,%rax"},
"+0x175":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x17b":{"t":"lea <_fini+0x5dd>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x182":{"t":"cmp %rcx,%rsi"},
"+0x185":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x18b":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x195":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x198":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:32","zvire.h:18","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x19f":{"t":"mov $0x616b,%eax"}}},
{
"at":["zvire.h:19","beh.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1a4":{"t":"mov $0x6,%edx"},
"+0x1a9":{"t":"mov %rbp,%rcx"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1ac":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1b7":{"t":"movb $0x0,0x8(%rbx)"}}},
{
"at":["zvire.h:19","beh.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1bb":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdi"},
"+0x1c2":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rsi"}}},
{
"at":["basic_string.h:200","zvire.h:32","zvire.h:18","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1c9":{"t":"mov %rbp,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:32","zvire.h:18","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1cd":{"t":"movl $0x756f6e6d,0x10(%rsp)"},
"+0x1d5":{"t":"mov %ax,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:32","zvire.h:18","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1da":{"t":"movq $0x6,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:32","zvire.h:18","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e3":{"t":"movb $0x0,0x16(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1e8":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1ed":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1f1":{"t":"cmp %rbp,%rdi"},
"+0x1f4":{"j":"+0x204","t":"je <tri_zvirata()+0x204>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f6":{"t":"mov 0x10(%rsp),%rax"},
"+0x1fb":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1ff":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x204":{"t":"add $0x28,%rsp"},
"+0x208":{"t":"pop %rbx"},
"+0x209":{"t":"pop %rbp"},
"+0x20a":{"t":"pop %r12"},
"+0x20c":{"t":"pop %r13"},
"+0x20e":{"t":"ret"},
"+0x20f":{"t":"nop"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x210":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x214":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"cmp $0x6,%rbp"},
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x21e":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x223":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x228":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x22d":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x234":{"t":"mov $0x2020,%edx"},
"+0x239":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x23f":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x242":{"t":"mov %dx,0x4(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x246":{"t":"cmp %r12,%rdi"},
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x24b":{"t":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"},
"+0x252":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x256":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x25b":{"t":"mov %rbx,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x262":{"t":"mov %rbp,<(anonymous namespace)::pes+0x18>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x270":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x274":{"t":"cmp %rsi,%rax"},
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x27d":{"t":"cmp $0x5,%rdx"},
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x287":{"t":"lea <_fini+0x5d4>(%rip),%rdi"},
"+0x28e":{"t":"cmp %rdi,%rax"},
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"cmp %rax,%rsi"},
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2a3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2a6":{"t":"mov %edx,(%rcx)"},
"+0x2a8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2ac":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2b0":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c9":{"t":"cmp $0x8,%r12"},
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2cf":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2da":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2df":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2e6":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2e9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x2f3":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2f6":{"t":"cmp %r13,%rdi"},
"+0x2f9":{"j":"+0x30b","t":"je <tri_zvirata()+0x30b>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2fb":{"t":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"},
"+0x302":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x306":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x30b":{"t":"mov %rbx,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x312":{"t":"mov %r12,<(anonymous namespace)::kocka+0x18>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x319":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x31e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x320":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x324":{"t":"cmp %rsi,%rax"},
"+0x327":{"j":"+0x18b","t":"jb <tri_zvirata()+0x18b>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32d":{"t":"cmp $0x7,%rdx"},
"+0x331":{"j":"+0x18b","t":"ja <tri_zvirata()+0x18b>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x337":{"t":"lea <_fini+0x5e5>(%rip),%rdi"},
"+0x33e":{"t":"cmp %rdi,%rax"},
"+0x341":{"j":"+0x18b","t":"jae <tri_zvirata()+0x18b>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"cmp %rax,%rsi"},
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x350":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x353":{"t":"mov 0x8(%rsi),%rax"},
"+0x357":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x35a":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x361":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x366":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x370":{"t":"lea <_fini+0x5dc>(%rip),%rdx"},
"+0x377":{"t":"cmp %rdx,%rax"},
"+0x37a":{"j":"+0xfe","t":"jae <tri_zvirata()+0xfe>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x380":{"t":"mov 0x1f(%rbx),%ecx"},
"+0x383":{"t":"mov 0x22(%rbx),%edx"},
"+0x386":{"t":"mov %ecx,0x18(%rbx)"},
"+0x389":{"t":"mov %edx,0x3(%rax)"},
"+0x38c":{"j":"+0x10c","t":"jmp <tri_zvirata()+0x10c>"},
"+0x391":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x398":{"t":"sub %rsi,%rax"},
"+0x39b":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x39e":{"t":"cmp $0x1,%rax"},
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"mov %rcx,%rdi"},
"+0x3ab":{"t":"mov %rax,%rdx"},
"+0x3ae":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3b3":{"t":"mov $0x6,%edx"},
"+0x3b8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3bb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3be":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3c2":{"t":"cmp $0x1,%rdx"},
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3c8":{"t":"test %rdx,%rdx"},
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3cd":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3e0":{"t":"sub %rsi,%rax"},
"+0x3e3":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3e6":{"t":"cmp $0x1,%rax"},
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ec":{"t":"mov %rcx,%rdi"},
"+0x3ef":{"t":"mov %rax,%rdx"},
"+0x3f2":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f7":{"t":"mov $0x8,%edx"},
"+0x3fc":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ff":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x402":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x406":{"t":"cmp $0x1,%rdx"},
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x40c":{"t":"test %rdx,%rdx"},
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x411":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x418":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x41d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x421":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x423":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x432":{"t":"lea 0x1(%rcx),%rdi"},
"+0x436":{"t":"mov $0x5,%edx"},
"+0x43b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x43f":{"t":"call <_init+0x38>"},
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x446":{"t":"movzbl 0x8(%rax),%eax"},
"+0x44a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x44c":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x453":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x458":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x45b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x45f":{"t":"mov $0x7,%edx"},
"+0x464":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x468":{"t":"call <_init+0x38>"},
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46f":{"t":"mov %rax,%rbx"},
"+0x472":{"j":"-0x7e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x477":{"t":"mov %rax,%rbx"},
"+0x47a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbx"},
"+0x482":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]},
"Kocka::Zvuky() const":{
"a":"401e00",
"code":[
{
"at":["basic_string.h:241","zvire.h:32"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:32"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:32"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:32"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:32"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:32"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:32"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:32"],
"code":{
"+0x26":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401e30",
"code":[
{
"at":["basic_string.h:241","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:14"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:14"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:14"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:14"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:14"],
"code":{
"+0x24":{"t":"ret"}}}]}},
"original_prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"original_sizes":{"kocka":32,"pes":32},
"pairs":[
{
"caller":"beh.cpp:20",
"change":"through the table",
"fn":"tri_zvirata()",
"line":"zvire.h:18",
"now":"through the table",
"was":null}],
"prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"program":"fauna",
"question":"What do the cat and the dog print now?",
"sizes":{"kocka":40,"pes":40},
"sources":{
"beh.cpp":[
"// beh.cpp: the animals and the wait that fauna and fauna_b share.",
"#include \"beh.h\"",
"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"Pes pes;",
"Kocka kocka;",
"",
"}  // namespace",
"",
"void tri_zvirata()",
"{",
"    pes.Inicializuj();",
"    pes.Tisk();",
"",
"    Zvire *zvire = new Zvire;",
"    zvire->Inicializuj();",
"    zvire->Tisk();",
"",
"    kocka.Inicializuj();",
"    kocka.Tisk();",
"}",
"",
"void cekej() { rtl::skip_line(); }"],
"zvire.h":[
"// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is",
"// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.",
"#pragma once",
"",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    void Inicializuj() { jmeno = \"Zvire  \"; }",
"    virtual std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"};",
"",
"// The dog has no sound of its own: it keeps Zvire's.",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Pes   \"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Kocka   \"; }",
"    std::string Zvuky() const { return \"mnouka\"; }",
"};"]},
"title":"fauna, both edits",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Zvire::Zvuky() const"]]}},
"Zvire":{
"fields":{"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"fauna_virtual_dog_zvuky":{
"calls":{
"tri_zvirata()":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov %rbx,%rsi","this","%rsi"],
["movb $0x0,0x7(%rax)","other","0x7(%rax)"],
["mov (%rbx),%rax","pointer","%rax"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":1}}},
"changed":{
"zvire.h":{"lines":[14,27],"was":{"14":"    std::string Zvuky() const { return \"nezname\"; }","27":"};"}}},
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbp,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbx,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbp,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbx,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbp,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbx,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"4018e0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x18>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x58e>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%esi"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %si,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:27","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x66":{"t":"lea 0x10(%rsp),%rbp"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x6b":{"t":"mov $0x5,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x70":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdi"},
"+0x7b":{"t":"mov %rbp,%rcx"},
"+0x7e":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rsi"}}},
{
"at":["basic_string.h:200","zvire.h:27","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbp,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:27","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6b657473,0x10(%rsp)"},
"+0x91":{"t":"movb $0x61,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:27","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x96":{"t":"movq $0x5,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:27","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x9f":{"t":"movb $0x0,0x15(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa4":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xa9":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xad":{"t":"cmp %rbp,%rdi"},
"+0xb0":{"j":"+0xc0","t":"je <tri_zvirata()+0xc0>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb2":{"t":"mov 0x10(%rsp),%rax"},
"+0xb7":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbb":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc0":{"t":"mov $0x28,%edi"},
"+0xc5":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xca":{"t":"lea <_fini+0x595>(%rip),%rdx"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xd1":{"t":"mov %rax,%rbx"}}},
{
"at":["zvire.h:9","beh.cpp:18"],
"in":"Zvire::Zvire",
"code":{
"+0xd4":{"t":"lea <vtable for Zvire+0x10>(%rip),%rax"},
"+0xdb":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xde":{"t":"lea 0x18(%rbx),%rax"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe2":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xe6":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xee":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xf2":{"t":"cmp %rdx,%rax"},
"+0xf5":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xfb":{"t":"movl $0x7269765a,0x18(%rbx)"},
"+0x102":{"t":"movl $0x20206572,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x109":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:18","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x111":{"t":"mov %rsp,%rdi"},
"+0x114":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x117":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:18","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x11b":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x11e":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x120":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:19","beh.cpp:20"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x124":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x128":{"t":"mov 0x8(%rsp),%rdx"},
"+0x12d":{"t":"mov (%rsp),%rcx"},
"+0x131":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x136":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x13a":{"t":"cmp %rbp,%rdi"},
"+0x13d":{"j":"+0x14d","t":"je <tri_zvirata()+0x14d>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x13f":{"t":"mov 0x10(%rsp),%rax"},
"+0x144":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x148":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x14d":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x154":{"t":"lea <(anonymous namespace)::kocka+0x18>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x15b":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x162":{"t":"cmp %r13,%rcx"},
"+0x165":{"j":"+0x178","t":"je <tri_zvirata()+0x178>"},
"+0x167":{"t":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x16e":{"t":"cmp $0x7,%rax"},
"+0x172":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{
"at":["stl_function.h:457","zvire.h:32","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x178":{"t":"lea <_fini+0x59d>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x17f":{"t":"cmp %rcx,%rsi"},
"+0x182":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{
"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x188":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x192":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x195":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x19c":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1a1":{"t":"mov $0x6,%edx"},
"+0x1a6":{"t":"mov %rbp,%rcx"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a9":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1b4":{"t":"movb $0x0,0x8(%rbx)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1b8":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdi"},
"+0x1bf":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rsi"}}},
{
"at":["basic_string.h:200","zvire.h:33","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1c6":{"t":"mov %rbp,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1ca":{"t":"movl $0x756f6e6d,0x10(%rsp)"},
"+0x1d2":{"t":"mov %ax,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:33","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1d7":{"t":"movq $0x6,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:33","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e0":{"t":"movb $0x0,0x16(%rsp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1e5":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1ea":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1ee":{"t":"cmp %rbp,%rdi"},
"+0x1f1":{"j":"+0x201","t":"je <tri_zvirata()+0x201>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f3":{"t":"mov 0x10(%rsp),%rax"},
"+0x1f8":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1fc":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x201":{"t":"add $0x28,%rsp"},
"+0x205":{"t":"pop %rbx"},
"+0x206":{"t":"pop %rbp"},
"+0x207":{"t":"pop %r12"},
"+0x209":{"t":"pop %r13"},
"+0x20b":{"t":"ret"},
"+0x20c":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x210":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x214":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"cmp $0x6,%rbp"},
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x21e":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x223":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x228":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x22d":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x234":{"t":"mov $0x2020,%edx"},
"+0x239":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x23f":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x242":{"t":"mov %dx,0x4(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x246":{"t":"cmp %r12,%rdi"},
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x24b":{"t":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"},
"+0x252":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x256":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x25b":{"t":"mov %rbx,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x262":{"t":"mov %rbp,<(anonymous namespace)::pes+0x18>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x270":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x274":{"t":"cmp %rsi,%rax"},
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x27d":{"t":"cmp $0x5,%rdx"},
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x287":{"t":"lea <_fini+0x594>(%rip),%rdi"},
"+0x28e":{"t":"cmp %rdi,%rax"},
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"cmp %rax,%rsi"},
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2a3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2a6":{"t":"mov %edx,(%rcx)"},
"+0x2a8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2ac":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2b0":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c9":{"t":"cmp $0x8,%r12"},
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{
"at":["basic_string.tcc:327","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2cf":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2da":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2df":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2e6":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2e9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x2f3":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:285","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2f6":{"t":"cmp %r13,%rdi"},
"+0x2f9":{"j":"+0x30b","t":"je <tri_zvirata()+0x30b>"}}},
{
"at":["basic_string.h:292","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2fb":{"t":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"},
"+0x302":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:32","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x306":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x30b":{"t":"mov %rbx,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x312":{"t":"mov %r12,<(anonymous namespace)::kocka+0x18>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x319":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"},
"+0x31e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x320":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x324":{"t":"cmp %rsi,%rax"},
"+0x327":{"j":"+0x188","t":"jb <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.tcc:513","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32d":{"t":"cmp $0x7,%rdx"},
"+0x331":{"j":"+0x188","t":"ja <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.tcc:519","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x337":{"t":"lea <_fini+0x5a5>(%rip),%rdi"},
"+0x33e":{"t":"cmp %rdi,%rax"},
"+0x341":{"j":"+0x188","t":"jae <tri_zvirata()+0x188>"}}},
{
"at":["basic_string.tcc:521","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"cmp %rax,%rsi"},
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x350":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x353":{"t":"mov 0x8(%rsi),%rax"},
"+0x357":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x35a":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x361":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"},
"+0x366":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x370":{"t":"lea <_fini+0x59c>(%rip),%rdx"},
"+0x377":{"t":"cmp %rdx,%rax"},
"+0x37a":{"j":"+0xfb","t":"jae <tri_zvirata()+0xfb>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x380":{"t":"mov 0x1f(%rbx),%ecx"},
"+0x383":{"t":"mov 0x22(%rbx),%edx"},
"+0x386":{"t":"mov %ecx,0x18(%rbx)"},
"+0x389":{"t":"mov %edx,0x3(%rax)"},
"+0x38c":{"j":"+0x109","t":"jmp <tri_zvirata()+0x109>"},
"+0x391":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x398":{"t":"sub %rsi,%rax"},
"+0x39b":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x39e":{"t":"cmp $0x1,%rax"},
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"mov %rcx,%rdi"},
"+0x3ab":{"t":"mov %rax,%rdx"},
"+0x3ae":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3b3":{"t":"mov $0x6,%edx"},
"+0x3b8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3bb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3be":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3c2":{"t":"cmp $0x1,%rdx"},
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3c8":{"t":"test %rdx,%rdx"},
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3cd":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3e0":{"t":"sub %rsi,%rax"},
"+0x3e3":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3e6":{"t":"cmp $0x1,%rax"},
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{
"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ec":{"t":"mov %rcx,%rdi"},
"+0x3ef":{"t":"mov %rax,%rdx"},
"+0x3f2":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f7":{"t":"mov $0x8,%edx"},
"+0x3fc":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ff":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x402":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x406":{"t":"cmp $0x1,%rdx"},
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{
"at":["char_traits.h:425","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x40c":{"t":"test %rdx,%rdx"},
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x411":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x418":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x41d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x421":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x423":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x432":{"t":"lea 0x1(%rcx),%rdi"},
"+0x436":{"t":"mov $0x5,%edx"},
"+0x43b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x43f":{"t":"call <_init+0x38>"},
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x446":{"t":"movzbl 0x8(%rax),%eax"},
"+0x44a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x44c":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x453":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x458":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x45b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x45f":{"t":"mov $0x7,%edx"},
"+0x464":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x468":{"t":"call <_init+0x38>"},
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46f":{"t":"mov %rax,%rbx"},
"+0x472":{"j":"-0x7e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x477":{"t":"mov %rax,%rbx"},
"+0x47a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbx"},
"+0x482":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]},
"Pes::Zvuky() const":{
"a":"401e00",
"code":[
{
"at":["basic_string.h:241","zvire.h:27"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:27"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movb $0x61,0x14(%rdi)"}}},
{
"at":["zvire.h:27"],
"code":{
"+0x8":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:27"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xb":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:27"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xe":{"t":"movl $0x6b657473,0x10(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:27"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15":{"t":"movq $0x5,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:27"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d":{"t":"movb $0x0,0x15(%rdi)"}}},
{
"at":["zvire.h:27"],
"code":{
"+0x21":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401e30",
"code":[
{
"at":["basic_string.h:241","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:14"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:14"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:14"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:14"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:14"],
"code":{
"+0x24":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"401e60",
"code":[
{
"at":["basic_string.h:241","zvire.h:33"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:33"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:33"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:33"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:33"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:33"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:33"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:33"],
"code":{
"+0x26":{"t":"ret"}}}]}},
"original_prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"original_sizes":{"kocka":32,"pes":32},
"pairs":[
{
"caller":"beh.cpp:20",
"change":"through the table",
"fn":"tri_zvirata()",
"line":"zvire.h:18",
"now":"through the table",
"was":null}],
"prints":["Pes   steka","Zvire  nezname","Kocka   mnouka"],
"program":"fauna",
"question":"What does the dog print now?",
"sizes":{"kocka":40,"pes":40},
"sources":{
"zvire.h":[
"// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is",
"// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.",
"#pragma once",
"",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    void Inicializuj() { jmeno = \"Zvire  \"; }",
"    virtual std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"};",
"",
"// The dog has no sound of its own: it keeps Zvire's.",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Pes   \"; }",
"    std::string Zvuky() const { return \"steka\"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Kocka   \"; }",
"    std::string Zvuky() const { return \"mnouka\"; }",
"};"]},
"title":"fauna, the dog's own Zvuky, made virtual",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"fauna_virtual_zvuky":{
"calls":{
"tri_zvirata()":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov %rbx,%rsi","this","%rsi"],
["movb $0x0,0x7(%rax)","other","0x7(%rax)"],
["mov (%rbx),%rax","pointer","%rax"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":1}}},
"changed":{"zvire.h":{"lines":[14],"was":{"14":"    std::string Zvuky() const { return \"nezname\"; }"}}},
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbp,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbx,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbp,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbx,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbp,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbx,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"4018e0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x18>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x5ce>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%esi"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %si,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x66":{"t":"lea 0x10(%rsp),%rbp"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x6b":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x70":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdi"},
"+0x7b":{"t":"mov %rbp,%rcx"},
"+0x7e":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rsi"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbp,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x91":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9a":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa2":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xac":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb0":{"t":"cmp %rbp,%rdi"},
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb5":{"t":"mov 0x10(%rsp),%rax"},
"+0xba":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbe":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc3":{"t":"mov $0x28,%edi"},
"+0xc8":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xcd":{"t":"lea <_fini+0x5d5>(%rip),%rdx"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xd4":{"t":"mov %rax,%rbx"}}},
{
"at":["zvire.h:9","beh.cpp:18"],
"in":"Zvire::Zvire",
"code":{
"+0xd7":{"t":"lea <vtable for Zvire+0x10>(%rip),%rax"},
"+0xde":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xe1":{"t":"lea 0x18(%rbx),%rax"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe5":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xe9":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xf1":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xf5":{"t":"cmp %rdx,%rax"},
"+0xf8":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xfe":{"t":"movl $0x7269765a,0x18(%rbx)"},
"+0x105":{"t":"movl $0x20206572,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x10c":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:18","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x114":{"t":"mov %rsp,%rdi"},
"+0x117":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x11a":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:18","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x11e":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x121":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x123":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:19","beh.cpp:20"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x127":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x12b":{"t":"mov 0x8(%rsp),%rdx"},
"+0x130":{"t":"mov (%rsp),%rcx"},
"+0x134":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x139":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x13d":{"t":"cmp %rbp,%rdi"},
"+0x140":{"j":"+0x150","t":"je <tri_zvirata()+0x150>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x142":{"t":"mov 0x10(%rsp),%rax"},
"+0x147":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x14b":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x150":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x157":{"t":"lea <(anonymous namespace)::kocka+0x18>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x15e":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x165":{"t":"cmp %r13,%rcx"},
"+0x168":{"j":"+0x17b","t":"je <tri_zvirata()+0x17b>"},
"+0x16a":{"t":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x171":{"t":"cmp $0x7,%rax"},
"+0x175":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x17b":{"t":"lea <_fini+0x5dd>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x182":{"t":"cmp %rcx,%rsi"},
"+0x185":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x18b":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x195":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x198":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x19f":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1a4":{"t":"mov $0x6,%edx"},
"+0x1a9":{"t":"mov %rbp,%rcx"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1ac":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1b7":{"t":"movb $0x0,0x8(%rbx)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1bb":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdi"},
"+0x1c2":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rsi"}}},
{
"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1c9":{"t":"mov %rbp,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1cd":{"t":"movl $0x756f6e6d,0x10(%rsp)"},
"+0x1d5":{"t":"mov %ax,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1da":{"t":"movq $0x6,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e3":{"t":"movb $0x0,0x16(%rsp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1e8":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1ed":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1f1":{"t":"cmp %rbp,%rdi"},
"+0x1f4":{"j":"+0x204","t":"je <tri_zvirata()+0x204>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f6":{"t":"mov 0x10(%rsp),%rax"},
"+0x1fb":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1ff":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x204":{"t":"add $0x28,%rsp"},
"+0x208":{"t":"pop %rbx"},
"+0x209":{"t":"pop %rbp"},
"+0x20a":{"t":"pop %r12"},
"+0x20c":{"t":"pop %r13"},
"+0x20e":{"t":"ret"},
"+0x20f":{"t":"nop"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x210":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x214":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"cmp $0x6,%rbp"},
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x21e":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x223":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x228":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x22d":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x234":{"t":"mov $0x2020,%edx"},
"+0x239":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x23f":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x242":{"t":"mov %dx,0x4(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x246":{"t":"cmp %r12,%rdi"},
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x24b":{"t":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"},
"+0x252":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x256":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x25b":{"t":"mov %rbx,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x262":{"t":"mov %rbp,<(anonymous namespace)::pes+0x18>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x270":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x274":{"t":"cmp %rsi,%rax"},
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x27d":{"t":"cmp $0x5,%rdx"},
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x287":{"t":"lea <_fini+0x5d4>(%rip),%rdi"},
"+0x28e":{"t":"cmp %rdi,%rax"},
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"cmp %rax,%rsi"},
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2a3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2a6":{"t":"mov %edx,(%rcx)"},
"+0x2a8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2ac":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2b0":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2c9":{"t":"cmp $0x8,%r12"},
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2cf":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2da":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2df":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2e6":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2e9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x2f3":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2f6":{"t":"cmp %r13,%rdi"},
"+0x2f9":{"j":"+0x30b","t":"je <tri_zvirata()+0x30b>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2fb":{"t":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"},
"+0x302":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x306":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x30b":{"t":"mov %rbx,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x312":{"t":"mov %r12,<(anonymous namespace)::kocka+0x18>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x319":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x31e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x320":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x324":{"t":"cmp %rsi,%rax"},
"+0x327":{"j":"+0x18b","t":"jb <tri_zvirata()+0x18b>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32d":{"t":"cmp $0x7,%rdx"},
"+0x331":{"j":"+0x18b","t":"ja <tri_zvirata()+0x18b>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x337":{"t":"lea <_fini+0x5e5>(%rip),%rdi"},
"+0x33e":{"t":"cmp %rdi,%rax"},
"+0x341":{"j":"+0x18b","t":"jae <tri_zvirata()+0x18b>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"cmp %rax,%rsi"},
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x350":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x353":{"t":"mov 0x8(%rsi),%rax"},
"+0x357":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x35a":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x361":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x366":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x370":{"t":"lea <_fini+0x5dc>(%rip),%rdx"},
"+0x377":{"t":"cmp %rdx,%rax"},
"+0x37a":{"j":"+0xfe","t":"jae <tri_zvirata()+0xfe>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x380":{"t":"mov 0x1f(%rbx),%ecx"},
"+0x383":{"t":"mov 0x22(%rbx),%edx"},
"+0x386":{"t":"mov %ecx,0x18(%rbx)"},
"+0x389":{"t":"mov %edx,0x3(%rax)"},
"+0x38c":{"j":"+0x10c","t":"jmp <tri_zvirata()+0x10c>"},
"+0x391":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x398":{"t":"sub %rsi,%rax"},
"+0x39b":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x39e":{"t":"cmp $0x1,%rax"},
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"mov %rcx,%rdi"},
"+0x3ab":{"t":"mov %rax,%rdx"},
"+0x3ae":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3b3":{"t":"mov $0x6,%edx"},
"+0x3b8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3bb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3be":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3c2":{"t":"cmp $0x1,%rdx"},
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3c8":{"t":"test %rdx,%rdx"},
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3cd":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3e0":{"t":"sub %rsi,%rax"},
"+0x3e3":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3e6":{"t":"cmp $0x1,%rax"},
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ec":{"t":"mov %rcx,%rdi"},
"+0x3ef":{"t":"mov %rax,%rdx"},
"+0x3f2":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f7":{"t":"mov $0x8,%edx"},
"+0x3fc":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3ff":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x402":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x406":{"t":"cmp $0x1,%rdx"},
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x40c":{"t":"test %rdx,%rdx"},
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x411":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x418":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x41d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x421":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x423":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x432":{"t":"lea 0x1(%rcx),%rdi"},
"+0x436":{"t":"mov $0x5,%edx"},
"+0x43b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x43f":{"t":"call <_init+0x38>"},
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x446":{"t":"movzbl 0x8(%rax),%eax"},
"+0x44a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x44c":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x453":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x458":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x45b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x45f":{"t":"mov $0x7,%edx"},
"+0x464":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x468":{"t":"call <_init+0x38>"},
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x46f":{"t":"mov %rax,%rbx"},
"+0x472":{"j":"-0x7e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x477":{"t":"mov %rax,%rbx"},
"+0x47a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbx"},
"+0x482":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]},
"Kocka::Zvuky() const":{
"a":"401e00",
"code":[
{
"at":["basic_string.h:241","zvire.h:32"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:32"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:32"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:32"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:32"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:32"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:32"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:32"],
"code":{
"+0x26":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401e30",
"code":[
{
"at":["basic_string.h:241","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:14"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:14"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:14"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:14"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:14"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:14"],
"code":{
"+0x24":{"t":"ret"}}}]}},
"original_prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"original_sizes":{"kocka":32,"pes":32},
"pairs":[
{
"caller":"beh.cpp:20",
"change":"through the table",
"fn":"tri_zvirata()",
"line":"zvire.h:18",
"now":"through the table",
"was":null}],
"prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"program":"fauna",
"question":"What does the dog print now, and what happens to the objects?",
"sizes":{"kocka":40,"pes":40},
"sources":{
"zvire.h":[
"// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is",
"// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.",
"#pragma once",
"",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    void Inicializuj() { jmeno = \"Zvire  \"; }",
"    virtual std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"};",
"",
"// The dog has no sound of its own: it keeps Zvire's.",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Pes   \"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Kocka   \"; }",
"    std::string Zvuky() const { return \"mnouka\"; }",
"};"]},
"title":"fauna, Zvuky made virtual",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Zvire::Zvuky() const"]]}},
"Zvire":{
"fields":{"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"xfauna1x_base_zvuky":{
"calls":{
"beh()":{
"devirtualized":{},
"direct":{"Pes::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Pes::Zvuky() const>","call",""]],"what":"Pes::Zvuky() const"},
{
"kind":"table",
"lines":[
["mov %rbx,%rsi","this","%rsi"],
["mov %r12,%rdi","return slot","%rdi"],
["movb $0x0,0x7(%rax)","other","0x7(%rax)"],
["mov (%rbx),%rax","pointer","%rax"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":2}}},
"changed":{
"xfauna1x.cpp":{"lines":[21],"was":{"21":"    rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"}}},
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x5":{"t":"cmp %rbp,%rdi"},
"+0x8":{"j":"+0x18","t":"je <(anonymous namespace)::beh() [clone .cold]+0x18>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xa":{"t":"mov 0x20(%rsp),%rax"},
"+0xf":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x13":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x18":{"t":"mov %rbx,%rdi"},
"+0x1b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x20":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x25":{"t":"cmp %rbp,%rdi"},
"+0x28":{"j":"+0x38","t":"je <(anonymous namespace)::beh() [clone .cold]+0x38>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2a":{"t":"mov 0x20(%rsp),%rax"},
"+0x2f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x33":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","xfauna1x.cpp:21"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x38":{"t":"mov %rbx,%rdi"},
"+0x3b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x40":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x45":{"t":"cmp %rbp,%rdi"},
"+0x48":{"j":"+0x58","t":"je <(anonymous namespace)::beh() [clone .cold]+0x58>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x4a":{"t":"mov 0x20(%rsp),%rax"},
"+0x4f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x53":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x58":{"t":"mov %rbx,%rdi"},
"+0x5b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x60":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x65":{"t":"lea 0x20(%rsp),%rax"},
"+0x6a":{"t":"cmp %rax,%rdi"},
"+0x6d":{"j":"+0x7d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x7d>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x6f":{"t":"mov 0x20(%rsp),%rax"},
"+0x74":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x78":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x7d":{"t":"mov %rbx,%rdi"},
"+0x80":{"t":"call <_Unwind_Resume>"}}}]},
"beh()":{
"a":"401840",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"push %r15"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x2":{"t":"lea <vtable for Pes+0x10>(%rip),%rax"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x9":{"t":"push %r14"},
"+0xb":{"t":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%r14"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x12":{"t":"movq %rax,%xmm0"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x17":{"t":"push %r13"},
"+0x19":{"t":"lea <vtable for Kocka+0x10>(%rip),%r13"},
"+0x20":{"t":"movq %r14,%xmm2"},
"+0x25":{"t":"push %r12"},
"+0x27":{"t":"movq %r13,%xmm1"},
"+0x2c":{"t":"push %rbp"},
"+0x2d":{"t":"punpcklqdq %xmm2,%xmm1"},
"+0x31":{"t":"push %rbx"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x32":{"t":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rbx"},
"+0x39":{"t":"movq %rbx,%xmm3"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x3e":{"t":"lea -0x18(%rbx),%rsi"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x42":{"t":"punpcklqdq %xmm3,%xmm0"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x46":{"t":"sub $0x38,%rsp"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x4a":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x1f>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x51":{"t":"lea 0x10(%rsp),%r12"},
"+0x56":{"t":"movaps %xmm1,(%rsp)"},
"+0x5a":{"t":"mov %r12,%rdi"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x5d":{"t":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x64":{"t":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x6e":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x79":{"t":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0x1b>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x83":{"j":"+0x330","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x88":{"t":"mov 0x18(%rsp),%rdx"},
"+0x8d":{"t":"mov 0x10(%rsp),%rcx"},
"+0x92":{"t":"mov %rbx,%rsi"},
"+0x95":{"t":"mov $0x7,%edi"},
"+0x9a":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x9f":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xa4":{"t":"lea 0x20(%rsp),%rbp"},
"+0xa9":{"t":"cmp %rbp,%rdi"},
"+0xac":{"j":"+0xbc","t":"je <(anonymous namespace)::beh()+0xbc>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xae":{"t":"mov 0x20(%rsp),%rax"},
"+0xb3":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xb7":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0xbc":{"t":"mov $0x28,%edi"},
"+0xc1":{"t":"call <rtl::allocate(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc6":{"t":"lea <_fini+0x848>(%rip),%rdx"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0xcd":{"t":"mov %rax,%rbx"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0xd0":{"t":"lea <vtable for Zvire+0x10>(%rip),%rax"},
"+0xd7":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xda":{"t":"lea 0x18(%rbx),%rax"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xde":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xe2":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xea":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xee":{"t":"cmp %rdx,%rax"},
"+0xf1":{"j":"+0x270","t":"je <(anonymous namespace)::beh()+0x270>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xf7":{"t":"movl $0x7269765a,0x18(%rbx)"},
"+0xfe":{"t":"movl $0x20206572,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x105":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x10d":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x110":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x113":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x117":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x11a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11c":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x120":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x124":{"t":"mov 0x18(%rsp),%rdx"},
"+0x129":{"t":"mov 0x10(%rsp),%rcx"},
"+0x12e":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x133":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x138":{"t":"cmp %rbp,%rdi"},
"+0x13b":{"j":"+0x14b","t":"je <(anonymous namespace)::beh()+0x14b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x13d":{"t":"mov 0x20(%rsp),%rax"},
"+0x142":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x146":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x14b":{"t":"movdqa (%rsp),%xmm4"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x150":{"t":"mov $0x7,%edx"},
"+0x155":{"t":"mov %rbp,%rcx"},
"+0x158":{"t":"mov %r14,%rsi"},
"+0x15b":{"t":"mov $0x7,%edi"}}},
{
"at":["basic_string.h:200","zvire.h:20","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x160":{"t":"mov %rbp,0x10(%rsp)"}}},
{
"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x165":{"t":"lea <_fini+0x850>(%rip),%r15"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x16c":{"t":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:20","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x176":{"t":"movl $0x6e7a656e,0x20(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x17e":{"t":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0x1b>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x188":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x193":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x1f>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:20","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x19a":{"t":"movl $0x656d616e,0x23(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:20","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a2":{"t":"movq $0x7,0x18(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:20","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1ab":{"t":"movb $0x0,0x27(%rsp)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x1b0":{"t":"movaps %xmm4,<(anonymous namespace)::misto_pro_kocku>(%rip)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x1b7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1bc":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1c1":{"t":"cmp %rbp,%rdi"},
"+0x1c4":{"j":"+0x1d4","t":"je <(anonymous namespace)::beh()+0x1d4>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1c6":{"t":"mov 0x20(%rsp),%rax"},
"+0x1cb":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1cf":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x1d4":{"t":"mov $0x28,%edi"},
"+0x1d9":{"t":"call <rtl::allocate(unsigned long)>"},
"+0x1de":{"t":"mov %rax,%rbx"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x1e1":{"t":"lea 0x18(%rax),%rax"}}},
{
"at":[
"basic_string.h:204",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x1e5":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":[
"basic_string.h:229",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1e9":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":[
"char_traits.h:354",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1f1":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"Kocka::Kocka",
"code":{
"+0x1f5":{"t":"mov %r13,(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x1f8":{"t":"cmp %r15,%rax"},
"+0x1fb":{"j":"+0x298","t":"je <(anonymous namespace)::beh()+0x298>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x201":{"t":"movl $0x6b636f4b,0x18(%rbx)"},
"+0x208":{"t":"movl $0x2020616b,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x20f":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x217":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x21a":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x21d":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x221":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x224":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x226":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x22a":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x22e":{"t":"mov 0x18(%rsp),%rdx"},
"+0x233":{"t":"mov 0x10(%rsp),%rcx"},
"+0x238":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x23d":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x242":{"t":"cmp %rbp,%rdi"},
"+0x245":{"j":"+0x255","t":"je <(anonymous namespace)::beh()+0x255>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x247":{"t":"mov 0x20(%rsp),%rax"},
"+0x24c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x250":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x255":{"t":"add $0x38,%rsp"},
"+0x259":{"t":"pop %rbx"},
"+0x25a":{"t":"pop %rbp"},
"+0x25b":{"t":"pop %r12"},
"+0x25d":{"t":"pop %r13"},
"+0x25f":{"t":"pop %r14"},
"+0x261":{"t":"pop %r15"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x263":{"t":"jmp <rtl::skip_line()>"},
"+0x268":{"t":"nopl 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x270":{"t":"lea <_fini+0x84f>(%rip),%rdx"},
"+0x277":{"t":"cmp %rdx,%rax"},
"+0x27a":{"j":"+0xf7","t":"jae <(anonymous namespace)::beh()+0xf7>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x280":{"t":"mov 0x1f(%rbx),%ecx"},
"+0x283":{"t":"mov 0x22(%rbx),%edx"},
"+0x286":{"t":"mov %ecx,0x18(%rbx)"},
"+0x289":{"t":"mov %edx,0x3(%rax)"},
"+0x28c":{"j":"+0x105","t":"jmp <(anonymous namespace)::beh()+0x105>"},
"+0x291":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x298":{"t":"lea <_fini+0x857>(%rip),%rdx"},
"+0x29f":{"t":"cmp %rdx,%r15"},
"+0x2a2":{"j":"+0x2c0","t":"jb <(anonymous namespace)::beh()+0x2c0>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x2a4":{"t":"movl $0x6b636f4b,<_fini+0x850>(%rip)"},
"+0x2ae":{"t":"movl $0x2020616b,<_fini+0x853>(%rip)"},
"+0x2b8":{"j":"+0x20f","t":"jmp <(anonymous namespace)::beh()+0x20f>"},
"+0x2bd":{"t":"nopl (%rax)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c0":{"t":"mov (%rdx),%edx"},
"+0x2c2":{"t":"mov %edx,<_fini+0x850>(%rip)"},
"+0x2c8":{"t":"mov <_fini+0x85a>(%rip),%edx"},
"+0x2ce":{"t":"mov %edx,<_fini+0x853>(%rip)"},
"+0x2d4":{"j":"+0x20f","t":"jmp <(anonymous namespace)::beh()+0x20f>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2d9":{"t":"mov %rax,%rbx"},
"+0x2dc":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2e1":{"t":"mov %rax,%rbx"},
"+0x2e4":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x20>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2e9":{"t":"mov %rax,%rbx"},
"+0x2ec":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x40>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2f1":{"t":"mov %rax,%rbx"},
"+0x2f4":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x60>"}}}]},
"Kocka::Zvuky() const":{
"a":"401b40",
"code":[
{
"at":["basic_string.h:241","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:51"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x26":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"401b70",
"code":[
{
"at":["basic_string.h:241","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movb $0x61,0x14(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x8":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xb":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xe":{"t":"movl $0x6b657473,0x10(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15":{"t":"movq $0x5,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:43"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d":{"t":"movb $0x0,0x15(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x21":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401ba0",
"code":[
{
"at":["basic_string.h:241","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x24":{"t":"ret"}}}]}},
"original_prints":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"original_sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"pairs":[
{
"caller":"xfauna1x.cpp:15",
"change":"unchanged",
"fn":"beh()",
"line":"zvire.h:24",
"now":"direct: Pes::Zvuky() const",
"was":"direct: Pes::Zvuky() const"},
{
"caller":"xfauna1x.cpp:17",
"change":"unchanged",
"fn":"beh()",
"line":"zvire.h:24",
"now":"through the table",
"was":"through the table"},
{
"caller":"xfauna1x.cpp:23",
"change":"unchanged",
"fn":"beh()",
"line":"zvire.h:24",
"now":"through the table",
"was":"through the table"}],
"prints":["Pes    steka","Zvire  nezname","Kocka  nezname","Kocka  mnouka"],
"program":"xfauna1x",
"question":"What does the third line say now?",
"sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"sources":{
"xfauna1x.cpp":[
"// xfauna1x: a dog, a general animal and two cats; the sound that Tisk reports is chosen by",
"// late binding, so every animal answers with its own word.",
"#include \"rtl.h\"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"// Room for the global dog and cat: all zeros, and so without any binding, until their",
"// constructors run on it.",
"rtl::Storage<Pes> misto_pro_psa;",
"rtl::Storage<Kocka> misto_pro_kocku;",
"",
"void beh()",
"{",
"    Pes::Inicializuj(misto_pro_psa).Tisk();",
"",
"    Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();",
"",
"    // The cat's own Zvuky, called directly and bound early, gives the same word as Tisk would.",
"    const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);",
"    rtl::write_line(kocka.jmeno, kocka.Zvire::Zvuky());",
"",
"    Kocka::Inicializuj()->Tisk();",
"",
"    rtl::skip_line();",
"}",
"",
"}  // namespace",
"",
"int main() { return rtl::run(\"xfauna1x\", beh); }"]},
"title":"xfauna1x, the base's Zvuky named",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"xfauna1x_no_name":{
"calls":{"beh()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"changed":{"zvire.h":{"lines":[33],"was":{"33":"        zvire->jmeno = text;"}}},
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x5":{"t":"cmp %rbx,%rdi"},
"+0x8":{"j":"+0x18","t":"je <(anonymous namespace)::beh() [clone .cold]+0x18>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xa":{"t":"mov 0x20(%rsp),%rax"},
"+0xf":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x13":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","xfauna1x.cpp:21"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x18":{"t":"mov %rbp,%rdi"},
"+0x1b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x20":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x25":{"t":"cmp %rbx,%rdi"},
"+0x28":{"j":"+0x38","t":"je <(anonymous namespace)::beh() [clone .cold]+0x38>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2a":{"t":"mov 0x20(%rsp),%rax"},
"+0x2f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x33":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x38":{"t":"mov %rbp,%rdi"},
"+0x3b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x40":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x45":{"t":"cmp %rbx,%rdi"},
"+0x48":{"j":"+0x58","t":"je <(anonymous namespace)::beh() [clone .cold]+0x58>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x4a":{"t":"mov 0x20(%rsp),%rax"},
"+0x4f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x53":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x58":{"t":"mov %rbp,%rdi"},
"+0x5b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x60":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x65":{"t":"cmp %rbx,%rdi"},
"+0x68":{"j":"+0x78","t":"je <(anonymous namespace)::beh() [clone .cold]+0x78>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x6a":{"t":"mov 0x20(%rsp),%rax"},
"+0x6f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x73":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x78":{"t":"mov %rbp,%rdi"},
"+0x7b":{"t":"call <_Unwind_Resume>"}}}]},
"beh()":{
"a":"401840",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"push %r12"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x2":{"t":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rsi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x9":{"t":"mov $0x5,%edx"},
"+0xe":{"t":"xor %edi,%edi"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x10":{"t":"push %rbp"},
"+0x11":{"t":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%r12"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x18":{"t":"movq %rsi,%xmm3"},
"+0x1d":{"t":"lea <vtable for Kocka+0x10>(%rip),%rbp"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x24":{"t":"push %rbx"},
"+0x25":{"t":"movq %rbp,%xmm1"},
"+0x2a":{"t":"movq %r12,%xmm2"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x2f":{"t":"lea <vtable for Pes+0x10>(%rip),%rax"},
"+0x36":{"t":"movq %rax,%xmm0"},
"+0x3b":{"t":"punpcklqdq %xmm2,%xmm1"},
"+0x3f":{"t":"punpcklqdq %xmm3,%xmm0"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x43":{"t":"sub $0x30,%rsp"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x47":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x4e":{"t":"lea 0x20(%rsp),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x53":{"t":"movl $0x6b657473,0x20(%rsp)"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x5b":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:200","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x5e":{"t":"mov %rbx,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x63":{"t":"movq $0x0,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x6e":{"t":"movb $0x61,0x24(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x73":{"t":"movq $0x5,0x18(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x7c":{"t":"movb $0x0,0x25(%rsp)"},
"+0x81":{"t":"movaps %xmm1,(%rsp)"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x85":{"t":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x8c":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x91":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x96":{"t":"cmp %rbx,%rdi"},
"+0x99":{"j":"+0xa9","t":"je <(anonymous namespace)::beh()+0xa9>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9b":{"t":"mov 0x20(%rsp),%rax"},
"+0xa0":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xa4":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0xa9":{"t":"mov $0x28,%edi"},
"+0xae":{"t":"call <rtl::allocate(unsigned long)>"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0xb3":{"t":"lea <vtable for Zvire+0x10>(%rip),%rcx"}}},
{
"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xba":{"t":"lea 0x18(%rax),%rdx"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0xbe":{"t":"mov %rcx,(%rax)"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xc1":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xc4":{"t":"mov %rdx,0x8(%rax)"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0xc8":{"t":"mov $0x7,%edx"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xcd":{"t":"movq $0x0,0x10(%rax)"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xd5":{"t":"movb $0x0,0x18(%rax)"}}},
{
"at":["char_traits.h:431","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xd9":{"t":"movl $0x6e7a656e,0x20(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xe1":{"t":"movb $0x0,0x27(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xe6":{"t":"movl $0x656d616e,0x23(%rsp)"}}},
{
"at":["basic_string.h:200","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xee":{"t":"mov %rbx,0x10(%rsp)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xf3":{"t":"mov 0x8(%rax),%rsi"}}},
{
"at":["basic_string.h:229","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xf7":{"t":"movq $0x7,0x18(%rsp)"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x100":{"t":"mov 0x10(%rax),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x104":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x109":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x10e":{"t":"cmp %rbx,%rdi"},
"+0x111":{"j":"+0x121","t":"je <(anonymous namespace)::beh()+0x121>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x113":{"t":"mov 0x20(%rsp),%rax"},
"+0x118":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x11c":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x121":{"t":"mov $0x616b,%ecx"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x126":{"t":"movdqa (%rsp),%xmm4"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x12b":{"t":"xor %edi,%edi"},
"+0x12d":{"t":"mov %r12,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x130":{"t":"mov %cx,0x24(%rsp)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x135":{"t":"mov $0x6,%edx"},
"+0x13a":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x13d":{"t":"movq $0x0,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x148":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x14f":{"t":"mov %rbx,0x10(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x154":{"t":"movl $0x756f6e6d,0x20(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15c":{"t":"movq $0x6,0x18(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x165":{"t":"movb $0x0,0x26(%rsp)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x16a":{"t":"movaps %xmm4,<(anonymous namespace)::misto_pro_kocku>(%rip)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x171":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x176":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x17b":{"t":"cmp %rbx,%rdi"},
"+0x17e":{"j":"+0x18e","t":"je <(anonymous namespace)::beh()+0x18e>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x180":{"t":"mov 0x20(%rsp),%rax"},
"+0x185":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x189":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x18e":{"t":"mov $0x28,%edi"},
"+0x193":{"t":"call <rtl::allocate(unsigned long)>"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x198":{"t":"mov %rbx,%rcx"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x19b":{"t":"lea 0x18(%rax),%rdx"}}},
{
"at":[
"basic_string.h:229",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x19f":{"t":"movq $0x0,0x10(%rax)"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x1a7":{"t":"mov %rdx,0x8(%rax)"}}},
{
"at":["char_traits.h:431","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1ab":{"t":"mov $0x616b,%edx"}}},
{
"at":[
"char_traits.h:354",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1b0":{"t":"movb $0x0,0x18(%rax)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"Kocka::Kocka",
"code":{
"+0x1b4":{"t":"mov %rbp,(%rax)"}}},
{
"at":["char_traits.h:431","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1b7":{"t":"mov %dx,0x24(%rsp)"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1bc":{"t":"mov $0x6,%edx"}}},
{
"at":["char_traits.h:431","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1c1":{"t":"movl $0x756f6e6d,0x20(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c9":{"t":"movb $0x0,0x26(%rsp)"}}},
{
"at":["basic_string.h:200","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1ce":{"t":"mov %rbx,0x10(%rsp)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1d3":{"t":"mov 0x8(%rax),%rsi"}}},
{
"at":["basic_string.h:229","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1d7":{"t":"movq $0x6,0x18(%rsp)"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x1e0":{"t":"mov 0x10(%rax),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x1e4":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1e9":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1ee":{"t":"cmp %rbx,%rdi"},
"+0x1f1":{"j":"+0x201","t":"je <(anonymous namespace)::beh()+0x201>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f3":{"t":"mov 0x20(%rsp),%rax"},
"+0x1f8":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1fc":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x201":{"t":"add $0x30,%rsp"},
"+0x205":{"t":"pop %rbx"},
"+0x206":{"t":"pop %rbp"},
"+0x207":{"t":"pop %r12"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x209":{"t":"jmp <rtl::skip_line()>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x20e":{"t":"mov %rax,%rbp"},
"+0x211":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x216":{"t":"mov %rax,%rbp"},
"+0x219":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x20>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x21e":{"t":"mov %rax,%rbp"},
"+0x221":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x40>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x226":{"t":"mov %rax,%rbp"},
"+0x229":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x60>"}}}]},
"Kocka::Zvuky() const":{
"a":"401a70",
"code":[
{
"at":["basic_string.h:241","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:51"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x26":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"401aa0",
"code":[
{
"at":["basic_string.h:241","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movb $0x61,0x14(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x8":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xb":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xe":{"t":"movl $0x6b657473,0x10(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15":{"t":"movq $0x5,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:43"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d":{"t":"movb $0x0,0x15(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x21":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401ad0",
"code":[
{
"at":["basic_string.h:241","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x24":{"t":"ret"}}}]}},
"original_prints":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"original_sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"pairs":[
{
"caller":"xfauna1x.cpp:15",
"change":"inlined",
"fn":"beh()",
"line":"zvire.h:24",
"now":null,
"was":"direct: Pes::Zvuky() const"},
{
"caller":"xfauna1x.cpp:17",
"change":"inlined",
"fn":"beh()",
"line":"zvire.h:24",
"now":null,
"was":"through the table"},
{
"caller":"xfauna1x.cpp:23",
"change":"inlined",
"fn":"beh()",
"line":"zvire.h:24",
"now":null,
"was":"through the table"}],
"prints":["steka","nezname","mnouka","mnouka"],
"program":"xfauna1x",
"question":"What do the lines say now, and which optimized calls of `Zvuky` are left?",
"sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"sources":{
"zvire.h":[
"// zvire.h: the animals of xfauna1x. The one late-bound operation, Zvuky, answers with the",
"// sound word itself; Tisk, written once in Zvire, prints whatever the object's own type says.",
"#pragma once",
"",
"#include <new>",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    // The constructor, in its two forms: in place, on storage that already exists, or",
"    // allocating, on new zero-filled heap storage. Each binds the object to its own type's",
"    // operations and then sets its name.",
"    static Zvire &Inicializuj(rtl::Storage<Zvire> &misto) { return postav(misto, \"Zvire  \"); }",
"    static Zvire *Inicializuj() { return &Inicializuj(rtl::allocate<Zvire>()); }",
"",
"    virtual std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"",
"protected:",
"    template <class Typ>",
"    static Typ &postav(rtl::Storage<Typ> &misto, const char *text)",
"    {",
"        Typ *zvire = new (misto.bytes) Typ;  // binds it: from here on, Zvuky is Typ's",
"        static_cast<void>(text);  // the name is left empty",
"        return *zvire;",
"    }",
"};",
"",
"class Pes : public Zvire {",
"public:",
"    static Pes &Inicializuj(rtl::Storage<Pes> &misto) { return postav(misto, \"Pes    \"); }",
"    static Pes *Inicializuj() { return &Inicializuj(rtl::allocate<Pes>()); }",
"",
"    std::string Zvuky() const override { return \"steka\"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    static Kocka &Inicializuj(rtl::Storage<Kocka> &misto) { return postav(misto, \"Kocka  \"); }",
"    static Kocka *Inicializuj() { return &Inicializuj(rtl::allocate<Kocka>()); }",
"",
"    std::string Zvuky() const override { return \"mnouka\"; }",
"};"]},
"title":"xfauna1x, the name copy left out",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"xfauna1x_static_zvire":{
"calls":{
"beh()":{
"devirtualized":{},
"direct":{"Pes::Zvuky() const":1,"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Pes::Zvuky() const>","call",""]],"what":"Pes::Zvuky() const"},
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"},
{
"kind":"table",
"lines":[
["mov %rbx,%rsi","this","%rsi"],
["mov %r12,%rdi","return slot","%rdi"],
["movb $0x0,0x7(%rax)","other","0x7(%rax)"],
["mov (%rbx),%rax","pointer","%rax"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":1}}},
"changed":{"xfauna1x.cpp":{"lines":[12,18],"was":{"12":"","18":""}}},
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x5":{"t":"lea 0x30(%rsp),%rax"},
"+0xa":{"t":"cmp %rax,%rdi"},
"+0xd":{"j":"+0x1d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x1d>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xf":{"t":"mov 0x30(%rsp),%rax"},
"+0x14":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x18":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x1d":{"t":"mov %rbx,%rdi"},
"+0x20":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x25":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x2a":{"t":"cmp %rbp,%rdi"},
"+0x2d":{"j":"+0x3d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x3d>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2f":{"t":"mov 0x30(%rsp),%rax"},
"+0x34":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x38":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x3d":{"t":"mov %rbx,%rdi"},
"+0x40":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x45":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4a":{"t":"cmp %rbp,%rdi"},
"+0x4d":{"j":"+0x5d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x5d>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x4f":{"t":"mov 0x30(%rsp),%rax"},
"+0x54":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x58":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x5d":{"t":"mov %rbx,%rdi"},
"+0x60":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x65":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x6a":{"t":"cmp %rbp,%rdi"},
"+0x6d":{"j":"+0x7d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x7d>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x6f":{"t":"mov 0x30(%rsp),%rax"},
"+0x74":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x78":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","xfauna1x.cpp:22"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x7d":{"t":"mov %rbx,%rdi"},
"+0x80":{"t":"call <_Unwind_Resume>"}}}]},
"beh()":{
"a":"401840",
"code":[
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x0":{"t":"push %r14"},
"+0x2":{"t":"lea <vtable for Zvire+0x10>(%rip),%rax"},
"+0x9":{"t":"lea <(anonymous namespace)::misto_pro_zvire+0x18>(%rip),%r14"},
"+0x10":{"t":"push %r13"},
"+0x12":{"t":"movq %rax,%xmm2"},
"+0x17":{"t":"lea <vtable for Kocka+0x10>(%rip),%r13"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],
"in":"Pes::Pes",
"code":{
"+0x1e":{"t":"lea <vtable for Pes+0x10>(%rip),%rax"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x25":{"t":"push %r12"},
"+0x27":{"t":"movq %r14,%xmm4"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],
"in":"Pes::Pes",
"code":{
"+0x2c":{"t":"movq %rax,%xmm0"},
"+0x31":{"t":"movq %r13,%xmm1"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x36":{"t":"push %rbp"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],
"in":"Pes::Pes",
"code":{
"+0x37":{"t":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rbp"},
"+0x3e":{"t":"punpcklqdq %xmm4,%xmm2"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x42":{"t":"push %rbx"},
"+0x43":{"t":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%rbx"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],
"in":"Pes::Pes",
"code":{
"+0x4a":{"t":"movq %rbp,%xmm5"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x4f":{"t":"lea -0x18(%rbp),%rsi"},
"+0x53":{"t":"movq %rbx,%xmm3"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],
"in":"Pes::Pes",
"code":{
"+0x58":{"t":"punpcklqdq %xmm5,%xmm0"},
"+0x5c":{"t":"punpcklqdq %xmm3,%xmm1"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0x60":{"t":"sub $0x40,%rsp"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x64":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x1f>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x6b":{"t":"lea 0x20(%rsp),%r12"},
"+0x70":{"t":"movaps %xmm1,0x10(%rsp)"},
"+0x75":{"t":"mov %r12,%rdi"},
"+0x78":{"t":"movaps %xmm2,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x7c":{"t":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x86":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x91":{"t":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0x1b>(%rip)"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],
"in":"Pes::Pes",
"code":{
"+0x9b":{"t":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa2":{"j":"+0x300","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"mov 0x28(%rsp),%rdx"},
"+0xac":{"t":"mov 0x20(%rsp),%rcx"},
"+0xb1":{"t":"mov %rbp,%rsi"},
"+0xb4":{"t":"mov $0x7,%edi"},
"+0xb9":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xbe":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xc3":{"t":"lea 0x30(%rsp),%rbp"},
"+0xc8":{"t":"cmp %rbp,%rdi"},
"+0xcb":{"j":"+0xdb","t":"je <(anonymous namespace)::beh()+0xdb>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xcd":{"t":"mov 0x30(%rsp),%rax"},
"+0xd2":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xd6":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:18"],
"in":"Zvire::Zvire",
"code":{
"+0xdb":{"t":"movdqa (%rsp),%xmm6"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:18"],
"in":"Zvire::Tisk() const",
"code":{
"+0xe0":{"t":"mov %r12,%rdi"},
"+0xe3":{"t":"lea <(anonymous namespace)::misto_pro_zvire>(%rip),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xea":{"t":"movl $0x7269765a,<(anonymous namespace)::misto_pro_zvire+0x18>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xf4":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_zvire+0x10>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xff":{"t":"movl $0x20206572,<(anonymous namespace)::misto_pro_zvire+0x1b>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x109":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_zvire+0x1f>(%rip)"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:18"],
"in":"Zvire::Zvire",
"code":{
"+0x110":{"t":"movaps %xmm6,<(anonymous namespace)::misto_pro_zvire>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:18"],
"in":"Zvire::Tisk() const",
"code":{
"+0x117":{"j":"+0x330","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:18"],
"in":"Zvire::Tisk() const",
"code":{
"+0x11c":{"t":"mov 0x28(%rsp),%rdx"},
"+0x121":{"t":"mov 0x20(%rsp),%rcx"},
"+0x126":{"t":"mov %r14,%rsi"},
"+0x129":{"t":"mov $0x7,%edi"},
"+0x12e":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x133":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x138":{"t":"cmp %rbp,%rdi"},
"+0x13b":{"j":"+0x14b","t":"je <(anonymous namespace)::beh()+0x14b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x13d":{"t":"mov 0x30(%rsp),%rax"},
"+0x142":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x146":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x14b":{"t":"mov $0x616b,%eax"}}},
{
"at":["xfauna1x.cpp:22"],
"code":{
"+0x150":{"t":"mov $0x6,%edx"},
"+0x155":{"t":"mov %rbp,%rcx"},
"+0x158":{"t":"mov %rbx,%rsi"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:21"],
"in":"Kocka::Kocka",
"code":{
"+0x15b":{"t":"movdqa 0x10(%rsp),%xmm7"}}},
{
"at":["xfauna1x.cpp:22"],
"code":{
"+0x161":{"t":"mov $0x7,%edi"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x166":{"t":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}}},
{
"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x170":{"t":"lea <_fini+0x888>(%rip),%r14"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x177":{"t":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0x1b>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x181":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x18c":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x1f>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x193":{"t":"mov %rbp,0x20(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x198":{"t":"movl $0x756f6e6d,0x30(%rsp)"},
"+0x1a0":{"t":"mov %ax,0x34(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a5":{"t":"movq $0x6,0x28(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1ae":{"t":"movb $0x0,0x36(%rsp)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:21"],
"in":"Kocka::Kocka",
"code":{
"+0x1b3":{"t":"movaps %xmm7,<(anonymous namespace)::misto_pro_kocku>(%rip)"}}},
{
"at":["xfauna1x.cpp:22"],
"code":{
"+0x1ba":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1bf":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1c4":{"t":"cmp %rbp,%rdi"},
"+0x1c7":{"j":"+0x1d7","t":"je <(anonymous namespace)::beh()+0x1d7>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1c9":{"t":"mov 0x30(%rsp),%rax"},
"+0x1ce":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1d2":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:24"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x1d7":{"t":"mov $0x28,%edi"},
"+0x1dc":{"t":"call <rtl::allocate(unsigned long)>"},
"+0x1e1":{"t":"mov %rax,%rbx"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x1e4":{"t":"lea 0x18(%rax),%rax"}}},
{
"at":[
"basic_string.h:204",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x1e8":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":[
"basic_string.h:229",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1ec":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":[
"char_traits.h:354",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:24"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1f4":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"Kocka::Kocka",
"code":{
"+0x1f8":{"t":"mov %r13,(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x1fb":{"t":"cmp %r14,%rax"},
"+0x1fe":{"j":"+0x268","t":"je <(anonymous namespace)::beh()+0x268>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x200":{"t":"movl $0x6b636f4b,0x18(%rbx)"},
"+0x207":{"t":"movl $0x2020616b,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x20e":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:24"],
"in":"Zvire::Tisk() const",
"code":{
"+0x216":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x219":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x21c":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:24"],
"in":"Zvire::Tisk() const",
"code":{
"+0x220":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x223":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x225":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:24"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x229":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:24"],
"in":"Zvire::Tisk() const",
"code":{
"+0x22d":{"t":"mov 0x28(%rsp),%rdx"},
"+0x232":{"t":"mov 0x20(%rsp),%rcx"},
"+0x237":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x23c":{"t":"mov 0x20(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x241":{"t":"cmp %rbp,%rdi"},
"+0x244":{"j":"+0x254","t":"je <(anonymous namespace)::beh()+0x254>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x246":{"t":"mov 0x30(%rsp),%rax"},
"+0x24b":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x24f":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["xfauna1x.cpp:27"],
"code":{
"+0x254":{"t":"add $0x40,%rsp"},
"+0x258":{"t":"pop %rbx"},
"+0x259":{"t":"pop %rbp"},
"+0x25a":{"t":"pop %r12"},
"+0x25c":{"t":"pop %r13"},
"+0x25e":{"t":"pop %r14"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x260":{"t":"jmp <rtl::skip_line()>"},
"+0x265":{"t":"nopl (%rax)"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x268":{"t":"lea <_fini+0x88f>(%rip),%rdx"},
"+0x26f":{"t":"cmp %rdx,%r14"},
"+0x272":{"j":"+0x290","t":"jb <(anonymous namespace)::beh()+0x290>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x274":{"t":"movl $0x6b636f4b,<_fini+0x888>(%rip)"},
"+0x27e":{"t":"movl $0x2020616b,<_fini+0x88b>(%rip)"},
"+0x288":{"j":"+0x20e","t":"jmp <(anonymous namespace)::beh()+0x20e>"},
"+0x28a":{"t":"nopw 0x0(%rax,%rax,1)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x290":{"t":"mov (%rdx),%edx"},
"+0x292":{"t":"mov %edx,<_fini+0x888>(%rip)"},
"+0x298":{"t":"mov <_fini+0x892>(%rip),%edx"},
"+0x29e":{"t":"mov %edx,<_fini+0x88b>(%rip)"},
"+0x2a4":{"j":"+0x20e","t":"jmp <(anonymous namespace)::beh()+0x20e>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2a9":{"t":"mov %rax,%rbx"},
"+0x2ac":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:24"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2b1":{"t":"mov %rax,%rbx"},
"+0x2b4":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x25>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2b9":{"t":"mov %rax,%rbx"},
"+0x2bc":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x45>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2c1":{"t":"mov %rax,%rbx"},
"+0x2c4":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x65>"}}}]},
"Kocka::Zvuky() const":{
"a":"401b10",
"code":[
{
"at":["basic_string.h:241","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:51"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x26":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"401b40",
"code":[
{
"at":["basic_string.h:241","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movb $0x61,0x14(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x8":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xb":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xe":{"t":"movl $0x6b657473,0x10(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15":{"t":"movq $0x5,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:43"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d":{"t":"movb $0x0,0x15(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x21":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401b70",
"code":[
{
"at":["basic_string.h:241","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x24":{"t":"ret"}}}]}},
"original_prints":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"original_sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"pairs":[
{
"caller":"xfauna1x.cpp:15",
"change":"unchanged",
"fn":"beh()",
"line":"zvire.h:24",
"now":"direct: Pes::Zvuky() const",
"was":"direct: Pes::Zvuky() const"},
{
"caller":"xfauna1x.cpp:17",
"change":"became direct",
"fn":"beh()",
"line":"zvire.h:24",
"now":"direct: Zvire::Zvuky() const",
"was":"through the table"},
{
"caller":"xfauna1x.cpp:23",
"change":"unchanged",
"fn":"beh()",
"line":"zvire.h:24",
"now":"through the table",
"was":"through the table"}],
"prints":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"program":"xfauna1x",
"question":"Does what it prints change? And the optimized call of the `Zvire`'s `Zvuky`?",
"sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"sources":{
"xfauna1x.cpp":[
"// xfauna1x: a dog, a general animal and two cats; the sound that Tisk reports is chosen by",
"// late binding, so every animal answers with its own word.",
"#include \"rtl.h\"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"// Room for the global dog and cat: all zeros, and so without any binding, until their",
"// constructors run on it.",
"rtl::Storage<Pes> misto_pro_psa;",
"rtl::Storage<Kocka> misto_pro_kocku;",
"rtl::Storage<Zvire> misto_pro_zvire;",
"",
"void beh()",
"{",
"    Pes::Inicializuj(misto_pro_psa).Tisk();",
"",
"    Zvire::Inicializuj(misto_pro_zvire).Tisk();",
"",
"    // The cat's own Zvuky, called directly and bound early, gives the same word as Tisk would.",
"    const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);",
"    rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());",
"",
"    Kocka::Inicializuj()->Tisk();",
"",
"    rtl::skip_line();",
"}",
"",
"}  // namespace",
"",
"int main() { return rtl::run(\"xfauna1x\", beh); }"]},
"title":"xfauna1x, Zvire kept in static storage",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}}},
"sources":{
"fauna":{
"beh.cpp":[
"// beh.cpp: the animals and the wait that fauna and fauna_b share.",
"#include \"beh.h\"",
"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"Pes pes;",
"Kocka kocka;",
"",
"}  // namespace",
"",
"void tri_zvirata()",
"{",
"    pes.Inicializuj();",
"    pes.Tisk();",
"",
"    Zvire *zvire = new Zvire;",
"    zvire->Inicializuj();",
"    zvire->Tisk();",
"",
"    kocka.Inicializuj();",
"    rtl::write_line(kocka.jmeno, kocka.Zvuky());",
"}",
"",
"void cekej() { rtl::skip_line(); }"],
"fauna.cpp":[
"// fauna: a dog, a general animal and a cat, their sounds bound early.",
"#include \"beh.h\"",
"#include \"rtl.h\"",
"",
"int main()",
"{",
"    return rtl::run(\"fauna\", [] {",
"        tri_zvirata();",
"        cekej();",
"    });",
"}"],
"zvire.h":[
"// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is",
"// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.",
"#pragma once",
"",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    void Inicializuj() { jmeno = \"Zvire  \"; }",
"    std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"};",
"",
"// The dog has no sound of its own: it keeps Zvire's.",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Pes   \"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Kocka   \"; }",
"    std::string Zvuky() const { return \"mnouka\"; }",
"};"]},
"fauna1":{
"fauna1.cpp":[
"// fauna1: a dog and a cat tell their sounds through late binding of a numeric sound code.",
"#include <cstdio>",
"",
"#include \"zvire.h\"",
"",
"int main()",
"{",
"    Pes pes;",
"    Kocka kocka;",
"",
"    pes.Inicializuj();",
"    pes.Tisk();",
"    kocka.Inicializuj();",
"    kocka.Tisk();",
"",
"    std::getchar();",
"    return 0;",
"}"],
"zvire.h":[
"// zvire.h: the animals of fauna1. The one late-bound operation, Zvuky, answers with a sound",
"// code; Tisk, written once in Zvire, turns the code into a word as it prints.",
"#pragma once",
"",
"#include <cstring>",
"#include <iostream>",
"",
"class Zvire {",
"public:",
"    char jmeno[8];",
"",
"    // Not virtual: the one that runs is that of the type the caller sees.",
"    void Inicializuj() { std::strcpy(jmeno, \"zvire\"); }",
"",
"    virtual int Zvuky() const { return 10; }",
"",
"    void Tisk() const",
"    {",
"        std::cout << jmeno;",
"        if (Zvuky() == 10)",
"            std::cout << \" nezname\";",
"        if (Zvuky() == 11)",
"            std::cout << \" steka\";",
"        if (Zvuky() == 12)",
"            std::cout << \" mnouka\";",
"        std::cout << '\\n';",
"    }",
"};",
"",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { std::strcpy(jmeno, \"pes\"); }",
"    int Zvuky() const override { return 11; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { std::strcpy(jmeno, \"kocka\"); }",
"    int Zvuky() const override { return 12; }",
"};"]},
"fauna_b":{
"beh.cpp":[
"// beh.cpp: the animals and the wait that fauna and fauna_b share.",
"#include \"beh.h\"",
"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"Pes pes;",
"Kocka kocka;",
"",
"}  // namespace",
"",
"void tri_zvirata()",
"{",
"    pes.Inicializuj();",
"    pes.Tisk();",
"",
"    Zvire *zvire = new Zvire;",
"    zvire->Inicializuj();",
"    zvire->Tisk();",
"",
"    kocka.Inicializuj();",
"    rtl::write_line(kocka.jmeno, kocka.Zvuky());",
"}",
"",
"void cekej() { rtl::skip_line(); }"],
"fauna_b.cpp":[
"// fauna_b: fauna, and then one more general animal, kept in static storage.",
"#include \"beh.h\"",
"#include \"rtl.h\"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"Zvire zvire;",
"",
"}  // namespace",
"",
"int main()",
"{",
"    return rtl::run(\"fauna_b\", [] {",
"        tri_zvirata();",
"        zvire.Inicializuj();",
"        zvire.Tisk();",
"        cekej();",
"    });",
"}"],
"zvire.h":[
"// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is",
"// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.",
"#pragma once",
"",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    void Inicializuj() { jmeno = \"Zvire  \"; }",
"    std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"};",
"",
"// The dog has no sound of its own: it keeps Zvire's.",
"class Pes : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Pes   \"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    void Inicializuj() { jmeno = \"Kocka   \"; }",
"    std::string Zvuky() const { return \"mnouka\"; }",
"};"]},
"xfauna1x":{
"xfauna1x.cpp":[
"// xfauna1x: a dog, a general animal and two cats; the sound that Tisk reports is chosen by",
"// late binding, so every animal answers with its own word.",
"#include \"rtl.h\"",
"#include \"zvire.h\"",
"",
"namespace {",
"",
"// Room for the global dog and cat: all zeros, and so without any binding, until their",
"// constructors run on it.",
"rtl::Storage<Pes> misto_pro_psa;",
"rtl::Storage<Kocka> misto_pro_kocku;",
"",
"void beh()",
"{",
"    Pes::Inicializuj(misto_pro_psa).Tisk();",
"",
"    Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();",
"",
"    // The cat's own Zvuky, called directly and bound early, gives the same word as Tisk would.",
"    const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);",
"    rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());",
"",
"    Kocka::Inicializuj()->Tisk();",
"",
"    rtl::skip_line();",
"}",
"",
"}  // namespace",
"",
"int main() { return rtl::run(\"xfauna1x\", beh); }"],
"zvire.h":[
"// zvire.h: the animals of xfauna1x. The one late-bound operation, Zvuky, answers with the",
"// sound word itself; Tisk, written once in Zvire, prints whatever the object's own type says.",
"#pragma once",
"",
"#include <new>",
"#include <string>",
"",
"#include \"rtl.h\"",
"",
"class Zvire {",
"public:",
"    std::string jmeno;",
"",
"    // The constructor, in its two forms: in place, on storage that already exists, or",
"    // allocating, on new zero-filled heap storage. Each binds the object to its own type's",
"    // operations and then sets its name.",
"    static Zvire &Inicializuj(rtl::Storage<Zvire> &misto) { return postav(misto, \"Zvire  \"); }",
"    static Zvire *Inicializuj() { return &Inicializuj(rtl::allocate<Zvire>()); }",
"",
"    virtual std::string Zvuky() const { return \"nezname\"; }",
"",
"    void Tisk() const",
"    {",
"        const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire",
"        rtl::write_line(jmeno, zvuk);",
"    }",
"",
"protected:",
"    template <class Typ>",
"    static Typ &postav(rtl::Storage<Typ> &misto, const char *text)",
"    {",
"        Typ *zvire = new (misto.bytes) Typ;  // binds it: from here on, Zvuky is Typ's",
"        zvire->jmeno = text;",
"        return *zvire;",
"    }",
"};",
"",
"class Pes : public Zvire {",
"public:",
"    static Pes &Inicializuj(rtl::Storage<Pes> &misto) { return postav(misto, \"Pes    \"); }",
"    static Pes *Inicializuj() { return &Inicializuj(rtl::allocate<Pes>()); }",
"",
"    std::string Zvuky() const override { return \"steka\"; }",
"};",
"",
"class Kocka : public Zvire {",
"public:",
"    static Kocka &Inicializuj(rtl::Storage<Kocka> &misto) { return postav(misto, \"Kocka  \"); }",
"    static Kocka *Inicializuj() { return &Inicializuj(rtl::allocate<Kocka>()); }",
"",
"    std::string Zvuky() const override { return \"mnouka\"; }",
"};"]}},
"steppers":{
"early":{
"a":"36e0",
"bias":"555555554000",
"function":"Zvire::Tisk() const",
"kind":"early",
"object":["55555555e160","(anonymous namespace)::pes"],
"program":"fauna",
"recorded":true,
"steps":[
{"a":"36e0","reads":[["rbp",null,"the caller's value, saved for it: no part of the call"]],"t":"push %rbp","writes":[["rsp","7fffffffec20",null],["[7fffffffec20]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"36e1","reads":[["rsp","7fffffffec20",null]],"t":"mov %rsp,%rbp","writes":[["rbp","7fffffffec20",null]]},
{"a":"36e4","reads":[["r13",null,"the caller's value, saved for it: no part of the call"]],"t":"push %r13","writes":[["rsp","7fffffffec18",null],["[7fffffffec18]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"36e6","reads":[["r12",null,"the caller's value, saved for it: no part of the call"]],"t":"push %r12","writes":[["rsp","7fffffffec10",null],["[7fffffffec10]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"36e8","reads":[["rbx",null,"the caller's value, saved for it: no part of the call"]],"t":"push %rbx","writes":[["rsp","7fffffffec08",null],["[7fffffffec08]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"36e9","reads":[["rsp","7fffffffec08",null]],"t":"sub $0x38,%rsp","writes":[["rsp","7fffffffebd0",null]]},
{"a":"36ed","reads":[["rdi","55555555e160","(anonymous namespace)::pes"],["rbp","7fffffffec20",null]],"t":"mov %rdi,-0x48(%rbp)","writes":[["[7fffffffebd8]","55555555e160","(anonymous namespace)::pes"]]},
{"a":"36f1","reads":[["rbp","7fffffffec20",null]],"t":"lea -0x40(%rbp),%rax","writes":[["rax","7fffffffebe0",null]]},
{"a":"36f5","reads":[["rbp","7fffffffec20",null],["[7fffffffebd8]","55555555e160","(anonymous namespace)::pes"]],"t":"mov -0x48(%rbp),%rdx","writes":[["rdx","55555555e160","(anonymous namespace)::pes"]]},
{"a":"36f9","reads":[["rdx","55555555e160","(anonymous namespace)::pes"]],"t":"mov %rdx,%rsi","writes":[["rsi","55555555e160","(anonymous namespace)::pes"]]},
{"a":"36fc","reads":[["rax","7fffffffebe0",null]],"t":"mov %rax,%rdi","writes":[["rdi","7fffffffebe0",null]]},
{"a":"36ff","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","reads":[],"role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const","writes":[["rsp","7fffffffebc8",null],["[7fffffffebc8]","555555557704","Zvire::Tisk() const+36"]]},
{"a":"3676","arrived":true,"pc":["555555557676","Zvire::Zvuky() const"],"t":"<Zvire::Zvuky() const>"}],
"table_addresses":{},
"tables":{}},
"late":{
"a":"35d4",
"bias":"555555554000",
"function":"Zvire::Tisk() const",
"kind":"late",
"object":["55555555e160","(anonymous namespace)::misto_pro_psa"],
"program":"xfauna1x",
"recorded":true,
"steps":[
{"a":"35d4","reads":[["rbp",null,"the caller's value, saved for it: no part of the call"]],"t":"push %rbp","writes":[["rsp","7fffffffec60",null],["[7fffffffec60]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"35d5","reads":[["rsp","7fffffffec60",null]],"t":"mov %rsp,%rbp","writes":[["rbp","7fffffffec60",null]]},
{"a":"35d8","reads":[["r13",null,"the caller's value, saved for it: no part of the call"]],"t":"push %r13","writes":[["rsp","7fffffffec58",null],["[7fffffffec58]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"35da","reads":[["r12",null,"the caller's value, saved for it: no part of the call"]],"t":"push %r12","writes":[["rsp","7fffffffec50",null],["[7fffffffec50]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"35dc","reads":[["rbx",null,"the caller's value, saved for it: no part of the call"]],"t":"push %rbx","writes":[["rsp","7fffffffec48",null],["[7fffffffec48]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"35dd","reads":[["rsp","7fffffffec48",null]],"t":"sub $0x38,%rsp","writes":[["rsp","7fffffffec10",null]]},
{"a":"35e1","reads":[["rdi","55555555e160","(anonymous namespace)::misto_pro_psa"],["rbp","7fffffffec60",null]],"t":"mov %rdi,-0x48(%rbp)","writes":[["[7fffffffec18]","55555555e160","(anonymous namespace)::misto_pro_psa"]]},
{"a":"35e5","kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","reads":[["rbp","7fffffffec60",null],["[7fffffffec18]","55555555e160","(anonymous namespace)::misto_pro_psa"]],"role":"object","t":"mov -0x48(%rbp),%rax","writes":[["rax","55555555e160","(anonymous namespace)::misto_pro_psa"]]},
{"a":"35e9","kind":"table","note":"the table pointer, from the object (its first word)","reads":[["rax","55555555e160","(anonymous namespace)::misto_pro_psa"],["[55555555e160]","55555555dc68","vtable for Pes+16"]],"role":"pointer","t":"mov (%rax),%rax","writes":[["rax","55555555dc68","vtable for Pes+16"]]},
{"a":"35ec","kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","reads":[["rax","55555555dc68","vtable for Pes+16"],["[55555555dc68]","555555557696","Pes::Zvuky() const"]],"role":"slot","t":"mov (%rax),%rcx","writes":[["rcx","555555557696","Pes::Zvuky() const"]]},
{"a":"35ef","kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","reads":[["rbp","7fffffffec60",null]],"role":"local","t":"lea -0x40(%rbp),%rax","writes":[["rax","7fffffffec20",null]]},
{"a":"35f3","kind":"table","note":"the object's address again, on its way to where it is passed","reads":[["rbp","7fffffffec60",null],["[7fffffffec18]","55555555e160","(anonymous namespace)::misto_pro_psa"]],"role":"again","t":"mov -0x48(%rbp),%rdx","writes":[["rdx","55555555e160","(anonymous namespace)::misto_pro_psa"]]},
{"a":"35f7","kind":"table","note":"this, the object's address, passed in %rsi","reads":[["rdx","55555555e160","(anonymous namespace)::misto_pro_psa"]],"role":"this","t":"mov %rdx,%rsi","writes":[["rsi","55555555e160","(anonymous namespace)::misto_pro_psa"]]},
{"a":"35fa","kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","reads":[["rax","7fffffffec20",null]],"role":"return slot","t":"mov %rax,%rdi","writes":[["rdi","7fffffffec20",null]]},
{"a":"35fd","kind":"table","note":"the call through it: the function whose address the slot held","reads":[["rcx","555555557696","Pes::Zvuky() const"]],"role":"call","t":"call *%rcx","writes":[["rsp","7fffffffec08",null],["[7fffffffec08]","5555555575ff","Zvire::Tisk() const+43"]]},
{"a":"3696","arrived":true,"pc":["555555557696","Pes::Zvuky() const"],"t":"<Pes::Zvuky() const>"}],
"table_addresses":{"Kocka":"55555555dc40","Pes":"55555555dc58","Zvire":"55555555dc70"},
"tables":{
"Kocka":[["0",null],["55555555dd00","typeinfo for Kocka"],["555555557736","Kocka::Zvuky() const"]],
"Pes":[["0",null],["55555555dd18","typeinfo for Pes"],["555555557696","Pes::Zvuky() const"]],
"Zvire":[["0",null],["55555555dd30","typeinfo for Zvire"],["55555555756a","Zvire::Zvuky() const"]]}}},
"views":{
"fauna/optimized":{
"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbx,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbp,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbx,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbp,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbx,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbp,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata()":{
"a":"4018b0",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x218","t":"jbe <tri_zvirata()+0x218>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x68e>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x280","t":"jae <tri_zvirata()+0x280>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%esi"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %si,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x66":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x6b":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x6f":{"t":"lea 0x10(%rsp),%rbx"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"},
"+0x7b":{"t":"mov <(anonymous namespace)::pes>(%rip),%rsi"},
"+0x82":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x91":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9a":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa2":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xac":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb0":{"t":"cmp %rbx,%rdi"},
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb5":{"t":"mov 0x10(%rsp),%rax"},
"+0xba":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbe":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc3":{"t":"mov $0x20,%edi"},
"+0xc8":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xcd":{"t":"lea <_fini+0x695>(%rip),%rcx"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xd4":{"t":"lea 0x10(%rax),%rdx"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xd8":{"t":"movq $0x0,0x8(%rax)"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe0":{"t":"mov %rdx,(%rax)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xe3":{"t":"movb $0x0,0x10(%rax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xe7":{"t":"cmp %rcx,%rdx"},
"+0xea":{"j":"+0x380","t":"je <tri_zvirata()+0x380>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xf0":{"t":"movl $0x7269765a,0x10(%rax)"},
"+0xf7":{"t":"movl $0x20206572,0x3(%rdx)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xfe":{"t":"movq $0x7,0x8(%rax)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x106":{"t":"mov %rbx,%rcx"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x109":{"t":"movb $0x0,0x7(%rdx)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x10d":{"t":"mov (%rax),%rsi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x110":{"t":"mov $0x7,%edx"},
"+0x115":{"t":"mov 0x8(%rax),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x119":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11d":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x125":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x12e":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x136":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x13b":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x140":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x144":{"t":"cmp %rbx,%rdi"},
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x149":{"t":"mov 0x10(%rsp),%rax"},
"+0x14e":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x152":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x157":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x15e":{"t":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x165":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x16c":{"t":"cmp %r13,%rcx"},
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x178":{"t":"cmp $0x7,%rax"},
"+0x17c":{"j":"+0x2d0","t":"jbe <tri_zvirata()+0x2d0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x182":{"t":"lea <_fini+0x69d>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x189":{"t":"cmp %rcx,%rsi"},
"+0x18c":{"j":"+0x330","t":"jae <tri_zvirata()+0x330>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x192":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x19c":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x19f":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1a6":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1ab":{"t":"mov $0x6,%edx"},
"+0x1b0":{"t":"mov %rbx,%rcx"},
"+0x1b3":{"t":"mov %rbp,%rsi"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b6":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c1":{"t":"movb $0x0,0x8(%rbp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1c5":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1cc":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1d0":{"t":"movl $0x756f6e6d,0x10(%rsp)"},
"+0x1d8":{"t":"mov %ax,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1dd":{"t":"movq $0x6,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e6":{"t":"movb $0x0,0x16(%rsp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1eb":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1f4":{"t":"cmp %rbx,%rdi"},
"+0x1f7":{"j":"+0x207","t":"je <tri_zvirata()+0x207>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f9":{"t":"mov 0x10(%rsp),%rax"},
"+0x1fe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x202":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x207":{"t":"add $0x28,%rsp"},
"+0x20b":{"t":"pop %rbx"},
"+0x20c":{"t":"pop %rbp"},
"+0x20d":{"t":"pop %r12"},
"+0x20f":{"t":"pop %r13"},
"+0x211":{"t":"ret"},
"+0x212":{"t":"nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x21c":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x220":{"t":"cmp $0x6,%rbp"},
"+0x224":{"j":"+0x230","t":"ja <tri_zvirata()+0x230>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x226":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x22b":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x230":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x235":{"t":"mov <(anonymous namespace)::pes>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x23c":{"t":"mov $0x2020,%edx"},
"+0x241":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x247":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x24a":{"t":"mov %dx,0x4(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x24e":{"t":"cmp %r12,%rdi"},
"+0x251":{"j":"+0x263","t":"je <tri_zvirata()+0x263>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x253":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"},
"+0x25a":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x25e":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x263":{"t":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x26a":{"t":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x271":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x276":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x280":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x284":{"t":"cmp %rsi,%rax"},
"+0x287":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x28d":{"t":"cmp $0x5,%rdx"},
"+0x291":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"lea <_fini+0x694>(%rip),%rdi"},
"+0x29e":{"t":"cmp %rdi,%rax"},
"+0x2a1":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a7":{"t":"cmp %rax,%rsi"},
"+0x2aa":{"j":"+0x3a8","t":"jb <tri_zvirata()+0x3a8>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2b6":{"t":"mov %edx,(%rcx)"},
"+0x2b8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2bc":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2c0":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2cc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d9":{"t":"cmp $0x8,%r12"},
"+0x2dd":{"j":"+0x2ea","t":"ja <tri_zvirata()+0x2ea>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2df":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2e5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2ea":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ef":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2f6":{"t":"mov %rax,%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2f9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x303":{"t":"mov %rax,0x0(%rbp)"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x307":{"t":"cmp %r13,%rdi"},
"+0x30a":{"j":"+0x31c","t":"je <tri_zvirata()+0x31c>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x30c":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"},
"+0x313":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x317":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x31c":{"t":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x323":{"t":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x32f":{"t":"nop"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x330":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x334":{"t":"cmp %rsi,%rax"},
"+0x337":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x33d":{"t":"cmp $0x7,%rdx"},
"+0x341":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"lea <_fini+0x6a5>(%rip),%rdi"},
"+0x34e":{"t":"cmp %rdi,%rax"},
"+0x351":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x357":{"t":"cmp %rax,%rsi"},
"+0x35a":{"j":"+0x3f0","t":"jb <tri_zvirata()+0x3f0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x360":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x363":{"t":"mov 0x8(%rsi),%rax"},
"+0x367":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x36a":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x371":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x376":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x380":{"t":"lea <_fini+0x69c>(%rip),%rcx"},
"+0x387":{"t":"cmp %rcx,%rdx"},
"+0x38a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x390":{"t":"mov 0x17(%rax),%esi"},
"+0x393":{"t":"mov 0x1a(%rax),%ecx"},
"+0x396":{"t":"mov %esi,0x10(%rax)"},
"+0x399":{"t":"mov %ecx,0x3(%rdx)"},
"+0x39c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x3a1":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"sub %rsi,%rax"},
"+0x3ab":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3ae":{"t":"cmp $0x1,%rax"},
"+0x3b2":{"j":"+0x43f","t":"je <tri_zvirata()+0x43f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3b8":{"t":"mov %rcx,%rdi"},
"+0x3bb":{"t":"mov %rax,%rdx"},
"+0x3be":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3c3":{"t":"mov $0x6,%edx"},
"+0x3c8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3cb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3ce":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3d2":{"t":"cmp $0x1,%rdx"},
"+0x3d6":{"j":"+0x42d","t":"je <tri_zvirata()+0x42d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d8":{"t":"test %rdx,%rdx"},
"+0x3db":{"j":"+0x44b","t":"jne <tri_zvirata()+0x44b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3dd":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3e4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3e9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f0":{"t":"sub %rsi,%rax"},
"+0x3f3":{"t":"mov %rax,%rbp"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3f6":{"t":"cmp $0x1,%rax"},
"+0x3fa":{"j":"+0x468","t":"je <tri_zvirata()+0x468>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3fc":{"t":"mov %rcx,%rdi"},
"+0x3ff":{"t":"mov %rax,%rdx"},
"+0x402":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x407":{"t":"mov $0x8,%edx"},
"+0x40c":{"t":"sub %rbp,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x40f":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x412":{"t":"lea (%rax,%rbp,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x416":{"t":"cmp $0x1,%rdx"},
"+0x41a":{"j":"+0x456","t":"je <tri_zvirata()+0x456>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x41c":{"t":"test %rdx,%rdx"},
"+0x41f":{"j":"+0x474","t":"jne <tri_zvirata()+0x474>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x421":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x428":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x431":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x433":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x442":{"t":"lea 0x1(%rcx),%rdi"},
"+0x446":{"t":"mov $0x5,%edx"},
"+0x44b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x44f":{"t":"call <_init+0x38>"},
"+0x454":{"j":"+0x3dd","t":"jmp <tri_zvirata()+0x3dd>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x456":{"t":"movzbl 0x8(%rax),%eax"},
"+0x45a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x45c":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x463":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x468":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x46b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x46f":{"t":"mov $0x7,%edx"},
"+0x474":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x478":{"t":"call <_init+0x38>"},
"+0x47d":{"j":"+0x421","t":"jmp <tri_zvirata()+0x421>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbp"},
"+0x482":{"j":"-0x7b0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x487":{"t":"mov %rax,%rbp"},
"+0x48a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x48f":{"t":"mov %rax,%rbp"},
"+0x492":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %r13"},
"+0x6":{"t":"push %r12"},
"+0x8":{"t":"push %rbx"},
"+0x9":{"t":"sub $0x38,%rsp"}}},
{
"at":["beh.cpp:15"],
"code":{
"+0xd":{"t":"lea <(anonymous namespace)::pes>(%rip),%rax"},
"+0x14":{"t":"mov %rax,%rdi"},
"+0x17":{"t":"call <Pes::Inicializuj()>"}}},
{
"at":["beh.cpp:16"],
"code":{
"+0x1c":{"t":"lea <(anonymous namespace)::pes>(%rip),%rax"},
"+0x23":{"t":"mov %rax,%rdi"},
"+0x26":{"j":"+0x392","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0x2b":{"t":"mov $0x20,%edi"},
"+0x30":{"t":"call <operator new(unsigned long)>"},
"+0x35":{"t":"mov %rax,%rbx"},
"+0x38":{"t":"mov %rbx,%rdi"},
"+0x3b":{"t":"call <Zvire::Zvire()>"},
"+0x40":{"t":"mov %rbx,-0x28(%rbp)"}}},
{
"at":["beh.cpp:19"],
"code":{
"+0x44":{"t":"mov -0x28(%rbp),%rax"},
"+0x48":{"t":"mov %rax,%rdi"},
"+0x4b":{"t":"call <Zvire::Inicializuj()>"}}},
{
"at":["beh.cpp:20"],
"code":{
"+0x50":{"t":"mov -0x28(%rbp),%rax"},
"+0x54":{"t":"mov %rax,%rdi"},
"+0x57":{"j":"+0x392","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:22"],
"code":{
"+0x5c":{"t":"lea <(anonymous namespace)::kocka>(%rip),%rax"},
"+0x63":{"t":"mov %rax,%rdi"},
"+0x66":{"t":"call <Kocka::Inicializuj()>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x6b":{"t":"lea -0x50(%rbp),%rax"},
"+0x6f":{"t":"lea <(anonymous namespace)::kocka>(%rip),%rdx"},
"+0x76":{"t":"mov %rdx,%rsi"},
"+0x79":{"t":"mov %rax,%rdi"},
"+0x7c":{"j":"+0x470","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":{"t":"lea -0x50(%rbp),%rax"},
"+0x85":{"t":"mov %rax,%rdi"},
"+0x88":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x8d":{"t":"mov %rax,%r12"},
"+0x90":{"t":"mov %rdx,%r13"},
"+0x93":{"t":"lea <(anonymous namespace)::kocka>(%rip),%rax"},
"+0x9a":{"t":"mov %rax,%rdi"},
"+0x9d":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0xa2":{"t":"mov %rax,%rcx"},
"+0xa5":{"t":"mov %rdx,%rbx"},
"+0xa8":{"t":"mov %rcx,%rsi"},
"+0xab":{"t":"mov %rdx,%rax"},
"+0xae":{"t":"mov %r12,%rdx"},
"+0xb1":{"t":"mov %r13,%rcx"},
"+0xb4":{"t":"mov %rsi,%rdi"},
"+0xb7":{"t":"mov %rax,%rsi"},
"+0xba":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0xbf":{"t":"lea -0x50(%rbp),%rax"},
"+0xc3":{"t":"mov %rax,%rdi"},
"+0xc6":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0xcd":{"t":"mov %rax,%rbx"},
"+0xd0":{"t":"lea -0x50(%rbp),%rax"},
"+0xd4":{"t":"mov %rax,%rdi"},
"+0xd7":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xdc":{"t":"mov %rbx,%rax"},
"+0xdf":{"t":"mov %rax,%rdi"},
"+0xe2":{"t":"call <_Unwind_Resume@plt>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xe7":{"t":"add $0x38,%rsp"},
"+0xeb":{"t":"pop %rbx"},
"+0xec":{"t":"pop %r12"},
"+0xee":{"t":"pop %r13"},
"+0xf0":{"t":"pop %rbp"},
"+0xf1":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"3676",
"code":[
{
"at":["zvire.h:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0x18>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"36e0",
"code":[
{
"at":["zvire.h:16"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %r13"},
"+0x6":{"t":"push %r12"},
"+0x8":{"t":"push %rbx"},
"+0x9":{"t":"sub $0x38,%rsp"},
"+0xd":{"t":"mov %rdi,-0x48(%rbp)"}}},
{
"at":["zvire.h:18"],
"code":{
"+0x11":{"t":"lea -0x40(%rbp),%rax"},
"+0x15":{"t":"mov -0x48(%rbp),%rdx"},
"+0x19":{"t":"mov %rdx,%rsi"},
"+0x1c":{"t":"mov %rax,%rdi"},
"+0x1f":{"j":"-0x6a","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x24":{"t":"lea -0x40(%rbp),%rax"},
"+0x28":{"t":"mov %rax,%rdi"},
"+0x2b":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x30":{"t":"mov %rax,%r12"},
"+0x33":{"t":"mov %rdx,%r13"},
"+0x36":{"t":"mov -0x48(%rbp),%rax"},
"+0x3a":{"t":"mov %rax,%rdi"},
"+0x3d":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x42":{"t":"mov %rax,%rcx"},
"+0x45":{"t":"mov %rdx,%rbx"},
"+0x48":{"t":"mov %rcx,%rsi"},
"+0x4b":{"t":"mov %rdx,%rax"},
"+0x4e":{"t":"mov %r12,%rdx"},
"+0x51":{"t":"mov %r13,%rcx"},
"+0x54":{"t":"mov %rsi,%rdi"},
"+0x57":{"t":"mov %rax,%rsi"},
"+0x5a":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x5f":{"t":"lea -0x40(%rbp),%rax"},
"+0x63":{"t":"mov %rax,%rdi"},
"+0x66":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x6b":{"j":"+0x87","t":"jmp <Zvire::Tisk() const+0x87>"},
"+0x6d":{"t":"mov %rax,%rbx"},
"+0x70":{"t":"lea -0x40(%rbp),%rax"},
"+0x74":{"t":"mov %rax,%rdi"},
"+0x77":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x7c":{"t":"mov %rbx,%rax"},
"+0x7f":{"t":"mov %rax,%rdi"},
"+0x82":{"t":"call <_Unwind_Resume@plt>"},
"+0x87":{"t":"add $0x38,%rsp"},
"+0x8b":{"t":"pop %rbx"},
"+0x8c":{"t":"pop %r12"},
"+0x8e":{"t":"pop %r13"},
"+0x90":{"t":"pop %rbp"},
"+0x91":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"37be",
"code":[
{
"at":["zvire.h:32"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0x30>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna1/optimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov (%rbx),%rax","pointer","%rax"],
["mov %rbx,%rdi","this","%rdi"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":5}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"functions":{
"main":{
"a":"4018b0",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"sub $0x28,%rsp"}}},
{
"at":["zvire.h:30","fauna1.cpp:8"],
"in":"Pes::Pes",
"code":{
"+0x4":{"t":"lea <vtable for Pes+0x10>(%rip),%rax"},
"+0xb":{"t":"mov %rax,(%rsp)"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj",
"code":{
"+0xf":{"t":"mov %rsp,%rdi"}}},
{
"at":["zvire.h:36","fauna1.cpp:9"],
"in":"Kocka::Kocka",
"code":{
"+0x12":{"t":"lea <vtable for Kocka+0x10>(%rip),%rax"},
"+0x19":{"t":"mov %rax,0x10(%rsp)"}}},
{
"at":["zvire.h:32","fauna1.cpp:11"],
"in":"Pes::Inicializuj",
"code":{
"+0x1e":{"t":"movl $0x736570,0x8(%rsp)"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x26":{"j":"+0xab0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["zvire.h:38","fauna1.cpp:13"],
"in":"Kocka::Inicializuj",
"code":{
"+0x2b":{"t":"lea 0x10(%rsp),%rdi"},
"+0x30":{"t":"mov $0x61,%eax"},
"+0x35":{"t":"movl $0x6b636f6b,0x18(%rsp)"},
"+0x3d":{"t":"mov %ax,0x1c(%rsp)"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x42":{"j":"+0xab0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["stdio.h:49","fauna1.cpp:16"],
"in":"main",
"code":{
"+0x47":{"t":"mov <stdin>(%rip),%rdi"}}},
{
"at":["stdio.h:49","fauna1.cpp:16"],
"in":"getchar",
"code":{
"+0x4e":{"t":"call <_IO_getc>"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x53":{"t":"xor %eax,%eax"},
"+0x55":{"t":"add $0x28,%rsp"},
"+0x59":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"402040",
"code":[
{
"at":["fauna1.cpp:33"],
"code":{
"+0x0":{"t":"mov $0xb,%eax"},
"+0x5":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"402050",
"code":[
{
"at":["fauna1.cpp:39"],
"code":{
"+0x0":{"t":"mov $0xc,%eax"},
"+0x5":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"402360",
"code":[
{
"at":["fauna1.cpp:17"],
"code":{
"+0x0":{"t":"push %rbp"}}},
{
"at":["fauna1.cpp:19"],
"code":{
"+0x1":{"t":"lea 0x8(%rdi),%rbp"}}},
{
"at":["zvire.h:17"],
"code":{
"+0x5":{"t":"push %rbx"},
"+0x6":{"t":"mov %rdi,%rbx"}}},
{
"at":["__string:355","zvire.h:19"],
"in":"std::__1::char_traits<…>::length(char const*)",
"code":{
"+0x9":{"t":"mov %rbp,%rdi"}}},
{
"at":["zvire.h:17"],
"code":{
"+0xc":{"t":"sub $0x18,%rsp"}}},
{
"at":["__string:355","zvire.h:19"],
"in":"std::__1::char_traits<…>::length(char const*)",
"code":{
"+0x10":{"t":"call <_init+0xe8>"}}},
{
"at":["ostream:865","zvire.h:19"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0x15":{"t":"mov %rbp,%rsi"},
"+0x18":{"t":"lea <std::__1::cout>(%rip),%rbp"}}},
{
"at":["__string:355","zvire.h:19"],
"in":"std::__1::char_traits<…>::length(char const*)",
"code":{
"+0x1f":{"t":"mov %rax,%rdx"}}},
{
"at":["ostream:865","zvire.h:19"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0x22":{"t":"mov %rbp,%rdi"},
"+0x25":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x2a":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x2d":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x30":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x32":{"t":"cmp $0xa,%eax"},
"+0x35":{"j":"+0x70","t":"je <Zvire::Tisk() const+0x70>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x37":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x3a":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x3d":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x3f":{"t":"cmp $0xb,%eax"},
"+0x42":{"j":"+0x91","t":"je <Zvire::Tisk() const+0x91>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x44":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x47":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x4a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x4c":{"t":"cmp $0xc,%eax"},
"+0x4f":{"j":"+0xb2","t":"je <Zvire::Tisk() const+0xb2>"}}},
{
"at":["ostream:791","zvire.h:26"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char)",
"code":{
"+0x51":{"t":"lea 0xf(%rsp),%rsi"},
"+0x56":{"t":"mov %rbp,%rdi"},
"+0x59":{"t":"mov $0x1,%edx"},
"+0x5e":{"t":"movb $0xa,0xf(%rsp)"},
"+0x63":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0x68":{"t":"add $0x18,%rsp"},
"+0x6c":{"t":"pop %rbx"},
"+0x6d":{"t":"pop %rbp"},
"+0x6e":{"t":"ret"},
"+0x6f":{"t":"nop"}}},
{
"at":["ostream:865","zvire.h:21"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0x70":{"t":"mov %rbp,%rdi"},
"+0x73":{"t":"mov $0x8,%edx"},
"+0x78":{"t":"lea <_fini+0xb28>(%rip),%rsi"},
"+0x7f":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x84":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x87":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x8a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x8c":{"t":"cmp $0xb,%eax"},
"+0x8f":{"j":"+0x44","t":"jne <Zvire::Tisk() const+0x44>"}}},
{
"at":["ostream:865","zvire.h:23"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0x91":{"t":"mov %rbp,%rdi"},
"+0x94":{"t":"mov $0x6,%edx"},
"+0x99":{"t":"lea <_fini+0xb31>(%rip),%rsi"},
"+0xa0":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0xa5":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0xa8":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0xab":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0xad":{"t":"cmp $0xc,%eax"},
"+0xb0":{"j":"+0x51","t":"jne <Zvire::Tisk() const+0x51>"}}},
{
"at":["ostream:865","zvire.h:25"],
"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)",
"code":{
"+0xb2":{"t":"mov $0x7,%edx"},
"+0xb7":{"t":"lea <_fini+0xb38>(%rip),%rsi"},
"+0xbe":{"t":"mov %rbp,%rdi"},
"+0xc1":{"t":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"},
"+0xc6":{"j":"+0x51","t":"jmp <Zvire::Tisk() const+0x51>"}}}]}},
"library":"libc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"519578",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"519560",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":16,
"table":null}}},
"fauna1/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov -0x8(%rbp),%rax","object","%rax"],
["mov (%rax),%rax","pointer","%rax"],
["mov (%rax),%rdx","slot","%rdx"],
["mov -0x8(%rbp),%rax","again","%rax"],
["mov %rax,%rdi","this","%rdi"],
["call *%rdx","call","*%rdx"]],
"what":"0"}],
"table":{"0":3}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"functions":{
"main":{
"a":"22b9",
"code":[
{
"at":["fauna1.cpp:7"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"sub $0x20,%rsp"}}},
{
"at":["fauna1.cpp:8"],
"code":{
"+0x8":{"t":"lea -0x10(%rbp),%rax"},
"+0xc":{"t":"mov %rax,%rdi"},
"+0xf":{"t":"call <Pes::Pes()>"}}},
{
"at":["fauna1.cpp:9"],
"code":{
"+0x14":{"t":"lea -0x20(%rbp),%rax"},
"+0x18":{"t":"mov %rax,%rdi"},
"+0x1b":{"t":"call <Kocka::Kocka()>"}}},
{
"at":["fauna1.cpp:11"],
"code":{
"+0x20":{"t":"lea -0x10(%rbp),%rax"},
"+0x24":{"t":"mov %rax,%rdi"},
"+0x27":{"t":"call <Pes::Inicializuj()>"}}},
{
"at":["fauna1.cpp:12"],
"code":{
"+0x2c":{"t":"lea -0x10(%rbp),%rax"},
"+0x30":{"t":"mov %rax,%rdi"},
"+0x33":{"j":"+0xd3","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:13"],
"code":{
"+0x38":{"t":"lea -0x20(%rbp),%rax"},
"+0x3c":{"t":"mov %rax,%rdi"},
"+0x3f":{"t":"call <Kocka::Inicializuj()>"}}},
{
"at":["fauna1.cpp:14"],
"code":{
"+0x44":{"t":"lea -0x20(%rbp),%rax"},
"+0x48":{"t":"mov %rax,%rdi"},
"+0x4b":{"j":"+0xd3","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna1.cpp:16"],
"code":{
"+0x50":{"t":"call <getchar@plt>"}}},
{
"at":["fauna1.cpp:17"],
"code":{
"+0x55":{"t":"mov $0x0,%eax"}}},
{
"at":["fauna1.cpp:18"],
"code":{
"+0x5a":{"t":"leave"},
"+0x5b":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"237c",
"code":[
{
"at":["zvire.h:15"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"mov %rdi,-0x8(%rbp)"},
"+0x8":{"t":"mov $0xa,%eax"},
"+0xd":{"t":"pop %rbp"},
"+0xe":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"238c",
"code":[
{
"at":["zvire.h:17"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"sub $0x10,%rsp"},
"+0x8":{"t":"mov %rdi,-0x8(%rbp)"}}},
{
"at":["zvire.h:19"],
"code":{
"+0xc":{"t":"mov -0x8(%rbp),%rax"},
"+0x10":{"t":"add $0x8,%rax"},
"+0x14":{"t":"mov %rax,%rsi"},
"+0x17":{"t":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax"},
"+0x1e":{"t":"mov %rax,%rdi"},
"+0x21":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x26":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x8(%rbp),%rax"},
"+0x2a":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x2d":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rdx"},
"+0x30":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x8(%rbp),%rax"},
"+0x34":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rax,%rdi"},
"+0x37":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rdx"},
"+0x39":{"t":"cmp $0xa,%eax"},
"+0x3c":{"t":"sete %al"},
"+0x3f":{"t":"test %al,%al"},
"+0x41":{"j":"+0x5c","t":"je <Zvire::Tisk() const+0x5c>"}}},
{
"at":["zvire.h:21"],
"code":{
"+0x43":{"t":"lea <_IO_stdin_used+0x4>(%rip),%rax"},
"+0x4a":{"t":"mov %rax,%rsi"},
"+0x4d":{"t":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax"},
"+0x54":{"t":"mov %rax,%rdi"},
"+0x57":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:22"],
"code":{
"+0x5c":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x8(%rbp),%rax"},
"+0x60":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x63":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rdx"},
"+0x66":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x8(%rbp),%rax"},
"+0x6a":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rax,%rdi"},
"+0x6d":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rdx"},
"+0x6f":{"t":"cmp $0xb,%eax"},
"+0x72":{"t":"sete %al"},
"+0x75":{"t":"test %al,%al"},
"+0x77":{"j":"+0x92","t":"je <Zvire::Tisk() const+0x92>"}}},
{
"at":["zvire.h:23"],
"code":{
"+0x79":{"t":"lea <_IO_stdin_used+0xd>(%rip),%rax"},
"+0x80":{"t":"mov %rax,%rsi"},
"+0x83":{"t":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax"},
"+0x8a":{"t":"mov %rax,%rdi"},
"+0x8d":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x92":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x8(%rbp),%rax"},
"+0x96":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x99":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rdx"},
"+0x9c":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x8(%rbp),%rax"},
"+0xa0":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rax,%rdi"},
"+0xa3":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rdx"},
"+0xa5":{"t":"cmp $0xc,%eax"},
"+0xa8":{"t":"sete %al"},
"+0xab":{"t":"test %al,%al"},
"+0xad":{"j":"+0xc8","t":"je <Zvire::Tisk() const+0xc8>"}}},
{
"at":["zvire.h:25"],
"code":{
"+0xaf":{"t":"lea <_IO_stdin_used+0x14>(%rip),%rax"},
"+0xb6":{"t":"mov %rax,%rsi"},
"+0xb9":{"t":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax"},
"+0xc0":{"t":"mov %rax,%rdi"},
"+0xc3":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}}},
{
"at":["zvire.h:26"],
"code":{
"+0xc8":{"t":"mov $0xa,%esi"},
"+0xcd":{"t":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax"},
"+0xd4":{"t":"mov %rax,%rdi"},
"+0xd7":{"t":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)@plt>"}}},
{
"at":["zvire.h:27"],
"code":{
"+0xdc":{"t":"nop"},
"+0xdd":{"t":"leave"},
"+0xde":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"2486",
"code":[
{
"at":["zvire.h:33"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"mov %rdi,-0x8(%rbp)"},
"+0x8":{"t":"mov $0xb,%eax"},
"+0xd":{"t":"pop %rbp"},
"+0xe":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"24b6",
"code":[
{
"at":["zvire.h:39"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"mov %rdi,-0x8(%rbp)"},
"+0x8":{"t":"mov $0xc,%eax"},
"+0xd":{"t":"pop %rbp"},
"+0xe":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"5ba0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":16,
"table":{
"address":"5bb8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":16,
"table":{
"address":"5bd0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"fauna_b/optimized":{
"calls":{
"main::{lambda()#1}":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"functions":{
"main::{lambda()#1}::_FUN() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbx,%rdi"},
"+0x7":{"t":"je 401117 <main::{lambda()"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbp,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}}]},
"tri_zvirata() [clone .cold]":{
"a":"40111f",
"code":[
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x4":{"t":"cmp %rbx,%rdi"},
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x9":{"t":"mov 0x10(%rsp),%rax"},
"+0xe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x12":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x17":{"t":"mov %rbp,%rdi"},
"+0x1a":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x23":{"t":"cmp %rbx,%rdi"},
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x28":{"t":"mov 0x10(%rsp),%rax"},
"+0x2d":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x31":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x36":{"t":"mov %rbp,%rdi"},
"+0x39":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3e":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x42":{"t":"cmp %rbx,%rdi"},
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x47":{"t":"mov 0x10(%rsp),%rax"},
"+0x4c":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x50":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","beh.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x55":{"t":"mov %rbp,%rdi"},
"+0x58":{"t":"call <_Unwind_Resume>"}}}]},
"main::{lambda()#1}::_FUN()":{
"a":"4018f0",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x2":{"t":"lea <(anonymous namespace)::zvire+0x10>(%rip),%r12"}}},
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x9":{"t":"push %rbp"},
"+0xa":{"t":"push %rbx"},
"+0xb":{"t":"sub $0x20,%rsp"}}},
{
"at":["fauna_b.cpp:15","fauna_b.cpp:19"],
"in":"main::{lambda()#1}::_FUN",
"code":{
"+0xf":{"j":"+0x220","t":"call <tri_zvirata()>"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x14":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x1b":{"t":"mov <(anonymous namespace)::zvire+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x22":{"t":"cmp %r12,%rcx"},
"+0x25":{"t":"je 401928 <main::{lambda()"},
"+0x27":{"t":"mov <(anonymous namespace)::zvire+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2e":{"t":"cmp $0x6,%rax"},
"+0x32":{"t":"jbe 4019c8 <main::{lambda()"}}},
{
"at":["stl_function.h:457","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x38":{"t":"lea <_fini+0x408>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3f":{"t":"cmp %rcx,%rsi"},
"+0x42":{"t":"jae 401a28 <main::{lambda()"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x48":{"t":"movl $0x7269765a,(%rcx)"},
"+0x4e":{"t":"movl $0x20206572,0x3(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x55":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5c":{"t":"movq $0x7,<(anonymous namespace)::zvire+0x8>(%rip)"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x67":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x6c":{"t":"movb $0x0,0x7(%rbx)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x70":{"t":"lea 0x10(%rsp),%rbx"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0x75":{"t":"mov <(anonymous namespace)::zvire+0x8>(%rip),%rdi"},
"+0x7c":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rsi"},
"+0x83":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x86":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x8a":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x92":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9b":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa3":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa8":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xad":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb1":{"t":"cmp %rbx,%rdi"},
"+0xb4":{"t":"je 4019b4 <main::{lambda()"}}},
{
"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb6":{"t":"mov 0x10(%rsp),%rax"},
"+0xbb":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbf":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0xc4":{"t":"add $0x20,%rsp"},
"+0xc8":{"t":"pop %rbx"},
"+0xc9":{"t":"pop %rbp"},
"+0xca":{"t":"pop %r12"}}},
{
"at":["fauna_b.cpp:18","fauna_b.cpp:19"],
"in":"operator()",
"code":{
"+0xcc":{"t":"jmp <cekej()>"},
"+0xd1":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xd8":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xdc":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xe0":{"t":"cmp $0x7,%rbp"},
"+0xe4":{"t":"ja 4019e0 <main::{lambda()"}}},
{
"at":["basic_string.tcc:327","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0xe6":{"t":"mov $0x7,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0xeb":{"t":"mov $0x8,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0xf0":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xf5":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xfc":{"t":"movl $0x7269765a,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x102":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x105":{"t":"movl $0x20206572,0x3(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x10c":{"t":"cmp %r12,%rdi"},
"+0x10f":{"t":"je 401a11 <main::{lambda()"}}},
{
"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x111":{"t":"mov <(anonymous namespace)::zvire+0x10>(%rip),%rax"},
"+0x118":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x11c":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x121":{"t":"mov %rbx,<(anonymous namespace)::zvire>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x128":{"t":"mov %rbp,<(anonymous namespace)::zvire+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x12f":{"t":"jmp 40194c <main::{lambda()"},
"+0x134":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x138":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x13c":{"t":"cmp %rsi,%rax"},
"+0x13f":{"t":"jb 401938 <main::{lambda()"}}},
{
"at":["basic_string.tcc:513","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x145":{"t":"cmp $0x6,%rdx"},
"+0x149":{"t":"ja 401938 <main::{lambda()"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x14f":{"t":"lea <_fini+0x40f>(%rip),%rdi"},
"+0x156":{"t":"cmp %rdi,%rax"},
"+0x159":{"t":"jae 401938 <main::{lambda()"}}},
{
"at":["basic_string.tcc:521","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x15f":{"t":"cmp %rax,%rsi"},
"+0x162":{"t":"jb 401a70 <main::{lambda()"}}},
{
"at":["basic_string.tcc:525","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x164":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x167":{"t":"mov 0x7(%rsi),%edx"},
"+0x16a":{"t":"mov %edx,(%rcx)"},
"+0x16c":{"t":"mov 0xa(%rsi),%eax"},
"+0x16f":{"t":"mov %eax,0x3(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x172":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x179":{"t":"jmp 40194c <main::{lambda()"},
"+0x17e":{"t":"xchg %ax,%ax"}}},
{
"at":["basic_string.tcc:530","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x180":{"t":"sub %rsi,%rax"},
"+0x183":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x186":{"t":"cmp $0x1,%rax"},
"+0x18a":{"t":"je 401aad <main::{lambda()"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x18c":{"t":"mov %rcx,%rdi"},
"+0x18f":{"t":"mov %rax,%rdx"},
"+0x192":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x197":{"t":"mov $0x7,%edx"},
"+0x19c":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x19f":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x1a2":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x1a6":{"t":"cmp $0x1,%rdx"},
"+0x1aa":{"t":"je 401ac4 <main::{lambda()"}}},
{
"at":["char_traits.h:425","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1ac":{"t":"test %rdx,%rdx"},
"+0x1af":{"t":"jne 401ab9 <main::{lambda()"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1b1":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1b8":{"t":"jmp 40194c <main::{lambda()"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1bd":{"t":"movb $0x5a,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x1c0":{"t":"lea 0x1(%rcx),%rdi"},
"+0x1c4":{"t":"mov $0x6,%edx"},
"+0x1c9":{"t":"lea 0x7(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1cd":{"t":"call <_init+0x38>"},
"+0x1d2":{"t":"jmp 401aa1 <main::{lambda()"}}},
{
"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d4":{"t":"movzbl 0x7(%rax),%eax"},
"+0x1d8":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1da":{"t":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e1":{"t":"jmp 40194c <main::{lambda()"}}},
{
"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1e6":{"t":"mov %rax,%rbp"},
"+0x1e9":{"t":"jmp 401100 <main::{lambda()"}}}]},
"tri_zvirata()":{
"a":"401b10",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %r13"},
"+0x2":{"t":"push %r12"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x4":{"t":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}}},
{
"at":["beh.cpp:14"],
"code":{
"+0xb":{"t":"push %rbp"},
"+0xc":{"t":"push %rbx"},
"+0xd":{"t":"sub $0x28,%rsp"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11":{"t":"mov <(anonymous namespace)::pes>(%rip),%rcx"}}},
{
"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x18":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x1f":{"t":"cmp %r12,%rcx"},
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b":{"t":"cmp $0x5,%rax"},
"+0x2f":{"j":"+0x218","t":"jbe <tri_zvirata()+0x218>"}}},
{
"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x35":{"t":"lea <_fini+0x418>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x3c":{"t":"cmp %rcx,%rsi"},
"+0x3f":{"j":"+0x280","t":"jae <tri_zvirata()+0x280>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x45":{"t":"mov $0x2020,%esi"},
"+0x4a":{"t":"movl $0x20736550,(%rcx)"},
"+0x50":{"t":"mov %si,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x54":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x5b":{"t":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x66":{"t":"mov $0x7,%edx"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x6b":{"t":"movb $0x0,0x6(%rbx)"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x6f":{"t":"lea 0x10(%rsp),%rbx"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0x74":{"t":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"},
"+0x7b":{"t":"mov <(anonymous namespace)::pes>(%rip),%rsi"},
"+0x82":{"t":"mov %rbx,%rcx"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x85":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x89":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x91":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x9a":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xa2":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:16"],
"in":"Zvire::Tisk() const",
"code":{
"+0xa7":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0xac":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xb0":{"t":"cmp %rbx,%rdi"},
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xb5":{"t":"mov 0x10(%rsp),%rax"},
"+0xba":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xbe":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0xc3":{"t":"mov $0x20,%edi"},
"+0xc8":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xcd":{"t":"lea <_fini+0x408>(%rip),%rcx"}}},
{
"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xd4":{"t":"lea 0x10(%rax),%rdx"}}},
{
"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xd8":{"t":"movq $0x0,0x8(%rax)"}}},
{
"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xe0":{"t":"mov %rdx,(%rax)"}}},
{
"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xe3":{"t":"movb $0x0,0x10(%rax)"}}},
{
"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xe7":{"t":"cmp %rcx,%rdx"},
"+0xea":{"j":"+0x380","t":"je <tri_zvirata()+0x380>"}}},
{
"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xf0":{"t":"movl $0x7269765a,0x10(%rax)"},
"+0xf7":{"t":"movl $0x20206572,0x3(%rdx)"}}},
{
"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xfe":{"t":"movq $0x7,0x8(%rax)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x106":{"t":"mov %rbx,%rcx"}}},
{
"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x109":{"t":"movb $0x0,0x7(%rdx)"}}},
{
"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x10d":{"t":"mov (%rax),%rsi"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x110":{"t":"mov $0x7,%edx"},
"+0x115":{"t":"mov 0x8(%rax),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x119":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11d":{"t":"movl $0x6e7a656e,0x10(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x125":{"t":"movq $0x7,0x8(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x12e":{"t":"movl $0x656d616e,0x13(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x136":{"t":"movb $0x0,0x17(%rsp)"}}},
{
"at":["zvire.h:19","beh.cpp:20"],
"in":"Zvire::Tisk() const",
"code":{
"+0x13b":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x140":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x144":{"t":"cmp %rbx,%rdi"},
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{
"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x149":{"t":"mov 0x10(%rsp),%rax"},
"+0x14e":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x152":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x157":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x15e":{"t":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}}},
{
"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::size() const",
"code":{
"+0x165":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}}},
{
"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::capacity() const",
"code":{
"+0x16c":{"t":"cmp %r13,%rcx"},
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}}},
{
"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x178":{"t":"cmp $0x7,%rax"},
"+0x17c":{"j":"+0x2d0","t":"jbe <tri_zvirata()+0x2d0>"}}},
{
"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x182":{"t":"lea <_fini+0x41f>(%rip),%rsi"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x189":{"t":"cmp %rcx,%rsi"},
"+0x18c":{"j":"+0x330","t":"jae <tri_zvirata()+0x330>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x192":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x19c":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x19f":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1a6":{"t":"mov $0x616b,%eax"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1ab":{"t":"mov $0x6,%edx"},
"+0x1b0":{"t":"mov %rbx,%rcx"},
"+0x1b3":{"t":"mov %rbp,%rsi"}}},
{
"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1b6":{"t":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1c1":{"t":"movb $0x0,0x8(%rbp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1c5":{"t":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}}},
{
"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x1cc":{"t":"mov %rbx,(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x1d0":{"t":"movl $0x756f6e6d,0x10(%rsp)"},
"+0x1d8":{"t":"mov %ax,0x14(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1dd":{"t":"movq $0x6,0x8(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1e6":{"t":"movb $0x0,0x16(%rsp)"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x1eb":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1f0":{"t":"mov (%rsp),%rdi"}}},
{
"at":["basic_string.h:285","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1f4":{"t":"cmp %rbx,%rdi"},
"+0x1f7":{"j":"+0x207","t":"je <tri_zvirata()+0x207>"}}},
{
"at":["basic_string.h:292","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1f9":{"t":"mov 0x10(%rsp),%rax"},
"+0x1fe":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","beh.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x202":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0x207":{"t":"add $0x28,%rsp"},
"+0x20b":{"t":"pop %rbx"},
"+0x20c":{"t":"pop %rbp"},
"+0x20d":{"t":"pop %r12"},
"+0x20f":{"t":"pop %r13"},
"+0x211":{"t":"ret"},
"+0x212":{"t":"nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x218":{"t":"lea (%rax,%rax,1),%rbp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x21c":{"t":"lea 0x1(%rbp),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x220":{"t":"cmp $0x6,%rbp"},
"+0x224":{"j":"+0x230","t":"ja <tri_zvirata()+0x230>"}}},
{
"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x226":{"t":"mov $0x6,%ebp"}}},
{
"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x22b":{"t":"mov $0x7,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x230":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x235":{"t":"mov <(anonymous namespace)::pes>(%rip),%rdi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x23c":{"t":"mov $0x2020,%edx"},
"+0x241":{"t":"movl $0x20736550,(%rax)"}}},
{
"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x247":{"t":"mov %rax,%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x24a":{"t":"mov %dx,0x4(%rax)"}}},
{
"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x24e":{"t":"cmp %r12,%rdi"},
"+0x251":{"j":"+0x263","t":"je <tri_zvirata()+0x263>"}}},
{
"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x253":{"t":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"},
"+0x25a":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x25e":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x263":{"t":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x26a":{"t":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x271":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x276":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x280":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x284":{"t":"cmp %rsi,%rax"},
"+0x287":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x28d":{"t":"cmp $0x5,%rdx"},
"+0x291":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x297":{"t":"lea <_fini+0x41e>(%rip),%rdi"},
"+0x29e":{"t":"cmp %rdi,%rax"},
"+0x2a1":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{
"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2a7":{"t":"cmp %rax,%rsi"},
"+0x2aa":{"j":"+0x3a8","t":"jb <tri_zvirata()+0x3a8>"}}},
{
"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2b0":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2b3":{"t":"mov 0x6(%rsi),%edx"},
"+0x2b6":{"t":"mov %edx,(%rcx)"},
"+0x2b8":{"t":"movzwl 0xa(%rsi),%eax"},
"+0x2bc":{"t":"mov %ax,0x4(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2c0":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2cc":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d0":{"t":"lea (%rax,%rax,1),%r12"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d4":{"t":"lea 0x1(%r12),%rdi"}}},
{
"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2d9":{"t":"cmp $0x8,%r12"},
"+0x2dd":{"j":"+0x2ea","t":"ja <tri_zvirata()+0x2ea>"}}},
{
"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x2df":{"t":"mov $0x8,%r12d"}}},
{
"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)",
"code":{
"+0x2e5":{"t":"mov $0x9,%edi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2ea":{"t":"call <operator new(unsigned long)>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2ef":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}}},
{
"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)",
"code":{
"+0x2f6":{"t":"mov %rax,%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2f9":{"t":"movabs $0x202020616b636f4b,%rax"},
"+0x303":{"t":"mov %rax,0x0(%rbp)"}}},
{
"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x307":{"t":"cmp %r13,%rdi"},
"+0x30a":{"j":"+0x31c","t":"je <tri_zvirata()+0x31c>"}}},
{
"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x30c":{"t":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"},
"+0x313":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x317":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data(char*)",
"code":{
"+0x31c":{"t":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}}},
{
"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)",
"code":{
"+0x323":{"t":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}}},
{
"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x32a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x32f":{"t":"nop"}}},
{
"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x330":{"t":"lea (%rcx,%rdx,1),%rax"},
"+0x334":{"t":"cmp %rsi,%rax"},
"+0x337":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x33d":{"t":"cmp $0x7,%rdx"},
"+0x341":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x347":{"t":"lea <_fini+0x427>(%rip),%rdi"},
"+0x34e":{"t":"cmp %rdi,%rax"},
"+0x351":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{
"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x357":{"t":"cmp %rax,%rsi"},
"+0x35a":{"j":"+0x3f0","t":"jb <tri_zvirata()+0x3f0>"}}},
{
"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x360":{"t":"sub %rdx,%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x363":{"t":"mov 0x8(%rsi),%rax"},
"+0x367":{"t":"mov %rax,(%rcx)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x36a":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x371":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x376":{"t":"cs nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x380":{"t":"lea <_fini+0x40f>(%rip),%rcx"},
"+0x387":{"t":"cmp %rcx,%rdx"},
"+0x38a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{
"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x390":{"t":"mov 0x17(%rax),%esi"},
"+0x393":{"t":"mov 0x1a(%rax),%ecx"},
"+0x396":{"t":"mov %esi,0x10(%rax)"},
"+0x399":{"t":"mov %ecx,0x3(%rdx)"},
"+0x39c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x3a1":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3a8":{"t":"sub %rsi,%rax"},
"+0x3ab":{"t":"mov %rax,%rbx"}}},
{
"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3ae":{"t":"cmp $0x1,%rax"},
"+0x3b2":{"j":"+0x43f","t":"je <tri_zvirata()+0x43f>"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3b8":{"t":"mov %rcx,%rdi"},
"+0x3bb":{"t":"mov %rax,%rdx"},
"+0x3be":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3c3":{"t":"mov $0x6,%edx"},
"+0x3c8":{"t":"sub %rbx,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3cb":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3ce":{"t":"lea (%rax,%rbx,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x3d2":{"t":"cmp $0x1,%rdx"},
"+0x3d6":{"j":"+0x42d","t":"je <tri_zvirata()+0x42d>"}}},
{
"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3d8":{"t":"test %rdx,%rdx"},
"+0x3db":{"j":"+0x44b","t":"jne <tri_zvirata()+0x44b>"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x3dd":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x3e4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3e9":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x3f0":{"t":"sub %rsi,%rax"},
"+0x3f3":{"t":"mov %rax,%rbp"}}},
{
"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)",
"code":{
"+0x3f6":{"t":"cmp $0x1,%rax"},
"+0x3fa":{"j":"+0x468","t":"je <tri_zvirata()+0x468>"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x3fc":{"t":"mov %rcx,%rdi"},
"+0x3ff":{"t":"mov %rax,%rdx"},
"+0x402":{"t":"call <_init+0x38>"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x407":{"t":"mov $0x8,%edx"},
"+0x40c":{"t":"sub %rbp,%rdx"}}},
{
"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x40f":{"t":"mov %rax,%rcx"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x412":{"t":"lea (%rax,%rbp,1),%rdi"}}},
{
"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)",
"code":{
"+0x416":{"t":"cmp $0x1,%rdx"},
"+0x41a":{"j":"+0x456","t":"je <tri_zvirata()+0x456>"}}},
{
"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x41c":{"t":"test %rdx,%rdx"},
"+0x41f":{"j":"+0x474","t":"jne <tri_zvirata()+0x474>"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x421":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x428":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x42d":{"t":"movzbl 0x6(%rax),%eax"},
"+0x431":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x433":{"t":"mov <(anonymous namespace)::pes>(%rip),%rbx"}}},
{
"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{
"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x43f":{"t":"movb $0x50,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x442":{"t":"lea 0x1(%rcx),%rdi"},
"+0x446":{"t":"mov $0x5,%edx"},
"+0x44b":{"t":"lea 0x6(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x44f":{"t":"call <_init+0x38>"},
"+0x454":{"j":"+0x3dd","t":"jmp <tri_zvirata()+0x3dd>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x456":{"t":"movzbl 0x8(%rax),%eax"},
"+0x45a":{"t":"mov %al,(%rdi)"}}},
{
"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x45c":{"t":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}}},
{
"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x463":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{
"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x468":{"t":"movb $0x4b,(%rcx)"}}},
{
"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x46b":{"t":"lea 0x1(%rcx),%rdi"},
"+0x46f":{"t":"mov $0x7,%edx"},
"+0x474":{"t":"lea 0x8(%rcx),%rsi"}}},
{
"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x478":{"t":"call <_init+0x38>"},
"+0x47d":{"j":"+0x421","t":"jmp <tri_zvirata()+0x421>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x47f":{"t":"mov %rax,%rbp"},
"+0x482":{"j":"-0x9f1","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{
"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x487":{"t":"mov %rax,%rbp"},
"+0x48a":{"t":"jmp <tri_zvirata() [clone .cold]+0x1f>"}}},
{
"at":["basic_string.h:234","beh.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x48f":{"t":"mov %rax,%rbp"},
"+0x492":{"t":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"fauna_b/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"main::{lambda()#1}":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":1},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"main::{lambda()#1}::operator()() const":{
"a":"32ea",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"sub $0x10,%rsp"},
"+0x8":{"t":"mov %rdi,-0x8(%rbp)"}}},
{
"at":["fauna_b.cpp:15"],
"code":{
"+0xc":{"j":"+0x1637","t":"call <tri_zvirata()>"}}},
{
"at":["fauna_b.cpp:16"],
"code":{
"+0x11":{"t":"lea <(anonymous namespace)::zvire>(%rip),%rax"},
"+0x18":{"t":"mov %rax,%rdi"},
"+0x1b":{"t":"call <Zvire::Inicializuj()>"}}},
{
"at":["fauna_b.cpp:17"],
"code":{
"+0x20":{"t":"lea <(anonymous namespace)::zvire>(%rip),%rax"},
"+0x27":{"t":"mov %rax,%rdi"},
"+0x2a":{"j":"+0x2e4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["fauna_b.cpp:18"],
"code":{
"+0x2f":{"t":"call <cekej()>"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x34":{"t":"nop"},
"+0x35":{"t":"leave"},
"+0x36":{"t":"ret"}}}]},
"main::{lambda()#1}::_FUN()":{
"a":"3321",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x4":{"t":"mov $0x0,%edi"},
"+0x9":{"t":"call 32ea <main::{lambda()"},
"+0xe":{"t":"pop %rbp"},
"+0xf":{"t":"ret"}}}]},
"main::{lambda()#1}::operator void (*)()() const":{
"a":"3332",
"code":[
{
"at":["fauna_b.cpp:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"mov %rdi,-0x8(%rbp)"}}},
{
"at":["fauna_b.cpp:19"],
"code":{
"+0x8":{"t":"lea <main::{lambda()#1}::_FUN()>(%rip),%rax"},
"+0xf":{"t":"pop %rbp"},
"+0x10":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"3564",
"code":[
{
"at":["zvire.h:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0x10>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"35ce",
"code":[
{
"at":["zvire.h:16"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %r13"},
"+0x6":{"t":"push %r12"},
"+0x8":{"t":"push %rbx"},
"+0x9":{"t":"sub $0x38,%rsp"},
"+0xd":{"t":"mov %rdi,-0x48(%rbp)"}}},
{
"at":["zvire.h:18"],
"code":{
"+0x11":{"t":"lea -0x40(%rbp),%rax"},
"+0x15":{"t":"mov -0x48(%rbp),%rdx"},
"+0x19":{"t":"mov %rdx,%rsi"},
"+0x1c":{"t":"mov %rax,%rdi"},
"+0x1f":{"j":"-0x6a","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{
"at":["zvire.h:19"],
"code":{
"+0x24":{"t":"lea -0x40(%rbp),%rax"},
"+0x28":{"t":"mov %rax,%rdi"},
"+0x2b":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x30":{"t":"mov %rax,%r12"},
"+0x33":{"t":"mov %rdx,%r13"},
"+0x36":{"t":"mov -0x48(%rbp),%rax"},
"+0x3a":{"t":"mov %rax,%rdi"},
"+0x3d":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x42":{"t":"mov %rax,%rcx"},
"+0x45":{"t":"mov %rdx,%rbx"},
"+0x48":{"t":"mov %rcx,%rsi"},
"+0x4b":{"t":"mov %rdx,%rax"},
"+0x4e":{"t":"mov %r12,%rdx"},
"+0x51":{"t":"mov %r13,%rcx"},
"+0x54":{"t":"mov %rsi,%rdi"},
"+0x57":{"t":"mov %rax,%rsi"},
"+0x5a":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x5f":{"t":"lea -0x40(%rbp),%rax"},
"+0x63":{"t":"mov %rax,%rdi"},
"+0x66":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x6b":{"j":"+0x87","t":"jmp <Zvire::Tisk() const+0x87>"},
"+0x6d":{"t":"mov %rax,%rbx"},
"+0x70":{"t":"lea -0x40(%rbp),%rax"},
"+0x74":{"t":"mov %rax,%rdi"},
"+0x77":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x7c":{"t":"mov %rbx,%rax"},
"+0x7f":{"t":"mov %rax,%rdi"},
"+0x82":{"t":"call <_Unwind_Resume@plt>"},
"+0x87":{"t":"add $0x38,%rsp"},
"+0x8b":{"t":"pop %rbx"},
"+0x8c":{"t":"pop %r12"},
"+0x8e":{"t":"pop %r13"},
"+0x90":{"t":"pop %rbp"},
"+0x91":{"t":"ret"}}}]},
"tri_zvirata()":{
"a":"4921",
"code":[
{
"at":["beh.cpp:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %r13"},
"+0x6":{"t":"push %r12"},
"+0x8":{"t":"push %rbx"},
"+0x9":{"t":"sub $0x38,%rsp"}}},
{
"at":["beh.cpp:15"],
"code":{
"+0xd":{"t":"lea <(anonymous namespace)::pes>(%rip),%rax"},
"+0x14":{"t":"mov %rax,%rdi"},
"+0x17":{"t":"call <Pes::Inicializuj()>"}}},
{
"at":["beh.cpp:16"],
"code":{
"+0x1c":{"t":"lea <(anonymous namespace)::pes>(%rip),%rax"},
"+0x23":{"t":"mov %rax,%rdi"},
"+0x26":{"j":"-0x1353","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:18"],
"code":{
"+0x2b":{"t":"mov $0x20,%edi"},
"+0x30":{"t":"call <operator new(unsigned long)>"},
"+0x35":{"t":"mov %rax,%rbx"},
"+0x38":{"t":"mov %rbx,%rdi"},
"+0x3b":{"t":"call <Zvire::Zvire()>"},
"+0x40":{"t":"mov %rbx,-0x28(%rbp)"}}},
{
"at":["beh.cpp:19"],
"code":{
"+0x44":{"t":"mov -0x28(%rbp),%rax"},
"+0x48":{"t":"mov %rax,%rdi"},
"+0x4b":{"t":"call <Zvire::Inicializuj()>"}}},
{
"at":["beh.cpp:20"],
"code":{
"+0x50":{"t":"mov -0x28(%rbp),%rax"},
"+0x54":{"t":"mov %rax,%rdi"},
"+0x57":{"j":"-0x1353","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["beh.cpp:22"],
"code":{
"+0x5c":{"t":"lea <(anonymous namespace)::kocka>(%rip),%rax"},
"+0x63":{"t":"mov %rax,%rdi"},
"+0x66":{"t":"call <Kocka::Inicializuj()>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0x6b":{"t":"lea -0x50(%rbp),%rax"},
"+0x6f":{"t":"lea <(anonymous namespace)::kocka>(%rip),%rdx"},
"+0x76":{"t":"mov %rdx,%rsi"},
"+0x79":{"t":"mov %rax,%rdi"},
"+0x7c":{"j":"+0x1e3","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":{"t":"lea -0x50(%rbp),%rax"},
"+0x85":{"t":"mov %rax,%rdi"},
"+0x88":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x8d":{"t":"mov %rax,%r12"},
"+0x90":{"t":"mov %rdx,%r13"},
"+0x93":{"t":"lea <(anonymous namespace)::kocka>(%rip),%rax"},
"+0x9a":{"t":"mov %rax,%rdi"},
"+0x9d":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0xa2":{"t":"mov %rax,%rcx"},
"+0xa5":{"t":"mov %rdx,%rbx"},
"+0xa8":{"t":"mov %rcx,%rsi"},
"+0xab":{"t":"mov %rdx,%rax"},
"+0xae":{"t":"mov %r12,%rdx"},
"+0xb1":{"t":"mov %r13,%rcx"},
"+0xb4":{"t":"mov %rsi,%rdi"},
"+0xb7":{"t":"mov %rax,%rsi"},
"+0xba":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0xbf":{"t":"lea -0x50(%rbp),%rax"},
"+0xc3":{"t":"mov %rax,%rdi"},
"+0xc6":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{
"at":["beh.cpp:23"],
"code":{
"+0xcd":{"t":"mov %rax,%rbx"},
"+0xd0":{"t":"lea -0x50(%rbp),%rax"},
"+0xd4":{"t":"mov %rax,%rdi"},
"+0xd7":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xdc":{"t":"mov %rbx,%rax"},
"+0xdf":{"t":"mov %rax,%rdi"},
"+0xe2":{"t":"call <_Unwind_Resume@plt>"}}},
{
"at":["beh.cpp:24"],
"code":{
"+0xe7":{"t":"add $0x38,%rsp"},
"+0xeb":{"t":"pop %rbx"},
"+0xec":{"t":"pop %r12"},
"+0xee":{"t":"pop %r13"},
"+0xf0":{"t":"pop %rbp"},
"+0xf1":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"4b04",
"code":[
{
"at":["zvire.h:32"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0xa8>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{"fields":{},"members":{},"size":32,"table":null},
"Pes":{"fields":{},"members":{},"size":32,"table":null},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32,"table":null}}},
"xfauna1x/optimized":{
"calls":{
"beh()":{
"devirtualized":{"Pes::Zvuky() const":1},
"direct":{},
"excerpts":[
{
"kind":"devirtualized",
"lines":[["call <Pes::Zvuky() const>","call",""]],
"what":"Pes::Zvuky() const"},
{
"kind":"table",
"lines":[
["mov %rbx,%rsi","this","%rsi"],
["mov %r12,%rdi","return slot","%rdi"],
["movb $0x0,0x7(%rax)","other","0x7(%rax)"],
["mov (%rbx),%rax","pointer","%rax"],
["call *(%rax)","call","*(%rax)"]],
"what":"0"}],
"table":{"0":2}}},
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x0":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x5":{"t":"cmp %rbp,%rdi"},
"+0x8":{"j":"+0x18","t":"je <(anonymous namespace)::beh() [clone .cold]+0x18>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xa":{"t":"mov 0x20(%rsp),%rax"},
"+0xf":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x13":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x18":{"t":"mov %rbx,%rdi"},
"+0x1b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x20":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x25":{"t":"cmp %rbp,%rdi"},
"+0x28":{"j":"+0x38","t":"je <(anonymous namespace)::beh() [clone .cold]+0x38>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x2a":{"t":"mov 0x20(%rsp),%rax"},
"+0x2f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x33":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","xfauna1x.cpp:21"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x38":{"t":"mov %rbx,%rdi"},
"+0x3b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x40":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x45":{"t":"cmp %rbp,%rdi"},
"+0x48":{"j":"+0x58","t":"je <(anonymous namespace)::beh() [clone .cold]+0x58>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x4a":{"t":"mov 0x20(%rsp),%rax"},
"+0x4f":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x53":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x58":{"t":"mov %rbx,%rdi"},
"+0x5b":{"t":"call <_Unwind_Resume>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x60":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x65":{"t":"lea 0x20(%rsp),%rax"},
"+0x6a":{"t":"cmp %rax,%rdi"},
"+0x6d":{"j":"+0x7d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x7d>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x6f":{"t":"mov 0x20(%rsp),%rax"},
"+0x74":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x78":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::allocator<…>::~allocator",
"code":{
"+0x7d":{"t":"mov %rbx,%rdi"},
"+0x80":{"t":"call <_Unwind_Resume>"}}}]},
"beh()":{
"a":"401840",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"push %r15"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x2":{"t":"lea <vtable for Pes+0x10>(%rip),%rax"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x9":{"t":"push %r14"},
"+0xb":{"t":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%r14"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x12":{"t":"movq %rax,%xmm0"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x17":{"t":"push %r13"},
"+0x19":{"t":"lea <vtable for Kocka+0x10>(%rip),%r13"},
"+0x20":{"t":"movq %r14,%xmm2"},
"+0x25":{"t":"push %r12"},
"+0x27":{"t":"movq %r13,%xmm1"},
"+0x2c":{"t":"push %rbp"},
"+0x2d":{"t":"punpcklqdq %xmm2,%xmm1"},
"+0x31":{"t":"push %rbx"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x32":{"t":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rbx"},
"+0x39":{"t":"movq %rbx,%xmm3"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x3e":{"t":"lea -0x18(%rbx),%rsi"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x42":{"t":"punpcklqdq %xmm3,%xmm0"}}},
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x46":{"t":"sub $0x38,%rsp"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x4a":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x1f>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x51":{"t":"lea 0x10(%rsp),%r12"},
"+0x56":{"t":"movaps %xmm1,(%rsp)"},
"+0x5a":{"t":"mov %r12,%rdi"}}},
{
"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],
"in":"Pes::Pes",
"code":{
"+0x5d":{"t":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x64":{"t":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x6e":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x79":{"t":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0x1b>(%rip)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x83":{"j":"+0x330","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:15"],
"in":"Zvire::Tisk() const",
"code":{
"+0x88":{"t":"mov 0x18(%rsp),%rdx"},
"+0x8d":{"t":"mov 0x10(%rsp),%rcx"},
"+0x92":{"t":"mov %rbx,%rsi"},
"+0x95":{"t":"mov $0x7,%edi"},
"+0x9a":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x9f":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0xa4":{"t":"lea 0x20(%rsp),%rbp"},
"+0xa9":{"t":"cmp %rbp,%rdi"},
"+0xac":{"j":"+0xbc","t":"je <(anonymous namespace)::beh()+0xbc>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0xae":{"t":"mov 0x20(%rsp),%rax"},
"+0xb3":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0xb7":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0xbc":{"t":"mov $0x28,%edi"},
"+0xc1":{"t":"call <rtl::allocate(unsigned long)>"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xc6":{"t":"lea <_fini+0x848>(%rip),%rdx"}}},
{
"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0xcd":{"t":"mov %rax,%rbx"}}},
{
"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"Zvire::Zvire",
"code":{
"+0xd0":{"t":"lea <vtable for Zvire+0x10>(%rip),%rax"},
"+0xd7":{"t":"mov %rax,(%rbx)"}}},
{
"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0xda":{"t":"lea 0x18(%rbx),%rax"}}},
{
"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0xde":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0xe2":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0xea":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0xee":{"t":"cmp %rdx,%rax"},
"+0xf1":{"j":"+0x270","t":"je <(anonymous namespace)::beh()+0x270>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0xf7":{"t":"movl $0x7269765a,0x18(%rbx)"},
"+0xfe":{"t":"movl $0x20206572,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x105":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x10d":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x110":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x113":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x117":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x11a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x11c":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:17"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x120":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:17"],
"in":"Zvire::Tisk() const",
"code":{
"+0x124":{"t":"mov 0x18(%rsp),%rdx"},
"+0x129":{"t":"mov 0x10(%rsp),%rcx"},
"+0x12e":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x133":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x138":{"t":"cmp %rbp,%rdi"},
"+0x13b":{"j":"+0x14b","t":"je <(anonymous namespace)::beh()+0x14b>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x13d":{"t":"mov 0x20(%rsp),%rax"},
"+0x142":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x146":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x14b":{"t":"movdqa (%rsp),%xmm4"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x150":{"t":"mov $0x616b,%eax"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x155":{"t":"mov %rbp,%rcx"},
"+0x158":{"t":"mov %r14,%rsi"},
"+0x15b":{"t":"mov $0x6,%edx"},
"+0x160":{"t":"mov $0x7,%edi"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x165":{"t":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}}},
{
"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::less<…>::operator()(char const*, char const*) const",
"code":{
"+0x16f":{"t":"lea <_fini+0x850>(%rip),%r15"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x176":{"t":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0x1b>(%rip)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x180":{"t":"movq $0x7,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x18b":{"t":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x1f>(%rip)"}}},
{
"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0x192":{"t":"mov %rbp,0x10(%rsp)"}}},
{
"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x197":{"t":"movl $0x756f6e6d,0x20(%rsp)"},
"+0x19f":{"t":"mov %ax,0x24(%rsp)"}}},
{
"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a4":{"t":"movq $0x6,0x18(%rsp)"}}},
{
"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1ad":{"t":"movb $0x0,0x26(%rsp)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],
"in":"Kocka::Kocka",
"code":{
"+0x1b2":{"t":"movaps %xmm4,<(anonymous namespace)::misto_pro_kocku>(%rip)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x1b9":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x1be":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x1c3":{"t":"cmp %rbp,%rdi"},
"+0x1c6":{"j":"+0x1d6","t":"je <(anonymous namespace)::beh()+0x1d6>"}}},
{
"at":["basic_string.h:292","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x1c8":{"t":"mov 0x20(%rsp),%rax"},
"+0x1cd":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","xfauna1x.cpp:21"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x1d1":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],
"in":"rtl::Storage<…>& rtl::allocate<…>",
"code":{
"+0x1d6":{"t":"mov $0x28,%edi"},
"+0x1db":{"t":"call <rtl::allocate(unsigned long)>"},
"+0x1e0":{"t":"mov %rax,%rbx"}}},
{
"at":[
"basic_string.h:241",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x1e3":{"t":"lea 0x18(%rax),%rax"}}},
{
"at":[
"basic_string.h:204",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)",
"code":{
"+0x1e7":{"t":"mov %rax,0x8(%rbx)"}}},
{
"at":[
"basic_string.h:229",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1eb":{"t":"movq $0x0,0x10(%rbx)"}}},
{
"at":[
"char_traits.h:354",
"zvire.h:10",
"zvire.h:46",
"zvire.h:32",
"zvire.h:48",
"zvire.h:49",
"xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1f3":{"t":"movb $0x0,0x18(%rbx)"}}},
{
"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"Kocka::Kocka",
"code":{
"+0x1f7":{"t":"mov %r13,(%rbx)"}}},
{
"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const",
"code":{
"+0x1fa":{"t":"cmp %r15,%rax"},
"+0x1fd":{"j":"+0x298","t":"je <(anonymous namespace)::beh()+0x298>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x203":{"t":"movl $0x6b636f4b,0x18(%rbx)"},
"+0x20a":{"t":"movl $0x2020616b,0x3(%rax)"}}},
{
"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x211":{"t":"movq $0x7,0x10(%rbx)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x219":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x21c":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{
"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x21f":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{
"at":["zvire.h:24","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x223":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x226":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{
"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x228":{"t":"mov 0x8(%rbx),%rsi"}}},
{
"at":["string_view:139","zvire.h:25","xfauna1x.cpp:23"],
"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)",
"code":{
"+0x22c":{"t":"mov 0x10(%rbx),%rdi"}}},
{
"at":["zvire.h:25","xfauna1x.cpp:23"],
"in":"Zvire::Tisk() const",
"code":{
"+0x230":{"t":"mov 0x18(%rsp),%rdx"},
"+0x235":{"t":"mov 0x10(%rsp),%rcx"},
"+0x23a":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x23f":{"t":"mov 0x10(%rsp),%rdi"}}},
{
"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_dispose",
"code":{
"+0x244":{"t":"cmp %rbp,%rdi"},
"+0x247":{"j":"+0x257","t":"je <(anonymous namespace)::beh()+0x257>"}}},
{
"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)",
"code":{
"+0x249":{"t":"mov 0x20(%rsp),%rax"},
"+0x24e":{"t":"lea 0x1(%rax),%rsi"}}},
{
"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)",
"code":{
"+0x252":{"t":"call <operator delete(void*, unsigned long)>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0x257":{"t":"add $0x38,%rsp"},
"+0x25b":{"t":"pop %rbx"},
"+0x25c":{"t":"pop %rbp"},
"+0x25d":{"t":"pop %r12"},
"+0x25f":{"t":"pop %r13"},
"+0x261":{"t":"pop %r14"},
"+0x263":{"t":"pop %r15"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0x265":{"t":"jmp <rtl::skip_line()>"},
"+0x26a":{"t":"nopw 0x0(%rax,%rax,1)"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x270":{"t":"lea <_fini+0x84f>(%rip),%rdx"},
"+0x277":{"t":"cmp %rdx,%rax"},
"+0x27a":{"j":"+0xf7","t":"jae <(anonymous namespace)::beh()+0xf7>"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x280":{"t":"mov 0x1f(%rbx),%ecx"},
"+0x283":{"t":"mov 0x22(%rbx),%edx"},
"+0x286":{"t":"mov %ecx,0x18(%rbx)"},
"+0x289":{"t":"mov %edx,0x3(%rax)"},
"+0x28c":{"j":"+0x105","t":"jmp <(anonymous namespace)::beh()+0x105>"},
"+0x291":{"t":"nopl 0x0(%rax)"}}},
{
"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)",
"code":{
"+0x298":{"t":"lea <_fini+0x857>(%rip),%rdx"},
"+0x29f":{"t":"cmp %rdx,%r15"},
"+0x2a2":{"j":"+0x2c0","t":"jb <(anonymous namespace)::beh()+0x2c0>"}}},
{
"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::move(char*, char const*, unsigned long)",
"code":{
"+0x2a4":{"t":"movl $0x6b636f4b,<_fini+0x850>(%rip)"},
"+0x2ae":{"t":"movl $0x2020616b,<_fini+0x853>(%rip)"},
"+0x2b8":{"j":"+0x211","t":"jmp <(anonymous namespace)::beh()+0x211>"},
"+0x2bd":{"t":"nopl (%rax)"}}},
{
"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x2c0":{"t":"mov (%rdx),%edx"},
"+0x2c2":{"t":"mov %edx,<_fini+0x850>(%rip)"},
"+0x2c8":{"t":"mov <_fini+0x85a>(%rip),%edx"},
"+0x2ce":{"t":"mov %edx,<_fini+0x853>(%rip)"},
"+0x2d4":{"j":"+0x211","t":"jmp <(anonymous namespace)::beh()+0x211>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2d9":{"t":"mov %rax,%rbx"},
"+0x2dc":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{
"at":["basic_string.h:234","xfauna1x.cpp:21"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2e1":{"t":"mov %rax,%rbx"},
"+0x2e4":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x20>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2e9":{"t":"mov %rax,%rbx"},
"+0x2ec":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x40>"}}},
{
"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],
"in":"std::__cxx11::basic_string<…>::_M_data() const",
"code":{
"+0x2f1":{"t":"mov %rax,%rbx"},
"+0x2f4":{"t":"jmp <(anonymous namespace)::beh() [clone .cold]+0x60>"}}}]},
"Kocka::Zvuky() const":{
"a":"401b40",
"code":[
{
"at":["basic_string.h:241","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x756f6e6d,0x10(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:51"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"mov $0x616b,%edx"},
"+0x16":{"t":"mov %dx,0x14(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:51"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x1a":{"t":"movq $0x6,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:51"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x22":{"t":"movb $0x0,0x16(%rdi)"}}},
{
"at":["zvire.h:51"],
"code":{
"+0x26":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"401b70",
"code":[
{
"at":["basic_string.h:241","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movb $0x61,0x14(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x8":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xb":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:43"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0xe":{"t":"movl $0x6b657473,0x10(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:43"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x15":{"t":"movq $0x5,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:43"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x1d":{"t":"movb $0x0,0x15(%rdi)"}}},
{
"at":["zvire.h:43"],
"code":{
"+0x21":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"401ba0",
"code":[
{
"at":["basic_string.h:241","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_local_data",
"code":{
"+0x0":{"t":"lea 0x10(%rdi),%rdx"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x4":{"t":"movl $0x6e7a656e,0x10(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0xb":{"t":"mov %rdi,%rax"}}},
{
"at":["basic_string.h:200","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)",
"code":{
"+0xe":{"t":"mov %rdx,(%rdi)"}}},
{
"at":["char_traits.h:431","zvire.h:20"],
"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)",
"code":{
"+0x11":{"t":"movl $0x656d616e,0x13(%rdi)"}}},
{
"at":["basic_string.h:229","zvire.h:20"],
"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)",
"code":{
"+0x18":{"t":"movq $0x7,0x8(%rdi)"}}},
{
"at":["char_traits.h:354","zvire.h:20"],
"in":"std::char_traits<…>::assign(char&, char const&)",
"code":{
"+0x20":{"t":"movb $0x0,0x17(%rdi)"}}},
{
"at":["zvire.h:20"],
"code":{
"+0x24":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54f0",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"4a54d8",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"4a54c0",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}},
"xfauna1x/unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{},
"excerpts":[
{
"kind":"table",
"lines":[
["mov -0x48(%rbp),%rax","object","%rax"],
["mov (%rax),%rax","pointer","%rax"],
["mov (%rax),%rcx","slot","%rcx"],
["lea -0x40(%rbp),%rax","local","%rax"],
["mov -0x48(%rbp),%rdx","again","%rdx"],
["mov %rdx,%rsi","this","%rsi"],
["mov %rax,%rdi","return slot","%rdi"],
["call *%rcx","call","*%rcx"]],
"what":"0"}],
"table":{"0":1}},
"beh()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":3},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"functions":{
"beh()":{
"a":"32d9",
"code":[
{
"at":["xfauna1x.cpp:14"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %r13"},
"+0x6":{"t":"push %r12"},
"+0x8":{"t":"push %rbx"},
"+0x9":{"t":"sub $0x38,%rsp"}}},
{
"at":["xfauna1x.cpp:15"],
"code":{
"+0xd":{"t":"lea <(anonymous namespace)::misto_pro_psa>(%rip),%rax"},
"+0x14":{"t":"mov %rax,%rdi"},
"+0x17":{"t":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>"},
"+0x1c":{"t":"mov %rax,%rdi"},
"+0x1f":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:17"],
"code":{
"+0x24":{"t":"call <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>"},
"+0x29":{"t":"mov %rax,%rdi"},
"+0x2c":{"t":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>"},
"+0x31":{"t":"mov %rax,%rdi"},
"+0x34":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:20"],
"code":{
"+0x39":{"t":"lea <(anonymous namespace)::misto_pro_kocku>(%rip),%rax"},
"+0x40":{"t":"mov %rax,%rdi"},
"+0x43":{"t":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>"},
"+0x48":{"t":"mov %rax,-0x28(%rbp)"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0x4c":{"t":"lea -0x50(%rbp),%rax"},
"+0x50":{"t":"mov -0x28(%rbp),%rdx"},
"+0x54":{"t":"mov %rdx,%rsi"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"j":"+0x45d","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x5f":{"t":"lea -0x50(%rbp),%rax"},
"+0x63":{"t":"mov %rax,%rdi"},
"+0x66":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x6b":{"t":"mov %rax,%r12"},
"+0x6e":{"t":"mov %rdx,%r13"},
"+0x71":{"t":"mov -0x28(%rbp),%rax"},
"+0x75":{"t":"add $0x8,%rax"},
"+0x79":{"t":"mov %rax,%rdi"},
"+0x7c":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x81":{"t":"mov %rax,%rcx"},
"+0x84":{"t":"mov %rdx,%rbx"},
"+0x87":{"t":"mov %rcx,%rsi"},
"+0x8a":{"t":"mov %rdx,%rax"},
"+0x8d":{"t":"mov %r12,%rdx"},
"+0x90":{"t":"mov %r13,%rcx"},
"+0x93":{"t":"mov %rsi,%rdi"},
"+0x96":{"t":"mov %rax,%rsi"},
"+0x99":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"},
"+0x9e":{"t":"lea -0x50(%rbp),%rax"},
"+0xa2":{"t":"mov %rax,%rdi"},
"+0xa5":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}}},
{
"at":["xfauna1x.cpp:23"],
"code":{
"+0xaa":{"t":"call <Kocka::Inicializuj()>"},
"+0xaf":{"t":"mov %rax,%rdi"},
"+0xb2":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{
"at":["xfauna1x.cpp:25"],
"code":{
"+0xb7":{"t":"call <rtl::skip_line()>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0xbc":{"j":"+0xd8","t":"jmp <(anonymous namespace)::beh()+0xd8>"}}},
{
"at":["xfauna1x.cpp:21"],
"code":{
"+0xbe":{"t":"mov %rax,%rbx"},
"+0xc1":{"t":"lea -0x50(%rbp),%rax"},
"+0xc5":{"t":"mov %rax,%rdi"},
"+0xc8":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0xcd":{"t":"mov %rbx,%rax"},
"+0xd0":{"t":"mov %rax,%rdi"},
"+0xd3":{"t":"call <_Unwind_Resume@plt>"}}},
{
"at":["xfauna1x.cpp:26"],
"code":{
"+0xd8":{"t":"add $0x38,%rsp"},
"+0xdc":{"t":"pop %rbx"},
"+0xdd":{"t":"pop %r12"},
"+0xdf":{"t":"pop %r13"},
"+0xe1":{"t":"pop %rbp"},
"+0xe2":{"t":"ret"}}}]},
"Zvire::Zvuky() const":{
"a":"356a",
"code":[
{
"at":["zvire.h:20"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0x10>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]},
"Zvire::Tisk() const":{
"a":"35d4",
"code":[
{
"at":["zvire.h:22"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %r13"},
"+0x6":{"t":"push %r12"},
"+0x8":{"t":"push %rbx"},
"+0x9":{"t":"sub $0x38,%rsp"},
"+0xd":{"t":"mov %rdi,-0x48(%rbp)"}}},
{
"at":["zvire.h:24"],
"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{
"at":["zvire.h:25"],
"code":{
"+0x2b":{"t":"lea -0x40(%rbp),%rax"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x37":{"t":"mov %rax,%r12"},
"+0x3a":{"t":"mov %rdx,%r13"},
"+0x3d":{"t":"mov -0x48(%rbp),%rax"},
"+0x41":{"t":"add $0x8,%rax"},
"+0x45":{"t":"mov %rax,%rdi"},
"+0x48":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>"},
"+0x4d":{"t":"mov %rax,%rcx"},
"+0x50":{"t":"mov %rdx,%rbx"},
"+0x53":{"t":"mov %rcx,%rsi"},
"+0x56":{"t":"mov %rdx,%rax"},
"+0x59":{"t":"mov %r12,%rdx"},
"+0x5c":{"t":"mov %r13,%rcx"},
"+0x5f":{"t":"mov %rsi,%rdi"},
"+0x62":{"t":"mov %rax,%rsi"},
"+0x65":{"t":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}}},
{
"at":["zvire.h:26"],
"code":{
"+0x6a":{"t":"lea -0x40(%rbp),%rax"},
"+0x6e":{"t":"mov %rax,%rdi"},
"+0x71":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":{"t":"mov %rax,%rbx"},
"+0x7b":{"t":"lea -0x40(%rbp),%rax"},
"+0x7f":{"t":"mov %rax,%rdi"},
"+0x82":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"},
"+0x87":{"t":"mov %rbx,%rax"},
"+0x8a":{"t":"mov %rax,%rdi"},
"+0x8d":{"t":"call <_Unwind_Resume@plt>"},
"+0x92":{"t":"add $0x38,%rsp"},
"+0x96":{"t":"pop %rbx"},
"+0x97":{"t":"pop %r12"},
"+0x99":{"t":"pop %r13"},
"+0x9b":{"t":"pop %rbp"},
"+0x9c":{"t":"ret"}}}]},
"Pes::Zvuky() const":{
"a":"3696",
"code":[
{
"at":["zvire.h:43"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0x20>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Pes::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]},
"Kocka::Zvuky() const":{
"a":"3736",
"code":[
{
"at":["zvire.h:51"],
"code":{
"+0x0":{"t":"push %rbp"},
"+0x1":{"t":"mov %rsp,%rbp"},
"+0x4":{"t":"push %rbx"},
"+0x5":{"t":"sub $0x28,%rsp"},
"+0x9":{"t":"mov %rdi,-0x28(%rbp)"},
"+0xd":{"t":"mov %rsi,-0x30(%rbp)"},
"+0x11":{"t":"lea -0x11(%rbp),%rax"},
"+0x15":{"t":"mov %rax,%rdi"},
"+0x18":{"t":"call <std::allocator<char>::allocator()@plt>"},
"+0x1d":{"t":"lea -0x11(%rbp),%rdx"},
"+0x21":{"t":"mov -0x28(%rbp),%rax"},
"+0x25":{"t":"lea <_IO_stdin_used+0x2e>(%rip),%rcx"},
"+0x2c":{"t":"mov %rcx,%rsi"},
"+0x2f":{"t":"mov %rax,%rdi"},
"+0x32":{"t":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>"},
"+0x37":{"t":"lea -0x11(%rbp),%rax"},
"+0x3b":{"t":"mov %rax,%rdi"},
"+0x3e":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":{"t":"mov %rax,%rbx"},
"+0x48":{"t":"lea -0x11(%rbp),%rax"},
"+0x4c":{"t":"mov %rax,%rdi"},
"+0x4f":{"t":"call <std::allocator<char>::~allocator()@plt>"},
"+0x54":{"t":"mov %rbx,%rax"},
"+0x57":{"t":"mov %rax,%rdi"},
"+0x5a":{"t":"call <_Unwind_Resume@plt>"},
"+0x5f":{"t":"mov -0x28(%rbp),%rax"},
"+0x63":{"t":"mov -0x8(%rbp),%rbx"},
"+0x67":{"t":"leave"},
"+0x68":{"t":"ret"}}}]}},
"library":"libstdc++",
"types":{
"Kocka":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"9c40",
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Kocka"],
["[0]","Kocka::Zvuky() const"]]}},
"Pes":{
"fields":{},
"members":{},
"size":40,
"table":{
"address":"9c58",
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Pes::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Pes"],
["[0]","Pes::Zvuky() const"]]}},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40,
"table":{
"address":"9c70",
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"],
"words":[
["offset to the whole object","0"],
["type's identity","typeinfo for Zvire"],
["[0]","Zvire::Zvuky() const"]]}}}}}}}}
);
