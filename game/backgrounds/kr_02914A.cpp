// The list walker whose draw routines all run interpreted: natively it only
// passes over an empty list.
#include "game/backgrounds/kr_list_walk.h"
#include "native/kr_routines.h"

namespace {

int interpreted(q7mem_t *, tvn_ctx_t *, uint32_t, bool) { return -1; }

}  // namespace

int Kr_02914A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::walk_list(board, ctx, 0x29178, interpreted); }
