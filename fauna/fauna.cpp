// fauna: a dog, a general animal and a cat, their sounds bound early.
#include "zvire.h"

int main()
{
    return rtl::run("fauna", [] {
        tri_zvirata();
        cekej();
    });
}
