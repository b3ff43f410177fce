// One more debris piece of the cloud: the first free one, at a random offset
// around the object, activated only when it lands on the screen.
#include <algorithm>

#include "game/enemies2/kr_debris_cloud.h"

namespace {

using namespace kr;

// An offset scaled by the shift word in the register's low word: left for a
// positive word, right (arithmetic) for a negative one, whose register then
// keeps the positive count.
uint32_t scaled(uint32_t v, uint32_t &shift) {
  const int16_t s = int16_t(shift);
  if (s == 0) return v;
  if (s > 0) {
    const unsigned n = unsigned(s) & 63;
    return n >= 32 ? 0 : v << n;
  }
  w(shift) = uint16_t(-s);
  const unsigned n = std::min(unsigned(uint16_t(shift)) & 63, 31u);
  return uint32_t(int32_t(v) >> n);
}

// The piece at `at` placed, and activated when on screen.
void place(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint32_t at) {
  using namespace debris_cloud;
  const unsigned turn = rd16(m, rec + 2) & 31;
  uint32_t r = rd32(m, RNG_STATE);
  r = turn ? (r >> turn | r << (32 - turn)) : r;
  const uint32_t x = rd32(m, rec + POS_X) + scaled((r & 0xFF00) - 32640u, c->d[2]);
  wr32(m, at + PIECE_X, x);
  r = r >> 8 | r << 24;
  const uint32_t y = rd32(m, rec + POS_Y) + scaled((r & 0xFF00) - 32640u, c->d[3]);
  wr32(m, at + PIECE_Y, y);
  const uint32_t z = rd32(m, rec + POS_Z) + scaled(((r >> 16) & 0xFF) * 256u - 32640u, c->d[4]);
  const uint16_t v = uint16_t((int32_t(z) >> 8) + 256);
  wr16(m, at + PIECE_DIVISOR, v);
  if (int16_t(v) <= 0) return;

  uint32_t sx = x - rd32(m, camera::X), sy = y;
  divs_w(c, sx, v);
  divs_w(c, sy, v);
  if (uint16_t(sx + 120) > 240 || uint16_t(sy + 168) > 336) return;

  wr16(m, at, 0);
  // Up to 16 the quotient does not fit in a signed word (the division
  // overflows) and the zoom stays whole.
  const uint32_t q = 0x80000u / v;
  const uint16_t zoom = q > 0x7FFF ? 256 : q <= 256 ? uint16_t(256 - q) : 0;
  wr16(m, at + PIECE_ZOOM, zoom);
}

}  // namespace

int Kr_09C2A6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace debris_cloud;
  const uint32_t rec = ctx->a[4];
  // A0 walks the pieces, D0.w counts them down; both stay at the piece
  // placed, or past the last one.
  ctx->a[0] = rec + PIECES;
  w(ctx->d[0]) = PIECE_COUNT - 1;
  for (;;) {
    if (int32_t(rd32(board, ctx->a[0])) < 0) {
      place(board, ctx, rec, ctx->a[0]);
      break;
    }
    ctx->a[0] += PIECE_SIZE;
    w(ctx->d[0]) = uint16_t(ctx->d[0] - 1);
    if (uint16_t(ctx->d[0]) == 0xFFFF) break;
  }
  return rts(ctx);
}
