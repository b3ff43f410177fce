// The draw routine of a laser's trail, with its hit sparks.
#include "game/objects/kr_laser_drawing.h"

int Kr_03116A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::laser::draw_sparks_and_trail(board, ctx); }
