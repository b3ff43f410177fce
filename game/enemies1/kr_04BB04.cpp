// An effect sprite's timed frame animation.
#include "game/enemies1/kr_effect_sprites.h"
#include "native/kr_routines.h"

int Kr_04BB04(q7mem_t *board, tvn_ctx_t *ctx) { return kr::effect_sprite::animate(board, ctx); }
