// Start of the scripted ground enemy: its looks, directions and script set
// up from the spawn bytes, then the entry state the spawn names, at once.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

// The spawn bytes are first widened into the object's word fields, then a table entry picks the
// state. Known entries go on into body or moving in the same call; an unknown one returns -1 with
// the setup and STATE_ROUTINE already written.
int Kr_04AC66(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::ground_gunner;
  using namespace kr::ground_gunner::scripted;
  q7mem_t *m = board;
  const uint32_t rec = ctx->a[4];
  wr16(m, rec + SPRITE_ATTR, rd8(m, rec + SECOND_LOOK) ? 62 : 32);
  wr16(m, rec + HIT_POINTS, uint16_t(FULL_HIT_POINTS));
  wr16(m, rec + HIT_FLASH, 0xFFFF);
  const uint32_t y = rd32(m, rec + POS_Y);
  wr32(m, rec + GROUND_Y, y);
  // GROUND_Y keeps the spawn y, while POS_Y becomes relative to the camera.
  wr32(m, rec + POS_Y, y - rd32(m, camera::Y));
  const uint8_t dirs = rd8(m, rec + DIRECTIONS);
  // Each nibble becomes the top of a 16-bit angle: 0x4C gives the hull 0x4000 and the gun 0xC000.
  for (uint32_t at : {HULL_ANGLE, HULL_FRAME, HULL_FRAME_PREV}) wr16(m, rec + at, uint16_t((dirs & 0xF0) << 8));
  for (uint32_t at : {TARGET_ANGLE, GUN_ANGLE, GUN_FRAME, GUN_FRAME_PREV})
    wr16(m, rec + at, uint16_t((dirs & 0x0F) << 12));
  wr16(m, rec + FIRE_DELAY, 0);
  wr16(m, rec + AIM_DELAY, uint16_t(40 - difficulty(m)));
  wr32(m, rec + script::SCRIPT_POINTER, rd32(m, SCRIPTS + 4u * rd8(m, rec + SCRIPT_NUMBER)));
  wr16(m, rec + script::MOVE_COMMAND, 0);
  wr16(m, rec + script::SPEED_BASE, 0);

  // Only the low four bits choose the row, so 0x13 reads row 3.
  const uint32_t entry = rd32(m, ENTRY_STATES + 4u * (rd8(m, rec + ENTRY) & 15));
  wr32(m, rec + STATE_ROUTINE, entry);
  using script::commands;
  switch (entry) {
    case ENTRY_RULE:
    case ENTRY_FIRING:
      wr16(m, rec + GUN_MODE, entry == ENTRY_RULE ? mode_by_difficulty(m, rec) : FIRES);
      wr32(m, rec + STATE_ROUTINE, STANDING);
      return body(m, ctx);
    case ENTRY_MOVING_RULE:
      // Any mode but AIMS falls through and starts exactly like the firing entry.
      if (mode_by_difficulty(m, rec) == AIMS) {
        wr16(m, rec + GUN_MODE, AIMS);
        return moving<commands::decoded>(m, ctx, MOVING_RULE, true);
      }
      [[fallthrough]];
    case ENTRY_MOVING_FIRING:
      wr16(m, rec + GUN_MODE, FIRES);
      return moving<commands::decoded>(m, ctx, MOVING, false);
    default:
      return -1;
  }
}
