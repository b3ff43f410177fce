// The marker: list C empty, part filled, full or with its pointer off the
// records; the item anywhere around the camera; either region word.
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/items_cases.h"

TWIN_CASES(02817E, 200) {
  emitter_cases::list(c, rng, FLAT_LIST_C, FLAT_LIST_C_END);
  uint32_t camera = rng.one_in(2) ? rng.next() : uint32_t(rng.range(0, 0x01000000));
  c.ram32(CAMERA_X, camera);
  uint32_t item = items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)));
  c.a[4] = item;
  c.ram32(item + ITEM_X, camera + emitter_cases::distance(rng));
  c.ram32(item + ITEM_Y, emitter_cases::distance(rng));
  static constexpr uint16_t REGIONS[] = {0, 1, 2, 0x0101, 0xFFFF};
  c.rom16(REGION_WORD, rng.pick(REGIONS));
}
