// A layer riding with an object: its speed steps by 64 times camera_dy.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_021A8C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::riding_layer<false>(board, ctx, 0x021AB0); }
