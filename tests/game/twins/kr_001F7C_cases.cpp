// Block writer kind 0 on blocks of every shape and code.
#include "tests/game/twins/tile_block_cases.h"

TWIN_CASES(001F7C, 300) { tile_block::writer_case(c, rng, 0); }
