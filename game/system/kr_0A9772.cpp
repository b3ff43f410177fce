// The composite object's colours without its effect.
#include "game/system/kr_scene.h"

int Kr_0A9772(q7mem_t *board, tvn_ctx_t *ctx) { return kr::scene::queue_kept(board, ctx, {0x0004, 0x0A9982}); }
