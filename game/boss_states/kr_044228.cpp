// The hold after a shot attack; at its end (or off screen) a new height
// near the target player and the chase toward it, whose first frame runs
// at once.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::phase3;

constexpr uint16_t PHASE_LAST_TICK = 1440;
constexpr uint32_t HEIGHT_ABOVE = 0xD000;
constexpr int32_t LOWEST = 4096, HIGHEST = 0x8000;
constexpr uint16_t CHASE_FRAMES = 80;

// The hold meets, besides the parts attached, the beam's last frames and
// the wing pieces attached or drifting.
int boss_tick_44304_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0450A2: return Kr_0450A2(m, c);
    case 0x04508C: return late::beam_fading(m, c);
    case 0x04589A: return Kr_04589A(m, c);
    case 0x0458EA: return Kr_0458EA(m, c);
    case 0x0453E0: return Kr_0453E0(m, c);
    case 0x045336: return Kr_045336(m, c);
    case 0x045542: return Kr_045542(m, c);
    case 0x045498: return Kr_045498(m, c);
    case 0x04569A: return Kr_04569A(m, c);
    case 0x045632: return Kr_045632(m, c);
    case 0x0457F2: return Kr_0457F2(m, c);
    case 0x04578A: return Kr_04578A(m, c);
    default: return attached_parts(m, c, routine);
  }
}

int boss_tick_44304(q7mem_t *m, tvn_ctx_t *c) {
  return tick<carries<MODE_BRAKE, MODE_APPROACH_8, MODE_GLIDE>, boss_tick_44304_part>(m, c);
}

}  // namespace

int Kr_044228(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (count(board, ctx) >= 0 && on_screen(board, ctx)) return boss_tick_44304(board, ctx);
  if (rd16(board, rec + PHASE_FRAMES) > PHASE_LAST_TICK) return -1;

  wr32(board, rec + STATE_ROUTINE, CHASE_START);
  wr32(board, rec + MOVEMENT_MODE, MODE_APPROACH_8);
  const int16_t jitter = int16_t(int16_t(rd16(board, kr::RNG_STATE)) >> 3);
  const uint32_t target = rd32(board, rec + TARGET_RECORD);
  int32_t h = int32_t(uint32_t(int32_t(jitter)) + rd32(board, target + POS_Y) + HEIGHT_ABOVE);
  if (h < LOWEST) h = LOWEST;
  if (h > HIGHEST) h = HIGHEST;
  wr32(board, rec + TARGET_POINT_Y, uint32_t(h));

  wr32(board, rec + STATE_ROUTINE, CHASE);
  wr16(board, rec + STATE_TIMER, CHASE_FRAMES);
  // The chase's first frame: its end is not carried here.
  if (chase_near(board, ctx)) return -1;
  if (on_screen(board, ctx)) count(board, ctx);
  KR_TRY(chase_step(board, ctx));
  return boss_tick_44304(board, ctx);
}
