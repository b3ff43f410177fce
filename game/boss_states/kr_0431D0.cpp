// The boss's init: the whole record set up, every part in its first
// routine, then the first frame of the ride in.
#include "game/boss_states/kr_boss_opening.h"
#include "game/enemies1/kr_animation.h"
#include "game/objects/kr_nearer_player.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::opening;

// The routines the parts hold right after their set-up.
using first_routines = carries<0x045CF8, 0x046B56, 0x0464F4, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96, 0x045336,
                               0x045498, 0x0455FA, 0x045752>;

// The part set-ups in the init's order, with the return address of each.
constexpr struct {
  tvn_native_fn set_up;
  uint32_t ret;
} SET_UPS[] = {{Kr_0458EA, 0x04325A}, {Kr_0468D6, 0x04325E}, {Kr_0460DA, 0x043262}, {Kr_046EBC, 0x043266},
               {Kr_0474A6, 0x04326A}, {Kr_047722, 0x04326E}, {Kr_04799E, 0x043272}, {Kr_047BC4, 0x043276},
               {Kr_045326, 0x04327A}, {Kr_045488, 0x04327E}, {Kr_0455EA, 0x043282}, {Kr_045742, 0x043286}};

constexpr uint16_t START_HP = 4175;
constexpr uint32_t START_DEPTH = 0x8000, HALF_W = 6144, HALF_H = 8192;
constexpr uint16_t ANIM_SCRIPT = 2, ANIM_EMITTER = 6;

}  // namespace

int Kr_0431D0(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  // The ride in's test comes last in the 68k code; nothing before it
  // changes y, so a body not yet above the line gives up at once.
  if (at(m, rec + POS_Y) <= RIDE_IN_ABOVE) return -1;

  wr16(m, rec + SPRITE_ATTR, 42);
  wr16(m, rec + HIT_POINTS, START_HP);
  wr8(m, rec + LASERS_HARMLESS, 255);
  wr16(m, rec + HIT_FLASH, 0xFFFF);
  wr16(m, rec + ATTACK_CYCLE, 0);
  wr16(m, rec + PHASE_FRAMES, 0);
  for (uint32_t f : {PART_LOSS_MASK, LOSS_CHANGED, ATTACK_REQUESTS, BEAM_FLAG}) wr8(m, rec + f, 0);
  wr16(m, rec + TWIN_BEAM + PART_STATUS, 0);

  c->d[0] = rd32(m, CAMERA_Y) + rd32(m, rec + POS_Y);
  wr32(m, rec + BOSS_START_Y, c->d[0]);
  wr32(m, rec + POS_Z, START_DEPTH);
  wr32(m, rec + HIT_HALF_W, HALF_W);
  wr32(m, rec + HIT_HALF_H, HALF_H);
  wr32(m, rec + TARGET_POINT_X, 0);
  wr32(m, rec + TARGET_POINT_Y, 0);

  KR_TRY(kr::target::sKr_03A8EA(m, c, kr::RETURN_UNREAD));
  wr32(m, rec + TARGET_RECORD, c->a[1]);

  for (uint32_t record : {BOSS_ANIM_RECORDS, BOSS_ANIM_RECORDS + 16}) {
    c->d[0] = ANIM_SCRIPT;
    c->d[1] = ANIM_EMITTER;
    c->a[3] = rec + record;
    kr::animation::sKr_047DEA(m, c, kr::RETURN_UNREAD);
  }

  for (const auto &s : SET_UPS) KR_TRY(kr::call(m, c, s.ret, s.set_up));

  wr32(m, rec + STATE_ROUTINE, RIDE_IN);
  wr32(m, rec + MOVEMENT_MODE, MODE_START);
  for (uint32_t v : {VEL_X, VEL_Y, VEL_Z}) wr32(m, rec + v, 0);
  wr8(m, rec + WING_RELEASE, 0);

  ride(m, c);
  return state_tail<carries<MODE_START>, first_routines>(m, c);
}
