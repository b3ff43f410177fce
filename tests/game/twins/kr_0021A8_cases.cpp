// Block writer kind 1 on blocks of every shape and code.
#include "tests/game/twins/tile_block_cases.h"

TWIN_CASES(0021A8, 300) { tile_block::writer_case(c, rng, 1); }
