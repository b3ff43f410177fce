// Layer control preset: the first word's low byte 0x55 with bit 9 clear,
// the top nibble of 0x4000DE cleared, the top two bits of 0x4000DC = 01,
// 0x4000D6 = 0.
#include "game/backgrounds/kr_layer_control.h"
#include "native/kr_routines.h"

int Kr_013474(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer_control;
  return set_preset(board, ctx, {{0xFD00, 0x0055}, {0x0FFF, 0}, {0x3FFF, 0x4000}, {0, 0}});
}
