// Hit zones: the shots and the players' bodies about one box of one zone
// (its edges exactly), or about the whole object; core lists of one to
// four boxes (the bonus on the second-to-last), empty lists, frame bytes
// whose addend wraps; open or closed (shots only stopped), hit points
// that a hit takes below 0 (the score, the tally and the mark) or not.
#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/hinge_cases.h"
#include "tests/game/twins/hitbox_cases.h"

namespace {

struct ListBox {
  int8_t left, top, right, bottom;
};
struct List {
  std::vector<ListBox> boxes;
};

// A list: empty now and then (a negative count), else one to four boxes
// of any size about the zone's place.
List make_list(TwinCase &c, TwinRng &rng, sprite_cases::Rom &rom, uint32_t table, uint32_t index) {
  List l;
  uint32_t n = rng.one_in(8) ? 0 : 1 + rng.below(4);
  for (uint32_t i = 0; i < n; i++) {
    int8_t a = int8_t(rng.range(-40, 30)), b = int8_t(rng.range(-40, 30));
    ListBox box = {a, b, int8_t(a + rng.range(0, 20)), int8_t(b + rng.range(0, 20))};
    if (rng.one_in(12)) box = {int8_t(rng.next()), int8_t(rng.next()), int8_t(rng.next()), int8_t(rng.next())};
    l.boxes.push_back(box);
  }
  uint32_t at = rom.take(2 + 4 * n);
  c.rom16(at, n ? uint16_t(n - 1) : uint16_t(rng.one_in(2) ? 0xFFFF : 0x8000 | rng.next()));
  for (uint32_t i = 0; i < n; i++) {
    const ListBox &b = l.boxes[i];
    c.rom8(at + 2 + 4 * i, uint8_t(b.left));
    c.rom8(at + 3 + 4 * i, uint8_t(b.top));
    c.rom8(at + 4 + 4 * i, uint8_t(b.right));
    c.rom8(at + 5 + 4 * i, uint8_t(b.bottom));
  }
  c.rom32(table + 4 * index, at);
  return l;
}

int32_t edge(int8_t b) { return int16_t(uint16_t(uint8_t(b)) << 8); }

}  // namespace

TWIN_CASES(0976A6, 300) {
  uint32_t a4 = hinge_cases::record(c, rng);
  int32_t x = rng.range(-0x200000, 0x200000), y = rng.range(-0x20000, 0x20000);
  c.ram32(a4 + HG_POS_X, uint32_t(x));
  c.ram32(a4 + HG_POS_Y, uint32_t(y));
  c.ram16(a4 + HG_PHASE, rng.one_in(4) ? 1 : uint16_t(rng.pick((const uint16_t[]){2, 3, 3, 4, 0})));
  // The parts' offsets, whole screen units.
  int32_t part[4][2];
  for (uint32_t p = 0; p < 4; p++)
    for (uint32_t k = 0; k < 2; k++) {
      part[p][k] = rng.range(-60, 60) * 256;
      c.ram32(a4 + HG_PART_OFFSETS + 8 * p + 4 * k, uint32_t(part[p][k]));
    }
  // Frame bytes within each table's entries, now and then wrapping with
  // the addend.
  uint8_t f192 = uint8_t(rng.below(6)), f194 = uint8_t(rng.below(7)), f198 = uint8_t(rng.below(6));
  uint8_t f196 = rng.one_in(6) ? uint8_t(0xFC + rng.below(4)) : uint8_t(rng.below(9));
  if (rng.one_in(3)) f198 = 0;
  const uint8_t frames[] = {f192, f194, f196, f198};
  for (uint32_t i = 0; i < 4; i++) {
    c.ram8(a4 + HG_FRAMES + 2 * i, frames[i]);
    c.ram8(a4 + HG_FRAMES + 2 * i + 1, uint8_t(rng.next()));
  }
  sprite_cases::Rom rom(c);
  List core = make_list(c, rng, rom, HG_LISTS_CORE, f198);
  List parts[3];
  for (uint32_t k = 0; k < 3; k++) parts[k] = make_list(c, rng, rom, HG_LISTS_PARTS, uint8_t(f196 + 2 * k));
  List part0 = make_list(c, rng, rom, HG_LISTS_PART0, f194);
  List centre = make_list(c, rng, rom, HG_LISTS_CENTRE, f192);

  // The box the shots and bodies are placed about: one box of one zone
  // (mirrored on the right), or the whole object.
  bullet_cases::Box b = {{x - 0x4000, x + 0x4000, y - 0x3000, y + 0x2000}};
  uint32_t zone = rng.below(10);
  const List *list = zone == 0 ? &core : zone == 9 ? &centre : zone >= 7 ? &part0 : &parts[2 - (zone - 1) / 2];
  if (!rng.one_in(5) && !list->boxes.empty()) {
    const ListBox &box = list->boxes[rng.below(uint32_t(list->boxes.size()))];
    int32_t zx = 0, zy = 0;
    if (zone >= 1 && zone <= 8) {
      uint32_t p = 3 - (zone - 1) / 2;
      zx = zone % 2 ? part[p][0] : -part[p][0];
      zy = part[p][1] - HG_ZONE_LIFT;
    }
    int32_t left = edge(box.left), right = edge(box.right);
    if (zone >= 1 && zone <= 8 && zone % 2) {
      left = int16_t(-edge(box.right));
      right = int16_t(-edge(box.left));
    }
    b = {{x + zx + left, x + zx + right, y + zy + edge(box.top), y + zy + edge(box.bottom)}};
  }
  hitbox_cases::table(c, rng, b);
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, b, PLAYER_BODY_BOX);

  static constexpr uint16_t POINTS[] = {0, 1, 0x3F, 0x40, 0x44, 0x7FFF, 0x8000};
  c.ram16(a4 + HG_HIT_POINTS, rng.one_in(3) ? rng.pick(POINTS) : uint16_t(rng.below(0x300)));
  c.ram16(a4 + HG_HIT_FLASH, uint16_t(rng.one_in(2) ? 0x8000 | rng.next() : rng.below(8)));
  c.ram16(a4 + HG_ZONE_HITS, uint16_t(rng.next()));
  c.ram16(a4 + HG_ZONE, uint16_t(rng.next()));
  c.ram16(a4 + HG_DESTROYED, uint16_t(rng.next()));
  for (uint32_t k : {HG_ZONE_X, HG_ZONE_Y}) c.ram32(a4 + k, rng.next());
  c.ram16(HG_KILL_TALLY, uint16_t(rng.next()));
  awards_cases::scores(c, rng);
}
