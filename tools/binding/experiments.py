"""experiments.py: the edits that a learner would try on a program, each built from a copy of the
program's folder by experiments/CMakeLists.txt (the test binding.experiments holds that list to
this table) and shown, with what the edited program then prints and compiles to, by the lesson,
the reference and the explorer, which names each by its readable name.
"""

VIRTUAL_ZVUKY = ("zvire.h", '    std::string Zvuky() const { return "nezname"; }', '    virtual std::string Zvuky() const { return "nezname"; }', 1)
CAT_THROUGH_TISK = ("beh.cpp", "    rtl::write_line(kocka.jmeno, kocka.Zvuky());", "    kocka.Tisk();", 1)
EXPERIMENTS = {
    "fauna_virtual_zvuky": dict(
        name="fauna, Zvuky made virtual",
        program="fauna",
        edits=[VIRTUAL_ZVUKY],
        title="Make fauna's `Zvuky` virtual",
        edit="In `fauna/zvire.h`, `Zvire`'s `std::string Zvuky() const` becomes `virtual std::string Zvuky() const`.",
    ),
    "fauna_cat_through_tisk": dict(
        name="fauna, the cat printed through Tisk",
        program="fauna",
        edits=[CAT_THROUGH_TISK],
        title="Print fauna's cat through `Tisk`",
        edit="In `fauna/beh.cpp`, the cat's line `rtl::write_line(kocka.jmeno, kocka.Zvuky());` becomes `kocka.Tisk();`.",
    ),
    "fauna_virtual_cat_through_tisk": dict(
        name="fauna, both edits",
        program="fauna",
        edits=[VIRTUAL_ZVUKY, CAT_THROUGH_TISK],
        title="Both: `Zvuky` virtual, and the cat through `Tisk`",
        edit="Both edits above at once.",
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
    ),
    "xfauna1x_base_zvuky": dict(
        name="xfauna1x, the base's Zvuky named",
        program="xfauna1x",
        edits=[("xfauna1x.cpp", "kocka.Kocka::Zvuky()", "kocka.Zvire::Zvuky()", 1)],
        title="Name the base's `Zvuky` in xfauna1x's third line",
        edit="In `xfauna1x/xfauna1x.cpp`, `kocka.Kocka::Zvuky()` becomes `kocka.Zvire::Zvuky()`.",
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
    ),
    "xfauna1x_no_name": dict(
        name="xfauna1x, the name copy left out",
        program="xfauna1x",
        edits=[("zvire.h", "        zvire->jmeno = text;", "        static_cast<void>(text);  // the name is left empty", 1)],
        title="Leave out xfauna1x's name copy",
        edit="In `xfauna1x/zvire.h`, `postav` no longer sets the name: `zvire->jmeno = text;` becomes"
        " `static_cast<void>(text);`.",
    ),
}

