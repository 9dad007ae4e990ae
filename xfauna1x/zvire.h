// zvire.h: the animals of xfauna1x. The one late-bound operation, Zvuky, answers with the
// sound word itself; Tisk, written once in Zvire, prints whatever the object's own type says.
#pragma once

#include <new>
#include <string>

#include "rtl.h"

class Zvire {
public:
    std::string jmeno;

    // The constructor, in its two forms: in place, on storage that already exists, or
    // allocating, on new zero-filled heap storage. Each binds the object to its own type's
    // operations and then sets its name.
    static Zvire &Inicializuj(rtl::Storage<Zvire> &misto) { return postav(misto, "Zvire  "); }
    static Zvire *Inicializuj() { return &Inicializuj(rtl::allocate<Zvire>()); }

    virtual std::string Zvuky() const { return "nezname"; }

    void Tisk() const
    {
        const std::string zvuk = Zvuky();  // the object's own type answers, not Zvire
        rtl::write_line(jmeno, zvuk);
    }

protected:
    template <class Typ>
    static Typ &postav(rtl::Storage<Typ> &misto, const char *text)
    {
        Typ *zvire = new (misto.bytes) Typ;  // binds it: from here on, Zvuky is Typ's
        zvire->jmeno = text;
        return *zvire;
    }
};

class Pes : public Zvire {
public:
    static Pes &Inicializuj(rtl::Storage<Pes> &misto) { return postav(misto, "Pes    "); }
    static Pes *Inicializuj() { return &Inicializuj(rtl::allocate<Pes>()); }

    std::string Zvuky() const override { return "steka"; }
};

class Kocka : public Zvire {
public:
    static Kocka &Inicializuj(rtl::Storage<Kocka> &misto) { return postav(misto, "Kocka  "); }
    static Kocka *Inicializuj() { return &Inicializuj(rtl::allocate<Kocka>()); }

    std::string Zvuky() const override { return "mnouka"; }
};
