// Explosion sequences: the transform chosen by the spawn bytes, the waits
// between items, pieces placed as effect objects with their offsets and
// velocities mirrored, sounds between pieces, the end item, and the
// give-ups, which come before anything reaches the sound ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sound_board.h"

namespace {

constexpr uint32_t SEQ = 0x414208, CREATOR = 0x413C08, SCRIPT = 0x0A4000;
constexpr uint32_t EFFECTS = 0x41C608, EFFECT_HANDLERS = 0x394B4, EFFECT_TOGGLE = 0x40E20D;
constexpr uint32_t CAMERA_DY = 0x4056AC, CAMERA_DZ = 0x4056B0;
constexpr uint32_t GAME_FLAGS = 0x4022E4, RESTART = 0x4000A4, ATTRACT_SOUND = 0x4022B0, ATTRACT_SOUND_GATE = 0x402309;
constexpr uint32_t PLAIN[4] = {0x3BB90, 0x3BB68, 0x3BB6E, 0x3BB5E};
constexpr uint32_t SCROLLING[4] = {0x3BB88, 0x3BB7E, 0x3BB84, 0x3BB74};

using Script = std::vector<uint8_t>;

Script piece(uint8_t wait, uint8_t type, uint16_t p, std::vector<int16_t> words = {16, -32, 4, 0x100, -0x200, 0x40}) {
  Script s = {wait, type, uint8_t(p >> 8), uint8_t(p)};
  for (int16_t w : words) {
    s.push_back(uint8_t(uint16_t(w) >> 8));
    s.push_back(uint8_t(w));
  }
  return s;
}
Script sound(uint8_t code) { return {255, code}; }
Script end() { return {255, 255}; }
Script operator+(Script a, const Script &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The sequence with its script, spawn bytes {0xAB, 0xCD, scroll, choice},
// the creator at (0x10000, 0x20000, 0x3000), every effect record free, and
// sounds due with a voice entry (code 5), a channel entry (6) and a raw one (7).
struct Sequence : SoundBoard {
  Sequence(const Script &script, uint8_t scroll = 0, uint8_t choice = 0) {
    for (uint32_t k = 0; k < 4; k++) {
      b.rom16(0x3BAA6 + 2 * k, uint16_t(PLAIN[k] - 0x3BAA6));
      b.rom16(0x3BAAE + 2 * k, uint16_t(SCROLLING[k] - 0x3BAAE));
    }
    for (size_t i = 0; i < script.size(); i++) b.rom8(SCRIPT + uint32_t(i), script[i]);
    for (uint32_t t = 0; t < 16; t++) b.rom32(EFFECT_HANDLERS + 4 * t, 0x3B000 + 0x10 * t);
    for (uint32_t k = 0; k < 48; k++) b.poke16(EFFECTS + 128 * k, 0);
    b.poke8(EFFECT_TOGGLE, 0xFF);  // the first piece goes to the first record
    b.poke16(SEQ, 11);
    b.poke32(SEQ + 64, 0xABCD0000 | uint32_t(scroll) << 8 | choice);
    b.poke32(SEQ + 96, CREATOR + 8);
    b.poke32(SEQ + 100, SCRIPT);
    b.poke32(CREATOR + 8, 0x10000);
    b.poke32(CREATOR + 12, 0x20000);
    b.poke32(CREATOR + 16, 0x3000);
    b.poke32(CAMERA_DY, 0);
    b.poke32(CAMERA_DZ, 0);
    b.poke8(GAME_FLAGS, 0x80);
    b.poke8(RESTART, 0);
    b.poke8(ATTRACT_SOUND, 0);
    b.poke8(ATTRACT_SOUND_GATE, 0);
    entry(5, VOICE, {1, 0x22, 3, 0x44, 0x55, 0x66});
    entry(6, CHANNEL, {0x12, 0x34});
    entry(7, RAW, {1, 0x99});
  }

  int call(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(0);
    c.a[4] = SEQ;
    last = b.call(fn, c);
    return last.rc;
  }
  int start() { return call(Kr_03BAB6); }
  int frame() { return call(Kr_03BB10); }

  // The types of the effect records in use, in record order.
  std::vector<uint16_t> placed() {
    std::vector<uint16_t> out;
    for (uint32_t k = 0; k < 48; k++)
      if (uint16_t t = b.peek16(EFFECTS + 128 * k)) out.push_back(t);
    return out;
  }
  CallResult last;
};

TEST(Sequence, StartChoosesTheTransform) {
  const struct {
    uint8_t scroll, choice;
    uint32_t transform;
  } cases[] = {{0, 0, PLAIN[0]}, {0, 2, PLAIN[2]}, {0, 7, PLAIN[3]}, {1, 1, SCROLLING[1]}, {0x80, 3, SCROLLING[3]}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.scroll) << "/" << int(k.choice));
    Sequence s(piece(5, 1, 0), k.scroll, k.choice);
    ASSERT_EQ(s.start(), 0);
    EXPECT_EQ(s.b.peek32(SEQ + 108), k.transform);
    EXPECT_EQ(s.b.peek32(SEQ + 4), 0x3BB10u);
    EXPECT_EQ(s.b.peek8(SEQ + 104), 4);  // the first wait loaded and counted once
  }
}

TEST(Sequence, WaitsPlaceItemsInTheirFrames) {
  // The frame (1 = the start) in which each piece, its type its number, is placed.
  const struct {
    const char *what;
    Script script;
    std::vector<std::vector<uint16_t>> per_frame;  // pieces placed after each frame
  } cases[] = {
      {"wait 0 first: placed in the first frame", piece(0, 1, 0) + end(), {{1}}},
      {"three waits 0 in one frame", piece(0, 1, 0) + piece(0, 2, 0) + piece(0, 3, 0) + piece(2, 4, 0) + end(),
       {{1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}}},
      {"wait 1: the next frame", piece(1, 1, 0) + piece(1, 2, 0) + end(), {{}, {1}, {1, 2}}},
      {"wait 3: three frames later", piece(0, 1, 0) + piece(3, 2, 0) + end(), {{1}, {1}, {1}, {1, 2}}},
      {"wait 200: negative at once, the same frame", piece(0, 1, 0) + piece(200, 2, 0) + end(), {{1, 2}}},
      {"a sound between pieces costs no frame", piece(0, 1, 0) + sound(5) + piece(0, 2, 0) + piece(1, 3, 0) + end(),
       {{1, 2}, {1, 2, 3}}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Sequence s(k.script);
    s.b.poke8(GAME_FLAGS, 0);  // the sound not due
    ASSERT_EQ(s.start(), 0);
    for (size_t f = 0; f < k.per_frame.size(); f++) {
      SCOPED_TRACE(f + 1);
      if (f > 0) {
        ASSERT_EQ(s.frame(), 0);
      }
      std::vector<uint16_t> got = s.placed();
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, k.per_frame[f]);
    }
  }
}

TEST(Sequence, TheEndItemFreesTheSequence) {
  Sequence s(piece(0, 1, 0) + piece(2, 2, 0) + end());
  ASSERT_EQ(s.start(), 0);
  EXPECT_EQ(s.b.peek16(SEQ), 11);
  ASSERT_EQ(s.frame(), 0);
  EXPECT_EQ(s.b.peek16(SEQ), 11);
  ASSERT_EQ(s.frame(), 0);
  EXPECT_EQ(s.b.peek16(SEQ), 0);
  EXPECT_EQ(s.placed(), (std::vector<uint16_t>{1, 2}));
}

TEST(Sequence, PieceFieldsFromTheItemAndTheTransform) {
  // Offsets (16, -32, 4) units, velocity (0x100, -0x200, 0x40) around the
  // creator at (0x10000, 0x20000, 0x3000); the camera moving 0x200 down
  // and 0x30 in depth per frame.
  const struct {
    const char *what;
    uint8_t scroll, choice;
    int32_t x, y, vx, vy, vz;
  } cases[] = {
      {"kept", 0, 0, 0x10000 + 0x1000, 0x20000 - 0x2000, 0x100, -0x200, 0x40},
      {"x mirrored", 0, 1, 0x10000 - 0x1000, 0x20000 - 0x2000, -0x100, -0x200, 0x40},
      {"y mirrored", 0, 2, 0x10000 + 0x1000, 0x20000 + 0x2000, 0x100, 0x200, 0x40},
      {"both mirrored", 0, 3, 0x10000 - 0x1000, 0x20000 + 0x2000, -0x100, 0x200, 0x40},
      {"kept, the scroll taken out", 1, 0, 0x10000 + 0x1000, 0x20000 - 0x2000, 0x100, -0x400, 0x10},
      {"y mirrored, then the scroll taken out", 1, 2, 0x10000 + 0x1000, 0x20000 + 0x2000, 0x100, 0, 0x10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Sequence s(piece(0, 3, 0x1234) + end(), k.scroll, k.choice);
    s.b.poke32(CAMERA_DY, 0x200);
    s.b.poke32(CAMERA_DZ, 0x30);
    s.b.poke16(EFFECTS + 128 * 47, 9);  // the last record busy
    s.b.poke8(EFFECT_TOGGLE, 0x00);     // downward: the record before it
    ASSERT_EQ(s.start(), 0);
    const uint32_t e = EFFECTS + 128 * 46;
    EXPECT_EQ(s.b.peek16(e), 3);
    EXPECT_EQ(s.b.peek32(e + 4), 0x3B030u);
    EXPECT_EQ(s.b.peek32(e + 64), 0xABCD1234u);
    EXPECT_EQ(s.b.peek32(e + 8), uint32_t(k.x));
    EXPECT_EQ(s.b.peek32(e + 12), uint32_t(k.y));
    EXPECT_EQ(s.b.peek32(e + 16), 0x3000u + 0x400);
    EXPECT_EQ(s.b.peek32(e + 24), uint32_t(k.vx));
    EXPECT_EQ(s.b.peek32(e + 28), uint32_t(k.vy));
    EXPECT_EQ(s.b.peek32(e + 32), uint32_t(k.vz));
  }
}

TEST(Sequence, AFullPoolSkipsThePiece) {
  Sequence s(piece(0, 1, 0) + piece(0, 2, 0) + piece(1, 3, 0) + end());
  for (uint32_t k = 0; k < 47; k++) s.b.poke16(EFFECTS + 128 * k, 9);
  ASSERT_EQ(s.start(), 0);
  EXPECT_EQ(s.b.peek16(EFFECTS + 128 * 47), 1);
  EXPECT_EQ(s.b.peek32(SEQ + 100), SCRIPT + 32);  // the second piece skipped, the third waiting
  EXPECT_EQ(s.b.peek8(SEQ + 104), 0);
}

TEST(Sequence, SoundsInAFrame) {
  const struct {
    const char *what;
    Script script;
    int rc;
    Mmio mmio;
  } cases[] = {
      {"voice play", piece(1, 1, 0) + sound(5) + piece(0, 2, 0) + end(), 0,
       ring(0, {{6, 0x8D, 1, 3, 0x44, 0x55}, {6, 0x8E, 1, 3, 0x66, 0x22}})},
      {"channel start, then the voice: one index after the other", piece(1, 1, 0) + sound(6) + sound(5) + end(), 0,
       [] {
         Mmio m = ring(0, {{3, 0x81, 0x12}, {4, 0x86, 0x12, 0x34}});
         Mmio v = ring(7, {{6, 0x8D, 1, 3, 0x44, 0x55}, {6, 0x8E, 1, 3, 0x66, 0x22}});
         m.insert(m.end(), v.begin(), v.end());
         return m;
       }()},
      {"raw bytes are not carried: given up before the voice goes out",
       piece(1, 1, 0) + sound(5) + sound(7) + end(), -1, {}},
      {"code above the highest: nothing", piece(1, 1, 0) + sound(120) + end(), 0, {}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Sequence s(k.script);
    s.b.poke8(GAME_FLAGS, 0);
    ASSERT_EQ(s.start(), 0);  // nothing due: the first piece waits
    s.b.poke8(GAME_FLAGS, 0x80);
    EXPECT_EQ(s.frame(), k.rc);
    EXPECT_EQ(s.last.mmio, k.mmio);
    if (k.rc < 0) {
      EXPECT_TRUE(s.last.changed.empty());
    }
  }
}

TEST(Sequence, GiveUps) {
  const struct {
    const char *what;
    Script script;
    bool start;
    uint8_t game_flags, restart;
  } cases[] = {
      {"the start reaching a due sound", piece(0, 1, 0) + sound(5) + end(), true, 0x80, 0},
      {"a frame meeting a transform it does not know", piece(1, 1, 0) + end(), false, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Sequence s(k.script);
    s.b.poke8(GAME_FLAGS, k.game_flags);
    s.b.poke8(RESTART, k.restart);
    if (!k.start) {
      ASSERT_EQ(s.start(), 0);
      s.b.poke32(SEQ + 108, 0x3BB92);
    }
    EXPECT_EQ(k.start ? s.start() : s.frame(), -1);
    EXPECT_TRUE(s.last.mmio.empty());
  }
  // The start with the sound board restarting: the sound is not due.
  Sequence s(piece(0, 1, 0) + sound(5) + end());
  s.b.poke8(RESTART, 0x80);
  EXPECT_EQ(s.start(), 0);
  EXPECT_TRUE(s.last.mmio.empty());
  EXPECT_EQ(s.b.peek16(SEQ), 0);
}

}  // namespace
