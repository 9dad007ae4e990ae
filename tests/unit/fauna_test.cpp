// fauna_test.cpp: the early-bound animals of fauna and fauna_b, printed through the run-time
// layer over a fake standard output.
#include <string>

#include <gtest/gtest.h>

#include "fake_system.h"
#include "rtl.h"
#include "zvire.h"

namespace {

// Every Tisk reports Zvire's sound, the cat's included.
TEST(Fauna, EarlyBoundTiskReportsTheGeneralSoundForEveryAnimal)
{
    rtl::run("fauna", [] {
        Pes pes;
        pes.Inicializuj();
        pes.Tisk();
        Kocka kocka;
        kocka.Inicializuj();
        kocka.Tisk();
        Zvire zvire;
        zvire.Inicializuj();
        zvire.Tisk();
    });
    EXPECT_EQ(fake_output.written(), "Pes   nezname\r\nKocka   nezname\r\nZvire  nezname\r\n");
}

TEST(Fauna, OnlyTheCatsOwnZvukyCalledDirectlyMeows)
{
    Kocka kocka;
    kocka.Inicializuj();
    EXPECT_EQ(kocka.Zvuky(), "mnouka");
    EXPECT_EQ(static_cast<const Zvire &>(kocka).Zvuky(), "nezname");
}

}  // namespace
