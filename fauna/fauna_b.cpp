// fauna_b: fauna, and then one more general animal, kept in static storage.
#include "beh.h"
#include "rtl.h"
#include "zvire.h"

namespace {

Zvire zvire;

}  // namespace

int main()
{
    return rtl::run("fauna_b", [] {
        tri_zvirata();
        zvire.Inicializuj();
        zvire.Tisk();
        cekej();
    });
}
