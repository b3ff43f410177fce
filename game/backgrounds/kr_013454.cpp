// Layer control preset: the first word's low byte 0x55 with bit 9 set,
// the top nibble of 0x4000DE and the top two bits of 0x4000DC cleared,
// 0x4000D6 = 240.
#include "game/backgrounds/kr_layer_control.h"
#include "native/kr_routines.h"

int Kr_013454(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer_control;
  return set_preset(board, ctx, {{0xFD00, 0x0255}, {0x0FFF, 0}, {0x3FFF, 0}, {0, 240}});
}
