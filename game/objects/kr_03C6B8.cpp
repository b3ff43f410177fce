// An enemy bullet aimed at the nearer player in play.
#include "game/objects/kr_bullet_firing.h"

int Kr_03C6B8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::firing::fire_aimed(board, ctx); }
