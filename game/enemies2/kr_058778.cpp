// Three hit boxes of a large enemy against the player shots and bodies. The
// box set follows the byte +196. Damage is the interpreter's to apply, so
// any damage gives up; a player contact alone completes.
#include "game/enemies2/kr_large_enemy.h"
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

// Three boxes of four longs: left, right, top, bottom offsets.
constexpr uint32_t BOXES_LOW = 0x058718, BOXES_HIGH = 0x058748;
constexpr uint32_t BOX_SIZE = 16;
constexpr uint16_t LOW_CONTACT_WORD = 575;

}  // namespace

int Kr_058778(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  b(c->d[0]) = rd8(m, rec + BOX_SET);
  if (uint8_t(c->d[0])) {
    wr8(m, rec + CONTACT_BYTE, 2);
    wr16(m, rec + CONTACT_WORD, 0);
    c->a[2] = BOXES_HIGH;
  } else {
    wr16(m, rec + CONTACT_WORD, LOW_CONTACT_WORD);
    wr8(m, rec + CONTACT_BYTE, 1);
    c->a[2] = BOXES_LOW;
  }
  c->d[6] = 0;
  c->d[7] = 2;
  bool touched = false;
  for (int box = 0; box < 3; box++) {
    const uint32_t x = rd32(m, rec + POS_X), y = rd32(m, rec + POS_Y);
    c->d[2] = x + rd32(m, c->a[2]);
    c->d[3] = x + rd32(m, c->a[2] + 4);
    c->d[4] = y + rd32(m, c->a[2] + 8);
    c->d[5] = y + rd32(m, c->a[2] + 12);
    c->a[2] += BOX_SIZE;
    // The box step: the shot test as a subroutine, the contact test as its
    // tail.
    push32(m, c, 0x0587C0);
    push32(m, c, 0x02567A);
    push32(m, c, c->d[7]);
    hits::shot_loop(m, c);
    c->d[7] = pop32(m, c);
    rts(c);
    KR_TRY(Kr_025930(m, c));
    touched = c->d[0] != 0;

    const uint16_t damage = uint16_t(c->d[1]) & hits::AMOUNT;
    const uint16_t credits = uint16_t(c->d[1]) & hits::CREDITS;
    w(c->d[1]) = credits;
    c->d[6] += damage;
    if (touched) c->d[6] -= 0x10000;
    w(c->d[6]) = uint16_t(c->d[6]) & hits::AMOUNT;
    c->d[6] |= uint32_t(credits) << 16;
    w(c->d[7]) = uint16_t(c->d[7] - 1);
  }
  c->d[0] = (touched ? 0xFFFF0000u : 0) | uint16_t(c->d[6]);
  if (uint16_t(c->d[6])) return -1;
  return rts(c);
}
