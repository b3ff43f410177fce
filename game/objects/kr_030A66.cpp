// A laser's launch delay, drawn as its head on the target; when it runs
// out the laser leaves the ship with the fire sound and flies its first
// frame.
#include "game/objects/kr_laser_flight.h"

namespace {

using namespace kr;
using namespace kr::laser;

int32_t clamp_bank(int32_t r) { return r < -3 ? -3 : r > 3 ? 3 : r; }

// Heading, pitch, launch offset, velocity and flash of a laser leaving
// its owner's ship.
void launch(q7mem_t *m, uint32_t rec) {
  const uint32_t owner = rd32(m, rec + OWNER);
  wr16(m, rec + CLEARED_AT_LAUNCH, 0);
  wr8(m, rec + HOMING_OFF, 0);
  wr8(m, rec + BAND, 0);
  wr32(m, rec + POINT_PTR, rec + POINTS);
  wr16(m, rec + POINT_COUNT, 0);
  wr16(m, rec + HIT_TIMER, 0xFFFF);
  wr16(m, rec + HOLD, 0xFFFF);
  wr16(m, rec + DISTANCE, 0xFFFF);
  wr16(m, rec + TRAIL_GONE, 0);

  const uint16_t place = rd16(m, rec + LOCK_NUMBER), volley = rd16(m, rec + VOLLEY);
  const uint16_t pattern = rd16(m, rec + PATTERN);
  const uint16_t spread = uint16_t((place < 8 ? place : 8) + 32 * volley + (pattern & 0x18));
  const uint8_t s = rd8(m, SPREADS + sx16(spread));
  const uint32_t steps = HEADING_STEPS + sx16(uint16_t(2 * ((pattern & 1) + 2 * volley)));
  uint8_t heading = uint8_t(rd8(m, steps) + (s & 7) * rd8(m, steps + 1));

  int32_t x = field(m, owner, player::POS_X), y = field(m, owner, player::POS_Y);
  set_field(m, rec, POS_Z, 0);
  uint8_t pitch;
  if (rd8(m, rec + FIRED) != 0) {
    heading = uint8_t(heading + (rd8(m, rec + PATTERN) & 7) - 3);
    pitch = 124;
  } else if (y < 0) {
    pitch = 160;
    const int16_t widen = int16_t(uint16_t((uint32_t(-y) >> 8) + 256));
    heading = uint8_t(64 + ((widen * int8_t(uint8_t(heading - 64))) >> 8));
  } else {
    pitch = uint8_t(160 - (y >> 11));
  }
  wr8(m, rec + PITCH, pitch);

  const uint8_t f = rd8(m, FLASH_BY_HEADING + (heading >> 3));
  wr8(m, rec + HEADING, heading);
  wr16(m, rec + FLASH_INDEX, uint16_t(f >> 1));
  const int32_t bank = clamp_bank(int16_t(rd16(m, owner + player::SHIP_BANK)));
  const uint32_t offsets = rd32(m, LAUNCH_OFFSETS + uint32_t(4 * bank)) + 4u * f;
  x += field(m, offsets, 0);
  y += field(m, offsets, 4);
  set_field(m, rec, POS_X, x);
  set_field(m, rec, POS_Y, y);

  set_field(m, rec, VEL_Z, angles::sine(m, pitch) >> 2);
  const int32_t c = angles::cosine(m, pitch) >> 6;
  const int32_t ch = angles::cosine(m, heading), sh = angles::sine(m, heading);
  set_field(m, rec, VEL_X, ((ch >> 5) + (ch >> 2)) * c >> 8);
  set_field(m, rec, VEL_Y, ((sh >> 5) + (sh >> 2)) * c >> 8);

  for (unsigned n = 0; n < POINT_SLOTS; n++) store_point(m, rec, rec + POINTS + POINT_SIZE * n);
  wr32(m, rec + FLASH_SCRIPT, rd32(m, FLASH_SCRIPTS + 4u * rd16(m, rec + FLASH_INDEX)));
  set_field(m, rec, FLASH_X, x);
  set_field(m, rec, FLASH_Y, y);
  wr32(m, rec + ROUTINE, FLIGHT);
}

}  // namespace

int Kr_030A66(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t state = uint16_t(rd16(board, rec + STATE) - 1);
  wr16(board, rec + STATE, state);
  if (state != 0) {
    KR_TRY(queue_sparks(board, ctx));
    return call(board, ctx, RETURN_UNREAD, Kr_0316C0) < 0 ? -1 : rts(ctx);
  }
  const uint32_t owner = rd32(board, rec + OWNER);
  if (rd8(board, owner + player::NO_LOCK) != 0 || rd8(board, rec + RELEASE) != 0) return -1;
  const uint16_t sound = owner == player::RECORD[1] ? LOCK_SOUND_P2 : LOCK_SOUND_P1;
  if (!sound::request_covered<sound::VOICE_START>(board, sound)) return -1;
  wr16(board, rec + STATE, FLYING);
  launch(board, rec);
  // The fire sound goes last: the first flight frame may still give up,
  // and the ring must not see the request twice. Nothing in the frame reads
  // what the request writes, and it keeps every register.
  KR_TRY(fly_frame(board, ctx, false));
  ctx->a[7] -= 4;
  KR_TRY(request_sound(board, ctx, sound));
  ctx->a[7] += 4;
  return 0;
}
