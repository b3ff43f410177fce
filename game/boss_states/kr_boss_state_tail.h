// The end of every body state: the movement mode named by the record, then
// the body with its part routines. Each state carries its own copy, which
// gives up on a movement mode or a part routine that the state cannot meet.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_arms.h"
#include "game/boss_core/kr_boss_body.h"
#include "game/boss_core/kr_boss_dispatch.h"
#include "game/boss_core/kr_boss_guns.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/boss_core/kr_boss_shoulders.h"
#include "game/boss_core/kr_boss_sides.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states {

// A set of 68k addresses that a copy carries.
template <uint32_t... A>
struct carries {
  static constexpr bool has(uint32_t a) { return ((a == A) || ...); }
};

// Every movement mode.
using all_modes = carries<MODE_START, MODE_GLIDE, MODE_APPROACH_8, MODE_BRAKE, MODE_APPROACH_32, MODE_CONSTANT>;

inline constexpr uint32_t MODE_RETURN = 0x0444DA;  // where the modes return into the body

// The movement mode at movement_mode, when Modes carries it.
template <class Modes>
inline int movement(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t mode = rd32(m, c->a[4] + MOVEMENT_MODE);
  if (!Modes::has(mode)) return -1;
  push32(m, c, MODE_RETURN);
  switch (mode) {
    case MODE_START: return Kr_044540(m, c);
    case MODE_GLIDE: return Kr_04454C(m, c);
    case MODE_APPROACH_8: return Kr_044560(m, c);
    case MODE_BRAKE: return Kr_044580(m, c);
    case MODE_APPROACH_32: return Kr_0445BC(m, c);
    case MODE_CONSTANT: return Kr_0445DA(m, c);
    default: return -1;
  }
}

// Every part routine that a state's copy can carry, as the state tails carry
// it (the side bodies on and off the players' plane); the entries without
// native code give up.
inline int part_routine(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045072: return Kr_045072(m, c);
    case 0x04508C: return Kr_04508C(m, c);
    case 0x0450A2: return Kr_0450A2(m, c);
    case 0x045336: return Kr_045336(m, c);
    case 0x04536E: return Kr_04536E(m, c);
    case 0x0453C2: return Kr_0453C2(m, c);
    case 0x0453E0: return Kr_0453E0(m, c);
    case 0x045498: return Kr_045498(m, c);
    case 0x0454D0: return Kr_0454D0(m, c);
    case 0x045524: return Kr_045524(m, c);
    case 0x045542: return Kr_045542(m, c);
    case 0x0455FA: return Kr_0455FA(m, c);
    case 0x045632: return Kr_045632(m, c);
    case 0x04567C: return Kr_04567C(m, c);
    case 0x04569A: return Kr_04569A(m, c);
    case 0x045752: return Kr_045752(m, c);
    case 0x04578A: return Kr_04578A(m, c);
    case 0x0457D4: return Kr_0457D4(m, c);
    case 0x0457F2: return Kr_0457F2(m, c);
    case 0x04589A: return Kr_04589A(m, c);
    case 0x0458EA: return Kr_0458EA(m, c);
    case 0x045944: return Kr_045944(m, c);
    case 0x045968: return Kr_045968(m, c);
    case 0x0459EE: return Kr_0459EE(m, c);
    case 0x045B60: return Kr_045B60(m, c);
    case 0x045B80: return Kr_045B80(m, c);
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x045EC2: return Kr_045EC2(m, c);
    case 0x045F5C: return Kr_045F5C(m, c);
    case 0x045F74: return Kr_045F74(m, c);
    case 0x04601E: return Kr_04601E(m, c);
    case 0x046048: return Kr_046048(m, c);
    case 0x0460DA: return Kr_0460DA(m, c);
    case 0x046134: return Kr_046134(m, c);
    case 0x046158: return Kr_046158(m, c);
    case 0x0461DE: return Kr_0461DE(m, c);
    case 0x046356: return Kr_046356(m, c);
    case 0x046376: return Kr_046376(m, c);
    case 0x0466BE: return Kr_0466BE(m, c);
    case 0x046852: return Kr_046852(m, c);
    case 0x046876: return Kr_046876(m, c);
    case 0x04688C: return Kr_04688C(m, c);
    case 0x0468D6: return Kr_0468D6(m, c);
    case 0x046920: return Kr_046920(m, c);
    case 0x0469CA: return Kr_0469CA(m, c);
    case 0x0469F2: return Kr_0469F2(m, c);
    case 0x046A5A: return Kr_046A5A(m, c);
    case 0x046A82: return Kr_046A82(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046B26: return Kr_046B26(m, c);
    case 0x046DBC: return Kr_046DBC(m, c);
    case 0x046DD2: return Kr_046DD2(m, c);
    case 0x046EBC: return Kr_046EBC(m, c);
    case 0x046F06: return Kr_046F06(m, c);
    case 0x046F2A: return Kr_046F2A(m, c);
    case 0x046FB0: return Kr_046FB0(m, c);
    case 0x046FD8: return Kr_046FD8(m, c);
    case 0x047042: return Kr_047042(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047110: return Kr_047110(m, c);
    case 0x047422: return Kr_047422(m, c);
    case 0x047446: return Kr_047446(m, c);
    case 0x04745C: return Kr_04745C(m, c);
    case 0x0474A6: return Kr_0474A6(m, c);
    case 0x04766A: return Kr_04766A(m, c);
    case 0x047682: return Kr_047682(m, c);
    case 0x0476AC: return Kr_0476AC(m, c);
    case 0x047722: return Kr_047722(m, c);
    case 0x047936: return Kr_047936(m, c);
    case 0x047966: return Kr_047966(m, c);
    case 0x04799E: return Kr_04799E(m, c);
    case 0x0479E0: return Kr_0479E0(m, c);
    case 0x0479F0: return Kr_0479F0(m, c);
    case 0x047BC4: return Kr_047BC4(m, c);
    case 0x047C06: return Kr_047C06(m, c);
    case 0x047C16: return Kr_047C16(m, c);
    case 0x047C6C: return Kr_047C6C(m, c);
    case 0x045A16: return guns::sKr_045A16<>(m, c);
    case 0x046206: return guns::sKr_046206<>(m, c);
    case 0x0464F4: return guns::sKr_0464F4<>(m, c);
    case 0x046B56: return shoulders::sKr_shoulder_tick<shoulders::LEFT>(m, c);
    case 0x047140: return shoulders::sKr_shoulder_tick<shoulders::RIGHT>(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::sKr_047A70<true>(m, c);
    case 0x047C96: return sides::sKr_047C96(m, c);
    default: return -1;
  }
}

// What a copy carries beyond its part runner.
struct tail_cover {
  bool body_on_plane = true;   // without it a body at z 0 gives up
  bool shot_tests = true;      // without them a body at z 0 still whole gives up
  bool arms_by_slot = false;   // the arm bodies run whatever the slots' routines
  bool sides_by_slot = false;  // the side bodies likewise
  bool sides_on_plane = true;  // without it a side part at z 0 gives up
};

// The give-ups a copy knows before its body runs: tested first, ahead of any
// sound request the body's and parts' lock-ons may make.
template <tail_cover T>
inline bool beyond_cover(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t z = rd32(m, rec + object::POS_Z);
  if (!T.body_on_plane && z == 0) return true;
  if (!T.shot_tests && z == 0 && int16_t(rd16(m, rec + object::HIT_POINTS)) >= 0) return true;
  if (!T.sides_on_plane)
    for (uint32_t slot : {LEFT_SIDE, RIGHT_SIDE})
      if (z + rd32(m, rec + slot + sides::OFFSET + 8) == 0) return true;
  return false;
}

// Whether every part present holds a routine that Parts carries: a copy
// whose coverage is a plain list tests it before its body, for the same
// reason.
template <class Parts>
inline bool parts_carried(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  for (const auto &l : dispatch::LIMBS)
    if (dispatch::present(m, c, l.slot) && !Parts::has(rd32(m, rec + l.slot + PART_ROUTINE))) return false;
  for (const auto &s : dispatch::SIDES)
    if (!Parts::has(rd32(m, rec + s.slot + PART_ROUTINE))) return false;
  for (const auto &w : dispatch::WINGS)
    if (dispatch::present(m, c, w.slot) && !Parts::has(rd32(m, rec + w.slot + WING_ROUTINE))) return false;
  return true;
}

// The part dispatch of a copy: the runner for every slot it tests by routine.
template <tail_cover T, dispatch::part_runner Run>
inline int covered_parts(q7mem_t *m, tvn_ctx_t *c) {
  for (const auto &l : dispatch::LIMBS) {
    if (!dispatch::present(m, c, l.slot)) continue;
    if (T.arms_by_slot && (l.slot == LEFT_ARM || l.slot == RIGHT_ARM)) {
      push32(m, c, l.ret);
      KR_TRY(l.slot == LEFT_ARM ? arms::sKr_0474E8(m, c) : arms::sKr_047764(m, c));
    } else {
      KR_TRY(dispatch::run<Run>(m, c, l.slot + PART_ROUTINE, l.ret));
    }
  }
  for (const auto &s : dispatch::SIDES) {
    if (T.sides_by_slot) {
      push32(m, c, s.ret);
      KR_TRY((s.slot == LEFT_SIDE ? sides::side_body<sides::LEFT, T.sides_on_plane>(m, c)
                                  : sides::side_body<sides::RIGHT, T.sides_on_plane>(m, c)));
    } else {
      KR_TRY(dispatch::run<Run>(m, c, s.slot + PART_ROUTINE, s.ret));
    }
  }
  for (const auto &w : dispatch::WINGS)
    if (dispatch::present(m, c, w.slot)) KR_TRY(dispatch::run<Run>(m, c, w.slot + WING_ROUTINE, w.ret));
  return 0;
}

// The state tail: the movement mode, the body, then every present part
// through Run as T says; the body's end returns from the state.
template <class Modes, dispatch::part_runner Run, tail_cover T = tail_cover{}>
inline int tail(q7mem_t *m, tvn_ctx_t *c) {
  if (beyond_cover<T>(m, c)) return -1;
  KR_TRY(movement<Modes>(m, c));
  KR_TRY(body::frame(m, c));
  KR_TRY((covered_parts<T, Run>(m, c)));
  return rts(c);
}

// The part routines the body routine's own dispatch carries.
using dispatcher_parts =
    carries<0x04536E, 0x0453C2, 0x0453E0, 0x0454D0, 0x045524, 0x045542, 0x045632, 0x04567C, 0x04569A, 0x04578A,
            0x0457D4, 0x0457F2, 0x04589A, 0x045944, 0x045968, 0x045CF8, 0x046134, 0x046158, 0x0464F4, 0x046AE4,
            0x046B56, 0x046F06, 0x046F2A, 0x0470CE, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96>;

// A tail that ends in the body routine itself, with the dispatcher's
// coverage, tested before the body.
template <class Modes>
inline int tail_to_body(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(movement<Modes>(m, c));
  if (!parts_carried<dispatcher_parts>(m, c)) return -1;
  return Kr_0445EA(m, c);
}

}  // namespace kr::boss::states
