// The hinge's geometry for a new opening: two joint angles that turn with
// it, their sines and cosines, and four parts whose distance along those
// angles grows with it, each offset a whole number of screen units.
#include "game/enemies2/kr_hinged_object.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::hinge;

constexpr int32_t ANGLE_BASE[2] = {52112, 60005};
constexpr uint32_t SINE_RETURN[2] = {0x09737C, 0x0973B8}, COSINE_RETURN[2] = {0x09738A, 0x0973C6};
constexpr uint16_t REACH_BASE[4] = {3847, 4290, 3235, 2109};

// Joint j's angle for the opening o, and the table words it gives.
int joint(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, unsigned j, uint16_t o) {
  c->d[1] = sx16(rd16(m, rec + ANGLE_RATES + 2 * j));
  const uint32_t angle = uint32_t((int32_t(int16_t(c->d[1])) * o + ANGLE_BASE[j]) >> 8);
  wr16(m, rec + ANGLES + 2 * j, uint16_t(angle));
  c->d[0] = angle;
  KR_TRY(call(m, c, SINE_RETURN[j], Kr_00A3F6));
  w(c->d[0]) = uint16_t(int16_t(c->d[0]) >> 4);
  wr16(m, rec + SINES + 2 * j, uint16_t(c->d[0]));
  w(c->d[0]) = uint16_t(angle);
  KR_TRY(call(m, c, COSINE_RETURN[j], Kr_00A454));
  w(c->d[0]) = uint16_t(int16_t(c->d[0]) >> 4);
  wr16(m, rec + COSINES + 2 * j, uint16_t(c->d[0]));
  return 0;
}

uint32_t offset(q7mem_t *m, uint32_t word, int16_t r) {
  const int32_t p = int32_t(int16_t(rd16(m, word))) * r;
  return uint32_t(p >> 18) << 8;
}

}  // namespace

int Kr_097348(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  const uint16_t o = rd16(m, rec + OPEN);
  if (o == rd16(m, rec + OPEN_DONE)) {
    w(c->d[0]) = o;
    return rts(c);
  }
  KR_TRY(joint(m, c, rec, 0, o));
  KR_TRY(joint(m, c, rec, 1, o));
  w(c->d[1]) = rd16(m, rec + SINES);
  for (unsigned k = 0; k < 4; k++) {
    const int16_t r = int16_t(o * rd16(m, rec + REACH_RATES + 2 * k) + REACH_BASE[k]);
    c->d[2] = sx16(uint16_t(r));
    const unsigned j = k == 0 ? 1 : 0;  // part 0 lies along the second joint
    const uint32_t part = rec + PART_OFFSETS + 8 * k;
    wr32(m, part, offset(m, rec + COSINES + 2 * j, r));
    c->d[0] = offset(m, rec + SINES + 2 * j, r);
    wr32(m, part + 4, c->d[0]);
  }
  c->d[3] = 10;
  return rts(c);
}
