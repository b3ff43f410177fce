// The approach velocity toward a screen point: a fixed step per axis, none
// while the point is nearer than 12 units on that axis.
#include "game/enemies2/kr_large_enemy.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

constexpr int16_t NEAR = 12;
constexpr int32_t STEP = 128;

// D[dist].w: target on this axis in, distance out; D[step]: the step.
void axis(q7mem_t *m, tvn_ctx_t *c, int dist, int step, uint32_t screen, uint32_t velocity) {
  const int16_t d = int16_t(uint16_t(c->d[dist]) - rd16(m, c->a[4] + screen));
  const uint16_t far = uint16_t(d < 0 ? -d : d);
  w(c->d[dist]) = far;
  c->d[step] = uint32_t(d < 0 ? -STEP : STEP);
  if (int16_t(far) >= NEAR) wr32(m, c->a[4] + velocity, c->d[step]);
}

}  // namespace

int Kr_056A00(q7mem_t *board, tvn_ctx_t *ctx) {
  wr32(board, ctx->a[4] + APPROACH_X, 0);
  wr32(board, ctx->a[4] + APPROACH_Y, 0);
  axis(board, ctx, 0, 2, SCREEN_X, APPROACH_X);
  axis(board, ctx, 1, 3, SCREEN_Y, APPROACH_Y);
  return rts(ctx);
}
