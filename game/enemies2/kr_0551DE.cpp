// The animated part behind the owner: 12 units opposite its heading, the
// record at +176 stepped and drawn by its own emitter.
#include "game/enemies2/kr_large_parts.h"

int Kr_0551DE(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  const uint32_t rec = c->a[4];
  w(c->d[0]) = 128;
  c->d[1] = 12;
  b(c->d[5]) = uint8_t((rd8(m, rec + object::HEADING) + 8) & 0xF0);
  b(c->d[0]) = uint8_t(uint8_t(c->d[0]) + uint8_t(c->d[5]));
  c->a[3] = rec + 176;
  KR_TRY(call(m, c, 0x047E10, Kr_04B65C));
  c->d[0] += rd32(m, rec + object::POS_X);
  c->d[1] += rd32(m, rec + object::POS_Y);
  c->d[2] = rd32(m, rec + object::POS_Z);
  w(c->d[3]) = rd16(m, rec + object::SPRITE_ATTR);
  return large_parts::step_any_emitter(m, c);
}
