// A target x for the owner: beside the players, or beside the camera when
// nobody plays, with a random spread.
#include "game/enemies2/kr_carrier.h"
#include "game/backgrounds/kr_camera.h"

int Kr_04F292(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  const uint32_t rec = c->a[4];
  const uint32_t p1 = player::RECORD[0] + player::POS_X, p2 = player::RECORD[1] + player::POS_X;
  const int32_t camera = int32_t(rd32(m, camera::X));
  const uint8_t in_play = rd8(m, PLAYERS_IN_PLAY) & 3;
  bool beside_players = true;
  int32_t r = 0;
  if (in_play == 3) {
    c->d[0] = rd32(m, p1);
    c->d[1] = 0;
    c->d[2] = rd32(m, p2);
    c->d[3] = 0;
    KR_TRY(call(m, c, 0x04F2D6, Kr_00B7B6));
    c->d[1] = uint32_t(int32_t(rd32(m, p2)) >> 1);
    c->d[0] = uint32_t(int32_t(rd32(m, p1)) >> 1) + c->d[1];
    r = int32_t(c->d[0]);
    if (uint16_t(c->d[1]) > 95) beside_players = false;
  } else if (in_play == 2) {
    c->d[0] = rd32(m, p2);
    r = int32_t(c->d[0]);
  } else if (in_play == 1) {
    c->d[0] = rd32(m, p1);
    r = int32_t(c->d[0]);
  } else {
    c->d[0] = uint32_t(camera + (rd8(m, rec + carrier::SPAWN_SIDE) & 1 ? 8192 : -8192));
    beside_players = false;
  }
  if (beside_players) {
    b(c->d[4]) = 1;
    // Away from the players, on the side of the camera they are not on.
    const int32_t away = r < camera ? 0x5400 : -0x5400;
    const int32_t further = rd8(m, rec + carrier::SPAWN_VARIANT) ? (r < camera ? 0x1C00 : -0x1C00) : 0;
    c->d[0] = uint32_t(camera + away + further);
  }
  c->d[1] = uint32_t(int32_t(rd16(m, RNG_STATE) & 0x3FFF) - 8191);
  c->d[0] += c->d[1];
  return rts(c);
}
