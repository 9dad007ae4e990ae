// fauna_b: fauna, and then one more general animal, kept in static storage.
#include "zvire.h"

Zvire zvire;

int main()
{
    return rtl::run("fauna_b", [] {
        tri_zvirata();
        zvire.Inicializuj();
        zvire.Tisk();
        cekej();
    });
}
