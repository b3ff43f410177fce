// The spinner's start: set up from its spawn bytes, aimed, its start sound,
// then the first frame of its variant's state, its puffs and its body. The
// later frames of the chase and the swing are the interpreter's.
#include "game/enemies1/kr_spinner_body.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::spinner;

constexpr uint16_t ATTR = 270, HIT_POINTS_AT_START = 5;
constexpr uint32_t HALF_SIZE = 2048;
constexpr uint16_t TURN_COUNT_AT_START = 40, STEER_COUNT_AT_START = 12, SPIN_STEER_COUNT = 30;
constexpr uint16_t CHASE_FRAMES = 480, SHORT_CHASE_FRAMES = 180;
constexpr uint16_t SPIN_RATE_AT_START = 8192;
constexpr uint8_t SPIN_LEFT = 64, SPIN_RIGHT = 192, SWING_HEADING = 192;
constexpr uint16_t CHASE_TURN = 1536;
constexpr uint8_t SHORT_CHASE = 1, SWING_VARIANT = 3, SPIN_VARIANT = 4;

uint32_t sprite_set(uint8_t look) { return look == 0 ? 0xC1556 : look == 1 ? 0xC15D8 : 0xC1698; }

int set_up(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  wr32(m, rec + POS_Z, 0);
  wr16(m, rec + SPRITE_ATTR, ATTR);
  wr32(m, rec + HIT_HALF_W, HALF_SIZE);
  wr32(m, rec + HIT_HALF_H, HALF_SIZE);
  wr16(m, rec + HIT_POINTS, HIT_POINTS_AT_START);
  wr16(m, rec + HEADING, uint16_t(rd8(m, rec + START_HEADING) << 8));
  wr32(m, rec + SPRITE_SET, sprite_set(rd8(m, rec + LOOK)));
  wr32(m, rec + VEL_X, uint32_t(cosine(m, rec) >> 4));
  wr32(m, rec + VEL_Y, uint32_t(sine(m, rec) >> 4));
  wr32(m, rec + VEL_Z, 0);
  wr16(m, rec + SPEED, rd16(m, SPEEDS + 2 * sx16(rd16(m, DIFFICULTY_LEVEL))));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_041B78));
  wr16(m, rec + TURN_COUNT, TURN_COUNT_AT_START);
  wr16(m, rec + CHASE_TIMER, variant(m, rec) == SHORT_CHASE ? SHORT_CHASE_FRAMES : CHASE_FRAMES);
  wr16(m, rec + STEER_COUNT, STEER_COUNT_AT_START);
  clear_puffs(m, rec);
  wr8(m, rec + TRAIL_GATE, 1);
  return 0;
}

// The swing's first frame: on screen it turns toward heading 192 and, once
// there, thrusts along it; off screen it only drifts.
int swing(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  if (steering_on_screen(m, rec)) {
    KR_TRY(turn_toward(m, c, SWING_HEADING, CHASE_TURN));
    if (heading_byte(m, rec) == SWING_HEADING) {
      wr16(m, rec + TURN_COUNT, 0xFFFF);
      wr16(m, rec + STEER_COUNT, 0xFFFF);
      const int32_t vx = at32(m, rec + VEL_X), vy = at32(m, rec + VEL_Y);
      wr32(m, rec + VEL_X, uint32_t(vx - (vx >> 4)));
      wr32(m, rec + VEL_Y, uint32_t(vy + ((-16 * word_at(m, rec + SPEED) - vy) >> 4)));
    } else {
      steer(m, rec, cruise);
    }
  }
  move(m, rec);
  return 0;
}

// The chase's first frame. Its timer and turn count were just set, so
// neither has run out yet, and a player is in play.
int chase(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const bool stationary = variant(m, rec) & STATIONARY;
  if (!stationary) wr16(m, rec + CHASE_TIMER, uint16_t(rd16(m, rec + CHASE_TIMER) - 1));
  if (rd8(m, rd32(m, rec + TARGET) + player::NO_LOCK)) KR_TRY(call(m, c, RETURN_UNREAD, Kr_041B78));
  if (steering_on_screen(m, rec)) {
    wr16(m, rec + TURN_COUNT, uint16_t(rd16(m, rec + TURN_COUNT) - 1));
    const uint16_t before = rd16(m, rec + HEADING);
    KR_TRY(turn_toward(m, c, rd8(m, rec + AIM), CHASE_TURN));
    wr16(m, rec + LAST_TURN, uint16_t(rd16(m, rec + HEADING) - before));
    steer(m, rec, cruise);
  }
  if (!stationary) move(m, rec);
  return 0;
}

}  // namespace

int Kr_041402(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if ((rd8(board, PLAYERS_IN_PLAY) & 3) == 0) {
    wr16(board, rec + TYPE, 0);
    return rts(ctx);
  }
  KR_TRY(set_up(board, ctx, rec));
  const uint8_t v = variant(board, rec);
  uint16_t index = rd16(board, sound::RING_INDEX);
  if (v == SWING_VARIANT) {
    wr32(board, rec + VEL_X, uint32_t(at32(board, rec + VEL_X) >> 1));
    wr32(board, rec + VEL_Y, uint32_t(at32(board, rec + VEL_Y) >> 1));
  }
  KR_TRY(sound_request(board, ctx, SOUND_START, index));
  if (v == SPIN_VARIANT) {
    const uint16_t r = uint16_t(rd16(board, RNG_STATE + 2) + rd16(board, rec + 2));
    wr8(board, rec + SPIN_SIDE, r & 1 ? SPIN_RIGHT : SPIN_LEFT);
    wr16(board, rec + STEER_COUNT, SPIN_STEER_COUNT);
    wr16(board, rec + SPIN_RATE, SPIN_RATE_AT_START);
    wr32(board, rec + STATE_ROUTINE, SPIN);
    return spin_frame(board, ctx, index);
  }
  if (v == SWING_VARIANT) {
    wr32(board, rec + STATE_ROUTINE, SWING);
    KR_TRY(swing(board, ctx, rec));
  } else {
    wr32(board, rec + STATE_ROUTINE, CHASE);
    KR_TRY(chase(board, ctx, rec));
  }
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_041878));
  return body(board, ctx, index);
}
