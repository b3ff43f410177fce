// A fountain's set-up: its path table, its colour and its fragment count.
#include "game/objects/kr_particles.h"

int Kr_03C02A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::fountain::set_up(board, ctx); }
