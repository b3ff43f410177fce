// The shot pairs: at each interval two bullets from beside the body, their
// directions from a four-step pattern; after the last pair the body charges
// a near target or holds before a new chase. Off screen the attack is
// dropped for the off-screen wait.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::phase3;

// By pattern_step & 3: the offsets of the two muzzles and their angles.
constexpr struct {
  uint32_t dx, dy;
  uint16_t angles;  // left angle, right angle
} PATTERN[4] = {{0x2400, 0x3000, 0xC0C0}, {0x2B00, 0x2C00, 0xB0D0}, {0x3000, 0x2600, 0xA0E0}, {0x3500, 0x1F00, 0x90F0}};
constexpr uint8_t SPREAD = 8;
constexpr uint8_t UNSPREAD_BIT = 0x04;

constexpr int32_t CHARGE_WITHIN = 2560;
constexpr uint16_t HOLD_FRAMES = 48, CHARGE_FRAMES = 32;
constexpr uint32_t CHARGE_ABOVE = 8192;
constexpr uint32_t FLASH_SETUP_RETURN = 0x0441D2, FLASH_RETURN = 0x0441EE;
constexpr uint32_t CHARGE_FLASH_VARIANT = 2;

int boss_finish_43ea8_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0464F4: return late::right_gun_attached_lost_on_plane(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x0474E8: return kr::arms::sKr_0474E8(m, c);
    case 0x047764: return kr::arms::sKr_047764(m, c);
    case 0x047A70: return kr::sides::sKr_047A70(m, c);
    case 0x047C96: return kr::sides::sKr_047C96(m, c);
    case 0x045072: return Kr_045072(m, c);
    case 0x04508C: return late::beam_fading(m, c);
    case 0x0450A2: return Kr_0450A2(m, c);
    default: return -1;
  }
}

int boss_finish_43ea8(q7mem_t *m, tvn_ctx_t *c) {
  return tick<carries<MODE_BRAKE, MODE_APPROACH_8>, boss_finish_43ea8_part>(m, c);
}

// The off-screen wait and its first count.
void to_off_screen_wait(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr32(m, rec + STATE_ROUTINE, OFF_SCREEN_WAIT);
  wr8(m, rec + BEAM_FLAG, 0);
  wr16(m, rec + STATE_TIMER, OFF_SCREEN_FRAMES);
}

// 0x043EF6: the pair itself with D6/D7 the muzzle offsets, the count, and
// after the last pair the first frame of the charge or of the hold.
int tail_043EF6(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const bool spread = !(rd8(m, rec + PATTERN_STEP) & UNSPREAD_BIT);
  c->d[0] = rd32(m, rec + POS_X) - c->d[6];
  c->d[1] = rd32(m, rec + POS_Y) - c->d[7];
  c->d[5] = rd8(m, rec + SHOT_ANGLES);
  if (spread) kr::b(c->d[5]) = uint8_t(c->d[5] - SPREAD);
  kr::push32(m, c, c->d[6]);
  KR_TRY(fire(m, c, 0x043F24));
  c->d[6] = kr::pop32(m, c);
  c->d[0] = rd32(m, rec + POS_X) + c->d[6];
  c->d[1] = rd32(m, rec + POS_Y) - c->d[7];
  kr::b(c->d[5]) = uint8_t(rd8(m, rec + SHOT_ANGLES + 1) + (spread ? SPREAD : 0));
  KR_TRY(fire(m, c, 0x043F50));

  const uint16_t level = difficulty(m);
  const int16_t left = int16_t(rd16(m, rec + VOLLEY_COUNT) - 1);
  wr16(m, rec + VOLLEY_COUNT, uint16_t(left));
  if (left >= 0) {
    kr::w(c->d[0]) = uint16_t(8 - (uint16_t(level + 1) >> 2));
    wr16(m, rec + STATE_TIMER, uint16_t(c->d[0]));
    if (!on_screen(m, c)) to_off_screen_wait(m, c);
    if (count(m, c) < 0) return -1;
    return boss_finish_43ea8(m, c);
  }

  wr32(m, rec + MOVEMENT_MODE, MODE_BRAKE);
  const int32_t dx = int32_t(rd32(m, rd32(m, rec + TARGET_RECORD) + POS_X) - rd32(m, rec + POS_X));
  c->d[0] = dx < 0 ? uint32_t(0) - uint32_t(dx) : uint32_t(dx);
  if (int32_t(c->d[0]) > CHARGE_WITHIN) {
    wr32(m, rec + STATE_ROUTINE, HOLD);
    wr8(m, rec + BEAM_FLAG, 0);
    kr::w(c->d[0]) = uint16_t(HOLD_FRAMES - (level >> 1));
    wr16(m, rec + STATE_TIMER, uint16_t(c->d[0]));
    // The hold's first step, as far as this copy carries it.
    if (count(m, c) < 0 || !on_screen(m, c)) return -1;
    return boss_finish_43ea8(m, c);
  }

  wr32(m, rec + STATE_ROUTINE, CHARGE);
  wr8(m, rec + BEAM_FLAG, 0);
  kr::w(c->d[0]) = uint16_t(CHARGE_FRAMES - (level >> 1));
  wr16(m, rec + STATE_TIMER, uint16_t(c->d[0]));
  // The charge flash set up (a subroutine of its own: its return address
  // lands below A7), then its first step.
  const uint32_t flash = rec + CHARGE_FLASH_RECORDS;
  c->a[3] = flash;
  wr32(m, c->a[7] - 4, FLASH_SETUP_RETURN);
  wr8(m, flash, 0);
  wr8(m, flash + 1, uint8_t(c->d[0]));
  wr16(m, flash + 2, 0);
  if (count(m, c) < 0) return -1;
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y) - CHARGE_ABOVE;
  c->a[3] = flash;
  c->d[7] = CHARGE_FLASH_VARIANT;
  KR_TRY(kr::call(m, c, FLASH_RETURN, Kr_049E88));
  return boss_finish_43ea8(m, c);
}

}  // namespace

int Kr_043E6A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (!on_screen(board, ctx)) {
    to_off_screen_wait(board, ctx);
    count(board, ctx);
    return boss_finish_43ea8(board, ctx);
  }
  if (count(board, ctx) >= 0) return boss_finish_43ea8(board, ctx);
  const uint8_t step = uint8_t(rd8(board, rec + PATTERN_STEP) + 1);
  wr8(board, rec + PATTERN_STEP, step);
  kr::w(ctx->d[0]) = uint16_t(step & 3);
  const auto &p = PATTERN[step & 3];
  wr16(board, rec + SHOT_ANGLES, p.angles);
  ctx->d[6] = p.dx;
  ctx->d[7] = p.dy;
  return tail_043EF6(board, ctx);
}
