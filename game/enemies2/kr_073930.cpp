// A free piece slot for a piece type, with the type's handler.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

// Claims the first slot whose type word is zero and returns it in A3. The type in D0 must be
// nonzero, or the slot would still count as free. With all slots busy, A3 points at NO_PIECE_SLOT
// and D7 is 0xFFFFFFFF.
int Kr_073930(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t type = uint16_t(ctx->d[0]);
  for (unsigned i = 0; i < PIECE_SLOTS_COUNT; i++) {
    const uint32_t slot = rec + PIECE_SLOTS + PIECE_SLOT_SIZE * i;
    if (rd16(board, slot) != 0) continue;
    wr16(board, slot, type);
    wr32(board, slot + PIECE_HANDLER, rd32(board, PIECE_HANDLERS + 4 * sx16(type)));
    ctx->a[3] = slot;
    ctx->d[7] = 7 - i;
    return rts(ctx);
  }
  ctx->a[3] = rec + NO_PIECE_SLOT;
  ctx->d[7] = 0xFFFFFFFFu;
  return rts(ctx);
}
