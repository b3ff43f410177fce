// Create: the lowest free slot, the table empty, with one free slot only
// (first, last, between) or mixed; types of the entry table and words that
// index it the same way or at -4.
#include "tests/game/twins/tasks.h"

TWIN_CASES(001638, 300) { task::creation(c, rng); }
