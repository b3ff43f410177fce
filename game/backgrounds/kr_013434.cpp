// Layer control preset: the low ten bits of the first word set, the top
// nibble of 0x4000DE set, the top two bits of 0x4000DC cleared, 0x4000D6 =
// 240.
#include "game/backgrounds/kr_layer_control.h"
#include "native/kr_routines.h"

int Kr_013434(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer_control;
  return set_preset(board, ctx, {{0xFFFF, 0x02FF}, {0xFFFF, 0xF000}, {0x3FFF, 0}, {0, 240}});
}
