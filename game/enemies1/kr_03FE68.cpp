// The side fighter's start: its side speed, animated part, colours, speed
// and hit points by difficulty, the side it enters from, then the first
// frame of its entry: the side entry's turn-in, or the diving entry's
// first turn, whose later frames are the interpreter's.
#include <initializer_list>

#include "game/enemies1/kr_animation.h"
#include "game/enemies1/kr_fighter_ticks.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {

constexpr uint32_t SIDE_SPEEDS = 0x3FE58;
constexpr uint32_t DIVING = 0x03FF70, DIVING_TURN = 0x03FFAE, DIVING_DOWN = 0x03FFE6;
constexpr uint8_t UP = 0xC0;

// The first frame of the diving entry.
int diving_entry(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  // Stored before the position test, so that a fighter already near the centre can move on to a
  // later state within this same frame.
  set_state(m, rec, DIVING);
  wr16(m, rec + COURSE, FACING_UP);
  KR_TRY(turn(m, c, UP, 256));
  const int32_t x = field(m, rec, POS_X);
  // x times 1.5, in units of 256: x = 5504 gives 32 and passes, 5632 gives 33 and fails. A small
  // negative x wraps to a large word and fails too.
  if (uint16_t((x + (x >> 1)) >> 8) <= 32) {
    set_state(m, rec, DIVING_TURN);
    // A quarter is added, so 704 becomes 880.
    add_to(m, rec, SPEED, field(m, rec, SPEED) >> 2);
    KR_TRY(turn(m, c, UP, 1024));
    if (heading_byte(m, rec) == UP) set_state(m, rec, DIVING_DOWN);
  }
  // Loaded after the turns, so the calls get this frame's final speed and heading.
  c->d[2] = rd32(m, rec + SPEED);
  kr::b(c->d[6]) = heading_byte(m, rec);
  KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_040942));
  KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_0409BA));
  return kr::rts(c);
}

}  // namespace

int Kr_03FE68(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  // The mask keeps the row in 0..7; the word is sign-extended, so a side speed may be negative.
  wr32(board, rec + SIDE_SPEED, kr::sx16(rd16(board, SIDE_SPEEDS + 2 * (rd8(board, rec + SIDE_ROW) & 7))));
  ctx->a[3] = rec + ANIM;
  ctx->d[0] = 3;
  ctx->d[1] = 6;
  kr::animation::sKr_047DEA(board, ctx, kr::RETURN_UNREAD);
  for (uint32_t word : {CLEARED_214, ALERT, ALT_SPRITES, BANKING, CLEARED_110, CLEARED_104})
    wr16(board, rec + word, 0);
  wr16(board, rec + SPRITE_ATTR, rd8(board, rec + ITEM) ? 62 : 44);
  const uint16_t difficulty = rd16(board, kr::DIFFICULTY_LEVEL);
  // Difficulty 16 gives speed 736 and 16 hit points. The second copy stays unscaled, and the brake
  // restores the speed from it.
  const uint32_t speed = kr::sx16(uint16_t(2 * difficulty)) + 704;
  wr32(board, rec + SPEED, speed);
  wr32(board, rec + BASE_SPEED, speed);
  wr16(board, rec + HIT_POINTS, uint16_t((int16_t(difficulty) >> 1) + 8));
  // x = 0 counts as entering from the right.
  const bool from_left = field(board, rec, POS_X) < 0;
  wr8(board, rec + FROM_LEFT, from_left ? SET : 0);
  wr32(board, rec + VEL_X, from_left ? 384 : uint32_t(-384));
  wr16(board, rec + HEADING, from_left ? 0 : 0x8000);
  // The weave counts up from this zero and ends when the count reaches 128.
  for (uint32_t word : {uint32_t(WEAVE), BANK, POSE}) wr16(board, rec + word, 0);
  wr32(board, rec + POS_Z, 0x8100);
  wr32(board, rec + HIT_HALF_W, 4096);
  wr32(board, rec + HIT_HALF_H, 4096);
  wr32(board, rec + VEL_Y, 0);
  wr32(board, rec + VEL_Z, 0);
  wr16(board, rec + HIT_FLASH, 0xFFFF);
  wr32(board, rec + LOCK_MASKS, 0);
  // The pull-out arms the volley by clearing this byte.
  wr8(board, rec + VOLLEY, SET);
  wr8(board, rec + VOLLEY + 1, 0);
  wr16(board, rec + TIMER, 64);
  wr16(board, rec + COURSE, FACING_DOWN);
  if (rd8(board, rec + ENTRY) != 0) return diving_entry(board, ctx);
  // Must precede the call, which may replace it with the brake state at once.
  set_state(board, rec, TURN_IN);
  return Kr_0400D2(board, ctx);
}
