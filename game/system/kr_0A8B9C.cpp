// Layer 3 in the scene, once a frame from scene frame 820 on: placed far off
// at 820, given its tile picture at 830, and eased every frame toward its
// resting place, y by a sixteenth and x by a thirty-second of the distance.
#include "game/system/kr_scene.h"

namespace {

using namespace kr;

constexpr uint16_t ARRIVES = 820, PICTURE = 830;
constexpr uint32_t START_X = 0xFF500000, START_Y = 0x1400000;
constexpr int32_t REST_X = 0x700000, REST_Y = 0x1200000;
constexpr uint32_t LAYOUT = 0x0AA192, PLAYFIELD = 0x616000;  // ROM tile layout, its playfield

// The step toward rest: the distance shifted arithmetically.
uint32_t step(uint32_t v, int32_t rest, unsigned shift) { return uint32_t(int32_t(v - uint32_t(rest)) >> shift); }

}  // namespace

int Kr_0A8B9C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::scene;
  const uint16_t f = rd16(board, FRAME);
  if (f < ARRIVES) return rts(ctx);
  if (f == ARRIVES) {
    wr32(board, LAYER3_Y, START_Y);
    wr32(board, LAYER3_X, START_X);
  }
  if (f == PICTURE) {
    ctx->a[2] = LAYOUT;
    ctx->a[3] = PLAYFIELD;
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_013090));
  }
  const uint32_t y = rd32(board, LAYER3_Y);
  wr32(board, LAYER3_Y, y - step(y, REST_Y, 4));
  const uint32_t x = rd32(board, LAYER3_X);
  ctx->d[0] = step(x, REST_X, 5);
  wr32(board, LAYER3_X, x - ctx->d[0]);
  return rts(ctx);
}
