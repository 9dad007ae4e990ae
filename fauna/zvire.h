// zvire.h: the animals of fauna and fauna_b. Nothing here is bound late: which Zvuky runs is
// fixed where it is called, so Tisk, written once in Zvire, always reports Zvire's sound.
#pragma once

#include <string>

#include "rtl.h"

class Zvire {
public:
    std::string jmeno;

    void Inicializuj() { jmeno = "Zvire  "; }
    std::string Zvuky() const { return "nezname"; }

    void Tisk() const
    {
        const std::string zvuk = Zvuky();  // always Zvire's, whatever the animal
        rtl::write_line(jmeno, zvuk);
    }
};

// The dog has no sound of its own: it keeps Zvire's.
class Pes : public Zvire {
public:
    void Inicializuj() { jmeno = "Pes   "; }
};

class Kocka : public Zvire {
public:
    void Inicializuj() { jmeno = "Kocka   "; }
    std::string Zvuky() const { return "mnouka"; }
};
