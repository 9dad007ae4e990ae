// facts.js: the facts that the lesson, its reference and the explorer show; written by tools/binding/page.py
// (facts: a platform's part, read from its build; render: the reasons of claims.py). Do not edit.
window.FACTS = {"names":{"programs":{"fauna1":{"folder":"fauna1","sources":["zvire.h","fauna1.cpp"],"runs":["main"],"binding":"late","stdio":"standard library","prints":["pes steka","kocka mnouka"],"reads":"char"},"xfauna1x":{"folder":"xfauna1x","sources":["zvire.h","xfauna1x.cpp"],"runs":["beh()"],"binding":"late","stdio":"rtl","prints":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],"reads":"line"},"fauna":{"folder":"fauna","sources":["zvire.h","beh.cpp","fauna.cpp"],"runs":["tri_zvirata()"],"binding":"early","stdio":"rtl","prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],"reads":"line"},"fauna_b":{"folder":"fauna","sources":["zvire.h","beh.cpp","fauna_b.cpp"],"runs":["tri_zvirata()","main::{lambda()#1}"],"binding":"early","stdio":"rtl","prints":["Pes   nezname","Zvire  nezname","Kocka   mnouka","Zvire  nezname"],"reads":"line"}},"types":["Zvire","Pes","Kocka"],"tisk":"Zvire::Tisk() const","zvuky":"{type}::Zvuky() const","words":["nezname","steka","mnouka"],"globals":["pes","kocka","misto_pro_psa","misto_pro_kocku"],"builds":{"unoptimized":"-O0 (unoptimized)","optimized":"optimized"},"platforms":{"x86-64":{"label":"x86-64 Linux","architecture":"i386:x86-64","word":8,"table_pointer_at":16,"registers":{"this":"%rdi","return_slot":"%rdi","this_beside_return_slot":"%rsi","arguments":["%rdi","%rsi","%rdx","%rcx"],"result":"%rax"},"isa":"x86","system":"Linux","preset":"ci","toolchain":"","suite":"native","packages":[],"runs_under":"","e2e_takes":"","debugger":"gdb","records_with":[]},"i686-windows":{"label":"32-bit Windows","architecture":"i386","word":4,"table_pointer_at":8,"registers":{"this":"%ecx","return_slot":"%ecx","this_beside_return_slot":"(%esp)"},"isa":"x86","system":"Windows","preset":"mingw","toolchain":"cmake/mingw-i686.cmake","suite":"windows","packages":["googletest","g++-mingw-w64-i686","wine","wine32:i386","gdb-multiarch"],"runs_under":"wine","e2e_takes":"some ¾ min with 15 cores and 2 min with 2","debugger":"gdb-multiarch","records_with":["winedbg","wineserver"],"port":47213},"aarch64-linux":{"label":"64-bit ARM Linux","architecture":"aarch64","word":8,"table_pointer_at":16,"registers":{"this":"x0","return_slot":"x8","this_beside_return_slot":"x0"},"isa":"aarch64","system":"Linux","preset":"arm64","toolchain":"cmake/aarch64-linux-gnu.cmake","suite":"arm64","packages":["googletest","g++-aarch64-linux-gnu","binutils-aarch64-linux-gnu","qemu-user","gdb-multiarch"],"runs_under":"qemu-user","e2e_takes":"some 1 min with 15 cores and 1¼ min with 2","debugger":"gdb-multiarch","records_with":["qemu-aarch64","setarch"],"emulator":"qemu-aarch64","sysroot":"/usr/aarch64-linux-gnu"}},"native":"x86-64","walks":{"late":"xfauna1x","early":"fauna"},"explorer":{"page":"explorer/index.html","address":{"platform":"x86-64","program":"xfauna1x","build":"unoptimized","fn":"","line":"","ins":"","walk":"late","step":1,"answer":""}},"link":{"static":["-static"],"sections":["-Wl,--gc-sections"],"abort_on_terminate":["-Wl,--defsym=_ZN9__gnu_cxx27__verbose_terminate_handlerEv=abort"]}},
"reasons":{
"devirtualized":{"anchor":"proof","text":"The object sits in the program's own storage, and the optimizer saw the table pointer stored into it: it names that table's function directly."},
"direct":{"anchor":"two-calls","text":"Zvuky is not virtual here: the call names its function when the caller is compiled."},
"inlined":{"anchor":"inlined","text":"The called function's body was copied into the caller, so no call of it is left there."},
"table_run":{"anchor":"proof","text":"The animal's storage comes from rtl::allocate, which the optimizer cannot see into, and the copy of its name might have written over the table pointer as far as the optimizer can tell (aliasing): it reads the pointer again."},
"table_tisk":{"anchor":"two-calls","text":"Tisk is compiled once for every animal, so at its call it cannot know which table the object points at."}},
"platforms":{
"aarch64-linux":{
"between":{
"branches":3,
"calls":[],
"lines":[
["add x2, x1, #0x670","the address of the table's slot [0]"],
["add x1, x0, #0x18",""],
["adrp x0, <__gcc_personality_v0+0x130>",""],
["str x2, [x22], #8","the table pointer, stored into the new object"],
["add x0, x0, #0xd00",""],
["str x1, [x19, #8]",""],
["str xzr, [x22, #8]",""],
["strb wzr, [x19, #24]",""],
["cmp x1, x0",""],
["b.eq <(anonymous namespace)::beh()+0x240>",""],
["ldr w2, [x0]",""],
["ldur w0, [x0, #3]",""],
["str w2, [x19, #24]",""],
["stur w0, [x1, #3]",""],
["mov x0, #0x7",""],
["str x0, [x22, #8]",""],
["strb wzr, [x1, #7]",""],
["mov x0, x19",""],
["mov x8, x23",""],
["ldr x1, [x19]","the table pointer, read again"],
["ldr x1, [x1]",""],
["blr x1","the call through the table"]],
"table":null},
"explorer":{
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
"functions":{
"tri_zvirata()":{
"a":"400840",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-80]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0xc":"adrp x19, <_IO_strn_jumps+0x38>",
"+0x10":"add x0, x19, #0xb8"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x14":"add x1, x0, #0x10"}},
{"at":["beh.cpp:14"],"code":{
"+0x18":"stp x21, x22, [sp, #32]"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x1c":"ldp x3, x2, [x0]"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x20":"cmp x3, x1",
"+0x24":{"j":"+0x34","t":"b.eq <tri_zvirata()+0x34>"},
"+0x28":"ldr x0, [x0, #16]"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2c":"cmp x0, #0x5",
"+0x30":{"j":"+0x1f8","t":"b.ls <tri_zvirata()+0x1f8>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x34":"adrp x0, <read_encoded_value_with_base+0xc0>",
"+0x38":"add x1, x0, #0xea8"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp x3, x1",
"+0x40":{"j":"+0x260","t":"b.ls <tri_zvirata()+0x260>"}}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x44":"add x0, x0, #0xea8",
"+0x48":"ldr w1, [x0]",
"+0x4c":"ldrh w0, [x0, #4]",
"+0x50":"str w1, [x3]",
"+0x54":"strh w0, [x3, #4]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x58":"ldr x22, [x19, #184]"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5c":"add x1, x19, #0xb8",
"+0x60":"mov x0, #0x6"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x64":"adrp x21, <read_encoded_value_with_base+0xc0>",
"+0x68":"add x4, x21, #0xeb0"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x6c":"add x20, sp, #0x40"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x70":"str x0, [x1, #8]"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x74":"mov x2, #0x7"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x78":"strb wzr, [x22, #6]"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x7c":"mov x3, x20"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x80":"ldr w5, [x4]"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x84":"ldp x1, x0, [x1]"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x88":"stp x20, x2, [sp, #48]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x8c":"ldur w4, [x4, #3]",
"+0x90":"str w5, [sp, #64]"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x94":"strb wzr, [sp, #71]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x98":"stur w4, [x20, #3]"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x9c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xa0":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xa4":"cmp x0, x20",
"+0xa8":{"j":"+0xb8","t":"b.eq <tri_zvirata()+0xb8>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xac":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xb0":"add x1, x1, #0x1",
"+0xb4":"bl <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xb8":"mov x0, #0x20",
"+0xbc":"bl <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc0":"adrp x1, <read_encoded_value_with_base+0xc0>"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xc4":"add x3, x0, #0x10"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc8":"add x1, x1, #0xeb8"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xcc":"stp x3, xzr, [x0]"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xd0":"strb wzr, [x0, #16]"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xd4":"cmp x3, x1",
"+0xd8":{"j":"+0x33c","t":"b.eq <tri_zvirata()+0x33c>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xdc":"ldr w2, [x1]",
"+0xe0":"ldur w1, [x1, #3]",
"+0xe4":"str w2, [x0, #16]",
"+0xe8":"stur w1, [x3, #3]"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xec":"mov x2, #0x7",
"+0xf0":"str x2, [x0, #8]"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xf4":"strb wzr, [x3, #7]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xf8":"add x21, x21, #0xeb0"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xfc":"stp x20, x2, [sp, #48]"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x100":"mov x3, x20",
"+0x104":"ldp x1, x0, [x0]"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x108":"strb wzr, [sp, #71]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x10c":"ldr w5, [x21]",
"+0x110":"ldur w4, [x21, #3]",
"+0x114":"str w5, [sp, #64]",
"+0x118":"stur w4, [x20, #3]"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x11c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x120":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x124":"cmp x0, x20",
"+0x128":{"j":"+0x138","t":"b.eq <tri_zvirata()+0x138>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x12c":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x130":"add x1, x1, #0x1",
"+0x134":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x138":"add x0, x19, #0xb8",
"+0x13c":"add x1, x0, #0x20"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x140":"add x2, x0, #0x30"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x144":"ldp x3, x4, [x1]"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x148":"cmp x3, x2",
"+0x14c":{"j":"+0x15c","t":"b.eq <tri_zvirata()+0x15c>"},
"+0x150":"ldr x0, [x1, #16]"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x154":"cmp x0, #0x7",
"+0x158":{"j":"+0x28c","t":"b.ls <tri_zvirata()+0x28c>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x15c":"adrp x1, <read_encoded_value_with_base+0xc0>",
"+0x160":"add x1, x1, #0xec0"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x164":"cmp x3, x1",
"+0x168":{"j":"+0x2f8","t":"b.ls <tri_zvirata()+0x2f8>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x16c":"mov x1, #0x6f4b"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x170":"add x0, x19, #0xb8"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x174":"movk x1, #0x6b63, lsl #16",
"+0x178":"movk x1, #0x2061, lsl #32",
"+0x17c":"movk x1, #0x2020, lsl #48",
"+0x180":"str x1, [x3]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x184":"ldr x21, [x0, #32]"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x188":"add x19, x19, #0xb8",
"+0x18c":"add x19, x19, #0x20",
"+0x190":"mov x0, #0x8"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x194":"adrp x4, <read_encoded_value_with_base+0xc0>",
"+0x198":"add x4, x4, #0xed0"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x19c":"mov x2, #0x6"}},
{"at":["beh.cpp:23"],"code":{
"+0x1a0":"mov x1, x21"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a4":"str x0, [x19, #8]"}},
{"at":["beh.cpp:23"],"code":{
"+0x1a8":"mov x3, x20"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1ac":"strb wzr, [x21, #8]"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1b0":"ldr w5, [x4]"}},
{"at":["beh.cpp:23"],"code":{
"+0x1b4":"ldr x0, [x19, #8]"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b8":"stp x20, x2, [sp, #48]"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1bc":"ldrh w4, [x4, #4]",
"+0x1c0":"str w5, [sp, #64]"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c4":"strb wzr, [sp, #70]"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1c8":"strh w4, [x20, #4]"}},
{"at":["beh.cpp:23"],"code":{
"+0x1cc":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1d0":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1d4":"cmp x0, x20",
"+0x1d8":{"j":"+0x1e8","t":"b.eq <tri_zvirata()+0x1e8>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1dc":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1e0":"add x1, x1, #0x1",
"+0x1e4":"bl <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x1e8":"ldp x19, x20, [sp, #16]",
"+0x1ec":"ldp x21, x22, [sp, #32]",
"+0x1f0":"ldp x29, x30, [sp], #80",
"+0x1f4":"ret"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x1f8":"lsl x20, x0, #1"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x1fc":"add x0, x20, #0x1"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x200":"cmp x20, #0x6",
"+0x204":{"j":"+0x210","t":"b.hi <tri_zvirata()+0x210>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x208":"mov x20, #0x6"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x20c":"mov x0, #0x7"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x210":"bl <operator new(unsigned long)>",
"+0x214":"mov x22, x0"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x218":"adrp x1, <read_encoded_value_with_base+0xc0>",
"+0x21c":"add x1, x1, #0xea8"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x220":"ldr x0, [x19, #184]",
"+0x224":"add x2, x19, #0xb8"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x228":"ldr w4, [x1]"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x22c":"add x3, x2, #0x10"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x230":"ldrh w1, [x1, #4]",
"+0x234":"str w4, [x22]",
"+0x238":"strh w1, [x22, #4]"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23c":"cmp x0, x3",
"+0x240":{"j":"+0x250","t":"b.eq <tri_zvirata()+0x250>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x244":"ldr x1, [x2, #16]"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x248":"add x1, x1, #0x1",
"+0x24c":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x250":"add x0, x19, #0xb8",
"+0x254":"str x22, [x19, #184]"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x258":"str x20, [x0, #16]"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x25c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x260":"add x4, x3, x2",
"+0x264":"cmp x4, x1",
"+0x268":{"j":"+0x44","t":"b.cc <tri_zvirata()+0x44>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x26c":"cmp x2, #0x5",
"+0x270":{"j":"+0x360","t":"b.ls <tri_zvirata()+0x360>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x274":"ldrh w0, [x1, #4]",
"+0x278":"ldr w2, [x1]",
"+0x27c":"str w2, [x3]",
"+0x280":"strh w0, [x3, #4]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x284":"ldr x22, [x19, #184]"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x288":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x28c":"lsl x22, x0, #1"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x290":"add x0, x22, #0x1"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x294":"cmp x22, #0x8",
"+0x298":{"j":"+0x2a4","t":"b.hi <tri_zvirata()+0x2a4>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x29c":"mov x22, #0x8"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2a0":"mov x0, #0x9"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2a4":"bl <operator new(unsigned long)>",
"+0x2a8":"mov x21, x0"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ac":"add x1, x19, #0xb8"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b0":"mov x2, #0x6f4b"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2b4":"mov x0, x1"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b8":"movk x2, #0x6b63, lsl #16"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2bc":"add x3, x0, #0x20"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c0":"movk x2, #0x2061, lsl #32",
"+0x2c4":"movk x2, #0x2020, lsl #48"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2c8":"add x1, x1, #0x30"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2cc":"ldr x0, [x0, #32]"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2d0":"str x2, [x21]"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2d4":"cmp x0, x1",
"+0x2d8":{"j":"+0x2e8","t":"b.eq <tri_zvirata()+0x2e8>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2dc":"ldr x1, [x3, #16]"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x2e0":"add x1, x1, #0x1",
"+0x2e4":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x2e8":"add x0, x19, #0xb8",
"+0x2ec":"str x21, [x0, #32]"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x2f0":"str x22, [x0, #48]"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2f4":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x2f8":"add x0, x3, x4",
"+0x2fc":"cmp x0, x1",
"+0x300":{"j":"+0x16c","t":"b.cc <tri_zvirata()+0x16c>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x304":"cmp x4, #0x7",
"+0x308":{"j":"+0x16c","t":"b.hi <tri_zvirata()+0x16c>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x30c":"adrp x2, <read_encoded_value_with_base+0xc0>",
"+0x310":"add x2, x2, #0xec8",
"+0x314":"cmp x0, x2",
"+0x318":{"j":"+0x16c","t":"b.cs <tri_zvirata()+0x16c>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x31c":"cmp x0, x1",
"+0x320":{"j":"+0x3fc","t":"b.hi <tri_zvirata()+0x3fc>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x324":"sub x1, x1, x4"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x328":"add x0, x19, #0xb8"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x32c":"ldr x1, [x1, #8]",
"+0x330":"str x1, [x3]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x334":"ldr x21, [x0, #32]"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x338":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x33c":"adrp x1, <read_encoded_value_with_base+0xc0>",
"+0x340":"add x1, x1, #0xebf",
"+0x344":"cmp x3, x1",
"+0x348":{"j":"+0xec","t":"b.cs <tri_zvirata()+0xec>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x34c":"ldur w2, [x3, #7]",
"+0x350":"ldur w1, [x0, #26]",
"+0x354":"str w2, [x0, #16]",
"+0x358":"stur w1, [x3, #3]",
"+0x35c":{"j":"+0xec","t":"b <tri_zvirata()+0xec>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x360":"adrp x0, <read_encoded_value_with_base+0xc0>",
"+0x364":"add x0, x0, #0xeae",
"+0x368":"cmp x4, x0",
"+0x36c":{"j":"+0x274","t":"b.cs <tri_zvirata()+0x274>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x370":"cmp x4, x1",
"+0x374":{"j":"+0x3a0","t":"b.hi <tri_zvirata()+0x3a0>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x378":"sub x0, x1, x3",
"+0x37c":"sub x0, x0, x2",
"+0x380":"add x0, x0, #0x6"}},
{"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x384":"add x1, x3, x0"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x388":"ldr w0, [x3, x0]",
"+0x38c":"str w0, [x3]",
"+0x390":"ldrh w0, [x1, #4]",
"+0x394":"strh w0, [x3, #4]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x398":"ldr x22, [x19, #184]"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x39c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3a0":"sub x20, x4, x1"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3a4":"cmp x20, #0x1",
"+0x3a8":{"j":"+0x3dc","t":"b.eq <tri_zvirata()+0x3dc>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ac":"mov x2, x20",
"+0x3b0":"mov x0, x3",
"+0x3b4":"bl <.plt+0x10>",
"+0x3b8":"mov x3, x0"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3bc":"mov x2, #0x6",
"+0x3c0":"sub x2, x2, x20",
"+0x3c4":"add x0, x0, x20"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3c8":"cmp x2, #0x1",
"+0x3cc":{"j":"+0x43c","t":"b.eq <tri_zvirata()+0x43c>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d0":"cbnz x2, <tri_zvirata()+0x3ec>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3d4":"ldr x22, [x19, #184]"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x3dc":"mov x0, x3",
"+0x3e0":"mov w1, #0x50"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3e4":"mov x2, #0x5"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x3e8":"strb w1, [x0], #1"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3ec":"add x1, x3, #0x6",
"+0x3f0":"bl <.plt+0x10>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3f4":"ldr x22, [x19, #184]",
"+0x3f8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3fc":"sub x21, x0, x1"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x400":"cmp x21, #0x1",
"+0x404":{"j":"+0x460","t":"b.eq <tri_zvirata()+0x460>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x408":"mov x2, x21",
"+0x40c":"mov x0, x3",
"+0x410":"bl <.plt+0x10>",
"+0x414":"mov x3, x0"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x418":"mov x2, #0x8",
"+0x41c":"sub x2, x2, x21",
"+0x420":"add x0, x0, x21"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x424":"cmp x2, #0x1",
"+0x428":{"j":"+0x44c","t":"b.eq <tri_zvirata()+0x44c>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x42c":"cbnz x2, <tri_zvirata()+0x470>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x430":"add x0, x19, #0xb8",
"+0x434":"ldr x21, [x0, #32]"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x438":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43c":"ldrb w0, [x3, #6]",
"+0x440":"strb w0, [x3, x20]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x444":"ldr x22, [x19, #184]"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x448":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x44c":"ldrb w1, [x3, #8]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x450":"add x0, x19, #0xb8"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x454":"strb w1, [x3, x21]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x458":"ldr x21, [x0, #32]"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x45c":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x460":"mov x0, x3",
"+0x464":"mov w1, #0x4b"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x468":"mov x2, #0x7"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x46c":"strb w1, [x0], #1"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x470":"add x1, x3, #0x8",
"+0x474":"bl <.plt+0x10>",
"+0x478":{"j":"+0x430","t":"b <tri_zvirata()+0x430>"}}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47c":"ldr x2, [sp, #48]",
"+0x480":"mov x19, x0"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x484":"cmp x2, x20",
"+0x488":{"j":"+0x49c","t":"b.eq <tri_zvirata()+0x49c>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x48c":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x490":"mov x0, x2",
"+0x494":"add x1, x1, #0x1",
"+0x498":"bl <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x49c":"mov x0, x19",
"+0x4a0":"bl <_Unwind_Resume>",
"+0x4a4":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"},
"+0x4a8":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"}}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"24d0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-96]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"str x21, [sp, #32]"}},
{"at":["beh.cpp:15"],"code":{
"+0x10":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x14":"add x0, x0, #0x170",
"+0x18":"bl <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x20":"add x0, x0, #0x170",
"+0x24":{"j":"+0x3c4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x28":"mov x0, #0x20",
"+0x2c":"bl <operator new(unsigned long)>",
"+0x30":"mov x19, x0",
"+0x34":"mov x0, x19",
"+0x38":"bl <Zvire::Zvire()>",
"+0x3c":"str x19, [sp, #88]"}},
{"at":["beh.cpp:19"],"code":{
"+0x40":"ldr x0, [sp, #88]",
"+0x44":"bl <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x48":"ldr x0, [sp, #88]",
"+0x4c":{"j":"+0x3c4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x50":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x54":"add x0, x0, #0x190",
"+0x58":"bl <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x5c":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x60":"add x0, x0, #0x190",
"+0x64":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x68":"mov x20, x0",
"+0x6c":"mov x21, x1",
"+0x70":"add x0, sp, #0x38",
"+0x74":"mov x8, x0",
"+0x78":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x7c":"add x0, x0, #0x190",
"+0x80":{"j":"+0x49c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x84":"add x0, sp, #0x38",
"+0x88":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8c":"mov x2, x0",
"+0x90":"mov x3, x1",
"+0x94":"mov x0, x20",
"+0x98":"mov x1, x21",
"+0x9c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xa0":"add x0, sp, #0x38",
"+0xa4":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xa8":{"j":"+0xc0","t":"b <tri_zvirata()+0xc0>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xac":"mov x19, x0",
"+0xb0":"add x0, sp, #0x38",
"+0xb4":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xb8":"mov x0, x19",
"+0xbc":"bl <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xc0":"ldp x19, x20, [sp, #16]",
"+0xc4":"ldr x21, [sp, #32]",
"+0xc8":"ldp x29, x30, [sp], #96",
"+0xcc":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"2830",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::InputFile::fill()::{lambda()#1}>(rtl::Device&, rtl::InputFile::fill()::{lambda()#1})+0x4>",
"+0x28":"add x1, x0, #0x628",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Zvire::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]},
"Zvire::Tisk() const":{
"a":"2894",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"stp x29, x30, [sp, #-96]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"str x21, [sp, #32]",
"+0x10":"str x0, [sp, #56]"}},
{"at":["zvire.h:18"],"code":{
"+0x14":"add x0, sp, #0x40",
"+0x18":"mov x8, x0",
"+0x1c":"ldr x0, [sp, #56]",
"+0x20":{"j":"-0x64","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:19"],"code":{
"+0x24":"ldr x0, [sp, #56]",
"+0x28":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x2c":"mov x20, x0",
"+0x30":"mov x21, x1",
"+0x34":"add x0, sp, #0x40",
"+0x38":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x3c":"mov x2, x0",
"+0x40":"mov x3, x1",
"+0x44":"mov x0, x20",
"+0x48":"mov x1, x21",
"+0x4c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x50":"add x0, sp, #0x40",
"+0x54":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x58":{"j":"+0x70","t":"b <Zvire::Tisk() const+0x70>"},
"+0x5c":"mov x19, x0",
"+0x60":"add x0, sp, #0x40",
"+0x64":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x68":"mov x0, x19",
"+0x6c":"bl <_Unwind_Resume@plt>",
"+0x70":"ldp x19, x20, [sp, #16]",
"+0x74":"ldr x21, [sp, #32]",
"+0x78":"ldp x29, x30, [sp], #96",
"+0x7c":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"296c",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::InputFile::fill()::{lambda()#1}>(rtl::Device&, rtl::InputFile::fill()::{lambda()#1})+0x4>",
"+0x28":"add x1, x0, #0x648",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Kocka::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna1/optimized":{
"functions":{
"main":{
"a":"400820",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"stp x29, x30, [sp, #-48]!"}},
{"at":["zvire.h:30","fauna1.cpp:8"],"in":"Pes::Pes","code":{
"+0x4":"adrp x2, <__FRAME_END__+0xb34c>"}},
{"at":["zvire.h:36","fauna1.cpp:9"],"in":"Kocka::Kocka","code":{
"+0x8":"adrp x1, <__FRAME_END__+0xb34c>"}},
{"at":["zvire.h:30","fauna1.cpp:8"],"in":"Pes::Pes","code":{
"+0xc":"add x2, x2, #0x4b0"}},
{"at":["zvire.h:36","fauna1.cpp:9"],"in":"Kocka::Kocka","code":{
"+0x10":"add x1, x1, #0x4c8"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj","code":{
"+0x14":"mov w3, #0x6570"}},
{"at":["fauna1.cpp:7"],"code":{
"+0x18":"mov x29, sp"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj","code":{
"+0x1c":"movk w3, #0x73, lsl #16"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x20":"add x0, sp, #0x10"}},
{"at":["zvire.h:30","fauna1.cpp:8"],"in":"Pes::Pes","code":{
"+0x24":"str x2, [sp, #16]"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj","code":{
"+0x28":"str w3, [sp, #24]"}},
{"at":["zvire.h:36","fauna1.cpp:9"],"in":"Kocka::Kocka","code":{
"+0x2c":"str x1, [sp, #32]"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x30":{"j":"+0x820","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["zvire.h:38","fauna1.cpp:13"],"in":"Kocka::Inicializuj","code":{
"+0x34":"adrp x1, <_nl_locale_subfreeres+0x120>",
"+0x38":"add x1, x1, #0x710"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x3c":"add x0, sp, #0x20"}},
{"at":["zvire.h:38","fauna1.cpp:13"],"in":"Kocka::Inicializuj","code":{
"+0x40":"ldr w2, [x1]",
"+0x44":"ldrh w1, [x1, #4]",
"+0x48":"str w2, [sp, #40]",
"+0x4c":"strh w1, [sp, #44]"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x50":{"j":"+0x820","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["stdio.h:49","fauna1.cpp:16"],"in":"main","code":{
"+0x54":"adrp x0, <tunable_list+0xb10>"}},
{"at":["stdio.h:49","fauna1.cpp:16"],"in":"getchar","code":{
"+0x58":"ldr x0, [x0, #3664]",
"+0x5c":"ldr x0, [x0]",
"+0x60":"bl <_IO_getc>"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x64":"mov w0, #0x0",
"+0x68":"ldp x29, x30, [sp], #48",
"+0x6c":"ret"}}]},
"Pes::Zvuky() const":{"a":"401020","code":[{"at":["fauna1.cpp:33"],"code":{"+0x0":"mov w0, #0xb","+0x4":"ret"}}]},
"Kocka::Zvuky() const":{"a":"401030","code":[{"at":["fauna1.cpp:39"],"code":{"+0x0":"mov w0, #0xc","+0x4":"ret"}}]},
"Zvire::Tisk() const":{
"a":"401040",
"code":[
{"at":["fauna1.cpp:17"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"mov x19, x0"}},
{"at":["ostream:620","zvire.h:19"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x10":"adrp x20, <tunable_list+0xb10>",
"+0x14":"ldr x20, [x20, #2032]"}},
{"at":["zvire.h:17"],"code":{
"+0x18":"str x21, [sp, #32]"}},
{"at":["zvire.h:19"],"code":{
"+0x1c":"add x21, x0, #0x8"}},
{"at":["char_traits.h:395","zvire.h:19"],"in":"std::char_traits<…>::length(char const*)","code":{
"+0x20":"mov x0, x21",
"+0x24":"bl <.plt+0x60>"}},
{"at":["ostream:620","zvire.h:19"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x28":"mov x1, x21",
"+0x2c":"mov x2, x0",
"+0x30":"mov x0, x20",
"+0x34":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}},
{"at":["zvire.h:20"],"code":{
"+0x38":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x3c":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x40":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x44":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x48":"cmp w0, #0xa",
"+0x4c":{"j":"+0xdc","t":"b.eq <Zvire::Tisk() const+0xdc>"}}},
{"at":["zvire.h:22"],"code":{
"+0x50":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x54":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x58":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x5c":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x60":"cmp w0, #0xb",
"+0x64":{"j":"+0x108","t":"b.eq <Zvire::Tisk() const+0x108>"}}},
{"at":["zvire.h:24"],"code":{
"+0x68":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x6c":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x70":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x74":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x78":"cmp w0, #0xc",
"+0x7c":{"j":"+0x138","t":"b.eq <Zvire::Tisk() const+0x138>"}}},
{"at":["ostream:525","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x80":"ldr x0, [x20]",
"+0x84":"mov w1, #0xa",
"+0x88":"strb w1, [sp, #63]"}},
{"at":["ios_base.h:752","zvire.h:26"],"in":"std::ios_base::width() const","code":{
"+0x8c":"ldur x0, [x0, #-24]",
"+0x90":"add x20, x20, x0"}},
{"at":["ostream:525","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x94":"ldr x0, [x20, #16]",
"+0x98":"cbz x0, <Zvire::Tisk() const+0xc0>"}},
{"at":["ostream:526","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x9c":"adrp x0, <tunable_list+0xb10>",
"+0xa0":"ldr x0, [x0, #2032]",
"+0xa4":"add x1, sp, #0x3f",
"+0xa8":"mov x2, #0x1",
"+0xac":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}},
{"at":["zvire.h:27"],"code":{
"+0xb0":"ldp x19, x20, [sp, #16]",
"+0xb4":"ldr x21, [sp, #32]",
"+0xb8":"ldp x29, x30, [sp], #64",
"+0xbc":"ret"}},
{"at":["ostream:527","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0xc0":"adrp x0, <tunable_list+0xb10>",
"+0xc4":"ldr x0, [x0, #2032]",
"+0xc8":"bl <std::ostream::put(char)>"}},
{"at":["zvire.h:27"],"code":{
"+0xcc":"ldp x19, x20, [sp, #16]",
"+0xd0":"ldr x21, [sp, #32]",
"+0xd4":"ldp x29, x30, [sp], #64",
"+0xd8":"ret"}},
{"at":["ostream:620","zvire.h:21"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0xdc":"mov x0, x20",
"+0xe0":"adrp x1, <_nl_locale_subfreeres+0x120>",
"+0xe4":"mov x2, #0x8",
"+0xe8":"add x1, x1, #0x6f0",
"+0xec":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}},
{"at":["zvire.h:22"],"code":{
"+0xf0":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0xf4":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0xf8":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0xfc":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x100":"cmp w0, #0xb",
"+0x104":{"j":"+0x68","t":"b.ne <Zvire::Tisk() const+0x68>"}}},
{"at":["ostream:620","zvire.h:23"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x108":"adrp x0, <tunable_list+0xb10>",
"+0x10c":"ldr x0, [x0, #2032]",
"+0x110":"adrp x1, <_nl_locale_subfreeres+0x120>",
"+0x114":"mov x2, #0x6",
"+0x118":"add x1, x1, #0x700",
"+0x11c":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}},
{"at":["zvire.h:24"],"code":{
"+0x120":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x124":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x128":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x12c":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x130":"cmp w0, #0xc",
"+0x134":{"j":"+0x80","t":"b.ne <Zvire::Tisk() const+0x80>"}}},
{"at":["ostream:620","zvire.h:25"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x138":"adrp x0, <tunable_list+0xb10>",
"+0x13c":"ldr x0, [x0, #2032]",
"+0x140":"adrp x1, <_nl_locale_subfreeres+0x120>",
"+0x144":"mov x2, #0x7",
"+0x148":"add x1, x1, #0x708",
"+0x14c":"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>"}},
{"at":["ostream:622","zvire.h:25"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x150":{"j":"+0x80","t":"b <Zvire::Tisk() const+0x80>"}}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"5084b8","Pes":"5084a0"}},
"fauna1/unoptimized":{
"functions":{
"main":{
"a":"1d54",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"stp x29, x30, [sp, #-48]!",
"+0x4":"mov x29, sp"}},
{"at":["fauna1.cpp:8"],"code":{
"+0x8":"add x0, sp, #0x20",
"+0xc":"bl <Pes::Pes()>"}},
{"at":["fauna1.cpp:9"],"code":{
"+0x10":"add x0, sp, #0x10",
"+0x14":"bl <Kocka::Kocka()>"}},
{"at":["fauna1.cpp:11"],"code":{
"+0x18":"add x0, sp, #0x20",
"+0x1c":"bl <Pes::Inicializuj()>"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x20":"add x0, sp, #0x20",
"+0x24":{"j":"+0xd8","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:13"],"code":{
"+0x28":"add x0, sp, #0x10",
"+0x2c":"bl <Kocka::Inicializuj()>"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x30":"add x0, sp, #0x10",
"+0x34":{"j":"+0xd8","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:16"],"code":{
"+0x38":"bl <getchar@plt>"}},
{"at":["fauna1.cpp:17"],"code":{
"+0x3c":"mov w0, #0x0"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x40":"ldp x29, x30, [sp], #48",
"+0x44":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"1e18",
"code":[
{"at":["zvire.h:15"],"code":{
"+0x0":"sub sp, sp, #0x10",
"+0x4":"str x0, [sp, #8]",
"+0x8":"mov w0, #0xa",
"+0xc":"add sp, sp, #0x10",
"+0x10":"ret"}}]},
"Zvire::Tisk() const":{
"a":"1e2c",
"code":[
{"at":["zvire.h:17"],"code":{
"+0x0":"stp x29, x30, [sp, #-32]!",
"+0x4":"mov x29, sp",
"+0x8":"str x0, [sp, #24]"}},
{"at":["zvire.h:19"],"code":{
"+0xc":"ldr x0, [sp, #24]",
"+0x10":"add x0, x0, #0x8",
"+0x14":"mov x1, x0",
"+0x18":"adrp x0, <__FRAME_END__+0x1a980>",
"+0x1c":"ldr x0, [x0, #4032]",
"+0x20":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:20"],"code":{
"+0x24":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #24]"},
"+0x28":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0x2c":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0x30":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #24]"},
"+0x34":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x38":"cmp w0, #0xa",
"+0x3c":"cset w0, eq",
"+0x40":"and w0, w0, #0xff",
"+0x44":"cmp w0, #0x0",
"+0x48":{"j":"+0x60","t":"b.eq <Zvire::Tisk() const+0x60>"}}},
{"at":["zvire.h:21"],"code":{
"+0x4c":"adrp x0, <rtl::InputFile::skip_line()+0x58>",
"+0x50":"add x1, x0, #0x8a8",
"+0x54":"adrp x0, <__FRAME_END__+0x1a980>",
"+0x58":"ldr x0, [x0, #4032]",
"+0x5c":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:22"],"code":{
"+0x60":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #24]"},
"+0x64":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0x68":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0x6c":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #24]"},
"+0x70":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0x74":"cmp w0, #0xb",
"+0x78":"cset w0, eq",
"+0x7c":"and w0, w0, #0xff",
"+0x80":"cmp w0, #0x0",
"+0x84":{"j":"+0x9c","t":"b.eq <Zvire::Tisk() const+0x9c>"}}},
{"at":["zvire.h:23"],"code":{
"+0x88":"adrp x0, <rtl::InputFile::skip_line()+0x58>",
"+0x8c":"add x1, x0, #0x8b8",
"+0x90":"adrp x0, <__FRAME_END__+0x1a980>",
"+0x94":"ldr x0, [x0, #4032]",
"+0x98":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:24"],"code":{
"+0x9c":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #24]"},
"+0xa0":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0xa4":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0xa8":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #24]"},
"+0xac":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"},
"+0xb0":"cmp w0, #0xc",
"+0xb4":"cset w0, eq",
"+0xb8":"and w0, w0, #0xff",
"+0xbc":"cmp w0, #0x0",
"+0xc0":{"j":"+0xd8","t":"b.eq <Zvire::Tisk() const+0xd8>"}}},
{"at":["zvire.h:25"],"code":{
"+0xc4":"adrp x0, <rtl::InputFile::skip_line()+0x58>",
"+0xc8":"add x1, x0, #0x8c0",
"+0xcc":"adrp x0, <__FRAME_END__+0x1a980>",
"+0xd0":"ldr x0, [x0, #4032]",
"+0xd4":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:26"],"code":{
"+0xd8":"mov w1, #0xa",
"+0xdc":"adrp x0, <__FRAME_END__+0x1a980>",
"+0xe0":"ldr x0, [x0, #4032]",
"+0xe4":"bl <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)@plt>"}},
{"at":["zvire.h:27"],"code":{
"+0xe8":"nop",
"+0xec":"ldp x29, x30, [sp], #32",
"+0xf0":"ret"}}]},
"Pes::Zvuky() const":{
"a":"1f48",
"code":[
{"at":["zvire.h:33"],"code":{
"+0x0":"sub sp, sp, #0x10",
"+0x4":"str x0, [sp, #8]",
"+0x8":"mov w0, #0xb",
"+0xc":"add sp, sp, #0x10",
"+0x10":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"1f94",
"code":[
{"at":["zvire.h:39"],"code":{
"+0x0":"sub sp, sp, #0x10",
"+0x4":"str x0, [sp, #8]",
"+0x8":"mov w0, #0xc",
"+0xc":"add sp, sp, #0x10",
"+0x10":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"1fb78","Pes":"1fb90","Zvire":"1fba8"}},
"fauna_b/optimized":{
"functions":{
"main::{lambda()#1}::_FUN()":{
"a":"400820",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-80]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]"}},
{"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0xc":"adrp x19, <_IO_strn_jumps+0x38>"}},
{"at":["fauna_b.cpp:14"],"code":{
"+0x10":"str x21, [sp, #32]"}},
{"at":["fauna_b.cpp:15","fauna_b.cpp:19"],"in":"main::{lambda()#1}::_FUN","code":{
"+0x14":{"j":"+0x270","t":"bl <tri_zvirata()>"}}},
{"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"add x0, x19, #0xb8"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1c":"ldr x3, [x19, #184]"}},
{"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x20":"add x1, x0, #0x10"}},
{"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x24":"ldr x2, [x0, #8]"}},
{"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x28":"cmp x3, x1",
"+0x2c":{"j":"+0x3c","t":"b.eq <main::{lambda()#1}::_FUN()+0x3c>"},
"+0x30":"ldr x0, [x0, #16]"}},
{"at":["basic_string.tcc:485","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x34":"cmp x0, #0x6",
"+0x38":{"j":"+0xd0","t":"b.ls <main::{lambda()#1}::_FUN()+0xd0>"}}},
{"at":["stl_function.h:457","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x3c":"adrp x0, <free_mem+0xc0>",
"+0x40":"add x1, x0, #0xe0"}},
{"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x44":"cmp x3, x1",
"+0x48":{"j":"+0x138","t":"b.ls <main::{lambda()#1}::_FUN()+0x138>"}}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4c":"add x0, x0, #0xe0",
"+0x50":"ldr w1, [x0]",
"+0x54":"ldur w0, [x0, #3]",
"+0x58":"str w1, [x3]",
"+0x5c":"stur w0, [x3, #3]"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x60":"ldr x21, [x19, #184]"}},
{"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x64":"add x0, x19, #0xb8"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x68":"adrp x4, <free_mem+0xc0>",
"+0x6c":"add x4, x4, #0xe8"}},
{"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x70":"mov x2, #0x7"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x74":"add x20, sp, #0x40"}},
{"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x78":"str x2, [x0, #8]"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x7c":"mov x3, x20"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x80":"strb wzr, [x21, #7]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x84":"ldr w1, [x4]"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x88":"ldr x0, [x0, #8]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x8c":"str w1, [sp, #64]",
"+0x90":"ldur w4, [x4, #3]"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x94":"ldr x1, [x19, #184]"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x98":"strb wzr, [sp, #71]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9c":"stur w4, [x20, #3]"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xa0":"stp x20, x2, [sp, #48]"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0xa4":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xa8":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xac":"cmp x0, x20",
"+0xb0":{"j":"+0xc0","t":"b.eq <main::{lambda()#1}::_FUN()+0xc0>"}}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb4":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xb8":"add x1, x1, #0x1",
"+0xbc":"bl <operator delete(void*, unsigned long)>"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0xc0":"ldp x19, x20, [sp, #16]",
"+0xc4":"ldr x21, [sp, #32]",
"+0xc8":"ldp x29, x30, [sp], #80"}},
{"at":["fauna_b.cpp:18","fauna_b.cpp:19"],"in":"operator()","code":{
"+0xcc":"b <cekej()>"}},
{"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xd0":"lsl x20, x0, #1"}},
{"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xd4":"add x0, x20, #0x1"}},
{"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xd8":"cmp x20, #0x7",
"+0xdc":{"j":"+0xe8","t":"b.hi <main::{lambda()#1}::_FUN()+0xe8>"}}},
{"at":["basic_string.tcc:327","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0xe0":"mov x20, #0x7"}},
{"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xe4":"mov x0, #0x8"}},
{"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0xe8":"bl <operator new(unsigned long)>",
"+0xec":"mov x21, x0"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xf0":"adrp x1, <free_mem+0xc0>",
"+0xf4":"add x1, x1, #0xe0"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xf8":"ldr x0, [x19, #184]",
"+0xfc":"add x2, x19, #0xb8"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x100":"ldr w4, [x1]"}},
{"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x104":"add x3, x2, #0x10"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x108":"ldur w1, [x1, #3]",
"+0x10c":"str w4, [x21]",
"+0x110":"stur w1, [x21, #3]"}},
{"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x114":"cmp x0, x3",
"+0x118":{"j":"+0x128","t":"b.eq <main::{lambda()#1}::_FUN()+0x128>"}}},
{"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x11c":"ldr x1, [x2, #16]"}},
{"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x120":"add x1, x1, #0x1",
"+0x124":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x128":"add x0, x19, #0xb8",
"+0x12c":"str x21, [x19, #184]"}},
{"at":["basic_string.h:261","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x130":"str x20, [x0, #16]"}},
{"at":["basic_string.tcc:341","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x134":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x138":"add x4, x3, x2",
"+0x13c":"cmp x4, x1",
"+0x140":{"j":"+0x4c","t":"b.cc <main::{lambda()#1}::_FUN()+0x4c>"}}},
{"at":["basic_string.tcc:513","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x144":"cmp x2, #0x6",
"+0x148":{"j":"+0x164","t":"b.ls <main::{lambda()#1}::_FUN()+0x164>"}}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x14c":"ldr w2, [x1]",
"+0x150":"ldur w0, [x1, #3]",
"+0x154":"str w2, [x3]",
"+0x158":"stur w0, [x3, #3]"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x15c":"ldr x21, [x19, #184]"}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x160":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{"at":["basic_string.tcc:519","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x164":"adrp x0, <free_mem+0xc0>",
"+0x168":"add x0, x0, #0xe7",
"+0x16c":"cmp x4, x0",
"+0x170":{"j":"+0x14c","t":"b.cs <main::{lambda()#1}::_FUN()+0x14c>"}}},
{"at":["basic_string.tcc:521","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x174":"cmp x4, x1",
"+0x178":{"j":"+0x1a4","t":"b.hi <main::{lambda()#1}::_FUN()+0x1a4>"}}},
{"at":["basic_string.tcc:525","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x17c":"sub x0, x1, x3",
"+0x180":"sub x0, x0, x2",
"+0x184":"add x0, x0, #0x7"}},
{"at":["basic_string.tcc:526","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x188":"add x1, x3, x0"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x18c":"ldr w0, [x3, x0]",
"+0x190":"str w0, [x3]",
"+0x194":"ldur w0, [x1, #3]",
"+0x198":"stur w0, [x3, #3]"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x19c":"ldr x21, [x19, #184]"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1a0":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{"at":["basic_string.tcc:530","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x1a4":"sub x20, x4, x1"}},
{"at":["basic_string.h:430","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x1a8":"cmp x20, #0x1",
"+0x1ac":{"j":"+0x1e0","t":"b.eq <main::{lambda()#1}::_FUN()+0x1e0>"}}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x1b0":"mov x2, x20",
"+0x1b4":"mov x0, x3",
"+0x1b8":"bl <.plt+0x10>",
"+0x1bc":"mov x3, x0"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x1c0":"mov x2, #0x7",
"+0x1c4":"sub x2, x2, x20",
"+0x1c8":"add x0, x0, x20"}},
{"at":["basic_string.h:420","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x1cc":"cmp x2, #0x1",
"+0x1d0":{"j":"+0x200","t":"b.eq <main::{lambda()#1}::_FUN()+0x200>"}}},
{"at":["char_traits.h:425","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1d4":"cbnz x2, <main::{lambda()#1}::_FUN()+0x1f0>"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1d8":"ldr x21, [x19, #184]"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1dc":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e0":"mov x0, x3",
"+0x1e4":"mov w1, #0x5a"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x1e8":"mov x2, #0x6"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1ec":"strb w1, [x0], #1"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1f0":"add x1, x3, #0x7",
"+0x1f4":"bl <.plt+0x10>"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f8":"ldr x21, [x19, #184]",
"+0x1fc":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x200":"ldrb w0, [x3, #7]",
"+0x204":"strb w0, [x3, x20]"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x208":"ldr x21, [x19, #184]"}},
{"at":["char_traits.h:355","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20c":{"j":"+0x64","t":"b <main::{lambda()#1}::_FUN()+0x64>"}}},
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x210":"ldr x2, [sp, #48]",
"+0x214":"mov x19, x0"}},
{"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x218":"cmp x2, x20",
"+0x21c":{"j":"+0x230","t":"b.eq <main::{lambda()#1}::_FUN()+0x230>"}}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x220":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x224":"mov x0, x2",
"+0x228":"add x1, x1, #0x1",
"+0x22c":"bl <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::allocator<…>::~allocator","code":{
"+0x230":"mov x0, x19",
"+0x234":"bl <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"400a90",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-80]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0xc":"adrp x19, <_IO_strn_jumps+0x38>",
"+0x10":"add x0, x19, #0xd8"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x14":"add x1, x0, #0x10"}},
{"at":["beh.cpp:14"],"code":{
"+0x18":"stp x21, x22, [sp, #32]"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x1c":"ldp x3, x2, [x0]"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x20":"cmp x3, x1",
"+0x24":{"j":"+0x34","t":"b.eq <tri_zvirata()+0x34>"},
"+0x28":"ldr x0, [x0, #16]"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2c":"cmp x0, #0x5",
"+0x30":{"j":"+0x1f8","t":"b.ls <tri_zvirata()+0x1f8>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x34":"adrp x0, <free_mem+0xc0>",
"+0x38":"add x1, x0, #0xf8"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp x3, x1",
"+0x40":{"j":"+0x260","t":"b.ls <tri_zvirata()+0x260>"}}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x44":"add x0, x0, #0xf8",
"+0x48":"ldr w1, [x0]",
"+0x4c":"ldrh w0, [x0, #4]",
"+0x50":"str w1, [x3]",
"+0x54":"strh w0, [x3, #4]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x58":"ldr x22, [x19, #216]"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5c":"add x1, x19, #0xd8",
"+0x60":"mov x0, #0x6"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x64":"adrp x21, <free_mem+0xc0>",
"+0x68":"add x4, x21, #0xe8"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x6c":"add x20, sp, #0x40"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x70":"str x0, [x1, #8]"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x74":"mov x2, #0x7"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x78":"strb wzr, [x22, #6]"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x7c":"mov x3, x20"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x80":"ldr w5, [x4]"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x84":"ldp x1, x0, [x1]"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x88":"stp x20, x2, [sp, #48]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x8c":"ldur w4, [x4, #3]",
"+0x90":"str w5, [sp, #64]"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x94":"strb wzr, [sp, #71]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x98":"stur w4, [x20, #3]"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x9c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xa0":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xa4":"cmp x0, x20",
"+0xa8":{"j":"+0xb8","t":"b.eq <tri_zvirata()+0xb8>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xac":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xb0":"add x1, x1, #0x1",
"+0xb4":"bl <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xb8":"mov x0, #0x20",
"+0xbc":"bl <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc0":"adrp x1, <free_mem+0xc0>"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xc4":"add x3, x0, #0x10"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc8":"add x1, x1, #0xe0"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xcc":"stp x3, xzr, [x0]"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xd0":"strb wzr, [x0, #16]"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xd4":"cmp x3, x1",
"+0xd8":{"j":"+0x33c","t":"b.eq <tri_zvirata()+0x33c>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xdc":"ldr w2, [x1]",
"+0xe0":"ldur w1, [x1, #3]",
"+0xe4":"str w2, [x0, #16]",
"+0xe8":"stur w1, [x3, #3]"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xec":"mov x2, #0x7",
"+0xf0":"str x2, [x0, #8]"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xf4":"strb wzr, [x3, #7]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xf8":"add x21, x21, #0xe8"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xfc":"stp x20, x2, [sp, #48]"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x100":"mov x3, x20",
"+0x104":"ldp x1, x0, [x0]"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x108":"strb wzr, [sp, #71]"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x10c":"ldr w5, [x21]",
"+0x110":"ldur w4, [x21, #3]",
"+0x114":"str w5, [sp, #64]",
"+0x118":"stur w4, [x20, #3]"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x11c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x120":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x124":"cmp x0, x20",
"+0x128":{"j":"+0x138","t":"b.eq <tri_zvirata()+0x138>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x12c":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x130":"add x1, x1, #0x1",
"+0x134":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x138":"add x0, x19, #0xd8",
"+0x13c":"add x1, x0, #0x20"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x140":"add x2, x0, #0x30"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x144":"ldp x3, x4, [x1]"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x148":"cmp x3, x2",
"+0x14c":{"j":"+0x15c","t":"b.eq <tri_zvirata()+0x15c>"},
"+0x150":"ldr x0, [x1, #16]"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x154":"cmp x0, #0x7",
"+0x158":{"j":"+0x28c","t":"b.ls <tri_zvirata()+0x28c>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x15c":"adrp x1, <free_mem+0xc0>",
"+0x160":"add x1, x1, #0x100"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x164":"cmp x3, x1",
"+0x168":{"j":"+0x2f8","t":"b.ls <tri_zvirata()+0x2f8>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x16c":"mov x1, #0x6f4b"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x170":"add x0, x19, #0xd8"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x174":"movk x1, #0x6b63, lsl #16",
"+0x178":"movk x1, #0x2061, lsl #32",
"+0x17c":"movk x1, #0x2020, lsl #48",
"+0x180":"str x1, [x3]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x184":"ldr x21, [x0, #32]"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x188":"add x19, x19, #0xd8",
"+0x18c":"add x19, x19, #0x20",
"+0x190":"mov x0, #0x8"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x194":"adrp x4, <free_mem+0xc0>",
"+0x198":"add x4, x4, #0x110"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x19c":"mov x2, #0x6"}},
{"at":["beh.cpp:23"],"code":{
"+0x1a0":"mov x1, x21"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a4":"str x0, [x19, #8]"}},
{"at":["beh.cpp:23"],"code":{
"+0x1a8":"mov x3, x20"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1ac":"strb wzr, [x21, #8]"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1b0":"ldr w5, [x4]"}},
{"at":["beh.cpp:23"],"code":{
"+0x1b4":"ldr x0, [x19, #8]"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b8":"stp x20, x2, [sp, #48]"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1bc":"ldrh w4, [x4, #4]",
"+0x1c0":"str w5, [sp, #64]"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c4":"strb wzr, [sp, #70]"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1c8":"strh w4, [x20, #4]"}},
{"at":["beh.cpp:23"],"code":{
"+0x1cc":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1d0":"ldr x0, [sp, #48]"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1d4":"cmp x0, x20",
"+0x1d8":{"j":"+0x1e8","t":"b.eq <tri_zvirata()+0x1e8>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1dc":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1e0":"add x1, x1, #0x1",
"+0x1e4":"bl <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x1e8":"ldp x19, x20, [sp, #16]",
"+0x1ec":"ldp x21, x22, [sp, #32]",
"+0x1f0":"ldp x29, x30, [sp], #80",
"+0x1f4":"ret"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x1f8":"lsl x20, x0, #1"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x1fc":"add x0, x20, #0x1"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x200":"cmp x20, #0x6",
"+0x204":{"j":"+0x210","t":"b.hi <tri_zvirata()+0x210>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x208":"mov x20, #0x6"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x20c":"mov x0, #0x7"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x210":"bl <operator new(unsigned long)>",
"+0x214":"mov x22, x0"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x218":"adrp x1, <free_mem+0xc0>",
"+0x21c":"add x1, x1, #0xf8"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x220":"ldr x0, [x19, #216]",
"+0x224":"add x2, x19, #0xd8"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x228":"ldr w4, [x1]"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x22c":"add x3, x2, #0x10"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x230":"ldrh w1, [x1, #4]",
"+0x234":"str w4, [x22]",
"+0x238":"strh w1, [x22, #4]"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23c":"cmp x0, x3",
"+0x240":{"j":"+0x250","t":"b.eq <tri_zvirata()+0x250>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x244":"ldr x1, [x2, #16]"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x248":"add x1, x1, #0x1",
"+0x24c":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x250":"add x0, x19, #0xd8",
"+0x254":"str x22, [x19, #216]"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x258":"str x20, [x0, #16]"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x25c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x260":"add x4, x3, x2",
"+0x264":"cmp x4, x1",
"+0x268":{"j":"+0x44","t":"b.cc <tri_zvirata()+0x44>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x26c":"cmp x2, #0x5",
"+0x270":{"j":"+0x360","t":"b.ls <tri_zvirata()+0x360>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x274":"ldrh w0, [x1, #4]",
"+0x278":"ldr w2, [x1]",
"+0x27c":"str w2, [x3]",
"+0x280":"strh w0, [x3, #4]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x284":"ldr x22, [x19, #216]"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x288":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x28c":"lsl x22, x0, #1"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x290":"add x0, x22, #0x1"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x294":"cmp x22, #0x8",
"+0x298":{"j":"+0x2a4","t":"b.hi <tri_zvirata()+0x2a4>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x29c":"mov x22, #0x8"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2a0":"mov x0, #0x9"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2a4":"bl <operator new(unsigned long)>",
"+0x2a8":"mov x21, x0"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ac":"add x1, x19, #0xd8"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b0":"mov x2, #0x6f4b"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2b4":"mov x0, x1"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b8":"movk x2, #0x6b63, lsl #16"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2bc":"add x3, x0, #0x20"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c0":"movk x2, #0x2061, lsl #32",
"+0x2c4":"movk x2, #0x2020, lsl #48"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2c8":"add x1, x1, #0x30"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2cc":"ldr x0, [x0, #32]"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2d0":"str x2, [x21]"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2d4":"cmp x0, x1",
"+0x2d8":{"j":"+0x2e8","t":"b.eq <tri_zvirata()+0x2e8>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2dc":"ldr x1, [x3, #16]"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x2e0":"add x1, x1, #0x1",
"+0x2e4":"bl <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x2e8":"add x0, x19, #0xd8",
"+0x2ec":"str x21, [x0, #32]"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x2f0":"str x22, [x0, #48]"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2f4":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x2f8":"add x0, x3, x4",
"+0x2fc":"cmp x0, x1",
"+0x300":{"j":"+0x16c","t":"b.cc <tri_zvirata()+0x16c>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x304":"cmp x4, #0x7",
"+0x308":{"j":"+0x16c","t":"b.hi <tri_zvirata()+0x16c>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x30c":"adrp x2, <free_mem+0xc0>",
"+0x310":"add x2, x2, #0x108",
"+0x314":"cmp x0, x2",
"+0x318":{"j":"+0x16c","t":"b.cs <tri_zvirata()+0x16c>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x31c":"cmp x0, x1",
"+0x320":{"j":"+0x3fc","t":"b.hi <tri_zvirata()+0x3fc>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x324":"sub x1, x1, x4"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x328":"add x0, x19, #0xd8"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x32c":"ldr x1, [x1, #8]",
"+0x330":"str x1, [x3]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x334":"ldr x21, [x0, #32]"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x338":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x33c":"adrp x1, <free_mem+0xc0>",
"+0x340":"add x1, x1, #0xe7",
"+0x344":"cmp x3, x1",
"+0x348":{"j":"+0xec","t":"b.cs <tri_zvirata()+0xec>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x34c":"ldur w2, [x3, #7]",
"+0x350":"ldur w1, [x0, #26]",
"+0x354":"str w2, [x0, #16]",
"+0x358":"stur w1, [x3, #3]",
"+0x35c":{"j":"+0xec","t":"b <tri_zvirata()+0xec>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x360":"adrp x0, <free_mem+0xc0>",
"+0x364":"add x0, x0, #0xfe",
"+0x368":"cmp x4, x0",
"+0x36c":{"j":"+0x274","t":"b.cs <tri_zvirata()+0x274>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x370":"cmp x4, x1",
"+0x374":{"j":"+0x3a0","t":"b.hi <tri_zvirata()+0x3a0>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x378":"sub x0, x1, x3",
"+0x37c":"sub x0, x0, x2",
"+0x380":"add x0, x0, #0x6"}},
{"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x384":"add x1, x3, x0"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x388":"ldr w0, [x3, x0]",
"+0x38c":"str w0, [x3]",
"+0x390":"ldrh w0, [x1, #4]",
"+0x394":"strh w0, [x3, #4]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x398":"ldr x22, [x19, #216]"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x39c":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3a0":"sub x20, x4, x1"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3a4":"cmp x20, #0x1",
"+0x3a8":{"j":"+0x3dc","t":"b.eq <tri_zvirata()+0x3dc>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ac":"mov x2, x20",
"+0x3b0":"mov x0, x3",
"+0x3b4":"bl <.plt+0x10>",
"+0x3b8":"mov x3, x0"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3bc":"mov x2, #0x6",
"+0x3c0":"sub x2, x2, x20",
"+0x3c4":"add x0, x0, x20"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3c8":"cmp x2, #0x1",
"+0x3cc":{"j":"+0x43c","t":"b.eq <tri_zvirata()+0x43c>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d0":"cbnz x2, <tri_zvirata()+0x3ec>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3d4":"ldr x22, [x19, #216]"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x3dc":"mov x0, x3",
"+0x3e0":"mov w1, #0x50"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3e4":"mov x2, #0x5"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x3e8":"strb w1, [x0], #1"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3ec":"add x1, x3, #0x6",
"+0x3f0":"bl <.plt+0x10>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3f4":"ldr x22, [x19, #216]",
"+0x3f8":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3fc":"sub x21, x0, x1"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x400":"cmp x21, #0x1",
"+0x404":{"j":"+0x460","t":"b.eq <tri_zvirata()+0x460>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x408":"mov x2, x21",
"+0x40c":"mov x0, x3",
"+0x410":"bl <.plt+0x10>",
"+0x414":"mov x3, x0"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x418":"mov x2, #0x8",
"+0x41c":"sub x2, x2, x21",
"+0x420":"add x0, x0, x21"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x424":"cmp x2, #0x1",
"+0x428":{"j":"+0x44c","t":"b.eq <tri_zvirata()+0x44c>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x42c":"cbnz x2, <tri_zvirata()+0x470>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x430":"add x0, x19, #0xd8",
"+0x434":"ldr x21, [x0, #32]"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x438":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43c":"ldrb w0, [x3, #6]",
"+0x440":"strb w0, [x3, x20]"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x444":"ldr x22, [x19, #216]"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x448":{"j":"+0x5c","t":"b <tri_zvirata()+0x5c>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x44c":"ldrb w1, [x3, #8]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x450":"add x0, x19, #0xd8"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x454":"strb w1, [x3, x21]"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x458":"ldr x21, [x0, #32]"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x45c":{"j":"+0x188","t":"b <tri_zvirata()+0x188>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x460":"mov x0, x3",
"+0x464":"mov w1, #0x4b"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x468":"mov x2, #0x7"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x46c":"strb w1, [x0], #1"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x470":"add x1, x3, #0x8",
"+0x474":"bl <.plt+0x10>",
"+0x478":{"j":"+0x430","t":"b <tri_zvirata()+0x430>"}}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47c":"ldr x2, [sp, #48]",
"+0x480":"mov x19, x0"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x484":"cmp x2, x20",
"+0x488":{"j":"+0x49c","t":"b.eq <tri_zvirata()+0x49c>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x48c":"ldr x1, [sp, #64]"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x490":"mov x0, x2",
"+0x494":"add x1, x1, #0x1",
"+0x498":"bl <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x49c":"mov x0, x19",
"+0x4a0":"bl <_Unwind_Resume>",
"+0x4a4":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"},
"+0x4a8":{"j":"+0x47c","t":"b <tri_zvirata()+0x47c>"}}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna_b/unoptimized":{
"functions":{
"main::{lambda()#1}::operator()() const":{
"a":"2494",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-32]!",
"+0x4":"mov x29, sp",
"+0x8":"str x0, [sp, #24]"}},
{"at":["fauna_b.cpp:15"],"code":{
"+0xc":{"j":"+0x1838","t":"bl <tri_zvirata()>"}}},
{"at":["fauna_b.cpp:16"],"code":{
"+0x10":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x14":"add x0, x0, #0x170",
"+0x18":"bl <Zvire::Inicializuj()>"}},
{"at":["fauna_b.cpp:17"],"code":{
"+0x1c":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x20":"add x0, x0, #0x170",
"+0x24":{"j":"+0x348","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna_b.cpp:18"],"code":{
"+0x28":"bl <cekej()>"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x2c":"nop",
"+0x30":"ldp x29, x30, [sp], #32",
"+0x34":"ret"}}]},
"main::{lambda()#1}::_FUN()":{
"a":"24cc",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-16]!",
"+0x4":"mov x29, sp"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x8":"mov x0, #0x0",
"+0xc":{"j":"-0x38","t":"bl <main::{lambda()#1}::operator()() const>"},
"+0x10":"ldp x29, x30, [sp], #16",
"+0x14":"ret"}}]},
"main::{lambda()#1}::operator void (*)()() const":{
"a":"24e4",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"sub sp, sp, #0x10",
"+0x4":"str x0, [sp, #8]"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x8":"adrp x0, <__abi_tag+0x1d88>",
"+0xc":"add x0, x0, #0x4cc",
"+0x10":"add sp, sp, #0x10",
"+0x14":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"2778",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::OutputFile::flush()::{lambda()#1}>(rtl::Device&, rtl::OutputFile::flush()::{lambda()#1})+0x2c>",
"+0x28":"add x1, x0, #0x6f8",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Zvire::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]},
"Zvire::Tisk() const":{
"a":"27dc",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"stp x29, x30, [sp, #-96]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"str x21, [sp, #32]",
"+0x10":"str x0, [sp, #56]"}},
{"at":["zvire.h:18"],"code":{
"+0x14":"add x0, sp, #0x40",
"+0x18":"mov x8, x0",
"+0x1c":"ldr x0, [sp, #56]",
"+0x20":{"j":"-0x64","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:19"],"code":{
"+0x24":"ldr x0, [sp, #56]",
"+0x28":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x2c":"mov x20, x0",
"+0x30":"mov x21, x1",
"+0x34":"add x0, sp, #0x40",
"+0x38":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x3c":"mov x2, x0",
"+0x40":"mov x3, x1",
"+0x44":"mov x0, x20",
"+0x48":"mov x1, x21",
"+0x4c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x50":"add x0, sp, #0x40",
"+0x54":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x58":{"j":"+0x70","t":"b <Zvire::Tisk() const+0x70>"},
"+0x5c":"mov x19, x0",
"+0x60":"add x0, sp, #0x40",
"+0x64":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x68":"mov x0, x19",
"+0x6c":"bl <_Unwind_Resume@plt>",
"+0x70":"ldp x19, x20, [sp, #16]",
"+0x74":"ldr x21, [sp, #32]",
"+0x78":"ldp x29, x30, [sp], #96",
"+0x7c":"ret"}}]},
"tri_zvirata()":{
"a":"3ccc",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-96]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"str x21, [sp, #32]"}},
{"at":["beh.cpp:15"],"code":{
"+0x10":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x14":"add x0, x0, #0x190",
"+0x18":"bl <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x20":"add x0, x0, #0x190",
"+0x24":{"j":"-0x14f0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x28":"mov x0, #0x20",
"+0x2c":"bl <operator new(unsigned long)>",
"+0x30":"mov x19, x0",
"+0x34":"mov x0, x19",
"+0x38":"bl <Zvire::Zvire()>",
"+0x3c":"str x19, [sp, #88]"}},
{"at":["beh.cpp:19"],"code":{
"+0x40":"ldr x0, [sp, #88]",
"+0x44":"bl <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x48":"ldr x0, [sp, #88]",
"+0x4c":{"j":"-0x14f0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x50":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x54":"add x0, x0, #0x1b0",
"+0x58":"bl <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x5c":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x60":"add x0, x0, #0x1b0",
"+0x64":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x68":"mov x20, x0",
"+0x6c":"mov x21, x1",
"+0x70":"add x0, sp, #0x38",
"+0x74":"mov x8, x0",
"+0x78":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x7c":"add x0, x0, #0x1b0",
"+0x80":{"j":"+0x1e4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x84":"add x0, sp, #0x38",
"+0x88":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8c":"mov x2, x0",
"+0x90":"mov x3, x1",
"+0x94":"mov x0, x20",
"+0x98":"mov x1, x21",
"+0x9c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xa0":"add x0, sp, #0x38",
"+0xa4":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xa8":{"j":"+0xc0","t":"b <tri_zvirata()+0xc0>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xac":"mov x19, x0",
"+0xb0":"add x0, sp, #0x38",
"+0xb4":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xb8":"mov x0, x19",
"+0xbc":"bl <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xc0":"ldp x19, x20, [sp, #16]",
"+0xc4":"ldr x21, [sp, #32]",
"+0xc8":"ldp x29, x30, [sp], #96",
"+0xcc":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"3eb0",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::Transfer rtl::(anonymous namespace)::until_done<rtl::OutputFile::flush()::{lambda()#1}>(rtl::Device&, rtl::OutputFile::flush()::{lambda()#1})+0x2c>",
"+0x28":"add x1, x0, #0x7a0",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Kocka::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]}},
"library":"libstdc++",
"table_at":{}},
"xfauna1x/optimized":{
"functions":{
"beh()":{
"a":"4007a0",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-112]!"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"adrp x2, <__gcc_personality_v0+0x130>",
"+0x8":"add x2, x2, #0xcf8"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0xc":"mov x29, sp",
"+0x10":"stp x19, x20, [sp, #16]"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x14":"adrp x20, <_IO_strn_jumps+0x48>",
"+0x18":"add x0, x20, #0xa8",
"+0x1c":"add x19, x0, #0x18"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x20":"ldr w3, [x2]",
"+0x24":"ldur w2, [x2, #3]"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x28":"adrp x1, <__FRAME_END__+0xcc34>",
"+0x2c":"add x1, x1, #0x688"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x30":"stp x21, x22, [sp, #32]"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x34":"mov x21, #0x7"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x38":"stp x23, x24, [sp, #48]"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x3c":"add x23, sp, #0x50",
"+0x40":"mov x8, x23"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x44":"stp x25, x26, [sp, #64]"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x48":"str w3, [x0, #24]",
"+0x4c":"stur w2, [x19, #3]"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x50":"str x1, [x20, #168]"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x54":"stp x19, x21, [x0, #8]"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x58":"strb wzr, [x0, #31]"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x5c":{"j":"+0x3a0","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"bl <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x60":"ldp x3, x2, [sp, #80]",
"+0x64":"mov x1, x19",
"+0x68":"mov x0, x21",
"+0x6c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x70":"ldr x0, [sp, #80]"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x74":"add x21, sp, #0x60",
"+0x78":"cmp x0, x21",
"+0x7c":{"j":"+0x8c","t":"b.eq <(anonymous namespace)::beh()+0x8c>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x80":"ldr x1, [sp, #96]"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x84":"add x1, x1, #0x1",
"+0x88":"bl <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x8c":"mov x0, #0x28",
"+0x90":"bl <rtl::allocate(unsigned long)>"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0x94":"mov x22, x0"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x98":"mov x19, x0"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0x9c":"adrp x1, <__FRAME_END__+0xcc34>",
"+0xa0":"add x2, x1, #0x670"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xa4":"add x1, x0, #0x18"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xa8":"adrp x0, <__gcc_personality_v0+0x130>"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0xac":"str x2, [x22], #8"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xb0":"add x0, x0, #0xd00"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xb4":"str x1, [x19, #8]"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xb8":"str xzr, [x22, #8]"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xbc":"strb wzr, [x19, #24]"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc0":"cmp x1, x0",
"+0xc4":{"j":"+0x240","t":"b.eq <(anonymous namespace)::beh()+0x240>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xc8":"ldr w2, [x0]",
"+0xcc":"ldur w0, [x0, #3]",
"+0xd0":"str w2, [x19, #24]",
"+0xd4":"stur w0, [x1, #3]"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xd8":"mov x0, #0x7",
"+0xdc":"str x0, [x22, #8]"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xe0":"strb wzr, [x1, #7]"}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xe4":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0xe8":{"kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov x8, x23"},
"+0xec":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0xf0":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0xf4":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"}}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xf8":"ldp x3, x2, [sp, #80]",
"+0xfc":"ldr x1, [x19, #8]",
"+0x100":"ldr x0, [x22, #8]",
"+0x104":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x108":"ldr x0, [sp, #80]"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x10c":"cmp x0, x21",
"+0x110":{"j":"+0x120","t":"b.eq <(anonymous namespace)::beh()+0x120>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x114":"ldr x1, [sp, #96]"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x118":"add x1, x1, #0x1",
"+0x11c":"bl <operator delete(void*, unsigned long)>"}},
{"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x120":"adrp x24, <__gcc_personality_v0+0x130>",
"+0x124":"add x22, x24, #0xd08"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x128":"adrp x0, <__gcc_personality_v0+0x130>",
"+0x12c":"add x0, x0, #0xce0"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x130":"add x4, x20, #0xa8"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x134":"adrp x20, <__FRAME_END__+0xcc34>"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x138":"ldr w2, [x22]"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x13c":"add x1, x4, #0x40"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x140":"ldrh w7, [x0, #4]"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x144":"add x6, x20, #0x6a0"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x148":"ldr w9, [x0]"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x14c":"mov x3, x21"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x150":"ldur w8, [x22, #3]"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x154":"mov x0, #0x7"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x158":"str w2, [x4, #64]"}},
{"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15c":"mov x2, #0x6",
"+0x160":"stp x21, x2, [sp, #80]"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x164":"str w9, [sp, #96]"}},
{"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x168":"strb wzr, [sp, #102]"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x16c":"strh w7, [x21, #4]"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x170":"stur w8, [x1, #3]"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x174":"stp x6, x1, [x4, #40]"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x178":"str x0, [x4, #56]"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x17c":"strb wzr, [x4, #71]"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x180":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x184":"ldr x0, [sp, #80]"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x188":"cmp x0, x21",
"+0x18c":{"j":"+0x19c","t":"b.eq <(anonymous namespace)::beh()+0x19c>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x190":"ldr x1, [sp, #96]"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x194":"add x1, x1, #0x1",
"+0x198":"bl <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x19c":"mov x0, #0x28",
"+0x1a0":"bl <rtl::allocate(unsigned long)>"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x1a4":"add x26, x0, #0x8",
"+0x1a8":"add x25, x0, #0x18"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x1ac":"str x25, [x0, #8]"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"Kocka::Kocka","code":{
"+0x1b0":"add x20, x20, #0x6a0"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x1b4":"mov x19, x0"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b8":"str xzr, [x26, #8]"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"Kocka::Kocka","code":{
"+0x1bc":"str x20, [x0]"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c0":"strb wzr, [x0, #24]"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x1c4":"cmp x25, x22",
"+0x1c8":{"j":"+0x264","t":"b.eq <(anonymous namespace)::beh()+0x264>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1cc":"add x24, x24, #0xd08",
"+0x1d0":"ldr w1, [x24]",
"+0x1d4":"ldur w0, [x24, #3]",
"+0x1d8":"str w1, [x19, #24]",
"+0x1dc":"stur w0, [x25, #3]"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1e0":"mov x0, #0x7",
"+0x1e4":"str x0, [x26, #8]"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e8":"strb wzr, [x25, #7]"}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1ec":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"mov x0, x19"},
"+0x1f0":{"kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov x8, x23"},
"+0x1f4":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x1, [x19]"},
"+0x1f8":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x1]"},
"+0x1fc":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"}}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x200":"ldp x3, x2, [sp, #80]",
"+0x204":"ldr x1, [x19, #8]",
"+0x208":"ldr x0, [x26, #8]",
"+0x20c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x210":"ldr x0, [sp, #80]"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x214":"cmp x0, x21",
"+0x218":{"j":"+0x228","t":"b.eq <(anonymous namespace)::beh()+0x228>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x21c":"ldr x1, [sp, #96]"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x220":"add x1, x1, #0x1",
"+0x224":"bl <operator delete(void*, unsigned long)>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x228":"ldp x19, x20, [sp, #16]",
"+0x22c":"ldp x21, x22, [sp, #32]",
"+0x230":"ldp x23, x24, [sp, #48]",
"+0x234":"ldp x25, x26, [sp, #64]",
"+0x238":"ldp x29, x30, [sp], #112"}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x23c":"b <rtl::skip_line()>"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x240":"adrp x0, <__gcc_personality_v0+0x130>",
"+0x244":"add x0, x0, #0xd07",
"+0x248":"cmp x1, x0",
"+0x24c":{"j":"+0xd8","t":"b.cs <(anonymous namespace)::beh()+0xd8>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x250":"ldur w2, [x1, #7]",
"+0x254":"ldur w0, [x19, #34]",
"+0x258":"str w2, [x19, #24]",
"+0x25c":"stur w0, [x1, #3]",
"+0x260":{"j":"+0xd8","t":"b <(anonymous namespace)::beh()+0xd8>"}}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x264":"adrp x0, <__gcc_personality_v0+0x130>",
"+0x268":"add x0, x0, #0xd0f",
"+0x26c":"cmp x22, x0",
"+0x270":{"j":"+0x28c","t":"b.cc <(anonymous namespace)::beh()+0x28c>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x274":"add x24, x24, #0xd08",
"+0x278":"ldr w1, [x24]",
"+0x27c":"ldur w0, [x24, #3]",
"+0x280":"str w1, [x22]",
"+0x284":"stur w0, [x22, #3]",
"+0x288":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{"at":["basic_string.tcc:521","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x28c":"add x1, x24, #0xd08",
"+0x290":"cmp x22, x1",
"+0x294":{"j":"+0x2b8","t":"b.hi <(anonymous namespace)::beh()+0x2b8>"}}},
{"at":["basic_string.tcc:525","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x298":"sub x0, x1, x22",
"+0x29c":"add x0, x0, #0x7"}},
{"at":["basic_string.tcc:526","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a0":"add x1, x22, x0"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2a4":"ldr w0, [x22, x0]",
"+0x2a8":"str w0, [x22]",
"+0x2ac":"ldur w0, [x1, #3]",
"+0x2b0":"stur w0, [x22, #3]",
"+0x2b4":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{"at":["basic_string.tcc:530","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b8":"sub x20, x22, x1"}},
{"at":["basic_string.h:430","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x2bc":"cmp x20, #0x1",
"+0x2c0":{"j":"+0x2f4","t":"b.eq <(anonymous namespace)::beh()+0x2f4>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x2c4":"mov x2, x20",
"+0x2c8":"mov x0, x22",
"+0x2cc":"bl <.plt+0x10>"}},
{"at":["basic_string.tcc:532","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2d0":"mov x2, #0x7",
"+0x2d4":"sub x2, x2, x20",
"+0x2d8":"add x0, x22, x20"}},
{"at":["basic_string.h:420","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x2dc":"cmp x2, #0x1",
"+0x2e0":{"j":"+0x314","t":"b.ne <(anonymous namespace)::beh()+0x314>"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x2e4":"ldrb w0, [x19, #31]",
"+0x2e8":"strb w0, [x22, x20]"}},
{"at":["basic_string.h:234","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ec":"ldr x25, [x19, #8]"}},
{"at":["char_traits.h:355","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x2f0":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{"at":["basic_string.tcc:532","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2f4":"add x0, x19, #0x19"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x2f8":"mov w1, #0x4b"}},
{"at":["basic_string.tcc:532","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2fc":"mov x2, #0x6"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x300":"strb w1, [x19, #24]"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x304":"add x1, x19, #0x1f",
"+0x308":"bl <.plt+0x10>"}},
{"at":["basic_string.h:234","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x30c":"ldr x25, [x19, #8]"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x310":{"j":"+0x1e0","t":"b <(anonymous namespace)::beh()+0x1e0>"}}},
{"at":["char_traits.h:425","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x314":"cbz x2, <(anonymous namespace)::beh()+0x1e0>",
"+0x318":{"j":"+0x304","t":"b <(anonymous namespace)::beh()+0x304>"}}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x31c":"ldr x2, [sp, #80]",
"+0x320":"mov x19, x0"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x324":"cmp x2, x21",
"+0x328":{"j":"+0x33c","t":"b.eq <(anonymous namespace)::beh()+0x33c>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x32c":"ldr x1, [sp, #96]"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x330":"mov x0, x2",
"+0x334":"add x1, x1, #0x1",
"+0x338":"bl <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","xfauna1x.cpp:21"],"in":"std::allocator<…>::~allocator","code":{
"+0x33c":"mov x0, x19",
"+0x340":"bl <_Unwind_Resume>",
"+0x344":{"j":"+0x31c","t":"b <(anonymous namespace)::beh()+0x31c>"},
"+0x348":{"j":"+0x31c","t":"b <(anonymous namespace)::beh()+0x31c>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x34c":"ldr x2, [sp, #80]"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x350":"add x1, sp, #0x60"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x354":"mov x19, x0"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x358":"cmp x2, x1",
"+0x35c":{"j":"+0x32c","t":"b.ne <(anonymous namespace)::beh()+0x32c>"},
"+0x360":{"j":"+0x33c","t":"b <(anonymous namespace)::beh()+0x33c>"}}}]},
"Kocka::Zvuky() const":{
"a":"400b10",
"code":[
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x0":"adrp x1, <__gcc_personality_v0+0x130>",
"+0x4":"add x1, x1, #0xce0"}},
{"at":["basic_string.h:241","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x8":"add x2, x8, #0x10"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xc":"mov x3, #0x6"}},
{"at":["zvire.h:51"],"code":{
"+0x10":"mov x0, x8"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x14":"stp x2, x3, [x8]"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x18":"ldr w4, [x1]",
"+0x1c":"ldrh w1, [x1, #4]",
"+0x20":"str w4, [x8, #16]",
"+0x24":"strh w1, [x8, #20]"}},
{"at":["char_traits.h:354","zvire.h:51"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x28":"strb wzr, [x8, #22]"}},
{"at":["zvire.h:51"],"code":{
"+0x2c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"400b40",
"code":[
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x0":"adrp x1, <__gcc_personality_v0+0x130>",
"+0x4":"add x1, x1, #0xce8"}},
{"at":["basic_string.h:241","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x8":"add x2, x8, #0x10"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xc":"mov x3, #0x5"}},
{"at":["zvire.h:43"],"code":{
"+0x10":"mov x0, x8"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x14":"stp x2, x3, [x8]"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x18":"ldr w4, [x1]",
"+0x1c":"ldrb w1, [x1, #4]",
"+0x20":"str w4, [x8, #16]",
"+0x24":"strb w1, [x8, #20]"}},
{"at":["char_traits.h:354","zvire.h:43"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x28":"strb wzr, [x8, #21]"}},
{"at":["zvire.h:43"],"code":{
"+0x2c":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"400b70",
"code":[
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x0":"adrp x1, <__gcc_personality_v0+0x130>",
"+0x4":"add x1, x1, #0xcf0"}},
{"at":["basic_string.h:241","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x8":"add x2, x8, #0x10"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xc":"mov x3, #0x7"}},
{"at":["zvire.h:20"],"code":{
"+0x10":"mov x0, x8"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x14":"stp x2, x3, [x8]"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x18":"ldr w4, [x1]",
"+0x1c":"ldur w1, [x1, #3]",
"+0x20":"str w4, [x8, #16]",
"+0x24":"stur w1, [x8, #19]"}},
{"at":["char_traits.h:354","zvire.h:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x28":"strb wzr, [x8, #23]"}},
{"at":["zvire.h:20"],"code":{
"+0x2c":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"48c690","Pes":"48c678","Zvire":"48c660"}},
"xfauna1x/unoptimized":{
"functions":{
"beh()":{
"a":"2614",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"stp x29, x30, [sp, #-96]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"str x21, [sp, #32]"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0x10":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x14":"add x0, x0, #0x168",
"+0x18":"bl <Pes::Inicializuj(rtl::Storage<Pes>&)>",
"+0x1c":{"j":"+0x310","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:17"],"code":{
"+0x20":"bl <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>",
"+0x24":"bl <Zvire::Inicializuj(rtl::Storage<Zvire>&)>",
"+0x28":{"j":"+0x310","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:20"],"code":{
"+0x2c":"adrp x0, <memcpy@GLIBC_2.17>",
"+0x30":"add x0, x0, #0x190",
"+0x34":"bl <Kocka::Inicializuj(rtl::Storage<Kocka>&)>",
"+0x38":"str x0, [sp, #88]"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x3c":"ldr x0, [sp, #88]",
"+0x40":"add x0, x0, #0x8",
"+0x44":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x48":"mov x20, x0",
"+0x4c":"mov x21, x1",
"+0x50":"add x0, sp, #0x38",
"+0x54":"mov x8, x0",
"+0x58":"ldr x0, [sp, #88]",
"+0x5c":{"j":"+0x464","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x60":"add x0, sp, #0x38",
"+0x64":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x68":"mov x2, x0",
"+0x6c":"mov x3, x1",
"+0x70":"mov x0, x20",
"+0x74":"mov x1, x21",
"+0x78":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x7c":"add x0, sp, #0x38",
"+0x80":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["xfauna1x.cpp:23"],"code":{
"+0x84":"bl <Kocka::Inicializuj()>",
"+0x88":{"j":"+0x310","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"bl <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x8c":"bl <rtl::skip_line()>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x90":{"j":"+0xa8","t":"b <(anonymous namespace)::beh()+0xa8>"}}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x94":"mov x19, x0",
"+0x98":"add x0, sp, #0x38",
"+0x9c":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xa0":"mov x0, x19",
"+0xa4":"bl <_Unwind_Resume@plt>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xa8":"ldp x19, x20, [sp, #16]",
"+0xac":"ldr x21, [sp, #32]",
"+0xb0":"ldp x29, x30, [sp], #96",
"+0xb4":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"28c0",
"code":[
{"at":["zvire.h:20"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::InputFile::skip_line()+0xa4>",
"+0x28":"add x1, x0, #0x830",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Zvire::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]},
"Zvire::Tisk() const":{
"a":"2924",
"code":[
{"at":["zvire.h:22"],"code":{
"+0x0":"stp x29, x30, [sp, #-96]!",
"+0x4":"mov x29, sp",
"+0x8":"stp x19, x20, [sp, #16]",
"+0xc":"str x21, [sp, #32]",
"+0x10":"str x0, [sp, #56]"}},
{"at":["zvire.h:24"],"code":{
"+0x14":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"ldr x0, [sp, #56]"},
"+0x18":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"ldr x0, [x0]"},
"+0x1c":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"ldr x1, [x0]"},
"+0x20":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"add x0, sp, #0x40"},
"+0x24":{"kind":"table","note":"the hidden return slot, passed in x8: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov x8, x0"},
"+0x28":{"kind":"table","note":"this, the object's address, passed in x0","role":"this","t":"ldr x0, [sp, #56]"},
"+0x2c":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"blr x1"}}},
{"at":["zvire.h:25"],"code":{
"+0x30":"ldr x0, [sp, #56]",
"+0x34":"add x0, x0, #0x8",
"+0x38":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x3c":"mov x20, x0",
"+0x40":"mov x21, x1",
"+0x44":"add x0, sp, #0x40",
"+0x48":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4c":"mov x2, x0",
"+0x50":"mov x3, x1",
"+0x54":"mov x0, x20",
"+0x58":"mov x1, x21",
"+0x5c":"bl <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:26"],"code":{
"+0x60":"add x0, sp, #0x40",
"+0x64":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x68":{"j":"+0x80","t":"b <Zvire::Tisk() const+0x80>"},
"+0x6c":"mov x19, x0",
"+0x70":"add x0, sp, #0x40",
"+0x74":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x78":"mov x0, x19",
"+0x7c":"bl <_Unwind_Resume@plt>",
"+0x80":"ldp x19, x20, [sp, #16]",
"+0x84":"ldr x21, [sp, #32]",
"+0x88":"ldp x29, x30, [sp], #96",
"+0x8c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"29d8",
"code":[
{"at":["zvire.h:43"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::InputFile::skip_line()+0xa4>",
"+0x28":"add x1, x0, #0x840",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Pes::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"2a78",
"code":[
{"at":["zvire.h:51"],"code":{
"+0x0":"stp x29, x30, [sp, #-64]!",
"+0x4":"mov x29, sp",
"+0x8":"str x19, [sp, #16]",
"+0xc":"mov x19, x8",
"+0x10":"str x0, [sp, #40]",
"+0x14":"add x0, sp, #0x38",
"+0x18":"bl <std::allocator<char>::allocator()@plt>",
"+0x1c":"add x0, sp, #0x38",
"+0x20":"mov x2, x0",
"+0x24":"adrp x0, <rtl::InputFile::skip_line()+0xa4>",
"+0x28":"add x1, x0, #0x850",
"+0x2c":"mov x0, x19",
"+0x30":"bl <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x34":"add x0, sp, #0x38",
"+0x38":"bl <std::allocator<char>::~allocator()@plt>",
"+0x3c":{"j":"+0x54","t":"b <Kocka::Zvuky() const+0x54>"},
"+0x40":"mov x19, x0",
"+0x44":"add x0, sp, #0x38",
"+0x48":"bl <std::allocator<char>::~allocator()@plt>",
"+0x4c":"mov x0, x19",
"+0x50":"bl <_Unwind_Resume@plt>",
"+0x54":"mov x0, x19",
"+0x58":"ldr x19, [sp, #16]",
"+0x5c":"ldp x29, x30, [sp], #64",
"+0x60":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"1fc28","Pes":"1fc40","Zvire":"1fc58"}}}},
"fauna1_on_libcxx":false,
"flags":["-O3","-DNDEBUG","-std=c++20"],
"optimized_tisk":[
["0x0","stp x29, x30, [sp, #-64]!",null,null],
["0x4","mov x29, sp",null,null],
["0x8","stp x19, x20, [sp, #16]",null,null],
["0xc","mov x19, x0",null,null],
["0x10","adrp x20, <tunable_list+0xb10>",null,null],
["0x14","ldr x20, [x20, #2032]",null,null],
["0x18","str x21, [sp, #32]",null,null],
["0x1c","add x21, x0, #0x8",null,null],
["0x20","mov x0, x21",null,null],
["0x24","bl <.plt+0x60>",null,null],
["0x28","mov x1, x21",null,null],
["0x2c","mov x2, x0",null,null],
["0x30","mov x0, x20",null,null],
[
"0x34",
"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>",
null,
null],
["0x38","ldr x1, [x19]",null,null],
["0x3c","mov x0, x19",null,null],
["0x40","ldr x1, [x1]",null,null],
["0x44","blr x1","0",null],
["0x48","cmp w0, #0xa",null,null],
["0x4c","b.eq <Zvire::Tisk() const+0xdc>",null,null],
["0x50","ldr x1, [x19]",null,null],
["0x54","mov x0, x19",null,null],
["0x58","ldr x1, [x1]",null,null],
["0x5c","blr x1","0",null],
["0x60","cmp w0, #0xb",null,null],
["0x64","b.eq <Zvire::Tisk() const+0x108>",null,null],
["0x68","ldr x1, [x19]",null,null],
["0x6c","mov x0, x19",null,null],
["0x70","ldr x1, [x1]",null,null],
["0x74","blr x1","0",null],
["0x78","cmp w0, #0xc",null,null],
["0x7c","b.eq <Zvire::Tisk() const+0x138>",null,null],
["0x80","ldr x0, [x20]",null,null],
["0x84","mov w1, #0xa",null,null],
["0x88","strb w1, [sp, #63]",null,null],
["0x8c","ldur x0, [x0, #-24]",null,null],
["0x90","add x20, x20, x0",null,null],
["0x94","ldr x0, [x20, #16]",null,null],
["0x98","cbz x0, <Zvire::Tisk() const+0xc0>",null,null],
["0x9c","adrp x0, <tunable_list+0xb10>",null,null],
["0xa0","ldr x0, [x0, #2032]",null,null],
["0xa4","add x1, sp, #0x3f",null,null],
["0xa8","mov x2, #0x1",null,null],
[
"0xac",
"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>",
null,
null],
["0xb0","ldp x19, x20, [sp, #16]",null,null],
["0xb4","ldr x21, [sp, #32]",null,null],
["0xb8","ldp x29, x30, [sp], #64",null,null],
["0xbc","ret",null,null],
["0xc0","adrp x0, <tunable_list+0xb10>",null,null],
["0xc4","ldr x0, [x0, #2032]",null,null],
["0xc8","bl <std::ostream::put(char)>",null,null],
["0xcc","ldp x19, x20, [sp, #16]",null,null],
["0xd0","ldr x21, [sp, #32]",null,null],
["0xd4","ldp x29, x30, [sp], #64",null,null],
["0xd8","ret",null,null],
["0xdc","mov x0, x20",null,null],
["0xe0","adrp x1, <_nl_locale_subfreeres+0x120>",null,null],
["0xe4","mov x2, #0x8",null,null],
["0xe8","add x1, x1, #0x6f0",null,null],
[
"0xec",
"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>",
null,
null],
["0xf0","ldr x1, [x19]",null,null],
["0xf4","mov x0, x19",null,null],
["0xf8","ldr x1, [x1]",null,null],
["0xfc","blr x1","0",null],
["0x100","cmp w0, #0xb",null,null],
["0x104","b.ne <Zvire::Tisk() const+0x68>",null,null],
["0x108","adrp x0, <tunable_list+0xb10>",null,null],
["0x10c","ldr x0, [x0, #2032]",null,null],
["0x110","adrp x1, <_nl_locale_subfreeres+0x120>",null,null],
["0x114","mov x2, #0x6",null,null],
["0x118","add x1, x1, #0x700",null,null],
[
"0x11c",
"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>",
null,
null],
["0x120","ldr x1, [x19]",null,null],
["0x124","mov x0, x19",null,null],
["0x128","ldr x1, [x1]",null,null],
["0x12c","blr x1","0",null],
["0x130","cmp w0, #0xc",null,null],
["0x134","b.ne <Zvire::Tisk() const+0x80>",null,null],
["0x138","adrp x0, <tunable_list+0xb10>",null,null],
["0x13c","ldr x0, [x0, #2032]",null,null],
["0x140","adrp x1, <_nl_locale_subfreeres+0x120>",null,null],
["0x144","mov x2, #0x7",null,null],
["0x148","add x1, x1, #0x708",null,null],
[
"0x14c",
"bl <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, long)>",
null,
null],
["0x150","b <Zvire::Tisk() const+0x80>",null,null]],
"platform":"aarch64-linux",
"programs":{
"fauna":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":32},
"Pes":{"fields":{},"members":{},"size":32},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x5c","0x60","0x64","0x68","0x6c"],
"offsets":[
["0x0","0x4","0x8","0xc","0x10"],
["0x14","0x18","0x1c","0x20"],
["0x24","0x28","0x2c","0x30","0x34","0x38","0x3c","0x40","0x44","0x48","0x4c"],
["0x50","0x54","0x58","0x5c","0x60","0x64","0x68","0x6c","0x70","0x74","0x78","0x7c"]],
"strings":{}},
"tri_zvirata()":{
"cleanup":["0xac","0xb0","0xb4","0xb8","0xbc"],
"offsets":[
["0x0","0x4","0x8","0xc"],
["0x10","0x14","0x18"],
["0x1c","0x20","0x24"],
["0x28","0x2c","0x30","0x34","0x38","0x3c"],
["0x40","0x44"],
["0x48","0x4c"],
["0x50","0x54","0x58"],
[
"0x5c",
"0x60",
"0x64",
"0x68",
"0x6c",
"0x70",
"0x74",
"0x78",
"0x7c",
"0x80",
"0x84",
"0x88",
"0x8c",
"0x90",
"0x94",
"0x98",
"0x9c",
"0xa0",
"0xa4"],
["0xa8"],
["0xac","0xb0","0xb4","0xb8","0xbc"],
["0xc0","0xc4","0xc8","0xcc"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna/zvire.h","void Tisk() const"],
["fauna/zvire.h","const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal"],
["fauna/zvire.h","rtl::write_line(jmeno, zvuk);"],
["fauna/zvire.h","}"]],
"tri_zvirata()":[
["fauna/beh.cpp","{"],
["fauna/beh.cpp","pes.Inicializuj();"],
["fauna/beh.cpp","pes.Tisk();"],
["fauna/beh.cpp","Zvire *zvire = new Zvire;"],
["fauna/beh.cpp","zvire->Inicializuj();"],
["fauna/beh.cpp","zvire->Tisk();"],
["fauna/beh.cpp","kocka.Inicializuj();"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"]]},
"optimized":{"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},"entries":{}},
"unoptimized":{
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
"entries":{}},
"words":{"tri_zvirata()":[]}},
"fauna1":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":16},
"Pes":{"fields":{},"members":{},"size":16},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":16}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":[],
"offsets":[
["0x0","0x4","0x8"],
["0xc","0x10","0x14","0x18","0x1c","0x20"],
["0x24","0x28","0x2c","0x30","0x34","0x38","0x3c","0x40","0x44","0x48"],
["0x4c","0x50","0x54","0x58","0x5c"],
["0x60","0x64","0x68","0x6c","0x70","0x74","0x78","0x7c","0x80","0x84"],
["0x88","0x8c","0x90","0x94","0x98"],
["0x9c","0xa0","0xa4","0xa8","0xac","0xb0","0xb4","0xb8","0xbc","0xc0"],
["0xc4","0xc8","0xcc","0xd0","0xd4"],
["0xd8","0xdc","0xe0","0xe4"],
["0xe8","0xec","0xf0"]],
"strings":{}},
"main":{
"cleanup":[],
"offsets":[
["0x0","0x4"],
["0x8","0xc"],
["0x10","0x14"],
["0x18","0x1c"],
["0x20","0x24"],
["0x28","0x2c"],
["0x30","0x34"],
["0x38"],
["0x3c"],
["0x40","0x44"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna1/zvire.h","void Tisk() const"],
["fauna1/zvire.h","std::cout << jmeno;"],
["fauna1/zvire.h","if (Zvuky() == 10)"],
["fauna1/zvire.h","std::cout << \" nezname\";"],
["fauna1/zvire.h","if (Zvuky() == 11)"],
["fauna1/zvire.h","std::cout << \" steka\";"],
["fauna1/zvire.h","if (Zvuky() == 12)"],
["fauna1/zvire.h","std::cout << \" mnouka\";"],
["fauna1/zvire.h","std::cout << '\\n';"],
["fauna1/zvire.h","}"]],
"main":[
["fauna1/fauna1.cpp","{"],
["fauna1/fauna1.cpp","Pes pes;"],
["fauna1/fauna1.cpp","Kocka kocka;"],
["fauna1/fauna1.cpp","pes.Inicializuj();"],
["fauna1/fauna1.cpp","pes.Tisk();"],
["fauna1/fauna1.cpp","kocka.Inicializuj();"],
["fauna1/fauna1.cpp","kocka.Tisk();"],
["fauna1/fauna1.cpp","std::getchar();"],
["fauna1/fauna1.cpp","return 0;"],
["fauna1/fauna1.cpp","}"]]},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]}}},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"main":[]}},
"fauna_b":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":32},
"Pes":{"fields":{},"members":{},"size":32},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x5c","0x60","0x64","0x68","0x6c"],
"offsets":[
["0x0","0x4","0x8","0xc","0x10"],
["0x14","0x18","0x1c","0x20"],
["0x24","0x28","0x2c","0x30","0x34","0x38","0x3c","0x40","0x44","0x48","0x4c"],
["0x50","0x54","0x58","0x5c","0x60","0x64","0x68","0x6c","0x70","0x74","0x78","0x7c"]],
"strings":{}},
"tri_zvirata()":{
"cleanup":["0xac","0xb0","0xb4","0xb8","0xbc"],
"offsets":[
["0x0","0x4","0x8","0xc"],
["0x10","0x14","0x18"],
["0x1c","0x20","0x24"],
["0x28","0x2c","0x30","0x34","0x38","0x3c"],
["0x40","0x44"],
["0x48","0x4c"],
["0x50","0x54","0x58"],
[
"0x5c",
"0x60",
"0x64",
"0x68",
"0x6c",
"0x70",
"0x74",
"0x78",
"0x7c",
"0x80",
"0x84",
"0x88",
"0x8c",
"0x90",
"0x94",
"0x98",
"0x9c",
"0xa0",
"0xa4"],
["0xa8"],
["0xac","0xb0","0xb4","0xb8","0xbc"],
["0xc0","0xc4","0xc8","0xcc"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna/zvire.h","void Tisk() const"],
["fauna/zvire.h","const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal"],
["fauna/zvire.h","rtl::write_line(jmeno, zvuk);"],
["fauna/zvire.h","}"]],
"tri_zvirata()":[
["fauna/beh.cpp","{"],
["fauna/beh.cpp","pes.Inicializuj();"],
["fauna/beh.cpp","pes.Tisk();"],
["fauna/beh.cpp","Zvire *zvire = new Zvire;"],
["fauna/beh.cpp","zvire->Inicializuj();"],
["fauna/beh.cpp","zvire->Tisk();"],
["fauna/beh.cpp","kocka.Inicializuj();"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"]]},
"optimized":{
"calls":{
"main::{lambda()#1}":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"entries":{}},
"unoptimized":{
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
"entries":{}},
"words":{"main::{lambda()#1}":[],"tri_zvirata()":[]}},
"xfauna1x":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x6c","0x70","0x74","0x78","0x7c"],
"offsets":[
["0x0","0x4","0x8","0xc","0x10"],
["0x14","0x18","0x1c","0x20","0x24","0x28","0x2c"],
["0x30","0x34","0x38","0x3c","0x40","0x44","0x48","0x4c","0x50","0x54","0x58","0x5c"],
["0x60","0x64","0x68","0x6c","0x70","0x74","0x78","0x7c","0x80","0x84","0x88","0x8c"]],
"strings":{}},
"beh()":{
"cleanup":["0x94","0x98","0x9c","0xa0","0xa4"],
"offsets":[
["0x0","0x4","0x8","0xc"],
["0x10","0x14","0x18","0x1c"],
["0x20","0x24","0x28"],
["0x2c","0x30","0x34","0x38"],
[
"0x3c",
"0x40",
"0x44",
"0x48",
"0x4c",
"0x50",
"0x54",
"0x58",
"0x5c",
"0x60",
"0x64",
"0x68",
"0x6c",
"0x70",
"0x74",
"0x78",
"0x7c",
"0x80"],
["0x84","0x88"],
["0x8c"],
["0x90"],
["0x94","0x98","0x9c","0xa0","0xa4"],
["0xa8","0xac","0xb0","0xb4"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["xfauna1x/zvire.h","void Tisk() const"],
[
"xfauna1x/zvire.h",
"const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire"],
["xfauna1x/zvire.h","rtl::write_line(jmeno, zvuk);"],
["xfauna1x/zvire.h","}"]],
"beh()":[
["xfauna1x/xfauna1x.cpp","{"],
["xfauna1x/xfauna1x.cpp","Pes::Inicializuj(misto_pro_psa).Tisk();"],
["xfauna1x/xfauna1x.cpp","Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();"],
["xfauna1x/xfauna1x.cpp","const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);"],
["xfauna1x/xfauna1x.cpp","rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"],
["xfauna1x/xfauna1x.cpp","Kocka::Inicializuj()->Tisk();"],
["xfauna1x/xfauna1x.cpp","rtl::skip_line();"],
["xfauna1x/xfauna1x.cpp","}"],
["xfauna1x/xfauna1x.cpp","rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"],
["xfauna1x/xfauna1x.cpp","}"]]},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"beh()":[]}}},
"toolchain":{
"binutils":"GNU objdump (GNU Binutils for Debian) 2.40",
"compiler":"aarch64-linux-gnu-g++ (Debian 12.2.0-14) 12.2.0",
"target":"aarch64-linux-gnu",
"version":"12.2.0"}},
"i686-windows":{
"between":{
"branches":4,
"calls":[],
"lines":[
["movl $<vtable for Zvire+0x8>,(%eax)","the table pointer, stored into the new object"],
["mov %eax,%ebx",""],
["lea 0xc(%eax),%eax",""],
["mov %eax,0x4(%ebx)",""],
["movl $0x0,0x8(%ebx)",""],
["movb $0x0,0xc(%ebx)",""],
["cmp $<.rdata>,%eax",""],
["je <(anonymous namespace)::beh()+0x260>",""],
["movl $0x7269765a,0xc(%ebx)",""],
["movl $0x20206572,0x3(%eax)",""],
["movl $0x7,0x8(%ebx)",""],
["lea 0x18(%esp),%ecx",""],
["movb $0x0,0x7(%eax)",""],
["mov (%ebx),%eax","the table pointer, read again"],
["mov %ebx,(%esp)",""],
["call *(%eax)","the call through the table"]],
"table":"vtable for Zvire"},
"explorer":{
"experiments":{},
"steppers":{
"early":{
"a":"41e4f0",
"bias":"0",
"function":"Zvire::Tisk() const",
"kind":"early",
"object":["442044","(anonymous namespace)::pes"],
"program":"fauna",
"recorded":true,
"steps":[
{"a":"41e4f0","reads":[["ebp",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebp","writes":[["esp","6bfdc8",null],["[6bfdc8]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f1","reads":[["esp","6bfdc8",null]],"t":"mov %esp,%ebp","writes":[["ebp","6bfdc8",null]]},
{"a":"41e4f3","reads":[["edi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %edi","writes":[["esp","6bfdc4",null],["[6bfdc4]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f4","reads":[["esi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %esi","writes":[["esp","6bfdc0",null],["[6bfdc0]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f5","reads":[["ebx",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebx","writes":[["esp","6bfdbc",null],["[6bfdbc]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e4f6","reads":[["esp","6bfdbc",null]],"t":"sub $0x4c,%esp","writes":[["esp","6bfd70",null]]},
{"a":"41e4f9","reads":[["ecx","442044","(anonymous namespace)::pes"],["ebp","6bfdc8",null]],"t":"mov %ecx,-0x3c(%ebp)","writes":[["[6bfd8c]","442044","(anonymous namespace)::pes"]]},
{"a":"41e4fc","reads":[["ebp","6bfdc8",null]],"t":"lea -0x30(%ebp),%eax","writes":[["eax","6bfd98",null]]},
{"a":"41e4ff","reads":[["ebp","6bfdc8",null],["[6bfd8c]","442044","(anonymous namespace)::pes"]],"t":"mov -0x3c(%ebp),%edx","writes":[["edx","442044","(anonymous namespace)::pes"]]},
{"a":"41e502","reads":[["edx","442044","(anonymous namespace)::pes"],["esp","6bfd70",null]],"t":"mov %edx,(%esp)","writes":[["[6bfd70]","442044","(anonymous namespace)::pes"]]},
{"a":"41e505","reads":[["eax","6bfd98",null]],"t":"mov %eax,%ecx","writes":[["ecx","6bfd98",null]]},
{"a":"41e507","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","reads":[],"role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const","writes":[["esp","6bfd6c",null],["[6bfd6c]","41e50c","Zvire::Tisk() const+28"]]},
{"a":"41e568","arrived":true,"pc":["41e568","Zvire::Zvuky() const"],"t":"<Zvire::Zvuky() const>"}],
"table_addresses":{},
"tables":{}},
"late":{
"a":"41e55c",
"bias":"0",
"function":"Zvire::Tisk() const",
"kind":"late",
"object":["442044","(anonymous namespace)::misto_pro_psa"],
"program":"xfauna1x",
"recorded":true,
"steps":[
{"a":"41e55c","reads":[["ebp",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebp","writes":[["esp","6bfe08",null],["[6bfe08]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e55d","reads":[["esp","6bfe08",null]],"t":"mov %esp,%ebp","writes":[["ebp","6bfe08",null]]},
{"a":"41e55f","reads":[["edi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %edi","writes":[["esp","6bfe04",null],["[6bfe04]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e560","reads":[["esi",null,"the caller's value, saved for it: no part of the call"]],"t":"push %esi","writes":[["esp","6bfe00",null],["[6bfe00]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e561","reads":[["ebx",null,"the caller's value, saved for it: no part of the call"]],"t":"push %ebx","writes":[["esp","6bfdfc",null],["[6bfdfc]",null,"the caller's value, saved for it: no part of the call"]]},
{"a":"41e562","reads":[["esp","6bfdfc",null]],"t":"sub $0x4c,%esp","writes":[["esp","6bfdb0",null]]},
{"a":"41e565","reads":[["ecx","442044","(anonymous namespace)::misto_pro_psa"],["ebp","6bfe08",null]],"t":"mov %ecx,-0x3c(%ebp)","writes":[["[6bfdcc]","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e568","kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","reads":[["ebp","6bfe08",null],["[6bfdcc]","442044","(anonymous namespace)::misto_pro_psa"]],"role":"object","t":"mov -0x3c(%ebp),%eax","writes":[["eax","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e56b","kind":"table","note":"the table pointer, from the object (its first word)","reads":[["eax","442044","(anonymous namespace)::misto_pro_psa"],["[442044]","430194","vtable for Pes+8"]],"role":"pointer","t":"mov (%eax),%eax","writes":[["eax","430194","vtable for Pes+8"]]},
{"a":"41e56d","kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","reads":[["eax","430194","vtable for Pes+8"],["[430194]","41e490","Pes::Zvuky() const"]],"role":"slot","t":"mov (%eax),%edx","writes":[["edx","41e490","Pes::Zvuky() const"]]},
{"a":"41e56f","kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","reads":[["ebp","6bfe08",null]],"role":"local","t":"lea -0x30(%ebp),%eax","writes":[["eax","6bfdd8",null]]},
{"a":"41e572","kind":"table","note":"the object's address again, on its way to where it is passed","reads":[["ebp","6bfe08",null],["[6bfdcc]","442044","(anonymous namespace)::misto_pro_psa"]],"role":"again","t":"mov -0x3c(%ebp),%ecx","writes":[["ecx","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e575","kind":"table","note":"this, the object's address, passed in (%esp)","reads":[["ecx","442044","(anonymous namespace)::misto_pro_psa"],["esp","6bfdb0",null]],"role":"this","t":"mov %ecx,(%esp)","writes":[["[6bfdb0]","442044","(anonymous namespace)::misto_pro_psa"]]},
{"a":"41e578","kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","reads":[["eax","6bfdd8",null]],"role":"return slot","t":"mov %eax,%ecx","writes":[["ecx","6bfdd8",null]]},
{"a":"41e57a","kind":"table","note":"the call through it: the function whose address the slot held","reads":[["edx","41e490","Pes::Zvuky() const"]],"role":"call","t":"call *%edx","writes":[["esp","6bfdac",null],["[6bfdac]","41e57c","Zvire::Tisk() const+32"]]},
{"a":"41e490","arrived":true,"pc":["41e490","Pes::Zvuky() const"],"t":"<Pes::Zvuky() const>"}],
"table_addresses":{"Kocka":"430198","Pes":"43018c","Zvire":"4301a4"},
"tables":{
"Kocka":[["0",null],["42fd8c","typeinfo for Kocka"],["41e500","Kocka::Zvuky() const"]],
"Pes":[["0",null],["42fd80","typeinfo for Pes"],["41e490","Pes::Zvuky() const"]],
"Zvire":[["0",null],["42fd98","typeinfo for Zvire"],["41e5d8","Zvire::Zvuky() const"]]}}},
"views":{
"fauna/optimized":{
"functions":{
"tri_zvirata()":{
"a":"401640",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %edi",
"+0x1":"push %esi",
"+0x2":"push %ebx",
"+0x3":"sub $0x30,%esp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x6":"mov <(anonymous namespace)::pes>,%ebx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0xc":"mov <(anonymous namespace)::pes+0x4>,%edx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x12":"cmp $<(anonymous namespace)::pes+0x8>,%ebx",
"+0x18":{"j":"+0x28","t":"je <tri_zvirata()+0x28>"},
"+0x1a":"mov <(anonymous namespace)::pes+0x8>,%eax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x1f":"cmp $0x5,%eax",
"+0x22":{"j":"+0x200","t":"jbe <tri_zvirata()+0x200>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x28":"mov $<.rdata>,%eax"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x2d":"cmp %ebx,%eax",
"+0x2f":{"j":"+0x260","t":"jae <tri_zvirata()+0x260>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x35":"mov $0x2020,%ecx",
"+0x3a":"movl $0x20736550,(%ebx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x40":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x46":"mov %cx,0x4(%ebx)"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x4a":"movl $0x6,<(anonymous namespace)::pes+0x4>"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x54":"lea 0x20(%esp),%ebx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x58":"movb $0x0,0x6(%esi)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x5c":"mov <(anonymous namespace)::pes+0x4>,%eax",
"+0x61":"movl $0x7,0x8(%esp)",
"+0x69":"mov %ebx,0xc(%esp)",
"+0x6d":"mov %eax,(%esp)",
"+0x70":"mov %esi,0x4(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x74":"movl $0x6e7a656e,0x20(%esp)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x7c":"mov %ebx,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x80":"movl $0x656d616e,0x23(%esp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x88":"movl $0x7,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x90":"movb $0x0,0x27(%esp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x95":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x9a":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x9e":"cmp %ebx,%eax",
"+0xa0":{"j":"+0xb5","t":"je <tri_zvirata()+0xb5>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xa2":"mov 0x20(%esp),%edi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xa6":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xa9":"lea 0x1(%edi),%edx"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xac":"mov %edx,0x4(%esp)",
"+0xb0":"call <operator delete(void*, unsigned int)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xb5":"movl $0x18,(%esp)",
"+0xbc":"call <operator new(unsigned int)>"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0xc1":"lea 0x8(%eax),%edx"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0xc4":"movl $0x0,0x4(%eax)"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xcb":"mov %edx,(%eax)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xcd":"movb $0x0,0x8(%eax)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xd1":"cmp $<.rdata+0x7>,%edx",
"+0xd7":{"j":"+0x360","t":"je <tri_zvirata()+0x360>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xdd":"movl $0x7269765a,0x8(%eax)",
"+0xe4":"movl $0x20206572,0x3(%edx)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0xeb":"movl $0x7,0x4(%eax)"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xf2":"movb $0x0,0x7(%edx)"}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xf6":"mov (%eax),%edx",
"+0xf8":"mov 0x4(%eax),%eax"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0xfb":"movl $0x7,0x8(%esp)",
"+0x103":"mov %ebx,0xc(%esp)",
"+0x107":"mov %eax,(%esp)",
"+0x10a":"mov %edx,0x4(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x10e":"movl $0x6e7a656e,0x20(%esp)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x116":"mov %ebx,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x11a":"movl $0x656d616e,0x23(%esp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x122":"movl $0x7,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x12a":"movb $0x0,0x27(%esp)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x12f":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x134":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x138":"cmp %ebx,%eax",
"+0x13a":{"j":"+0x14f","t":"je <tri_zvirata()+0x14f>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x13c":"mov 0x20(%esp),%ecx"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x140":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x143":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x146":"mov %edx,0x4(%esp)",
"+0x14a":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x14f":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x155":"mov <(anonymous namespace)::kocka+0x4>,%edx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x15b":"cmp $<(anonymous namespace)::kocka+0x8>,%esi",
"+0x161":{"j":"+0x171","t":"je <tri_zvirata()+0x171>"},
"+0x163":"mov <(anonymous namespace)::kocka+0x8>,%eax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x168":"cmp $0x7,%eax",
"+0x16b":{"j":"+0x2b0","t":"jbe <tri_zvirata()+0x2b0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x171":"mov $<.rdata+0xf>,%eax"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x176":"cmp %esi,%eax",
"+0x178":{"j":"+0x310","t":"jae <tri_zvirata()+0x310>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x17e":"movl $0x6b636f4b,(%esi)",
"+0x184":"movl $0x20202061,0x4(%esi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x18b":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x191":"movb $0x0,0x8(%esi)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x195":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x19a":"movl $0x6,0x8(%esp)",
"+0x1a2":"mov %ebx,0xc(%esp)",
"+0x1a6":"movl $0x8,(%esp)",
"+0x1ad":"mov %esi,0x4(%esp)"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x1b1":"movl $0x8,<(anonymous namespace)::kocka+0x4>"}},
{"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1bb":"mov %ebx,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x1bf":"movl $0x756f6e6d,0x20(%esp)",
"+0x1c7":"mov %ax,0x24(%esp)"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x1cc":"movl $0x6,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d4":"movb $0x0,0x26(%esp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1d9":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1de":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x1e2":"cmp %ebx,%eax",
"+0x1e4":{"j":"+0x1f9","t":"je <tri_zvirata()+0x1f9>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x1e6":"mov 0x20(%esp),%edi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x1ea":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x1ed":"lea 0x1(%edi),%edx"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x1f0":"mov %edx,0x4(%esp)",
"+0x1f4":"call <operator delete(void*, unsigned int)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x1f9":"add $0x30,%esp",
"+0x1fc":"pop %ebx",
"+0x1fd":"pop %esi",
"+0x1fe":"pop %edi",
"+0x1ff":"ret"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x200":"lea (%eax,%eax,1),%ebx"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x203":"lea 0x1(%ebx),%eax"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x206":"cmp $0x6,%ebx",
"+0x209":{"j":"+0x215","t":"ja <tri_zvirata()+0x215>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x20b":"mov $0x6,%ebx"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x210":"mov $0x7,%eax"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x215":"mov %eax,(%esp)",
"+0x218":"call <operator new(unsigned int)>"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x21d":"mov $0x2020,%edx",
"+0x222":"movl $0x20736550,(%eax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x228":"mov %eax,%esi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x22a":"mov %dx,0x4(%eax)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x22e":"mov <(anonymous namespace)::pes>,%eax"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x233":"cmp $<(anonymous namespace)::pes+0x8>,%eax",
"+0x238":{"j":"+0x24f","t":"je <tri_zvirata()+0x24f>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x23a":"mov <(anonymous namespace)::pes+0x8>,%ecx"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x240":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x243":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x246":"mov %edx,0x4(%esp)",
"+0x24a":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x24f":"mov %esi,<(anonymous namespace)::pes>"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)","code":{
"+0x255":"mov %ebx,<(anonymous namespace)::pes+0x8>"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x25b":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x260":"lea (%ebx,%edx,1),%ecx",
"+0x263":"cmp %eax,%ecx",
"+0x265":{"j":"+0x35","t":"jb <tri_zvirata()+0x35>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x26b":"cmp $0x5,%edx",
"+0x26e":{"j":"+0x35","t":"ja <tri_zvirata()+0x35>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x274":"cmp $<.rdata+0x6>,%ecx",
"+0x27a":{"j":"+0x35","t":"jae <tri_zvirata()+0x35>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x280":"cmp $<.rdata>,%ecx",
"+0x286":{"j":"+0x3a0","t":"ja <tri_zvirata()+0x3a0>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x28c":"sub %edx,%eax"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x28e":"mov 0x6(%eax),%edx"}},
{"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x291":"add $0x6,%eax"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x294":"mov %edx,(%ebx)",
"+0x296":"movzwl 0x4(%eax),%eax"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x29a":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2a0":"mov %ax,0x4(%ebx)",
"+0x2a4":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x2a9":"lea 0x0(%esi,%eiz,1),%esi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2b0":"lea (%eax,%eax,1),%edi"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2b3":"lea 0x1(%edi),%eax"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2b6":"cmp $0x8,%edi",
"+0x2b9":{"j":"+0x2c5","t":"ja <tri_zvirata()+0x2c5>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x2bb":"mov $0x8,%edi"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2c0":"mov $0x9,%eax"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x2c5":"mov %eax,(%esp)",
"+0x2c8":"call <operator new(unsigned int)>"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2cd":"movl $0x6b636f4b,(%eax)"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x2d3":"mov %eax,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2d5":"movl $0x20202061,0x4(%eax)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2dc":"mov <(anonymous namespace)::kocka>,%eax"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x2e1":"cmp $<(anonymous namespace)::kocka+0x8>,%eax",
"+0x2e6":{"j":"+0x2fd","t":"je <tri_zvirata()+0x2fd>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2e8":"mov <(anonymous namespace)::kocka+0x8>,%ecx"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x2ee":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2f1":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x2f4":"mov %edx,0x4(%esp)",
"+0x2f8":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x2fd":"mov %esi,<(anonymous namespace)::kocka>"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)","code":{
"+0x303":"mov %edi,<(anonymous namespace)::kocka+0x8>"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x309":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x30e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x310":"lea (%esi,%edx,1),%ecx",
"+0x313":"cmp %eax,%ecx",
"+0x315":{"j":"+0x17e","t":"jb <tri_zvirata()+0x17e>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x31b":"cmp $0x7,%edx",
"+0x31e":{"j":"+0x17e","t":"ja <tri_zvirata()+0x17e>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x324":"cmp $<.rdata+0x17>,%ecx",
"+0x32a":{"j":"+0x17e","t":"jae <tri_zvirata()+0x17e>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x330":"cmp $<.rdata+0xf>,%ecx",
"+0x336":{"j":"+0x3e8","t":"ja <tri_zvirata()+0x3e8>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x33c":"sub %edx,%eax"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x33e":"mov 0x8(%eax),%edx"}},
{"at":["basic_string.tcc:526","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x341":"add $0x8,%eax"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x344":"mov %edx,(%esi)",
"+0x346":"mov 0x4(%eax),%eax",
"+0x349":"mov %eax,0x4(%esi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x34c":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x352":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x357":"lea 0x0(%esi,%eiz,1),%esi",
"+0x35e":"xchg %ax,%ax"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x360":"cmp $<.rdata+0xe>,%edx",
"+0x366":{"j":"+0x380","t":"jb <tri_zvirata()+0x380>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x368":"movl $0x7269765a,0x8(%eax)",
"+0x36f":"movl $0x20206572,<.rdata+0xa>",
"+0x379":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x37e":"xchg %ax,%ax"}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x380":"mov <.rdata+0xe>,%ecx",
"+0x386":"mov %ecx,0x8(%eax)",
"+0x389":"mov <.rdata+0x11>,%ecx",
"+0x38f":"mov %ecx,<.rdata+0xa>",
"+0x395":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x39a":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x3a0":"mov %ecx,%esi",
"+0x3a2":"sub $<.rdata>,%esi"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)","code":{
"+0x3a8":"cmp $<.rdata+0x1>,%ecx",
"+0x3ae":{"j":"+0x43a","t":"je <tri_zvirata()+0x43a>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x3b4":"mov %esi,0x8(%esp)",
"+0x3b8":"movl $<.rdata>,0x4(%esp)",
"+0x3c0":"mov %ebx,(%esp)",
"+0x3c3":"call <memcpy>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x3c8":"mov $0x6,%eax",
"+0x3cd":"sub %esi,%eax",
"+0x3cf":"add %ebx,%esi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)","code":{
"+0x3d1":"cmp $0x1,%eax",
"+0x3d4":{"j":"+0x429","t":"je <tri_zvirata()+0x429>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3d6":"test %eax,%eax",
"+0x3d8":{"j":"+0x445","t":"jne <tri_zvirata()+0x445>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3da":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3e0":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x3e5":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x3e8":"mov %ecx,%edi",
"+0x3ea":"sub $<.rdata+0xf>,%edi"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)","code":{
"+0x3f0":"cmp $<.rdata+0x10>,%ecx",
"+0x3f6":{"j":"+0x46e","t":"je <tri_zvirata()+0x46e>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x3f8":"mov %edi,0x8(%esp)",
"+0x3fc":"movl $<.rdata+0xf>,0x4(%esp)",
"+0x404":"mov %esi,(%esp)",
"+0x407":"call <memcpy>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x40c":"mov $0x8,%eax",
"+0x411":"sub %edi,%eax",
"+0x413":"add %esi,%edi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)","code":{
"+0x415":"cmp $0x1,%eax",
"+0x418":{"j":"+0x45d","t":"je <tri_zvirata()+0x45d>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x41a":"test %eax,%eax",
"+0x41c":{"j":"+0x479","t":"jne <tri_zvirata()+0x479>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x41e":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x424":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x429":"movzbl 0x6(%ebx),%eax",
"+0x42d":"mov %al,(%esi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x42f":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x435":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43a":"movb $0x50,(%ebx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x43d":"lea 0x1(%ebx),%esi",
"+0x440":"mov $0x5,%eax",
"+0x445":"add $0x6,%ebx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x448":"mov %eax,0x8(%esp)",
"+0x44c":"mov %ebx,0x4(%esp)",
"+0x450":"mov %esi,(%esp)",
"+0x453":"call <memcpy>",
"+0x458":{"j":"+0x3da","t":"jmp <tri_zvirata()+0x3da>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x45d":"movzbl 0x8(%esi),%eax",
"+0x461":"mov %al,(%edi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x463":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x469":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x46e":"movb $0x4b,(%esi)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x471":"lea 0x1(%esi),%edi",
"+0x474":"mov $0x7,%eax",
"+0x479":"add $0x8,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x47c":"mov %eax,0x8(%esp)",
"+0x480":"mov %esi,0x4(%esp)",
"+0x484":"mov %edi,(%esp)",
"+0x487":"call <memcpy>",
"+0x48c":{"j":"+0x41e","t":"jmp <tri_zvirata()+0x41e>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x48e":"mov %eax,%esi",
"+0x490":{"j":"+0x1c980","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x495":"mov %eax,%esi",
"+0x497":"jmp <tri_zvirata() [clone .cold]+0x23>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x49c":"mov %eax,%esi",
"+0x49e":"jmp <tri_zvirata() [clone .cold]+0x46>",
"+0x4a3":"lea 0x0(%esi,%eiz,1),%esi",
"+0x4aa":"lea 0x0(%esi),%esi"}}]},
"tri_zvirata() [clone .cold]":{
"a":"41dfc0",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4":"cmp %ebx,%edx",
"+0x6":{"j":"+0x1b","t":"je <tri_zvirata() [clone .cold]+0x1b>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x8":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xc":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xf":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x12":"mov %eax,0x4(%esp)",
"+0x16":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator()","code":{
"+0x1b":"mov %esi,(%esp)",
"+0x1e":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x23":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x27":"cmp %ebx,%edx",
"+0x29":{"j":"+0x3e","t":"je <tri_zvirata() [clone .cold]+0x3e>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2b":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x2f":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x32":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x35":"mov %eax,0x4(%esp)",
"+0x39":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator()","code":{
"+0x3e":"mov %esi,(%esp)",
"+0x41":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4a":"cmp %ebx,%edx",
"+0x4c":{"j":"+0x61","t":"je <tri_zvirata() [clone .cold]+0x61>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x4e":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x52":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x55":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x58":"mov %eax,0x4(%esp)",
"+0x5c":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator()","code":{
"+0x61":"mov %esi,(%esp)",
"+0x64":"call <_Unwind_Resume>",
"+0x69":"nop",
"+0x6a":"nop",
"+0x6b":"nop"}},
{"code":{
"+0x6c":"xchg %ax,%ax",
"+0x6e":"xchg %ax,%ax"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"401614",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %edi",
"+0x4":"push %esi",
"+0x5":"push %ebx",
"+0x6":"sub $0x3c,%esp"}},
{"at":["beh.cpp:15"],"code":{
"+0x9":"mov $<(anonymous namespace)::pes>,%ecx",
"+0xe":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x13":"mov $<(anonymous namespace)::pes>,%ecx",
"+0x18":{"j":"+0x1cedc","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x1d":"movl $0x18,(%esp)",
"+0x24":"call <operator new(unsigned int)>",
"+0x29":"mov %eax,%ebx",
"+0x2b":"mov %ebx,%ecx",
"+0x2d":"call <Zvire::Zvire()>",
"+0x32":"mov %ebx,-0x1c(%ebp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x35":"mov -0x1c(%ebp),%eax",
"+0x38":"mov %eax,%ecx",
"+0x3a":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x3f":"mov -0x1c(%ebp),%eax",
"+0x42":"mov %eax,%ecx",
"+0x44":{"j":"+0x1cedc","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x49":"mov $<(anonymous namespace)::kocka>,%ecx",
"+0x4e":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x53":"lea -0x34(%ebp),%eax",
"+0x56":"movl $<(anonymous namespace)::kocka>,(%esp)",
"+0x5d":"mov %eax,%ecx",
"+0x5f":{"j":"+0x1ce80","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x64":"sub $0x4,%esp",
"+0x67":"lea -0x34(%ebp),%eax",
"+0x6a":"mov %eax,%ecx",
"+0x6c":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x71":"mov %eax,%esi",
"+0x73":"mov %edx,%edi",
"+0x75":"mov $<(anonymous namespace)::kocka>,%ecx",
"+0x7a":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x7f":"mov %esi,0x8(%esp)",
"+0x83":"mov %edi,0xc(%esp)",
"+0x87":"mov %eax,(%esp)",
"+0x8a":"mov %edx,0x4(%esp)",
"+0x8e":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x93":"lea -0x34(%ebp),%eax",
"+0x96":"mov %eax,%ecx",
"+0x98":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0x9d":{"j":"+0xb5","t":"jmp <tri_zvirata()+0xb5>"}}},
{"at":["beh.cpp:23"],"code":{
"+0x9f":"mov %eax,%ebx",
"+0xa1":"lea -0x34(%ebp),%eax",
"+0xa4":"mov %eax,%ecx",
"+0xa6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xab":"mov %ebx,%eax",
"+0xad":"mov %eax,(%esp)",
"+0xb0":"call <_Unwind_Resume>"}},
{"at":["beh.cpp:24"],"code":{
"+0xb5":"lea -0xc(%ebp),%esp",
"+0xb8":"pop %ebx",
"+0xb9":"pop %esi",
"+0xba":"pop %edi",
"+0xbb":"pop %ebp",
"+0xbc":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"41e494",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x20>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Kocka::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop"}}]},
"Zvire::Tisk() const":{
"a":"41e4f0",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %edi",
"+0x4":"push %esi",
"+0x5":"push %ebx",
"+0x6":"sub $0x4c,%esp",
"+0x9":"mov %ecx,-0x3c(%ebp)"}},
{"at":["zvire.h:18"],"code":{
"+0xc":"lea -0x30(%ebp),%eax",
"+0xf":"mov -0x3c(%ebp),%edx",
"+0x12":"mov %edx,(%esp)",
"+0x15":"mov %eax,%ecx",
"+0x17":{"j":"+0x78","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x1c":"sub $0x4,%esp"}},
{"at":["zvire.h:19"],"code":{
"+0x1f":"lea -0x30(%ebp),%eax",
"+0x22":"mov %eax,%ecx",
"+0x24":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x29":"mov %eax,%esi",
"+0x2b":"mov %edx,%edi",
"+0x2d":"mov -0x3c(%ebp),%eax",
"+0x30":"mov %eax,%ecx",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %esi,0x8(%esp)",
"+0x3b":"mov %edi,0xc(%esp)",
"+0x3f":"mov %eax,(%esp)",
"+0x42":"mov %edx,0x4(%esp)",
"+0x46":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x4b":"lea -0x30(%ebp),%eax",
"+0x4e":"mov %eax,%ecx",
"+0x50":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x55":{"j":"+0x6d","t":"jmp <Zvire::Tisk() const+0x6d>"},
"+0x57":"mov %eax,%ebx",
"+0x59":"lea -0x30(%ebp),%eax",
"+0x5c":"mov %eax,%ecx",
"+0x5e":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x63":"mov %ebx,%eax",
"+0x65":"mov %eax,(%esp)",
"+0x68":"call <_Unwind_Resume>",
"+0x6d":"lea -0xc(%ebp),%esp",
"+0x70":"pop %ebx",
"+0x71":"pop %esi",
"+0x72":"pop %edi",
"+0x73":"pop %ebp",
"+0x74":"ret",
"+0x75":"nop",
"+0x76":"nop",
"+0x77":"nop"}}]},
"Zvire::Zvuky() const":{
"a":"41e568",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x8>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Zvire::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop",
"+0x5c":"xchg %ax,%ax",
"+0x5e":"xchg %ax,%ax",
"+0x60":"xchg %ax,%ax",
"+0x62":"xchg %ax,%ax",
"+0x64":"xchg %ax,%ax",
"+0x66":"xchg %ax,%ax"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna1/optimized":{
"functions":{
"Pes::Zvuky() const":{
"a":"423d40",
"code":[
{"at":["fauna1.cpp:33"],"code":{
"+0x0":"mov $0xb,%eax",
"+0x5":"ret",
"+0x6":"nop",
"+0x7":"nop",
"+0x8":"nop",
"+0x9":"nop",
"+0xa":"nop",
"+0xb":"nop",
"+0xc":"nop",
"+0xd":"nop",
"+0xe":"nop",
"+0xf":"nop"}}]},
"Kocka::Zvuky() const":{
"a":"423d50",
"code":[
{"at":["fauna1.cpp:39"],"code":{
"+0x0":"mov $0xc,%eax",
"+0x5":"ret",
"+0x6":"nop",
"+0x7":"nop",
"+0x8":"nop",
"+0x9":"nop",
"+0xa":"nop",
"+0xb":"nop",
"+0xc":"nop",
"+0xd":"nop",
"+0xe":"nop",
"+0xf":"nop"}}]},
"Zvire::Tisk() const":{
"a":"423d60",
"code":[
{"at":["fauna1.cpp:17"],"code":{
"+0x0":"push %esi"}},
{"at":["fauna1.cpp:19"],"code":{
"+0x1":"lea 0x4(%ecx),%esi"}},
{"at":["zvire.h:17"],"code":{
"+0x4":"push %ebx",
"+0x5":"mov %ecx,%ebx",
"+0x7":"sub $0x24,%esp"}},
{"at":["char_traits.h:395","zvire.h:19"],"in":"std::char_traits<…>::length(char const*)","code":{
"+0xa":"mov %esi,(%esp)",
"+0xd":"call <strlen>"}},
{"at":["ostream:620","zvire.h:19"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x12":"mov %esi,0x4(%esp)",
"+0x16":"mov %eax,0x8(%esp)",
"+0x1a":"movl $<std::cout>,(%esp)",
"+0x21":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}},
{"at":["zvire.h:20"],"code":{
"+0x26":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x28":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0x2a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0x2c":"cmp $0xa,%eax",
"+0x2f":{"j":"+0xb0","t":"je <Zvire::Tisk() const+0xb0>"}}},
{"at":["zvire.h:22"],"code":{
"+0x31":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x33":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0x35":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0x37":"cmp $0xb,%eax",
"+0x3a":{"j":"+0xdb","t":"je <Zvire::Tisk() const+0xdb>"}}},
{"at":["zvire.h:24"],"code":{
"+0x40":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x42":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0x44":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0x46":"cmp $0xc,%eax",
"+0x49":{"j":"+0x106","t":"je <Zvire::Tisk() const+0x106>"}}},
{"at":["ostream:525","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x4f":"mov <std::cout>,%eax",
"+0x54":"movb $0xa,0x1f(%esp)"}},
{"at":["ios_base.h:752","zvire.h:26"],"in":"std::ios_base::width() const","code":{
"+0x59":"mov -0xc(%eax),%eax"}},
{"at":["ostream:525","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x5c":"mov <std::cout+0x8>(%eax),%eax",
"+0x62":"test %eax,%eax",
"+0x64":{"j":"+0x90","t":"je <Zvire::Tisk() const+0x90>"}}},
{"at":["ostream:526","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x66":"lea 0x1f(%esp),%eax",
"+0x6a":"movl $0x1,0x8(%esp)",
"+0x72":"mov %eax,0x4(%esp)",
"+0x76":"movl $<std::cout>,(%esp)",
"+0x7d":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}},
{"at":["zvire.h:27"],"code":{
"+0x82":"add $0x24,%esp",
"+0x85":"pop %ebx",
"+0x86":"pop %esi",
"+0x87":"ret",
"+0x88":"lea 0x0(%esi,%eiz,1),%esi",
"+0x8f":"nop"}},
{"at":["ostream:527","zvire.h:26"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char)","code":{
"+0x90":"movl $0xa,(%esp)",
"+0x97":"mov $<std::cout>,%ecx",
"+0x9c":"call <std::ostream::put(char)>",
"+0xa1":"sub $0x4,%esp"}},
{"at":["zvire.h:27"],"code":{
"+0xa4":"add $0x24,%esp",
"+0xa7":"pop %ebx",
"+0xa8":"pop %esi",
"+0xa9":"ret",
"+0xaa":"lea 0x0(%esi),%esi"}},
{"at":["ostream:620","zvire.h:21"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0xb0":"movl $0x8,0x8(%esp)",
"+0xb8":"movl $<.rdata>,0x4(%esp)",
"+0xc0":"movl $<std::cout>,(%esp)",
"+0xc7":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}},
{"at":["zvire.h:22"],"code":{
"+0xcc":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0xce":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0xd0":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0xd2":"cmp $0xb,%eax",
"+0xd5":{"j":"+0x40","t":"jne <Zvire::Tisk() const+0x40>"}}},
{"at":["ostream:620","zvire.h:23"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0xdb":"movl $0x6,0x8(%esp)",
"+0xe3":"movl $<.rdata+0x9>,0x4(%esp)",
"+0xeb":"movl $<std::cout>,(%esp)",
"+0xf2":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}},
{"at":["zvire.h:24"],"code":{
"+0xf7":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0xf9":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %ebx,%ecx"},
"+0xfb":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"},
"+0xfd":"cmp $0xc,%eax",
"+0x100":{"j":"+0x4f","t":"jne <Zvire::Tisk() const+0x4f>"}}},
{"at":["ostream:620","zvire.h:25"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x106":"movl $0x7,0x8(%esp)",
"+0x10e":"movl $<.rdata+0x10>,0x4(%esp)",
"+0x116":"movl $<std::cout>,(%esp)",
"+0x11d":"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>"}},
{"at":["ostream:622","zvire.h:25"],"in":"std::basic_ostream<…>& std::operator<< <…>(std::basic_ostream<…>&, char const*)","code":{
"+0x122":{"j":"+0x4f","t":"jmp <Zvire::Tisk() const+0x4f>"},
"+0x127":"nop",
"+0x128":"nop",
"+0x129":"nop",
"+0x12a":"nop",
"+0x12b":"nop",
"+0x12c":"nop",
"+0x12d":"nop",
"+0x12e":"nop",
"+0x12f":"nop"}}]},
"main":{
"a":"4b1010",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"and $0xfffffff0,%esp",
"+0x6":"sub $0x20,%esp",
"+0x9":"call <__main>"}},
{"at":["fauna1.cpp:12"],"code":{
"+0xe":"lea 0x8(%esp),%ecx"}},
{"at":["zvire.h:30","fauna1.cpp:8"],"in":"Pes::Pes()","code":{
"+0x12":"movl $<vtable for Pes+0x8>,0x8(%esp)"}},
{"at":["zvire.h:36","fauna1.cpp:9"],"in":"Kocka::Kocka()","code":{
"+0x1a":"movl $<vtable for Kocka+0x8>,0x14(%esp)"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj()","code":{
"+0x22":"movl $0x736570,0xc(%esp)"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x2a":{"j":"-0x8d2b0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["zvire.h:38","fauna1.cpp:13"],"in":"Kocka::Inicializuj()","code":{
"+0x2f":"mov $0x61,%eax"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x34":"lea 0x14(%esp),%ecx"}},
{"at":["zvire.h:38","fauna1.cpp:13"],"in":"Kocka::Inicializuj()","code":{
"+0x38":"movl $0x6b636f6b,0x18(%esp)",
"+0x40":"mov %ax,0x1c(%esp)"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x45":{"j":"-0x8d2b0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:16"],"code":{
"+0x4a":"call <getchar>"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x4f":"xor %eax,%eax",
"+0x51":"leave",
"+0x52":"ret",
"+0x53":"lea 0x0(%esi,%eiz,1),%esi",
"+0x5a":"lea 0x0(%esi),%esi"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"4c3e74","Pes":"4c3e68"}},
"fauna1/unoptimized":{
"functions":{
"main":{
"a":"4015b0",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"and $0xfffffff0,%esp",
"+0x6":"sub $0x20,%esp",
"+0x9":"call <__main>"}},
{"at":["fauna1.cpp:8"],"code":{
"+0xe":"lea 0x14(%esp),%eax",
"+0x12":"mov %eax,%ecx",
"+0x14":"call <Pes::Pes()>"}},
{"at":["fauna1.cpp:9"],"code":{
"+0x19":"lea 0x8(%esp),%eax",
"+0x1d":"mov %eax,%ecx",
"+0x1f":"call <Kocka::Kocka()>"}},
{"at":["fauna1.cpp:11"],"code":{
"+0x24":"lea 0x14(%esp),%eax",
"+0x28":"mov %eax,%ecx",
"+0x2a":"call <Pes::Inicializuj()>"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x2f":"lea 0x14(%esp),%eax",
"+0x33":"mov %eax,%ecx",
"+0x35":{"j":"+0x22cf4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:13"],"code":{
"+0x3a":"lea 0x8(%esp),%eax",
"+0x3e":"mov %eax,%ecx",
"+0x40":"call <Kocka::Inicializuj()>"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x45":"lea 0x8(%esp),%eax",
"+0x49":"mov %eax,%ecx",
"+0x4b":{"j":"+0x22cf4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:16"],"code":{
"+0x50":"call <getchar>"}},
{"at":["fauna1.cpp:17"],"code":{
"+0x55":"mov $0x0,%eax"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x5a":"leave",
"+0x5b":"ret"}}]},
"Pes::Zvuky() const":{
"a":"424270",
"code":[
{"at":["zvire.h:33"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x4,%esp",
"+0x6":"mov %ecx,-0x4(%ebp)",
"+0x9":"mov $0xb,%eax",
"+0xe":"leave",
"+0xf":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"424294",
"code":[
{"at":["zvire.h:39"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x4,%esp",
"+0x6":"mov %ecx,-0x4(%ebp)",
"+0x9":"mov $0xc,%eax",
"+0xe":"leave",
"+0xf":"ret"}}]},
"Zvire::Tisk() const":{
"a":"4242a4",
"code":[
{"at":["zvire.h:17"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x28,%esp",
"+0x6":"mov %ecx,-0xc(%ebp)"}},
{"at":["zvire.h:19"],"code":{
"+0x9":"mov -0xc(%ebp),%eax",
"+0xc":"add $0x4,%eax",
"+0xf":"mov %eax,0x4(%esp)",
"+0x13":"movl $<std::cout>,(%esp)",
"+0x1a":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}},
{"at":["zvire.h:20"],"code":{
"+0x1f":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0xc(%ebp),%eax"},
"+0x22":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x24":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x26":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0xc(%ebp),%eax"},
"+0x29":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %eax,%ecx"},
"+0x2b":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x2d":"cmp $0xa,%eax",
"+0x30":"sete %al",
"+0x33":"test %al,%al",
"+0x35":{"j":"+0x4b","t":"je <Zvire::Tisk() const+0x4b>"}}},
{"at":["zvire.h:21"],"code":{
"+0x37":"movl $<.rdata>,0x4(%esp)",
"+0x3f":"movl $<std::cout>,(%esp)",
"+0x46":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}},
{"at":["zvire.h:22"],"code":{
"+0x4b":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0xc(%ebp),%eax"},
"+0x4e":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x50":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x52":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0xc(%ebp),%eax"},
"+0x55":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %eax,%ecx"},
"+0x57":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x59":"cmp $0xb,%eax",
"+0x5c":"sete %al",
"+0x5f":"test %al,%al",
"+0x61":{"j":"+0x77","t":"je <Zvire::Tisk() const+0x77>"}}},
{"at":["zvire.h:23"],"code":{
"+0x63":"movl $<.rdata+0x9>,0x4(%esp)",
"+0x6b":"movl $<std::cout>,(%esp)",
"+0x72":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}},
{"at":["zvire.h:24"],"code":{
"+0x77":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0xc(%ebp),%eax"},
"+0x7a":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x7c":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x7e":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0xc(%ebp),%eax"},
"+0x81":{"kind":"table","note":"this, the object's address, passed in %ecx","role":"this","t":"mov %eax,%ecx"},
"+0x83":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x85":"cmp $0xc,%eax",
"+0x88":"sete %al",
"+0x8b":"test %al,%al",
"+0x8d":{"j":"+0xa3","t":"je <Zvire::Tisk() const+0xa3>"}}},
{"at":["zvire.h:25"],"code":{
"+0x8f":"movl $<.rdata+0x10>,0x4(%esp)",
"+0x97":"movl $<std::cout>,(%esp)",
"+0x9e":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>"}},
{"at":["zvire.h:26"],"code":{
"+0xa3":"movl $0xa,0x4(%esp)",
"+0xab":"movl $<std::cout>,(%esp)",
"+0xb2":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)>"}},
{"at":["zvire.h:27"],"code":{
"+0xb7":"nop",
"+0xb8":"leave",
"+0xb9":"ret"}},
{"at":["fauna1.cpp:27"],"code":{
"+0xba":"nop",
"+0xbb":"nop"}}]},
"Zvire::Zvuky() const":{
"a":"424360",
"code":[
{"at":["zvire.h:15"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x4,%esp",
"+0x6":"mov %ecx,-0x4(%ebp)",
"+0x9":"mov $0xa,%eax",
"+0xe":"leave",
"+0xf":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"4c4ef4","Pes":"4c4ee8","Zvire":"4c4f00"}},
"fauna_b/optimized":{
"functions":{
"main::{lambda()#1}::_FUN()":{
"a":"4015f0",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %esi",
"+0x1":"push %ebx",
"+0x2":"sub $0x34,%esp"}},
{"at":["fauna_b.cpp:15","fauna_b.cpp:19"],"in":"operator()","code":{
"+0x5":{"j":"+0x280","t":"call <tri_zvirata()>"}}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xa":"mov <(anonymous namespace)::zvire>,%ebx"}},
{"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x10":"mov <(anonymous namespace)::zvire+0x4>,%edx"}},
{"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x16":"cmp $<(anonymous namespace)::zvire+0x8>,%ebx",
"+0x1c":"je 40161c <main::{lambda()",
"+0x1e":"mov <(anonymous namespace)::zvire+0x8>,%eax"}},
{"at":["basic_string.tcc:485","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x23":"cmp $0x6,%eax",
"+0x26":"jbe 4016b8 <main::{lambda()"}},
{"at":["stl_function.h:457","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x2c":"mov $<.rdata>,%eax"}},
{"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x31":"cmp %ebx,%eax",
"+0x33":"jae 401720 <main::{lambda()"}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x39":"movl $0x7269765a,(%ebx)",
"+0x3f":"movl $0x20206572,0x3(%ebx)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46":"mov <(anonymous namespace)::zvire>,%ebx"}},
{"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x4c":"movl $0x7,<(anonymous namespace)::zvire+0x4>"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x56":"lea 0x20(%esp),%esi"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x5a":"movb $0x0,0x7(%ebx)"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x5e":"mov <(anonymous namespace)::zvire+0x4>,%eax",
"+0x63":"movl $0x7,0x8(%esp)",
"+0x6b":"mov %esi,0xc(%esp)",
"+0x6f":"mov %eax,(%esp)",
"+0x72":"mov %ebx,0x4(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x76":"movl $0x6e7a656e,0x20(%esp)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x7e":"mov %esi,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x82":"movl $0x656d616e,0x23(%esp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x8a":"movl $0x7,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x92":"movb $0x0,0x27(%esp)"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x97":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x9c":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0xa0":"cmp %esi,%eax",
"+0xa2":"je 4016a7 <main::{lambda()"}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xa4":"mov 0x20(%esp),%ecx"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xa8":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xab":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xae":"mov %edx,0x4(%esp)",
"+0xb2":"call <operator delete(void*, unsigned int)>"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0xb7":"add $0x34,%esp",
"+0xba":"pop %ebx",
"+0xbb":"pop %esi"}},
{"at":["fauna_b.cpp:18","fauna_b.cpp:19"],"in":"operator()","code":{
"+0xbc":"jmp <cekej()>",
"+0xc1":"lea 0x0(%esi,%eiz,1),%esi"}},
{"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0xc8":"lea (%eax,%eax,1),%esi"}},
{"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0xcb":"lea 0x1(%esi),%eax"}},
{"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0xce":"cmp $0x7,%esi",
"+0xd1":"ja 4016cd <main::{lambda()"}},
{"at":["basic_string.tcc:327","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0xd3":"mov $0x7,%esi"}},
{"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0xd8":"mov $0x8,%eax"}},
{"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0xdd":"mov %eax,(%esp)",
"+0xe0":"call <operator new(unsigned int)>"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xe5":"movl $0x7269765a,(%eax)"}},
{"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0xeb":"mov %eax,%ebx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xed":"movl $0x20206572,0x3(%eax)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xf4":"mov <(anonymous namespace)::zvire>,%eax"}},
{"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0xf9":"cmp $<(anonymous namespace)::zvire+0x8>,%eax",
"+0xfe":"je 401705 <main::{lambda()"}},
{"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x100":"mov <(anonymous namespace)::zvire+0x8>,%ecx"}},
{"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x106":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x109":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x10c":"mov %edx,0x4(%esp)",
"+0x110":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:224","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x115":"mov %ebx,<(anonymous namespace)::zvire>"}},
{"at":["basic_string.h:261","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)","code":{
"+0x11b":"mov %esi,<(anonymous namespace)::zvire+0x8>"}},
{"at":["basic_string.tcc:341","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x121":"jmp 40163c <main::{lambda()",
"+0x126":"lea 0x0(%esi,%eiz,1),%esi",
"+0x12d":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x130":"lea (%ebx,%edx,1),%ecx",
"+0x133":"cmp %eax,%ecx",
"+0x135":"jb 401629 <main::{lambda()"}},
{"at":["basic_string.tcc:513","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x13b":"cmp $0x6,%edx",
"+0x13e":"ja 401629 <main::{lambda()"}},
{"at":["basic_string.tcc:519","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x144":"cmp $<.rdata+0x7>,%ecx",
"+0x14a":"jae 401629 <main::{lambda()"}},
{"at":["basic_string.tcc:521","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x150":"cmp $<.rdata>,%ecx",
"+0x156":"ja 401768 <main::{lambda()"}},
{"at":["basic_string.tcc:525","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x158":"sub %edx,%eax"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x15a":"mov 0x7(%eax),%edx"}},
{"at":["basic_string.tcc:526","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x15d":"add $0x7,%eax"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x160":"mov %edx,(%ebx)",
"+0x162":"mov 0x3(%eax),%eax",
"+0x165":"mov %eax,0x3(%ebx)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x168":"mov <(anonymous namespace)::zvire>,%ebx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x16e":"jmp 40163c <main::{lambda()",
"+0x173":"lea 0x0(%esi,%eiz,1),%esi",
"+0x177":"nop"}},
{"at":["basic_string.tcc:530","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x178":"mov %ecx,%esi",
"+0x17a":"sub $<.rdata>,%esi"}},
{"at":["basic_string.h:430","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)","code":{
"+0x180":"cmp $<.rdata+0x1>,%ecx",
"+0x186":"je 4017a9 <main::{lambda()"}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x188":"mov %esi,0x8(%esp)",
"+0x18c":"movl $<.rdata>,0x4(%esp)",
"+0x194":"mov %ebx,(%esp)",
"+0x197":"call <memcpy>"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x19c":"mov $0x7,%eax",
"+0x1a1":"sub %esi,%eax",
"+0x1a3":"add %ebx,%esi"}},
{"at":["basic_string.h:420","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)","code":{
"+0x1a5":"cmp $0x1,%eax",
"+0x1a8":"je 4017c9 <main::{lambda()"}},
{"at":["char_traits.h:425","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x1aa":"test %eax,%eax",
"+0x1ac":"jne 4017b4 <main::{lambda()"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1ae":"mov <(anonymous namespace)::zvire>,%ebx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x1b4":"jmp 40163c <main::{lambda()"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1b9":"movb $0x5a,(%ebx)"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x1bc":"lea 0x1(%ebx),%esi",
"+0x1bf":"mov $0x6,%eax",
"+0x1c4":"add $0x7,%ebx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x1c7":"mov %eax,0x8(%esp)",
"+0x1cb":"mov %ebx,0x4(%esp)",
"+0x1cf":"mov %esi,(%esp)",
"+0x1d2":"call <memcpy>",
"+0x1d7":"jmp 40179e <main::{lambda()"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d9":"movzbl 0x7(%ebx),%eax",
"+0x1dd":"mov %al,(%esi)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1df":"mov <(anonymous namespace)::zvire>,%ebx"}},
{"at":["char_traits.h:355","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e5":"jmp 40163c <main::{lambda()"}},
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1ea":"mov %eax,%ebx",
"+0x1ec":"jmp 41e1c0 <main::{lambda()",
"+0x1f1":"nop",
"+0x1f2":"nop",
"+0x1f3":"nop",
"+0x1f4":"nop",
"+0x1f5":"nop",
"+0x1f6":"nop",
"+0x1f7":"nop",
"+0x1f8":"nop",
"+0x1f9":"nop",
"+0x1fa":"nop",
"+0x1fb":"nop",
"+0x1fc":"nop",
"+0x1fd":"nop",
"+0x1fe":"nop",
"+0x1ff":"nop"}}]},
"tri_zvirata()":{
"a":"401870",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %edi",
"+0x1":"push %esi",
"+0x2":"push %ebx",
"+0x3":"sub $0x30,%esp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x6":"mov <(anonymous namespace)::pes>,%ebx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0xc":"mov <(anonymous namespace)::pes+0x4>,%edx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x12":"cmp $<(anonymous namespace)::pes+0x8>,%ebx",
"+0x18":{"j":"+0x28","t":"je <tri_zvirata()+0x28>"},
"+0x1a":"mov <(anonymous namespace)::pes+0x8>,%eax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x1f":"cmp $0x5,%eax",
"+0x22":{"j":"+0x200","t":"jbe <tri_zvirata()+0x200>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x28":"mov $<.rdata>,%eax"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x2d":"cmp %ebx,%eax",
"+0x2f":{"j":"+0x260","t":"jae <tri_zvirata()+0x260>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x35":"mov $0x2020,%ecx",
"+0x3a":"movl $0x20736550,(%ebx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x40":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x46":"mov %cx,0x4(%ebx)"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x4a":"movl $0x6,<(anonymous namespace)::pes+0x4>"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x54":"lea 0x20(%esp),%ebx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x58":"movb $0x0,0x6(%esi)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x5c":"mov <(anonymous namespace)::pes+0x4>,%eax",
"+0x61":"movl $0x7,0x8(%esp)",
"+0x69":"mov %ebx,0xc(%esp)",
"+0x6d":"mov %eax,(%esp)",
"+0x70":"mov %esi,0x4(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x74":"movl $0x6e7a656e,0x20(%esp)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x7c":"mov %ebx,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x80":"movl $0x656d616e,0x23(%esp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x88":"movl $0x7,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x90":"movb $0x0,0x27(%esp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x95":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x9a":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x9e":"cmp %ebx,%eax",
"+0xa0":{"j":"+0xb5","t":"je <tri_zvirata()+0xb5>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xa2":"mov 0x20(%esp),%edi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xa6":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xa9":"lea 0x1(%edi),%edx"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xac":"mov %edx,0x4(%esp)",
"+0xb0":"call <operator delete(void*, unsigned int)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xb5":"movl $0x18,(%esp)",
"+0xbc":"call <operator new(unsigned int)>"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0xc1":"lea 0x8(%eax),%edx"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0xc4":"movl $0x0,0x4(%eax)"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xcb":"mov %edx,(%eax)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xcd":"movb $0x0,0x8(%eax)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xd1":"cmp $<.rdata+0x7>,%edx",
"+0xd7":{"j":"+0x360","t":"je <tri_zvirata()+0x360>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xdd":"movl $0x7269765a,0x8(%eax)",
"+0xe4":"movl $0x20206572,0x3(%edx)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0xeb":"movl $0x7,0x4(%eax)"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xf2":"movb $0x0,0x7(%edx)"}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xf6":"mov (%eax),%edx",
"+0xf8":"mov 0x4(%eax),%eax"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0xfb":"movl $0x7,0x8(%esp)",
"+0x103":"mov %ebx,0xc(%esp)",
"+0x107":"mov %eax,(%esp)",
"+0x10a":"mov %edx,0x4(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x10e":"movl $0x6e7a656e,0x20(%esp)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x116":"mov %ebx,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x11a":"movl $0x656d616e,0x23(%esp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x122":"movl $0x7,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x12a":"movb $0x0,0x27(%esp)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x12f":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x134":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x138":"cmp %ebx,%eax",
"+0x13a":{"j":"+0x14f","t":"je <tri_zvirata()+0x14f>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x13c":"mov 0x20(%esp),%ecx"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x140":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x143":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x146":"mov %edx,0x4(%esp)",
"+0x14a":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x14f":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x155":"mov <(anonymous namespace)::kocka+0x4>,%edx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x15b":"cmp $<(anonymous namespace)::kocka+0x8>,%esi",
"+0x161":{"j":"+0x171","t":"je <tri_zvirata()+0x171>"},
"+0x163":"mov <(anonymous namespace)::kocka+0x8>,%eax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x168":"cmp $0x7,%eax",
"+0x16b":{"j":"+0x2b0","t":"jbe <tri_zvirata()+0x2b0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x171":"mov $<.rdata+0xf>,%eax"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x176":"cmp %esi,%eax",
"+0x178":{"j":"+0x310","t":"jae <tri_zvirata()+0x310>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x17e":"movl $0x6b636f4b,(%esi)",
"+0x184":"movl $0x20202061,0x4(%esi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x18b":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x191":"movb $0x0,0x8(%esi)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x195":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x19a":"movl $0x6,0x8(%esp)",
"+0x1a2":"mov %ebx,0xc(%esp)",
"+0x1a6":"movl $0x8,(%esp)",
"+0x1ad":"mov %esi,0x4(%esp)"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x1b1":"movl $0x8,<(anonymous namespace)::kocka+0x4>"}},
{"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1bb":"mov %ebx,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x1bf":"movl $0x756f6e6d,0x20(%esp)",
"+0x1c7":"mov %ax,0x24(%esp)"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x1cc":"movl $0x6,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d4":"movb $0x0,0x26(%esp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1d9":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1de":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x1e2":"cmp %ebx,%eax",
"+0x1e4":{"j":"+0x1f9","t":"je <tri_zvirata()+0x1f9>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x1e6":"mov 0x20(%esp),%edi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x1ea":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x1ed":"lea 0x1(%edi),%edx"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x1f0":"mov %edx,0x4(%esp)",
"+0x1f4":"call <operator delete(void*, unsigned int)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x1f9":"add $0x30,%esp",
"+0x1fc":"pop %ebx",
"+0x1fd":"pop %esi",
"+0x1fe":"pop %edi",
"+0x1ff":"ret"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x200":"lea (%eax,%eax,1),%ebx"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x203":"lea 0x1(%ebx),%eax"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x206":"cmp $0x6,%ebx",
"+0x209":{"j":"+0x215","t":"ja <tri_zvirata()+0x215>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x20b":"mov $0x6,%ebx"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x210":"mov $0x7,%eax"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x215":"mov %eax,(%esp)",
"+0x218":"call <operator new(unsigned int)>"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x21d":"mov $0x2020,%edx",
"+0x222":"movl $0x20736550,(%eax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x228":"mov %eax,%esi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x22a":"mov %dx,0x4(%eax)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x22e":"mov <(anonymous namespace)::pes>,%eax"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x233":"cmp $<(anonymous namespace)::pes+0x8>,%eax",
"+0x238":{"j":"+0x24f","t":"je <tri_zvirata()+0x24f>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x23a":"mov <(anonymous namespace)::pes+0x8>,%ecx"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x240":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x243":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x246":"mov %edx,0x4(%esp)",
"+0x24a":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x24f":"mov %esi,<(anonymous namespace)::pes>"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)","code":{
"+0x255":"mov %ebx,<(anonymous namespace)::pes+0x8>"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x25b":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x260":"lea (%ebx,%edx,1),%ecx",
"+0x263":"cmp %eax,%ecx",
"+0x265":{"j":"+0x35","t":"jb <tri_zvirata()+0x35>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x26b":"cmp $0x5,%edx",
"+0x26e":{"j":"+0x35","t":"ja <tri_zvirata()+0x35>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x274":"cmp $<.rdata+0x6>,%ecx",
"+0x27a":{"j":"+0x35","t":"jae <tri_zvirata()+0x35>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x280":"cmp $<.rdata>,%ecx",
"+0x286":{"j":"+0x3a0","t":"ja <tri_zvirata()+0x3a0>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x28c":"sub %edx,%eax"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x28e":"mov 0x6(%eax),%edx"}},
{"at":["basic_string.tcc:526","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x291":"add $0x6,%eax"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x294":"mov %edx,(%ebx)",
"+0x296":"movzwl 0x4(%eax),%eax"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x29a":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2a0":"mov %ax,0x4(%ebx)",
"+0x2a4":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x2a9":"lea 0x0(%esi,%eiz,1),%esi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2b0":"lea (%eax,%eax,1),%edi"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2b3":"lea 0x1(%edi),%eax"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2b6":"cmp $0x8,%edi",
"+0x2b9":{"j":"+0x2c5","t":"ja <tri_zvirata()+0x2c5>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x2bb":"mov $0x8,%edi"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned int&, unsigned int)","code":{
"+0x2c0":"mov $0x9,%eax"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x2c5":"mov %eax,(%esp)",
"+0x2c8":"call <operator new(unsigned int)>"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2cd":"movl $0x6b636f4b,(%eax)"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned int, void const*)","code":{
"+0x2d3":"mov %eax,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2d5":"movl $0x20202061,0x4(%eax)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2dc":"mov <(anonymous namespace)::kocka>,%eax"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x2e1":"cmp $<(anonymous namespace)::kocka+0x8>,%eax",
"+0x2e6":{"j":"+0x2fd","t":"je <tri_zvirata()+0x2fd>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2e8":"mov <(anonymous namespace)::kocka+0x8>,%ecx"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x2ee":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2f1":"lea 0x1(%ecx),%edx"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x2f4":"mov %edx,0x4(%esp)",
"+0x2f8":"call <operator delete(void*, unsigned int)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x2fd":"mov %esi,<(anonymous namespace)::kocka>"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned int)","code":{
"+0x303":"mov %edi,<(anonymous namespace)::kocka+0x8>"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x309":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x30e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x310":"lea (%esi,%edx,1),%ecx",
"+0x313":"cmp %eax,%ecx",
"+0x315":{"j":"+0x17e","t":"jb <tri_zvirata()+0x17e>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x31b":"cmp $0x7,%edx",
"+0x31e":{"j":"+0x17e","t":"ja <tri_zvirata()+0x17e>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x324":"cmp $<.rdata+0x17>,%ecx",
"+0x32a":{"j":"+0x17e","t":"jae <tri_zvirata()+0x17e>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x330":"cmp $<.rdata+0xf>,%ecx",
"+0x336":{"j":"+0x3e8","t":"ja <tri_zvirata()+0x3e8>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x33c":"sub %edx,%eax"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x33e":"mov 0x8(%eax),%edx"}},
{"at":["basic_string.tcc:526","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x341":"add $0x8,%eax"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x344":"mov %edx,(%esi)",
"+0x346":"mov 0x4(%eax),%eax",
"+0x349":"mov %eax,0x4(%esi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x34c":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x352":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"},
"+0x357":"lea 0x0(%esi,%eiz,1),%esi",
"+0x35e":"xchg %ax,%ax"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x360":"cmp $<.rdata+0xe>,%edx",
"+0x366":{"j":"+0x380","t":"jb <tri_zvirata()+0x380>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x368":"movl $0x7269765a,0x8(%eax)",
"+0x36f":"movl $0x20206572,<.rdata+0xa>",
"+0x379":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x37e":"xchg %ax,%ax"}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x380":"mov <.rdata+0xe>,%ecx",
"+0x386":"mov %ecx,0x8(%eax)",
"+0x389":"mov <.rdata+0x11>,%ecx",
"+0x38f":"mov %ecx,<.rdata+0xa>",
"+0x395":{"j":"+0xeb","t":"jmp <tri_zvirata()+0xeb>"},
"+0x39a":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x3a0":"mov %ecx,%esi",
"+0x3a2":"sub $<.rdata>,%esi"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)","code":{
"+0x3a8":"cmp $<.rdata+0x1>,%ecx",
"+0x3ae":{"j":"+0x43a","t":"je <tri_zvirata()+0x43a>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x3b4":"mov %esi,0x8(%esp)",
"+0x3b8":"movl $<.rdata>,0x4(%esp)",
"+0x3c0":"mov %ebx,(%esp)",
"+0x3c3":"call <memcpy>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x3c8":"mov $0x6,%eax",
"+0x3cd":"sub %esi,%eax",
"+0x3cf":"add %ebx,%esi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)","code":{
"+0x3d1":"cmp $0x1,%eax",
"+0x3d4":{"j":"+0x429","t":"je <tri_zvirata()+0x429>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3d6":"test %eax,%eax",
"+0x3d8":{"j":"+0x445","t":"jne <tri_zvirata()+0x445>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3da":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3e0":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"},
"+0x3e5":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x3e8":"mov %ecx,%edi",
"+0x3ea":"sub $<.rdata+0xf>,%edi"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned int)","code":{
"+0x3f0":"cmp $<.rdata+0x10>,%ecx",
"+0x3f6":{"j":"+0x46e","t":"je <tri_zvirata()+0x46e>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x3f8":"mov %edi,0x8(%esp)",
"+0x3fc":"movl $<.rdata+0xf>,0x4(%esp)",
"+0x404":"mov %esi,(%esp)",
"+0x407":"call <memcpy>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x40c":"mov $0x8,%eax",
"+0x411":"sub %edi,%eax",
"+0x413":"add %esi,%edi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned int)","code":{
"+0x415":"cmp $0x1,%eax",
"+0x418":{"j":"+0x45d","t":"je <tri_zvirata()+0x45d>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x41a":"test %eax,%eax",
"+0x41c":{"j":"+0x479","t":"jne <tri_zvirata()+0x479>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x41e":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x424":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x429":"movzbl 0x6(%ebx),%eax",
"+0x42d":"mov %al,(%esi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x42f":"mov <(anonymous namespace)::pes>,%esi"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x435":{"j":"+0x4a","t":"jmp <tri_zvirata()+0x4a>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43a":"movb $0x50,(%ebx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x43d":"lea 0x1(%ebx),%esi",
"+0x440":"mov $0x5,%eax",
"+0x445":"add $0x6,%ebx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x448":"mov %eax,0x8(%esp)",
"+0x44c":"mov %ebx,0x4(%esp)",
"+0x450":"mov %esi,(%esp)",
"+0x453":"call <memcpy>",
"+0x458":{"j":"+0x3da","t":"jmp <tri_zvirata()+0x3da>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x45d":"movzbl 0x8(%esi),%eax",
"+0x461":"mov %al,(%edi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x463":"mov <(anonymous namespace)::kocka>,%esi"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x469":{"j":"+0x191","t":"jmp <tri_zvirata()+0x191>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x46e":"movb $0x4b,(%esi)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x471":"lea 0x1(%esi),%edi",
"+0x474":"mov $0x7,%eax",
"+0x479":"add $0x8,%esi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x47c":"mov %eax,0x8(%esp)",
"+0x480":"mov %esi,0x4(%esp)",
"+0x484":"mov %edi,(%esp)",
"+0x487":"call <memcpy>",
"+0x48c":{"j":"+0x41e","t":"jmp <tri_zvirata()+0x41e>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x48e":"mov %eax,%esi",
"+0x490":{"j":"+0x1c9e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x495":"mov %eax,%esi",
"+0x497":"jmp <tri_zvirata() [clone .cold]+0x23>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x49c":"mov %eax,%esi",
"+0x49e":"jmp <tri_zvirata() [clone .cold]+0x46>",
"+0x4a3":"lea 0x0(%esi,%eiz,1),%esi",
"+0x4aa":"lea 0x0(%esi),%esi"}}]},
"main::{lambda()#1}::_FUN() [clone .cold]":{
"a":"41e1c0",
"code":[
{"at":["basic_string.h:274","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":null,"code":{
"+0x0":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4":"cmp %esi,%edx",
"+0x6":"je 41e1db <main::{lambda()"}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x8":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xc":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xf":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x12":"mov %eax,0x4(%esp)",
"+0x16":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::allocator<…>::~allocator()","code":{
"+0x1b":"mov %ebx,(%esp)",
"+0x1e":"call <_Unwind_Resume>",
"+0x23":"nop"}},
{"code":{
"+0x24":"xchg %ax,%ax",
"+0x26":"xchg %ax,%ax",
"+0x28":"xchg %ax,%ax",
"+0x2a":"xchg %ax,%ax",
"+0x2c":"xchg %ax,%ax",
"+0x2e":"xchg %ax,%ax"}}]},
"tri_zvirata() [clone .cold]":{
"a":"41e250",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4":"cmp %ebx,%edx",
"+0x6":{"j":"+0x1b","t":"je <tri_zvirata() [clone .cold]+0x1b>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x8":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xc":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xf":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x12":"mov %eax,0x4(%esp)",
"+0x16":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator()","code":{
"+0x1b":"mov %esi,(%esp)",
"+0x1e":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x23":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x27":"cmp %ebx,%edx",
"+0x29":{"j":"+0x3e","t":"je <tri_zvirata() [clone .cold]+0x3e>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2b":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x2f":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x32":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x35":"mov %eax,0x4(%esp)",
"+0x39":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator()","code":{
"+0x3e":"mov %esi,(%esp)",
"+0x41":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4a":"cmp %ebx,%edx",
"+0x4c":{"j":"+0x61","t":"je <tri_zvirata() [clone .cold]+0x61>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x4e":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x52":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x55":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x58":"mov %eax,0x4(%esp)",
"+0x5c":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator()","code":{
"+0x61":"mov %esi,(%esp)",
"+0x64":"call <_Unwind_Resume>",
"+0x69":"nop",
"+0x6a":"nop",
"+0x6b":"nop"}},
{"code":{
"+0x6c":"xchg %ax,%ax",
"+0x6e":"xchg %ax,%ax"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna_b/unoptimized":{
"functions":{
"main::{lambda()#1}::operator()() const":{
"a":"4015b0",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x18,%esp",
"+0x6":"mov %ecx,-0xc(%ebp)"}},
{"at":["fauna_b.cpp:15"],"code":{
"+0x9":{"j":"+0xd4","t":"call <tri_zvirata()>"}}},
{"at":["fauna_b.cpp:16"],"code":{
"+0xe":"mov $<(anonymous namespace)::zvire>,%ecx",
"+0x13":"call <Zvire::Inicializuj()>"}},
{"at":["fauna_b.cpp:17"],"code":{
"+0x18":"mov $<(anonymous namespace)::zvire>,%ecx",
"+0x1d":{"j":"+0x1cfc0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna_b.cpp:18"],"code":{
"+0x22":"call <cekej()>"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x27":"nop",
"+0x28":"leave",
"+0x29":"ret"}}]},
"main::{lambda()#1}::_FUN()":{
"a":"4015da",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x8,%esp"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x6":"mov $0x0,%ecx",
"+0xb":"call 4015b0 <main::{lambda()",
"+0x10":"leave",
"+0x11":"ret"}}]},
"main::{lambda()#1}::operator void (*)()() const":{
"a":"4015ec",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"sub $0x4,%esp",
"+0x6":"mov %ecx,-0x4(%ebp)"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x9":"mov $<main::{lambda()#1}::_FUN()>,%eax",
"+0xe":"leave",
"+0xf":"ret"}}]},
"tri_zvirata()":{
"a":"401684",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %edi",
"+0x4":"push %esi",
"+0x5":"push %ebx",
"+0x6":"sub $0x3c,%esp"}},
{"at":["beh.cpp:15"],"code":{
"+0x9":"mov $<(anonymous namespace)::pes>,%ecx",
"+0xe":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x13":"mov $<(anonymous namespace)::pes>,%ecx",
"+0x18":{"j":"+0x1ceec","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x1d":"movl $0x18,(%esp)",
"+0x24":"call <operator new(unsigned int)>",
"+0x29":"mov %eax,%ebx",
"+0x2b":"mov %ebx,%ecx",
"+0x2d":"call <Zvire::Zvire()>",
"+0x32":"mov %ebx,-0x1c(%ebp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x35":"mov -0x1c(%ebp),%eax",
"+0x38":"mov %eax,%ecx",
"+0x3a":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x3f":"mov -0x1c(%ebp),%eax",
"+0x42":"mov %eax,%ecx",
"+0x44":{"j":"+0x1ceec","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x49":"mov $<(anonymous namespace)::kocka>,%ecx",
"+0x4e":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x53":"lea -0x34(%ebp),%eax",
"+0x56":"movl $<(anonymous namespace)::kocka>,(%esp)",
"+0x5d":"mov %eax,%ecx",
"+0x5f":{"j":"+0x1ce90","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x64":"sub $0x4,%esp",
"+0x67":"lea -0x34(%ebp),%eax",
"+0x6a":"mov %eax,%ecx",
"+0x6c":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x71":"mov %eax,%esi",
"+0x73":"mov %edx,%edi",
"+0x75":"mov $<(anonymous namespace)::kocka>,%ecx",
"+0x7a":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x7f":"mov %esi,0x8(%esp)",
"+0x83":"mov %edi,0xc(%esp)",
"+0x87":"mov %eax,(%esp)",
"+0x8a":"mov %edx,0x4(%esp)",
"+0x8e":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x93":"lea -0x34(%ebp),%eax",
"+0x96":"mov %eax,%ecx",
"+0x98":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0x9d":{"j":"+0xb5","t":"jmp <tri_zvirata()+0xb5>"}}},
{"at":["beh.cpp:23"],"code":{
"+0x9f":"mov %eax,%ebx",
"+0xa1":"lea -0x34(%ebp),%eax",
"+0xa4":"mov %eax,%ecx",
"+0xa6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xab":"mov %ebx,%eax",
"+0xad":"mov %eax,(%esp)",
"+0xb0":"call <_Unwind_Resume>"}},
{"at":["beh.cpp:24"],"code":{
"+0xb5":"lea -0xc(%ebp),%esp",
"+0xb8":"pop %ebx",
"+0xb9":"pop %esi",
"+0xba":"pop %edi",
"+0xbb":"pop %ebp",
"+0xbc":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"41e514",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x20>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Kocka::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop"}}]},
"Zvire::Tisk() const":{
"a":"41e570",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %edi",
"+0x4":"push %esi",
"+0x5":"push %ebx",
"+0x6":"sub $0x4c,%esp",
"+0x9":"mov %ecx,-0x3c(%ebp)"}},
{"at":["zvire.h:18"],"code":{
"+0xc":"lea -0x30(%ebp),%eax",
"+0xf":"mov -0x3c(%ebp),%edx",
"+0x12":"mov %edx,(%esp)",
"+0x15":"mov %eax,%ecx",
"+0x17":{"j":"+0x78","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x1c":"sub $0x4,%esp"}},
{"at":["zvire.h:19"],"code":{
"+0x1f":"lea -0x30(%ebp),%eax",
"+0x22":"mov %eax,%ecx",
"+0x24":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x29":"mov %eax,%esi",
"+0x2b":"mov %edx,%edi",
"+0x2d":"mov -0x3c(%ebp),%eax",
"+0x30":"mov %eax,%ecx",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %esi,0x8(%esp)",
"+0x3b":"mov %edi,0xc(%esp)",
"+0x3f":"mov %eax,(%esp)",
"+0x42":"mov %edx,0x4(%esp)",
"+0x46":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x4b":"lea -0x30(%ebp),%eax",
"+0x4e":"mov %eax,%ecx",
"+0x50":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x55":{"j":"+0x6d","t":"jmp <Zvire::Tisk() const+0x6d>"},
"+0x57":"mov %eax,%ebx",
"+0x59":"lea -0x30(%ebp),%eax",
"+0x5c":"mov %eax,%ecx",
"+0x5e":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x63":"mov %ebx,%eax",
"+0x65":"mov %eax,(%esp)",
"+0x68":"call <_Unwind_Resume>",
"+0x6d":"lea -0xc(%ebp),%esp",
"+0x70":"pop %ebx",
"+0x71":"pop %esi",
"+0x72":"pop %edi",
"+0x73":"pop %ebp",
"+0x74":"ret",
"+0x75":"nop",
"+0x76":"nop",
"+0x77":"nop"}}]},
"Zvire::Zvuky() const":{
"a":"41e5e8",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x8>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Zvire::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop",
"+0x5c":"xchg %ax,%ax",
"+0x5e":"xchg %ax,%ax",
"+0x60":"xchg %ax,%ax",
"+0x62":"xchg %ax,%ax",
"+0x64":"xchg %ax,%ax",
"+0x66":"xchg %ax,%ax"}}]}},
"library":"libstdc++",
"table_at":{}},
"xfauna1x/optimized":{
"functions":{
"beh()":{
"a":"4015b0",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %esi",
"+0x1":"push %ebx",
"+0x2":"sub $0x34,%esp"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x5":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x13>"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0xc":"movl $<(anonymous namespace)::misto_pro_psa>,(%esp)",
"+0x13":"lea 0x18(%esp),%ecx"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x17":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0xc>"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x21":"movl $<(anonymous namespace)::misto_pro_psa+0xc>,<(anonymous namespace)::misto_pro_psa+0x4>"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes()","code":{
"+0x2b":"movl $<vtable for Pes+0x8>,<(anonymous namespace)::misto_pro_psa>"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x35":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0xf>"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x3f":"movl $0x7,<(anonymous namespace)::misto_pro_psa+0x8>"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x49":{"j":"+0x1bac0","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"},
"+0x4e":"sub $0x4,%esp"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:15"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned int)","code":{
"+0x51":"mov 0x1c(%esp),%eax"}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x55":"movl $0x7,(%esp)",
"+0x5c":"movl $<(anonymous namespace)::misto_pro_psa+0xc>,0x4(%esp)",
"+0x64":"mov %eax,0x8(%esp)",
"+0x68":"mov 0x18(%esp),%eax",
"+0x6c":"mov %eax,0xc(%esp)",
"+0x70":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x75":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x79":"lea 0x20(%esp),%esi",
"+0x7d":"cmp %esi,%eax",
"+0x7f":{"j":"+0x94","t":"je <(anonymous namespace)::beh()+0x94>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x81":"mov 0x20(%esp),%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x85":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x88":"add $0x1,%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x8b":"mov %edx,0x4(%esp)",
"+0x8f":"call <operator delete(void*, unsigned int)>"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>()","code":{
"+0x94":"movl $0x1c,(%esp)",
"+0x9b":"call <rtl::allocate(unsigned int)>"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire()","code":{
"+0xa0":"movl $<vtable for Zvire+0x8>,(%eax)"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>()","code":{
"+0xa6":"mov %eax,%ebx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0xa8":"lea 0xc(%eax),%eax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xab":"mov %eax,0x4(%ebx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0xae":"movl $0x0,0x8(%ebx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xb5":"movb $0x0,0xc(%ebx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xb9":"cmp $<.rdata>,%eax",
"+0xbe":{"j":"+0x260","t":"je <(anonymous namespace)::beh()+0x260>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xc4":"movl $0x7269765a,0xc(%ebx)",
"+0xcb":"movl $0x20206572,0x3(%eax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0xd2":"movl $0x7,0x8(%ebx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xd9":{"kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","role":"return slot","t":"lea 0x18(%esp),%ecx"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xdd":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%eax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xe1":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0xe3":{"kind":"table","note":"this, the object's address, passed in (%esp)","role":"this","t":"mov %ebx,(%esp)"},
"+0xe6":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xe8":"mov 0x4(%ebx),%eax",
"+0xeb":"mov 0x8(%ebx),%edx"}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xee":"sub $0x4,%esp"}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xf1":"mov 0x1c(%esp),%ecx",
"+0xf5":"mov %edx,(%esp)",
"+0xf8":"mov %eax,0x4(%esp)",
"+0xfc":"mov %ecx,0x8(%esp)",
"+0x100":"mov 0x18(%esp),%ecx",
"+0x104":"mov %ecx,0xc(%esp)",
"+0x108":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x10d":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x111":"cmp %esi,%eax",
"+0x113":{"j":"+0x128","t":"je <(anonymous namespace)::beh()+0x128>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x115":"mov 0x20(%esp),%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x119":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x11c":"add $0x1,%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x11f":"mov %edx,0x4(%esp)",
"+0x123":"call <operator delete(void*, unsigned int)>"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x128":"movl $0x6,0x8(%esp)"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x130":"mov $0x616b,%eax"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x135":"mov %esi,0xc(%esp)",
"+0x139":"movl $0x7,(%esp)",
"+0x140":"movl $<(anonymous namespace)::misto_pro_kocku+0xc>,0x4(%esp)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x148":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0xc>"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x152":"movl $<(anonymous namespace)::misto_pro_kocku+0xc>,<(anonymous namespace)::misto_pro_kocku+0x4>"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka()","code":{
"+0x15c":"movl $<vtable for Kocka+0x8>,<(anonymous namespace)::misto_pro_kocku>"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x166":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0xf>"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x170":"movl $0x7,<(anonymous namespace)::misto_pro_kocku+0x8>"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x17a":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x13>"}},
{"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x181":"mov %esi,0x18(%esp)"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x185":"movl $0x756f6e6d,0x20(%esp)",
"+0x18d":"mov %ax,0x24(%esp)"}},
{"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x192":"movl $0x6,0x1c(%esp)"}},
{"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x19a":"movb $0x0,0x26(%esp)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x19f":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1a4":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x1a8":"cmp %esi,%eax",
"+0x1aa":{"j":"+0x1bf","t":"je <(anonymous namespace)::beh()+0x1bf>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x1ac":"mov 0x20(%esp),%edx"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x1b0":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x1b3":"add $0x1,%edx"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x1b6":"mov %edx,0x4(%esp)",
"+0x1ba":"call <operator delete(void*, unsigned int)>"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],"in":"rtl::Storage<…>& rtl::allocate<…>()","code":{
"+0x1bf":"movl $0x1c,(%esp)",
"+0x1c6":"call <rtl::allocate(unsigned int)>",
"+0x1cb":"mov %eax,%ebx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0x1cd":"lea 0xc(%eax),%eax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x1d0":"mov %eax,0x4(%ebx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x1d3":"movl $0x0,0x8(%ebx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1da":"movb $0x0,0xc(%ebx)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"Kocka::Kocka()","code":{
"+0x1de":"movl $<vtable for Kocka+0x8>,(%ebx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x1e4":"cmp $<.rdata+0x8>,%eax",
"+0x1e9":{"j":"+0x280","t":"je <(anonymous namespace)::beh()+0x280>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x1ef":"movl $0x6b636f4b,0xc(%ebx)",
"+0x1f6":"movl $0x2020616b,0x3(%eax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x1fd":"movl $0x7,0x8(%ebx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x204":{"kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","role":"return slot","t":"lea 0x18(%esp),%ecx"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x208":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%eax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x20c":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%ebx),%eax"},
"+0x20e":{"kind":"table","note":"this, the object's address, passed in (%esp)","role":"this","t":"mov %ebx,(%esp)"},
"+0x211":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%eax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x213":"mov 0x4(%ebx),%eax",
"+0x216":"mov 0x8(%ebx),%edx"}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x219":"sub $0x4,%esp"}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x21c":"mov 0x1c(%esp),%ecx",
"+0x220":"mov %edx,(%esp)",
"+0x223":"mov %eax,0x4(%esp)",
"+0x227":"mov %ecx,0x8(%esp)",
"+0x22b":"mov 0x18(%esp),%ecx",
"+0x22f":"mov %ecx,0xc(%esp)",
"+0x233":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x238":"mov 0x18(%esp),%eax"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x23c":"cmp %esi,%eax",
"+0x23e":{"j":"+0x253","t":"je <(anonymous namespace)::beh()+0x253>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x240":"mov 0x20(%esp),%esi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x244":"mov %eax,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x247":"lea 0x1(%esi),%edx"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x24a":"mov %edx,0x4(%esp)",
"+0x24e":"call <operator delete(void*, unsigned int)>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x253":"add $0x34,%esp",
"+0x256":"pop %ebx",
"+0x257":"pop %esi"}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x258":"jmp <rtl::skip_line()>",
"+0x25d":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x260":"cmp $<.rdata+0x7>,%eax",
"+0x265":{"j":"+0x2b0","t":"jb <(anonymous namespace)::beh()+0x2b0>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x267":"movl $0x7269765a,0xc(%ebx)",
"+0x26e":"movl $0x20206572,<.rdata+0x3>",
"+0x278":{"j":"+0xd2","t":"jmp <(anonymous namespace)::beh()+0xd2>"},
"+0x27d":"lea 0x0(%esi),%esi"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned int, unsigned int, char const*, unsigned int)","code":{
"+0x280":"mov $<.rdata+0x8>,%edx",
"+0x285":"cmp $<.rdata+0xf>,%edx",
"+0x28b":{"j":"+0x2d0","t":"jb <(anonymous namespace)::beh()+0x2d0>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::move(char*, char const*, unsigned int)","code":{
"+0x28d":"movl $0x6b636f4b,<.rdata+0x8>",
"+0x297":"movl $0x2020616b,<.rdata+0xb>",
"+0x2a1":{"j":"+0x1fd","t":"jmp <(anonymous namespace)::beh()+0x1fd>"},
"+0x2a6":"lea 0x0(%esi,%eiz,1),%esi",
"+0x2ad":"lea 0x0(%esi),%esi"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2b0":"mov <.rdata+0x7>,%edx",
"+0x2b6":"mov %edx,0xc(%ebx)",
"+0x2b9":"mov <.rdata+0xa>,%edx",
"+0x2bf":"mov %edx,<.rdata+0x3>",
"+0x2c5":{"j":"+0xd2","t":"jmp <(anonymous namespace)::beh()+0xd2>"},
"+0x2ca":"lea 0x0(%esi),%esi"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x2d0":"mov <.rdata+0xf>,%edx",
"+0x2d6":"mov %edx,<.rdata+0x8>",
"+0x2dc":"mov <.rdata+0x12>,%edx",
"+0x2e2":"mov %edx,<.rdata+0xb>",
"+0x2e8":{"j":"+0x1fd","t":"jmp <(anonymous namespace)::beh()+0x1fd>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ed":"mov %eax,%ebx",
"+0x2ef":{"j":"+0x1c820","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2f4":"mov %eax,%ebx",
"+0x2f6":"jmp <(anonymous namespace)::beh() [clone .cold]+0x23>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2fb":"mov %eax,%ebx",
"+0x2fd":"jmp <(anonymous namespace)::beh() [clone .cold]+0x4a>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x302":"mov %eax,%ebx",
"+0x304":"jmp <(anonymous namespace)::beh() [clone .cold]+0x6d>",
"+0x309":"nop",
"+0x30a":"nop",
"+0x30b":"nop",
"+0x30c":"nop",
"+0x30d":"nop",
"+0x30e":"nop",
"+0x30f":"nop"}}]},
"Pes::Zvuky() const":{
"a":"41d070",
"code":[
{"at":["basic_string.h:241","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0x0":"lea 0x8(%ecx),%edx"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3":"movl $0x6b657473,0x8(%ecx)"}},
{"at":["zvire.h:43"],"code":{
"+0xa":"mov %ecx,%eax"}},
{"at":["basic_string.h:200","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xc":"mov %edx,(%ecx)"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xe":"movb $0x61,0xc(%ecx)"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x12":"movl $0x5,0x4(%ecx)"}},
{"at":["char_traits.h:354","zvire.h:43"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x19":"movb $0x0,0xd(%ecx)"}},
{"at":["zvire.h:43"],"code":{
"+0x1d":"ret $0x4"}}]},
"Kocka::Zvuky() const":{
"a":"41d090",
"code":[
{"at":["basic_string.h:241","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0x0":"lea 0x8(%ecx),%edx"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3":"movl $0x756f6e6d,0x8(%ecx)"}},
{"at":["zvire.h:51"],"code":{
"+0xa":"mov %ecx,%eax"}},
{"at":["basic_string.h:200","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xc":"mov %edx,(%ecx)"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xe":"mov $0x616b,%edx",
"+0x13":"mov %dx,0xc(%ecx)"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x17":"movl $0x6,0x4(%ecx)"}},
{"at":["char_traits.h:354","zvire.h:51"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e":"movb $0x0,0xe(%ecx)"}},
{"at":["zvire.h:51"],"code":{
"+0x22":"ret $0x4",
"+0x25":"nop",
"+0x26":"nop",
"+0x27":"nop",
"+0x28":"nop",
"+0x29":"nop",
"+0x2a":"nop",
"+0x2b":"nop",
"+0x2c":"nop",
"+0x2d":"nop",
"+0x2e":"nop",
"+0x2f":"nop"}}]},
"Zvire::Zvuky() const":{
"a":"41d0c0",
"code":[
{"at":["basic_string.h:241","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_local_data()","code":{
"+0x0":"lea 0x8(%ecx),%edx"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0x3":"movl $0x6e7a656e,0x8(%ecx)"}},
{"at":["zvire.h:20"],"code":{
"+0xa":"mov %ecx,%eax"}},
{"at":["basic_string.h:200","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xc":"mov %edx,(%ecx)"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned int)","code":{
"+0xe":"movl $0x656d616e,0xb(%ecx)"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned int)","code":{
"+0x15":"movl $0x7,0x4(%ecx)"}},
{"at":["char_traits.h:354","zvire.h:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c":"movb $0x0,0xf(%ecx)"}},
{"at":["zvire.h:20"],"code":{
"+0x20":"ret $0x4",
"+0x23":"nop",
"+0x24":"nop",
"+0x25":"nop",
"+0x26":"nop",
"+0x27":"nop",
"+0x28":"nop",
"+0x29":"nop",
"+0x2a":"nop",
"+0x2b":"nop",
"+0x2c":"nop",
"+0x2d":"nop",
"+0x2e":"nop",
"+0x2f":"nop"}}]},
"beh() [clone .cold]":{
"a":"41ddd0",
"code":[
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4":"cmp %esi,%edx",
"+0x6":{"j":"+0x1b","t":"je <(anonymous namespace)::beh() [clone .cold]+0x1b>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x8":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0xc":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0xf":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x12":"mov %eax,0x4(%esp)",
"+0x16":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],"in":"std::allocator<…>::~allocator()","code":{
"+0x1b":"mov %ebx,(%esp)",
"+0x1e":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x23":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x27":"lea 0x20(%esp),%eax",
"+0x2b":"cmp %eax,%edx",
"+0x2d":{"j":"+0x42","t":"je <(anonymous namespace)::beh() [clone .cold]+0x42>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x2f":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x33":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x36":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x39":"mov %eax,0x4(%esp)",
"+0x3d":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],"in":"std::allocator<…>::~allocator()","code":{
"+0x42":"mov %ebx,(%esp)",
"+0x45":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x4a":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x4e":"cmp %esi,%edx",
"+0x50":{"j":"+0x65","t":"je <(anonymous namespace)::beh() [clone .cold]+0x65>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x52":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x56":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x59":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x5c":"mov %eax,0x4(%esp)",
"+0x60":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","xfauna1x.cpp:21"],"in":"std::allocator<…>::~allocator()","code":{
"+0x65":"mov %ebx,(%esp)",
"+0x68":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x6d":"mov 0x18(%esp),%edx"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose()","code":{
"+0x71":"cmp %esi,%edx",
"+0x73":{"j":"+0x88","t":"je <(anonymous namespace)::beh() [clone .cold]+0x88>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x75":"mov 0x20(%esp),%eax"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x79":"mov %edx,(%esp)"}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned int)","code":{
"+0x7c":"add $0x1,%eax"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned int)","code":{
"+0x7f":"mov %eax,0x4(%esp)",
"+0x83":"call <operator delete(void*, unsigned int)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],"in":"std::allocator<…>::~allocator()","code":{
"+0x88":"mov %ebx,(%esp)",
"+0x8b":"call <_Unwind_Resume>"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"422840","Pes":"422834","Zvire":"42284c"}},
"xfauna1x/unoptimized":{
"functions":{
"beh()":{
"a":"4015b0",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %edi",
"+0x4":"push %esi",
"+0x5":"push %ebx",
"+0x6":"sub $0x3c,%esp"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0x9":"movl $<(anonymous namespace)::misto_pro_psa>,(%esp)",
"+0x10":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>",
"+0x15":"mov %eax,%ecx",
"+0x17":{"j":"+0x1cfac","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:17"],"code":{
"+0x1c":"call <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>",
"+0x21":"mov %eax,(%esp)",
"+0x24":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>",
"+0x29":"mov %eax,%ecx",
"+0x2b":{"j":"+0x1cfac","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:20"],"code":{
"+0x30":"movl $<(anonymous namespace)::misto_pro_kocku>,(%esp)",
"+0x37":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>",
"+0x3c":"mov %eax,-0x1c(%ebp)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x3f":"lea -0x34(%ebp),%eax",
"+0x42":"mov -0x1c(%ebp),%edx",
"+0x45":"mov %edx,(%esp)",
"+0x48":"mov %eax,%ecx",
"+0x4a":{"j":"+0x1cf50","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x4f":"sub $0x4,%esp",
"+0x52":"lea -0x34(%ebp),%eax",
"+0x55":"mov %eax,%ecx",
"+0x57":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x5c":"mov %eax,%esi",
"+0x5e":"mov %edx,%edi",
"+0x60":"mov -0x1c(%ebp),%eax",
"+0x63":"add $0x4,%eax",
"+0x66":"mov %eax,%ecx",
"+0x68":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x6d":"mov %esi,0x8(%esp)",
"+0x71":"mov %edi,0xc(%esp)",
"+0x75":"mov %eax,(%esp)",
"+0x78":"mov %edx,0x4(%esp)",
"+0x7c":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x81":"lea -0x34(%ebp),%eax",
"+0x84":"mov %eax,%ecx",
"+0x86":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["xfauna1x.cpp:23"],"code":{
"+0x8b":"call <Kocka::Inicializuj()>",
"+0x90":"mov %eax,%ecx",
"+0x92":{"j":"+0x1cfac","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x97":"call <rtl::skip_line()>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x9c":{"j":"+0xb4","t":"jmp <(anonymous namespace)::beh()+0xb4>"}}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x9e":"mov %eax,%ebx",
"+0xa0":"lea -0x34(%ebp),%eax",
"+0xa3":"mov %eax,%ecx",
"+0xa5":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xaa":"mov %ebx,%eax",
"+0xac":"mov %eax,(%esp)",
"+0xaf":"call <_Unwind_Resume>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xb4":"lea -0xc(%ebp),%esp",
"+0xb7":"pop %ebx",
"+0xb8":"pop %esi",
"+0xb9":"pop %edi",
"+0xba":"pop %ebp",
"+0xbb":"ret"}}]},
"Pes::Zvuky() const":{
"a":"41e490",
"code":[
{"at":["zvire.h:43"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x18>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Pes::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop"}}]},
"Kocka::Zvuky() const":{
"a":"41e500",
"code":[
{"at":["zvire.h:51"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x26>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Kocka::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop"}}]},
"Zvire::Tisk() const":{
"a":"41e55c",
"code":[
{"at":["zvire.h:22"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %edi",
"+0x4":"push %esi",
"+0x5":"push %ebx",
"+0x6":"sub $0x4c,%esp",
"+0x9":"mov %ecx,-0x3c(%ebp)"}},
{"at":["zvire.h:24"],"code":{
"+0xc":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x3c(%ebp),%eax"},
"+0xf":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%eax),%eax"},
"+0x11":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%eax),%edx"},
"+0x13":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x30(%ebp),%eax"},
"+0x16":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x3c(%ebp),%ecx"},
"+0x19":{"kind":"table","note":"this, the object's address, passed in (%esp)","role":"this","t":"mov %ecx,(%esp)"},
"+0x1c":{"kind":"table","note":"the hidden return slot, passed in %ecx: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %eax,%ecx"},
"+0x1e":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%edx"},
"+0x20":"sub $0x4,%esp"}},
{"at":["zvire.h:25"],"code":{
"+0x23":"lea -0x30(%ebp),%eax",
"+0x26":"mov %eax,%ecx",
"+0x28":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x2d":"mov %eax,%esi",
"+0x2f":"mov %edx,%edi",
"+0x31":"mov -0x3c(%ebp),%eax",
"+0x34":"add $0x4,%eax",
"+0x37":"mov %eax,%ecx",
"+0x39":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x3e":"mov %esi,0x8(%esp)",
"+0x42":"mov %edi,0xc(%esp)",
"+0x46":"mov %eax,(%esp)",
"+0x49":"mov %edx,0x4(%esp)",
"+0x4d":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:26"],"code":{
"+0x52":"lea -0x30(%ebp),%eax",
"+0x55":"mov %eax,%ecx",
"+0x57":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x5c":{"j":"+0x74","t":"jmp <Zvire::Tisk() const+0x74>"},
"+0x5e":"mov %eax,%ebx",
"+0x60":"lea -0x30(%ebp),%eax",
"+0x63":"mov %eax,%ecx",
"+0x65":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x6a":"mov %ebx,%eax",
"+0x6c":"mov %eax,(%esp)",
"+0x6f":"call <_Unwind_Resume>",
"+0x74":"lea -0xc(%ebp),%esp",
"+0x77":"pop %ebx",
"+0x78":"pop %esi",
"+0x79":"pop %edi",
"+0x7a":"pop %ebp",
"+0x7b":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"41e5d8",
"code":[
{"at":["zvire.h:20"],"code":{
"+0x0":"push %ebp",
"+0x1":"mov %esp,%ebp",
"+0x3":"push %ebx",
"+0x4":"sub $0x34,%esp",
"+0x7":"mov %ecx,-0x1c(%ebp)",
"+0xa":"lea -0x9(%ebp),%eax",
"+0xd":"mov %eax,%ecx",
"+0xf":"call <std::allocator<char>::allocator()>",
"+0x14":"mov -0x1c(%ebp),%eax",
"+0x17":"lea -0x9(%ebp),%edx",
"+0x1a":"mov %edx,0x4(%esp)",
"+0x1e":"movl $<.rdata+0x8>,(%esp)",
"+0x25":"mov %eax,%ecx",
"+0x27":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x2c":"sub $0x8,%esp",
"+0x2f":"lea -0x9(%ebp),%eax",
"+0x32":"mov %eax,%ecx",
"+0x34":"call <std::allocator<char>::~allocator()>",
"+0x39":{"j":"+0x51","t":"jmp <Zvire::Zvuky() const+0x51>"},
"+0x3b":"mov %eax,%ebx",
"+0x3d":"lea -0x9(%ebp),%eax",
"+0x40":"mov %eax,%ecx",
"+0x42":"call <std::allocator<char>::~allocator()>",
"+0x47":"mov %ebx,%eax",
"+0x49":"mov %eax,(%esp)",
"+0x4c":"call <_Unwind_Resume>",
"+0x51":"mov -0x1c(%ebp),%eax",
"+0x54":"mov -0x4(%ebp),%ebx",
"+0x57":"leave",
"+0x58":"ret $0x4",
"+0x5b":"nop",
"+0x5c":"xchg %ax,%ax",
"+0x5e":"xchg %ax,%ax",
"+0x60":"xchg %ax,%ax",
"+0x62":"xchg %ax,%ax",
"+0x64":"xchg %ax,%ax",
"+0x66":"xchg %ax,%ax"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"430198","Pes":"43018c","Zvire":"4301a4"}}}},
"fauna1_on_libcxx":false,
"flags":["-O3","-DNDEBUG","-std=c++20"],
"optimized_tisk":[
["0x0","push %esi",null,null],
["0x1","lea 0x4(%ecx),%esi",null,null],
["0x4","push %ebx",null,null],
["0x5","mov %ecx,%ebx",null,null],
["0x7","sub $0x24,%esp",null,null],
["0xa","mov %esi,(%esp)",null,null],
["0xd","call <strlen>",null,null],
["0x12","mov %esi,0x4(%esp)",null,null],
["0x16","mov %eax,0x8(%esp)",null,null],
["0x1a","movl $<std::cout>,(%esp)",null,null],
[
"0x21",
"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>",
null,
null],
["0x26","mov (%ebx),%eax",null,null],
["0x28","mov %ebx,%ecx",null,null],
["0x2a","call *(%eax)","0",null],
["0x2c","cmp $0xa,%eax",null,null],
["0x2f","je <Zvire::Tisk() const+0xb0>",null,null],
["0x31","mov (%ebx),%eax",null,null],
["0x33","mov %ebx,%ecx",null,null],
["0x35","call *(%eax)","0",null],
["0x37","cmp $0xb,%eax",null,null],
["0x3a","je <Zvire::Tisk() const+0xdb>",null,null],
["0x40","mov (%ebx),%eax",null,null],
["0x42","mov %ebx,%ecx",null,null],
["0x44","call *(%eax)","0",null],
["0x46","cmp $0xc,%eax",null,null],
["0x49","je <Zvire::Tisk() const+0x106>",null,null],
["0x4f","mov <std::cout>,%eax",null,null],
["0x54","movb $0xa,0x1f(%esp)",null,null],
["0x59","mov -0xc(%eax),%eax",null,null],
["0x5c","mov <std::cout+0x8>(%eax),%eax",null,null],
["0x62","test %eax,%eax",null,null],
["0x64","je <Zvire::Tisk() const+0x90>",null,null],
["0x66","lea 0x1f(%esp),%eax",null,null],
["0x6a","movl $0x1,0x8(%esp)",null,null],
["0x72","mov %eax,0x4(%esp)",null,null],
["0x76","movl $<std::cout>,(%esp)",null,null],
[
"0x7d",
"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>",
null,
null],
["0x82","add $0x24,%esp",null,null],
["0x85","pop %ebx",null,null],
["0x86","pop %esi",null,null],
["0x87","ret",null,null],
["0x88","lea 0x0(%esi,%eiz,1),%esi",null,null],
["0x8f","nop",null,null],
["0x90","movl $0xa,(%esp)",null,null],
["0x97","mov $<std::cout>,%ecx",null,null],
["0x9c","call <std::ostream::put(char)>",null,null],
["0xa1","sub $0x4,%esp",null,null],
["0xa4","add $0x24,%esp",null,null],
["0xa7","pop %ebx",null,null],
["0xa8","pop %esi",null,null],
["0xa9","ret",null,null],
["0xaa","lea 0x0(%esi),%esi",null,null],
["0xb0","movl $0x8,0x8(%esp)",null,null],
["0xb8","movl $<.rdata>,0x4(%esp)",null,null],
["0xc0","movl $<std::cout>,(%esp)",null,null],
[
"0xc7",
"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>",
null,
null],
["0xcc","mov (%ebx),%eax",null,null],
["0xce","mov %ebx,%ecx",null,null],
["0xd0","call *(%eax)","0",null],
["0xd2","cmp $0xb,%eax",null,null],
["0xd5","jne <Zvire::Tisk() const+0x40>",null,null],
["0xdb","movl $0x6,0x8(%esp)",null,null],
["0xe3","movl $<.rdata+0x9>,0x4(%esp)",null,null],
["0xeb","movl $<std::cout>,(%esp)",null,null],
[
"0xf2",
"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>",
null,
null],
["0xf7","mov (%ebx),%eax",null,null],
["0xf9","mov %ebx,%ecx",null,null],
["0xfb","call *(%eax)","0",null],
["0xfd","cmp $0xc,%eax",null,null],
["0x100","jne <Zvire::Tisk() const+0x4f>",null,null],
["0x106","movl $0x7,0x8(%esp)",null,null],
["0x10e","movl $<.rdata+0x10>,0x4(%esp)",null,null],
["0x116","movl $<std::cout>,(%esp)",null,null],
[
"0x11d",
"call <std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*, int)>",
null,
null],
["0x122","jmp <Zvire::Tisk() const+0x4f>",null,null],
["0x127","nop",null,null],
["0x128","nop",null,null],
["0x129","nop",null,null],
["0x12a","nop",null,null],
["0x12b","nop",null,null],
["0x12c","nop",null,null],
["0x12d","nop",null,null],
["0x12e","nop",null,null],
["0x12f","nop",null,null]],
"platform":"i686-windows",
"programs":{
"fauna":{
"imports":{"optimized":["KERNEL32.dll","msvcrt.dll"],"unoptimized":["KERNEL32.dll","msvcrt.dll"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":24},
"Pes":{"fields":{},"members":{},"size":24},
"Zvire":{"fields":{"jmeno":{"size":24,"type":"std::string"}},"members":{"jmeno":0},"size":24}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x57","0x59","0x5c","0x5e","0x63","0x65","0x68"],
"offsets":[
["0x0","0x1","0x3","0x4","0x5","0x6","0x9"],
["0xc","0xf","0x12","0x15","0x17","0x1c"],
["0x1f","0x22","0x24","0x29","0x2b","0x2d","0x30","0x32","0x37","0x3b","0x3f","0x42","0x46"],
[
"0x4b",
"0x4e",
"0x50",
"0x55",
"0x57",
"0x59",
"0x5c",
"0x5e",
"0x63",
"0x65",
"0x68",
"0x6d",
"0x70",
"0x71",
"0x72",
"0x73",
"0x74"],
["0x75","0x76","0x77"]],
"strings":{}},
"tri_zvirata()":{
"cleanup":["0x9f","0xa1","0xa4","0xa6","0xab","0xad","0xb0"],
"offsets":[
["0x0","0x1","0x3","0x4","0x5","0x6"],
["0x9","0xe"],
["0x13","0x18"],
["0x1d","0x24","0x29","0x2b","0x2d","0x32"],
["0x35","0x38","0x3a"],
["0x3f","0x42","0x44"],
["0x49","0x4e"],
[
"0x53",
"0x56",
"0x5d",
"0x5f",
"0x64",
"0x67",
"0x6a",
"0x6c",
"0x71",
"0x73",
"0x75",
"0x7a",
"0x7f",
"0x83",
"0x87",
"0x8a",
"0x8e",
"0x93",
"0x96",
"0x98"],
["0x9d"],
["0x9f","0xa1","0xa4","0xa6","0xab","0xad","0xb0"],
["0xb5","0xb8","0xb9","0xba","0xbb","0xbc"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna/zvire.h","void Tisk() const"],
["fauna/zvire.h","const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal"],
["fauna/zvire.h","rtl::write_line(jmeno, zvuk);"],
["fauna/zvire.h","}"],
["zvire.h",""]],
"tri_zvirata()":[
["fauna/beh.cpp","{"],
["fauna/beh.cpp","pes.Inicializuj();"],
["fauna/beh.cpp","pes.Tisk();"],
["fauna/beh.cpp","Zvire *zvire = new Zvire;"],
["fauna/beh.cpp","zvire->Inicializuj();"],
["fauna/beh.cpp","zvire->Tisk();"],
["fauna/beh.cpp","kocka.Inicializuj();"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"]]},
"optimized":{"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},"entries":{}},
"unoptimized":{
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
"entries":{}},
"words":{
"tri_zvirata()":[
["movl $0x6e7a656e,0x20(%esp)","nezn","nezname"],
["movl $0x656d616e,0x23(%esp)","name","nezname"],
["movl $0x756f6e6d,0x20(%esp)","mnou","mnouka"]]}},
"fauna1":{
"imports":{"optimized":["KERNEL32.dll","msvcrt.dll"],"unoptimized":["KERNEL32.dll","msvcrt.dll"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":12},
"Pes":{"fields":{},"members":{},"size":12},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":4,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":4},
"size":12}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":[],
"offsets":[
["0x0","0x1","0x3","0x6"],
["0x9","0xc","0xf","0x13","0x1a"],
["0x1f","0x22","0x24","0x26","0x29","0x2b","0x2d","0x30","0x33","0x35"],
["0x37","0x3f","0x46"],
["0x4b","0x4e","0x50","0x52","0x55","0x57","0x59","0x5c","0x5f","0x61"],
["0x63","0x6b","0x72"],
["0x77","0x7a","0x7c","0x7e","0x81","0x83","0x85","0x88","0x8b","0x8d"],
["0x8f","0x97","0x9e"],
["0xa3","0xab","0xb2"],
["0xb7","0xb8","0xb9"],
["0xba","0xbb"]],
"strings":{}},
"main":{
"cleanup":[],
"offsets":[
["0x0","0x1","0x3","0x6","0x9"],
["0xe","0x12","0x14"],
["0x19","0x1d","0x1f"],
["0x24","0x28","0x2a"],
["0x2f","0x33","0x35"],
["0x3a","0x3e","0x40"],
["0x45","0x49","0x4b"],
["0x50"],
["0x55"],
["0x5a","0x5b"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna1/zvire.h","void Tisk() const"],
["fauna1/zvire.h","std::cout << jmeno;"],
["fauna1/zvire.h","if (Zvuky() == 10)"],
["fauna1/zvire.h","std::cout << \" nezname\";"],
["fauna1/zvire.h","if (Zvuky() == 11)"],
["fauna1/zvire.h","std::cout << \" steka\";"],
["fauna1/zvire.h","if (Zvuky() == 12)"],
["fauna1/zvire.h","std::cout << \" mnouka\";"],
["fauna1/zvire.h","std::cout << '\\n';"],
["fauna1/zvire.h","}"],
["zvire.h",""]],
"main":[
["fauna1/fauna1.cpp","{"],
["fauna1/fauna1.cpp","Pes pes;"],
["fauna1/fauna1.cpp","Kocka kocka;"],
["fauna1/fauna1.cpp","pes.Inicializuj();"],
["fauna1/fauna1.cpp","pes.Tisk();"],
["fauna1/fauna1.cpp","kocka.Inicializuj();"],
["fauna1/fauna1.cpp","kocka.Tisk();"],
["fauna1/fauna1.cpp","std::getchar();"],
["fauna1/fauna1.cpp","return 0;"],
["fauna1/fauna1.cpp","}"]]},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":8,"slots":["Pes::Zvuky() const"]}}},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":8,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":8,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"main":[]}},
"fauna_b":{
"imports":{"optimized":["KERNEL32.dll","msvcrt.dll"],"unoptimized":["KERNEL32.dll","msvcrt.dll"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":24},
"Pes":{"fields":{},"members":{},"size":24},
"Zvire":{"fields":{"jmeno":{"size":24,"type":"std::string"}},"members":{"jmeno":0},"size":24}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x57","0x59","0x5c","0x5e","0x63","0x65","0x68"],
"offsets":[
["0x0","0x1","0x3","0x4","0x5","0x6","0x9"],
["0xc","0xf","0x12","0x15","0x17","0x1c"],
["0x1f","0x22","0x24","0x29","0x2b","0x2d","0x30","0x32","0x37","0x3b","0x3f","0x42","0x46"],
[
"0x4b",
"0x4e",
"0x50",
"0x55",
"0x57",
"0x59",
"0x5c",
"0x5e",
"0x63",
"0x65",
"0x68",
"0x6d",
"0x70",
"0x71",
"0x72",
"0x73",
"0x74"],
["0x75","0x76","0x77"]],
"strings":{}},
"tri_zvirata()":{
"cleanup":["0x9f","0xa1","0xa4","0xa6","0xab","0xad","0xb0"],
"offsets":[
["0x0","0x1","0x3","0x4","0x5","0x6"],
["0x9","0xe"],
["0x13","0x18"],
["0x1d","0x24","0x29","0x2b","0x2d","0x32"],
["0x35","0x38","0x3a"],
["0x3f","0x42","0x44"],
["0x49","0x4e"],
[
"0x53",
"0x56",
"0x5d",
"0x5f",
"0x64",
"0x67",
"0x6a",
"0x6c",
"0x71",
"0x73",
"0x75",
"0x7a",
"0x7f",
"0x83",
"0x87",
"0x8a",
"0x8e",
"0x93",
"0x96",
"0x98"],
["0x9d"],
["0x9f","0xa1","0xa4","0xa6","0xab","0xad","0xb0"],
["0xb5","0xb8","0xb9","0xba","0xbb","0xbc"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna/zvire.h","void Tisk() const"],
["fauna/zvire.h","const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal"],
["fauna/zvire.h","rtl::write_line(jmeno, zvuk);"],
["fauna/zvire.h","}"],
["zvire.h",""]],
"tri_zvirata()":[
["fauna/beh.cpp","{"],
["fauna/beh.cpp","pes.Inicializuj();"],
["fauna/beh.cpp","pes.Tisk();"],
["fauna/beh.cpp","Zvire *zvire = new Zvire;"],
["fauna/beh.cpp","zvire->Inicializuj();"],
["fauna/beh.cpp","zvire->Tisk();"],
["fauna/beh.cpp","kocka.Inicializuj();"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"]]},
"optimized":{
"calls":{
"main::{lambda()#1}":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"entries":{}},
"unoptimized":{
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
"entries":{}},
"words":{
"main::{lambda()#1}":[["movl $0x6e7a656e,0x20(%esp)","nezn","nezname"],["movl $0x656d616e,0x23(%esp)","name","nezname"]],
"tri_zvirata()":[
["movl $0x6e7a656e,0x20(%esp)","nezn","nezname"],
["movl $0x656d616e,0x23(%esp)","name","nezname"],
["movl $0x756f6e6d,0x20(%esp)","mnou","mnouka"]]}},
"xfauna1x":{
"imports":{"optimized":["KERNEL32.dll","msvcrt.dll"],"unoptimized":["KERNEL32.dll","msvcrt.dll"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":28},
"Pes":{"fields":{},"members":{},"size":28},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":4,"type":"function * *"},"jmeno":{"size":24,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":4},
"size":28}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x5e","0x60","0x63","0x65","0x6a","0x6c","0x6f"],
"offsets":[
["0x0","0x1","0x3","0x4","0x5","0x6","0x9"],
["0xc","0xf","0x11","0x13","0x16","0x19","0x1c","0x1e","0x20"],
["0x23","0x26","0x28","0x2d","0x2f","0x31","0x34","0x37","0x39","0x3e","0x42","0x46","0x49","0x4d"],
[
"0x52",
"0x55",
"0x57",
"0x5c",
"0x5e",
"0x60",
"0x63",
"0x65",
"0x6a",
"0x6c",
"0x6f",
"0x74",
"0x77",
"0x78",
"0x79",
"0x7a",
"0x7b"]],
"strings":{}},
"beh()":{
"cleanup":["0x9e","0xa0","0xa3","0xa5","0xaa","0xac","0xaf"],
"offsets":[
["0x0","0x1","0x3","0x4","0x5","0x6"],
["0x9","0x10","0x15","0x17"],
["0x1c","0x21","0x24","0x29","0x2b"],
["0x30","0x37","0x3c"],
[
"0x3f",
"0x42",
"0x45",
"0x48",
"0x4a",
"0x4f",
"0x52",
"0x55",
"0x57",
"0x5c",
"0x5e",
"0x60",
"0x63",
"0x66",
"0x68",
"0x6d",
"0x71",
"0x75",
"0x78",
"0x7c",
"0x81",
"0x84",
"0x86"],
["0x8b","0x90","0x92"],
["0x97"],
["0x9c"],
["0x9e","0xa0","0xa3","0xa5","0xaa","0xac","0xaf"],
["0xb4","0xb7","0xb8","0xb9","0xba","0xbb"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["xfauna1x/zvire.h","void Tisk() const"],
[
"xfauna1x/zvire.h",
"const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire"],
["xfauna1x/zvire.h","rtl::write_line(jmeno, zvuk);"],
["xfauna1x/zvire.h","}"]],
"beh()":[
["xfauna1x/xfauna1x.cpp","{"],
["xfauna1x/xfauna1x.cpp","Pes::Inicializuj(misto_pro_psa).Tisk();"],
["xfauna1x/xfauna1x.cpp","Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();"],
["xfauna1x/xfauna1x.cpp","const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);"],
["xfauna1x/xfauna1x.cpp","rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"],
["xfauna1x/xfauna1x.cpp","Kocka::Inicializuj()->Tisk();"],
["xfauna1x/xfauna1x.cpp","rtl::skip_line();"],
["xfauna1x/xfauna1x.cpp","}"],
["xfauna1x/xfauna1x.cpp","rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"],
["xfauna1x/xfauna1x.cpp","}"]]},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":8,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":8,
"slots":["Zvire::Zvuky() const"]}}},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":8,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":8,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":8,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"beh()":[["movl $0x756f6e6d,0x20(%esp)","mnou","mnouka"]]}}},
"toolchain":{
"binutils":"GNU objdump (GNU Binutils) 2.40",
"compiler":"i686-w64-mingw32-g++-posix (GCC) 12-posix",
"target":"i686-w64-mingw32",
"version":"12-posix"}},
"x86-64":{
"between":{
"branches":3,
"calls":[],
"lines":[
["lea <vtable for Zvire+0x10>(%rip),%rax","the address of the table's slot [0]"],
["mov %rax,(%rbx)","the table pointer, stored into the new object"],
["lea 0x18(%rbx),%rax",""],
["mov %rax,0x8(%rbx)",""],
["movq $0x0,0x10(%rbx)",""],
["movb $0x0,0x18(%rbx)",""],
["cmp %rdx,%rax",""],
["je <(anonymous namespace)::beh()+0x270>",""],
["movl $0x7269765a,0x18(%rbx)",""],
["movl $0x20206572,0x3(%rax)",""],
["movq $0x7,0x10(%rbx)",""],
["mov %rbx,%rsi",""],
["mov %r12,%rdi",""],
["movb $0x0,0x7(%rax)",""],
["mov (%rbx),%rax","the table pointer, read again"],
["call *(%rax)","the call through the table"]],
"table":"vtable for Zvire"},
"class_dump":[
"Vtable for Zvire",
"Zvire::_ZTV5Zvire: 3 entries",
"0     (int (*)(...))0",
"8     (int (*)(...))(& _ZTI5Zvire)",
"16    (int (*)(...))Zvire::Zvuky",
"",
"Class Zvire",
"   size=40 align=8",
"   base size=40 base align=8",
"Zvire (0x…) 0",
"    vptr=((& Zvire::_ZTV5Zvire) + 16)",
"",
"Vtable for Pes",
"Pes::_ZTV3Pes: 3 entries",
"0     (int (*)(...))0",
"8     (int (*)(...))(& _ZTI3Pes)",
"16    (int (*)(...))Pes::Zvuky",
"",
"Class Pes",
"   size=40 align=8",
"   base size=40 base align=8",
"Pes (0x…) 0",
"    vptr=((& Pes::_ZTV3Pes) + 16)",
"Zvire (0x…) 0",
"      primary-for Pes (0x…)",
"",
"Vtable for Kocka",
"Kocka::_ZTV5Kocka: 3 entries",
"0     (int (*)(...))0",
"8     (int (*)(...))(& _ZTI5Kocka)",
"16    (int (*)(...))Kocka::Zvuky",
"",
"Class Kocka",
"   size=40 align=8",
"   base size=40 base align=8",
"Kocka (0x…) 0",
"    vptr=((& Kocka::_ZTV5Kocka) + 16)",
"Zvire (0x…) 0",
"      primary-for Kocka (0x…)"],
"dump":[
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_psa + 8B].D.…._M_local_buf, \"Pes    \", 7);",
"zvuk = Pes::Zvuky (&MEM[(struct Pes *)&misto_pro_psa].D.…); [return slot optimization]",
"_16 = rtl::allocate (40);",
"_13 = &_16->bytes;",
"MEM[(struct Zvire *)_16]._vptr.Zvire = &MEM <int (*) ()[3]> [(void *)&_ZTV5Zvire + 16B];",
"_14 = &MEM[(struct basic_string *)_16 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (_14, \"Zvire  \", 7);",
"__builtin_memcpy (_14, \"Zvire  \", 7);",
"__builtin_memcpy (_14, _225, 7);",
"__builtin_memcpy (_14, \"Zvire  \", __nleft_228);",
"__builtin_memcpy (_683, _659, _538);",
"_66 = MEM[(const struct Zvire *)_16]._vptr.Zvire;",
"_67 = *_66;",
"zvuk = OBJ_TYPE_REF(_67;(const struct Zvire)_13->0B) (_13); [return slot optimization]",
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_kocku + 8B].D.…._M_local_buf, \"Kocka  \", 7);",
"__builtin_memcpy (&D.….D.…._M_local_buf, \"mnouka\", 6);",
"_404 = rtl::allocate (40);",
"_406 = &MEM[(struct basic_string *)_404 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (_406, \"Kocka  \", 7);",
"__builtin_memcpy (_406, \"Kocka  \", 7);",
"__builtin_memcpy (_406, _450, 7);",
"__builtin_memcpy (_406, \"Kocka  \", __nleft_453);",
"__builtin_memcpy (_530, _322, _391);",
"_392 = MEM[(const struct Zvire *)_404]._vptr.Zvire;",
"_393 = *_392;",
"zvuk = OBJ_TYPE_REF(_393;(const struct Zvire)_2->0B) (_2); [return slot optimization]"],
"experiments":{
"fauna1_early_zvuky":{
"edited":["pes nezname","kocka nezname"],
"edited_sizes":{},
"layout":{
"Kocka":{"fields":{},"members":{},"size":8},
"Pes":{"fields":{},"members":{},"size":8},
"Zvire":{"fields":{"jmeno":{"size":8,"type":"char[8]"}},"members":{"jmeno":0},"size":8}},
"optimized":{
"calls":{
"Zvire::Tisk() const":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"entries":{}},
"program":["pes steka","kocka mnouka"],
"sizes":{},
"unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":3},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"main":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":2},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"entries":{}},
"words":{"main":[]}},
"fauna_cat_through_tisk":{
"edited":["Pes   nezname","Zvire  nezname","Kocka   nezname"],
"edited_sizes":{"kocka":32,"pes":32},
"layout":{
"Kocka":{"fields":{},"members":{},"size":32},
"Pes":{"fields":{},"members":{},"size":32},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32}},
"optimized":{"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},"entries":{}},
"program":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"sizes":{"kocka":32,"pes":32},
"unoptimized":{
"calls":{
"Zvire::Tisk() const":{
"devirtualized":{},
"direct":{"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}},
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":3},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"entries":{}},
"words":{
"tri_zvirata()":[["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],["movl $0x656d616e,0x13(%rsp)","name","nezname"]]}},
"fauna_dog_zvuky":{
"edited":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"edited_sizes":{"kocka":32,"pes":32},
"layout":{
"Kocka":{"fields":{},"members":{},"size":32},
"Pes":{"fields":{},"members":{},"size":32},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32}},
"optimized":{"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},"entries":{}},
"program":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"sizes":{"kocka":32,"pes":32},
"unoptimized":{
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
"entries":{}},
"words":{
"tri_zvirata()":[
["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],
["movl $0x656d616e,0x13(%rsp)","name","nezname"],
["movl $0x756f6e6d,0x10(%rsp)","mnou","mnouka"]]}},
"fauna_virtual_cat_through_tisk":{
"edited":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"edited_sizes":{"kocka":40,"pes":40},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"program":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"sizes":{"kocka":32,"pes":32},
"unoptimized":{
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
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Zvire::Tisk() const":3},
"excerpts":[{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"}],
"table":{}}},
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{
"tri_zvirata()":[
["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],
["movl $0x656d616e,0x13(%rsp)","name","nezname"],
["movl $0x756f6e6d,0x10(%rsp)","mnou","mnouka"]]}},
"fauna_virtual_dog_zvuky":{
"edited":["Pes   steka","Zvire  nezname","Kocka   mnouka"],
"edited_sizes":{"kocka":40,"pes":40},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"program":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"sizes":{"kocka":32,"pes":32},
"unoptimized":{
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
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{
"tri_zvirata()":[["movl $0x6b657473,0x10(%rsp)","stek","steka"],["movl $0x756f6e6d,0x10(%rsp)","mnou","mnouka"]]}},
"fauna_virtual_zvuky":{
"edited":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"edited_sizes":{"kocka":40,"pes":40},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"program":["Pes   nezname","Zvire  nezname","Kocka   mnouka"],
"sizes":{"kocka":32,"pes":32},
"unoptimized":{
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
"tri_zvirata()":{
"devirtualized":{},
"direct":{"Kocka::Zvuky() const":1,"Zvire::Tisk() const":2},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Kocka::Zvuky() const>","call",""]],"what":"Kocka::Zvuky() const"}],
"table":{}}},
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{
"copies":1,
"identity":"typeinfo for Pes",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{
"tri_zvirata()":[
["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],
["movl $0x656d616e,0x13(%rsp)","name","nezname"],
["movl $0x756f6e6d,0x10(%rsp)","mnou","mnouka"]]}},
"xfauna1x_base_zvuky":{
"dump":[
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_psa + 8B].D.…._M_local_buf, \"Pes    \", 7);",
"zvuk = Pes::Zvuky (&MEM[(struct Pes *)&misto_pro_psa].D.…); [return slot optimization]",
"_16 = rtl::allocate (40);",
"_13 = &_16->bytes;",
"MEM[(struct Zvire *)_16]._vptr.Zvire = &MEM <int (*) ()[3]> [(void *)&_ZTV5Zvire + 16B];",
"_14 = &MEM[(struct basic_string *)_16 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (_14, \"Zvire  \", 7);",
"__builtin_memcpy (_14, \"Zvire  \", 7);",
"__builtin_memcpy (_14, _225, 7);",
"__builtin_memcpy (_14, \"Zvire  \", __nleft_228);",
"__builtin_memcpy (_683, _659, _538);",
"_66 = MEM[(const struct Zvire *)_16]._vptr.Zvire;",
"_67 = *_66;",
"zvuk = OBJ_TYPE_REF(_67;(const struct Zvire)_13->0B) (_13); [return slot optimization]",
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_kocku + 8B].D.…._M_local_buf, \"Kocka  \", 7);",
"__builtin_memcpy (&D.….D.…._M_local_buf, \"nezname\", 7);",
"_404 = rtl::allocate (40);",
"_406 = &MEM[(struct basic_string *)_404 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (_406, \"Kocka  \", 7);",
"__builtin_memcpy (_406, \"Kocka  \", 7);",
"__builtin_memcpy (_406, _450, 7);",
"__builtin_memcpy (_406, \"Kocka  \", __nleft_453);",
"__builtin_memcpy (_530, _322, _391);",
"_392 = MEM[(const struct Zvire *)_404]._vptr.Zvire;",
"_393 = *_392;",
"zvuk = OBJ_TYPE_REF(_393;(const struct Zvire)_2->0B) (_2); [return slot optimization]"],
"edited":["Pes    steka","Zvire  nezname","Kocka  nezname","Kocka  mnouka"],
"edited_sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"program":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"remarks":["xfauna1x.cpp:21: Inlining virtual std::string Zvire::Zvuky() const into void {anonymous}::beh()."],
"sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"unoptimized":{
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
"direct":{"Zvire::Tisk() const":3,"Zvire::Zvuky() const":1},
"excerpts":[
{"kind":"direct","lines":[["call <Zvire::Tisk() const>","call",""]],"what":"Zvire::Tisk() const"},
{"kind":"direct","lines":[["call <Zvire::Zvuky() const>","call",""]],"what":"Zvire::Zvuky() const"}],
"table":{}}},
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{
"beh()":[["movl $0x6e7a656e,0x20(%rsp)","nezn","nezname"],["movl $0x656d616e,0x23(%rsp)","name","nezname"]]}},
"xfauna1x_no_name":{
"dump":[
"__builtin_memcpy (&MEM <char[16]> [(void *)&zvuk + 16B], \"steka\", 5);",
"_14 = rtl::allocate (40);",
"MEM[(struct Zvire *)_14]._vptr.Zvire = &MEM <int (*) ()[3]> [(void *)&_ZTV5Zvire + 16B];",
"_13 = &MEM[(struct basic_string *)_14 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (&MEM <char[16]> [(void *)&zvuk + 16B], \"nezname\", 7);",
"__builtin_memcpy (&D.….D.…._M_local_buf, \"mnouka\", 6);",
"_20 = rtl::allocate (40);",
"_21 = &MEM[(struct basic_string *)_20 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (&MEM <char[16]> [(void *)&zvuk + 16B], \"mnouka\", 6);"],
"edited":["steka","nezname","mnouka","mnouka"],
"edited_sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"optimized":{
"calls":{"beh()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"program":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"remarks":[
"xfauna1x.cpp:21: Inlining virtual std::string Kocka::Zvuky() const into void {anonymous}::beh().",
"zvire.h:24: converting indirect call in Tisk.constprop to direct call to virtual std::string Pes::Zvuky() const",
"zvire.h:24: converting indirect call in void Zvire::Tisk.constprop() const to direct call to virtual std::string Kocka::Zvuky() const",
"zvire.h:24: converting indirect call in void Zvire::Tisk.constprop() const to direct call to virtual std::string Zvire::Zvuky() const",
"zvire.h:24: Inlined virtual std::string Kocka::Zvuky() const into void Zvire::Tisk.constprop() const",
"zvire.h:24: Inlined virtual std::string Pes::Zvuky() const into Tisk.constprop",
"zvire.h:24: Inlined virtual std::string Zvire::Zvuky() const into void Zvire::Tisk.constprop() const"],
"sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{
"beh()":[
["movl $0x6b657473,0x20(%rsp)","stek","steka"],
["movl $0x6e7a656e,0x20(%rsp)","nezn","nezname"],
["movl $0x656d616e,0x23(%rsp)","name","nezname"],
["movl $0x756f6e6d,0x20(%rsp)","mnou","mnouka"]]}},
"xfauna1x_static_zvire":{
"dump":[
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_psa + 8B].D.…._M_local_buf, \"Pes    \", 7);",
"zvuk = Pes::Zvuky (&MEM[(struct Pes *)&misto_pro_psa].D.…); [return slot optimization]",
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_zvire + 8B].D.…._M_local_buf, \"Zvire  \", 7);",
"zvuk = Zvire::Zvuky (&misto_pro_zvire.bytes); [return slot optimization]",
"__builtin_memcpy (&MEM[(struct basic_string *)&misto_pro_kocku + 8B].D.…._M_local_buf, \"Kocka  \", 7);",
"__builtin_memcpy (&D.….D.…._M_local_buf, \"mnouka\", 6);",
"_399 = rtl::allocate (40);",
"_401 = &MEM[(struct basic_string *)_399 + 8B].D.…._M_local_buf;",
"__builtin_memcpy (_401, \"Kocka  \", 7);",
"__builtin_memcpy (_401, \"Kocka  \", 7);",
"__builtin_memcpy (_401, _445, 7);",
"__builtin_memcpy (_401, \"Kocka  \", __nleft_448);",
"__builtin_memcpy (_384, _462, _502);",
"_387 = MEM[(const struct Zvire *)_399]._vptr.Zvire;",
"_388 = *_387;",
"zvuk = OBJ_TYPE_REF(_388;(const struct Zvire)_2->0B) (_2); [return slot optimization]"],
"edited":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"edited_sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"optimized":{
"calls":{
"beh()":{
"devirtualized":{"Pes::Zvuky() const":1,"Zvire::Zvuky() const":1},
"direct":{},
"excerpts":[
{
"kind":"devirtualized",
"lines":[["call <Pes::Zvuky() const>","call",""]],
"what":"Pes::Zvuky() const"},
{
"kind":"devirtualized",
"lines":[["call <Zvire::Zvuky() const>","call",""]],
"what":"Zvire::Zvuky() const"},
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"program":["Pes    steka","Zvire  nezname","Kocka  mnouka","Kocka  mnouka"],
"remarks":["xfauna1x.cpp:22: Inlining virtual std::string Kocka::Zvuky() const into void {anonymous}::beh()."],
"sizes":{"misto_pro_kocku":40,"misto_pro_psa":40},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"beh()":[["movl $0x756f6e6d,0x30(%rsp)","mnou","mnouka"]]}}},
"explorer":{
"experiments":{
"fauna1_early_zvuky":{
"changed":{
"zvire.h":[
{"edit":"replaced","lines":[15],"old":[15],"was":["    virtual int Zvuky() const { return 10; }"]},
{"edit":"replaced","lines":[33],"old":[33],"was":["    int Zvuky() const override { return 11; }"]},
{"edit":"replaced","lines":[39],"old":[39],"was":["    int Zvuky() const override { return 12; }"]}]},
"program":"fauna1",
"question":"What do the dog and the cat print now?",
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
"title":"fauna1, virtual taken off Zvuky"},
"fauna_cat_through_tisk":{
"changed":{
"beh.cpp":[
{
"edit":"replaced",
"lines":[23],
"old":[23],
"was":["    rtl::write_line(kocka.jmeno, kocka.Zvuky());"]}]},
"program":"fauna",
"question":"What does the cat print now?",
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
"title":"fauna, the cat printed through Tisk"},
"fauna_dog_zvuky":{
"changed":{"zvire.h":[{"after":26,"edit":"inserted","lines":[27]}]},
"program":"fauna",
"question":"What does the dog print now?",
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
"title":"fauna, the dog given its own Zvuky"},
"fauna_virtual_cat_through_tisk":{
"changed":{
"beh.cpp":[
{
"edit":"replaced",
"lines":[23],
"old":[23],
"was":["    rtl::write_line(kocka.jmeno, kocka.Zvuky());"]}],
"zvire.h":[
{
"edit":"replaced",
"lines":[14],
"old":[14],
"was":["    std::string Zvuky() const { return \"nezname\"; }"]}]},
"program":"fauna",
"question":"What do the cat and the dog print now?",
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
"title":"fauna, both edits"},
"fauna_virtual_dog_zvuky":{
"changed":{
"zvire.h":[
{
"edit":"replaced",
"lines":[14],
"old":[14],
"was":["    std::string Zvuky() const { return \"nezname\"; }"]},
{"after":26,"edit":"inserted","lines":[27]}]},
"program":"fauna",
"question":"What does the dog print now?",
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
"title":"fauna, the dog's own Zvuky, made virtual"},
"fauna_virtual_zvuky":{
"changed":{
"zvire.h":[
{
"edit":"replaced",
"lines":[14],
"old":[14],
"was":["    std::string Zvuky() const { return \"nezname\"; }"]}]},
"program":"fauna",
"question":"What does the dog print now, and what happens to the objects?",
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
"title":"fauna, Zvuky made virtual"},
"xfauna1x_base_zvuky":{
"changed":{
"xfauna1x.cpp":[
{
"edit":"replaced",
"lines":[21],
"old":[21],
"was":["    rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"]}]},
"program":"xfauna1x",
"question":"What does the line of its global cat say now?",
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
"title":"xfauna1x, the base's Zvuky named"},
"xfauna1x_no_name":{
"changed":{"zvire.h":[{"edit":"replaced","lines":[33],"old":[33],"was":["        zvire->jmeno = text;"]}]},
"program":"xfauna1x",
"question":"What do the lines say now, and which calls of `Zvuky` are left in the optimized build?",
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
"title":"xfauna1x, the name copy left out"},
"xfauna1x_static_zvire":{
"changed":{
"xfauna1x.cpp":[
{"after":11,"edit":"inserted","lines":[12]},
{
"edit":"replaced",
"lines":[18],
"old":[17],
"was":["    Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();"]}]},
"program":"xfauna1x",
"question":"Does what it prints change? And the call of the `Zvire`'s `Zvuky`, in the optimized build?",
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
"title":"xfauna1x, Zvire kept in static storage"}},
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
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbx,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbp,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbx,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbp,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbx,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbp,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"4018b0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x218","t":"jbe <tri_zvirata()+0x218>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x60e>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x280","t":"jae <tri_zvirata()+0x280>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%esi",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %si,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x66":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x6b":"movb $0x0,0x6(%rbx)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x6f":"lea 0x10(%rsp),%rbx"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi",
"+0x7b":"mov <(anonymous namespace)::pes>(%rip),%rsi",
"+0x82":"mov %rbx,%rcx"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x91":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9a":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa2":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xac":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb0":"cmp %rbx,%rdi",
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb5":"mov 0x10(%rsp),%rax",
"+0xba":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbe":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc3":"mov $0x20,%edi",
"+0xc8":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xcd":"lea <_fini+0x615>(%rip),%rcx"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xd4":"lea 0x10(%rax),%rdx"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xd8":"movq $0x0,0x8(%rax)"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe0":"mov %rdx,(%rax)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xe3":"movb $0x0,0x10(%rax)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xe7":"cmp %rcx,%rdx",
"+0xea":{"j":"+0x380","t":"je <tri_zvirata()+0x380>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xf0":"movl $0x7269765a,0x10(%rax)",
"+0xf7":"movl $0x20206572,0x3(%rdx)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xfe":"movq $0x7,0x8(%rax)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x106":"mov %rbx,%rcx"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x109":"movb $0x0,0x7(%rdx)"}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x10d":"mov (%rax),%rsi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x110":"mov $0x7,%edx",
"+0x115":"mov 0x8(%rax),%rdi"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x119":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11d":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x125":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x12e":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x136":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x13b":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x140":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x144":"cmp %rbx,%rdi",
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x149":"mov 0x10(%rsp),%rax",
"+0x14e":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x152":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x157":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x15e":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x165":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x16c":"cmp %r13,%rcx",
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x178":"cmp $0x7,%rax",
"+0x17c":{"j":"+0x2d0","t":"jbe <tri_zvirata()+0x2d0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x182":"lea <_fini+0x61d>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x189":"cmp %rcx,%rsi",
"+0x18c":{"j":"+0x330","t":"jae <tri_zvirata()+0x330>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x192":"movabs $0x202020616b636f4b,%rax",
"+0x19c":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x19f":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1a6":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x1ab":"mov $0x6,%edx",
"+0x1b0":"mov %rbx,%rcx",
"+0x1b3":"mov %rbp,%rsi"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b6":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c1":"movb $0x0,0x8(%rbp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1c5":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1cc":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1d0":"movl $0x756f6e6d,0x10(%rsp)",
"+0x1d8":"mov %ax,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1dd":"movq $0x6,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e6":"movb $0x0,0x16(%rsp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1eb":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1f4":"cmp %rbx,%rdi",
"+0x1f7":{"j":"+0x207","t":"je <tri_zvirata()+0x207>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f9":"mov 0x10(%rsp),%rax",
"+0x1fe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x202":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x207":"add $0x28,%rsp",
"+0x20b":"pop %rbx",
"+0x20c":"pop %rbp",
"+0x20d":"pop %r12",
"+0x20f":"pop %r13",
"+0x211":"ret",
"+0x212":"nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x21c":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x220":"cmp $0x6,%rbp",
"+0x224":{"j":"+0x230","t":"ja <tri_zvirata()+0x230>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x226":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x22b":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x230":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x235":"mov <(anonymous namespace)::pes>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x23c":"mov $0x2020,%edx",
"+0x241":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x247":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x24a":"mov %dx,0x4(%rax)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x24e":"cmp %r12,%rdi",
"+0x251":{"j":"+0x263","t":"je <tri_zvirata()+0x263>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x253":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax",
"+0x25a":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x25e":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x263":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x26a":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x271":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x276":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x280":"lea (%rcx,%rdx,1),%rax",
"+0x284":"cmp %rsi,%rax",
"+0x287":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x28d":"cmp $0x5,%rdx",
"+0x291":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"lea <_fini+0x614>(%rip),%rdi",
"+0x29e":"cmp %rdi,%rax",
"+0x2a1":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a7":"cmp %rax,%rsi",
"+0x2aa":{"j":"+0x3a8","t":"jb <tri_zvirata()+0x3a8>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b3":"mov 0x6(%rsi),%edx",
"+0x2b6":"mov %edx,(%rcx)",
"+0x2b8":"movzwl 0xa(%rsi),%eax",
"+0x2bc":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2c0":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2cc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d9":"cmp $0x8,%r12",
"+0x2dd":{"j":"+0x2ea","t":"ja <tri_zvirata()+0x2ea>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2df":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2e5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2ea":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ef":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2f6":"mov %rax,%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2f9":"movabs $0x202020616b636f4b,%rax",
"+0x303":"mov %rax,0x0(%rbp)"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x307":"cmp %r13,%rdi",
"+0x30a":{"j":"+0x31c","t":"je <tri_zvirata()+0x31c>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x30c":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax",
"+0x313":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x317":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x31c":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x323":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x32f":"nop"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x330":"lea (%rcx,%rdx,1),%rax",
"+0x334":"cmp %rsi,%rax",
"+0x337":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x33d":"cmp $0x7,%rdx",
"+0x341":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"lea <_fini+0x625>(%rip),%rdi",
"+0x34e":"cmp %rdi,%rax",
"+0x351":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x357":"cmp %rax,%rsi",
"+0x35a":{"j":"+0x3f0","t":"jb <tri_zvirata()+0x3f0>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x360":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x363":"mov 0x8(%rsi),%rax",
"+0x367":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x36a":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x371":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x376":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x380":"lea <_fini+0x61c>(%rip),%rcx",
"+0x387":"cmp %rcx,%rdx",
"+0x38a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x390":"mov 0x17(%rax),%esi",
"+0x393":"mov 0x1a(%rax),%ecx",
"+0x396":"mov %esi,0x10(%rax)",
"+0x399":"mov %ecx,0x3(%rdx)",
"+0x39c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x3a1":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3a8":"sub %rsi,%rax",
"+0x3ab":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3ae":"cmp $0x1,%rax",
"+0x3b2":{"j":"+0x43f","t":"je <tri_zvirata()+0x43f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3b8":"mov %rcx,%rdi",
"+0x3bb":"mov %rax,%rdx",
"+0x3be":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3c3":"mov $0x6,%edx",
"+0x3c8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3cb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3ce":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3d2":"cmp $0x1,%rdx",
"+0x3d6":{"j":"+0x42d","t":"je <tri_zvirata()+0x42d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d8":"test %rdx,%rdx",
"+0x3db":{"j":"+0x44b","t":"jne <tri_zvirata()+0x44b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3dd":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3e4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3e9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f0":"sub %rsi,%rax",
"+0x3f3":"mov %rax,%rbp"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3f6":"cmp $0x1,%rax",
"+0x3fa":{"j":"+0x468","t":"je <tri_zvirata()+0x468>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3fc":"mov %rcx,%rdi",
"+0x3ff":"mov %rax,%rdx",
"+0x402":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x407":"mov $0x8,%edx",
"+0x40c":"sub %rbp,%rdx"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x40f":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x412":"lea (%rax,%rbp,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x416":"cmp $0x1,%rdx",
"+0x41a":{"j":"+0x456","t":"je <tri_zvirata()+0x456>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x41c":"test %rdx,%rdx",
"+0x41f":{"j":"+0x474","t":"jne <tri_zvirata()+0x474>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x421":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x428":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42d":"movzbl 0x6(%rax),%eax",
"+0x431":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x433":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x442":"lea 0x1(%rcx),%rdi",
"+0x446":"mov $0x5,%edx",
"+0x44b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x44f":"call <_init+0x38>",
"+0x454":{"j":"+0x3dd","t":"jmp <tri_zvirata()+0x3dd>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x456":"movzbl 0x8(%rax),%eax",
"+0x45a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x45c":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x463":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x468":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x46b":"lea 0x1(%rcx),%rdi",
"+0x46f":"mov $0x7,%edx",
"+0x474":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x478":"call <_init+0x38>",
"+0x47d":{"j":"+0x421","t":"jmp <tri_zvirata()+0x421>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbp",
"+0x482":{"j":"-0x7b0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x487":"mov %rax,%rbp",
"+0x48a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x48f":"mov %rax,%rbp",
"+0x492":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x23":"mov %rax,%rdi",
"+0x26":{"j":"+0x392","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x2b":"mov $0x20,%edi",
"+0x30":"call <operator new(unsigned long)>",
"+0x35":"mov %rax,%rbx",
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <Zvire::Zvire()>",
"+0x40":"mov %rbx,-0x28(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x44":"mov -0x28(%rbp),%rax",
"+0x48":"mov %rax,%rdi",
"+0x4b":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x50":"mov -0x28(%rbp),%rax",
"+0x54":"mov %rax,%rdi",
"+0x57":{"j":"+0x392","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x5c":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x6b":"lea -0x50(%rbp),%rax",
"+0x6f":"lea <(anonymous namespace)::kocka>(%rip),%rdx",
"+0x76":"mov %rdx,%rsi",
"+0x79":"mov %rax,%rdi",
"+0x7c":{"j":"+0x470","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":"lea -0x50(%rbp),%rax",
"+0x85":"mov %rax,%rdi",
"+0x88":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8d":"mov %rax,%r12",
"+0x90":"mov %rdx,%r13",
"+0x93":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x9a":"mov %rax,%rdi",
"+0x9d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0xa2":"mov %rax,%rcx",
"+0xa5":"mov %rdx,%rbx",
"+0xa8":"mov %rcx,%rsi",
"+0xab":"mov %rdx,%rax",
"+0xae":"mov %r12,%rdx",
"+0xb1":"mov %r13,%rcx",
"+0xb4":"mov %rsi,%rdi",
"+0xb7":"mov %rax,%rsi",
"+0xba":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xbf":"lea -0x50(%rbp),%rax",
"+0xc3":"mov %rax,%rdi",
"+0xc6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xcd":"mov %rax,%rbx",
"+0xd0":"lea -0x50(%rbp),%rax",
"+0xd4":"mov %rax,%rdi",
"+0xd7":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xdc":"mov %rbx,%rax",
"+0xdf":"mov %rax,%rdi",
"+0xe2":"call <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xe7":"add $0x38,%rsp",
"+0xeb":"pop %rbx",
"+0xec":"pop %r12",
"+0xee":"pop %r13",
"+0xf0":"pop %rbp",
"+0xf1":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"3676",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x18>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"36e0",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":"lea -0x40(%rbp),%rax",
"+0x15":"mov -0x48(%rbp),%rdx",
"+0x19":"mov %rdx,%rsi",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"-0x6a","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:19"],"code":{
"+0x24":"lea -0x40(%rbp),%rax",
"+0x28":"mov %rax,%rdi",
"+0x2b":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x30":"mov %rax,%r12",
"+0x33":"mov %rdx,%r13",
"+0x36":"mov -0x48(%rbp),%rax",
"+0x3a":"mov %rax,%rdi",
"+0x3d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x42":"mov %rax,%rcx",
"+0x45":"mov %rdx,%rbx",
"+0x48":"mov %rcx,%rsi",
"+0x4b":"mov %rdx,%rax",
"+0x4e":"mov %r12,%rdx",
"+0x51":"mov %r13,%rcx",
"+0x54":"mov %rsi,%rdi",
"+0x57":"mov %rax,%rsi",
"+0x5a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x5f":"lea -0x40(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x6b":{"j":"+0x87","t":"jmp <Zvire::Tisk() const+0x87>"},
"+0x6d":"mov %rax,%rbx",
"+0x70":"lea -0x40(%rbp),%rax",
"+0x74":"mov %rax,%rdi",
"+0x77":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x7c":"mov %rbx,%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <_Unwind_Resume@plt>",
"+0x87":"add $0x38,%rsp",
"+0x8b":"pop %rbx",
"+0x8c":"pop %r12",
"+0x8e":"pop %r13",
"+0x90":"pop %rbp",
"+0x91":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"37be",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x30>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna1/optimized":{
"functions":{
"main":{
"a":"4018b0",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"sub $0x28,%rsp"}},
{"at":["zvire.h:30","fauna1.cpp:8"],"in":"Pes::Pes","code":{
"+0x4":"lea <vtable for Pes+0x10>(%rip),%rax",
"+0xb":"mov %rax,(%rsp)"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj","code":{
"+0xf":"mov %rsp,%rdi"}},
{"at":["zvire.h:36","fauna1.cpp:9"],"in":"Kocka::Kocka","code":{
"+0x12":"lea <vtable for Kocka+0x10>(%rip),%rax",
"+0x19":"mov %rax,0x10(%rsp)"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj","code":{
"+0x1e":"movl $0x736570,0x8(%rsp)"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x26":{"j":"+0xab0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["zvire.h:38","fauna1.cpp:13"],"in":"Kocka::Inicializuj","code":{
"+0x2b":"lea 0x10(%rsp),%rdi",
"+0x30":"mov $0x61,%eax",
"+0x35":"movl $0x6b636f6b,0x18(%rsp)",
"+0x3d":"mov %ax,0x1c(%rsp)"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x42":{"j":"+0xab0","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["stdio.h:49","fauna1.cpp:16"],"in":"main","code":{
"+0x47":"mov <stdin>(%rip),%rdi"}},
{"at":["stdio.h:49","fauna1.cpp:16"],"in":"getchar","code":{
"+0x4e":"call <_IO_getc>"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x53":"xor %eax,%eax",
"+0x55":"add $0x28,%rsp",
"+0x59":"ret"}}]},
"Pes::Zvuky() const":{"a":"402040","code":[{"at":["fauna1.cpp:33"],"code":{"+0x0":"mov $0xb,%eax","+0x5":"ret"}}]},
"Kocka::Zvuky() const":{"a":"402050","code":[{"at":["fauna1.cpp:39"],"code":{"+0x0":"mov $0xc,%eax","+0x5":"ret"}}]},
"Zvire::Tisk() const":{
"a":"402360",
"code":[
{"at":["fauna1.cpp:17"],"code":{
"+0x0":"push %rbp"}},
{"at":["fauna1.cpp:19"],"code":{
"+0x1":"lea 0x8(%rdi),%rbp"}},
{"at":["zvire.h:17"],"code":{
"+0x5":"push %rbx",
"+0x6":"mov %rdi,%rbx"}},
{"at":["__string:355","zvire.h:19"],"in":"std::__1::char_traits<…>::length(char const*)","code":{
"+0x9":"mov %rbp,%rdi"}},
{"at":["zvire.h:17"],"code":{
"+0xc":"sub $0x18,%rsp"}},
{"at":["__string:355","zvire.h:19"],"in":"std::__1::char_traits<…>::length(char const*)","code":{
"+0x10":"call <_init+0xe8>"}},
{"at":["ostream:865","zvire.h:19"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0x15":"mov %rbp,%rsi",
"+0x18":"lea <std::__1::cout>(%rip),%rbp"}},
{"at":["__string:355","zvire.h:19"],"in":"std::__1::char_traits<…>::length(char const*)","code":{
"+0x1f":"mov %rax,%rdx"}},
{"at":["ostream:865","zvire.h:19"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0x22":"mov %rbp,%rdi",
"+0x25":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["zvire.h:20"],"code":{
"+0x2a":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x2d":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x30":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x32":"cmp $0xa,%eax",
"+0x35":{"j":"+0x70","t":"je <Zvire::Tisk() const+0x70>"}}},
{"at":["zvire.h:22"],"code":{
"+0x37":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x3a":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x3d":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x3f":"cmp $0xb,%eax",
"+0x42":{"j":"+0x91","t":"je <Zvire::Tisk() const+0x91>"}}},
{"at":["zvire.h:24"],"code":{
"+0x44":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x47":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x4a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x4c":"cmp $0xc,%eax",
"+0x4f":{"j":"+0xb2","t":"je <Zvire::Tisk() const+0xb2>"}}},
{"at":["ostream:791","zvire.h:26"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char)","code":{
"+0x51":"lea 0xf(%rsp),%rsi",
"+0x56":"mov %rbp,%rdi",
"+0x59":"mov $0x1,%edx",
"+0x5e":"movb $0xa,0xf(%rsp)",
"+0x63":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["zvire.h:27"],"code":{
"+0x68":"add $0x18,%rsp",
"+0x6c":"pop %rbx",
"+0x6d":"pop %rbp",
"+0x6e":"ret",
"+0x6f":"nop"}},
{"at":["ostream:865","zvire.h:21"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0x70":"mov %rbp,%rdi",
"+0x73":"mov $0x8,%edx",
"+0x78":"lea <_fini+0xaa8>(%rip),%rsi",
"+0x7f":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["zvire.h:22"],"code":{
"+0x84":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x87":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0x8a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0x8c":"cmp $0xb,%eax",
"+0x8f":{"j":"+0x44","t":"jne <Zvire::Tisk() const+0x44>"}}},
{"at":["ostream:865","zvire.h:23"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0x91":"mov %rbp,%rdi",
"+0x94":"mov $0x6,%edx",
"+0x99":"lea <_fini+0xab1>(%rip),%rsi",
"+0xa0":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["zvire.h:24"],"code":{
"+0xa5":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0xa8":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rbx,%rdi"},
"+0xab":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"},
"+0xad":"cmp $0xc,%eax",
"+0xb0":{"j":"+0x51","t":"jne <Zvire::Tisk() const+0x51>"}}},
{"at":["ostream:865","zvire.h:25"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0xb2":"mov $0x7,%edx",
"+0xb7":"lea <_fini+0xab8>(%rip),%rsi",
"+0xbe":"mov %rbp,%rdi",
"+0xc1":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>",
"+0xc6":{"j":"+0x51","t":"jmp <Zvire::Tisk() const+0x51>"}}}]}},
"library":"libc++",
"table_at":{"Kocka":"519578","Pes":"519560"}},
"fauna1/unoptimized":{
"functions":{
"main":{
"a":"22b9",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"sub $0x20,%rsp"}},
{"at":["fauna1.cpp:8"],"code":{
"+0x8":"lea -0x10(%rbp),%rax",
"+0xc":"mov %rax,%rdi",
"+0xf":"call <Pes::Pes()>"}},
{"at":["fauna1.cpp:9"],"code":{
"+0x14":"lea -0x20(%rbp),%rax",
"+0x18":"mov %rax,%rdi",
"+0x1b":"call <Kocka::Kocka()>"}},
{"at":["fauna1.cpp:11"],"code":{
"+0x20":"lea -0x10(%rbp),%rax",
"+0x24":"mov %rax,%rdi",
"+0x27":"call <Pes::Inicializuj()>"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x2c":"lea -0x10(%rbp),%rax",
"+0x30":"mov %rax,%rdi",
"+0x33":{"j":"+0xd3","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:13"],"code":{
"+0x38":"lea -0x20(%rbp),%rax",
"+0x3c":"mov %rax,%rdi",
"+0x3f":"call <Kocka::Inicializuj()>"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x44":"lea -0x20(%rbp),%rax",
"+0x48":"mov %rax,%rdi",
"+0x4b":{"j":"+0xd3","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:16"],"code":{
"+0x50":"call <getchar@plt>"}},
{"at":["fauna1.cpp:17"],"code":{
"+0x55":"mov $0x0,%eax"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x5a":"leave",
"+0x5b":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"237c",
"code":[
{"at":["zvire.h:15"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"mov %rdi,-0x8(%rbp)",
"+0x8":"mov $0xa,%eax",
"+0xd":"pop %rbp",
"+0xe":"ret"}}]},
"Zvire::Tisk() const":{
"a":"238c",
"code":[
{"at":["zvire.h:17"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"sub $0x10,%rsp",
"+0x8":"mov %rdi,-0x8(%rbp)"}},
{"at":["zvire.h:19"],"code":{
"+0xc":"mov -0x8(%rbp),%rax",
"+0x10":"add $0x8,%rax",
"+0x14":"mov %rax,%rsi",
"+0x17":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0x1e":"mov %rax,%rdi",
"+0x21":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:20"],"code":{
"+0x26":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x8(%rbp),%rax"},
"+0x2a":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x2d":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rdx"},
"+0x30":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x8(%rbp),%rax"},
"+0x34":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rax,%rdi"},
"+0x37":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rdx"},
"+0x39":"cmp $0xa,%eax",
"+0x3c":"sete %al",
"+0x3f":"test %al,%al",
"+0x41":{"j":"+0x5c","t":"je <Zvire::Tisk() const+0x5c>"}}},
{"at":["zvire.h:21"],"code":{
"+0x43":"lea <_IO_stdin_used+0x4>(%rip),%rax",
"+0x4a":"mov %rax,%rsi",
"+0x4d":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0x54":"mov %rax,%rdi",
"+0x57":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:22"],"code":{
"+0x5c":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x8(%rbp),%rax"},
"+0x60":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x63":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rdx"},
"+0x66":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x8(%rbp),%rax"},
"+0x6a":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rax,%rdi"},
"+0x6d":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rdx"},
"+0x6f":"cmp $0xb,%eax",
"+0x72":"sete %al",
"+0x75":"test %al,%al",
"+0x77":{"j":"+0x92","t":"je <Zvire::Tisk() const+0x92>"}}},
{"at":["zvire.h:23"],"code":{
"+0x79":"lea <_IO_stdin_used+0xd>(%rip),%rax",
"+0x80":"mov %rax,%rsi",
"+0x83":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:24"],"code":{
"+0x92":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x8(%rbp),%rax"},
"+0x96":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x99":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rdx"},
"+0x9c":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x8(%rbp),%rax"},
"+0xa0":{"kind":"table","note":"this, the object's address, passed in %rdi","role":"this","t":"mov %rax,%rdi"},
"+0xa3":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rdx"},
"+0xa5":"cmp $0xc,%eax",
"+0xa8":"sete %al",
"+0xab":"test %al,%al",
"+0xad":{"j":"+0xc8","t":"je <Zvire::Tisk() const+0xc8>"}}},
{"at":["zvire.h:25"],"code":{
"+0xaf":"lea <_IO_stdin_used+0x14>(%rip),%rax",
"+0xb6":"mov %rax,%rsi",
"+0xb9":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0xc0":"mov %rax,%rdi",
"+0xc3":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:26"],"code":{
"+0xc8":"mov $0xa,%esi",
"+0xcd":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0xd4":"mov %rax,%rdi",
"+0xd7":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)@plt>"}},
{"at":["zvire.h:27"],"code":{
"+0xdc":"nop",
"+0xdd":"leave",
"+0xde":"ret"}}]},
"Pes::Zvuky() const":{
"a":"2486",
"code":[
{"at":["zvire.h:33"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"mov %rdi,-0x8(%rbp)",
"+0x8":"mov $0xb,%eax",
"+0xd":"pop %rbp",
"+0xe":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"24b6",
"code":[
{"at":["zvire.h:39"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"mov %rdi,-0x8(%rbp)",
"+0x8":"mov $0xc,%eax",
"+0xd":"pop %rbp",
"+0xe":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"5ba0","Pes":"5bb8","Zvire":"5bd0"}},
"fauna1_early_zvuky/optimized":{
"functions":{
"main":{
"a":"4018b0",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"sub $0x18,%rsp"}},
{"at":["zvire.h:32","fauna1.cpp:11"],"in":"Pes::Inicializuj","code":{
"+0x4":"mov %rsp,%rdi",
"+0x7":"movl $0x736570,(%rsp)"}},
{"at":["fauna1.cpp:12"],"code":{
"+0xe":{"j":"+0xa80","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["zvire.h:38","fauna1.cpp:13"],"in":"Kocka::Inicializuj","code":{
"+0x13":"lea 0x8(%rsp),%rdi",
"+0x18":"mov $0x61,%eax",
"+0x1d":"movl $0x6b636f6b,0x8(%rsp)",
"+0x25":"mov %ax,0xc(%rsp)"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x2a":{"j":"+0xa80","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["stdio.h:49","fauna1.cpp:16"],"in":"main","code":{
"+0x2f":"mov <stdin>(%rip),%rdi"}},
{"at":["stdio.h:49","fauna1.cpp:16"],"in":"getchar","code":{
"+0x36":"call <_IO_getc>"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x3b":"xor %eax,%eax",
"+0x3d":"add $0x18,%rsp",
"+0x41":"ret"}}]},
"Zvire::Tisk() const":{
"a":"402330",
"code":[
{"at":["zvire.h:17"],"code":{
"+0x0":"push %rbx",
"+0x1":"mov %rdi,%rbx",
"+0x4":"sub $0x10,%rsp"}},
{"at":["__string:355","zvire.h:19"],"in":"std::__1::char_traits<…>::length(char const*)","code":{
"+0x8":"call <_init+0xe8>"}},
{"at":["ostream:865","zvire.h:19"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0xd":"mov %rbx,%rsi",
"+0x10":"lea <std::__1::cout>(%rip),%rbx"}},
{"at":["__string:355","zvire.h:19"],"in":"std::__1::char_traits<…>::length(char const*)","code":{
"+0x17":"mov %rax,%rdx"}},
{"at":["ostream:865","zvire.h:19"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0x1a":"mov %rbx,%rdi",
"+0x1d":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["ostream:865","zvire.h:21"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char const*)","code":{
"+0x22":"mov %rbx,%rdi",
"+0x25":"mov $0x8,%edx",
"+0x2a":"lea <_fini+0xb68>(%rip),%rsi",
"+0x31":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["ostream:791","zvire.h:26"],"in":"std::__1::basic_ostream<…>& std::__1::operator<< <…>(std::__1::basic_ostream<…>&, char)","code":{
"+0x36":"lea 0xf(%rsp),%rsi",
"+0x3b":"mov %rbx,%rdi",
"+0x3e":"mov $0x1,%edx",
"+0x43":"movb $0xa,0xf(%rsp)",
"+0x48":"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>"}},
{"at":["zvire.h:27"],"code":{
"+0x4d":"add $0x10,%rsp",
"+0x51":"pop %rbx",
"+0x52":"ret"}}]}},
"library":"libc++",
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
"table_at":{}},
"fauna1_early_zvuky/unoptimized":{
"functions":{
"main":{
"a":"22b9",
"code":[
{"at":["fauna1.cpp:7"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"sub $0x10,%rsp"}},
{"at":["fauna1.cpp:11"],"code":{
"+0x8":"lea -0x8(%rbp),%rax",
"+0xc":"mov %rax,%rdi",
"+0xf":"call <Pes::Inicializuj()>"}},
{"at":["fauna1.cpp:12"],"code":{
"+0x14":"lea -0x8(%rbp),%rax",
"+0x18":"mov %rax,%rdi",
"+0x1b":{"j":"+0xbb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:13"],"code":{
"+0x20":"lea -0x10(%rbp),%rax",
"+0x24":"mov %rax,%rdi",
"+0x27":"call <Kocka::Inicializuj()>"}},
{"at":["fauna1.cpp:14"],"code":{
"+0x2c":"lea -0x10(%rbp),%rax",
"+0x30":"mov %rax,%rdi",
"+0x33":{"j":"+0xbb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna1.cpp:16"],"code":{
"+0x38":"call <getchar@plt>"}},
{"at":["fauna1.cpp:17"],"code":{
"+0x3d":"mov $0x0,%eax"}},
{"at":["fauna1.cpp:18"],"code":{
"+0x42":"leave",
"+0x43":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"2364",
"code":[
{"at":["zvire.h:15"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"mov %rdi,-0x8(%rbp)",
"+0x8":"mov $0xa,%eax",
"+0xd":"pop %rbp",
"+0xe":"ret"}}]},
"Zvire::Tisk() const":{
"a":"2374",
"code":[
{"at":["zvire.h:17"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"sub $0x10,%rsp",
"+0x8":"mov %rdi,-0x8(%rbp)"}},
{"at":["zvire.h:19"],"code":{
"+0xc":"mov -0x8(%rbp),%rax",
"+0x10":"mov %rax,%rsi",
"+0x13":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0x1a":"mov %rax,%rdi",
"+0x1d":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:20"],"code":{
"+0x22":"mov -0x8(%rbp),%rax",
"+0x26":"mov %rax,%rdi",
"+0x29":{"j":"-0x10","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x2e":"cmp $0xa,%eax",
"+0x31":"sete %al",
"+0x34":"test %al,%al",
"+0x36":{"j":"+0x51","t":"je <Zvire::Tisk() const+0x51>"}}},
{"at":["zvire.h:21"],"code":{
"+0x38":"lea <_IO_stdin_used+0x4>(%rip),%rax",
"+0x3f":"mov %rax,%rsi",
"+0x42":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0x49":"mov %rax,%rdi",
"+0x4c":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:22"],"code":{
"+0x51":"mov -0x8(%rbp),%rax",
"+0x55":"mov %rax,%rdi",
"+0x58":{"j":"-0x10","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x5d":"cmp $0xb,%eax",
"+0x60":"sete %al",
"+0x63":"test %al,%al",
"+0x65":{"j":"+0x80","t":"je <Zvire::Tisk() const+0x80>"}}},
{"at":["zvire.h:23"],"code":{
"+0x67":"lea <_IO_stdin_used+0xd>(%rip),%rax",
"+0x6e":"mov %rax,%rsi",
"+0x71":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0x78":"mov %rax,%rdi",
"+0x7b":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:24"],"code":{
"+0x80":"mov -0x8(%rbp),%rax",
"+0x84":"mov %rax,%rdi",
"+0x87":{"j":"-0x10","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x8c":"cmp $0xc,%eax",
"+0x8f":"sete %al",
"+0x92":"test %al,%al",
"+0x94":{"j":"+0xaf","t":"je <Zvire::Tisk() const+0xaf>"}}},
{"at":["zvire.h:25"],"code":{
"+0x96":"lea <_IO_stdin_used+0x14>(%rip),%rax",
"+0x9d":"mov %rax,%rsi",
"+0xa0":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0xa7":"mov %rax,%rdi",
"+0xaa":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)@plt>"}},
{"at":["zvire.h:26"],"code":{
"+0xaf":"mov $0xa,%esi",
"+0xb4":"lea <std::cout@GLIBCXX_3.4>(%rip),%rax",
"+0xbb":"mov %rax,%rdi",
"+0xbe":"call <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char)@plt>"}},
{"at":["zvire.h:27"],"code":{
"+0xc3":"nop",
"+0xc4":"leave",
"+0xc5":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"became direct",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:20",
"now":"direct: Zvire::Zvuky() const",
"was":"through the table"},
{
"caller":"",
"change":"became direct",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:22",
"now":"direct: Zvire::Zvuky() const",
"was":"through the table"},
{
"caller":"",
"change":"became direct",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:24",
"now":"direct: Zvire::Zvuky() const",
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
"table_at":{}},
"fauna_b/optimized":{
"functions":{
"main::{lambda()#1}::_FUN() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbx,%rdi",
"+0x7":"je 401117 <main::{lambda()"}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbp,%rdi",
"+0x1a":"call <_Unwind_Resume>"}}]},
"tri_zvirata() [clone .cold]":{
"a":"40111f",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbx,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbp,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbx,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbp,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbx,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbp,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"main::{lambda()#1}::_FUN()":{
"a":"4018f0",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x2":"lea <(anonymous namespace)::zvire+0x10>(%rip),%r12"}},
{"at":["fauna_b.cpp:14"],"code":{
"+0x9":"push %rbp",
"+0xa":"push %rbx",
"+0xb":"sub $0x20,%rsp"}},
{"at":["fauna_b.cpp:15","fauna_b.cpp:19"],"in":"main::{lambda()#1}::_FUN","code":{
"+0xf":{"j":"+0x220","t":"call <tri_zvirata()>"}}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x14":"mov <(anonymous namespace)::zvire>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x1b":"mov <(anonymous namespace)::zvire+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x22":"cmp %r12,%rcx",
"+0x25":"je 401928 <main::{lambda()",
"+0x27":"mov <(anonymous namespace)::zvire+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2e":"cmp $0x6,%rax",
"+0x32":"jbe 4019c8 <main::{lambda()"}},
{"at":["stl_function.h:457","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x38":"lea <_fini+0x3c8>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3f":"cmp %rcx,%rsi",
"+0x42":"jae 401a28 <main::{lambda()"}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x48":"movl $0x7269765a,(%rcx)",
"+0x4e":"movl $0x20206572,0x3(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x55":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5c":"movq $0x7,<(anonymous namespace)::zvire+0x8>(%rip)"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x67":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x6c":"movb $0x0,0x7(%rbx)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x70":"lea 0x10(%rsp),%rbx"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0x75":"mov <(anonymous namespace)::zvire+0x8>(%rip),%rdi",
"+0x7c":"mov <(anonymous namespace)::zvire>(%rip),%rsi",
"+0x83":"mov %rbx,%rcx"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x86":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x8a":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x92":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9b":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa3":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"Zvire::Tisk() const","code":{
"+0xa8":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xad":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb1":"cmp %rbx,%rdi",
"+0xb4":"je 4019b4 <main::{lambda()"}},
{"at":["basic_string.h:292","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb6":"mov 0x10(%rsp),%rax",
"+0xbb":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbf":"call <operator delete(void*, unsigned long)>"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0xc4":"add $0x20,%rsp",
"+0xc8":"pop %rbx",
"+0xc9":"pop %rbp",
"+0xca":"pop %r12"}},
{"at":["fauna_b.cpp:18","fauna_b.cpp:19"],"in":"operator()","code":{
"+0xcc":"jmp <cekej()>",
"+0xd1":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xd8":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xdc":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xe0":"cmp $0x7,%rbp",
"+0xe4":"ja 4019e0 <main::{lambda()"}},
{"at":["basic_string.tcc:327","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0xe6":"mov $0x7,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0xeb":"mov $0x8,%edi"}},
{"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0xf0":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xf5":"mov <(anonymous namespace)::zvire>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xfc":"movl $0x7269765a,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x102":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x105":"movl $0x20206572,0x3(%rax)"}},
{"at":["basic_string.h:285","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x10c":"cmp %r12,%rdi",
"+0x10f":"je 401a11 <main::{lambda()"}},
{"at":["basic_string.h:292","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x111":"mov <(anonymous namespace)::zvire+0x10>(%rip),%rax",
"+0x118":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x11c":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x121":"mov %rbx,<(anonymous namespace)::zvire>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x128":"mov %rbp,<(anonymous namespace)::zvire+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x12f":"jmp 40194c <main::{lambda()",
"+0x134":"nopl 0x0(%rax)"}},
{"at":["basic_string.h:411","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x138":"lea (%rcx,%rdx,1),%rax",
"+0x13c":"cmp %rsi,%rax",
"+0x13f":"jb 401938 <main::{lambda()"}},
{"at":["basic_string.tcc:513","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x145":"cmp $0x6,%rdx",
"+0x149":"ja 401938 <main::{lambda()"}},
{"at":["basic_string.tcc:519","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x14f":"lea <_fini+0x3cf>(%rip),%rdi",
"+0x156":"cmp %rdi,%rax",
"+0x159":"jae 401938 <main::{lambda()"}},
{"at":["basic_string.tcc:521","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x15f":"cmp %rax,%rsi",
"+0x162":"jb 401a70 <main::{lambda()"}},
{"at":["basic_string.tcc:525","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x164":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x167":"mov 0x7(%rsi),%edx",
"+0x16a":"mov %edx,(%rcx)",
"+0x16c":"mov 0xa(%rsi),%eax",
"+0x16f":"mov %eax,0x3(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x172":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x179":"jmp 40194c <main::{lambda()",
"+0x17e":"xchg %ax,%ax"}},
{"at":["basic_string.tcc:530","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x180":"sub %rsi,%rax",
"+0x183":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x186":"cmp $0x1,%rax",
"+0x18a":"je 401aad <main::{lambda()"}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x18c":"mov %rcx,%rdi",
"+0x18f":"mov %rax,%rdx",
"+0x192":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x197":"mov $0x7,%edx",
"+0x19c":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x19f":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x1a2":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x1a6":"cmp $0x1,%rdx",
"+0x1aa":"je 401ac4 <main::{lambda()"}},
{"at":["char_traits.h:425","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1ac":"test %rdx,%rdx",
"+0x1af":"jne 401ab9 <main::{lambda()"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1b1":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1b8":"jmp 40194c <main::{lambda()"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1bd":"movb $0x5a,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x1c0":"lea 0x1(%rcx),%rdi",
"+0x1c4":"mov $0x6,%edx",
"+0x1c9":"lea 0x7(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1cd":"call <_init+0x38>",
"+0x1d2":"jmp 401aa1 <main::{lambda()"}},
{"at":["char_traits.h:354","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d4":"movzbl 0x7(%rax),%eax",
"+0x1d8":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1da":"mov <(anonymous namespace)::zvire>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:13","fauna_b.cpp:16","fauna_b.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e1":"jmp 40194c <main::{lambda()"}},
{"at":["basic_string.h:234","zvire.h:20","fauna_b.cpp:17","fauna_b.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1e6":"mov %rax,%rbp",
"+0x1e9":"jmp 401100 <main::{lambda()"}}]},
"tri_zvirata()":{
"a":"401b10",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x218","t":"jbe <tri_zvirata()+0x218>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x3d8>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x280","t":"jae <tri_zvirata()+0x280>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%esi",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %si,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x66":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x6b":"movb $0x0,0x6(%rbx)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x6f":"lea 0x10(%rsp),%rbx"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi",
"+0x7b":"mov <(anonymous namespace)::pes>(%rip),%rsi",
"+0x82":"mov %rbx,%rcx"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x91":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9a":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa2":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xac":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb0":"cmp %rbx,%rdi",
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb5":"mov 0x10(%rsp),%rax",
"+0xba":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbe":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc3":"mov $0x20,%edi",
"+0xc8":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xcd":"lea <_fini+0x3c8>(%rip),%rcx"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xd4":"lea 0x10(%rax),%rdx"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xd8":"movq $0x0,0x8(%rax)"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe0":"mov %rdx,(%rax)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xe3":"movb $0x0,0x10(%rax)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xe7":"cmp %rcx,%rdx",
"+0xea":{"j":"+0x380","t":"je <tri_zvirata()+0x380>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xf0":"movl $0x7269765a,0x10(%rax)",
"+0xf7":"movl $0x20206572,0x3(%rdx)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xfe":"movq $0x7,0x8(%rax)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x106":"mov %rbx,%rcx"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x109":"movb $0x0,0x7(%rdx)"}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x10d":"mov (%rax),%rsi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x110":"mov $0x7,%edx",
"+0x115":"mov 0x8(%rax),%rdi"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x119":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11d":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x125":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x12e":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x136":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x13b":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x140":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x144":"cmp %rbx,%rdi",
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x149":"mov 0x10(%rsp),%rax",
"+0x14e":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x152":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x157":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x15e":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x165":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x16c":"cmp %r13,%rcx",
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x178":"cmp $0x7,%rax",
"+0x17c":{"j":"+0x2d0","t":"jbe <tri_zvirata()+0x2d0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x182":"lea <_fini+0x3df>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x189":"cmp %rcx,%rsi",
"+0x18c":{"j":"+0x330","t":"jae <tri_zvirata()+0x330>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x192":"movabs $0x202020616b636f4b,%rax",
"+0x19c":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x19f":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1a6":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x1ab":"mov $0x6,%edx",
"+0x1b0":"mov %rbx,%rcx",
"+0x1b3":"mov %rbp,%rsi"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b6":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c1":"movb $0x0,0x8(%rbp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1c5":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1cc":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1d0":"movl $0x756f6e6d,0x10(%rsp)",
"+0x1d8":"mov %ax,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1dd":"movq $0x6,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e6":"movb $0x0,0x16(%rsp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1eb":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1f4":"cmp %rbx,%rdi",
"+0x1f7":{"j":"+0x207","t":"je <tri_zvirata()+0x207>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f9":"mov 0x10(%rsp),%rax",
"+0x1fe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x202":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x207":"add $0x28,%rsp",
"+0x20b":"pop %rbx",
"+0x20c":"pop %rbp",
"+0x20d":"pop %r12",
"+0x20f":"pop %r13",
"+0x211":"ret",
"+0x212":"nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x21c":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x220":"cmp $0x6,%rbp",
"+0x224":{"j":"+0x230","t":"ja <tri_zvirata()+0x230>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x226":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x22b":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x230":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x235":"mov <(anonymous namespace)::pes>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x23c":"mov $0x2020,%edx",
"+0x241":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x247":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x24a":"mov %dx,0x4(%rax)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x24e":"cmp %r12,%rdi",
"+0x251":{"j":"+0x263","t":"je <tri_zvirata()+0x263>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x253":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax",
"+0x25a":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x25e":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x263":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x26a":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x271":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x276":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x280":"lea (%rcx,%rdx,1),%rax",
"+0x284":"cmp %rsi,%rax",
"+0x287":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x28d":"cmp $0x5,%rdx",
"+0x291":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"lea <_fini+0x3de>(%rip),%rdi",
"+0x29e":"cmp %rdi,%rax",
"+0x2a1":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a7":"cmp %rax,%rsi",
"+0x2aa":{"j":"+0x3a8","t":"jb <tri_zvirata()+0x3a8>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b3":"mov 0x6(%rsi),%edx",
"+0x2b6":"mov %edx,(%rcx)",
"+0x2b8":"movzwl 0xa(%rsi),%eax",
"+0x2bc":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2c0":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2cc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d9":"cmp $0x8,%r12",
"+0x2dd":{"j":"+0x2ea","t":"ja <tri_zvirata()+0x2ea>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2df":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2e5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2ea":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ef":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2f6":"mov %rax,%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2f9":"movabs $0x202020616b636f4b,%rax",
"+0x303":"mov %rax,0x0(%rbp)"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x307":"cmp %r13,%rdi",
"+0x30a":{"j":"+0x31c","t":"je <tri_zvirata()+0x31c>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x30c":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax",
"+0x313":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x317":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x31c":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x323":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x32f":"nop"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x330":"lea (%rcx,%rdx,1),%rax",
"+0x334":"cmp %rsi,%rax",
"+0x337":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x33d":"cmp $0x7,%rdx",
"+0x341":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"lea <_fini+0x3e7>(%rip),%rdi",
"+0x34e":"cmp %rdi,%rax",
"+0x351":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x357":"cmp %rax,%rsi",
"+0x35a":{"j":"+0x3f0","t":"jb <tri_zvirata()+0x3f0>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x360":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x363":"mov 0x8(%rsi),%rax",
"+0x367":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x36a":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x371":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x376":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x380":"lea <_fini+0x3cf>(%rip),%rcx",
"+0x387":"cmp %rcx,%rdx",
"+0x38a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x390":"mov 0x17(%rax),%esi",
"+0x393":"mov 0x1a(%rax),%ecx",
"+0x396":"mov %esi,0x10(%rax)",
"+0x399":"mov %ecx,0x3(%rdx)",
"+0x39c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x3a1":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3a8":"sub %rsi,%rax",
"+0x3ab":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3ae":"cmp $0x1,%rax",
"+0x3b2":{"j":"+0x43f","t":"je <tri_zvirata()+0x43f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3b8":"mov %rcx,%rdi",
"+0x3bb":"mov %rax,%rdx",
"+0x3be":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3c3":"mov $0x6,%edx",
"+0x3c8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3cb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3ce":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3d2":"cmp $0x1,%rdx",
"+0x3d6":{"j":"+0x42d","t":"je <tri_zvirata()+0x42d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d8":"test %rdx,%rdx",
"+0x3db":{"j":"+0x44b","t":"jne <tri_zvirata()+0x44b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3dd":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3e4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3e9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f0":"sub %rsi,%rax",
"+0x3f3":"mov %rax,%rbp"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3f6":"cmp $0x1,%rax",
"+0x3fa":{"j":"+0x468","t":"je <tri_zvirata()+0x468>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3fc":"mov %rcx,%rdi",
"+0x3ff":"mov %rax,%rdx",
"+0x402":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x407":"mov $0x8,%edx",
"+0x40c":"sub %rbp,%rdx"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x40f":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x412":"lea (%rax,%rbp,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x416":"cmp $0x1,%rdx",
"+0x41a":{"j":"+0x456","t":"je <tri_zvirata()+0x456>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x41c":"test %rdx,%rdx",
"+0x41f":{"j":"+0x474","t":"jne <tri_zvirata()+0x474>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x421":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x428":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42d":"movzbl 0x6(%rax),%eax",
"+0x431":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x433":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x442":"lea 0x1(%rcx),%rdi",
"+0x446":"mov $0x5,%edx",
"+0x44b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x44f":"call <_init+0x38>",
"+0x454":{"j":"+0x3dd","t":"jmp <tri_zvirata()+0x3dd>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x456":"movzbl 0x8(%rax),%eax",
"+0x45a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x45c":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x463":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x468":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x46b":"lea 0x1(%rcx),%rdi",
"+0x46f":"mov $0x7,%edx",
"+0x474":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x478":"call <_init+0x38>",
"+0x47d":{"j":"+0x421","t":"jmp <tri_zvirata()+0x421>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbp",
"+0x482":{"j":"-0x9f1","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x487":"mov %rax,%rbp",
"+0x48a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x48f":"mov %rax,%rbp",
"+0x492":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna_b/unoptimized":{
"functions":{
"main::{lambda()#1}::operator()() const":{
"a":"32ea",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"sub $0x10,%rsp",
"+0x8":"mov %rdi,-0x8(%rbp)"}},
{"at":["fauna_b.cpp:15"],"code":{
"+0xc":{"j":"+0x1637","t":"call <tri_zvirata()>"}}},
{"at":["fauna_b.cpp:16"],"code":{
"+0x11":"lea <(anonymous namespace)::zvire>(%rip),%rax",
"+0x18":"mov %rax,%rdi",
"+0x1b":"call <Zvire::Inicializuj()>"}},
{"at":["fauna_b.cpp:17"],"code":{
"+0x20":"lea <(anonymous namespace)::zvire>(%rip),%rax",
"+0x27":"mov %rax,%rdi",
"+0x2a":{"j":"+0x2e4","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["fauna_b.cpp:18"],"code":{
"+0x2f":"call <cekej()>"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x34":"nop",
"+0x35":"leave",
"+0x36":"ret"}}]},
"main::{lambda()#1}::_FUN()":{
"a":"3321",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x4":"mov $0x0,%edi",
"+0x9":"call 32ea <main::{lambda()",
"+0xe":"pop %rbp",
"+0xf":"ret"}}]},
"main::{lambda()#1}::operator void (*)()() const":{
"a":"3332",
"code":[
{"at":["fauna_b.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"mov %rdi,-0x8(%rbp)"}},
{"at":["fauna_b.cpp:19"],"code":{
"+0x8":"lea <main::{lambda()#1}::_FUN()>(%rip),%rax",
"+0xf":"pop %rbp",
"+0x10":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"3564",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x10>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"35ce",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":"lea -0x40(%rbp),%rax",
"+0x15":"mov -0x48(%rbp),%rdx",
"+0x19":"mov %rdx,%rsi",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"-0x6a","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:19"],"code":{
"+0x24":"lea -0x40(%rbp),%rax",
"+0x28":"mov %rax,%rdi",
"+0x2b":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x30":"mov %rax,%r12",
"+0x33":"mov %rdx,%r13",
"+0x36":"mov -0x48(%rbp),%rax",
"+0x3a":"mov %rax,%rdi",
"+0x3d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x42":"mov %rax,%rcx",
"+0x45":"mov %rdx,%rbx",
"+0x48":"mov %rcx,%rsi",
"+0x4b":"mov %rdx,%rax",
"+0x4e":"mov %r12,%rdx",
"+0x51":"mov %r13,%rcx",
"+0x54":"mov %rsi,%rdi",
"+0x57":"mov %rax,%rsi",
"+0x5a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x5f":"lea -0x40(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x6b":{"j":"+0x87","t":"jmp <Zvire::Tisk() const+0x87>"},
"+0x6d":"mov %rax,%rbx",
"+0x70":"lea -0x40(%rbp),%rax",
"+0x74":"mov %rax,%rdi",
"+0x77":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x7c":"mov %rbx,%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <_Unwind_Resume@plt>",
"+0x87":"add $0x38,%rsp",
"+0x8b":"pop %rbx",
"+0x8c":"pop %r12",
"+0x8e":"pop %r13",
"+0x90":"pop %rbp",
"+0x91":"ret"}}]},
"tri_zvirata()":{
"a":"4921",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x23":"mov %rax,%rdi",
"+0x26":{"j":"-0x1353","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x2b":"mov $0x20,%edi",
"+0x30":"call <operator new(unsigned long)>",
"+0x35":"mov %rax,%rbx",
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <Zvire::Zvire()>",
"+0x40":"mov %rbx,-0x28(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x44":"mov -0x28(%rbp),%rax",
"+0x48":"mov %rax,%rdi",
"+0x4b":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x50":"mov -0x28(%rbp),%rax",
"+0x54":"mov %rax,%rdi",
"+0x57":{"j":"-0x1353","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x5c":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x6b":"lea -0x50(%rbp),%rax",
"+0x6f":"lea <(anonymous namespace)::kocka>(%rip),%rdx",
"+0x76":"mov %rdx,%rsi",
"+0x79":"mov %rax,%rdi",
"+0x7c":{"j":"+0x1e3","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":"lea -0x50(%rbp),%rax",
"+0x85":"mov %rax,%rdi",
"+0x88":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8d":"mov %rax,%r12",
"+0x90":"mov %rdx,%r13",
"+0x93":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x9a":"mov %rax,%rdi",
"+0x9d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0xa2":"mov %rax,%rcx",
"+0xa5":"mov %rdx,%rbx",
"+0xa8":"mov %rcx,%rsi",
"+0xab":"mov %rdx,%rax",
"+0xae":"mov %r12,%rdx",
"+0xb1":"mov %r13,%rcx",
"+0xb4":"mov %rsi,%rdi",
"+0xb7":"mov %rax,%rsi",
"+0xba":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xbf":"lea -0x50(%rbp),%rax",
"+0xc3":"mov %rax,%rdi",
"+0xc6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xcd":"mov %rax,%rbx",
"+0xd0":"lea -0x50(%rbp),%rax",
"+0xd4":"mov %rax,%rdi",
"+0xd7":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xdc":"mov %rbx,%rax",
"+0xdf":"mov %rax,%rdi",
"+0xe2":"call <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xe7":"add $0x38,%rsp",
"+0xeb":"pop %rbx",
"+0xec":"pop %r12",
"+0xee":"pop %r13",
"+0xf0":"pop %rbp",
"+0xf1":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"4b04",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0xa8>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"table_at":{}},
"fauna_cat_through_tisk/optimized":{
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbx,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbp,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbx,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbp,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbx,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbp,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"4018b0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x60e>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%edx",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %dx,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x66":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x6b":"movb $0x0,0x6(%rbx)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x6f":"lea 0x10(%rsp),%rbx"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi",
"+0x7b":"mov <(anonymous namespace)::pes>(%rip),%rsi",
"+0x82":"mov %rbx,%rcx"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x91":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9a":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa2":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xac":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb0":"cmp %rbx,%rdi",
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb5":"mov 0x10(%rsp),%rax",
"+0xba":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbe":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc3":"mov $0x20,%edi",
"+0xc8":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xcd":"lea <_fini+0x615>(%rip),%rcx"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xd4":"lea 0x10(%rax),%rdx"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xd8":"movq $0x0,0x8(%rax)"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe0":"mov %rdx,(%rax)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xe3":"movb $0x0,0x10(%rax)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xe7":"cmp %rcx,%rdx",
"+0xea":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xf0":"movl $0x7269765a,0x10(%rax)",
"+0xf7":"movl $0x20206572,0x3(%rdx)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xfe":"movq $0x7,0x8(%rax)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x106":"mov %rbx,%rcx"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x109":"movb $0x0,0x7(%rdx)"}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x10d":"mov (%rax),%rsi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x110":"mov $0x7,%edx",
"+0x115":"mov 0x8(%rax),%rdi"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x119":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11d":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x125":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x12e":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x136":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x13b":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x140":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x144":"cmp %rbx,%rdi",
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x149":"mov 0x10(%rsp),%rax",
"+0x14e":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x152":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x157":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x15e":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x165":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x16c":"cmp %r13,%rcx",
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x178":"cmp $0x7,%rax",
"+0x17c":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x182":"lea <_fini+0x61d>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x189":"cmp %rcx,%rsi",
"+0x18c":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x192":"movabs $0x202020616b636f4b,%rax",
"+0x19c":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x19f":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["zvire.h:19","beh.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1a6":"mov $0x7,%edx",
"+0x1ab":"mov %rbx,%rcx",
"+0x1ae":"mov %rbp,%rsi"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b1":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1bc":"movb $0x0,0x8(%rbp)"}},
{"at":["zvire.h:19","beh.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1c0":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1c7":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1cf":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1d3":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1db":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e4":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1e9":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1ee":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1f2":"cmp %rbx,%rdi",
"+0x1f5":{"j":"+0x205","t":"je <tri_zvirata()+0x205>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f7":"mov 0x10(%rsp),%rax",
"+0x1fc":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x200":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x205":"add $0x28,%rsp",
"+0x209":"pop %rbx",
"+0x20a":"pop %rbp",
"+0x20b":"pop %r12",
"+0x20d":"pop %r13",
"+0x20f":"ret"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x210":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x214":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"cmp $0x6,%rbp",
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x21e":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x223":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x228":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x22d":"mov <(anonymous namespace)::pes>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x234":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x23a":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x23d":"mov $0x2020,%eax",
"+0x242":"mov %ax,0x4(%rbx)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x246":"cmp %r12,%rdi",
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x24b":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax",
"+0x252":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x256":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x25b":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x262":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x270":"lea (%rcx,%rdx,1),%rax",
"+0x274":"cmp %rsi,%rax",
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x27d":"cmp $0x5,%rdx",
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x287":"lea <_fini+0x614>(%rip),%rdi",
"+0x28e":"cmp %rdi,%rax",
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"cmp %rax,%rsi",
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2a3":"mov 0x6(%rsi),%edx",
"+0x2a6":"mov %edx,(%rcx)",
"+0x2a8":"movzwl 0xa(%rsi),%eax",
"+0x2ac":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2b0":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c9":"cmp $0x8,%r12",
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2cf":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2da":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2df":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2e6":"mov %rax,%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2e9":"movabs $0x202020616b636f4b,%rax",
"+0x2f3":"mov %rax,0x0(%rbp)"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2f7":"cmp %r13,%rdi",
"+0x2fa":{"j":"+0x30c","t":"je <tri_zvirata()+0x30c>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2fc":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax",
"+0x303":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x307":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x30c":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x313":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x31a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x31f":"nop"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x320":"lea (%rcx,%rdx,1),%rax",
"+0x324":"cmp %rsi,%rax",
"+0x327":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32d":"cmp $0x7,%rdx",
"+0x331":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x337":"lea <_fini+0x625>(%rip),%rdi",
"+0x33e":"cmp %rdi,%rax",
"+0x341":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"cmp %rax,%rsi",
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x350":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x353":"mov 0x8(%rsi),%rax",
"+0x357":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x35a":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x361":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x366":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x370":"lea <_fini+0x61c>(%rip),%rcx",
"+0x377":"cmp %rcx,%rdx",
"+0x37a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x380":"mov 0x17(%rax),%esi",
"+0x383":"mov 0x1a(%rax),%ecx",
"+0x386":"mov %esi,0x10(%rax)",
"+0x389":"mov %ecx,0x3(%rdx)",
"+0x38c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x391":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x398":"sub %rsi,%rax",
"+0x39b":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x39e":"cmp $0x1,%rax",
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3a8":"mov %rcx,%rdi",
"+0x3ab":"mov %rax,%rdx",
"+0x3ae":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3b3":"mov $0x6,%edx",
"+0x3b8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3bb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3be":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3c2":"cmp $0x1,%rdx",
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3c8":"test %rdx,%rdx",
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3cd":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3e0":"sub %rsi,%rax",
"+0x3e3":"mov %rax,%rbp"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3e6":"cmp $0x1,%rax",
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ec":"mov %rcx,%rdi",
"+0x3ef":"mov %rax,%rdx",
"+0x3f2":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f7":"mov $0x8,%edx",
"+0x3fc":"sub %rbp,%rdx"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ff":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x402":"lea (%rax,%rbp,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x406":"cmp $0x1,%rdx",
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x40c":"test %rdx,%rdx",
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x411":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x418":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x41d":"movzbl 0x6(%rax),%eax",
"+0x421":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x423":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x432":"lea 0x1(%rcx),%rdi",
"+0x436":"mov $0x5,%edx",
"+0x43b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x43f":"call <_init+0x38>",
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x446":"movzbl 0x8(%rax),%eax",
"+0x44a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x44c":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x453":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x458":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x45b":"lea 0x1(%rcx),%rdi",
"+0x45f":"mov $0x7,%edx",
"+0x464":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x468":"call <_init+0x38>",
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46f":"mov %rax,%rbp",
"+0x472":{"j":"-0x7b0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x477":"mov %rax,%rbp",
"+0x47a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbp",
"+0x482":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]}},
"library":"libstdc++",
"pairs":[],
"table_at":{}},
"fauna_cat_through_tisk/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x18,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0x9":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x10":"mov %rax,%rdi",
"+0x13":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x18":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x1f":"mov %rax,%rdi",
"+0x22":{"j":"+0x31c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x27":"mov $0x20,%edi",
"+0x2c":"call <operator new(unsigned long)>",
"+0x31":"mov %rax,%rbx",
"+0x34":"mov %rbx,%rdi",
"+0x37":"call <Zvire::Zvire()>",
"+0x3c":"mov %rbx,-0x18(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x40":"mov -0x18(%rbp),%rax",
"+0x44":"mov %rax,%rdi",
"+0x47":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x4c":"mov -0x18(%rbp),%rax",
"+0x50":"mov %rax,%rdi",
"+0x53":{"j":"+0x31c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x58":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x5f":"mov %rax,%rdi",
"+0x62":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x67":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":{"j":"+0x31c","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:24"],"code":{
"+0x76":"nop",
"+0x77":"mov -0x8(%rbp),%rbx",
"+0x7b":"leave",
"+0x7c":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"3600",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x18>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"366a",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":"lea -0x40(%rbp),%rax",
"+0x15":"mov -0x48(%rbp),%rdx",
"+0x19":"mov %rdx,%rsi",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"-0x6a","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:19"],"code":{
"+0x24":"lea -0x40(%rbp),%rax",
"+0x28":"mov %rax,%rdi",
"+0x2b":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x30":"mov %rax,%r12",
"+0x33":"mov %rdx,%r13",
"+0x36":"mov -0x48(%rbp),%rax",
"+0x3a":"mov %rax,%rdi",
"+0x3d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x42":"mov %rax,%rcx",
"+0x45":"mov %rdx,%rbx",
"+0x48":"mov %rcx,%rsi",
"+0x4b":"mov %rdx,%rax",
"+0x4e":"mov %r12,%rdx",
"+0x51":"mov %r13,%rcx",
"+0x54":"mov %rsi,%rdi",
"+0x57":"mov %rax,%rsi",
"+0x5a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x5f":"lea -0x40(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x6b":{"j":"+0x87","t":"jmp <Zvire::Tisk() const+0x87>"},
"+0x6d":"mov %rax,%rbx",
"+0x70":"lea -0x40(%rbp),%rax",
"+0x74":"mov %rax,%rdi",
"+0x77":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x7c":"mov %rbx,%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <_Unwind_Resume@plt>",
"+0x87":"add $0x38,%rsp",
"+0x8b":"pop %rbx",
"+0x8c":"pop %r12",
"+0x8e":"pop %r13",
"+0x90":"pop %rbp",
"+0x91":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"unchanged",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:18",
"now":"direct: Zvire::Zvuky() const",
"was":"direct: Zvire::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:16",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:20",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"another function, called the same way",
"fn":"tri_zvirata()",
"line":"beh.cpp:23",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Kocka::Zvuky() const"}],
"table_at":{}},
"fauna_dog_zvuky/optimized":{
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbx,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbp,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbx,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbp,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbx,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbp,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"4018b0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x10>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x218","t":"jbe <tri_zvirata()+0x218>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x60e>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x280","t":"jae <tri_zvirata()+0x280>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%esi",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %si,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x66":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x6b":"movb $0x0,0x6(%rbx)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x6f":"lea 0x10(%rsp),%rbx"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi",
"+0x7b":"mov <(anonymous namespace)::pes>(%rip),%rsi",
"+0x82":"mov %rbx,%rcx"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x91":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9a":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa2":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xac":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb0":"cmp %rbx,%rdi",
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb5":"mov 0x10(%rsp),%rax",
"+0xba":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbe":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc3":"mov $0x20,%edi",
"+0xc8":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xcd":"lea <_fini+0x615>(%rip),%rcx"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xd4":"lea 0x10(%rax),%rdx"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xd8":"movq $0x0,0x8(%rax)"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe0":"mov %rdx,(%rax)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xe3":"movb $0x0,0x10(%rax)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xe7":"cmp %rcx,%rdx",
"+0xea":{"j":"+0x380","t":"je <tri_zvirata()+0x380>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xf0":"movl $0x7269765a,0x10(%rax)",
"+0xf7":"movl $0x20206572,0x3(%rdx)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xfe":"movq $0x7,0x8(%rax)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x106":"mov %rbx,%rcx"}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x109":"movb $0x0,0x7(%rdx)"}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x10d":"mov (%rax),%rsi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x110":"mov $0x7,%edx",
"+0x115":"mov 0x8(%rax),%rdi"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x119":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11d":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x125":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x12e":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x136":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x13b":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x140":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x144":"cmp %rbx,%rdi",
"+0x147":{"j":"+0x157","t":"je <tri_zvirata()+0x157>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x149":"mov 0x10(%rsp),%rax",
"+0x14e":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x152":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x157":"mov <(anonymous namespace)::kocka>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x15e":"lea <(anonymous namespace)::kocka+0x10>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x165":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x16c":"cmp %r13,%rcx",
"+0x16f":{"j":"+0x182","t":"je <tri_zvirata()+0x182>"},
"+0x171":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x178":"cmp $0x7,%rax",
"+0x17c":{"j":"+0x2d0","t":"jbe <tri_zvirata()+0x2d0>"}}},
{"at":["stl_function.h:457","zvire.h:32","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x182":"lea <_fini+0x61d>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x189":"cmp %rcx,%rsi",
"+0x18c":{"j":"+0x330","t":"jae <tri_zvirata()+0x330>"}}},
{"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x192":"movabs $0x202020616b636f4b,%rax",
"+0x19c":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x19f":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1a6":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x1ab":"mov $0x6,%edx",
"+0x1b0":"mov %rbx,%rcx",
"+0x1b3":"mov %rbp,%rsi"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1b6":"movq $0x8,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c1":"movb $0x0,0x8(%rbp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1c5":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["basic_string.h:200","zvire.h:33","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1cc":"mov %rbx,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1d0":"movl $0x756f6e6d,0x10(%rsp)",
"+0x1d8":"mov %ax,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:33","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1dd":"movq $0x6,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:33","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e6":"movb $0x0,0x16(%rsp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1eb":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1f4":"cmp %rbx,%rdi",
"+0x1f7":{"j":"+0x207","t":"je <tri_zvirata()+0x207>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f9":"mov 0x10(%rsp),%rax",
"+0x1fe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x202":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x207":"add $0x28,%rsp",
"+0x20b":"pop %rbx",
"+0x20c":"pop %rbp",
"+0x20d":"pop %r12",
"+0x20f":"pop %r13",
"+0x211":"ret",
"+0x212":"nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x21c":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x220":"cmp $0x6,%rbp",
"+0x224":{"j":"+0x230","t":"ja <tri_zvirata()+0x230>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x226":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x22b":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x230":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x235":"mov <(anonymous namespace)::pes>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x23c":"mov $0x2020,%edx",
"+0x241":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x247":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x24a":"mov %dx,0x4(%rax)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x24e":"cmp %r12,%rdi",
"+0x251":{"j":"+0x263","t":"je <tri_zvirata()+0x263>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x253":"mov <(anonymous namespace)::pes+0x10>(%rip),%rax",
"+0x25a":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x25e":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x263":"mov %rbx,<(anonymous namespace)::pes>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x26a":"mov %rbp,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x271":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x276":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x280":"lea (%rcx,%rdx,1),%rax",
"+0x284":"cmp %rsi,%rax",
"+0x287":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x28d":"cmp $0x5,%rdx",
"+0x291":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"lea <_fini+0x614>(%rip),%rdi",
"+0x29e":"cmp %rdi,%rax",
"+0x2a1":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a7":"cmp %rax,%rsi",
"+0x2aa":{"j":"+0x3a8","t":"jb <tri_zvirata()+0x3a8>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b3":"mov 0x6(%rsi),%edx",
"+0x2b6":"mov %edx,(%rcx)",
"+0x2b8":"movzwl 0xa(%rsi),%eax",
"+0x2bc":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2c0":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2cc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d9":"cmp $0x8,%r12",
"+0x2dd":{"j":"+0x2ea","t":"ja <tri_zvirata()+0x2ea>"}}},
{"at":["basic_string.tcc:327","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2df":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2e5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2ea":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2ef":"mov <(anonymous namespace)::kocka>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2f6":"mov %rax,%rbp"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2f9":"movabs $0x202020616b636f4b,%rax",
"+0x303":"mov %rax,0x0(%rbp)"}},
{"at":["basic_string.h:285","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x307":"cmp %r13,%rdi",
"+0x30a":{"j":"+0x31c","t":"je <tri_zvirata()+0x31c>"}}},
{"at":["basic_string.h:292","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x30c":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rax",
"+0x313":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:32","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x317":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x31c":"mov %rbp,<(anonymous namespace)::kocka>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x323":"mov %r12,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32a":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x32f":"nop"}},
{"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x330":"lea (%rcx,%rdx,1),%rax",
"+0x334":"cmp %rsi,%rax",
"+0x337":{"j":"+0x192","t":"jb <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:513","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x33d":"cmp $0x7,%rdx",
"+0x341":{"j":"+0x192","t":"ja <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:519","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"lea <_fini+0x625>(%rip),%rdi",
"+0x34e":"cmp %rdi,%rax",
"+0x351":{"j":"+0x192","t":"jae <tri_zvirata()+0x192>"}}},
{"at":["basic_string.tcc:521","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x357":"cmp %rax,%rsi",
"+0x35a":{"j":"+0x3f0","t":"jb <tri_zvirata()+0x3f0>"}}},
{"at":["basic_string.tcc:525","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x360":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x363":"mov 0x8(%rsi),%rax",
"+0x367":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x36a":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x371":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"},
"+0x376":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x380":"lea <_fini+0x61c>(%rip),%rcx",
"+0x387":"cmp %rcx,%rdx",
"+0x38a":{"j":"+0xf0","t":"jae <tri_zvirata()+0xf0>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x390":"mov 0x17(%rax),%esi",
"+0x393":"mov 0x1a(%rax),%ecx",
"+0x396":"mov %esi,0x10(%rax)",
"+0x399":"mov %ecx,0x3(%rdx)",
"+0x39c":{"j":"+0xfe","t":"jmp <tri_zvirata()+0xfe>"},
"+0x3a1":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3a8":"sub %rsi,%rax",
"+0x3ab":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3ae":"cmp $0x1,%rax",
"+0x3b2":{"j":"+0x43f","t":"je <tri_zvirata()+0x43f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3b8":"mov %rcx,%rdi",
"+0x3bb":"mov %rax,%rdx",
"+0x3be":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3c3":"mov $0x6,%edx",
"+0x3c8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3cb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3ce":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3d2":"cmp $0x1,%rdx",
"+0x3d6":{"j":"+0x42d","t":"je <tri_zvirata()+0x42d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d8":"test %rdx,%rdx",
"+0x3db":{"j":"+0x44b","t":"jne <tri_zvirata()+0x44b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3dd":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3e4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3e9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f0":"sub %rsi,%rax",
"+0x3f3":"mov %rax,%rbp"}},
{"at":["basic_string.h:430","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3f6":"cmp $0x1,%rax",
"+0x3fa":{"j":"+0x468","t":"je <tri_zvirata()+0x468>"}}},
{"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3fc":"mov %rcx,%rdi",
"+0x3ff":"mov %rax,%rdx",
"+0x402":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x407":"mov $0x8,%edx",
"+0x40c":"sub %rbp,%rdx"}},
{"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x40f":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x412":"lea (%rax,%rbp,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x416":"cmp $0x1,%rdx",
"+0x41a":{"j":"+0x456","t":"je <tri_zvirata()+0x456>"}}},
{"at":["char_traits.h:425","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x41c":"test %rdx,%rdx",
"+0x41f":{"j":"+0x474","t":"jne <tri_zvirata()+0x474>"}}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x421":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x428":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42d":"movzbl 0x6(%rax),%eax",
"+0x431":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x433":"mov <(anonymous namespace)::pes>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x43f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x442":"lea 0x1(%rcx),%rdi",
"+0x446":"mov $0x5,%edx",
"+0x44b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x44f":"call <_init+0x38>",
"+0x454":{"j":"+0x3dd","t":"jmp <tri_zvirata()+0x3dd>"}}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x456":"movzbl 0x8(%rax),%eax",
"+0x45a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x45c":"mov <(anonymous namespace)::kocka>(%rip),%rbp"}},
{"at":["char_traits.h:355","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x463":{"j":"+0x1a6","t":"jmp <tri_zvirata()+0x1a6>"}}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x468":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x46b":"lea 0x1(%rcx),%rdi",
"+0x46f":"mov $0x7,%edx",
"+0x474":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x478":"call <_init+0x38>",
"+0x47d":{"j":"+0x421","t":"jmp <tri_zvirata()+0x421>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbp",
"+0x482":{"j":"-0x7b0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x487":"mov %rax,%rbp",
"+0x48a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x48f":"mov %rax,%rbp",
"+0x492":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]}},
"library":"libstdc++",
"pairs":[],
"table_at":{}},
"fauna_dog_zvuky/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x23":"mov %rax,%rdi",
"+0x26":{"j":"+0x392","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x2b":"mov $0x20,%edi",
"+0x30":"call <operator new(unsigned long)>",
"+0x35":"mov %rax,%rbx",
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <Zvire::Zvire()>",
"+0x40":"mov %rbx,-0x28(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x44":"mov -0x28(%rbp),%rax",
"+0x48":"mov %rax,%rdi",
"+0x4b":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x50":"mov -0x28(%rbp),%rax",
"+0x54":"mov %rax,%rdi",
"+0x57":{"j":"+0x392","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x5c":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x6b":"lea -0x50(%rbp),%rax",
"+0x6f":"lea <(anonymous namespace)::kocka>(%rip),%rdx",
"+0x76":"mov %rdx,%rsi",
"+0x79":"mov %rax,%rdi",
"+0x7c":{"j":"+0x470","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":"lea -0x50(%rbp),%rax",
"+0x85":"mov %rax,%rdi",
"+0x88":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8d":"mov %rax,%r12",
"+0x90":"mov %rdx,%r13",
"+0x93":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x9a":"mov %rax,%rdi",
"+0x9d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0xa2":"mov %rax,%rcx",
"+0xa5":"mov %rdx,%rbx",
"+0xa8":"mov %rcx,%rsi",
"+0xab":"mov %rdx,%rax",
"+0xae":"mov %r12,%rdx",
"+0xb1":"mov %r13,%rcx",
"+0xb4":"mov %rsi,%rdi",
"+0xb7":"mov %rax,%rsi",
"+0xba":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xbf":"lea -0x50(%rbp),%rax",
"+0xc3":"mov %rax,%rdi",
"+0xc6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xcd":"mov %rax,%rbx",
"+0xd0":"lea -0x50(%rbp),%rax",
"+0xd4":"mov %rax,%rdi",
"+0xd7":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xdc":"mov %rbx,%rax",
"+0xdf":"mov %rax,%rdi",
"+0xe2":"call <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xe7":"add $0x38,%rsp",
"+0xeb":"pop %rbx",
"+0xec":"pop %r12",
"+0xee":"pop %r13",
"+0xf0":"pop %rbp",
"+0xf1":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"3676",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x18>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"36e0",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":"lea -0x40(%rbp),%rax",
"+0x15":"mov -0x48(%rbp),%rdx",
"+0x19":"mov %rdx,%rsi",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"-0x6a","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:19"],"code":{
"+0x24":"lea -0x40(%rbp),%rax",
"+0x28":"mov %rax,%rdi",
"+0x2b":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x30":"mov %rax,%r12",
"+0x33":"mov %rdx,%r13",
"+0x36":"mov -0x48(%rbp),%rax",
"+0x3a":"mov %rax,%rdi",
"+0x3d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x42":"mov %rax,%rcx",
"+0x45":"mov %rdx,%rbx",
"+0x48":"mov %rcx,%rsi",
"+0x4b":"mov %rdx,%rax",
"+0x4e":"mov %r12,%rdx",
"+0x51":"mov %r13,%rcx",
"+0x54":"mov %rsi,%rdi",
"+0x57":"mov %rax,%rsi",
"+0x5a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x5f":"lea -0x40(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x6b":{"j":"+0x87","t":"jmp <Zvire::Tisk() const+0x87>"},
"+0x6d":"mov %rax,%rbx",
"+0x70":"lea -0x40(%rbp),%rax",
"+0x74":"mov %rax,%rdi",
"+0x77":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x7c":"mov %rbx,%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <_Unwind_Resume@plt>",
"+0x87":"add $0x38,%rsp",
"+0x8b":"pop %rbx",
"+0x8c":"pop %r12",
"+0x8e":"pop %r13",
"+0x90":"pop %rbp",
"+0x91":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"37be",
"code":[
{"at":["zvire.h:33"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x30>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"unchanged",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:18",
"now":"direct: Zvire::Zvuky() const",
"was":"direct: Zvire::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:16",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:20",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:23",
"now":"direct: Kocka::Zvuky() const",
"was":"direct: Kocka::Zvuky() const"}],
"table_at":{}},
"fauna_virtual_cat_through_tisk/optimized":{
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbp,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbx,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbp,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbx,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbp,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbx,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"4018e0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x18>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes+0x8>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x58e>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%esi",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %si,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x66":"lea 0x10(%rsp),%rbp"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x6b":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x70":"movb $0x0,0x6(%rbx)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdi",
"+0x7b":"mov %rbp,%rcx",
"+0x7e":"mov <(anonymous namespace)::pes+0x8>(%rip),%rsi"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbp,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x91":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9a":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa2":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xac":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb0":"cmp %rbp,%rdi",
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb5":"mov 0x10(%rsp),%rax",
"+0xba":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbe":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc3":"mov $0x28,%edi",
"+0xc8":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xcd":"lea <_fini+0x595>(%rip),%rdx"}},
{"at":["beh.cpp:18"],"code":{
"+0xd4":"mov %rax,%rbx"}},
{"at":["zvire.h:9","beh.cpp:18"],"in":"Zvire::Zvire","code":{
"+0xd7":"lea <vtable for Zvire+0x10>(%rip),%rax",
"+0xde":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xe1":"lea 0x18(%rbx),%rax"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe5":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xe9":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xf1":"movb $0x0,0x18(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xf5":"cmp %rdx,%rax",
"+0xf8":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xfe":"movl $0x7269765a,0x18(%rbx)",
"+0x105":"movl $0x20206572,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x10c":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:18","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x114":"mov %rsp,%rdi",
"+0x117":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"}}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x11a":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:18","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x11e":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x121":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x123":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:19","beh.cpp:20"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x127":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x12b":"mov 0x8(%rsp),%rdx",
"+0x130":"mov (%rsp),%rcx",
"+0x134":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x139":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x13d":"cmp %rbp,%rdi",
"+0x140":{"j":"+0x150","t":"je <tri_zvirata()+0x150>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x142":"mov 0x10(%rsp),%rax",
"+0x147":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x14b":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x150":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x157":"lea <(anonymous namespace)::kocka+0x18>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x15e":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x165":"cmp %r13,%rcx",
"+0x168":{"j":"+0x17b","t":"je <tri_zvirata()+0x17b>"},
"+0x16a":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x171":"cmp $0x7,%rax",
"+0x175":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x17b":"lea <_fini+0x59d>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x182":"cmp %rcx,%rsi",
"+0x185":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x18b":"movabs $0x202020616b636f4b,%rax",
"+0x195":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x198":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:32","zvire.h:18","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x19f":"mov $0x616b,%eax"}},
{"at":["zvire.h:19","beh.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1a4":"mov $0x6,%edx",
"+0x1a9":"mov %rbp,%rcx"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1ac":"movq $0x8,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1b7":"movb $0x0,0x8(%rbx)"}},
{"at":["zvire.h:19","beh.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1bb":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdi",
"+0x1c2":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rsi"}},
{"at":["basic_string.h:200","zvire.h:32","zvire.h:18","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1c9":"mov %rbp,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:32","zvire.h:18","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1cd":"movl $0x756f6e6d,0x10(%rsp)",
"+0x1d5":"mov %ax,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:32","zvire.h:18","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1da":"movq $0x6,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:32","zvire.h:18","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e3":"movb $0x0,0x16(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1e8":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1ed":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1f1":"cmp %rbp,%rdi",
"+0x1f4":{"j":"+0x204","t":"je <tri_zvirata()+0x204>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f6":"mov 0x10(%rsp),%rax",
"+0x1fb":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1ff":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x204":"add $0x28,%rsp",
"+0x208":"pop %rbx",
"+0x209":"pop %rbp",
"+0x20a":"pop %r12",
"+0x20c":"pop %r13",
"+0x20e":"ret",
"+0x20f":"nop"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x210":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x214":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"cmp $0x6,%rbp",
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x21e":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x223":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x228":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x22d":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x234":"mov $0x2020,%edx",
"+0x239":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x23f":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x242":"mov %dx,0x4(%rax)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x246":"cmp %r12,%rdi",
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x24b":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax",
"+0x252":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x256":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x25b":"mov %rbx,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x262":"mov %rbp,<(anonymous namespace)::pes+0x18>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x270":"lea (%rcx,%rdx,1),%rax",
"+0x274":"cmp %rsi,%rax",
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x27d":"cmp $0x5,%rdx",
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x287":"lea <_fini+0x594>(%rip),%rdi",
"+0x28e":"cmp %rdi,%rax",
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"cmp %rax,%rsi",
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2a3":"mov 0x6(%rsi),%edx",
"+0x2a6":"mov %edx,(%rcx)",
"+0x2a8":"movzwl 0xa(%rsi),%eax",
"+0x2ac":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2b0":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c9":"cmp $0x8,%r12",
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2cf":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2da":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2df":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2e6":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2e9":"movabs $0x202020616b636f4b,%rax",
"+0x2f3":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2f6":"cmp %r13,%rdi",
"+0x2f9":{"j":"+0x30b","t":"je <tri_zvirata()+0x30b>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2fb":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax",
"+0x302":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x306":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x30b":"mov %rbx,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x312":"mov %r12,<(anonymous namespace)::kocka+0x18>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x319":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x31e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x320":"lea (%rcx,%rdx,1),%rax",
"+0x324":"cmp %rsi,%rax",
"+0x327":{"j":"+0x18b","t":"jb <tri_zvirata()+0x18b>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32d":"cmp $0x7,%rdx",
"+0x331":{"j":"+0x18b","t":"ja <tri_zvirata()+0x18b>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x337":"lea <_fini+0x5a5>(%rip),%rdi",
"+0x33e":"cmp %rdi,%rax",
"+0x341":{"j":"+0x18b","t":"jae <tri_zvirata()+0x18b>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"cmp %rax,%rsi",
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x350":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x353":"mov 0x8(%rsi),%rax",
"+0x357":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x35a":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x361":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x366":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x370":"lea <_fini+0x59c>(%rip),%rdx",
"+0x377":"cmp %rdx,%rax",
"+0x37a":{"j":"+0xfe","t":"jae <tri_zvirata()+0xfe>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x380":"mov 0x1f(%rbx),%ecx",
"+0x383":"mov 0x22(%rbx),%edx",
"+0x386":"mov %ecx,0x18(%rbx)",
"+0x389":"mov %edx,0x3(%rax)",
"+0x38c":{"j":"+0x10c","t":"jmp <tri_zvirata()+0x10c>"},
"+0x391":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x398":"sub %rsi,%rax",
"+0x39b":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x39e":"cmp $0x1,%rax",
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3a8":"mov %rcx,%rdi",
"+0x3ab":"mov %rax,%rdx",
"+0x3ae":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3b3":"mov $0x6,%edx",
"+0x3b8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3bb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3be":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3c2":"cmp $0x1,%rdx",
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3c8":"test %rdx,%rdx",
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3cd":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3e0":"sub %rsi,%rax",
"+0x3e3":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3e6":"cmp $0x1,%rax",
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ec":"mov %rcx,%rdi",
"+0x3ef":"mov %rax,%rdx",
"+0x3f2":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f7":"mov $0x8,%edx",
"+0x3fc":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ff":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x402":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x406":"cmp $0x1,%rdx",
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x40c":"test %rdx,%rdx",
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x411":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x418":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x41d":"movzbl 0x6(%rax),%eax",
"+0x421":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x423":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x432":"lea 0x1(%rcx),%rdi",
"+0x436":"mov $0x5,%edx",
"+0x43b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x43f":"call <_init+0x38>",
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x446":"movzbl 0x8(%rax),%eax",
"+0x44a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x44c":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x453":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x458":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x45b":"lea 0x1(%rcx),%rdi",
"+0x45f":"mov $0x7,%edx",
"+0x464":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x468":"call <_init+0x38>",
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46f":"mov %rax,%rbx",
"+0x472":{"j":"-0x7e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x477":"mov %rax,%rbx",
"+0x47a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbx",
"+0x482":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]},
"Kocka::Zvuky() const":{
"a":"401e00",
"code":[
{"at":["basic_string.h:241","zvire.h:32"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:32"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:32"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:32"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:32"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:32"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:32"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:32"],"code":{
"+0x26":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401e30",
"code":[
{"at":["basic_string.h:241","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:14"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:14"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:14"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:14"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:14"],"code":{
"+0x24":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"beh.cpp:20",
"change":"became late-bound",
"fn":"tri_zvirata()",
"line":"zvire.h:18",
"now":"through the table",
"was":null}],
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"fauna_virtual_cat_through_tisk/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x18,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0x9":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x10":"mov %rax,%rdi",
"+0x13":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x18":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x1f":"mov %rax,%rdi",
"+0x22":{"j":"+0x320","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x27":"mov $0x28,%edi",
"+0x2c":"call <operator new(unsigned long)>",
"+0x31":"mov %rax,%rbx",
"+0x34":"mov %rbx,%rdi",
"+0x37":"call <Zvire::Zvire()>",
"+0x3c":"mov %rbx,-0x18(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x40":"mov -0x18(%rbp),%rax",
"+0x44":"mov %rax,%rdi",
"+0x47":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x4c":"mov -0x18(%rbp),%rax",
"+0x50":"mov %rax,%rdi",
"+0x53":{"j":"+0x320","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x58":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x5f":"mov %rax,%rdi",
"+0x62":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x67":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":{"j":"+0x320","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:24"],"code":{
"+0x76":"nop",
"+0x77":"mov -0x8(%rbp),%rbx",
"+0x7b":"leave",
"+0x7c":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"3604",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x18>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"366e",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:19"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"3760",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x30>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"became late-bound",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:18",
"now":"through the table",
"was":"direct: Zvire::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:16",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:20",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"another function, called the same way",
"fn":"tri_zvirata()",
"line":"beh.cpp:23",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Kocka::Zvuky() const"}],
"table_at":{"Kocka":"9c40","Pes":"9c58","Zvire":"9c70"}},
"fauna_virtual_dog_zvuky/optimized":{
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbp,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbx,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbp,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbx,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbp,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbx,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"4018e0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x18>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes+0x8>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x54e>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%esi",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %si,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:27","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x66":"lea 0x10(%rsp),%rbp"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x6b":"mov $0x5,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x70":"movb $0x0,0x6(%rbx)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdi",
"+0x7b":"mov %rbp,%rcx",
"+0x7e":"mov <(anonymous namespace)::pes+0x8>(%rip),%rsi"}},
{"at":["basic_string.h:200","zvire.h:27","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbp,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:27","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6b657473,0x10(%rsp)",
"+0x91":"movb $0x61,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:27","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x96":"movq $0x5,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:27","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x9f":"movb $0x0,0x15(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa4":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xa9":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xad":"cmp %rbp,%rdi",
"+0xb0":{"j":"+0xc0","t":"je <tri_zvirata()+0xc0>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb2":"mov 0x10(%rsp),%rax",
"+0xb7":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbb":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc0":"mov $0x28,%edi",
"+0xc5":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xca":"lea <_fini+0x555>(%rip),%rdx"}},
{"at":["beh.cpp:18"],"code":{
"+0xd1":"mov %rax,%rbx"}},
{"at":["zvire.h:9","beh.cpp:18"],"in":"Zvire::Zvire","code":{
"+0xd4":"lea <vtable for Zvire+0x10>(%rip),%rax",
"+0xdb":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xde":"lea 0x18(%rbx),%rax"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe2":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xe6":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xee":"movb $0x0,0x18(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xf2":"cmp %rdx,%rax",
"+0xf5":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xfb":"movl $0x7269765a,0x18(%rbx)",
"+0x102":"movl $0x20206572,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x109":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:18","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x111":"mov %rsp,%rdi",
"+0x114":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"}}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x117":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:18","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x11b":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x11e":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x120":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:19","beh.cpp:20"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x124":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x128":"mov 0x8(%rsp),%rdx",
"+0x12d":"mov (%rsp),%rcx",
"+0x131":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x136":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x13a":"cmp %rbp,%rdi",
"+0x13d":{"j":"+0x14d","t":"je <tri_zvirata()+0x14d>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x13f":"mov 0x10(%rsp),%rax",
"+0x144":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x148":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x14d":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x154":"lea <(anonymous namespace)::kocka+0x18>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x15b":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x162":"cmp %r13,%rcx",
"+0x165":{"j":"+0x178","t":"je <tri_zvirata()+0x178>"},
"+0x167":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x16e":"cmp $0x7,%rax",
"+0x172":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{"at":["stl_function.h:457","zvire.h:32","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x178":"lea <_fini+0x55d>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x17f":"cmp %rcx,%rsi",
"+0x182":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x188":"movabs $0x202020616b636f4b,%rax",
"+0x192":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x195":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x19c":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x1a1":"mov $0x6,%edx",
"+0x1a6":"mov %rbp,%rcx"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a9":"movq $0x8,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1b4":"movb $0x0,0x8(%rbx)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1b8":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdi",
"+0x1bf":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rsi"}},
{"at":["basic_string.h:200","zvire.h:33","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1c6":"mov %rbp,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:33","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1ca":"movl $0x756f6e6d,0x10(%rsp)",
"+0x1d2":"mov %ax,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:33","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1d7":"movq $0x6,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:33","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e0":"movb $0x0,0x16(%rsp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1e5":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1ea":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1ee":"cmp %rbp,%rdi",
"+0x1f1":{"j":"+0x201","t":"je <tri_zvirata()+0x201>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f3":"mov 0x10(%rsp),%rax",
"+0x1f8":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1fc":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x201":"add $0x28,%rsp",
"+0x205":"pop %rbx",
"+0x206":"pop %rbp",
"+0x207":"pop %r12",
"+0x209":"pop %r13",
"+0x20b":"ret",
"+0x20c":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x210":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x214":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"cmp $0x6,%rbp",
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x21e":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x223":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x228":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x22d":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x234":"mov $0x2020,%edx",
"+0x239":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x23f":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x242":"mov %dx,0x4(%rax)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x246":"cmp %r12,%rdi",
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x24b":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax",
"+0x252":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x256":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x25b":"mov %rbx,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x262":"mov %rbp,<(anonymous namespace)::pes+0x18>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x270":"lea (%rcx,%rdx,1),%rax",
"+0x274":"cmp %rsi,%rax",
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x27d":"cmp $0x5,%rdx",
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x287":"lea <_fini+0x554>(%rip),%rdi",
"+0x28e":"cmp %rdi,%rax",
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"cmp %rax,%rsi",
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2a3":"mov 0x6(%rsi),%edx",
"+0x2a6":"mov %edx,(%rcx)",
"+0x2a8":"movzwl 0xa(%rsi),%eax",
"+0x2ac":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2b0":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c9":"cmp $0x8,%r12",
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{"at":["basic_string.tcc:327","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2cf":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2da":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2df":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:32","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2e6":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2e9":"movabs $0x202020616b636f4b,%rax",
"+0x2f3":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:285","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2f6":"cmp %r13,%rdi",
"+0x2f9":{"j":"+0x30b","t":"je <tri_zvirata()+0x30b>"}}},
{"at":["basic_string.h:292","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2fb":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax",
"+0x302":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:32","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x306":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x30b":"mov %rbx,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x312":"mov %r12,<(anonymous namespace)::kocka+0x18>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x319":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"},
"+0x31e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x320":"lea (%rcx,%rdx,1),%rax",
"+0x324":"cmp %rsi,%rax",
"+0x327":{"j":"+0x188","t":"jb <tri_zvirata()+0x188>"}}},
{"at":["basic_string.tcc:513","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32d":"cmp $0x7,%rdx",
"+0x331":{"j":"+0x188","t":"ja <tri_zvirata()+0x188>"}}},
{"at":["basic_string.tcc:519","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x337":"lea <_fini+0x565>(%rip),%rdi",
"+0x33e":"cmp %rdi,%rax",
"+0x341":{"j":"+0x188","t":"jae <tri_zvirata()+0x188>"}}},
{"at":["basic_string.tcc:521","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"cmp %rax,%rsi",
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{"at":["basic_string.tcc:525","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x350":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x353":"mov 0x8(%rsi),%rax",
"+0x357":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x35a":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x361":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"},
"+0x366":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x370":"lea <_fini+0x55c>(%rip),%rdx",
"+0x377":"cmp %rdx,%rax",
"+0x37a":{"j":"+0xfb","t":"jae <tri_zvirata()+0xfb>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x380":"mov 0x1f(%rbx),%ecx",
"+0x383":"mov 0x22(%rbx),%edx",
"+0x386":"mov %ecx,0x18(%rbx)",
"+0x389":"mov %edx,0x3(%rax)",
"+0x38c":{"j":"+0x109","t":"jmp <tri_zvirata()+0x109>"},
"+0x391":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x398":"sub %rsi,%rax",
"+0x39b":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x39e":"cmp $0x1,%rax",
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3a8":"mov %rcx,%rdi",
"+0x3ab":"mov %rax,%rdx",
"+0x3ae":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3b3":"mov $0x6,%edx",
"+0x3b8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3bb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3be":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3c2":"cmp $0x1,%rdx",
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3c8":"test %rdx,%rdx",
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3cd":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3e0":"sub %rsi,%rax",
"+0x3e3":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3e6":"cmp $0x1,%rax",
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ec":"mov %rcx,%rdi",
"+0x3ef":"mov %rax,%rdx",
"+0x3f2":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f7":"mov $0x8,%edx",
"+0x3fc":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ff":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x402":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x406":"cmp $0x1,%rdx",
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{"at":["char_traits.h:425","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x40c":"test %rdx,%rdx",
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x411":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x418":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x41d":"movzbl 0x6(%rax),%eax",
"+0x421":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x423":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x432":"lea 0x1(%rcx),%rdi",
"+0x436":"mov $0x5,%edx",
"+0x43b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x43f":"call <_init+0x38>",
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x446":"movzbl 0x8(%rax),%eax",
"+0x44a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x44c":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x453":{"j":"+0x19c","t":"jmp <tri_zvirata()+0x19c>"}}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x458":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:32","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x45b":"lea 0x1(%rcx),%rdi",
"+0x45f":"mov $0x7,%edx",
"+0x464":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x468":"call <_init+0x38>",
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46f":"mov %rax,%rbx",
"+0x472":{"j":"-0x7e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x477":"mov %rax,%rbx",
"+0x47a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbx",
"+0x482":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]},
"Pes::Zvuky() const":{
"a":"401e00",
"code":[
{"at":["basic_string.h:241","zvire.h:27"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:27"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movb $0x61,0x14(%rdi)"}},
{"at":["zvire.h:27"],"code":{
"+0x8":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:27"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xb":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:27"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xe":"movl $0x6b657473,0x10(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:27"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15":"movq $0x5,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:27"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d":"movb $0x0,0x15(%rdi)"}},
{"at":["zvire.h:27"],"code":{
"+0x21":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401e30",
"code":[
{"at":["basic_string.h:241","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:14"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:14"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:14"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:14"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:14"],"code":{
"+0x24":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"401e60",
"code":[
{"at":["basic_string.h:241","zvire.h:33"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:33"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:33"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:33"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:33"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:33"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:33"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:33"],"code":{
"+0x26":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"beh.cpp:20",
"change":"became late-bound",
"fn":"tri_zvirata()",
"line":"zvire.h:18",
"now":"through the table",
"was":null}],
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"fauna_virtual_dog_zvuky/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x23":"mov %rax,%rdi",
"+0x26":{"j":"+0x396","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x2b":"mov $0x28,%edi",
"+0x30":"call <operator new(unsigned long)>",
"+0x35":"mov %rax,%rbx",
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <Zvire::Zvire()>",
"+0x40":"mov %rbx,-0x28(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x44":"mov -0x28(%rbp),%rax",
"+0x48":"mov %rax,%rdi",
"+0x4b":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x50":"mov -0x28(%rbp),%rax",
"+0x54":"mov %rax,%rdi",
"+0x57":{"j":"+0x396","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x5c":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x6b":"lea -0x50(%rbp),%rax",
"+0x6f":"lea <(anonymous namespace)::kocka>(%rip),%rdx",
"+0x76":"mov %rdx,%rsi",
"+0x79":"mov %rax,%rdi",
"+0x7c":{"j":"+0x4f2","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":"lea -0x50(%rbp),%rax",
"+0x85":"mov %rax,%rdi",
"+0x88":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8d":"mov %rax,%r12",
"+0x90":"mov %rdx,%r13",
"+0x93":"lea <(anonymous namespace)::kocka+0x8>(%rip),%rax",
"+0x9a":"mov %rax,%rdi",
"+0x9d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0xa2":"mov %rax,%rcx",
"+0xa5":"mov %rdx,%rbx",
"+0xa8":"mov %rcx,%rsi",
"+0xab":"mov %rdx,%rax",
"+0xae":"mov %r12,%rdx",
"+0xb1":"mov %r13,%rcx",
"+0xb4":"mov %rsi,%rdi",
"+0xb7":"mov %rax,%rsi",
"+0xba":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xbf":"lea -0x50(%rbp),%rax",
"+0xc3":"mov %rax,%rdi",
"+0xc6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xcd":"mov %rax,%rbx",
"+0xd0":"lea -0x50(%rbp),%rax",
"+0xd4":"mov %rax,%rdi",
"+0xd7":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xdc":"mov %rbx,%rax",
"+0xdf":"mov %rax,%rdi",
"+0xe2":"call <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xe7":"add $0x38,%rsp",
"+0xeb":"pop %rbx",
"+0xec":"pop %r12",
"+0xee":"pop %r13",
"+0xf0":"pop %rbp",
"+0xf1":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"367a",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x18>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"36e4",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:19"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"37ac",
"code":[
{"at":["zvire.h:27"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x27>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Pes::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"3840",
"code":[
{"at":["zvire.h:33"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x36>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"became late-bound",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:18",
"now":"through the table",
"was":"direct: Zvire::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:16",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:20",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:23",
"now":"direct: Kocka::Zvuky() const",
"was":"direct: Kocka::Zvuky() const"}],
"table_at":{"Kocka":"9c40","Pes":"9c58","Zvire":"9c70"}},
"fauna_virtual_zvuky/optimized":{
"functions":{
"tri_zvirata() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4":"cmp %rbp,%rdi",
"+0x7":{"j":"+0x17","t":"je <tri_zvirata() [clone .cold]+0x17>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9":"mov 0x10(%rsp),%rax",
"+0xe":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x12":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:20"],"in":"std::allocator<…>::~allocator","code":{
"+0x17":"mov %rbx,%rdi",
"+0x1a":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1f":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x23":"cmp %rbp,%rdi",
"+0x26":{"j":"+0x36","t":"je <tri_zvirata() [clone .cold]+0x36>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x28":"mov 0x10(%rsp),%rax",
"+0x2d":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x31":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:20","beh.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x36":"mov %rbx,%rdi",
"+0x39":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3e":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x42":"cmp %rbp,%rdi",
"+0x45":{"j":"+0x55","t":"je <tri_zvirata() [clone .cold]+0x55>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x47":"mov 0x10(%rsp),%rax",
"+0x4c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x50":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","beh.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x55":"mov %rbx,%rdi",
"+0x58":"call <_Unwind_Resume>"}}]},
"tri_zvirata()":{
"a":"4018e0",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %r13",
"+0x2":"push %r12"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x4":"lea <(anonymous namespace)::pes+0x18>(%rip),%r12"}},
{"at":["beh.cpp:14"],"code":{
"+0xb":"push %rbp",
"+0xc":"push %rbx",
"+0xd":"sub $0x28,%rsp"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11":"mov <(anonymous namespace)::pes+0x8>(%rip),%rcx"}},
{"at":["basic_string.h:1064","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x18":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x1f":"cmp %r12,%rcx",
"+0x22":{"j":"+0x35","t":"je <tri_zvirata()+0x35>"},
"+0x24":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2b":"cmp $0x5,%rax",
"+0x2f":{"j":"+0x210","t":"jbe <tri_zvirata()+0x210>"}}},
{"at":["stl_function.h:457","zvire.h:26","beh.cpp:15"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x35":"lea <_fini+0x58e>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x3c":"cmp %rcx,%rsi",
"+0x3f":{"j":"+0x270","t":"jae <tri_zvirata()+0x270>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x45":"mov $0x2020,%esi",
"+0x4a":"movl $0x20736550,(%rcx)",
"+0x50":"mov %si,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x54":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["basic_string.h:229","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x5b":"movq $0x6,<(anonymous namespace)::pes+0x10>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x66":"lea 0x10(%rsp),%rbp"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x6b":"mov $0x7,%edx"}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x70":"movb $0x0,0x6(%rbx)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x74":"mov <(anonymous namespace)::pes+0x10>(%rip),%rdi",
"+0x7b":"mov %rbp,%rcx",
"+0x7e":"mov <(anonymous namespace)::pes+0x8>(%rip),%rsi"}},
{"at":["basic_string.h:200","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x85":"mov %rbp,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x89":"movl $0x6e7a656e,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x91":"movq $0x7,0x8(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x9a":"movl $0x656d616e,0x13(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:14","zvire.h:18","beh.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xa2":"movb $0x0,0x17(%rsp)"}},
{"at":["zvire.h:19","beh.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xac":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xb0":"cmp %rbp,%rdi",
"+0xb3":{"j":"+0xc3","t":"je <tri_zvirata()+0xc3>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xb5":"mov 0x10(%rsp),%rax",
"+0xba":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xbe":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:18"],"code":{
"+0xc3":"mov $0x28,%edi",
"+0xc8":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xcd":"lea <_fini+0x595>(%rip),%rdx"}},
{"at":["beh.cpp:18"],"code":{
"+0xd4":"mov %rax,%rbx"}},
{"at":["zvire.h:9","beh.cpp:18"],"in":"Zvire::Zvire","code":{
"+0xd7":"lea <vtable for Zvire+0x10>(%rip),%rax",
"+0xde":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:241","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xe1":"lea 0x18(%rbx),%rax"}},
{"at":["basic_string.h:204","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xe5":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:9","beh.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xe9":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:9","beh.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xf1":"movb $0x0,0x18(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xf5":"cmp %rdx,%rax",
"+0xf8":{"j":"+0x370","t":"je <tri_zvirata()+0x370>"}}},
{"at":["char_traits.h:419","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xfe":"movl $0x7269765a,0x18(%rbx)",
"+0x105":"movl $0x20206572,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x10c":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:18","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x114":"mov %rsp,%rdi",
"+0x117":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"}}},
{"at":["char_traits.h:354","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x11a":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:18","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x11e":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x121":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:19","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x123":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:19","beh.cpp:20"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x127":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:19","beh.cpp:20"],"in":"Zvire::Tisk() const","code":{
"+0x12b":"mov 0x8(%rsp),%rdx",
"+0x130":"mov (%rsp),%rcx",
"+0x134":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x139":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x13d":"cmp %rbp,%rdi",
"+0x140":{"j":"+0x150","t":"je <tri_zvirata()+0x150>"}}},
{"at":["basic_string.h:292","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x142":"mov 0x10(%rsp),%rax",
"+0x147":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:20","beh.cpp:20"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x14b":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x150":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rcx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x157":"lea <(anonymous namespace)::kocka+0x18>(%rip),%r13"}},
{"at":["basic_string.h:1064","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::size() const","code":{
"+0x15e":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdx"}},
{"at":["basic_string.h:1134","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::capacity() const","code":{
"+0x165":"cmp %r13,%rcx",
"+0x168":{"j":"+0x17b","t":"je <tri_zvirata()+0x17b>"},
"+0x16a":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax"}},
{"at":["basic_string.tcc:485","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x171":"cmp $0x7,%rax",
"+0x175":{"j":"+0x2c0","t":"jbe <tri_zvirata()+0x2c0>"}}},
{"at":["stl_function.h:457","zvire.h:31","beh.cpp:22"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x17b":"lea <_fini+0x59d>(%rip),%rsi"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x182":"cmp %rcx,%rsi",
"+0x185":{"j":"+0x320","t":"jae <tri_zvirata()+0x320>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x18b":"movabs $0x202020616b636f4b,%rax",
"+0x195":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x198":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x19f":"mov $0x616b,%eax"}},
{"at":["beh.cpp:23"],"code":{
"+0x1a4":"mov $0x6,%edx",
"+0x1a9":"mov %rbp,%rcx"}},
{"at":["basic_string.h:229","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1ac":"movq $0x8,<(anonymous namespace)::kocka+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1b7":"movb $0x0,0x8(%rbx)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1bb":"mov <(anonymous namespace)::kocka+0x10>(%rip),%rdi",
"+0x1c2":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rsi"}},
{"at":["basic_string.h:200","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1c9":"mov %rbp,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1cd":"movl $0x756f6e6d,0x10(%rsp)",
"+0x1d5":"mov %ax,0x14(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:32","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1da":"movq $0x6,0x8(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:32","beh.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1e3":"movb $0x0,0x16(%rsp)"}},
{"at":["beh.cpp:23"],"code":{
"+0x1e8":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1ed":"mov (%rsp),%rdi"}},
{"at":["basic_string.h:285","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1f1":"cmp %rbp,%rdi",
"+0x1f4":{"j":"+0x204","t":"je <tri_zvirata()+0x204>"}}},
{"at":["basic_string.h:292","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f6":"mov 0x10(%rsp),%rax",
"+0x1fb":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","beh.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1ff":"call <operator delete(void*, unsigned long)>"}},
{"at":["beh.cpp:24"],"code":{
"+0x204":"add $0x28,%rsp",
"+0x208":"pop %rbx",
"+0x209":"pop %rbp",
"+0x20a":"pop %r12",
"+0x20c":"pop %r13",
"+0x20e":"ret",
"+0x20f":"nop"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x210":"lea (%rax,%rax,1),%rbp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x214":"lea 0x1(%rbp),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x218":"cmp $0x6,%rbp",
"+0x21c":{"j":"+0x228","t":"ja <tri_zvirata()+0x228>"}}},
{"at":["basic_string.tcc:327","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x21e":"mov $0x6,%ebp"}},
{"at":["basic_string.tcc:155","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x223":"mov $0x7,%edi"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x228":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x22d":"mov <(anonymous namespace)::pes+0x8>(%rip),%rdi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x234":"mov $0x2020,%edx",
"+0x239":"movl $0x20736550,(%rax)"}},
{"at":["new_allocator.h:137","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x23f":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x242":"mov %dx,0x4(%rax)"}},
{"at":["basic_string.h:285","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x246":"cmp %r12,%rdi",
"+0x249":{"j":"+0x25b","t":"je <tri_zvirata()+0x25b>"}}},
{"at":["basic_string.h:292","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x24b":"mov <(anonymous namespace)::pes+0x18>(%rip),%rax",
"+0x252":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","beh.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x256":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x25b":"mov %rbx,<(anonymous namespace)::pes+0x8>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x262":"mov %rbp,<(anonymous namespace)::pes+0x18>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x269":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x26e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x270":"lea (%rcx,%rdx,1),%rax",
"+0x274":"cmp %rsi,%rax",
"+0x277":{"j":"+0x45","t":"jb <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:513","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x27d":"cmp $0x5,%rdx",
"+0x281":{"j":"+0x45","t":"ja <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:519","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x287":"lea <_fini+0x594>(%rip),%rdi",
"+0x28e":"cmp %rdi,%rax",
"+0x291":{"j":"+0x45","t":"jae <tri_zvirata()+0x45>"}}},
{"at":["basic_string.tcc:521","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x297":"cmp %rax,%rsi",
"+0x29a":{"j":"+0x398","t":"jb <tri_zvirata()+0x398>"}}},
{"at":["basic_string.tcc:525","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2a0":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2a3":"mov 0x6(%rsi),%edx",
"+0x2a6":"mov %edx,(%rcx)",
"+0x2a8":"movzwl 0xa(%rsi),%eax",
"+0x2ac":"mov %ax,0x4(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2b0":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2b7":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x2bc":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c0":"lea (%rax,%rax,1),%r12"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c4":"lea 0x1(%r12),%rdi"}},
{"at":["basic_string.tcc:145","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2c9":"cmp $0x8,%r12",
"+0x2cd":{"j":"+0x2da","t":"ja <tri_zvirata()+0x2da>"}}},
{"at":["basic_string.tcc:327","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x2cf":"mov $0x8,%r12d"}},
{"at":["basic_string.tcc:155","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_create(unsigned long&, unsigned long)","code":{
"+0x2d5":"mov $0x9,%edi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2da":"call <operator new(unsigned long)>"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2df":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rdi"}},
{"at":["new_allocator.h:137","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::allocate(unsigned long, void const*)","code":{
"+0x2e6":"mov %rax,%rbx"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2e9":"movabs $0x202020616b636f4b,%rax",
"+0x2f3":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:285","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2f6":"cmp %r13,%rdi",
"+0x2f9":{"j":"+0x30b","t":"je <tri_zvirata()+0x30b>"}}},
{"at":["basic_string.h:292","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2fb":"mov <(anonymous namespace)::kocka+0x18>(%rip),%rax",
"+0x302":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:31","beh.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x306":"call <operator delete(void*, unsigned long)>"}},
{"at":["basic_string.h:224","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data(char*)","code":{
"+0x30b":"mov %rbx,<(anonymous namespace)::kocka+0x8>(%rip)"}},
{"at":["basic_string.h:261","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_capacity(unsigned long)","code":{
"+0x312":"mov %r12,<(anonymous namespace)::kocka+0x18>(%rip)"}},
{"at":["basic_string.tcc:341","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_mutate(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x319":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x31e":"xchg %ax,%ax"}},
{"at":["basic_string.h:411","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x320":"lea (%rcx,%rdx,1),%rax",
"+0x324":"cmp %rsi,%rax",
"+0x327":{"j":"+0x18b","t":"jb <tri_zvirata()+0x18b>"}}},
{"at":["basic_string.tcc:513","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x32d":"cmp $0x7,%rdx",
"+0x331":{"j":"+0x18b","t":"ja <tri_zvirata()+0x18b>"}}},
{"at":["basic_string.tcc:519","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x337":"lea <_fini+0x5a5>(%rip),%rdi",
"+0x33e":"cmp %rdi,%rax",
"+0x341":{"j":"+0x18b","t":"jae <tri_zvirata()+0x18b>"}}},
{"at":["basic_string.tcc:521","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x347":"cmp %rax,%rsi",
"+0x34a":{"j":"+0x3e0","t":"jb <tri_zvirata()+0x3e0>"}}},
{"at":["basic_string.tcc:525","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x350":"sub %rdx,%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x353":"mov 0x8(%rsi),%rax",
"+0x357":"mov %rax,(%rcx)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x35a":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x361":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"},
"+0x366":"cs nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:13","beh.cpp:19"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x370":"lea <_fini+0x59c>(%rip),%rdx",
"+0x377":"cmp %rdx,%rax",
"+0x37a":{"j":"+0xfe","t":"jae <tri_zvirata()+0xfe>"}}},
{"at":["char_traits.h:431","zvire.h:13","beh.cpp:19"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x380":"mov 0x1f(%rbx),%ecx",
"+0x383":"mov 0x22(%rbx),%edx",
"+0x386":"mov %ecx,0x18(%rbx)",
"+0x389":"mov %edx,0x3(%rax)",
"+0x38c":{"j":"+0x10c","t":"jmp <tri_zvirata()+0x10c>"},
"+0x391":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x398":"sub %rsi,%rax",
"+0x39b":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x39e":"cmp $0x1,%rax",
"+0x3a2":{"j":"+0x42f","t":"je <tri_zvirata()+0x42f>"}}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3a8":"mov %rcx,%rdi",
"+0x3ab":"mov %rax,%rdx",
"+0x3ae":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3b3":"mov $0x6,%edx",
"+0x3b8":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3bb":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3be":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x3c2":"cmp $0x1,%rdx",
"+0x3c6":{"j":"+0x41d","t":"je <tri_zvirata()+0x41d>"}}},
{"at":["char_traits.h:425","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3c8":"test %rdx,%rdx",
"+0x3cb":{"j":"+0x43b","t":"jne <tri_zvirata()+0x43b>"}}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x3cd":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x3d4":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"},
"+0x3d9":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:530","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3e0":"sub %rsi,%rax",
"+0x3e3":"mov %rax,%rbx"}},
{"at":["basic_string.h:430","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_move(char*, char const*, unsigned long)","code":{
"+0x3e6":"cmp $0x1,%rax",
"+0x3ea":{"j":"+0x458","t":"je <tri_zvirata()+0x458>"}}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ec":"mov %rcx,%rdi",
"+0x3ef":"mov %rax,%rdx",
"+0x3f2":"call <_init+0x38>"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x3f7":"mov $0x8,%edx",
"+0x3fc":"sub %rbx,%rdx"}},
{"at":["char_traits.h:419","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x3ff":"mov %rax,%rcx"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x402":"lea (%rax,%rbx,1),%rdi"}},
{"at":["basic_string.h:420","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_S_copy(char*, char const*, unsigned long)","code":{
"+0x406":"cmp $0x1,%rdx",
"+0x40a":{"j":"+0x446","t":"je <tri_zvirata()+0x446>"}}},
{"at":["char_traits.h:425","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x40c":"test %rdx,%rdx",
"+0x40f":{"j":"+0x464","t":"jne <tri_zvirata()+0x464>"}}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x411":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x418":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x41d":"movzbl 0x6(%rax),%eax",
"+0x421":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x423":"mov <(anonymous namespace)::pes+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42a":{"j":"+0x5b","t":"jmp <tri_zvirata()+0x5b>"}}},
{"at":["char_traits.h:354","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x42f":"movb $0x50,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:26","beh.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x432":"lea 0x1(%rcx),%rdi",
"+0x436":"mov $0x5,%edx",
"+0x43b":"lea 0x6(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:26","beh.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x43f":"call <_init+0x38>",
"+0x444":{"j":"+0x3cd","t":"jmp <tri_zvirata()+0x3cd>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x446":"movzbl 0x8(%rax),%eax",
"+0x44a":"mov %al,(%rdi)"}},
{"at":["basic_string.h:234","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x44c":"mov <(anonymous namespace)::kocka+0x8>(%rip),%rbx"}},
{"at":["char_traits.h:355","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x453":{"j":"+0x19f","t":"jmp <tri_zvirata()+0x19f>"}}},
{"at":["char_traits.h:354","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x458":"movb $0x4b,(%rcx)"}},
{"at":["basic_string.tcc:532","zvire.h:31","beh.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x45b":"lea 0x1(%rcx),%rdi",
"+0x45f":"mov $0x7,%edx",
"+0x464":"lea 0x8(%rcx),%rsi"}},
{"at":["char_traits.h:431","zvire.h:31","beh.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x468":"call <_init+0x38>",
"+0x46d":{"j":"+0x411","t":"jmp <tri_zvirata()+0x411>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x46f":"mov %rax,%rbx",
"+0x472":{"j":"-0x7e0","t":"jmp <tri_zvirata() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:20","beh.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x477":"mov %rax,%rbx",
"+0x47a":"jmp <tri_zvirata() [clone .cold]+0x1f>"}},
{"at":["basic_string.h:234","beh.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x47f":"mov %rax,%rbx",
"+0x482":"jmp <tri_zvirata() [clone .cold]+0x3e>"}}]},
"Kocka::Zvuky() const":{
"a":"401e00",
"code":[
{"at":["basic_string.h:241","zvire.h:32"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:32"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:32"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:32"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:32"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:32"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:32"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:32"],"code":{
"+0x26":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401e30",
"code":[
{"at":["basic_string.h:241","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:14"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:14"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:14"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:14"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:14"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:14"],"code":{
"+0x24":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"beh.cpp:20",
"change":"became late-bound",
"fn":"tri_zvirata()",
"line":"zvire.h:18",
"now":"through the table",
"was":null}],
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"fauna_virtual_zvuky/unoptimized":{
"functions":{
"tri_zvirata()":{
"a":"334e",
"code":[
{"at":["beh.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["beh.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj()>"}},
{"at":["beh.cpp:16"],"code":{
"+0x1c":"lea <(anonymous namespace)::pes>(%rip),%rax",
"+0x23":"mov %rax,%rdi",
"+0x26":{"j":"+0x396","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:18"],"code":{
"+0x2b":"mov $0x28,%edi",
"+0x30":"call <operator new(unsigned long)>",
"+0x35":"mov %rax,%rbx",
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <Zvire::Zvire()>",
"+0x40":"mov %rbx,-0x28(%rbp)"}},
{"at":["beh.cpp:19"],"code":{
"+0x44":"mov -0x28(%rbp),%rax",
"+0x48":"mov %rax,%rdi",
"+0x4b":"call <Zvire::Inicializuj()>"}},
{"at":["beh.cpp:20"],"code":{
"+0x50":"mov -0x28(%rbp),%rax",
"+0x54":"mov %rax,%rdi",
"+0x57":{"j":"+0x396","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["beh.cpp:22"],"code":{
"+0x5c":"lea <(anonymous namespace)::kocka>(%rip),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <Kocka::Inicializuj()>"}},
{"at":["beh.cpp:23"],"code":{
"+0x6b":"lea -0x50(%rbp),%rax",
"+0x6f":"lea <(anonymous namespace)::kocka>(%rip),%rdx",
"+0x76":"mov %rdx,%rsi",
"+0x79":"mov %rax,%rdi",
"+0x7c":{"j":"+0x488","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x81":"lea -0x50(%rbp),%rax",
"+0x85":"mov %rax,%rdi",
"+0x88":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x8d":"mov %rax,%r12",
"+0x90":"mov %rdx,%r13",
"+0x93":"lea <(anonymous namespace)::kocka+0x8>(%rip),%rax",
"+0x9a":"mov %rax,%rdi",
"+0x9d":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0xa2":"mov %rax,%rcx",
"+0xa5":"mov %rdx,%rbx",
"+0xa8":"mov %rcx,%rsi",
"+0xab":"mov %rdx,%rax",
"+0xae":"mov %r12,%rdx",
"+0xb1":"mov %r13,%rcx",
"+0xb4":"mov %rsi,%rdi",
"+0xb7":"mov %rax,%rsi",
"+0xba":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xbf":"lea -0x50(%rbp),%rax",
"+0xc3":"mov %rax,%rdi",
"+0xc6":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["beh.cpp:24"],"code":{
"+0xcb":{"j":"+0xe7","t":"jmp <tri_zvirata()+0xe7>"}}},
{"at":["beh.cpp:23"],"code":{
"+0xcd":"mov %rax,%rbx",
"+0xd0":"lea -0x50(%rbp),%rax",
"+0xd4":"mov %rax,%rdi",
"+0xd7":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xdc":"mov %rbx,%rax",
"+0xdf":"mov %rax,%rdi",
"+0xe2":"call <_Unwind_Resume@plt>"}},
{"at":["beh.cpp:24"],"code":{
"+0xe7":"add $0x38,%rsp",
"+0xeb":"pop %rbx",
"+0xec":"pop %r12",
"+0xee":"pop %r13",
"+0xf0":"pop %rbp",
"+0xf1":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"367a",
"code":[
{"at":["zvire.h:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x18>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"36e4",
"code":[
{"at":["zvire.h:16"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:18"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:19"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:20"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"37d6",
"code":[
{"at":["zvire.h:32"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x30>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"became late-bound",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:18",
"now":"through the table",
"was":"direct: Zvire::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:16",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:20",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"tri_zvirata()",
"line":"beh.cpp:23",
"now":"direct: Kocka::Zvuky() const",
"was":"direct: Kocka::Zvuky() const"}],
"table_at":{"Kocka":"9c40","Pes":"9c58","Zvire":"9c70"}},
"xfauna1x/optimized":{
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x5":"cmp %rbp,%rdi",
"+0x8":{"j":"+0x18","t":"je <(anonymous namespace)::beh() [clone .cold]+0x18>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xa":"mov 0x20(%rsp),%rax",
"+0xf":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x13":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x18":"mov %rbx,%rdi",
"+0x1b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x20":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x25":"cmp %rbp,%rdi",
"+0x28":{"j":"+0x38","t":"je <(anonymous namespace)::beh() [clone .cold]+0x38>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2a":"mov 0x20(%rsp),%rax",
"+0x2f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x33":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","xfauna1x.cpp:21"],"in":"std::allocator<…>::~allocator","code":{
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x40":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x45":"cmp %rbp,%rdi",
"+0x48":{"j":"+0x58","t":"je <(anonymous namespace)::beh() [clone .cold]+0x58>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x4a":"mov 0x20(%rsp),%rax",
"+0x4f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x53":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],"in":"std::allocator<…>::~allocator","code":{
"+0x58":"mov %rbx,%rdi",
"+0x5b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x60":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x65":"lea 0x20(%rsp),%rax",
"+0x6a":"cmp %rax,%rdi",
"+0x6d":{"j":"+0x7d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x7d>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x6f":"mov 0x20(%rsp),%rax",
"+0x74":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x78":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],"in":"std::allocator<…>::~allocator","code":{
"+0x7d":"mov %rbx,%rdi",
"+0x80":"call <_Unwind_Resume>"}}]},
"beh()":{
"a":"401840",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %r15"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x2":"lea <vtable for Pes+0x10>(%rip),%rax"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x9":"push %r14",
"+0xb":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%r14"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x12":"movq %rax,%xmm0"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x17":"push %r13",
"+0x19":"lea <vtable for Kocka+0x10>(%rip),%r13",
"+0x20":"movq %r14,%xmm2",
"+0x25":"push %r12",
"+0x27":"movq %r13,%xmm1",
"+0x2c":"push %rbp",
"+0x2d":"punpcklqdq %xmm2,%xmm1",
"+0x31":"push %rbx"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x32":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rbx",
"+0x39":"movq %rbx,%xmm3"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x3e":"lea -0x18(%rbx),%rsi"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x42":"punpcklqdq %xmm3,%xmm0"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x46":"sub $0x38,%rsp"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x4a":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x1f>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x51":"lea 0x10(%rsp),%r12",
"+0x56":"movaps %xmm1,(%rsp)",
"+0x5a":"mov %r12,%rdi"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x5d":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x64":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x6e":"movq $0x7,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x79":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0x1b>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x83":{"j":"+0x330","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x88":"mov 0x18(%rsp),%rdx",
"+0x8d":"mov 0x10(%rsp),%rcx",
"+0x92":"mov %rbx,%rsi",
"+0x95":"mov $0x7,%edi",
"+0x9a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x9f":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xa4":"lea 0x20(%rsp),%rbp",
"+0xa9":"cmp %rbp,%rdi",
"+0xac":{"j":"+0xbc","t":"je <(anonymous namespace)::beh()+0xbc>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xae":"mov 0x20(%rsp),%rax",
"+0xb3":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xb7":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0xbc":"mov $0x28,%edi",
"+0xc1":"call <rtl::allocate(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc6":"lea <_fini+0x808>(%rip),%rdx"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0xcd":"mov %rax,%rbx"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0xd0":"lea <vtable for Zvire+0x10>(%rip),%rax",
"+0xd7":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xda":"lea 0x18(%rbx),%rax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xde":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xe2":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xea":"movb $0x0,0x18(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xee":"cmp %rdx,%rax",
"+0xf1":{"j":"+0x270","t":"je <(anonymous namespace)::beh()+0x270>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xf7":"movl $0x7269765a,0x18(%rbx)",
"+0xfe":"movl $0x20206572,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x105":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x10d":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x110":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x113":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x117":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x11a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11c":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:17"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x120":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x124":"mov 0x18(%rsp),%rdx",
"+0x129":"mov 0x10(%rsp),%rcx",
"+0x12e":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x133":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x138":"cmp %rbp,%rdi",
"+0x13b":{"j":"+0x14b","t":"je <(anonymous namespace)::beh()+0x14b>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x13d":"mov 0x20(%rsp),%rax",
"+0x142":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x146":"call <operator delete(void*, unsigned long)>"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x14b":"movdqa (%rsp),%xmm4"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x150":"mov $0x616b,%eax"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x155":"mov %rbp,%rcx",
"+0x158":"mov %r14,%rsi",
"+0x15b":"mov $0x6,%edx",
"+0x160":"mov $0x7,%edi"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x165":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}},
{"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x16f":"lea <_fini+0x810>(%rip),%r15"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x176":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0x1b>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x180":"movq $0x7,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x18b":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x1f>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x192":"mov %rbp,0x10(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x197":"movl $0x756f6e6d,0x20(%rsp)",
"+0x19f":"mov %ax,0x24(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a4":"movq $0x6,0x18(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1ad":"movb $0x0,0x26(%rsp)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x1b2":"movaps %xmm4,<(anonymous namespace)::misto_pro_kocku>(%rip)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x1b9":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1be":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1c3":"cmp %rbp,%rdi",
"+0x1c6":{"j":"+0x1d6","t":"je <(anonymous namespace)::beh()+0x1d6>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1c8":"mov 0x20(%rsp),%rax",
"+0x1cd":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1d1":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x1d6":"mov $0x28,%edi",
"+0x1db":"call <rtl::allocate(unsigned long)>",
"+0x1e0":"mov %rax,%rbx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x1e3":"lea 0x18(%rax),%rax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x1e7":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1eb":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1f3":"movb $0x0,0x18(%rbx)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"Kocka::Kocka","code":{
"+0x1f7":"mov %r13,(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x1fa":"cmp %r15,%rax",
"+0x1fd":{"j":"+0x298","t":"je <(anonymous namespace)::beh()+0x298>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x203":"movl $0x6b636f4b,0x18(%rbx)",
"+0x20a":"movl $0x2020616b,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x211":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x219":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x21c":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x21f":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x223":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x226":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x228":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:23"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x22c":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x230":"mov 0x18(%rsp),%rdx",
"+0x235":"mov 0x10(%rsp),%rcx",
"+0x23a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x23f":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x244":"cmp %rbp,%rdi",
"+0x247":{"j":"+0x257","t":"je <(anonymous namespace)::beh()+0x257>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x249":"mov 0x20(%rsp),%rax",
"+0x24e":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x252":"call <operator delete(void*, unsigned long)>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x257":"add $0x38,%rsp",
"+0x25b":"pop %rbx",
"+0x25c":"pop %rbp",
"+0x25d":"pop %r12",
"+0x25f":"pop %r13",
"+0x261":"pop %r14",
"+0x263":"pop %r15"}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x265":"jmp <rtl::skip_line()>",
"+0x26a":"nopw 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x270":"lea <_fini+0x80f>(%rip),%rdx",
"+0x277":"cmp %rdx,%rax",
"+0x27a":{"j":"+0xf7","t":"jae <(anonymous namespace)::beh()+0xf7>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x280":"mov 0x1f(%rbx),%ecx",
"+0x283":"mov 0x22(%rbx),%edx",
"+0x286":"mov %ecx,0x18(%rbx)",
"+0x289":"mov %edx,0x3(%rax)",
"+0x28c":{"j":"+0x105","t":"jmp <(anonymous namespace)::beh()+0x105>"},
"+0x291":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x298":"lea <_fini+0x817>(%rip),%rdx",
"+0x29f":"cmp %rdx,%r15",
"+0x2a2":{"j":"+0x2c0","t":"jb <(anonymous namespace)::beh()+0x2c0>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x2a4":"movl $0x6b636f4b,<_fini+0x810>(%rip)",
"+0x2ae":"movl $0x2020616b,<_fini+0x813>(%rip)",
"+0x2b8":{"j":"+0x211","t":"jmp <(anonymous namespace)::beh()+0x211>"},
"+0x2bd":"nopl (%rax)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c0":"mov (%rdx),%edx",
"+0x2c2":"mov %edx,<_fini+0x810>(%rip)",
"+0x2c8":"mov <_fini+0x81a>(%rip),%edx",
"+0x2ce":"mov %edx,<_fini+0x813>(%rip)",
"+0x2d4":{"j":"+0x211","t":"jmp <(anonymous namespace)::beh()+0x211>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2d9":"mov %rax,%rbx",
"+0x2dc":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2e1":"mov %rax,%rbx",
"+0x2e4":"jmp <(anonymous namespace)::beh() [clone .cold]+0x20>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2e9":"mov %rax,%rbx",
"+0x2ec":"jmp <(anonymous namespace)::beh() [clone .cold]+0x40>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2f1":"mov %rax,%rbx",
"+0x2f4":"jmp <(anonymous namespace)::beh() [clone .cold]+0x60>"}}]},
"Kocka::Zvuky() const":{
"a":"401b40",
"code":[
{"at":["basic_string.h:241","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:51"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0x26":"ret"}}]},
"Pes::Zvuky() const":{
"a":"401b70",
"code":[
{"at":["basic_string.h:241","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movb $0x61,0x14(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x8":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xb":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xe":"movl $0x6b657473,0x10(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15":"movq $0x5,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:43"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d":"movb $0x0,0x15(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x21":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401ba0",
"code":[
{"at":["basic_string.h:241","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0x24":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"xfauna1x/unoptimized":{
"functions":{
"beh()":{
"a":"32d9",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::misto_pro_psa>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:17"],"code":{
"+0x24":"call <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>",
"+0x29":"mov %rax,%rdi",
"+0x2c":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>",
"+0x31":"mov %rax,%rdi",
"+0x34":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:20"],"code":{
"+0x39":"lea <(anonymous namespace)::misto_pro_kocku>(%rip),%rax",
"+0x40":"mov %rax,%rdi",
"+0x43":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>",
"+0x48":"mov %rax,-0x28(%rbp)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x4c":"lea -0x50(%rbp),%rax",
"+0x50":"mov -0x28(%rbp),%rdx",
"+0x54":"mov %rdx,%rsi",
"+0x57":"mov %rax,%rdi",
"+0x5a":{"j":"+0x45d","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x5f":"lea -0x50(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x6b":"mov %rax,%r12",
"+0x6e":"mov %rdx,%r13",
"+0x71":"mov -0x28(%rbp),%rax",
"+0x75":"add $0x8,%rax",
"+0x79":"mov %rax,%rdi",
"+0x7c":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x81":"mov %rax,%rcx",
"+0x84":"mov %rdx,%rbx",
"+0x87":"mov %rcx,%rsi",
"+0x8a":"mov %rdx,%rax",
"+0x8d":"mov %r12,%rdx",
"+0x90":"mov %r13,%rcx",
"+0x93":"mov %rsi,%rdi",
"+0x96":"mov %rax,%rsi",
"+0x99":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x9e":"lea -0x50(%rbp),%rax",
"+0xa2":"mov %rax,%rdi",
"+0xa5":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["xfauna1x.cpp:23"],"code":{
"+0xaa":"call <Kocka::Inicializuj()>",
"+0xaf":"mov %rax,%rdi",
"+0xb2":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0xb7":"call <rtl::skip_line()>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xbc":{"j":"+0xd8","t":"jmp <(anonymous namespace)::beh()+0xd8>"}}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0xbe":"mov %rax,%rbx",
"+0xc1":"lea -0x50(%rbp),%rax",
"+0xc5":"mov %rax,%rdi",
"+0xc8":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xcd":"mov %rbx,%rax",
"+0xd0":"mov %rax,%rdi",
"+0xd3":"call <_Unwind_Resume@plt>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xd8":"add $0x38,%rsp",
"+0xdc":"pop %rbx",
"+0xdd":"pop %r12",
"+0xdf":"pop %r13",
"+0xe1":"pop %rbp",
"+0xe2":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"356a",
"code":[
{"at":["zvire.h:20"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x10>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"35d4",
"code":[
{"at":["zvire.h:22"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:24"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:25"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:26"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"3696",
"code":[
{"at":["zvire.h:43"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x20>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Pes::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"3736",
"code":[
{"at":["zvire.h:51"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x2e>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"table_at":{"Kocka":"9c40","Pes":"9c58","Zvire":"9c70"}},
"xfauna1x_base_zvuky/optimized":{
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x5":"cmp %rbp,%rdi",
"+0x8":{"j":"+0x18","t":"je <(anonymous namespace)::beh() [clone .cold]+0x18>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xa":"mov 0x20(%rsp),%rax",
"+0xf":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x13":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x18":"mov %rbx,%rdi",
"+0x1b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x20":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x25":"cmp %rbp,%rdi",
"+0x28":{"j":"+0x38","t":"je <(anonymous namespace)::beh() [clone .cold]+0x38>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2a":"mov 0x20(%rsp),%rax",
"+0x2f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x33":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","xfauna1x.cpp:21"],"in":"std::allocator<…>::~allocator","code":{
"+0x38":"mov %rbx,%rdi",
"+0x3b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x40":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x45":"cmp %rbp,%rdi",
"+0x48":{"j":"+0x58","t":"je <(anonymous namespace)::beh() [clone .cold]+0x58>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x4a":"mov 0x20(%rsp),%rax",
"+0x4f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x53":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],"in":"std::allocator<…>::~allocator","code":{
"+0x58":"mov %rbx,%rdi",
"+0x5b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x60":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x65":"lea 0x20(%rsp),%rax",
"+0x6a":"cmp %rax,%rdi",
"+0x6d":{"j":"+0x7d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x7d>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x6f":"mov 0x20(%rsp),%rax",
"+0x74":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x78":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],"in":"std::allocator<…>::~allocator","code":{
"+0x7d":"mov %rbx,%rdi",
"+0x80":"call <_Unwind_Resume>"}}]},
"beh()":{
"a":"401840",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %r15"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x2":"lea <vtable for Pes+0x10>(%rip),%rax"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x9":"push %r14",
"+0xb":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%r14"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x12":"movq %rax,%xmm0"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x17":"push %r13",
"+0x19":"lea <vtable for Kocka+0x10>(%rip),%r13",
"+0x20":"movq %r14,%xmm2",
"+0x25":"push %r12",
"+0x27":"movq %r13,%xmm1",
"+0x2c":"push %rbp",
"+0x2d":"punpcklqdq %xmm2,%xmm1",
"+0x31":"push %rbx"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x32":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rbx",
"+0x39":"movq %rbx,%xmm3"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x3e":"lea -0x18(%rbx),%rsi"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x42":"punpcklqdq %xmm3,%xmm0"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x46":"sub $0x38,%rsp"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x4a":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x1f>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x51":"lea 0x10(%rsp),%r12",
"+0x56":"movaps %xmm1,(%rsp)",
"+0x5a":"mov %r12,%rdi"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x5d":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x64":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x6e":"movq $0x7,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x79":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0x1b>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x83":{"j":"+0x330","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x88":"mov 0x18(%rsp),%rdx",
"+0x8d":"mov 0x10(%rsp),%rcx",
"+0x92":"mov %rbx,%rsi",
"+0x95":"mov $0x7,%edi",
"+0x9a":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x9f":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xa4":"lea 0x20(%rsp),%rbp",
"+0xa9":"cmp %rbp,%rdi",
"+0xac":{"j":"+0xbc","t":"je <(anonymous namespace)::beh()+0xbc>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xae":"mov 0x20(%rsp),%rax",
"+0xb3":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xb7":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0xbc":"mov $0x28,%edi",
"+0xc1":"call <rtl::allocate(unsigned long)>"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xc6":"lea <_fini+0x808>(%rip),%rdx"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0xcd":"mov %rax,%rbx"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0xd0":"lea <vtable for Zvire+0x10>(%rip),%rax",
"+0xd7":"mov %rax,(%rbx)"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xda":"lea 0x18(%rbx),%rax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0xde":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xe2":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xea":"movb $0x0,0x18(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0xee":"cmp %rdx,%rax",
"+0xf1":{"j":"+0x270","t":"je <(anonymous namespace)::beh()+0x270>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0xf7":"movl $0x7269765a,0x18(%rbx)",
"+0xfe":"movl $0x20206572,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x105":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x10d":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x110":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x113":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x117":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x11a":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x11c":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:17"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x120":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x124":"mov 0x18(%rsp),%rdx",
"+0x129":"mov 0x10(%rsp),%rcx",
"+0x12e":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x133":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x138":"cmp %rbp,%rdi",
"+0x13b":{"j":"+0x14b","t":"je <(anonymous namespace)::beh()+0x14b>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x13d":"mov 0x20(%rsp),%rax",
"+0x142":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x146":"call <operator delete(void*, unsigned long)>"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x14b":"movdqa (%rsp),%xmm4"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x150":"mov $0x7,%edx",
"+0x155":"mov %rbp,%rcx",
"+0x158":"mov %r14,%rsi",
"+0x15b":"mov $0x7,%edi"}},
{"at":["basic_string.h:200","zvire.h:20","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x160":"mov %rbp,0x10(%rsp)"}},
{"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x165":"lea <_fini+0x810>(%rip),%r15"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x16c":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:20","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x176":"movl $0x6e7a656e,0x20(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x17e":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0x1b>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x188":"movq $0x7,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x193":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x1f>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:20","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x19a":"movl $0x656d616e,0x23(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:20","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a2":"movq $0x7,0x18(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:20","xfauna1x.cpp:21"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1ab":"movb $0x0,0x27(%rsp)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x1b0":"movaps %xmm4,<(anonymous namespace)::misto_pro_kocku>(%rip)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x1b7":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1bc":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1c1":"cmp %rbp,%rdi",
"+0x1c4":{"j":"+0x1d4","t":"je <(anonymous namespace)::beh()+0x1d4>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1c6":"mov 0x20(%rsp),%rax",
"+0x1cb":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1cf":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x1d4":"mov $0x28,%edi",
"+0x1d9":"call <rtl::allocate(unsigned long)>",
"+0x1de":"mov %rax,%rbx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x1e1":"lea 0x18(%rax),%rax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x1e5":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1e9":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1f1":"movb $0x0,0x18(%rbx)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"Kocka::Kocka","code":{
"+0x1f5":"mov %r13,(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x1f8":"cmp %r15,%rax",
"+0x1fb":{"j":"+0x298","t":"je <(anonymous namespace)::beh()+0x298>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x201":"movl $0x6b636f4b,0x18(%rbx)",
"+0x208":"movl $0x2020616b,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x20f":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x217":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x21a":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x21d":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x221":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x224":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x226":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:23"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x22a":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x22e":"mov 0x18(%rsp),%rdx",
"+0x233":"mov 0x10(%rsp),%rcx",
"+0x238":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x23d":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x242":"cmp %rbp,%rdi",
"+0x245":{"j":"+0x255","t":"je <(anonymous namespace)::beh()+0x255>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x247":"mov 0x20(%rsp),%rax",
"+0x24c":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x250":"call <operator delete(void*, unsigned long)>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x255":"add $0x38,%rsp",
"+0x259":"pop %rbx",
"+0x25a":"pop %rbp",
"+0x25b":"pop %r12",
"+0x25d":"pop %r13",
"+0x25f":"pop %r14",
"+0x261":"pop %r15"}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x263":"jmp <rtl::skip_line()>",
"+0x268":"nopl 0x0(%rax,%rax,1)"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x270":"lea <_fini+0x80f>(%rip),%rdx",
"+0x277":"cmp %rdx,%rax",
"+0x27a":{"j":"+0xf7","t":"jae <(anonymous namespace)::beh()+0xf7>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x280":"mov 0x1f(%rbx),%ecx",
"+0x283":"mov 0x22(%rbx),%edx",
"+0x286":"mov %ecx,0x18(%rbx)",
"+0x289":"mov %edx,0x3(%rax)",
"+0x28c":{"j":"+0x105","t":"jmp <(anonymous namespace)::beh()+0x105>"},
"+0x291":"nopl 0x0(%rax)"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x298":"lea <_fini+0x817>(%rip),%rdx",
"+0x29f":"cmp %rdx,%r15",
"+0x2a2":{"j":"+0x2c0","t":"jb <(anonymous namespace)::beh()+0x2c0>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x2a4":"movl $0x6b636f4b,<_fini+0x810>(%rip)",
"+0x2ae":"movl $0x2020616b,<_fini+0x813>(%rip)",
"+0x2b8":{"j":"+0x20f","t":"jmp <(anonymous namespace)::beh()+0x20f>"},
"+0x2bd":"nopl (%rax)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x2c0":"mov (%rdx),%edx",
"+0x2c2":"mov %edx,<_fini+0x810>(%rip)",
"+0x2c8":"mov <_fini+0x81a>(%rip),%edx",
"+0x2ce":"mov %edx,<_fini+0x813>(%rip)",
"+0x2d4":{"j":"+0x20f","t":"jmp <(anonymous namespace)::beh()+0x20f>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2d9":"mov %rax,%rbx",
"+0x2dc":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2e1":"mov %rax,%rbx",
"+0x2e4":"jmp <(anonymous namespace)::beh() [clone .cold]+0x20>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2e9":"mov %rax,%rbx",
"+0x2ec":"jmp <(anonymous namespace)::beh() [clone .cold]+0x40>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2f1":"mov %rax,%rbx",
"+0x2f4":"jmp <(anonymous namespace)::beh() [clone .cold]+0x60>"}}]},
"Kocka::Zvuky() const":{
"a":"401b40",
"code":[
{"at":["basic_string.h:241","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:51"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0x26":"ret"}}]},
"Pes::Zvuky() const":{
"a":"401b70",
"code":[
{"at":["basic_string.h:241","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movb $0x61,0x14(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x8":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xb":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xe":"movl $0x6b657473,0x10(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15":"movq $0x5,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:43"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d":"movb $0x0,0x15(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x21":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401ba0",
"code":[
{"at":["basic_string.h:241","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0x24":"ret"}}]}},
"library":"libstdc++",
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
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"xfauna1x_base_zvuky/unoptimized":{
"functions":{
"beh()":{
"a":"32d9",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::misto_pro_psa>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:17"],"code":{
"+0x24":"call <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>",
"+0x29":"mov %rax,%rdi",
"+0x2c":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>",
"+0x31":"mov %rax,%rdi",
"+0x34":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:20"],"code":{
"+0x39":"lea <(anonymous namespace)::misto_pro_kocku>(%rip),%rax",
"+0x40":"mov %rax,%rdi",
"+0x43":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>",
"+0x48":"mov %rax,-0x28(%rbp)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x4c":"mov -0x28(%rbp),%rdx",
"+0x50":"lea -0x50(%rbp),%rax",
"+0x54":"mov %rdx,%rsi",
"+0x57":"mov %rax,%rdi",
"+0x5a":{"j":"+0x291","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"},
"+0x5f":"lea -0x50(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x6b":"mov %rax,%r12",
"+0x6e":"mov %rdx,%r13",
"+0x71":"mov -0x28(%rbp),%rax",
"+0x75":"add $0x8,%rax",
"+0x79":"mov %rax,%rdi",
"+0x7c":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x81":"mov %rax,%rcx",
"+0x84":"mov %rdx,%rbx",
"+0x87":"mov %rcx,%rsi",
"+0x8a":"mov %rdx,%rax",
"+0x8d":"mov %r12,%rdx",
"+0x90":"mov %r13,%rcx",
"+0x93":"mov %rsi,%rdi",
"+0x96":"mov %rax,%rsi",
"+0x99":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x9e":"lea -0x50(%rbp),%rax",
"+0xa2":"mov %rax,%rdi",
"+0xa5":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["xfauna1x.cpp:23"],"code":{
"+0xaa":"call <Kocka::Inicializuj()>",
"+0xaf":"mov %rax,%rdi",
"+0xb2":{"j":"+0x2fb","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0xb7":"call <rtl::skip_line()>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xbc":{"j":"+0xd8","t":"jmp <(anonymous namespace)::beh()+0xd8>"}}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0xbe":"mov %rax,%rbx",
"+0xc1":"lea -0x50(%rbp),%rax",
"+0xc5":"mov %rax,%rdi",
"+0xc8":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xcd":"mov %rbx,%rax",
"+0xd0":"mov %rax,%rdi",
"+0xd3":"call <_Unwind_Resume@plt>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xd8":"add $0x38,%rsp",
"+0xdc":"pop %rbx",
"+0xdd":"pop %r12",
"+0xdf":"pop %r13",
"+0xe1":"pop %rbp",
"+0xe2":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"356a",
"code":[
{"at":["zvire.h:20"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x10>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"35d4",
"code":[
{"at":["zvire.h:22"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:24"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:25"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:26"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"3696",
"code":[
{"at":["zvire.h:43"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x20>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Pes::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"3736",
"code":[
{"at":["zvire.h:51"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x2e>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"unchanged",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:24",
"now":"through the table",
"was":"through the table"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:15",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:17",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"another function, called the same way",
"fn":"beh()",
"line":"xfauna1x.cpp:21",
"now":"direct: Zvire::Zvuky() const",
"was":"direct: Kocka::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:23",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"}],
"table_at":{"Kocka":"9c40","Pes":"9c58","Zvire":"9c70"}},
"xfauna1x_no_name/optimized":{
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x5":"cmp %rbx,%rdi",
"+0x8":{"j":"+0x18","t":"je <(anonymous namespace)::beh() [clone .cold]+0x18>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xa":"mov 0x20(%rsp),%rax",
"+0xf":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x13":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","xfauna1x.cpp:21"],"in":"std::allocator<…>::~allocator","code":{
"+0x18":"mov %rbp,%rdi",
"+0x1b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x20":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x25":"cmp %rbx,%rdi",
"+0x28":{"j":"+0x38","t":"je <(anonymous namespace)::beh() [clone .cold]+0x38>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2a":"mov 0x20(%rsp),%rax",
"+0x2f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x33":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:23"],"in":"std::allocator<…>::~allocator","code":{
"+0x38":"mov %rbp,%rdi",
"+0x3b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x40":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x45":"cmp %rbx,%rdi",
"+0x48":{"j":"+0x58","t":"je <(anonymous namespace)::beh() [clone .cold]+0x58>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x4a":"mov 0x20(%rsp),%rax",
"+0x4f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x53":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:17"],"in":"std::allocator<…>::~allocator","code":{
"+0x58":"mov %rbp,%rdi",
"+0x5b":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x60":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x65":"cmp %rbx,%rdi",
"+0x68":{"j":"+0x78","t":"je <(anonymous namespace)::beh() [clone .cold]+0x78>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x6a":"mov 0x20(%rsp),%rax",
"+0x6f":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x73":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:15"],"in":"std::allocator<…>::~allocator","code":{
"+0x78":"mov %rbp,%rdi",
"+0x7b":"call <_Unwind_Resume>"}}]},
"beh()":{
"a":"401840",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %r12"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x2":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rsi"}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x9":"mov $0x5,%edx",
"+0xe":"xor %edi,%edi"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x10":"push %rbp",
"+0x11":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%r12"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x18":"movq %rsi,%xmm3",
"+0x1d":"lea <vtable for Kocka+0x10>(%rip),%rbp"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x24":"push %rbx",
"+0x25":"movq %rbp,%xmm1",
"+0x2a":"movq %r12,%xmm2"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x2f":"lea <vtable for Pes+0x10>(%rip),%rax",
"+0x36":"movq %rax,%xmm0",
"+0x3b":"punpcklqdq %xmm2,%xmm1",
"+0x3f":"punpcklqdq %xmm3,%xmm0"}},
{"at":["xfauna1x.cpp:14"],"code":{
"+0x43":"sub $0x30,%rsp"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x47":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x4e":"lea 0x20(%rsp),%rbx"}},
{"at":["char_traits.h:431","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x53":"movl $0x6b657473,0x20(%rsp)"}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x5b":"mov %rbx,%rcx"}},
{"at":["basic_string.h:200","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x5e":"mov %rbx,0x10(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x63":"movq $0x0,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x6e":"movb $0x61,0x24(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x73":"movq $0x5,0x18(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:43","zvire.h:24","xfauna1x.cpp:15"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x7c":"movb $0x0,0x25(%rsp)",
"+0x81":"movaps %xmm1,(%rsp)"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:15"],"in":"Pes::Pes","code":{
"+0x85":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}},
{"at":["zvire.h:25","xfauna1x.cpp:15"],"in":"Zvire::Tisk() const","code":{
"+0x8c":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x91":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x96":"cmp %rbx,%rdi",
"+0x99":{"j":"+0xa9","t":"je <(anonymous namespace)::beh()+0xa9>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x9b":"mov 0x20(%rsp),%rax",
"+0xa0":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xa4":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","xfauna1x.cpp:17"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0xa9":"mov $0x28,%edi",
"+0xae":"call <rtl::allocate(unsigned long)>"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0xb3":"lea <vtable for Zvire+0x10>(%rip),%rcx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xba":"lea 0x18(%rax),%rdx"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"Zvire::Zvire","code":{
"+0xbe":"mov %rcx,(%rax)"}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xc1":"mov %rbx,%rcx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0xc4":"mov %rdx,0x8(%rax)"}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0xc8":"mov $0x7,%edx"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xcd":"movq $0x0,0x10(%rax)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xd5":"movb $0x0,0x18(%rax)"}},
{"at":["char_traits.h:431","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xd9":"movl $0x6e7a656e,0x20(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0xe1":"movb $0x0,0x27(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xe6":"movl $0x656d616e,0x23(%rsp)"}},
{"at":["basic_string.h:200","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xee":"mov %rbx,0x10(%rsp)"}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xf3":"mov 0x8(%rax),%rsi"}},
{"at":["basic_string.h:229","zvire.h:20","zvire.h:24","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xf7":"movq $0x7,0x18(%rsp)"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:17"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x100":"mov 0x10(%rax),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:17"],"in":"Zvire::Tisk() const","code":{
"+0x104":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x109":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x10e":"cmp %rbx,%rdi",
"+0x111":{"j":"+0x121","t":"je <(anonymous namespace)::beh()+0x121>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x113":"mov 0x20(%rsp),%rax",
"+0x118":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x11c":"call <operator delete(void*, unsigned long)>"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x121":"mov $0x616b,%ecx"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x126":"movdqa (%rsp),%xmm4"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x12b":"xor %edi,%edi",
"+0x12d":"mov %r12,%rsi"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x130":"mov %cx,0x24(%rsp)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x135":"mov $0x6,%edx",
"+0x13a":"mov %rbx,%rcx"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x13d":"movq $0x0,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x148":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x14f":"mov %rbx,0x10(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x154":"movl $0x756f6e6d,0x20(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15c":"movq $0x6,0x18(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:21"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x165":"movb $0x0,0x26(%rsp)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:20"],"in":"Kocka::Kocka","code":{
"+0x16a":"movaps %xmm4,<(anonymous namespace)::misto_pro_kocku>(%rip)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x171":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x176":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x17b":"cmp %rbx,%rdi",
"+0x17e":{"j":"+0x18e","t":"je <(anonymous namespace)::beh()+0x18e>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x180":"mov 0x20(%rsp),%rax",
"+0x185":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:21"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x189":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:23"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x18e":"mov $0x28,%edi",
"+0x193":"call <rtl::allocate(unsigned long)>"}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x198":"mov %rbx,%rcx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x19b":"lea 0x18(%rax),%rdx"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x19f":"movq $0x0,0x10(%rax)"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x1a7":"mov %rdx,0x8(%rax)"}},
{"at":["char_traits.h:431","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1ab":"mov $0x616b,%edx"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1b0":"movb $0x0,0x18(%rax)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:23"],"in":"Kocka::Kocka","code":{
"+0x1b4":"mov %rbp,(%rax)"}},
{"at":["char_traits.h:431","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1b7":"mov %dx,0x24(%rsp)"}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1bc":"mov $0x6,%edx"}},
{"at":["char_traits.h:431","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x1c1":"movl $0x756f6e6d,0x20(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1c9":"movb $0x0,0x26(%rsp)"}},
{"at":["basic_string.h:200","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x1ce":"mov %rbx,0x10(%rsp)"}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1d3":"mov 0x8(%rax),%rsi"}},
{"at":["basic_string.h:229","zvire.h:51","zvire.h:24","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1d7":"movq $0x6,0x18(%rsp)"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:23"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x1e0":"mov 0x10(%rax),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:23"],"in":"Zvire::Tisk() const","code":{
"+0x1e4":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1e9":"mov 0x10(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1ee":"cmp %rbx,%rdi",
"+0x1f1":{"j":"+0x201","t":"je <(anonymous namespace)::beh()+0x201>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1f3":"mov 0x20(%rsp),%rax",
"+0x1f8":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1fc":"call <operator delete(void*, unsigned long)>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x201":"add $0x30,%rsp",
"+0x205":"pop %rbx",
"+0x206":"pop %rbp",
"+0x207":"pop %r12"}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0x209":"jmp <rtl::skip_line()>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x20e":"mov %rax,%rbp",
"+0x211":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:23"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x216":"mov %rax,%rbp",
"+0x219":"jmp <(anonymous namespace)::beh() [clone .cold]+0x20>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:17"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x21e":"mov %rax,%rbp",
"+0x221":"jmp <(anonymous namespace)::beh() [clone .cold]+0x40>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:15"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x226":"mov %rax,%rbp",
"+0x229":"jmp <(anonymous namespace)::beh() [clone .cold]+0x60>"}}]},
"Kocka::Zvuky() const":{
"a":"401a70",
"code":[
{"at":["basic_string.h:241","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:51"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0x26":"ret"}}]},
"Pes::Zvuky() const":{
"a":"401aa0",
"code":[
{"at":["basic_string.h:241","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movb $0x61,0x14(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x8":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xb":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xe":"movl $0x6b657473,0x10(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15":"movq $0x5,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:43"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d":"movb $0x0,0x15(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x21":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401ad0",
"code":[
{"at":["basic_string.h:241","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0x24":"ret"}}]}},
"library":"libstdc++",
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
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"xfauna1x_no_name/unoptimized":{
"functions":{
"beh()":{
"a":"22c9",
"code":[
{"at":["xfauna1x.cpp:14"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0xd":"lea <(anonymous namespace)::misto_pro_psa>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"+0x29f","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:17"],"code":{
"+0x24":"call <rtl::Storage<Zvire>& rtl::allocate<Zvire>()>",
"+0x29":"mov %rax,%rdi",
"+0x2c":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>",
"+0x31":"mov %rax,%rdi",
"+0x34":{"j":"+0x29f","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:20"],"code":{
"+0x39":"lea <(anonymous namespace)::misto_pro_kocku>(%rip),%rax",
"+0x40":"mov %rax,%rdi",
"+0x43":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>",
"+0x48":"mov %rax,-0x28(%rbp)"}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x4c":"lea -0x50(%rbp),%rax",
"+0x50":"mov -0x28(%rbp),%rdx",
"+0x54":"mov %rdx,%rsi",
"+0x57":"mov %rax,%rdi",
"+0x5a":{"j":"+0x401","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x5f":"lea -0x50(%rbp),%rax",
"+0x63":"mov %rax,%rdi",
"+0x66":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x6b":"mov %rax,%r12",
"+0x6e":"mov %rdx,%r13",
"+0x71":"mov -0x28(%rbp),%rax",
"+0x75":"add $0x8,%rax",
"+0x79":"mov %rax,%rdi",
"+0x7c":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x81":"mov %rax,%rcx",
"+0x84":"mov %rdx,%rbx",
"+0x87":"mov %rcx,%rsi",
"+0x8a":"mov %rdx,%rax",
"+0x8d":"mov %r12,%rdx",
"+0x90":"mov %r13,%rcx",
"+0x93":"mov %rsi,%rdi",
"+0x96":"mov %rax,%rsi",
"+0x99":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0x9e":"lea -0x50(%rbp),%rax",
"+0xa2":"mov %rax,%rdi",
"+0xa5":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["xfauna1x.cpp:23"],"code":{
"+0xaa":"call <Kocka::Inicializuj()>",
"+0xaf":"mov %rax,%rdi",
"+0xb2":{"j":"+0x29f","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:25"],"code":{
"+0xb7":"call <rtl::skip_line()>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xbc":{"j":"+0xd8","t":"jmp <(anonymous namespace)::beh()+0xd8>"}}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0xbe":"mov %rax,%rbx",
"+0xc1":"lea -0x50(%rbp),%rax",
"+0xc5":"mov %rax,%rdi",
"+0xc8":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xcd":"mov %rbx,%rax",
"+0xd0":"mov %rax,%rdi",
"+0xd3":"call <_Unwind_Resume@plt>"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xd8":"add $0x38,%rsp",
"+0xdc":"pop %rbx",
"+0xdd":"pop %r12",
"+0xdf":"pop %r13",
"+0xe1":"pop %rbp",
"+0xe2":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"24fe",
"code":[
{"at":["zvire.h:20"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x10>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"2568",
"code":[
{"at":["zvire.h:22"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:24"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:25"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:26"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"262a",
"code":[
{"at":["zvire.h:43"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x20>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Pes::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"26ca",
"code":[
{"at":["zvire.h:51"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x2e>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"unchanged",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:24",
"now":"through the table",
"was":"through the table"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:15",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:17",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:21",
"now":"direct: Kocka::Zvuky() const",
"was":"direct: Kocka::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:23",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"}],
"table_at":{"Kocka":"7c40","Pes":"7c58","Zvire":"7c70"}},
"xfauna1x_static_zvire/optimized":{
"functions":{
"beh() [clone .cold]":{
"a":"401100",
"code":[
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x0":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x5":"lea 0x30(%rsp),%rax",
"+0xa":"cmp %rax,%rdi",
"+0xd":{"j":"+0x1d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x1d>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xf":"mov 0x30(%rsp),%rax",
"+0x14":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x18":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:16"],"in":"std::allocator<…>::~allocator","code":{
"+0x1d":"mov %rbx,%rdi",
"+0x20":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x25":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x2a":"cmp %rbp,%rdi",
"+0x2d":{"j":"+0x3d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x3d>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x2f":"mov 0x30(%rsp),%rax",
"+0x34":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x38":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:24"],"in":"std::allocator<…>::~allocator","code":{
"+0x3d":"mov %rbx,%rdi",
"+0x40":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x45":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x4a":"cmp %rbp,%rdi",
"+0x4d":{"j":"+0x5d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x5d>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x4f":"mov 0x30(%rsp),%rax",
"+0x54":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x58":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","zvire.h:26","xfauna1x.cpp:18"],"in":"std::allocator<…>::~allocator","code":{
"+0x5d":"mov %rbx,%rdi",
"+0x60":"call <_Unwind_Resume>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x65":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x6a":"cmp %rbp,%rdi",
"+0x6d":{"j":"+0x7d","t":"je <(anonymous namespace)::beh() [clone .cold]+0x7d>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x6f":"mov 0x30(%rsp),%rax",
"+0x74":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x78":"call <operator delete(void*, unsigned long)>"}},
{"at":["allocator.h:174","xfauna1x.cpp:22"],"in":"std::allocator<…>::~allocator","code":{
"+0x7d":"mov %rbx,%rdi",
"+0x80":"call <_Unwind_Resume>"}}]},
"beh()":{
"a":"401840",
"code":[
{"at":["xfauna1x.cpp:15"],"code":{
"+0x0":"push %r14",
"+0x2":"lea <vtable for Zvire+0x10>(%rip),%rax",
"+0x9":"lea <(anonymous namespace)::misto_pro_zvire+0x18>(%rip),%r14",
"+0x10":"push %r13",
"+0x12":"movq %rax,%xmm2",
"+0x17":"lea <vtable for Kocka+0x10>(%rip),%r13"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],"in":"Pes::Pes","code":{
"+0x1e":"lea <vtable for Pes+0x10>(%rip),%rax"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0x25":"push %r12",
"+0x27":"movq %r14,%xmm4"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],"in":"Pes::Pes","code":{
"+0x2c":"movq %rax,%xmm0",
"+0x31":"movq %r13,%xmm1"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0x36":"push %rbp"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],"in":"Pes::Pes","code":{
"+0x37":"lea <(anonymous namespace)::misto_pro_psa+0x18>(%rip),%rbp",
"+0x3e":"punpcklqdq %xmm4,%xmm2"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0x42":"push %rbx",
"+0x43":"lea <(anonymous namespace)::misto_pro_kocku+0x18>(%rip),%rbx"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],"in":"Pes::Pes","code":{
"+0x4a":"movq %rbp,%xmm5"}},
{"at":["zvire.h:24","xfauna1x.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x4f":"lea -0x18(%rbp),%rsi",
"+0x53":"movq %rbx,%xmm3"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],"in":"Pes::Pes","code":{
"+0x58":"punpcklqdq %xmm5,%xmm0",
"+0x5c":"punpcklqdq %xmm3,%xmm1"}},
{"at":["xfauna1x.cpp:15"],"code":{
"+0x60":"sub $0x40,%rsp"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x64":"movb $0x0,<(anonymous namespace)::misto_pro_psa+0x1f>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0x6b":"lea 0x20(%rsp),%r12",
"+0x70":"movaps %xmm1,0x10(%rsp)",
"+0x75":"mov %r12,%rdi",
"+0x78":"movaps %xmm2,(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x7c":"movl $0x20736550,<(anonymous namespace)::misto_pro_psa+0x18>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x86":"movq $0x7,<(anonymous namespace)::misto_pro_psa+0x10>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:40","xfauna1x.cpp:16"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x91":"movl $0x20202020,<(anonymous namespace)::misto_pro_psa+0x1b>(%rip)"}},
{"at":["zvire.h:38","zvire.h:32","zvire.h:40","xfauna1x.cpp:16"],"in":"Pes::Pes","code":{
"+0x9b":"movaps %xmm0,<(anonymous namespace)::misto_pro_psa>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa2":{"j":"+0x300","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Pes::Zvuky() const>","what":"Pes::Zvuky() const"}}},
{"at":["zvire.h:25","xfauna1x.cpp:16"],"in":"Zvire::Tisk() const","code":{
"+0xa7":"mov 0x28(%rsp),%rdx",
"+0xac":"mov 0x20(%rsp),%rcx",
"+0xb1":"mov %rbp,%rsi",
"+0xb4":"mov $0x7,%edi",
"+0xb9":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0xbe":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0xc3":"lea 0x30(%rsp),%rbp",
"+0xc8":"cmp %rbp,%rdi",
"+0xcb":{"j":"+0xdb","t":"je <(anonymous namespace)::beh()+0xdb>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0xcd":"mov 0x30(%rsp),%rax",
"+0xd2":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0xd6":"call <operator delete(void*, unsigned long)>"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:18"],"in":"Zvire::Zvire","code":{
"+0xdb":"movdqa (%rsp),%xmm6"}},
{"at":["zvire.h:24","xfauna1x.cpp:18"],"in":"Zvire::Tisk() const","code":{
"+0xe0":"mov %r12,%rdi",
"+0xe3":"lea <(anonymous namespace)::misto_pro_zvire>(%rip),%rsi"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xea":"movl $0x7269765a,<(anonymous namespace)::misto_pro_zvire+0x18>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0xf4":"movq $0x7,<(anonymous namespace)::misto_pro_zvire+0x10>(%rip)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xff":"movl $0x20206572,<(anonymous namespace)::misto_pro_zvire+0x1b>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:17","xfauna1x.cpp:18"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x109":"movb $0x0,<(anonymous namespace)::misto_pro_zvire+0x1f>(%rip)"}},
{"at":["zvire.h:10","zvire.h:32","zvire.h:17","xfauna1x.cpp:18"],"in":"Zvire::Zvire","code":{
"+0x110":"movaps %xmm6,<(anonymous namespace)::misto_pro_zvire>(%rip)"}},
{"at":["zvire.h:24","xfauna1x.cpp:18"],"in":"Zvire::Tisk() const","code":{
"+0x117":{"j":"+0x330","kind":"devirtualized","note":"the call, naming the function that the object's table holds: devirtualized","role":"call","t":"call <Zvire::Zvuky() const>","what":"Zvire::Zvuky() const"}}},
{"at":["zvire.h:25","xfauna1x.cpp:18"],"in":"Zvire::Tisk() const","code":{
"+0x11c":"mov 0x28(%rsp),%rdx",
"+0x121":"mov 0x20(%rsp),%rcx",
"+0x126":"mov %r14,%rsi",
"+0x129":"mov $0x7,%edi",
"+0x12e":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x133":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x138":"cmp %rbp,%rdi",
"+0x13b":{"j":"+0x14b","t":"je <(anonymous namespace)::beh()+0x14b>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x13d":"mov 0x30(%rsp),%rax",
"+0x142":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x146":"call <operator delete(void*, unsigned long)>"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x14b":"mov $0x616b,%eax"}},
{"at":["xfauna1x.cpp:22"],"code":{
"+0x150":"mov $0x6,%edx",
"+0x155":"mov %rbp,%rcx",
"+0x158":"mov %rbx,%rsi"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:21"],"in":"Kocka::Kocka","code":{
"+0x15b":"movdqa 0x10(%rsp),%xmm7"}},
{"at":["xfauna1x.cpp:22"],"code":{
"+0x161":"mov $0x7,%edi"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x166":"movl $0x6b636f4b,<(anonymous namespace)::misto_pro_kocku+0x18>(%rip)"}},
{"at":["stl_function.h:457","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],"in":"std::less<…>::operator()(char const*, char const*) const","code":{
"+0x170":"lea <_fini+0x848>(%rip),%r14"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x177":"movl $0x2020616b,<(anonymous namespace)::misto_pro_kocku+0x1b>(%rip)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x181":"movq $0x7,<(anonymous namespace)::misto_pro_kocku+0x10>(%rip)"}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","xfauna1x.cpp:21"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x18c":"movb $0x0,<(anonymous namespace)::misto_pro_kocku+0x1f>(%rip)"}},
{"at":["basic_string.h:200","zvire.h:51","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0x193":"mov %rbp,0x20(%rsp)"}},
{"at":["char_traits.h:431","zvire.h:51","xfauna1x.cpp:22"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x198":"movl $0x756f6e6d,0x30(%rsp)",
"+0x1a0":"mov %ax,0x34(%rsp)"}},
{"at":["basic_string.h:229","zvire.h:51","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a5":"movq $0x6,0x28(%rsp)"}},
{"at":["char_traits.h:354","zvire.h:51","xfauna1x.cpp:22"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1ae":"movb $0x0,0x36(%rsp)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","xfauna1x.cpp:21"],"in":"Kocka::Kocka","code":{
"+0x1b3":"movaps %xmm7,<(anonymous namespace)::misto_pro_kocku>(%rip)"}},
{"at":["xfauna1x.cpp:22"],"code":{
"+0x1ba":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x1bf":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x1c4":"cmp %rbp,%rdi",
"+0x1c7":{"j":"+0x1d7","t":"je <(anonymous namespace)::beh()+0x1d7>"}}},
{"at":["basic_string.h:292","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x1c9":"mov 0x30(%rsp),%rax",
"+0x1ce":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","xfauna1x.cpp:22"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x1d2":"call <operator delete(void*, unsigned long)>"}},
{"at":["rtl/rtl.h:40","zvire.h:49","xfauna1x.cpp:24"],"in":"rtl::Storage<…>& rtl::allocate<…>","code":{
"+0x1d7":"mov $0x28,%edi",
"+0x1dc":"call <rtl::allocate(unsigned long)>",
"+0x1e1":"mov %rax,%rbx"}},
{"at":["basic_string.h:241","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x1e4":"lea 0x18(%rax),%rax"}},
{"at":["basic_string.h:204","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…>&&)","code":{
"+0x1e8":"mov %rax,0x8(%rbx)"}},
{"at":["basic_string.h:229","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1ec":"movq $0x0,0x10(%rbx)"}},
{"at":["char_traits.h:354","zvire.h:10","zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1f4":"movb $0x0,0x18(%rbx)"}},
{"at":["zvire.h:46","zvire.h:32","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"Kocka::Kocka","code":{
"+0x1f8":"mov %r13,(%rbx)"}},
{"at":["basic_string.h:411","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_disjunct(char const*) const","code":{
"+0x1fb":"cmp %r14,%rax",
"+0x1fe":{"j":"+0x268","t":"je <(anonymous namespace)::beh()+0x268>"}}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x200":"movl $0x6b636f4b,0x18(%rbx)",
"+0x207":"movl $0x2020616b,0x3(%rax)"}},
{"at":["basic_string.h:229","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x20e":"movq $0x7,0x10(%rbx)"}},
{"at":["zvire.h:24","xfauna1x.cpp:24"],"in":"Zvire::Tisk() const","code":{
"+0x216":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rbx,%rsi"},
"+0x219":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %r12,%rdi"}}},
{"at":["char_traits.h:354","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x21c":{"kind":"table","note":"not part of the call: other work that the compiler placed here","role":"other","t":"movb $0x0,0x7(%rax)"}}},
{"at":["zvire.h:24","xfauna1x.cpp:24"],"in":"Zvire::Tisk() const","code":{
"+0x220":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rbx),%rax"},
"+0x223":{"kind":"table","note":"the slot [0] read and called in one instruction: the call through the table","role":"call","t":"call *(%rax)"}}},
{"at":["basic_string.h:234","zvire.h:25","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x225":"mov 0x8(%rbx),%rsi"}},
{"at":["string_view:139","zvire.h:25","xfauna1x.cpp:24"],"in":"std::basic_string_view<…>::basic_string_view(char const*, unsigned long)","code":{
"+0x229":"mov 0x10(%rbx),%rdi"}},
{"at":["zvire.h:25","xfauna1x.cpp:24"],"in":"Zvire::Tisk() const","code":{
"+0x22d":"mov 0x28(%rsp),%rdx",
"+0x232":"mov 0x20(%rsp),%rcx",
"+0x237":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x23c":"mov 0x20(%rsp),%rdi"}},
{"at":["basic_string.h:285","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_dispose","code":{
"+0x241":"cmp %rbp,%rdi",
"+0x244":{"j":"+0x254","t":"je <(anonymous namespace)::beh()+0x254>"}}},
{"at":["basic_string.h:292","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_destroy(unsigned long)","code":{
"+0x246":"mov 0x30(%rsp),%rax",
"+0x24b":"lea 0x1(%rax),%rsi"}},
{"at":["new_allocator.h:158","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__new_allocator<…>::deallocate(char*, unsigned long)","code":{
"+0x24f":"call <operator delete(void*, unsigned long)>"}},
{"at":["xfauna1x.cpp:27"],"code":{
"+0x254":"add $0x40,%rsp",
"+0x258":"pop %rbx",
"+0x259":"pop %rbp",
"+0x25a":"pop %r12",
"+0x25c":"pop %r13",
"+0x25e":"pop %r14"}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0x260":"jmp <rtl::skip_line()>",
"+0x265":"nopl (%rax)"}},
{"at":["basic_string.tcc:519","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_replace(unsigned long, unsigned long, char const*, unsigned long)","code":{
"+0x268":"lea <_fini+0x84f>(%rip),%rdx",
"+0x26f":"cmp %rdx,%r14",
"+0x272":{"j":"+0x290","t":"jb <(anonymous namespace)::beh()+0x290>"}}},
{"at":["char_traits.h:419","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::char_traits<…>::move(char*, char const*, unsigned long)","code":{
"+0x274":"movl $0x6b636f4b,<_fini+0x848>(%rip)",
"+0x27e":"movl $0x2020616b,<_fini+0x84b>(%rip)",
"+0x288":{"j":"+0x20e","t":"jmp <(anonymous namespace)::beh()+0x20e>"},
"+0x28a":"nopw 0x0(%rax,%rax,1)"}},
{"at":["char_traits.h:431","zvire.h:33","zvire.h:48","zvire.h:49","xfauna1x.cpp:24"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x290":"mov (%rdx),%edx",
"+0x292":"mov %edx,<_fini+0x848>(%rip)",
"+0x298":"mov <_fini+0x852>(%rip),%edx",
"+0x29e":"mov %edx,<_fini+0x84b>(%rip)",
"+0x2a4":{"j":"+0x20e","t":"jmp <(anonymous namespace)::beh()+0x20e>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:16"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2a9":"mov %rax,%rbx",
"+0x2ac":{"j":"-0x740","t":"jmp <(anonymous namespace)::beh() [clone .cold]>"}}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:24"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2b1":"mov %rax,%rbx",
"+0x2b4":"jmp <(anonymous namespace)::beh() [clone .cold]+0x25>"}},
{"at":["basic_string.h:234","zvire.h:26","xfauna1x.cpp:18"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2b9":"mov %rax,%rbx",
"+0x2bc":"jmp <(anonymous namespace)::beh() [clone .cold]+0x45>"}},
{"at":["basic_string.h:234","xfauna1x.cpp:22"],"in":"std::__cxx11::basic_string<…>::_M_data() const","code":{
"+0x2c1":"mov %rax,%rbx",
"+0x2c4":"jmp <(anonymous namespace)::beh() [clone .cold]+0x65>"}}]},
"Kocka::Zvuky() const":{
"a":"401b10",
"code":[
{"at":["basic_string.h:241","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x756f6e6d,0x10(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:51"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"mov $0x616b,%edx",
"+0x16":"mov %dx,0x14(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:51"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x1a":"movq $0x6,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:51"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x22":"movb $0x0,0x16(%rdi)"}},
{"at":["zvire.h:51"],"code":{
"+0x26":"ret"}}]},
"Pes::Zvuky() const":{
"a":"401b40",
"code":[
{"at":["basic_string.h:241","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movb $0x61,0x14(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x8":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xb":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:43"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0xe":"movl $0x6b657473,0x10(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:43"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x15":"movq $0x5,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:43"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x1d":"movb $0x0,0x15(%rdi)"}},
{"at":["zvire.h:43"],"code":{
"+0x21":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"401b70",
"code":[
{"at":["basic_string.h:241","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_local_data","code":{
"+0x0":"lea 0x10(%rdi),%rdx"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x4":"movl $0x6e7a656e,0x10(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0xb":"mov %rdi,%rax"}},
{"at":["basic_string.h:200","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_Alloc_hider::_Alloc_hider(char*, std::allocator<…> const&)","code":{
"+0xe":"mov %rdx,(%rdi)"}},
{"at":["char_traits.h:431","zvire.h:20"],"in":"std::char_traits<…>::copy(char*, char const*, unsigned long)","code":{
"+0x11":"movl $0x656d616e,0x13(%rdi)"}},
{"at":["basic_string.h:229","zvire.h:20"],"in":"std::__cxx11::basic_string<…>::_M_length(unsigned long)","code":{
"+0x18":"movq $0x7,0x8(%rdi)"}},
{"at":["char_traits.h:354","zvire.h:20"],"in":"std::char_traits<…>::assign(char&, char const&)","code":{
"+0x20":"movb $0x0,0x17(%rdi)"}},
{"at":["zvire.h:20"],"code":{
"+0x24":"ret"}}]}},
"library":"libstdc++",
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
"table_at":{"Kocka":"4a54f0","Pes":"4a54d8","Zvire":"4a54c0"}},
"xfauna1x_static_zvire/unoptimized":{
"functions":{
"beh()":{
"a":"32d9",
"code":[
{"at":["xfauna1x.cpp:15"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp"}},
{"at":["xfauna1x.cpp:16"],"code":{
"+0xd":"lea <(anonymous namespace)::misto_pro_psa>(%rip),%rax",
"+0x14":"mov %rax,%rdi",
"+0x17":"call <Pes::Inicializuj(rtl::Storage<Pes>&)>",
"+0x1c":"mov %rax,%rdi",
"+0x1f":{"j":"+0x2fd","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:18"],"code":{
"+0x24":"lea <(anonymous namespace)::misto_pro_zvire>(%rip),%rax",
"+0x2b":"mov %rax,%rdi",
"+0x2e":"call <Zvire::Inicializuj(rtl::Storage<Zvire>&)>",
"+0x33":"mov %rax,%rdi",
"+0x36":{"j":"+0x2fd","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:21"],"code":{
"+0x3b":"lea <(anonymous namespace)::misto_pro_kocku>(%rip),%rax",
"+0x42":"mov %rax,%rdi",
"+0x45":"call <Kocka::Inicializuj(rtl::Storage<Kocka>&)>",
"+0x4a":"mov %rax,-0x28(%rbp)"}},
{"at":["xfauna1x.cpp:22"],"code":{
"+0x4e":"lea -0x50(%rbp),%rax",
"+0x52":"mov -0x28(%rbp),%rdx",
"+0x56":"mov %rdx,%rsi",
"+0x59":"mov %rax,%rdi",
"+0x5c":{"j":"+0x45f","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Kocka::Zvuky() const>","what":"Kocka::Zvuky() const"},
"+0x61":"lea -0x50(%rbp),%rax",
"+0x65":"mov %rax,%rdi",
"+0x68":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x6d":"mov %rax,%r12",
"+0x70":"mov %rdx,%r13",
"+0x73":"mov -0x28(%rbp),%rax",
"+0x77":"add $0x8,%rax",
"+0x7b":"mov %rax,%rdi",
"+0x7e":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x83":"mov %rax,%rcx",
"+0x86":"mov %rdx,%rbx",
"+0x89":"mov %rcx,%rsi",
"+0x8c":"mov %rdx,%rax",
"+0x8f":"mov %r12,%rdx",
"+0x92":"mov %r13,%rcx",
"+0x95":"mov %rsi,%rdi",
"+0x98":"mov %rax,%rsi",
"+0x9b":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>",
"+0xa0":"lea -0x50(%rbp),%rax",
"+0xa4":"mov %rax,%rdi",
"+0xa7":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>"}},
{"at":["xfauna1x.cpp:24"],"code":{
"+0xac":"call <Kocka::Inicializuj()>",
"+0xb1":"mov %rax,%rdi",
"+0xb4":{"j":"+0x2fd","kind":"direct","note":"the call, naming its function: bound when the caller was compiled","role":"call","t":"call <Zvire::Tisk() const>","what":"Zvire::Tisk() const"}}},
{"at":["xfauna1x.cpp:26"],"code":{
"+0xb9":"call <rtl::skip_line()>"}},
{"at":["xfauna1x.cpp:27"],"code":{
"+0xbe":{"j":"+0xda","t":"jmp <(anonymous namespace)::beh()+0xda>"}}},
{"at":["xfauna1x.cpp:22"],"code":{
"+0xc0":"mov %rax,%rbx",
"+0xc3":"lea -0x50(%rbp),%rax",
"+0xc7":"mov %rax,%rdi",
"+0xca":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0xcf":"mov %rbx,%rax",
"+0xd2":"mov %rax,%rdi",
"+0xd5":"call <_Unwind_Resume@plt>"}},
{"at":["xfauna1x.cpp:27"],"code":{
"+0xda":"add $0x38,%rsp",
"+0xde":"pop %rbx",
"+0xdf":"pop %r12",
"+0xe1":"pop %r13",
"+0xe3":"pop %rbp",
"+0xe4":"ret"}}]},
"Zvire::Zvuky() const":{
"a":"356c",
"code":[
{"at":["zvire.h:20"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x10>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Zvire::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Zvire::Tisk() const":{
"a":"35d6",
"code":[
{"at":["zvire.h:22"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %r13",
"+0x6":"push %r12",
"+0x8":"push %rbx",
"+0x9":"sub $0x38,%rsp",
"+0xd":"mov %rdi,-0x48(%rbp)"}},
{"at":["zvire.h:24"],"code":{
"+0x11":{"kind":"table","note":"the object's address, the caller's own this, which -O0 keeps in the frame","role":"object","t":"mov -0x48(%rbp),%rax"},
"+0x15":{"kind":"table","note":"the table pointer, from the object (its first word)","role":"pointer","t":"mov (%rax),%rax"},
"+0x18":{"kind":"table","note":"the slot [0]: the address of the object's own Zvuky, from the table","role":"slot","t":"mov (%rax),%rcx"},
"+0x1b":{"kind":"table","note":"the address of a string in the caller's frame, on its way to where it is passed","role":"local","t":"lea -0x40(%rbp),%rax"},
"+0x1f":{"kind":"table","note":"the object's address again, on its way to where it is passed","role":"again","t":"mov -0x48(%rbp),%rdx"},
"+0x23":{"kind":"table","note":"this, the object's address, passed in %rsi","role":"this","t":"mov %rdx,%rsi"},
"+0x26":{"kind":"table","note":"the hidden return slot, passed in %rdi: the address where Zvuky builds the std::string it returns","role":"return slot","t":"mov %rax,%rdi"},
"+0x29":{"kind":"table","note":"the call through it: the function whose address the slot held","role":"call","t":"call *%rcx"}}},
{"at":["zvire.h:25"],"code":{
"+0x2b":"lea -0x40(%rbp),%rax",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x37":"mov %rax,%r12",
"+0x3a":"mov %rdx,%r13",
"+0x3d":"mov -0x48(%rbp),%rax",
"+0x41":"add $0x8,%rax",
"+0x45":"mov %rax,%rdi",
"+0x48":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::operator std::basic_string_view<char, std::char_traits<char> >() const>",
"+0x4d":"mov %rax,%rcx",
"+0x50":"mov %rdx,%rbx",
"+0x53":"mov %rcx,%rsi",
"+0x56":"mov %rdx,%rax",
"+0x59":"mov %r12,%rdx",
"+0x5c":"mov %r13,%rcx",
"+0x5f":"mov %rsi,%rdi",
"+0x62":"mov %rax,%rsi",
"+0x65":"call <rtl::write_line(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)>"}},
{"at":["zvire.h:26"],"code":{
"+0x6a":"lea -0x40(%rbp),%rax",
"+0x6e":"mov %rax,%rdi",
"+0x71":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x76":{"j":"+0x92","t":"jmp <Zvire::Tisk() const+0x92>"},
"+0x78":"mov %rax,%rbx",
"+0x7b":"lea -0x40(%rbp),%rax",
"+0x7f":"mov %rax,%rdi",
"+0x82":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::~basic_string()>",
"+0x87":"mov %rbx,%rax",
"+0x8a":"mov %rax,%rdi",
"+0x8d":"call <_Unwind_Resume@plt>",
"+0x92":"add $0x38,%rsp",
"+0x96":"pop %rbx",
"+0x97":"pop %r12",
"+0x99":"pop %r13",
"+0x9b":"pop %rbp",
"+0x9c":"ret"}}]},
"Pes::Zvuky() const":{
"a":"3698",
"code":[
{"at":["zvire.h:43"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x20>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Pes::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]},
"Kocka::Zvuky() const":{
"a":"3738",
"code":[
{"at":["zvire.h:51"],"code":{
"+0x0":"push %rbp",
"+0x1":"mov %rsp,%rbp",
"+0x4":"push %rbx",
"+0x5":"sub $0x28,%rsp",
"+0x9":"mov %rdi,-0x28(%rbp)",
"+0xd":"mov %rsi,-0x30(%rbp)",
"+0x11":"lea -0x11(%rbp),%rax",
"+0x15":"mov %rax,%rdi",
"+0x18":"call <std::allocator<char>::allocator()@plt>",
"+0x1d":"lea -0x11(%rbp),%rdx",
"+0x21":"mov -0x28(%rbp),%rax",
"+0x25":"lea <_IO_stdin_used+0x2e>(%rip),%rcx",
"+0x2c":"mov %rcx,%rsi",
"+0x2f":"mov %rax,%rdi",
"+0x32":"call <std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string<std::allocator<char> >(char const*, std::allocator<char> const&)>",
"+0x37":"lea -0x11(%rbp),%rax",
"+0x3b":"mov %rax,%rdi",
"+0x3e":"call <std::allocator<char>::~allocator()@plt>",
"+0x43":{"j":"+0x5f","t":"jmp <Kocka::Zvuky() const+0x5f>"},
"+0x45":"mov %rax,%rbx",
"+0x48":"lea -0x11(%rbp),%rax",
"+0x4c":"mov %rax,%rdi",
"+0x4f":"call <std::allocator<char>::~allocator()@plt>",
"+0x54":"mov %rbx,%rax",
"+0x57":"mov %rax,%rdi",
"+0x5a":"call <_Unwind_Resume@plt>",
"+0x5f":"mov -0x28(%rbp),%rax",
"+0x63":"mov -0x8(%rbp),%rbx",
"+0x67":"leave",
"+0x68":"ret"}}]}},
"library":"libstdc++",
"pairs":[
{
"caller":"",
"change":"unchanged",
"fn":"Zvire::Tisk() const",
"line":"zvire.h:24",
"now":"through the table",
"was":"through the table"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:15",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:17",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:21",
"now":"direct: Kocka::Zvuky() const",
"was":"direct: Kocka::Zvuky() const"},
{
"caller":"",
"change":"unchanged",
"fn":"beh()",
"line":"xfauna1x.cpp:23",
"now":"direct: Zvire::Tisk() const",
"was":"direct: Zvire::Tisk() const"}],
"table_at":{"Kocka":"9c40","Pes":"9c58","Zvire":"9c70"}}}},
"fauna1_on_libcxx":true,
"flags":["-O3","-DNDEBUG","-std=c++20"],
"optimized_tisk":[
["0x0","push %rbp",null,null],
["0x1","lea 0x8(%rdi),%rbp",null,null],
["0x5","push %rbx",null,null],
["0x6","mov %rdi,%rbx",null,null],
["0x9","mov %rbp,%rdi",null,null],
["0xc","sub $0x18,%rsp",null,null],
["0x10","call <_init+0xe8>",null,null],
["0x15","mov %rbp,%rsi",null,null],
["0x18","lea <std::__1::cout>(%rip),%rbp",null,null],
["0x1f","mov %rax,%rdx",null,null],
["0x22","mov %rbp,%rdi",null,null],
[
"0x25",
"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>",
null,
null],
["0x2a","mov (%rbx),%rax",null,null],
["0x2d","mov %rbx,%rdi",null,null],
["0x30","call *(%rax)","0",null],
["0x32","cmp $0xa,%eax",null,null],
["0x35","je <Zvire::Tisk() const+0x70>",null,null],
["0x37","mov (%rbx),%rax",null,null],
["0x3a","mov %rbx,%rdi",null,null],
["0x3d","call *(%rax)","0",null],
["0x3f","cmp $0xb,%eax",null,null],
["0x42","je <Zvire::Tisk() const+0x91>",null,null],
["0x44","mov (%rbx),%rax",null,null],
["0x47","mov %rbx,%rdi",null,null],
["0x4a","call *(%rax)","0",null],
["0x4c","cmp $0xc,%eax",null,null],
["0x4f","je <Zvire::Tisk() const+0xb2>",null,null],
["0x51","lea 0xf(%rsp),%rsi",null,null],
["0x56","mov %rbp,%rdi",null,null],
["0x59","mov $0x1,%edx",null,null],
["0x5e","movb $0xa,0xf(%rsp)",null,null],
[
"0x63",
"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>",
null,
null],
["0x68","add $0x18,%rsp",null,null],
["0x6c","pop %rbx",null,null],
["0x6d","pop %rbp",null,null],
["0x6e","ret",null,null],
["0x6f","nop",null,null],
["0x70","mov %rbp,%rdi",null,null],
["0x73","mov $0x8,%edx",null,null],
["0x78","lea <_fini+0xaa8>(%rip),%rsi",null," nezname"],
[
"0x7f",
"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>",
null,
null],
["0x84","mov (%rbx),%rax",null,null],
["0x87","mov %rbx,%rdi",null,null],
["0x8a","call *(%rax)","0",null],
["0x8c","cmp $0xb,%eax",null,null],
["0x8f","jne <Zvire::Tisk() const+0x44>",null,null],
["0x91","mov %rbp,%rdi",null,null],
["0x94","mov $0x6,%edx",null,null],
["0x99","lea <_fini+0xab1>(%rip),%rsi",null," steka"],
[
"0xa0",
"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>",
null,
null],
["0xa5","mov (%rbx),%rax",null,null],
["0xa8","mov %rbx,%rdi",null,null],
["0xab","call *(%rax)","0",null],
["0xad","cmp $0xc,%eax",null,null],
["0xb0","jne <Zvire::Tisk() const+0x51>",null,null],
["0xb2","mov $0x7,%edx",null,null],
["0xb7","lea <_fini+0xab8>(%rip),%rsi",null," mnouka"],
["0xbe","mov %rbp,%rdi",null,null],
[
"0xc1",
"call <std::__1::basic_ostream<char, std::__1::char_traits<char> >& std::__1::__put_character_sequence<char, std::__1::char_traits<char> >(std::__1::basic_ostream<char, std::__1::char_traits<char> >&, char const*, unsigned long) [clone .isra.0]>",
null,
null],
["0xc6","jmp <Zvire::Tisk() const+0x51>",null,null]],
"platform":"x86-64",
"programs":{
"fauna":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":32},
"Pes":{"fields":{},"members":{},"size":32},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x6d","0x70","0x74","0x77","0x7c","0x7f","0x82"],
"offsets":[
["0x0","0x1","0x4","0x6","0x8","0x9","0xd"],
["0x11","0x15","0x19","0x1c","0x1f"],
[
"0x24",
"0x28",
"0x2b",
"0x30",
"0x33",
"0x36",
"0x3a",
"0x3d",
"0x42",
"0x45",
"0x48",
"0x4b",
"0x4e",
"0x51",
"0x54",
"0x57",
"0x5a"],
[
"0x5f",
"0x63",
"0x66",
"0x6b",
"0x6d",
"0x70",
"0x74",
"0x77",
"0x7c",
"0x7f",
"0x82",
"0x87",
"0x8b",
"0x8c",
"0x8e",
"0x90",
"0x91"]],
"strings":{}},
"tri_zvirata()":{
"cleanup":["0xcd","0xd0","0xd4","0xd7","0xdc","0xdf","0xe2"],
"offsets":[
["0x0","0x1","0x4","0x6","0x8","0x9"],
["0xd","0x14","0x17"],
["0x1c","0x23","0x26"],
["0x2b","0x30","0x35","0x38","0x3b","0x40"],
["0x44","0x48","0x4b"],
["0x50","0x54","0x57"],
["0x5c","0x63","0x66"],
[
"0x6b",
"0x6f",
"0x76",
"0x79",
"0x7c",
"0x81",
"0x85",
"0x88",
"0x8d",
"0x90",
"0x93",
"0x9a",
"0x9d",
"0xa2",
"0xa5",
"0xa8",
"0xab",
"0xae",
"0xb1",
"0xb4",
"0xb7",
"0xba",
"0xbf",
"0xc3",
"0xc6"],
["0xcb"],
["0xcd","0xd0","0xd4","0xd7","0xdc","0xdf","0xe2"],
["0xe7","0xeb","0xec","0xee","0xf0","0xf1"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna/zvire.h","void Tisk() const"],
["fauna/zvire.h","const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal"],
["fauna/zvire.h","rtl::write_line(jmeno, zvuk);"],
["fauna/zvire.h","}"]],
"tri_zvirata()":[
["fauna/beh.cpp","{"],
["fauna/beh.cpp","pes.Inicializuj();"],
["fauna/beh.cpp","pes.Tisk();"],
["fauna/beh.cpp","Zvire *zvire = new Zvire;"],
["fauna/beh.cpp","zvire->Inicializuj();"],
["fauna/beh.cpp","zvire->Tisk();"],
["fauna/beh.cpp","kocka.Inicializuj();"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"]]},
"optimized":{"calls":{"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},"entries":{}},
"unoptimized":{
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
"entries":{}},
"words":{
"tri_zvirata()":[
["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],
["movl $0x656d616e,0x13(%rsp)","name","nezname"],
["movl $0x756f6e6d,0x10(%rsp)","mnou","mnouka"]]}},
"fauna1":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":16},
"Pes":{"fields":{},"members":{},"size":16},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":8,"type":"char[8]"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":16}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":[],
"offsets":[
["0x0","0x1","0x4","0x8"],
["0xc","0x10","0x14","0x17","0x1e","0x21"],
["0x26","0x2a","0x2d","0x30","0x34","0x37","0x39","0x3c","0x3f","0x41"],
["0x43","0x4a","0x4d","0x54","0x57"],
["0x5c","0x60","0x63","0x66","0x6a","0x6d","0x6f","0x72","0x75","0x77"],
["0x79","0x80","0x83","0x8a","0x8d"],
["0x92","0x96","0x99","0x9c","0xa0","0xa3","0xa5","0xa8","0xab","0xad"],
["0xaf","0xb6","0xb9","0xc0","0xc3"],
["0xc8","0xcd","0xd4","0xd7"],
["0xdc","0xdd","0xde"]],
"strings":{
"<_IO_stdin_used+0x14>":" mnouka",
"<_IO_stdin_used+0x4>":" nezname",
"<_IO_stdin_used+0xd>":" steka"}},
"main":{
"cleanup":[],
"offsets":[
["0x0","0x1","0x4"],
["0x8","0xc","0xf"],
["0x14","0x18","0x1b"],
["0x20","0x24","0x27"],
["0x2c","0x30","0x33"],
["0x38","0x3c","0x3f"],
["0x44","0x48","0x4b"],
["0x50"],
["0x55"],
["0x5a","0x5b"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna1/zvire.h","void Tisk() const"],
["fauna1/zvire.h","std::cout << jmeno;"],
["fauna1/zvire.h","if (Zvuky() == 10)"],
["fauna1/zvire.h","std::cout << \" nezname\";"],
["fauna1/zvire.h","if (Zvuky() == 11)"],
["fauna1/zvire.h","std::cout << \" steka\";"],
["fauna1/zvire.h","if (Zvuky() == 12)"],
["fauna1/zvire.h","std::cout << \" mnouka\";"],
["fauna1/zvire.h","std::cout << '\\n';"],
["fauna1/zvire.h","}"]],
"main":[
["fauna1/fauna1.cpp","{"],
["fauna1/fauna1.cpp","Pes pes;"],
["fauna1/fauna1.cpp","Kocka kocka;"],
["fauna1/fauna1.cpp","pes.Inicializuj();"],
["fauna1/fauna1.cpp","pes.Tisk();"],
["fauna1/fauna1.cpp","kocka.Inicializuj();"],
["fauna1/fauna1.cpp","kocka.Tisk();"],
["fauna1/fauna1.cpp","std::getchar();"],
["fauna1/fauna1.cpp","return 0;"],
["fauna1/fauna1.cpp","}"]]},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]}}},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"main":[]}},
"fauna_b":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":32},
"Pes":{"fields":{},"members":{},"size":32},
"Zvire":{"fields":{"jmeno":{"size":32,"type":"std::string"}},"members":{"jmeno":0},"size":32}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x6d","0x70","0x74","0x77","0x7c","0x7f","0x82"],
"offsets":[
["0x0","0x1","0x4","0x6","0x8","0x9","0xd"],
["0x11","0x15","0x19","0x1c","0x1f"],
[
"0x24",
"0x28",
"0x2b",
"0x30",
"0x33",
"0x36",
"0x3a",
"0x3d",
"0x42",
"0x45",
"0x48",
"0x4b",
"0x4e",
"0x51",
"0x54",
"0x57",
"0x5a"],
[
"0x5f",
"0x63",
"0x66",
"0x6b",
"0x6d",
"0x70",
"0x74",
"0x77",
"0x7c",
"0x7f",
"0x82",
"0x87",
"0x8b",
"0x8c",
"0x8e",
"0x90",
"0x91"]],
"strings":{}},
"tri_zvirata()":{
"cleanup":["0xcd","0xd0","0xd4","0xd7","0xdc","0xdf","0xe2"],
"offsets":[
["0x0","0x1","0x4","0x6","0x8","0x9"],
["0xd","0x14","0x17"],
["0x1c","0x23","0x26"],
["0x2b","0x30","0x35","0x38","0x3b","0x40"],
["0x44","0x48","0x4b"],
["0x50","0x54","0x57"],
["0x5c","0x63","0x66"],
[
"0x6b",
"0x6f",
"0x76",
"0x79",
"0x7c",
"0x81",
"0x85",
"0x88",
"0x8d",
"0x90",
"0x93",
"0x9a",
"0x9d",
"0xa2",
"0xa5",
"0xa8",
"0xab",
"0xae",
"0xb1",
"0xb4",
"0xb7",
"0xba",
"0xbf",
"0xc3",
"0xc6"],
["0xcb"],
["0xcd","0xd0","0xd4","0xd7","0xdc","0xdf","0xe2"],
["0xe7","0xeb","0xec","0xee","0xf0","0xf1"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["fauna/zvire.h","void Tisk() const"],
["fauna/zvire.h","const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal"],
["fauna/zvire.h","rtl::write_line(jmeno, zvuk);"],
["fauna/zvire.h","}"]],
"tri_zvirata()":[
["fauna/beh.cpp","{"],
["fauna/beh.cpp","pes.Inicializuj();"],
["fauna/beh.cpp","pes.Tisk();"],
["fauna/beh.cpp","Zvire *zvire = new Zvire;"],
["fauna/beh.cpp","zvire->Inicializuj();"],
["fauna/beh.cpp","zvire->Tisk();"],
["fauna/beh.cpp","kocka.Inicializuj();"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"],
["fauna/beh.cpp","rtl::write_line(kocka.jmeno, kocka.Zvuky());"],
["fauna/beh.cpp","}"]]},
"optimized":{
"calls":{
"main::{lambda()#1}":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}},
"tri_zvirata()":{"devirtualized":{},"direct":{},"excerpts":[],"table":{}}},
"entries":{}},
"unoptimized":{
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
"entries":{}},
"words":{
"main::{lambda()#1}":[["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],["movl $0x656d616e,0x13(%rsp)","name","nezname"]],
"tri_zvirata()":[
["movl $0x6e7a656e,0x10(%rsp)","nezn","nezname"],
["movl $0x656d616e,0x13(%rsp)","name","nezname"],
["movl $0x756f6e6d,0x10(%rsp)","mnou","mnouka"]]}},
"xfauna1x":{
"imports":{"optimized":[],"unoptimized":["libc.so.6","libgcc_s.so.1","libstdc++.so.6"]},
"layout":{
"Kocka":{"fields":{},"members":{},"size":40},
"Pes":{"fields":{},"members":{},"size":40},
"Zvire":{
"fields":{"_vptr.Zvire":{"size":8,"type":"function * *"},"jmeno":{"size":32,"type":"std::string"}},
"members":{"_vptr.Zvire":0,"jmeno":8},
"size":40}},
"listing_details":{
"Zvire::Tisk() const":{
"cleanup":["0x78","0x7b","0x7f","0x82","0x87","0x8a","0x8d"],
"offsets":[
["0x0","0x1","0x4","0x6","0x8","0x9","0xd"],
["0x11","0x15","0x18","0x1b","0x1f","0x23","0x26","0x29"],
[
"0x2b",
"0x2f",
"0x32",
"0x37",
"0x3a",
"0x3d",
"0x41",
"0x45",
"0x48",
"0x4d",
"0x50",
"0x53",
"0x56",
"0x59",
"0x5c",
"0x5f",
"0x62",
"0x65"],
[
"0x6a",
"0x6e",
"0x71",
"0x76",
"0x78",
"0x7b",
"0x7f",
"0x82",
"0x87",
"0x8a",
"0x8d",
"0x92",
"0x96",
"0x97",
"0x99",
"0x9b",
"0x9c"]],
"strings":{}},
"beh()":{
"cleanup":["0xbe","0xc1","0xc5","0xc8","0xcd","0xd0","0xd3"],
"offsets":[
["0x0","0x1","0x4","0x6","0x8","0x9"],
["0xd","0x14","0x17","0x1c","0x1f"],
["0x24","0x29","0x2c","0x31","0x34"],
["0x39","0x40","0x43","0x48"],
[
"0x4c",
"0x50",
"0x54",
"0x57",
"0x5a",
"0x5f",
"0x63",
"0x66",
"0x6b",
"0x6e",
"0x71",
"0x75",
"0x79",
"0x7c",
"0x81",
"0x84",
"0x87",
"0x8a",
"0x8d",
"0x90",
"0x93",
"0x96",
"0x99",
"0x9e",
"0xa2",
"0xa5"],
["0xaa","0xaf","0xb2"],
["0xb7"],
["0xbc"],
["0xbe","0xc1","0xc5","0xc8","0xcd","0xd0","0xd3"],
["0xd8","0xdc","0xdd","0xdf","0xe1","0xe2"]],
"strings":{}}},
"listings":{
"Zvire::Tisk() const":[
["xfauna1x/zvire.h","void Tisk() const"],
[
"xfauna1x/zvire.h",
"const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire"],
["xfauna1x/zvire.h","rtl::write_line(jmeno, zvuk);"],
["xfauna1x/zvire.h","}"]],
"beh()":[
["xfauna1x/xfauna1x.cpp","{"],
["xfauna1x/xfauna1x.cpp","Pes::Inicializuj(misto_pro_psa).Tisk();"],
["xfauna1x/xfauna1x.cpp","Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();"],
["xfauna1x/xfauna1x.cpp","const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);"],
["xfauna1x/xfauna1x.cpp","rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"],
["xfauna1x/xfauna1x.cpp","Kocka::Inicializuj()->Tisk();"],
["xfauna1x/xfauna1x.cpp","rtl::skip_line();"],
["xfauna1x/xfauna1x.cpp","}"],
["xfauna1x/xfauna1x.cpp","rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());"],
["xfauna1x/xfauna1x.cpp","}"]]},
"optimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"unoptimized":{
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
"entries":{
"Kocka":{
"copies":1,
"identity":"typeinfo for Kocka",
"offset":0,
"pointer_at":16,
"slots":["Kocka::Zvuky() const"]},
"Pes":{"copies":1,"identity":"typeinfo for Pes","offset":0,"pointer_at":16,"slots":["Pes::Zvuky() const"]},
"Zvire":{
"copies":1,
"identity":"typeinfo for Zvire",
"offset":0,
"pointer_at":16,
"slots":["Zvire::Zvuky() const"]}}},
"words":{"beh()":[["movl $0x756f6e6d,0x20(%rsp)","mnou","mnouka"]]}}},
"remarks":["xfauna1x.cpp:21: Inlining virtual std::string Kocka::Zvuky() const into void {anonymous}::beh()."],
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
"toolchain":{
"binutils":"GNU objdump (GNU Binutils for Debian) 2.40",
"compiler":"c++ (Debian 12.2.0-14+deb12u1) 12.2.0",
"gdb":"GNU gdb (Debian 13.1-3) 13.1",
"target":"x86_64-linux-gnu",
"version":"12.2.0"},
"walkthrough":{
"lines":[
"(gdb) break Zvire::Tisk",
"Breakpoint 1 at 0x…: file xfauna1x/zvire.h, line 24.",
"(gdb) run < /dev/null > /dev/null",
"",
"Breakpoint 1, Zvire::Tisk (this=0x… <(anonymous namespace)::misto_pro_psa>) at xfauna1x/zvire.h:24",
"24\t        const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire",
"(gdb) p *this",
"$1 = {_vptr.Zvire = 0x… <vtable for Pes+16>, jmeno = \"Pes    \"}",
"(gdb) info vtbl this",
"vtable for 'Zvire' @ 0x… (subobject @ 0x…):",
"[0]: 0x… <Pes::Zvuky[abi:cxx11]() const>",
"(gdb) set print object on",
"(gdb) p *this",
"$2 = (Pes) {<Zvire> = {_vptr.Zvire = 0x… <vtable for Pes+16>, jmeno = \"Pes    \"}, <No data fields>}",
"(gdb) set print object off",
"(gdb) bt",
"#0  Zvire::Tisk (this=0x… <(anonymous namespace)::misto_pro_psa>) at xfauna1x/zvire.h:24",
"#1  0x… in (anonymous namespace)::beh () at xfauna1x/xfauna1x.cpp:15",
"#2  0x… in rtl::run (program=0x… \"xfauna1x\", body=0x… <(anonymous namespace)::beh()>) at rtl/rtl.cpp:55",
"#3  0x… in main () at xfauna1x/xfauna1x.cpp:30",
"(gdb) continue",
"",
"Breakpoint 1, Zvire::Tisk (this=0x…) at xfauna1x/zvire.h:24",
"24\t        const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire",
"(gdb) p *this",
"$3 = {_vptr.Zvire = 0x… <vtable for Zvire+16>, jmeno = \"Zvire  \"}",
"(gdb) info vtbl this",
"vtable for 'Zvire' @ 0x… (subobject @ 0x…):",
"[0]: 0x… <Zvire::Zvuky[abi:cxx11]() const>",
"(gdb) bt",
"#0  Zvire::Tisk (this=0x…) at xfauna1x/zvire.h:24",
"#1  0x… in (anonymous namespace)::beh () at xfauna1x/xfauna1x.cpp:17",
"#2  0x… in rtl::run (program=0x… \"xfauna1x\", body=0x… <(anonymous namespace)::beh()>) at rtl/rtl.cpp:55",
"#3  0x… in main () at xfauna1x/xfauna1x.cpp:30",
"(gdb) continue",
"",
"Breakpoint 1, Zvire::Tisk (this=0x…) at xfauna1x/zvire.h:24",
"24\t        const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire",
"(gdb) p *this",
"$4 = {_vptr.Zvire = 0x… <vtable for Kocka+16>, jmeno = \"Kocka  \"}",
"(gdb) info vtbl this",
"vtable for 'Zvire' @ 0x… (subobject @ 0x…):",
"[0]: 0x… <Kocka::Zvuky[abi:cxx11]() const>",
"(gdb) kill"],
"trimmed":[
"Using host libthread_db library \"/lib/x86_64-linux-gnu/libthread_db.so.1\".",
"[Inferior N (process N) killed]",
"[Thread debugging using libthread_db enabled]"]},
"where_tisk_is":{
"gdb":"Line 17 of \"fauna1/zvire.h\" starts at address 0x… <_ZNK5Zvire4TiskEv> and ends at 0x… <_ZNK5Zvire4TiskEv+12>.",
"objdump_l":["fauna1/fauna1.cpp"]}}}};
