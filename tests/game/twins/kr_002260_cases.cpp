// Block writer kind 5 on blocks of every shape and code.
#include "tests/game/twins/tile_block_cases.h"

TWIN_CASES(002260, 300) { tile_block::writer_case(c, rng, 5); }
