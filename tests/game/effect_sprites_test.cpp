// Effect sprites: the timed animations in the depth list, whose sounds are
// only ever dropped natively, and the still sprites on the ground layer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t REC = 0x41C608;
constexpr uint32_t TYPE = 0, STATE = 4, POS_X = 8, POS_Y = 12, SCREEN_X = 36, SCREEN_Y = 38, ATTR = 70;
// Offset 96 has two readings: the animated kinds keep a timer word there, the still kinds the
// emitter long, so the kind must be known before those bytes are read.
constexpr uint32_t KIND = 66, ANIM_TIMER = 96, ANIM_FRAME = 98, ANIM_SPRITE = 100, ANIM_TABLE = 104;
constexpr uint32_t STILL_FRAME = 52, STILL_SPRITE = 64, STILL_ZOOM = 68, STILL_EMITTER = 96;
constexpr uint32_t LAYER_POS_X = 72, LAYER_POS_Y = 74;
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_GATE = 0x402309, RESTART = 0x4000A4;
constexpr uint32_t CAMERA_DY = 0x4056AC, RNG = 0x4000F6;
// The long at LAYER_LIST points to where the next request goes, so an empty list points to
// FIRST_REQUEST itself.
constexpr uint32_t LAYER_LIST = 0x40B6B8, FIRST_REQUEST = LAYER_LIST + 6;
constexpr uint32_t TABLES[3] = {0x4BA5E, 0x4BA9A, 0x4BADA};

// One record of type 9 on its own board, set so that nothing may sound; a test pokes what differs
// for its case and then calls run.
struct Effect {
  std::unique_ptr<RoutineBoard> b = std::make_unique<RoutineBoard>();
  explicit Effect(uint16_t kind) {
    gun_flyer::quiet_world(*b);  // the depth list empty, the camera at its x
    b->poke8(GAME_FLAGS, 0);
    b->poke8(ATTRACT_SOUND, 0), b->poke8(ATTRACT_GATE, 0);
    b->poke8(RESTART, 0);
    b->poke16(REC + TYPE, 9);
    b->poke16(REC + KIND, kind);
    b->poke32(REC + POS_X, gun_flyer::CAMERA + 0x1234);
    b->poke32(REC + POS_Y, 0x5678);
    b->poke32(REC + 16, 0);
    b->poke32(CAMERA_DY, 0x100);
    b->poke32(LAYER_LIST, FIRST_REQUEST);
    b->poke16(0x403EFC, 0), b->poke16(0x403EFE, 0);
  }
  // Every routine gets the record in A4 and the same entry context. The registers are local, so a
  // test sees the return code and what was left in memory: 0 when the native routine did the work,
  // -1 when it gave up.
  int run(tvn_native_fn fn) {
    tvn_ctx_t c = b->context(0x4BA0C);
    c.a[4] = REC;
    c.d[4] = 0;
    return b->call(fn, c).rc;
  }
  // The count is signed and one below the number of requests: a single drawn frame leaves 0.
  int16_t depth_count() { return int16_t(b->peek16(depth_list::COUNT)); }
  // request_at is given the count as it stood before the last request, -1 for the first one. The
  // word at offset 10 is the frame counted from 0, one less than ANIM_FRAME.
  uint16_t last_depth_frame() { return b->peek16(depth_list::request_at(int16_t(depth_count() - 1)) + 10); }
};

// A sound could be heard with bit 7 of the game flags set, or with the attract sound and its gate
// both set; bit 7 of the restart byte silences it again. Only then, with the sound dropped, does
// the routine return 0.
TEST(EffectSprites, AnimationsStartOnlyWhileTheirSoundsAreDropped) {
  const struct {
    const char *what;
    uint8_t game, attract, gate, restart;
    int rc;
  } cases[] = {
      {"nothing may sound", 0x00, 0, 0, 0x00, 0},
      {"a game in play", 0x80, 0, 0, 0x00, -1},
      {"the attract sound and its gate", 0x00, 1, 1, 0x00, -1},
      {"the attract sound without its gate", 0x00, 1, 0, 0x00, 0},
      {"a game in play while the sound restarts", 0x80, 0, 0, 0x80, 0},
  };
  for (uint16_t kind = 0; kind < 3; kind++)
    for (const auto &k : cases) {
      SCOPED_TRACE(k.what);
      SCOPED_TRACE(kind);
      Effect e(kind);
      RoutineBoard &b = *e.b;
      b.poke8(GAME_FLAGS, k.game);
      b.poke8(ATTRACT_SOUND, k.attract), b.poke8(ATTRACT_GATE, k.gate);
      b.poke8(RESTART, k.restart);
      // A frame table is a count word followed by one duration for each frame: here two frames,
      // lasting 3 and 0.
      b.rom16(TABLES[kind], 2), b.rom16(TABLES[kind] + 2, 3), b.rom16(TABLES[kind] + 4, 0);
      ASSERT_EQ(e.run(Kr_04BA0C), k.rc);
      if (k.rc < 0) continue;
      EXPECT_EQ(b.peek32(REC + STATE), 0x4BB04u);
      EXPECT_EQ(b.peek32(REC + ANIM_SPRITE), (std::vector<uint32_t>{0xC4DE0, 0xC4E10, 0xC4E4C}[kind]));
      EXPECT_EQ(b.peek32(REC + ANIM_TABLE), TABLES[kind]);
      // The first step ran at once: frame 1 for its 3 + 1 frames.
      EXPECT_EQ(b.peek16(REC + ANIM_FRAME), 1);
      EXPECT_EQ(b.peek16(REC + ANIM_TIMER), 3);
      EXPECT_EQ(e.depth_count(), 0);
      EXPECT_EQ(e.last_depth_frame(), 0);
      EXPECT_EQ(b.peek32(REC + POS_Y), 0x5678u - 0x100) << "held against the camera's scroll";
    }
}

// The frames shown step by step (0: freed), for each frame table.
TEST(EffectSprites, EachFrameShowsItsDurationPlusOneTimes) {
  const struct {
    const char *what;
    std::vector<uint16_t> table;
    std::vector<uint16_t> frames;
  } cases[] = {
      {"no frames: freed before drawing", {0}, {0}},
      {"duration 0 shows once", {1, 0}, {1, 0}},
      {"duration 2 shows three times", {1, 2}, {1, 1, 1, 0}},
      {"two frames", {2, 1, 0}, {1, 1, 2, 0}},
  };
  // The state, table and sprite are poked directly, so the step routine is tested without the
  // start. Timer 0 and frame 0 make the first call move on to frame 1. For {2, 1, 0} the calls
  // show frame 1 with timer 1, frame 1 with timer 0, frame 2 with timer 0, and then free the
  // record.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Effect e(0);
    RoutineBoard &b = *e.b;
    for (size_t i = 0; i < k.table.size(); i++) b.rom16(TABLES[0] + 2 * uint32_t(i), k.table[i]);
    b.poke32(REC + STATE, 0x4BB04);
    b.poke32(REC + ANIM_TABLE, TABLES[0]);
    b.poke32(REC + ANIM_SPRITE, 0xC4DE0);
    b.poke16(REC + ANIM_TIMER, 0), b.poke16(REC + ANIM_FRAME, 0);
    std::vector<uint16_t> shown;
    for (size_t n = 0; n < k.frames.size(); n++) {
      const int16_t before = e.depth_count();
      ASSERT_EQ(e.run(Kr_04BB04), 0);
      // Type 0 marks the freed record. The step that frees it must not add a request, or a stale
      // frame would show once more.
      if (b.peek16(REC + TYPE) == 0) {
        shown.push_back(0);
        EXPECT_EQ(e.depth_count(), before) << "nothing drawn";
        break;
      }
      EXPECT_EQ(e.depth_count(), before + 1);
      shown.push_back(uint16_t(e.last_depth_frame() + 1));
    }
    EXPECT_EQ(shown, k.frames);
  }
}

// The low bit of the first random byte chooses between two sprites. Kind 3 pairs them the other
// way round from kinds 4 and 6, and for those two the bit also changes the zoom.
TEST(EffectSprites, StillKindsTakeTheirLookFromTheRandomBit) {
  const struct {
    uint16_t kind;
    uint8_t rng_byte;
    uint16_t attr;
    uint8_t zoom;
    uint32_t sprite;
  } cases[] = {
      {3, 0x00, 36, 0, 0xC564A},  {3, 0x01, 36, 0, 0xC565C},  {4, 0x00, 36, 0, 0xC565C},
      {4, 0x01, 36, 32, 0xC564A}, {6, 0x00, 158, 16, 0xC565C}, {6, 0x01, 158, 48, 0xC564A},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.kind * 16 + k.rng_byte);
    Effect e(k.kind);
    RoutineBoard &b = *e.b;
    b.poke8(RNG, k.rng_byte);
    b.poke8(RNG + 1, 0x06);  // frame 2
    // The high words are filled to show that only the low words, 0x30 and 0x40, reach the layer
    // position.
    b.poke32(REC + POS_X, 0xABCD0030);
    b.poke32(REC + POS_Y, 0x12340040);
    ASSERT_EQ(e.run(Kr_04BA0C), 0);
    EXPECT_EQ(b.peek32(REC + STATE), 0x4BC7Au);
    EXPECT_EQ(b.peek16(REC + LAYER_POS_X), 0x30);
    EXPECT_EQ(b.peek16(REC + LAYER_POS_Y), 0x40);
    EXPECT_EQ(b.peek16(REC + ATTR), k.attr);
    EXPECT_EQ(b.peek16(REC + STILL_FRAME), 2);
    EXPECT_EQ(b.peek32(REC + STILL_SPRITE), k.sprite);
    EXPECT_EQ(b.peek8(REC + STILL_ZOOM), k.zoom);
    EXPECT_EQ(b.peek32(REC + STILL_EMITTER), 0x2A9D4u);
    // The request: zoom word, colour, x, y, frame, definition, draw.
    EXPECT_EQ(b.peek32(LAYER_LIST), FIRST_REQUEST + 20);
    EXPECT_EQ(b.peek16(FIRST_REQUEST + 2), k.zoom);
    EXPECT_EQ(b.peek16(FIRST_REQUEST + 4), k.attr);
    EXPECT_EQ(b.peek16(FIRST_REQUEST + 6), 0x30);
    EXPECT_EQ(b.peek16(FIRST_REQUEST + 8), 0x40);
    EXPECT_EQ(b.peek16(FIRST_REQUEST + 10), 2);
    EXPECT_EQ(b.peek32(FIRST_REQUEST + 12), k.sprite);
    EXPECT_EQ(b.peek32(FIRST_REQUEST + 16), 0x3247Cu);
    EXPECT_EQ(b.peek16(REC + SCREEN_X), 0x30);
    EXPECT_EQ(b.peek16(REC + SCREEN_Y), 0x40);
  }
}

TEST(EffectSprites, KindsFiveAndAboveSixGiveUp) {
  // 0x100 has a low byte of 0, so it would pass for kind 0 if only a byte of the kind were
  // compared.
  for (uint16_t kind : {5, 7, 0x100}) {
    Effect e(kind);
    EXPECT_EQ(e.run(Kr_04BA0C), -1) << kind;
  }
}

TEST(EffectSprites, AStillSpriteLeavesAboveScreenY184) {
  const struct {
    int16_t y;
    uint32_t emitter;
    int rc;
    uint16_t type;
  } cases[] = {
      {-184, 0x2A9D4, 0, 9},
      {-185, 0x2A9D4, 0, 0},
      {100, 0x2AA14, -1, 9},  // only the layer's zoomed frame is drawn natively
  };
  // The limit is exact: at -184 the record keeps type 9, at -185 it is freed. The screen position
  // is written in both cases, before or after the record is given up.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.y);
    Effect e(3);
    RoutineBoard &b = *e.b;
    b.poke16(REC + LAYER_POS_X, 10), b.poke16(REC + LAYER_POS_Y, uint16_t(k.y));
    b.poke32(REC + STILL_EMITTER, k.emitter);
    b.poke32(REC + STILL_SPRITE, 0xC564A);
    ASSERT_EQ(e.run(Kr_04BC7A), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek16(REC + SCREEN_Y), uint16_t(k.y));
    EXPECT_EQ(b.peek16(REC + TYPE), k.type);
  }
}

}  // namespace
