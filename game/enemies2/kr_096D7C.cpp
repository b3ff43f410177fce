// The salvos of the fully open hinge: a series of three, each of three
// steps of two aimed bullets from the guns' offsets, the steps four calls
// apart and the salvos by the interval.
#include "game/enemies2/kr_hinged_object.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::hinge;

constexpr uint32_t GUN_OFFSETS = 0x096E4E;  // 8 bytes a step: x, y of gun 1, then of gun 2
constexpr uint32_t FIRE_RETURN[2] = {0x096DF4, 0x096E24};
constexpr uint8_t SERIES = 2, SALVOS = 3, INTERVAL = 17, STEPS = 3, STEP_DELAY = 3;
constexpr uint32_t BULLET_KIND = 0x50001;

}  // namespace

int Kr_096D7C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  if (rd16(m, rec + PHASE) != OPEN_PHASE) return rts(c);
  if (!(rd8(m, rec + SALVO_FLAGS) & SERIES)) {
    wr8(m, rec + SALVO_FLAGS, rd8(m, rec + SALVO_FLAGS) | SERIES);
    wr8(m, rec + SALVOS_LEFT, SALVOS);
    wr8(m, rec + SALVO_INTERVAL, INTERVAL);
    wr8(m, rec + SALVO_DELAY, 0);
    wr8(m, rec + SALVO_STEP_DELAY, 0);
    wr8(m, rec + SALVO_STEP, 0);
  }
  if (const uint8_t delay = rd8(m, rec + SALVO_DELAY)) {
    wr8(m, rec + SALVO_DELAY, uint8_t(delay - 1));
    return rts(c);
  }
  if (const uint8_t delay = rd8(m, rec + SALVO_STEP_DELAY)) {
    wr8(m, rec + SALVO_STEP_DELAY, uint8_t(delay - 1));
    return rts(c);
  }
  const uint8_t step = rd8(m, rec + SALVO_STEP);
  for (uint32_t gun = 0; gun < 2; gun++) {
    const uint32_t at = GUN_OFFSETS + 8 * uint32_t(step) + 4 * gun;
    c->d[0] = rd32(m, rec + POS_X) + sx16(rd16(m, at));
    c->d[1] = rd32(m, rec + POS_Y) + sx16(rd16(m, at + 2));
    c->d[4] = BULLET_KIND;
    c->a[0] = rec + POS_X;
    KR_TRY(call(m, c, FIRE_RETURN[gun], Kr_03C6B8));
  }
  wr8(m, rec + SALVO_STEP_DELAY, STEP_DELAY);
  wr8(m, rec + SALVO_STEP, uint8_t(step + 1));
  if (uint8_t(step + 1) == STEPS) {
    wr8(m, rec + SALVO_STEP_DELAY, 0);
    wr8(m, rec + SALVO_STEP, 0);
    wr8(m, rec + SALVO_DELAY, rd8(m, rec + SALVO_INTERVAL));
    const uint8_t left = uint8_t(rd8(m, rec + SALVOS_LEFT) - 1);
    wr8(m, rec + SALVOS_LEFT, left);
    if (left == 0) wr8(m, rec + SALVO_FLAGS, rd8(m, rec + SALVO_FLAGS) & ~SERIES);
  }
  return rts(c);
}
