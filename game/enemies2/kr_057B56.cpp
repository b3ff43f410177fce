// A satellite part of a body that is projected first: the body's screen
// position by its depth plus the part's depth offset, kept in the record,
// then the part around it.
#include "game/enemies2/kr_large_enemy.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

// Depth offsets by part; the x offsets lie 64 bytes before, the y 32.
constexpr uint32_t DEPTHS = 0x057B36;

}  // namespace

int Kr_057B56(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  const uint32_t a = DEPTHS + sx16(uint16_t(2 * c->d[6]));
  const uint32_t f = rd32(m, rec + POS_Z) + sx16(rd16(m, a));
  const uint32_t l = f >> 8;
  const uint16_t divisor = uint16_t(l + 256);
  // A zero divisor would trap; the callers keep their depths far from it.
  c->d[0] = rd32(m, rec + POS_X) - rd32(m, CAMERA_X);
  if (!divs_w(c, c->d[0], divisor)) return -1;
  c->d[1] = rd32(m, rec + POS_Y);
  divs_w(c, c->d[1], divisor);
  const uint16_t sx = uint16_t(c->d[0]), sy = uint16_t(c->d[1]);
  wr16(m, rec + PART_SCREEN_X, sx);
  wr16(m, rec + PART_SCREEN_Y, sy);
  const uint16_t shrink = rd16(m, rec + SHRINK);
  const int16_t s = int16_t(256 - shrink);
  c->d[0] = scaled_offset(int16_t(rd16(m, a - 64)), s, sx);
  c->d[1] = scaled_offset(int16_t(rd16(m, a - 32)), s, sy);
  c->d[4] = (l & 0xFFFF0000u) | shrink;
  c->d[2] = f;
  if (uint16_t(c->d[7]))
    KR_TRY(call(m, c, 0x057BB8, Kr_029A60));
  else
    KR_TRY(call(m, c, 0x057BB0, Kr_029A0E));
  return rts(c);
}
