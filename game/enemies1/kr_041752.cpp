// Variant 4's spin: a decaying spin until the steer count runs out, then
// the aim.
#include "game/enemies1/kr_spinner_body.h"
#include "native/kr_routines.h"

int Kr_041752(q7mem_t *board, tvn_ctx_t *ctx) {
  uint16_t index = rd16(board, kr::sound::RING_INDEX);
  return kr::spinner::spin_frame(board, ctx, index);
}
