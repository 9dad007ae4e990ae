// fauna: a dog, a general animal and a cat, their sounds bound early.
#include "beh.h"
#include "rtl.h"

int main()
{
    return rtl::run("fauna", [] {
        tri_zvirata();
        cekej();
    });
}
