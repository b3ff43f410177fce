// The third phase's attack selector: after its wait, the next step of the
// six-step cycle: the twin beam on steps 0 and 3, shot pairs on the others,
// or aimed bursts instead while a side part is lost.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::phase3;

constexpr int16_t SELECT_ON_SCREEN = 112;
constexpr int16_t LAST_CYCLE = 5;
constexpr uint16_t BEAM_FRAMES = 56;

int sub_044304(q7mem_t *m, tvn_ctx_t *c) { return tick<brake_only, beam_state_part>(m, c); }

}  // namespace

int Kr_043DBE(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (count(board, ctx) >= 0) return sub_044304(board, ctx);
  const int16_t sx = screen_x(board, ctx);
  if (sx < -SELECT_ON_SCREEN || sx > SELECT_ON_SCREEN) return -1;

  int16_t cycle = int16_t(rd16(board, rec + ATTACK_CYCLE) + 1);
  wr16(board, rec + ATTACK_CYCLE, uint16_t(cycle));
  if (cycle > LAST_CYCLE) {
    cycle = 0;
    wr16(board, rec + ATTACK_CYCLE, 0);
  }

  if (cycle == 0 || cycle == 3) {
    wr32(board, rec + STATE_ROUTINE, BEAM_HOLD);
    wr8(board, rec + BEAM_FLAG, 0xFF);
    // The beam's sound cannot be taken back: a frame the tick would give up
    // on for its coverage alone is left to the interpreter before it.
    if (!only_sides_and_beam(board, ctx, true)) return -1;
    KR_TRY(kr::call(board, ctx, 0x043E06, Kr_044FC4));
    wr16(board, rec + STATE_TIMER, BEAM_FRAMES - 1);
    return sub_044304(board, ctx);
  }

  if (side_part_lost(board, ctx)) return Kr_043F72(board, ctx);
  const uint16_t level = difficulty(board);
  wr32(board, rec + STATE_ROUTINE, PAIRS);
  const uint16_t pairs = uint16_t((((uint16_t(level + 1) >> 3) & 3) * 4) + 12);
  wr16(board, rec + VOLLEY_COUNT, pairs);
  wr8(board, rec + PATTERN_STEP, 0xFF);
  wr16(board, rec + VOLLEY_COUNT, uint16_t(pairs - 1));
  kr::w(ctx->d[0]) = uint16_t(8 - (uint16_t(level + 1) >> 2));
  wr16(board, rec + STATE_TIMER, uint16_t(ctx->d[0]));
  if (!on_screen(board, ctx)) return -1;
  if (count(board, ctx) < 0) return -1;
  return sub_044304(board, ctx);
}
