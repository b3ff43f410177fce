// The star field's fourth state: the last colour block.
#include "game/system/kr_star_field.h"

int Kr_0AAEDE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  return colour_state(board, ctx, 0x0AADE4, 0x6784, STATE_5);
}
