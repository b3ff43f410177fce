// The marker beside the selected line of the settings screen, leaving
// Z set, N, V and C clear.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

int Kr_006ED0(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::text::print_marker(board, ctx, 0x006EE8, kr::CC_Z);
}
