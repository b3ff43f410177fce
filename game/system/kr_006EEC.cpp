// The marker beside the selected line of the settings screen, leaving
// N, Z, V and C clear.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

int Kr_006EEC(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::text::print_marker(board, ctx, 0x006F04, 0);
}
