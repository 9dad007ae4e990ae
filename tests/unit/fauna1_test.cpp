// fauna1_test.cpp: what fauna1's classes print, and how Tisk reaches the late-bound Zvuky.
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "zvire.h"

namespace {

// Catches what std::cout is given for as long as it lives.
class CapturedOutput {
public:
    CapturedOutput() : previous_(std::cout.rdbuf(text_.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(previous_); }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf *previous_;
};

template <class Typ>
std::string line_of()
{
    Typ zvire;
    zvire.Inicializuj();
    CapturedOutput out;
    zvire.Tisk();
    return out.text();
}

TEST(Fauna1, EachAnimalPrintsItsNameAndItsOwnSound)
{
    EXPECT_EQ(line_of<Pes>(), "pes steka\n");
    EXPECT_EQ(line_of<Kocka>(), "kocka mnouka\n");
    EXPECT_EQ(line_of<Zvire>(), "zvire nezname\n");
}

TEST(Fauna1, InicializujThroughTheBaseNamesTheBaseButTheSoundStaysTheDogs)
{
    Pes pes;
    Zvire &zvire = pes;
    zvire.Inicializuj();
    CapturedOutput out;
    pes.Tisk();
    EXPECT_EQ(out.text(), "zvire steka\n");
}

// Counts the calls of Zvuky and answers with a code of its choosing.
class Pocitadlo : public Zvire {
public:
    explicit Pocitadlo(int kod) : kod_(kod) { Inicializuj(); }
    int Zvuky() const override
    {
        ++volani;
        return kod_;
    }
    mutable int volani = 0;

private:
    int kod_;
};

TEST(Fauna1, TiskAsksForTheSoundOnceBeforeEachOfItsThreeTests)
{
    const struct {
        int code;
        const char *line;
    } cases[] = {
        {10, "zvire nezname\n"},
        {11, "zvire steka\n"},
        {12, "zvire mnouka\n"},
        {13, "zvire\n"},  // no word for a code it does not know
    };
    for (const auto &c : cases) {
        Pocitadlo zvire{c.code};
        CapturedOutput out;
        zvire.Tisk();
        EXPECT_EQ(out.text(), c.line) << "code " << c.code;
        EXPECT_EQ(zvire.volani, 3) << "code " << c.code;
    }
}

}  // namespace
