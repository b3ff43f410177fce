// The part dispatch of the boss's body: every present limb, both side
// parts whatever their status, then the beam and the wing pieces, each
// through the routine address kept in its slot.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_arms.h"
#include "game/boss_core/kr_boss_guns.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/boss_core/kr_boss_shoulders.h"
#include "game/boss_core/kr_boss_sides.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::dispatch {

// The six limb slots with the return address pushed for each.
inline constexpr struct {
  uint32_t slot, ret;
} LIMBS[] = {{LEFT_GUN, 0x447EE},      {RIGHT_GUN, 0x447FA}, {LEFT_SHOULDER, 0x44806},
             {RIGHT_SHOULDER, 0x44812}, {LEFT_ARM, 0x4481E}, {RIGHT_ARM, 0x4482A}};
inline constexpr struct {
  uint32_t slot, ret;
} SIDES[] = {{LEFT_SIDE, 0x44830}, {RIGHT_SIDE, 0x44836}};
// The beam and the wing pieces keep their routine at +8.
inline constexpr struct {
  uint32_t slot, ret;
} WINGS[] = {{TWIN_BEAM, 0x44844},      {WING_PIECES[0], 0x44852}, {WING_PIECES[1], 0x44860},
             {WING_PIECES[2], 0x4486E}, {WING_PIECES[3], 0x4487C}};

// dispatch_limb as the body carries it: the part routines it meets while
// no state has armed an attack or launched a part; any other gives up.
inline int limb(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x04536E: return Kr_04536E(m, c);
    case 0x0453C2: return Kr_0453C2(m, c);
    case 0x0453E0: return Kr_0453E0(m, c);
    case 0x0454D0: return Kr_0454D0(m, c);
    case 0x045524: return Kr_045524(m, c);
    case 0x045542: return Kr_045542(m, c);
    case 0x045632: return Kr_045632(m, c);
    case 0x04567C: return Kr_04567C(m, c);
    case 0x04569A: return Kr_04569A(m, c);
    case 0x04578A: return Kr_04578A(m, c);
    case 0x0457D4: return Kr_0457D4(m, c);
    case 0x0457F2: return Kr_0457F2(m, c);
    case 0x04589A: return Kr_04589A(m, c);
    case 0x045944: return Kr_045944(m, c);
    case 0x045968: return Kr_045968(m, c);
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x046134: return Kr_046134(m, c);
    case 0x046158: return Kr_046158(m, c);
    case 0x0464F4: return guns::sKr_0464F4<>(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046B56: return shoulders::sKr_shoulder_tick<shoulders::LEFT>(m, c);
    case 0x046F06: return Kr_046F06(m, c);
    case 0x046F2A: return Kr_046F2A(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047140: return shoulders::sKr_shoulder_tick<shoulders::RIGHT>(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::sKr_047A70<false>(m, c);
    case 0x047C96: return sides::sKr_047C96(m, c);
    default: return -1;
  }
}

// A part runner: the routine at the 68k address, or -1 where a copy does not carry it.
using part_runner = int (*)(q7mem_t *, tvn_ctx_t *, uint32_t routine);

// Runs the slot's routine with `ret` pushed, as the body's loops do.
template <part_runner Run = limb>
inline int run(q7mem_t *m, tvn_ctx_t *c, uint32_t routine_field, uint32_t ret) {
  push32(m, c, ret);
  return Run(m, c, rd32(m, c->a[4] + routine_field));
}

inline bool present(q7mem_t *m, const tvn_ctx_t *c, uint32_t slot) { return rd16(m, c->a[4] + slot + PART_STATUS); }

// The dispatch loops; the body states' copies pass the runner of their own coverage.
template <part_runner Run = limb>
inline int parts(q7mem_t *m, tvn_ctx_t *c) {
  for (const auto &l : LIMBS)
    if (present(m, c, l.slot)) KR_TRY(run<Run>(m, c, l.slot + PART_ROUTINE, l.ret));
  for (const auto &s : SIDES) KR_TRY(run<Run>(m, c, s.slot + PART_ROUTINE, s.ret));
  for (const auto &w : WINGS)
    if (present(m, c, w.slot)) KR_TRY(run<Run>(m, c, w.slot + WING_ROUTINE, w.ret));
  return 0;
}

}  // namespace kr::boss::dispatch
