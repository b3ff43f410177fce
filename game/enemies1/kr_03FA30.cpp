// The random stream: one homing enemy per run, straight down the screen
// from a random x within 0x7000 of the camera's.
#include "game/enemies1/kr_generators.h"
#include "native/kr_routines.h"

using namespace kr::generator;

int Kr_03FA30(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t r = rd16(board, kr::RNG_STATE + 2);
  const uint32_t x = rd32(board, kr::camera::X) + r - (r >> 3) - 0x7000;
  return stream_child(board, ctx, x, CHILD_Y, 0xC0);
}
