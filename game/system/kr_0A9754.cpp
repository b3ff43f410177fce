// The composite object's effect colours, queued while the effect is drawn.
#include "game/system/kr_scene.h"

int Kr_0A9754(q7mem_t *board, tvn_ctx_t *ctx) { return kr::scene::queue_kept(board, ctx, {0x0004, 0x0A99C0}); }
