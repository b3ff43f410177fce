// The player nearer to the owner in x: player 1 only when strictly nearer.
#include "game/enemies2/kr_carrier.h"

// Measures along x alone by passing both y values as 0, and returns the record in A1 and its
// distance in D1.w. Unless both players are in play, nothing is measured and D1 stays 0; with
// nobody in play the result is player 1.
int Kr_04F748(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = 0;
  b(c->d[4]) = rd8(m, PLAYERS_IN_PLAY);
  const uint8_t in_play = uint8_t(c->d[4]);
  if (!(in_play & 2)) {
    c->a[1] = player::RECORD[0];
    return rts(c);
  }
  if (!(in_play & 1)) {
    c->a[1] = player::RECORD[1];
    return rts(c);
  }
  // The call returns its distance in D1, so the owner's point is kept for the second measurement.
  movem_push<4>(m, c, 7, 0x0003);
  c->d[2] = rd32(m, player::RECORD[0] + player::POS_X);
  c->d[3] = 0;
  KR_TRY(call(m, c, 0x04F770, Kr_00B7B6));
  w(c->d[4]) = uint16_t(c->d[1]);
  movem_pop<4>(m, c, 7, 0x0003);
  c->d[2] = rd32(m, player::RECORD[1] + player::POS_X);
  c->d[3] = 0;
  KR_TRY(call(m, c, 0x04F782, Kr_00B7B6));
  if (uint16_t(c->d[4]) < uint16_t(c->d[1])) {
    c->a[1] = player::RECORD[0];
    w(c->d[1]) = uint16_t(c->d[4]);
  } else {
    c->a[1] = player::RECORD[1];
  }
  return rts(c);
}
