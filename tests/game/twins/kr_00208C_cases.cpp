// Block writer kind 2 on blocks of every shape and code.
#include "tests/game/twins/tile_block_cases.h"

TWIN_CASES(00208C, 300) { tile_block::writer_case(c, rng, 2); }
