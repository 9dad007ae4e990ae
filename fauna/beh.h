// beh.h: the run that fauna and fauna_b share.
#pragma once

// A dog, a general animal on the heap and a cat. The cat's line is the only one that reaches
// Kocka's own Zvuky.
void tri_zvirata();

// Waits for a line of input and drops it.
void cekej();
