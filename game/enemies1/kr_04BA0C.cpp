// Start of an effect sprite, by its kind.
#include "game/enemies1/kr_effect_sprites.h"
#include "native/kr_routines.h"

int Kr_04BA0C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::effect_sprite::start(board, ctx); }
