// List walker: empty lists and lists of up to twelve sprite requests drawn
// one frame at a time, plain or zoomed (plain frames of one tile, 2 x 2
// blocks and runs), among them now and then the group entries of the score
// pop-ups and the enemy bullets; the output filling up part way through.
#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/popups_cases.h"
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

namespace {

constexpr uint32_t LIST = FLAT_LIST_G;
constexpr uint32_t ROUTINES[] = {DRAW_ONE_FRAME, DRAW_ZOOMED_FRAME};

}  // namespace

TWIN_CASES(0291D6, 300) {
  Rom rom(c);
  int count = rng.one_in(8) ? 0 : rng.range(1, 12);
  c.ram16(LIST + 4, uint16_t(count - 1));
  uint32_t size = 0;
  bool popups = false, bullets = false;
  for (int r = 0; r < count; r++) {
    uint32_t rec = LIST + 6 + REQUEST_BYTES * uint32_t(r);
    // A sprite follows each group entry: what a group routine leaves in D0
    // and D1 is no result of the walk, and the next draw routine sets both.
    if (r < count - 1 && rng.one_in(4)) {
      bool popup_group = rng.one_in(2);
      if (popup_group && !popups) popup_cases::table(c, rng);
      if (!popup_group && !bullets) bullet_cases::pool(c, rng, rom);
      popups |= popup_group;
      bullets |= !popup_group;
      c.ram16(rec, uint16_t(0x8000 | rng.next()));
      c.ram32(rec + 6, popup_group ? POPUPS : BULLETS);
      c.ram32(rec + 12, popup_group ? POPUP_GROUP : BULLET_GROUP);
      continue;
    }
    uint32_t routine = rng.pick(ROUTINES);
    bool zoomed = routine == DRAW_ZOOMED_FRAME;
    int frames = rng.range(1, 4), pick = rng.below(uint32_t(frames));
    uint32_t def = rom.take(2 + 4 * uint32_t(frames));
    c.rom8(def, offset(rng, zoomed));
    c.rom8(def + 1, offset(rng, zoomed));
    for (int i = 0; i < frames; i++) {
      Frame f = frame(rom, rng, PLAIN_SQUARES);
      c.rom32(def + 2 + 4 * uint32_t(i), f.pointer);
      if (i == pick) size += f.size;
    }
    uint16_t zoom = uint16_t(rng.next());
    if (zoomed) zoom_row(c, rng, uint8_t(zoom));
    c.ram16(rec, uint16_t(rng.below(0x8000)));
    c.ram16(rec + 2, zoom);
    c.ram16(rec + 4, uint16_t(rng.next()));
    c.ram16(rec + 6, uint16_t(rng.next()));
    c.ram16(rec + 8, uint16_t(rng.next()));
    c.ram16(rec + 10, uint16_t(pick));
    c.ram32(rec + 12, def);
    c.ram32(rec + 16, routine);
  }
  c.a[6] = LIST + 4;
  registers(c, rng);
  c.d[6] = rng.next();
  output(c, rng, size);
}
