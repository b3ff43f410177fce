// A satellite part drawn around the enemy's screen position: its offsets
// from the part's table row, shrunk with the enemy, into the depth list.
#include "game/enemies2/kr_large_enemy.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

// Columns of 16 words: x offsets, y offsets 32 bytes on, depths 64 bytes on.
constexpr uint32_t OFFSETS = 0x057AF6;

}  // namespace

int Kr_057AAA(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  const uint16_t shrink = rd16(m, rec + SHRINK);
  const int16_t s = int16_t(256 - shrink);
  w(c->d[4]) = uint16_t(s);
  w(c->d[6]) = uint16_t(c->d[6] & 15);
  const uint32_t a = OFFSETS + 2 * uint16_t(c->d[6]);
  c->d[0] = scaled_offset(int16_t(rd16(m, a)), s, rd16(m, rec + SCREEN_X));
  c->d[1] = scaled_offset(int16_t(rd16(m, a + 32)), s, rd16(m, rec + SCREEN_Y));
  c->d[2] = sx16(rd16(m, a + 64)) + rd32(m, rec + POS_Z);
  w(c->d[4]) = shrink;
  if (uint8_t(c->d[7]))
    KR_TRY(call(m, c, 0x057AF4, Kr_029A60));
  else
    KR_TRY(call(m, c, 0x057AEC, Kr_029A0E));
  return rts(c);
}
