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

template <class Animal>
std::string line_of()
{
    Animal animal;
    animal.Inicializuj();
    CapturedOutput out;
    animal.Tisk();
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
class CountingAnimal : public Zvire {
public:
    explicit CountingAnimal(int code) : code_(code) { Inicializuj(); }
    int Zvuky() const override
    {
        ++calls;
        return code_;
    }
    mutable int calls = 0;

private:
    int code_;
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
        CountingAnimal animal{c.code};
        CapturedOutput out;
        animal.Tisk();
        EXPECT_EQ(out.text(), c.line) << "code " << c.code;
        EXPECT_EQ(animal.calls, 3) << "code " << c.code;
    }
}

}  // namespace
