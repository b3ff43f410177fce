// An effect sprite still on the ground layer.
#include "game/enemies1/kr_effect_sprites.h"
#include "native/kr_routines.h"

int Kr_04BC7A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::effect_sprite::draw_still(board, ctx); }
