// The aiming turret: it keeps its aim at the nearer player, turns toward
// it, fires a volley once it points at the player from the right place
// (the shots are the interpreter's), pauses and turns back to its heading.
#include "game/backgrounds/kr_camera.h"
#include "game/enemies2/kr_bay_launcher.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::object;

// Kr_06DD0C refreshes AIM and DISTANCE first, then enters run only if GATE is not negative, ENABLE
// is nonzero and SPAWN_WORD is zero. The state lives in the record as one of the addresses below
// and advances from START to HOLD. run keeps looping while states finish at once and returns from
// the first that must wait, so one call can cross several states.
constexpr uint32_t AIM = 100, DISTANCE = 102, ENABLE = 128, GATE = 130, TIMER = 132, VOLLEY = 134;
constexpr uint32_t DISPLAY = 136, ANGLE = 138, PREV_DISPLAY = 140, SUB_STATE = 144;

constexpr uint32_t START = 0x06DD3E, DELAY = 0x06DD46, WAIT = 0x06DD56, FIRE = 0x06DDDE;
constexpr uint32_t PAUSE_START = 0x06DE92, PAUSE = 0x06DEA0, REALIGN = 0x06DEAE;
constexpr uint32_t HOLD_START = 0x06DEE2, HOLD = 0x06DEEA;

// The turning step; realigning turns by 512 toward whatever D2 holds.
int turn(q7mem_t *m, tvn_ctx_t *c, bool realign) {
  const uint32_t rec = c->a[4];
  kr::w(c->d[0]) = rd16(m, rec + ANGLE);
  // ANGLE is a word whose high byte is the direction, so 768 is three direction steps and 512 is
  // two.
  kr::w(c->d[1]) = realign ? 512 : 768;
  if (!realign) kr::b(c->d[2]) = rd8(m, rec + AIM);
  KR_TRY(kr::call(m, c, realign ? 0x06DEC6 : 0x06DE76, Kr_03A982));
  const uint16_t angle = uint16_t(c->d[0]);
  wr16(m, rec + ANGLE, angle);
  kr::b(c->d[0]) = uint8_t(angle >> 8);
  kr::b(c->d[1]) = rd8(m, rec + PREV_DISPLAY);
  kr::bay_launcher::sKr_04B69A(m, c, realign ? 0x06DED8 : 0x06DE88);
  wr8(m, rec + DISPLAY, uint8_t(c->d[0]));
  wr8(m, rec + PREV_DISPLAY, uint8_t(c->d[1]));
  return 0;
}

// A nonzero byte in either place locks the turret: WAIT then starts no volley, while FIRE keeps
// counting and drops the shot.
bool locked(q7mem_t *m, uint32_t rec) { return rd8(m, rec + LOCK_MASKS) != 0 || rd8(m, rec + LOCK_MASKS + 2) != 0; }

// The firing conditions, in the order the turret tests them.
bool may_fire(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (locked(m, rec)) return false;
  kr::b(c->d[0]) = rd8(m, rec + AIM);
  // Adding 16 lets one unsigned test accept 16 steps either way, even across 0: AIM 0x05 and
  // DISPLAY 0xFB give 10 + 16 = 26, which passes.
  kr::b(c->d[0]) = uint8_t(uint8_t(c->d[0]) - rd8(m, rec + DISPLAY) + 16);
  if (uint8_t(c->d[0]) > 32) return false;
  if (rd16(m, rec + DISTANCE) <= 96) return false;
  // The same bias allows Y from -20 to 160, then X from -120 to 120 and HEADING from 56 to 72.
  if (uint16_t(rd16(m, rec + SCREEN_Y) + 20) > 180) return false;
  if (uint16_t(rd16(m, rec + SCREEN_X) + 120) > 240) return false;
  if (uint8_t(rd8(m, rec + HEADING) - 56) > 16) return false;
  // The difference is unsigned, so a Z below the camera's wraps to a large value and refuses fire.
  return rd32(m, rec + POS_Z) - rd32(m, kr::camera::Z) <= 0x12000;
}

uint16_t eighth_of_difficulty(q7mem_t *m) { return uint16_t(rd16(m, kr::DIFFICULTY_LEVEL) >> 3); }

int16_t count_down(q7mem_t *m, uint32_t at) {
  const int16_t v = int16_t(rd16(m, at) - 1);
  wr16(m, at, uint16_t(v));
  return v;
}

int run(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  uint32_t state = rd32(m, rec + SUB_STATE);
  auto go = [&](uint32_t next) {
    state = next;
    // Stored at once, so the next call resumes in the new state wherever this one returns.
    wr32(m, rec + SUB_STATE, next);
  };
  for (;;) {
    switch (state) {
      case START:
        go(DELAY);
        continue;
      case DELAY:
        if (count_down(m, rec + TIMER) >= 0) return turn(m, c, false);
        go(WAIT);
        continue;
      case WAIT:
        if (!may_fire(m, c)) return turn(m, c, false);
        go(FIRE);
        wr16(m, rec + VOLLEY, uint16_t(eighth_of_difficulty(m) + 2));
        // Zero makes the first countdown in FIRE negative, so the first shot is due in this same
        // call.
        wr16(m, rec + TIMER, 0);
        continue;
      case FIRE: {
        // At difficulty 16, VOLLEY starts at 4 and TIMER reloads with 4: four shots, one every
        // fifth call. One more expiry takes VOLLEY to -1 and ends the state. VOLLEY is counted
        // only when TIMER has run out.
        if (count_down(m, rec + TIMER) < 0 && count_down(m, rec + VOLLEY) >= 0) {
          wr16(m, rec + TIMER, uint16_t(6 - eighth_of_difficulty(m)));
          // The shot is the interpreter's; a locked turret skips it.
          if (!locked(m, rec)) return -1;
        }
        if (int16_t(rd16(m, rec + VOLLEY)) >= 0) return 0;
        go(PAUSE_START);
        continue;
      }
      case PAUSE_START:
        wr16(m, rec + TIMER, 16);
        go(PAUSE);
        continue;
      case PAUSE:
        if (count_down(m, rec + TIMER) >= 0) return 0;
        go(REALIGN);
        continue;
      case REALIGN:
        // Back on the heading since the last turn: done.
        if (rd8(m, rec + DISPLAY) != rd8(m, rec + HEADING)) return turn(m, c, true);
        go(HOLD_START);
        continue;
      case HOLD_START:
        go(HOLD);
        continue;
      case HOLD:
        // No case leaves HOLD, so from here DISPLAY just follows HEADING.
        wr8(m, rec + DISPLAY, rd8(m, rec + HEADING));
        return 0;
      default:
        return -1;
    }
  }
}

}  // namespace

int Kr_06DD0C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  ctx->d[0] = kr::sx16(rd16(board, rec + SCREEN_X));
  ctx->d[1] = kr::sx16(rd16(board, rec + SCREEN_Y));
  KR_TRY(kr::call(board, ctx, 0x06DD18, Kr_04B4F6));
  wr8(board, rec + AIM, uint8_t(ctx->d[0]));
  wr16(board, rec + DISTANCE, uint16_t(ctx->d[1]));
  if (int16_t(rd16(board, rec + GATE)) < 0 || rd16(board, rec + ENABLE) == 0 || rd16(board, rec + SPAWN_WORD) != 0)
    return kr::rts(ctx);
  KR_TRY(run(board, ctx));
  return kr::rts(ctx);
}
