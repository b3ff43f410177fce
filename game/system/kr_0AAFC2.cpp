// The star field's composer, called by the depth list walk: every sub-point
// that is lit, or whose turn it is this frame, is transformed; a visible one
// draws as a shape of three small sprites (and a fourth at the point itself
// once far enough away) and stays lit, a hidden one goes out.
#include "game/system/kr_star_field.h"

namespace {

using namespace kr::stars;

constexpr uint16_t FARTHEST = 1023;    // depth divisors beyond this are not drawn
constexpr uint16_t POINT_FROM = 256;   // the point's own sprite from this divisor on
constexpr uint16_t SHAPE_UP_TO = 896;  // shape sprites up to this divisor
// Half the screen's extent along x (224) and along y (320).
constexpr uint16_t X_HALF = 112, Y_HALF = 160;

// The point D0.w, D1.w, D2.w from the three words at a plus those at b.
void sum_point(q7mem_t *m, tvn_ctx_t *c, uint32_t a, uint32_t b) {
  for (int k = 0; k < 3; k++) kr::w(c->d[k]) = uint16_t(rd16(m, a + 2 * k) + rd16(m, b + 2 * k));
}

// Whether the transformed point (D0.w x, D2.w y, D3.w d) lies on the 224 x
// 320 screen with a margin of K that shrinks with the scale, each axis
// tested as one unsigned comparison; the sums stay in D1, D4 and D5 as the
// 68k test leaves them.
bool on_screen(q7mem_t *m, tvn_ctx_t *c) {
  const uint16_t d = uint16_t(c->d[3]);
  if (d > FARTHEST) return false;
  const uint16_t k = uint16_t((255 - rd8(m, c->a[2] + d)) >> 1);
  kr::w(c->d[4]) = k;
  kr::w(c->d[5]) = uint16_t(2 * (k + X_HALF));
  kr::w(c->d[1]) = uint16_t(c->d[0] + k + X_HALF);
  if (uint16_t(c->d[1]) > uint16_t(c->d[5])) return false;
  kr::w(c->d[1]) = uint16_t(c->d[2] + k + Y_HALF);
  kr::w(c->d[4]) = uint16_t(c->d[5] + 2 * (Y_HALF - X_HALF));
  return uint16_t(c->d[1]) <= uint16_t(c->d[4]);
}

// A visible sub-point: its sprites, the shape chosen by the counter.
int draw_point(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  if (uint16_t(c->d[3]) >= POINT_FROM) KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_0AB108));
  kr::w(c->d[0]) = rd8(m, rec + COUNTER) & 15;
  const uint32_t shape = rd32(m, SHAPES + 4 * uint16_t(c->d[0]));
  for (uint32_t i = 0; i < SHAPE_POINTS; i++) {
    sum_point(m, c, rec + POINT, shape + POINT_SIZE * i);
    KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_02E458));
    if (uint16_t(c->d[3]) <= SHAPE_UP_TO) KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_0AB108));
  }
  return 0;
}

}  // namespace

int Kr_0AAFC2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  kr::push32(board, ctx, ctx->a[6]);
  wr8(board, rec + COUNTER, 0);
  ctx->a[2] = SCALES;
  ctx->a[6] = rec + LIT;
  for (ctx->a[3] = rec + ANCHORS; ctx->a[3] < rec + ANCHORS + POINT_SIZE * ANCHOR_COUNT;
       ctx->a[3] += POINT_SIZE) {
    for (uint32_t j = 0; j < CLUSTER; j++) {
      const uint8_t counter = uint8_t(rd8(board, rec + COUNTER) + 1);
      wr8(board, rec + COUNTER, counter);
      const uint32_t flag = ctx->a[6]++;
      // An unlit sub-point lights up only in the frame whose phase is its own.
      if (!rd8(board, flag)) {
        kr::b(ctx->d[3]) = counter & 7;
        if ((counter & 7) != rd8(board, rec + PHASE)) continue;
      }
      sum_point(board, ctx, ctx->a[3], SUB_OFFSETS + POINT_SIZE * j);
      for (uint32_t k = 0; k < 3; k++) wr16(board, rec + POINT + 2 * k, uint16_t(ctx->d[k]));
      KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_02E52E));
      const bool visible = on_screen(board, ctx);
      if (visible) KR_TRY(draw_point(board, ctx, rec));
      wr8(board, flag, visible ? 1 : 0);
    }
  }
  ctx->a[6] = kr::pop32(board, ctx);
  return kr::rts(ctx);
}
