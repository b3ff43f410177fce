// Camera follow: camera_x moves toward a goal between the players in the
// game, scaled about the stage's origin, in steps of at most 1.5 pixels a
// frame once the goal is more than a quarter pixel away.
#include "game/backgrounds/kr_camera.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::camera;

constexpr uint32_t X_P1 = 0x404B1C, X_P2 = 0x404C1C;
constexpr int32_t SNAP = 64, MIN_STEP = 64, MAX_STEP = 384;

int32_t clamped(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, uint32_t player_x) {
  c->d[0] = rd32(m, player_x);
  call(m, c, ret, sKr_0133C2);
  return int32_t(c->d[0]);
}

}  // namespace

int Kr_0132B6(q7mem_t *board, tvn_ctx_t *ctx) {
  bool p1 = rd8(board, PLAYER_IN_GAME[0]), p2 = rd8(board, PLAYER_IN_GAME[1]);
  int32_t o = int32_t(rd32(board, X_ORIGIN)), t = o;
  if (p1 && p2) {
    int32_t a = clamped(board, ctx, 0x0132D4, X_P2);
    ctx->d[1] = uint32_t(a);
    int32_t b = clamped(board, ctx, 0x0132DE, X_P1);
    int32_t middle = wrap(a + int64_t(wrap(int64_t(b) - a) >> 1));
    int32_t e = wrap(int64_t(middle) - o);
    t = wrap(int64_t(o) + e + (e >> 2));
  } else if (p1 || p2) {
    int32_t e = wrap(int64_t(clamped(board, ctx, p1 ? 0x0132FC : 0x013310, p1 ? X_P1 : X_P2)) - o);
    t = wrap(int64_t(o) + e + (e >> 3));
  }
  int32_t max = int32_t(rd32(board, X_MAX)), min = int32_t(rd32(board, X_MIN));
  if (max < t)
    t = max;
  else if (t <= min)
    t = min;
  // A zero divisor would trap on the 68k.
  int32_t divisor = int32_t(rd32(board, SCALE_DIVISOR));
  if (divisor == 0) return -1;
  int32_t scaled = int32_t(uint32_t(wrap(int64_t(t) - o)) * rd32(board, SCALE_MULTIPLIER));
  int32_t g = wrap(int64_t(o) + wrap(int64_t(scaled) / divisor) - 128);
  ctx->d[2] = uint32_t(g);
  int32_t x = int32_t(rd32(board, X)), diff = wrap(int64_t(g) - x);
  ctx->d[1] = uint32_t(wrap(int64_t(diff) + SNAP));
  if (diff >= -SNAP && diff <= SNAP) {
    ctx->d[0] = uint32_t(diff);
    wr32(board, X, uint32_t(g));
    return rts(ctx);
  }
  int32_t s = diff >> 4, step;
  if (diff > 0)
    step = s <= MIN_STEP - 1 ? MIN_STEP : (s > MAX_STEP ? MAX_STEP : s);
  else
    step = s >= -(MIN_STEP - 1) ? -MIN_STEP : (s < -MAX_STEP ? -MAX_STEP : s);
  ctx->d[0] = uint32_t(s);
  wr32(board, X, uint32_t(wrap(int64_t(x) + step)));
  return rts(ctx);
}
