// Aims the object at the nearer player: one of 32 directions toward it,
// turned by a random deviation that is wider while the player is far, and
// the velocity of the travel speed along it.
#include "game/enemies2/kr_element_objects.h"
#include "game/objects/kr_nearer_player.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0959F0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::elements;
  using namespace kr::object;
  constexpr uint32_t CHOICE_RETURN = 0x0959F6, MEASURE_RETURN = 0x095A10;
  constexpr uint32_t COSINE_RETURN = 0x095A56, SINE_RETURN = 0x095A68;
  constexpr uint16_t NEAR = 56;
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  KR_TRY(target::sKr_03A8EA(m, c, CHOICE_RETURN));
  wr32(m, rec + AIM_TARGET, c->a[1]);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, c->a[1] + POS_X);
  c->d[3] = rd32(m, c->a[1] + POS_Y);
  KR_TRY(call(m, c, MEASURE_RETURN, Kr_00A6C2));
  b(c->d[0]) = uint8_t(uint8_t(c->d[0] + 4) >> 3 & 31);
  const uint16_t r = uint16_t(rd32(m, RNG_STATE) & 0xFFF);
  const uint16_t spread = uint16_t(c->d[1]) > NEAR ? 10 : 6, below = spread == 10 ? 6 : 4;
  const uint16_t deviation = uint16_t(r % spread - below);
  c->d[2] = uint32_t(r / spread) << 16 | deviation;
  b(c->d[1]) = uint8_t((uint8_t(c->d[0]) + deviation) * 8);
  const uint8_t a = uint8_t(c->d[1]);
  wr16(m, rec + HEADING, uint16_t(a << 8));
  w(c->d[2]) = rd16(m, rec + TRAVEL_SPEED);
  const int16_t speed = int16_t(c->d[2]);
  wr32(m, rec + VEL_X, scaled14(speed, cosine_read(m, c, a, COSINE_RETURN)));
  c->d[0] = scaled14(speed, sine_read(m, c, a, SINE_RETURN));
  wr32(m, rec + VEL_Y, c->d[0]);
  return rts(c);
}
