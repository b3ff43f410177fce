// The boss's twin beam: the script step its stages share, the start with
// its charge sound, the charge with its glows, the growth to full length,
// the fade, the columns it draws and the ships it hits, and the sound calls
// that end its stages or give them up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sound_board.h"

namespace {

// Base address of the boss's record. The beam slot has no address of its own: its fields below are
// offsets from here, and run() passes this base in A4.
constexpr uint32_t BOSS = 0x413008;
// STATUS is 0xFFFF while the beam is live and 0 once it is switched off. STEP is the index of the
// script step to load next, not of the one now showing.
constexpr uint32_t STATUS = BOSS + 704, STEP = BOSS + 706, STEP_TIMER = BOSS + 708, FRAME = BOSS + 710;
constexpr uint32_t ROUTINE = BOSS + 712, LENGTH = BOSS + 716, ZOOM = BOSS + 718;
// A byte tested for nonzero: the tests hold the beam with both 0xFF and 1. Clearing it means
// different things by stage: the charge switches off, the growth carries on, and full length turns
// to the fade.
constexpr uint32_t BEAM_FLAG = BOSS + 109;
// Values the slot keeps in ROUTINE to name its stage. frame() maps them to the native functions,
// so a new stage needs an entry there as well.
constexpr uint32_t CHARGE = 0x044FE8, GROW = 0x045072, FULL = 0x04508C, FADE = 0x0450A2;
constexpr uint32_t CHARGE_SCRIPT = 0x0451EA, FADE_SCRIPT = 0x0452AC;

// Positions are 24.8 fixed point, so the boss stands at pixel 512, 768. Expected requests hold
// whole pixels, hence the shifts by 8 in the tests.
constexpr int32_t X = 0x20000, Y = 0x30000;  // the boss; the camera at x 0

// Sound is allowed by 0x80 in the game flags, or by the attract sound and its gate both being set.
// 0x80 in SOUND_RESTART overrules the game flags.
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_GATE = 0x402309;
constexpr uint32_t SOUND_RESTART = 0x4000A4;
// One bit a player: the value 2 makes player 2 targetable and leaves player 1 out.
constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
// Offsets within a player's record. A hit sets bit 7 of the byte and keeps the rest; the box is
// four longs in the order left, right, top, bottom.
constexpr uint32_t HIT_BYTE = 40, BODY_BOX = 64;

// The flat lists the beam draws into: the columns' and the glows'.
struct List {
  // The header is a long that points at the next free record, then a word that starts at 0xFFFF.
  // Records follow at once, so `first` is header + 6.
  uint32_t header, first;
};
constexpr List COLUMN_LIST{0x407F7C, 0x407F82}, GLOW_LIST{0x406B6A, 0x406B70};

// The fields of a 20-byte draw record that the tests compare, with x and y in whole pixels. The
// defaulted comparison lets whole lists be checked in order.
struct Request {
  int16_t x, y;
  uint16_t zoom, colour, frame;
  uint32_t definition;
  bool operator==(const Request &) const = default;
};

// The fields stand in ROM order. A step shows for its duration plus one frame, because the timer
// has to pass below zero before the next one loads.
struct Script {
  struct Step {
    uint16_t duration, zoom, frame;
  };
  std::vector<Step> steps;
};

// A script in ROM at `at`.
void place(RoutineBoard &b, uint32_t at, const Script &s) {
  // A word with the number of steps comes first, then six bytes a step: step 0 starts at `at` + 2
  // and step 1 at `at` + 8. An empty script is just a zero count.
  b.rom16(at, uint16_t(s.steps.size()));
  for (size_t i = 0; i < s.steps.size(); i++) {
    const uint32_t p = at + 2 + 6 * uint32_t(i);
    b.rom16(p, s.steps[i].duration);
    b.rom16(p + 2, s.steps[i].zoom);
    b.rom16(p + 4, s.steps[i].frame);
  }
}

// The boss at (X, Y) on the players' plane with its beam slot, both flat
// lists empty, no ship targetable, and sounds allowed by no gate: the charge
// sound's entry plays on a voice, the two stops release channels 5 and 6.
struct Beam {
  Beam() {
    RoutineBoard &r = s.b;
    r.poke32(0x405698, 0);
    r.poke32(BOSS + 8, uint32_t(X));
    r.poke32(BOSS + 12, uint32_t(Y));
    r.poke32(BOSS + 16, 0);
    r.poke8(BEAM_FLAG, 0xFF);
    for (const List &l : {COLUMN_LIST, GLOW_LIST}) {
      r.poke32(l.header, l.first);
      r.poke16(l.header + 4, 0xFFFF);
    }
    r.poke8(TARGETABLE, 0);
    sounds(false);
    r.poke8(SOUND_RESTART, 0);
    // Entry 79 is the charge sound and 78 the beam's own. A voice entry suits the start, which
    // plays it; tests that expect a stop packet for it replace the entry through
    // charge_on_channel().
    s.entry(79, VOICE, {1, 0x33, 2, 0x44, 0x55, 0x66});
    s.entry(78, CHANNEL, {6});
    s.b.poke8(CHANNEL_FLAGS + 6, 6);
  }
  RoutineBoard &b() { return s.b; }

  // Both attract bytes are cleared, so the game flag alone decides.
  void sounds(bool allowed) {
    s.b.poke8(GAME_FLAGS, allowed ? 0x80 : 0);
    s.b.poke8(ATTRACT_SOUND, 0);
    s.b.poke8(ATTRACT_GATE, 0);
  }
  // The charge sound playing on channel 5 when it is stopped.
  void charge_on_channel() {
    s.entry(79, CHANNEL, {5});
    s.b.poke8(CHANNEL_FLAGS + 5, 5);
  }
  // Puts a live slot straight into a stage. With the timer at 0, the first script call loads step
  // 0 instead of counting down. ZOOM and FRAME are left for the test to set.
  void slot(uint32_t routine, uint16_t length = 0) {
    s.b.poke16(STATUS, 0xFFFF);
    s.b.poke32(ROUTINE, routine);
    s.b.poke16(LENGTH, length);
    s.b.poke16(STEP, 0);
    s.b.poke16(STEP_TIMER, 0);
  }

  // Both lists are emptied before the call, so requests() afterwards shows this frame's drawing
  // and nothing from earlier ones.
  int run(tvn_native_fn fn, CallResult *out = nullptr) {
    for (const List &l : {COLUMN_LIST, GLOW_LIST}) {
      s.b.poke32(l.header, l.first);
      s.b.poke16(l.header + 4, 0xFFFF);
    }
    tvn_ctx_t c = s.b.context(0x044FC4);
    c.a[4] = BOSS;
    const uint32_t sp = c.a[7];
    CallResult r = s.b.call(fn, c);
    // A completed routine must have popped its four-byte return address. The stack is not checked
    // when the routine gives up with -1.
    if (r.rc == 0) {
      EXPECT_EQ(c.a[7], sp + 4);
    }
    if (out) *out = r;
    return r.rc;
  }
  // The slot's routine for one frame, as the body dispatches it.
  int frame(CallResult *out = nullptr) {
    // at() throws for an address that is not in the map, so a stray ROUTINE value fails the test
    // instead of running the wrong stage.
    static const std::map<uint32_t, tvn_native_fn> routines = {
        {CHARGE, Kr_044FE8}, {GROW, Kr_045072}, {FULL, Kr_04508C}, {FADE, Kr_0450A2}};
    return run(routines.at(s.b.peek32(ROUTINE)), out);
  }

  std::vector<Request> requests(const List &l) {
    std::vector<Request> v;
    // The write pointer in the header marks the end; the word after it is not consulted. The
    // result keeps the order of drawing.
    for (uint32_t p = l.first; p < s.b.peek32(l.header); p += 20)
      v.push_back({int16_t(s.b.peek16(p + 6)), int16_t(s.b.peek16(p + 8)), s.b.peek16(p + 2), s.b.peek16(p + 4),
                   s.b.peek16(p + 10), s.b.peek32(p + 12)});
    return v;
  }

  SoundBoard s;
};

// Keeps the bytes written below 0xC00480, in order, and drops other device writes. Each packet in
// the expected lists opens with its own length: 4, 0x86, 5, 0 is four bytes, and 3, 0x82, 5 is
// three.
std::vector<uint8_t> ring_of(const CallResult &r) {
  std::vector<uint8_t> v;
  for (const auto &[addr, value] : r.mmio)
    if (addr < 0xC00480) v.push_back(value);
  return v;
}

// ---- The script step ------------------------------------------------------------------------

TEST(BossBeamScript, StepsThroughTheScriptAndStaysDone) {
  // The timer is lowered first and a step loads when it falls below zero: 1 becomes 0 and the step
  // still runs, 0 becomes -1 and the next one loads. The middle step's duration of 0 is therefore
  // still one frame.
  const Script script{{{4, 0x1111, 7}, {0, 0x2222, 8}, {9, 0x3333, 9}}};
  const struct {
    const char *what;
    int16_t timer, step;
    bool done, loads;
  } cases[] = {
      {"a step still running", 3, 1, false, false},
      {"the last frame of a step", 1, 1, false, false},
      {"the next step loaded", 0, 1, false, true},
      {"the first step loaded", 0, 0, false, true},
      {"the last step loaded", 0, 2, false, true},
      {"no step left", 0, 3, true, false},
      {"done already", -1, 3, true, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    place(t.b(), 0x0C8000, script);
    t.b().poke16(STEP, uint16_t(k.step));
    t.b().poke16(STEP_TIMER, uint16_t(k.timer));
    // Marker values that the script does not hold, so a zoom or frame taken from it can be told
    // from one left alone.
    t.b().poke16(ZOOM, 0xAAAA);
    t.b().poke16(FRAME, 0xBBBB);
    tvn_ctx_t c = t.b().context(0x0452F6);
    c.a[4] = BOSS;
    c.a[0] = 0x0C8000;
    Want w;
    // D0 carries the answer to the caller: all ones when the script is done, 0 while it runs.
    w.regs[0] = k.done ? 0xFFFFFFFF : 0;
    if (k.loads) {
      const Script::Step &s = script.steps[size_t(k.step)];
      put16(w.writes, STEP_TIMER, s.duration);
      put16(w.writes, ZOOM, s.zoom);
      put16(w.writes, FRAME, s.frame);
      put16(w.writes, STEP, uint16_t(k.step + 1));
      // A load also leaves the index of the loaded step in the low word of D1. The other paths
      // leave D1 alone.
      w.regs[1] = low_word(c.d[1], uint16_t(k.step));
    } else {
      // With no step left the timer keeps falling, 0 to 0xFFFF and then to 0xFFFE, and the script
      // goes on reporting done.
      put16(w.writes, STEP_TIMER, uint16_t(k.timer - 1));
    }
    expect_call(t.b(), Kr_0452F6, c, w);
  }
}

// ---- The start ---------------------------------------------------------------------------------

TEST(BossBeamStart, SetsUpTheChargeAndRequestsItsSound) {
  const struct {
    const char *what;
    bool allowed;
    Kind kind;
    int rc;
    std::vector<uint8_t> ring;
  } cases[] = {
      {"sound on a voice", true, VOICE, 0, {6, 0x8D, 1, 2, 0x44, 0x55, 6, 0x8E, 1, 2, 0x66, 0x33}},
      {"sounds not allowed", false, VOICE, 0, {}},
      {"not allowed: the entry's kind does not matter", false, CHANNEL, 0, {}},
      {"an entry of another kind gives up before any packet", true, CHANNEL, -1, {}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    t.s.entry(79, k.kind, {1, 0x33, 2, 0x44, 0x55, 0x66});
    t.sounds(k.allowed);
    // The fields start with values the start must change, so the checks below prove that it wrote
    // them.
    t.b().poke16(STATUS, 0);
    t.b().poke16(STEP, 5);
    t.b().poke16(STEP_TIMER, 5);
    CallResult r;
    ASSERT_EQ(t.run(Kr_044FC4, &r), k.rc);
    EXPECT_EQ(ring_of(r), k.ring);
    // After giving up, only the return code and the empty ring are checked; the slot's contents
    // are not relied on.
    if (k.rc < 0) continue;
    EXPECT_EQ(t.b().peek32(ROUTINE), CHARGE);
    EXPECT_EQ(t.b().peek16(STATUS), 0xFFFF);
    EXPECT_EQ(t.b().peek16(STEP), 0);
    EXPECT_EQ(t.b().peek16(STEP_TIMER), 0);
  }
}

// ---- The charge ---------------------------------------------------------------------------------

TEST(BossBeamCharge, DrawsBothGlowsWhileTheScriptRuns) {
  Beam t;
  // A duration of 1 gives two frames: the first loads the step, the second counts 1 down to 0.
  // Both must draw the same glows.
  place(t.b(), CHARGE_SCRIPT, {{{1, 0x0100, 3}}});
  t.slot(CHARGE);
  ASSERT_EQ(t.frame(), 0);
  // The glows sit 16 pixels to either side of the boss and 72 above, at 496 and 528 by 696. The
  // right one uses the script's frame plus 10, and both have zoom 0, not the script's 0x0100.
  const std::vector<Request> glows = {{(X - 4096) >> 8, (Y - 0x4800) >> 8, 0, 50, 3, 0xC1456},
                                      {(X + 4096) >> 8, (Y - 0x4800) >> 8, 0, 50, 13, 0xC1456}};
  EXPECT_EQ(t.requests(GLOW_LIST), glows);
  EXPECT_TRUE(t.requests(COLUMN_LIST).empty());
  ASSERT_EQ(t.frame(), 0) << "the step's second frame";
  EXPECT_EQ(t.requests(GLOW_LIST), glows);
  EXPECT_EQ(t.b().peek32(ROUTINE), CHARGE);
}

// The charge runs on into the growth within one call: length goes from 0 to 2 and is drawn in that
// same frame, so no frame passes without a picture.
TEST(BossBeamCharge, ItsEndStopsTheChargeSoundAndGrowsTheBeamAtOnce) {
  Beam t;
  t.charge_on_channel();
  place(t.b(), CHARGE_SCRIPT, {{{0, 0x0100, 3}}});
  t.slot(CHARGE);
  // Step 1 of a one-step script with the timer at 0 is already past the end, so this first call
  // finds the script done.
  t.b().poke16(STEP, 1);
  t.b().poke16(STEP_TIMER, 0);
  t.b().poke16(FRAME, 9);
  t.b().poke16(ZOOM, 0x0180);
  CallResult r;
  ASSERT_EQ(t.frame(&r), 0);
  EXPECT_EQ(ring_of(r), (std::vector<uint8_t>{4, 0x86, 5, 0, 3, 0x82, 5}));
  EXPECT_EQ(t.b().peek32(ROUTINE), GROW);
  EXPECT_EQ(t.b().peek16(LENGTH), 2);
  EXPECT_EQ(t.b().peek16(FRAME), 0);
  EXPECT_TRUE(t.requests(GLOW_LIST).empty());
  EXPECT_EQ(t.requests(COLUMN_LIST).size(), 4u * 3) << "three segments a column";
}

// The decision falls before the charge sound's stop is sent. Giving up thus leaves the ring
// untouched, while the cases that go on send the stop's seven bytes.
TEST(BossBeamCharge, GivesUpAtItsEndWhenTheBeamSoundWouldBeRequested) {
  const struct {
    const char *what;
    uint8_t game_flags, attract, gate, restart;
    int rc;
  } cases[] = {
      {"in play", 0x80, 0, 0, 0, -1},
      {"attract sound with its gate", 0, 1, 1, 0, -1},
      {"attract sound without its gate", 0, 1, 0, 0, 0},
      {"in play while the sound board restarts", 0x80, 0, 0, 0x80, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    t.charge_on_channel();
    // A script of no steps, so the charge ends in its first frame.
    place(t.b(), CHARGE_SCRIPT, {{}});
    t.slot(CHARGE);
    t.b().poke8(GAME_FLAGS, k.game_flags);
    t.b().poke8(ATTRACT_SOUND, k.attract);
    t.b().poke8(ATTRACT_GATE, k.gate);
    t.b().poke8(SOUND_RESTART, k.restart);
    CallResult r;
    ASSERT_EQ(t.frame(&r), k.rc);
    if (k.rc < 0) {
      EXPECT_TRUE(r.mmio.empty()) << "nothing sent to the sound board";
    } else {
      EXPECT_EQ(ring_of(r).size(), 7u);
    }
  }
}

// The flag is looked at before the script, which is why the timer stays at 2. The charge sound
// must still be stopped, or it would outlast the beam.
TEST(BossBeamCharge, ABeamFlagClearedBeforeItsEndSwitchesTheSlotOffUnseen) {
  Beam t;
  t.charge_on_channel();
  place(t.b(), CHARGE_SCRIPT, {{{5, 0x0100, 3}}});
  t.slot(CHARGE);
  t.b().poke16(STEP_TIMER, 2);
  t.b().poke8(BEAM_FLAG, 0);
  CallResult r;
  ASSERT_EQ(t.frame(&r), 0);
  EXPECT_EQ(ring_of(r), (std::vector<uint8_t>{4, 0x86, 5, 0, 3, 0x82, 5}));
  EXPECT_EQ(t.b().peek16(STATUS), 0);
  EXPECT_EQ(t.b().peek16(STEP_TIMER), 2) << "the script not stepped";
  EXPECT_TRUE(t.requests(GLOW_LIST).empty());
  EXPECT_TRUE(t.requests(COLUMN_LIST).empty());
}

TEST(BossBeamCharge, AStopOfAnotherKindGivesUp) {
  Beam t;
  t.s.entry(79, ODD, {5});
  t.slot(CHARGE);
  t.b().poke8(BEAM_FLAG, 0);
  CallResult r;
  EXPECT_EQ(t.frame(&r), -1);
  EXPECT_TRUE(r.mmio.empty());
}

// ---- Growth, full length and the fade -------------------------------------------------------

TEST(BossBeamGrowth, TwoSegmentsAFrameThenNineteenWhileTheFlagHolds) {
  // The charge sound stays on a voice here, and the charge's end must still return 0.
  Beam t;
  place(t.b(), CHARGE_SCRIPT, {{}});
  t.slot(CHARGE);
  std::vector<uint16_t> lengths;
  for (int f = 0; f < 12; f++) {
    ASSERT_EQ(t.frame(), 0);
    lengths.push_back(t.b().peek16(LENGTH));
    // Length counts the segments beyond the first, so each of the four columns has length + 1 of
    // them: 12 requests at length 2 and 80 at 19.
    EXPECT_EQ(t.requests(COLUMN_LIST).size(), 4u * (lengths.back() + 1u));
  }
  EXPECT_EQ(lengths, (std::vector<uint16_t>{2, 4, 6, 8, 10, 12, 14, 16, 18, 19, 19, 19}));
  EXPECT_EQ(t.b().peek32(ROUTINE), FULL);
  EXPECT_EQ(t.b().peek16(STATUS), 0xFFFF);
}

// Full only once two more would pass 19: from an odd length 19 itself is
// still a growing frame.
TEST(BossBeamGrowth, FullOnlyPastNineteen) {
  // From 17, two more make exactly 19 and the stage stays GROW; from 18 they make 20, which is cut
  // to 19 and turns FULL. The sum is 16 bits wide, so 0xFFFF wraps to 1.
  const struct {
    uint16_t before, after;
    uint32_t routine;
  } cases[] = {{16, 18, GROW}, {17, 19, GROW}, {18, 19, FULL}, {19, 19, FULL}, {0xFFFF, 1, GROW}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.before);
    Beam t;
    t.slot(GROW, k.before);
    ASSERT_EQ(t.frame(), 0);
    EXPECT_EQ(t.b().peek16(LENGTH), k.after);
    EXPECT_EQ(t.b().peek32(ROUTINE), k.routine);
    EXPECT_EQ(t.requests(COLUMN_LIST).size(), 4u * (k.after + 1u));
  }
}

// The growth itself ignores the flag. The frame that reaches 19 runs on through the full stage,
// which sees the flag cleared and starts the fade, so that frame is already drawn with the
// script's zoom and frame.
TEST(BossBeamGrowth, AFlagClearedWhileGrowingFadesFromTheFrameItIsFull) {
  Beam t;
  place(t.b(), FADE_SCRIPT, {{{0, 0x0200, 4}}});
  t.slot(GROW, 16);
  t.b().poke8(BEAM_FLAG, 0);
  ASSERT_EQ(t.frame(), 0);
  EXPECT_EQ(t.b().peek16(LENGTH), 18);
  EXPECT_EQ(t.b().peek32(ROUTINE), GROW);
  ASSERT_EQ(t.frame(), 0);
  EXPECT_EQ(t.b().peek16(LENGTH), 19);
  EXPECT_EQ(t.b().peek32(ROUTINE), FADE);
  EXPECT_EQ(t.b().peek16(STEP), 1) << "the fade's first step taken in that frame";
  const std::vector<Request> drawn = t.requests(COLUMN_LIST);
  ASSERT_EQ(drawn.size(), 4u * 20);
  EXPECT_EQ(drawn[0].zoom, 0x0200);
  EXPECT_EQ(drawn[0].frame, 4);
}

// Frames the beam is drawn in from the flag's clearing at full length, and
// the sound sent in the frame that switches it off.
TEST(BossBeamFade, DrawnForEachStepsDurationAndOneFrameMore) {
  // Durations of 2, 0 and 3 are drawn for 3, 1 and 4 frames, eight in all. With no step, the frame
  // that sees the flag cleared also switches the slot off.
  const struct {
    const char *what;
    Script fade;
    int drawn;
  } cases[] = {
      {"no step: off at once", {}, 0},
      {"one step of no duration", {{{0, 1, 1}}}, 1},
      {"three steps", {{{2, 1, 1}, {0, 2, 2}, {3, 3, 3}}}, 3 + 1 + 4},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    place(t.b(), FADE_SCRIPT, k.fade);
    t.slot(FULL, 19);
    t.b().poke8(BEAM_FLAG, 0);
    int drawn = 0;
    CallResult r;
    for (;;) {
      ASSERT_EQ(t.frame(&r), 0);
      if (t.b().peek16(STATUS) == 0) break;
      EXPECT_EQ(t.requests(COLUMN_LIST).size(), 4u * 20);
      EXPECT_TRUE(r.mmio.empty());
      // Bounds the loop, so a fade that never ends fails the test instead of hanging it.
      ASSERT_LT(++drawn, 20);
    }
    EXPECT_EQ(drawn, k.drawn);
    EXPECT_TRUE(t.requests(COLUMN_LIST).empty()) << "the last frame draws nothing";
    EXPECT_EQ(ring_of(r), (std::vector<uint8_t>{4, 0x86, 6, 0, 3, 0x82, 6})) << "the beam sound stopped";
  }
}

// ---- Drawing and the ships it hits ------------------------------------------------------------

TEST(BossBeamDraw, EachColumnFromItsTopSegmentDown) {
  // Length 1 gives two segments a column, 16 pixels apart: y 680 is requested first, then 696. The
  // order matters, since the lists are compared element by element.
  Beam t;
  t.slot(FULL, 1);
  t.b().poke16(ZOOM, 0x0123);
  t.b().poke16(FRAME, 0x0045);
  ASSERT_EQ(t.frame(), 0);
  std::vector<Request> want;
  const struct {
    int32_t dx;
    uint32_t definition;
  } columns[] = {{-4864, 0xC14A8}, {5120, 0xC14A8}, {-2304, 0xC14BE}, {2560, 0xC14BE}};
  // The outer pair of columns comes first, 19 pixels left and 20 right, then the inner pair, 9
  // left and 10 right. Each pair shares one definition.
  for (const auto &k : columns)
    for (int i = 1; i >= 0; i--)
      want.push_back({int16_t((X + k.dx) >> 8), int16_t((Y - 0x4800 - i * 4096) >> 8), 0x0123, 50, 0x0045,
                      k.definition});
  EXPECT_EQ(t.requests(COLUMN_LIST), want);
}

// A ship whose body box is the given rectangle (24.8) next to the beam of
// length `length` at full strength: touched or not, by either box.
TEST(BossBeamDraw, HitsTheShipsInsideEitherBox) {
  // The beam's lower end, 72 pixels above the boss. Its top is length * 4096 higher. A ship whose
  // bottom equals that top is hit, but one whose top equals BOTTOM, or whose left equals the left
  // box's right edge at X - 1536, is not.
  constexpr int32_t BOTTOM = Y - 0x4800;
  const struct {
    const char *what;
    uint16_t length;
    int32_t left, right, top, bottom;
    bool flag, hit;
  } cases[] = {
      {"inside the left box", 5, X - 4000, X - 3000, BOTTOM - 8000, BOTTOM - 7000, true, true},
      {"inside the right box", 5, X + 3000, X + 4000, BOTTOM - 8000, BOTTOM - 7000, true, true},
      {"between the boxes", 5, X - 1500, X + 1700, BOTTOM - 8000, BOTTOM - 7000, true, false},
      {"reaching the left box's right edge", 5, X - 1536, X, BOTTOM - 8000, BOTTOM - 7000, true, false},
      {"just over it", 5, X - 1537, X, BOTTOM - 8000, BOTTOM - 7000, true, true},
      {"above the top at length 5", 5, X - 4000, X - 3000, BOTTOM - 5 * 4096 - 100, BOTTOM - 5 * 4096 - 1,
       true, false},
      {"touching the top", 5, X - 4000, X - 3000, BOTTOM - 5 * 4096 - 100, BOTTOM - 5 * 4096, true, true},
      {"below the boss's end of it", 5, X - 4000, X - 3000, BOTTOM, BOTTOM + 100, true, false},
      {"length 0: a box of no height still meets a ship across it", 0, X - 4000, X - 3000, BOTTOM - 10,
       BOTTOM + 10, true, true},
      {"length 0: a ship above it", 0, X - 4000, X - 3000, BOTTOM - 4096, BOTTOM - 1, true, false},
      {"the fading beam hits no ship", 5, X - 4000, X - 3000, BOTTOM - 8000, BOTTOM - 7000, false, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    // A duration of 5 keeps the fade running through the tested frame, so the beam is still drawn
    // while it hits nothing.
    place(t.b(), FADE_SCRIPT, {{{5, 0, 0}}});
    t.slot(k.flag ? FULL : FADE, k.length);
    t.b().poke8(BEAM_FLAG, k.flag ? 1 : 0);
    t.b().poke8(TARGETABLE, 2);
    t.b().poke8(PLAYER_2 + HIT_BYTE, 0x01);
    t.b().poke8(PLAYER_1 + HIT_BYTE, 0x01);
    const int32_t box[4] = {k.left, k.right, k.top, k.bottom};
    // Both ships get the same box, so only the targetable mask can explain why player 1 is spared.
    for (int n = 0; n < 4; n++) t.b().poke32(PLAYER_2 + BODY_BOX + 4 * n, uint32_t(box[n]));
    for (int n = 0; n < 4; n++) t.b().poke32(PLAYER_1 + BODY_BOX + 4 * n, uint32_t(box[n]));
    ASSERT_EQ(t.frame(), 0);
    // The hit adds 0x80 and keeps the 0x01 that was there.
    EXPECT_EQ(t.b().peek8(PLAYER_2 + HIT_BYTE), k.hit ? 0x81 : 0x01);
    EXPECT_EQ(t.b().peek8(PLAYER_1 + HIT_BYTE), 0x01) << "player 1 is not targetable";
    EXPECT_EQ(t.requests(COLUMN_LIST).size(), 4u * (k.length + 1u));
  }
}

}  // namespace
