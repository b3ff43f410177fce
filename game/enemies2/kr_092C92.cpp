// Moves the head of a trail chain and records its path: each point keeps
// the step to the next older one, so the chain shifts back by one point
// and the newest point, at the head, starts with no step.
#include "game/enemies2/kr_element_objects.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_092C92(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint32_t OLD_X = 40, OLD_Y = 44, CLEARED = 68;
  constexpr uint32_t POINTS = 128, POINT_SIZE = 8, POINT_COUNT = 32, HEADING_BYTE = 7;
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  wr32(m, rec + OLD_X, rd32(m, rec + POS_X));
  wr32(m, rec + OLD_Y, rd32(m, rec + POS_Y));
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + rd32(m, rec + VEL_X));
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + rd32(m, rec + VEL_Y));
  wr16(m, rec + CLEARED, 0);
  wr16(m, rec + POINTS, uint16_t(rd32(m, rec + OLD_X) - rd32(m, rec + POS_X)));
  wr16(m, rec + POINTS + 2, uint16_t(rd32(m, rec + OLD_Y) - rd32(m, rec + POS_Y)));
  for (uint32_t k = POINT_COUNT - 1; k > 0; k--) {
    const uint32_t to = rec + POINTS + POINT_SIZE * k, from = to - POINT_SIZE;
    wr32(m, to, rd32(m, from));
    wr8(m, to + HEADING_BYTE, rd8(m, from + HEADING_BYTE));
  }
  wr32(m, rec + POINTS, 0);
  wr8(m, rec + POINTS + HEADING_BYTE, rd8(m, rec + HEADING));
  c->a[2] = rec + 120;
  c->a[3] = rec + POINTS;
  c->d[0] = uint32_t(int32_t(rd32(m, rec + POS_X) - rd32(m, elements::CAMERA_X)) >> 8);
  w(c->d[0]) = uint16_t(c->d[0] - 8);
  c->d[1] = uint32_t(int32_t(rd32(m, rec + POS_Y)) >> 8);
  w(c->d[1]) = uint16_t(c->d[1] - 8);
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  return rts(c);
}
