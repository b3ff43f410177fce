// Block writer kind 4 on blocks of every shape and code.
#include "tests/game/twins/tile_block_cases.h"

TWIN_CASES(002000, 300) { tile_block::writer_case(c, rng, 4); }
