// A layer riding with an object: its speed steps by camera_dy over the
// object's depth.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_01D9F0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::riding_layer<true>(board, ctx, 0x01DA14); }
