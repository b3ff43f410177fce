// The twin beam switched on: its slot starts the charge, with the charge sound.
#include "game/boss_core/kr_boss_beam.h"
#include "native/kr_routines.h"

int Kr_044FC4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::beam::start(board, ctx); }
