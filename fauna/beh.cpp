// beh.cpp: the animals and the wait that fauna and fauna_b share.
#include "beh.h"

#include "zvire.h"

namespace {

Pes pes;
Kocka kocka;

}  // namespace

void tri_zvirata()
{
    pes.Inicializuj();
    pes.Tisk();

    Zvire *zvire = new Zvire;
    zvire->Inicializuj();
    zvire->Tisk();

    kocka.Inicializuj();
    rtl::write_line(kocka.jmeno, kocka.Zvuky());
}

void cekej() { rtl::skip_line(); }
