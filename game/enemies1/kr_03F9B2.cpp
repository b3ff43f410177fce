// The edge stream: one homing enemy per run from the left edge (mode 1) or
// the right, its heading spread at random by -16..15 around the inward one.
#include "game/enemies1/kr_generators.h"
#include "native/kr_routines.h"

using namespace kr::generator;

int Kr_03F9B2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int spread = (rd8(board, kr::RNG_STATE + 3) & 31) - 16;
  const bool from_left = rd8(board, rec + MODE) == 1;
  const uint32_t camera_x = rd32(board, kr::camera::X);
  const uint32_t x = from_left ? camera_x - 0xB800 : camera_x + 0xB800;
  const int base = from_left ? 240 : 144;
  return stream_child(board, ctx, x, EDGE_Y, uint8_t(base + spread));
}
