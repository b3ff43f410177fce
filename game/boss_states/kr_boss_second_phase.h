// What the second phase's last states share on the players' plane: the test
// for a side part slid out, and the tail they end in while the side parts
// slide out and settle.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_body.h"
#include "game/boss_core/kr_boss_dispatch.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states::second {

inline constexpr uint32_t SLIDE_WAIT = 0x043C8C, LAST_HOLD = 0x043CAC;
inline constexpr uint16_t LAST_HOLD_FRAMES = 48;
inline constexpr uint16_t SLID_OUT = 2;

// 0x043C8C's test: a side part slid out starts the last hold, whose first
// count runs at once.
inline void slid_out_test(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd16(m, rec + LEFT_SIDE + PART_STATUS) != SLID_OUT && rd16(m, rec + RIGHT_SIDE + PART_STATUS) != SLID_OUT)
    return;
  wr32(m, rec + object::STATE_ROUTINE, LAST_HOLD);
  wr16(m, rec + STATE_TIMER, LAST_HOLD_FRAMES - 1);
}

// While the left side part slides, only the slide routines may run.
inline int sliding_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0479E0: return Kr_0479E0(m, c);
    case 0x0479F0: return Kr_0479F0(m, c);
    case 0x047C06: return Kr_047C06(m, c);
    case 0x047C16: return Kr_047C16(m, c);
    default: return -1;
  }
}

using slide_modes = carries<MODE_BRAKE, MODE_CONSTANT>;

// The tail of 0x043C6C and 0x043C8C: the body inline with the slide
// routines while the left part slides; once it has settled, with the right
// one settled or settling, the body routine itself.
inline int slide_tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t left = rd32(m, rec + LEFT_SIDE + PART_ROUTINE), right = rd32(m, rec + RIGHT_SIDE + PART_ROUTINE);
  if (left == 0x0479E0 || left == 0x0479F0) return tail<slide_modes, sliding_part>(m, c);
  if (left == 0x047A70 && (right == 0x047C96 || right == 0x047C6C)) return tail_to_body<slide_modes>(m, c);
  return -1;
}

}  // namespace kr::boss::states::second
