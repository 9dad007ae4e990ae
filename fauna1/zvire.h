// zvire.h: the animals of fauna1. The one late-bound operation, Zvuky, answers with a sound
// code; Tisk, written once in Zvire, turns the code into a word as it prints.
#pragma once

#include <cstring>
#include <iostream>

class Zvire {
public:
    char jmeno[8];

    // Not virtual: the one that runs is that of the type the caller sees.
    void Inicializuj() { std::strcpy(jmeno, "zvire"); }

    virtual int Zvuky() const { return 10; }

    void Tisk() const
    {
        std::cout << jmeno;
        if (Zvuky() == 10)
            std::cout << " nezname";
        if (Zvuky() == 11)
            std::cout << " steka";
        if (Zvuky() == 12)
            std::cout << " mnouka";
        std::cout << '\n';
    }
};

class Pes : public Zvire {
public:
    void Inicializuj() { std::strcpy(jmeno, "pes"); }
    int Zvuky() const override { return 11; }
};

class Kocka : public Zvire {
public:
    void Inicializuj() { std::strcpy(jmeno, "kocka"); }
    int Zvuky() const override { return 12; }
};
