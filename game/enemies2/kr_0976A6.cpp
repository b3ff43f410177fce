// The hinged object's hit zones against the player shots and the players:
// the core, four parts on each side and the centre, in that order, the
// first zone a shot hits ending the test. Only the core takes damage; the
// other zones absorb shots. While the hinge is shut the shots are only
// stopped. A box test that finds a hit leaves its own return address on
// the stack, and the ending takes whatever long is on top into A0.
#include "game/enemies2/kr_hinged_object.h"
#include "game/objects/kr_hit_boxes.h"
#include "game/objects/kr_hit_flash.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::hinge;
using namespace kr::object;

// Box lists by frame byte: a count word (boxes less one), then left, top,
// right and bottom bytes in screen units.
constexpr uint32_t CENTRE_LISTS = 0x097A48, PART0_LISTS = 0x097A60, PART_LISTS = 0x097A7C, CORE_LISTS = 0x097AB0;
constexpr uint32_t CORE_RETURN = 0x0976BE, SCORE_RETURN = 0x0979E0;
constexpr uint32_t SHIELD_RETURN = 0x0256A6, SHOT_TEST_RETURN = 0x02567A;
constexpr int32_t PART_RAISE = 3584;
constexpr uint32_t DESTRUCTION_POINTS = 0x10000;
constexpr uint16_t DESTRUCTION_TALLY = 15;
constexpr uint16_t CORE_BONUS_MASK = 0x3FF;

enum class boxes { core, mirrored, listed };

struct variant {
  uint32_t shut_return, open_return;
};
constexpr variant VARIANTS[] = {{0x097902, 0x09790A}, {0x0979C2, 0x0979CA}, {0x097960, 0x097968}};

uint32_t edge(int8_t v) { return sx16(uint16_t(uint16_t(int16_t(v)) << 8)); }

// The shield test: shots over the box stop, without damage.
void shield(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, SHIELD_RETURN);
  push32(m, c, c->d[7]);
  const int16_t last = int16_t(rd16(m, hits::COUNT));
  if (last >= 0) {
    hits::stop_shots(m, c);
    c->a[0] = hits::TABLE + hits::ENTRY_SIZE * uint32_t(last + 1);
  }
  c->d[7] = pop32(m, c);
  rts(c);
}

// One box test over the list at A2, its return address already pushed.
// Returns 1 on a hit, with that return address left on the stack.
int box_test(q7mem_t *m, tvn_ctx_t *c, boxes kind) {
  const uint32_t rec = c->a[4];
  const variant &v = VARIANTS[int(kind)];
  w(c->d[1]) = 0;
  w(c->d[6]) = rd16(m, c->a[2]);
  c->a[2] += 2;
  if (int16_t(c->d[6]) < 0) return rts(c);
  uint32_t x = rd32(m, rec + POS_X), y = rd32(m, rec + POS_Y);
  if (kind != boxes::core) {
    x += rd32(m, rec + ZONE_OFFSET_X);
    y += rd32(m, rec + ZONE_OFFSET_Y);
  }
  do {
    const int8_t left = int8_t(rd8(m, c->a[2])), top = int8_t(rd8(m, c->a[2] + 1));
    const int8_t right = int8_t(rd8(m, c->a[2] + 2)), bottom = int8_t(rd8(m, c->a[2] + 3));
    c->a[2] += 4;
    if (kind == boxes::mirrored) {
      c->d[2] = x + edge(int8_t(-right));
      c->d[3] = x + edge(int8_t(-left));
    } else {
      c->d[2] = x + edge(left);
      c->d[3] = x + edge(right);
    }
    c->d[4] = y + edge(top);
    c->d[5] = y + edge(bottom);
    if (rd16(m, rec + PHASE) == CLOSED) {
      push32(m, c, v.shut_return);
      shield(m, c);
      KR_TRY(Kr_025930(m, c));
    } else {
      push32(m, c, v.open_return);
      KR_TRY(call(m, c, SHOT_TEST_RETURN, Kr_0256AA));
      if (uint16_t(c->d[1]) != 0) {
        c->a[7] += 4;
        return 1;
      }
      KR_TRY(Kr_025930(m, c));
    }
    w(c->d[6]) = uint16_t(c->d[6] - 1);
  } while (uint16_t(c->d[6]) != 0xFFFF);
  return rts(c);
}

struct zone {
  uint32_t offset_x;  // the part's x offset field, 0 for none
  bool negated;
  uint32_t offset_y;
  uint32_t lists, frame_byte;
  uint8_t addend;
  boxes kind;
  uint32_t ret;
};
constexpr zone ZONES[] = {
    {PART_OFFSETS + 24, false, PART_OFFSETS + 28, PART_LISTS, FRAMES + 4, 4, boxes::mirrored, 0x09770C},
    {PART_OFFSETS + 24, true, PART_OFFSETS + 28, PART_LISTS, FRAMES + 4, 4, boxes::listed, 0x097742},
    {PART_OFFSETS + 16, false, PART_OFFSETS + 20, PART_LISTS, FRAMES + 4, 2, boxes::mirrored, 0x097774},
    {PART_OFFSETS + 16, true, PART_OFFSETS + 20, PART_LISTS, FRAMES + 4, 2, boxes::listed, 0x0977AA},
    {PART_OFFSETS + 8, false, PART_OFFSETS + 12, PART_LISTS, FRAMES + 4, 0, boxes::mirrored, 0x0977DC},
    {PART_OFFSETS + 8, true, PART_OFFSETS + 12, PART_LISTS, FRAMES + 4, 0, boxes::listed, 0x097812},
    {PART_OFFSETS, false, PART_OFFSETS + 4, PART0_LISTS, FRAMES + 2, 0, boxes::mirrored, 0x097844},
    {PART_OFFSETS, true, PART_OFFSETS + 4, PART0_LISTS, FRAMES + 2, 0, boxes::listed, 0x097878},
    {0, false, 0, CENTRE_LISTS, FRAMES, 0, boxes::core, 0x097894},
};

uint32_t list_of(q7mem_t *m, uint32_t rec, uint32_t lists, uint32_t frame_byte, uint8_t addend) {
  return rd32(m, lists + 4 * uint32_t(uint8_t(rd8(m, rec + frame_byte) + addend)));
}

// The hit: counted, the damage taken off the hit points; the fatal one
// scores and marks the object destroyed.
int take_hit(q7mem_t *m, tvn_ctx_t *c, uint16_t damage) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + ZONE_HITS, uint16_t(rd16(m, rec + ZONE_HITS) + 1));
  w(c->d[0]) = damage;
  const uint16_t hp = uint16_t(rd16(m, rec + HIT_POINTS) - damage);
  wr16(m, rec + HIT_POINTS, hp);
  if (int16_t(hp) < 0) {
    c->d[0] = DESTRUCTION_POINTS;
    c->a[0] = rd32(m, c->a[7]);
    wr32(m, c->a[7], SCORE_RETURN);
    KR_TRY(Kr_001F24(m, c));
    wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + DESTRUCTION_TALLY));
    wr16(m, rec + DESTROYED, 0xFFFF);
    return 0;
  }
  hit_flash::start(m, rec + HIT_FLASH);
  c->a[0] = pop32(m, c);
  return 0;
}

}  // namespace

int Kr_0976A6(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  wr16(m, rec + HIT_ZONE, 0);
  const uint8_t core_frame = rd8(m, rec + FRAMES + 6);
  c->a[2] = rd32(m, CORE_LISTS + 4 * uint32_t(core_frame));
  push32(m, c, CORE_RETURN);
  int hit = box_test(m, c, boxes::core);
  KR_TRY(hit);
  if (hit) {
    if (core_frame != 0 && uint16_t(c->d[6]) == 1)
      w(c->d[1]) = uint16_t(c->d[1] + ((uint16_t(c->d[1]) >> 4) & CORE_BONUS_MASK));
    return take_hit(m, c, uint16_t(c->d[1]) & hits::AMOUNT);
  }
  for (uint16_t n = 0; n < sizeof ZONES / sizeof ZONES[0]; n++) {
    const zone &z = ZONES[n];
    wr16(m, rec + HIT_ZONE, uint16_t(n + 1));
    uint32_t ox = z.offset_x ? rd32(m, rec + z.offset_x) : 0;
    if (z.negated) ox = 0u - ox;
    const uint32_t oy = z.offset_y ? rd32(m, rec + z.offset_y) - PART_RAISE : 0;
    wr32(m, rec + ZONE_OFFSET_X, ox);
    wr32(m, rec + ZONE_OFFSET_Y, oy);
    c->a[2] = list_of(m, rec, z.lists, z.frame_byte, z.addend);
    push32(m, c, z.ret);
    hit = box_test(m, c, z.kind);
    KR_TRY(hit);
    if (hit) return take_hit(m, c, 0);
  }
  wr16(m, rec + HIT_ZONE, 0xFFFF);
  c->a[0] = pop32(m, c);
  return 0;
}
