// xfauna1x: a dog, a general animal and two cats; the sound that Tisk reports is chosen by
// late binding, so every animal answers with its own word.
#include "rtl.h"
#include "zvire.h"

namespace {

// Room for the global dog and cat: all zeros, and so without any binding, until their
// constructors run on it.
rtl::Storage<Pes> misto_pro_psa;
rtl::Storage<Kocka> misto_pro_kocku;

void beh()
{
    Pes::Inicializuj(misto_pro_psa).Tisk();

    Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();

    // The cat's own Zvuky, called directly and bound early, gives the same word as Tisk would.
    const Kocka &kocka = Kocka::Inicializuj(misto_pro_kocku);
    rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky());

    Kocka::Inicializuj()->Tisk();

    rtl::skip_line();
}

}  // namespace

int main() { return rtl::run("xfauna1x", beh); }
