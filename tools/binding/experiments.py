"""experiments.py: the edits that a learner would try on a program, each built from a copy of the
program's folder by experiments/CMakeLists.txt, optimized and at -O0 as the programs are (the
test binding.experiments holds that list to this table), and shown, with what the edited program
then prints and compiles to in each build, by the lesson, the reference and the explorer, which
names each by its readable name.
"""

import re
import string

from names import BUILDS, TISK, TYPES, WORDS

# How a sentence of a row names a build: by its placeholder, {unoptimized} or {optimized}, which
# the pages fill with these words; a row checks the calls of each build that its sentences name,
# in calls, and names each build whose calls it checks (claims.experiment holds it to that).
BUILD_WORDS = {"unoptimized": "`-O0`", "optimized": "optimized"}
# A build typed in a sentence, in place of its placeholder.
TYPED_BUILD = re.compile(r"(?<![\w{-])(?:-O\d|(?:un)?optimized)\b")
SENTENCES = ("title", "edit", "question", "short", "says")


def tables(r):
    """The tables of the experiment, where both its builds have the same ones; None where not."""
    found = [{t: e["slots"] for t, e in r[build]["entries"].items()} for build in BUILDS]
    return found[0] if all(t == found[0] for t in found) else None


def never_called(r, function):
    """No build of the experiment calls function, from Tisk or from the run."""
    return not any(function in c[kind] for build in BUILDS for c in r[build]["calls"].values() for kind in ("direct", "devirtualized"))


def builds_named(row, key):
    """The builds that a sentence of the row names by their placeholders."""
    return {field for _, field, _, _ in string.Formatter().parse(row[key]) if field in BUILDS}


def sentence(row, key, **values):
    """A sentence of the row, each build that it names filled in, and the other values given."""
    return row[key].format(**BUILD_WORDS, **values)

VIRTUAL_ZVUKY = ("zvire.h", '    std::string Zvuky() const { return "nezname"; }', '    virtual std::string Zvuky() const { return "nezname"; }', 1)
# The README's edit: the dog of fauna given a sound of its own.
DOG_ZVUKY = ("zvire.h", '    void Inicializuj() { jmeno = "Pes   "; }\n', '    void Inicializuj() { jmeno = "Pes   "; }\n    std::string Zvuky() const { return "steka"; }\n', 1)
CAT_THROUGH_TISK = ("beh.cpp", "    rtl::write_line(kocka.jmeno, kocka.Zvuky());", "    kocka.Tisk();", 1)
EXPERIMENTS = {
    "fauna_virtual_zvuky": dict(
        name="fauna, Zvuky made virtual",
        program="fauna",
        edits=[VIRTUAL_ZVUKY],
        title="Make fauna's `Zvuky` virtual",
        edit="In `fauna/zvire.h`, `Zvire`'s `std::string Zvuky() const` becomes `virtual std::string Zvuky() const`.",
        # What the pages claim that it shows, checked against its facts: r is what the reader gives
        # of the experiment (its lines and its program's, each build's tables and calls, sizes,
        # words, the compiler's dump and remarks); holds is what holds of both builds, calls what
        # holds of each build's calls, and a sentence names a build only by its placeholder.
        # "short" is the lesson's sentence of it, "says" the reference's, whose {dump} and
        # {remarks} are the compiler's own lines of Zvire::Zvuky.
        question="What does the dog print now, and what happens to the objects?",
        holds=lambda r: r["edited"] == r["program"]
        and tables(r) == {t: [f"{'Zvire' if t == 'Pes' else t}::Zvuky() const"] for t in TYPES}
        and r["sizes"] == {"pes": 32, "kocka": 32}
        and r["edited_sizes"] == {"pes": 40, "kocka": 40},
        calls=dict(unoptimized=lambda c: c[TISK]["table"] == {"0": 1} and not c[TISK]["direct"]),
        short="every class gets a table, and the dog and the cat grow from 32 to 40 bytes; the dog still says"
        " \"nezname\": at {unoptimized} `Tisk`'s call now goes through the table, but the dog's slot [0] holds"
        " `Zvire::Zvuky`, since `Pes` has no `Zvuky` of its own",
        says="Nothing that it prints changes, but the program does. All three types now get a table: `Zvire`'s"
        " and `Pes`'s slot [0] holds `Zvire::Zvuky` (`Pes` has no `Zvuky` of its own), and `Kocka`'s holds"
        " `Kocka::Zvuky`: `Kocka`'s `Zvuky` overrides `Zvire`'s without the keyword, because it has the same"
        " name and parameters as a virtual one. At {unoptimized} `Tisk`'s call goes through the table. Each"
        " object now carries a table pointer: the global dog and"
        " cat grow from 32 to 40 bytes (their symbols' sizes in the x86-64 build). Yet the cat's line never"
        " went through `Tisk`: the run calls `kocka.Zvuky()` on a `Kocka`, which finds `Kocka::Zvuky` with"
        " or without `virtual`. Late binding shows only where a derived type has its own version and the call"
        " is made through the base, which the next two experiments do.",
    ),
    "fauna_dog_zvuky": dict(
        name="fauna, the dog given its own Zvuky",
        program="fauna",
        edits=[DOG_ZVUKY],
        title="Give fauna's dog a `Zvuky` of its own",
        edit="In `fauna/zvire.h`, `Pes` gets `std::string Zvuky() const { return \"steka\"; }`, the README's edit.",
        question="What does the dog print now?",
        holds=lambda r: r["edited"] == r["program"] and tables(r) == {} and never_called(r, "Pes::Zvuky() const"),
        calls=dict(unoptimized=lambda c: c[TISK]["direct"] == {"Zvire::Zvuky() const": 1} and not c[TISK]["table"]),
        short="the dog still says \"nezname\": `Tisk`'s call was bound to `Zvire::Zvuky` when `Tisk` was compiled,"
        " and at {unoptimized} it names that function; a `Zvuky` in `Pes` does not change that",
        says="The dog still says \"nezname\", and nothing that the program prints changes: `Tisk`'s call of `Zvuky`"
        " was bound to `Zvire::Zvuky` when `Tisk` was compiled, and at {unoptimized} it names that function."
        " The new `Pes::Zvuky` is not called at all. No table is made: nothing is `virtual`.",
    ),
    "fauna_virtual_dog_zvuky": dict(
        name="fauna, the dog's own Zvuky, made virtual",
        program="fauna",
        edits=[VIRTUAL_ZVUKY, DOG_ZVUKY],
        title="Give fauna's dog a `Zvuky` of its own, and make `Zvuky` virtual",
        edit="Both the README's edit and `virtual` on `Zvire`'s `Zvuky`, as in the first experiment.",
        question="What does the dog print now?",
        holds=lambda r: r["edited"][0] == "Pes   steka" and r["edited"][1:] == r["program"][1:]
        and (tables(r) or {}).get("Pes") == ["Pes::Zvuky() const"],
        # Optimized, Tisk is copied into the run: the dog's call made direct and then inlined, its
        # word written in place; the heap Zvire's call alone goes through the table.
        calls=dict(unoptimized=lambda c: c[TISK]["table"] == {"0": 1} and not c[TISK]["direct"],
                   optimized=lambda c: TISK not in c and c["tri_zvirata()"]["table"] == {"0": 1}
                   and not c["tri_zvirata()"]["direct"] and not c["tri_zvirata()"]["devirtualized"]),
        short="the dog says \"steka\": its slot [0] now holds `Pes::Zvuky`, and at {unoptimized} `Tisk`'s call goes"
        " through the table. In the {optimized} build the dog's call is devirtualized, then inlined: the run writes"
        " \"steka\" itself ([how](#devirtualized))",
        says="The dog says \"steka\" now: at {unoptimized} `Tisk`'s call goes through the table, and the dog's slot"
        " [0] holds `Pes::Zvuky`. It takes both: the dog's own `Zvuky`, and a call that asks the object. In the"
        " {optimized} build `Tisk` is copied into the run, where the optimizer sees which table the global dog"
        " points at: it calls `Pes::Zvuky` by name, then copies its body in, and the run writes \"steka\" itself."
        " The one call left through the table is the heap `Zvire`'s.",
    ),
    "fauna_cat_through_tisk": dict(
        name="fauna, the cat printed through Tisk",
        program="fauna",
        edits=[CAT_THROUGH_TISK],
        title="Print fauna's cat through `Tisk`",
        edit="In `fauna/beh.cpp`, the cat's line `rtl::write_line(kocka.jmeno, kocka.Zvuky());` becomes `kocka.Tisk();`.",
        question="What does the cat print now?",
        holds=lambda r: r["edited"][2] == "Kocka   nezname" and tables(r) == {},
        calls=dict(unoptimized=lambda c: c[TISK]["direct"] == {"Zvire::Zvuky() const": 1}
                   and c["tri_zvirata()"]["direct"] == {TISK: 3}),
        short="the cat says \"nezname\": `Tisk`'s call was bound to `Zvire::Zvuky`, which at {unoptimized} it names for"
        " the cat too",
        says="The cat says \"nezname\" now: `Tisk` is `Zvire`'s code, and without `virtual` its call of `Zvuky` was"
        " bound to `Zvire::Zvuky` when `Tisk` was compiled: at {unoptimized} the run calls `Tisk` for each of the"
        " three animals, and `Tisk` calls `Zvire::Zvuky` by name.",
    ),
    "fauna_virtual_cat_through_tisk": dict(
        name="fauna, both edits",
        program="fauna",
        edits=[VIRTUAL_ZVUKY, CAT_THROUGH_TISK],
        title="Both: `Zvuky` virtual, and the cat through `Tisk`",
        edit="Both edits above at once.",
        question="What do the cat and the dog print now?",
        holds=lambda r: r["edited"][2] == "Kocka   mnouka" and r["edited"][0] == "Pes   nezname"
        and (tables(r) or {}).get("Kocka") == ["Kocka::Zvuky() const"],
        calls=dict(unoptimized=lambda c: c[TISK]["table"] == {"0": 1} and c["tri_zvirata()"]["direct"] == {TISK: 3},
                   optimized=lambda c: TISK not in c and c["tri_zvirata()"]["table"] == {"0": 1}
                   and not c["tri_zvirata()"]["direct"] and not c["tri_zvirata()"]["devirtualized"]),
        short="the cat says \"mnouka\" through `Tisk`, whose call at {unoptimized} goes through the table; the dog still"
        " \"nezname\" (its slot holds `Zvire::Zvuky`)",
        says="With both edits the cat says \"mnouka\" through `Tisk`: at {unoptimized} the call goes through the table,"
        " and the cat's table holds `Kocka::Zvuky`. The dog still says \"nezname\": its slot holds `Zvire::Zvuky`."
        " In the {optimized} build only the heap `Zvire`'s call goes through the table: the global dog's and cat's"
        " are devirtualized and inlined.",
    ),
    "fauna1_early_zvuky": dict(
        name="fauna1, virtual taken off Zvuky",
        program="fauna1",
        edits=[
            ("zvire.h", "virtual int Zvuky() const", "int Zvuky() const", 1),
            ("zvire.h", "int Zvuky() const override", "int Zvuky() const", 2),
        ],
        title="Take `virtual` off fauna1's `Zvuky`",
        edit="In `fauna1/zvire.h`, `virtual int Zvuky() const` becomes `int Zvuky() const` (and `Pes` and `Kocka` "
        "lose their `override`, which the compiler refuses once there is nothing to override).",
        question="What do the dog and the cat print now?",
        holds=lambda r: r["edited"] == ["pes nezname", "kocka nezname"] and tables(r) == {},
        calls=dict(unoptimized=lambda c: not c[TISK]["table"] and set(c[TISK]["direct"]) == {"Zvire::Zvuky() const"},
                   optimized=lambda c: not any(c[TISK][kind] for kind in ("table", "direct", "devirtualized"))
                   and c["main"]["direct"] == {TISK: 2}),
        short="the dog and the cat both say \"nezname\", and no table is left. In the {optimized} build `Tisk` calls no"
        " `Zvuky` at all: bound early to `Zvire::Zvuky`, whose answer is always the same, it writes \" nezname\""
        " itself, and `main` still calls `Tisk` for each animal",
        says="The dog and the cat both say \"nezname\", and no table is left. `Tisk` is `Zvire`'s code, and"
        " without `virtual` its calls of `Zvuky` are bound to `Zvire::Zvuky` when `Tisk` is compiled,"
        " whatever the object: at {unoptimized} each of them names `Zvire::Zvuky`.",
    ),
    "xfauna1x_base_zvuky": dict(
        name="xfauna1x, the base's Zvuky named",
        program="xfauna1x",
        edits=[("xfauna1x.cpp", "kocka.Kocka::Zvuky()", "kocka.Zvire::Zvuky()", 1)],
        title="Name the base's `Zvuky` in xfauna1x's third line",
        edit="In `xfauna1x/xfauna1x.cpp`, `kocka.Kocka::Zvuky()` becomes `kocka.Zvire::Zvuky()`.",
        question="What does the third line say now?",
        holds=lambda r: r["edited"][2] == "Kocka  nezname" and r["edited"][3] == "Kocka  mnouka",
        calls=dict(unoptimized=lambda c: c["beh()"]["direct"].get("Zvire::Zvuky() const") == 1
                   and "Kocka::Zvuky() const" not in c["beh()"]["direct"] and c[TISK]["table"] == {"0": 1},
                   optimized=lambda c: c["beh()"]["table"] == {"0": 2}),
        short="the third line says \"nezname\": a call that names its class is bound early, even on a cat, and at"
        " {unoptimized} the run calls `Zvire::Zvuky` by name",
        says="The third line says \"nezname\": a call that names its class is bound early, even to the base's"
        " version and even on a cat; at {unoptimized} the run calls `Zvire::Zvuky` by name. The fourth line, a cat"
        " called through the table at {unoptimized} and in the {optimized} build alike, still says \"mnouka\".",
    ),
    # The two edits that tell why the optimizer calls the heap animals' Zvuky through the table.
    "xfauna1x_static_zvire": dict(
        name="xfauna1x, Zvire kept in static storage",
        program="xfauna1x",
        edits=[
            ("xfauna1x.cpp", "rtl::Storage<Kocka> misto_pro_kocku;\n", "rtl::Storage<Kocka> misto_pro_kocku;\nrtl::Storage<Zvire> misto_pro_zvire;\n", 1),
            ("xfauna1x.cpp", "Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();", "Zvire::Inicializuj(misto_pro_zvire).Tisk();", 1),
        ],
        title="Keep xfauna1x's `Zvire` in static storage",
        edit="In `xfauna1x/xfauna1x.cpp`, a third global room, `rtl::Storage<Zvire> misto_pro_zvire;`, and the second"
        " line `Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();` becomes `Zvire::Inicializuj(misto_pro_zvire).Tisk();`.",
        question="Does what it prints change? And the call of the `Zvire`'s `Zvuky`, in the {optimized} build?",
        holds=lambda r: r["edited"] == r["program"],
        calls=dict(optimized=lambda c: c["beh()"]["table"] == {"0": 1} and not c["beh()"]["direct"]
                   and c["beh()"]["devirtualized"] == {"Pes::Zvuky() const": 1, "Zvire::Zvuky() const": 1}),
        short="nothing printed changes, but in the {optimized} build the call of the `Zvire`'s `Zvuky` becomes direct,"
        " devirtualized ([why](#devirtualized))",
        says="Nothing that it prints changes, but in the {optimized} build the run now calls the `Zvire`'s `Zvuky`"
        " directly, `Zvire::Zvuky`, as it does the global dog's: in static storage the optimizer follows every byte"
        " of the object, and sees that the name's copy cannot reach its table pointer. The heap cat is still"
        " called through the table. The compiler's dump says the same: {dump}.",
    ),
    "xfauna1x_no_name": dict(
        name="xfauna1x, the name copy left out",
        program="xfauna1x",
        edits=[("zvire.h", "        zvire->jmeno = text;", "        static_cast<void>(text);  // the name is left empty", 1)],
        title="Leave out xfauna1x's name copy",
        edit="In `xfauna1x/zvire.h`, `postav` no longer sets the name: `zvire->jmeno = text;` becomes"
        " `static_cast<void>(text);`.",
        question="What do the lines say now, and which calls of `Zvuky` are left in the {optimized} build?",
        holds=lambda r: r["edited"] == ["steka", "nezname", "mnouka", "mnouka"]
        and {w for _, _, w in r["words"]["beh()"]} == set(WORDS),
        calls=dict(optimized=lambda c: not c["beh()"]["table"] and not c["beh()"]["direct"] and not c["beh()"]["devirtualized"]),
        short="the names are empty; in the {optimized} build every call of `Zvuky` is made direct and inlined"
        " ([why](#devirtualized))",
        says="The names are gone from the lines, and in the {optimized} build so is every call of `Zvuky` from the"
        " run: with no name copied between the constructor's store of the table pointer and the call, the optimizer"
        " knows every animal's table, the heap ones too. It makes each call direct and then copies the function's"
        " body in: each word is written in place, as numbers. Its remarks (`-fopt-info-optimized`) say so:"
        " {remarks}.",
    ),
}
