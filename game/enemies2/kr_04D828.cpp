// The four-bullet volley, fired once per object: two mirrored pairs of
// offsets and a direction per bullet from the variant's rows.
#include "game/enemies2/kr_carrier.h"

int Kr_04D828(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  const uint32_t rec = c->a[4];
  if (rd16(m, rec + 102) != 0) return rts(c);
  const uint16_t v = rd16(m, rec + 98);
  c->a[3] = 0x04D90C + sx16(uint16_t(4 * v));
  c->a[2] = 0x04D8CC + sx16(uint16_t(16 * v));
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y);
  movem_push<4>(m, c, 7, 0x0003);
  const uint32_t dx1 = rd32(m, c->a[2]), dy1 = rd32(m, c->a[2] + 4);
  const uint32_t dx2 = rd32(m, c->a[2] + 8), dy2 = rd32(m, c->a[2] + 12);
  struct shot {
    bool mirrored;
    uint32_t dx, dy, ret;
  };
  const shot shots[4] = {
      {false, dx1, dy1, 0x04D866}, {false, dx2, dy2, 0x04D886}, {true, dx1, dy1, 0x04D8A4}, {true, dx2, dy2, 0x04D8C4}};
  for (unsigned i = 0; i < 4; i++) {
    // The saved pair stays on the stack until the last bullet.
    if (i == 3) movem_pop<4>(m, c, 7, 0x0003);
    const uint32_t x = i == 3 ? c->d[0] : rd32(m, c->a[7]);
    const uint32_t y = i == 3 ? c->d[1] : rd32(m, c->a[7] + 4);
    c->d[0] = shots[i].mirrored ? x - shots[i].dx : x + shots[i].dx;
    c->d[1] = y + shots[i].dy;
    c->d[4] = 0x70000;
    c->a[0] = rec + object::POS_X;
    b(c->d[5]) = rd8(m, c->a[3] + i);
    // The copy gives up when no bullet entry can be taken.
    KR_TRY(call(m, c, shots[i].ret, firing::sKr_03C830<firing::fire_leaves::velocity, true>));
  }
  wr16(m, rec + 102, 1);
  return rts(c);
}
