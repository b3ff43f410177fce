// The two animated sprites on the boss's body.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_04589A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::body_sprites(board, ctx); }
