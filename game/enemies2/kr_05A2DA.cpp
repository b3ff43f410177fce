// Steering by heading: the velocity eases by 1/64 of the difference toward
// the heading's vector at the record's speed, and the position moves by it.
#include "game/enemies2/kr_large_enemy.h"
#include "game/objects/kr_angles.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

// The table word for the heading in D0's low byte, fetched by a subroutine
// that returns to ret: D0 = the word sign-extended, A0 = the table.
int32_t lookup(q7mem_t *m, tvn_ctx_t *c, uint32_t table, uint32_t ret) {
  push32(m, c, ret);
  c->a[0] = table;
  c->d[0] = sx16(rd16(m, table + 2 * (c->d[0] & 0xFF)));
  rts(c);
  return int32_t(c->d[0]);
}

void ease(q7mem_t *m, uint32_t at, int16_t speed, int32_t t) {
  const int32_t want = (int32_t(speed) * int16_t(t >> 8)) >> 6;
  const int32_t v = int32_t(rd32(m, at));
  wr32(m, at, uint32_t(v + ((want - v) >> 6)));
}

}  // namespace

int Kr_05A2DA(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  c->d[2] = rd32(m, rec + SPEED);
  const int16_t speed = int16_t(c->d[2]);
  c->d[6] = rd8(m, rec + HEADING);
  w(c->d[0]) = uint16_t(c->d[6]);
  ease(m, rec + VEL_X, speed, lookup(m, c, angles::COSINE, 0x05A2EC));
  w(c->d[0]) = uint16_t(c->d[6]);
  ease(m, rec + VEL_Y, speed, lookup(m, c, angles::SINE, 0x05A304));
  const uint32_t vx = rd32(m, rec + VEL_X), vy = rd32(m, rec + VEL_Y);
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + vx);
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + vy);
  c->d[0] = vy;
  return rts(c);
}
