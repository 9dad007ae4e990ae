// fauna1: a dog and a cat tell their sounds through late binding of a numeric sound code.
#include <cstdio>

#include "zvire.h"

int main()
{
    Pes pes;
    Kocka kocka;

    pes.Inicializuj();
    pes.Tisk();
    kocka.Inicializuj();
    kocka.Tisk();

    std::getchar();
    return 0;
}
