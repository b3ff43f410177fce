// The laser item's launch in any slot: on the plane, in front of it or
// behind the view (freed), left or right of the middle; on its first
// frame now and then touched by either player, who is paid at once.
#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/item_frames_cases.h"
#include "tests/game/twins/levels_cases.h"

TWIN_CASES(02845C, 300) {
  int touched = rng.one_in(3) ? int(rng.range(1, 2)) : 0;
  uint32_t record = touched == 2 ? PLAYER_2 : PLAYER_1;
  if (touched) {
    awards_cases::laser_award(c, rng, record);
    levels::power_up(c, rng, record);
  }
  uint32_t slot = items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)));
  item_frames_cases::laser_item(c, rng, slot);
  static constexpr uint32_t BEHIND[] = {0xFFFF0100, 0xFFFF0000, 0xFFF00000};
  if (rng.one_in(4)) c.ram32(slot + ITEM_Z, rng.pick(BEHIND) | rng.below(256));
  if (touched) {
    c.ram32(slot + ITEM_Z, 0);
    uint32_t x = item_frames_cases::written32(c, slot + ITEM_X), y = item_frames_cases::written32(c, slot + ITEM_Y);
    c.ram32(record + PLAYER_TOUCH_BOX, x - rng.below(0x1000));
    c.ram32(record + PLAYER_TOUCH_BOX + 4, x + 1 + rng.below(0x1000));
    c.ram32(record + PLAYER_TOUCH_BOX + 8, y - rng.below(0x1000));
    c.ram32(record + PLAYER_TOUCH_BOX + 12, y + 1 + rng.below(0x1000));
    c.ram8(PLAYERS_TARGETABLE, 3);
  }
}
