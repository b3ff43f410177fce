// Launches an ordinary item drawn with the definition at 0xC0166.
#include "game/objects/kr_item_launch.h"
#include "native/kr_routines.h"

int Kr_027E0E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::items::launch_ordinary(board, ctx, 0xC0166); }
