// Coins and credits: switch states, jam checks, coin and service events with
// their serial bytes, the coin counters' pulses, the per-frame step's idle
// frames and give-ups, and the coin sounds through the sound ring.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/sound_board.h"

namespace {

// Drives the coin handling from its smallest step to the whole frame, each test starting from an
// idle machine and changing one thing. The switch word and its previous value become one state
// word per switch; a released coin switch then adds credits, a counter pulse, a sound and serial
// bytes, all read back from shared work RAM. The per-frame step joins these and returns 0 for a
// quiet frame or -1 when it gives up on an event. CoinSounds builds on the same idle state and
// adds the sound tables, so that requests can be followed into the ring.
constexpr uint32_t CREDITS = 0x402264, SWITCH_WORD = 0x402274, PREVIOUS_SWITCH_WORD = 0x402276;
constexpr uint32_t OUTPUTS = 0x402279;
// Seven state words, bits 0 to 6, fill 0x40227A to 0x402287 and end right where COUNT1 begins.
constexpr uint32_t state_of(unsigned bit) { return 0x40227A + 2 * bit; }
constexpr uint32_t COUNT1 = 0x402288, COUNT2 = 0x40228A, JAM1 = 0x402290, JAM2 = 0x402291;
constexpr uint32_t PULSES1 = 0x402294, PULSES2 = 0x402295, PHASE1 = 0x402298, TIMER1 = 0x40229C;
constexpr uint32_t SOUND_COUNT = 0x4022A0, SOUND_TIMER = 0x4022A1;
constexpr uint32_t REGION_COIN_WORD = 0x4022A4, COINAGE_TABLE_PTR = 0x4022A6;
constexpr uint32_t GAME_FLAGS = 0x4022E4, COIN_MODE = 0x4022E5;
constexpr uint32_t COINAGE1 = 0x40226C, COINAGE2 = 0x402270;
constexpr uint32_t SERIAL_QUEUE = 0x4000FE, SERIAL_WRITE = 0x400180, SERIAL_READ = 0x400182;

// Bit 1 of a state means the switch is down now, and bit 0 means it was up the frame before. A
// switch going down gives 2 + 1 = 3, one staying down 2, one staying up 1, and one just let go 0.
constexpr uint16_t RELEASED = 0, UP = 1, HELD = 2, PRESSED = 3;

class Coins : public ::testing::Test {
 protected:
  // An idle machine: a game on, all switches up and settled, standard
  // coinage, nothing pending.
  void SetUp() override {
    b.poke8(GAME_FLAGS, 0x80);
    b.poke8(COIN_MODE, 0);
    for (uint32_t k = 0; k < 4; k++) b.poke16(CREDITS + 2 * k, 0);
    // The switch words are active low: a clear bit is a switch held down, so 0xFFFF is all up.
    b.poke16(SWITCH_WORD, 0xFFFF);
    b.poke16(PREVIOUS_SWITCH_WORD, 0xFFFF);
    for (unsigned bit = 0; bit < 7; bit++) b.poke16(state_of(bit), UP);
    b.fill(COUNT1, 4, 0);
    b.fill(JAM1, 2, 0);
    b.fill(PULSES1, 2, 0);
    b.fill(PHASE1, 2, 0);
    b.fill(TIMER1, 2, 0);
    b.poke8(SOUND_COUNT, 0);
    b.poke8(SOUND_TIMER, 0);
    b.poke32(COINAGE_TABLE_PTR, 0x00349A);
    b.poke16(REGION_COIN_WORD, 0);
    b.poke8(OUTPUTS, 0xC0);
    coinage(COINAGE1, 1, 1);
    coinage(COINAGE2, 1, 1);
    // Equal write and read indices mean an empty queue. Starting at 10 rather than 0 gives
    // serial_bytes a known place to read from.
    b.poke16(SERIAL_WRITE, 10);
    b.poke16(SERIAL_READ, 10);
  }
  void coinage(uint32_t at, uint16_t coins, uint16_t credits) {
    b.poke16(at, coins);
    b.poke16(at + 2, credits);
  }
  std::vector<uint8_t> serial_bytes() {
    std::vector<uint8_t> out;
    // Walks from the starting index 10 to the write index, wrapping at the queue's 128 bytes. A
    // test that queues more than one event's bytes without SetUp between them would see them all
    // together.
    for (uint16_t k = 10; k != b.peek16(SERIAL_WRITE); k = uint16_t((k + 1) % 128)) out.push_back(b.peek8(SERIAL_QUEUE + k));
    return out;
  }
  int run(tvn_native_fn fn, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(0);
    CallResult r = b.call(fn, c);
    // None of the routines called through here may touch the hardware; the coin sounds do, so
    // their fixture has its own caller.
    EXPECT_TRUE(r.mmio.empty());
    if (out) *out = c;
    return r.rc;
  }
  RoutineBoard b;
};

TEST_F(Coins, SwitchStateFromCurrentAndPreviousBits) {
  struct Case {
    bool now_down, was_down;
    uint16_t state;
  } cases[] = {{false, false, UP}, {true, false, PRESSED}, {true, true, HELD}, {false, true, RELEASED}};
  for (const Case &k : cases)
    for (uint32_t bit : {0u, 5u, 33u}) {  // the bit number is taken modulo 32
      SCOPED_TRACE(testing::Message() << k.state << " bit " << bit);
      tvn_ctx_t c = b.context(0x003A36);
      // Bit 33 becomes 33 & 31 = 1, so the mask is 2 and the routine must look at bit 1.
      uint32_t m = 1u << (bit & 31);
      c.d[0] = k.now_down ? ~m : 0xFFFFFFFF;
      c.d[1] = k.was_down ? ~m : 0xFFFFFFFF;
      c.d[3] = bit;
      c.a[0] = 0x402400;
      const tvn_ctx_t in = c;
      CallResult r = b.call(Kr_003A36, c);
      ASSERT_EQ(r.rc, 0);
      EXPECT_EQ(b.peek16(0x402400), k.state);
      // The decoder calls this once per switch, so the words, the bit number and the pointer must
      // survive for the next call.
      for (int n = 0; n < 4; n++) EXPECT_EQ(c.d[n], in.d[n]);
      EXPECT_EQ(c.a[0], in.a[0]);
    }
}

TEST_F(Coins, DecodeTakesTheExtraSwitchesInCoinModesOneAndTwo) {
  // Every bit just pressed: the decoded ones read 3, the others stay up.
  for (uint8_t mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(mode));
    SetUp();
    b.poke8(COIN_MODE, mode);
    // The low eight switches are down now and were up before, by SetUp's previous word, which
    // makes each decoded one PRESSED.
    b.poke16(SWITCH_WORD, 0xFF00);
    tvn_ctx_t c;
    ASSERT_EQ(run(Kr_0039D4, &c), 0);
    bool extra = mode == 1 || mode == 2;
    for (unsigned bit = 0; bit < 6; bit++) {
      bool decoded = bit == 0 || bit == 1 || bit == 4 || extra;
      EXPECT_EQ(b.peek16(state_of(bit)), decoded ? PRESSED : UP) << bit;
    }
    EXPECT_EQ(b.peek16(state_of(6)), UP);
    EXPECT_EQ(c.d[0] & 0xFFFF, 0xFF00u);
    EXPECT_EQ(c.d[1] & 0xFFFF, 0xFFFFu);
    // D3 shows which way the mode test went: modes 1 and 2 end on 5, the highest extra bit, while
    // the others leave mode - 1, which is 0xFF for mode 0 and 2 for mode 3.
    EXPECT_EQ(c.d[3] & 0xFF, extra ? 5u : uint8_t(mode - 1));
  }
}

TEST_F(Coins, InitialisationFromTheSettings) {
  // The settings bytes have their top bit set to show that they are widened without sign: 0x81
  // must become 0x0081, not 0xFF81.
  for (uint32_t k = 0; k < 4; k++) b.poke8(0x4022B6 + k, uint8_t(0x81 + k));
  b.poke8(COIN_MODE, 3);
  // The coin mode picks a longword from the pointer table, so mode 3 reads at 4 * 3 = 12.
  b.rom32(0x00348A + 12, 0x00349A);
  b.rom16(0x0FFFFE, 0x000D);  // region 5
  // Region words are two bytes each, so region 5 reads at 2 * 5 = 10.
  b.rom16(0x003408 + 10, 0x0002);
  b.poke16(SWITCH_WORD, 0x0000);
  b.poke16(PREVIOUS_SWITCH_WORD, 0x0000);
  // A value that is no valid state shows that the start-up overwrites all seven words, even those
  // it does not decode in mode 3.
  for (unsigned bit = 0; bit < 7; bit++) b.poke16(state_of(bit), 0x1234);
  ASSERT_EQ(run(Kr_003380), 0);
  EXPECT_EQ(b.peek16(COINAGE1), 0x81);
  EXPECT_EQ(b.peek16(COINAGE1 + 2), 0x82);
  EXPECT_EQ(b.peek16(COINAGE2), 0x83);
  EXPECT_EQ(b.peek16(COINAGE2 + 2), 0x84);
  EXPECT_EQ(b.peek32(COINAGE_TABLE_PTR), 0x00349Au);
  EXPECT_EQ(b.peek16(REGION_COIN_WORD), 2);
  EXPECT_EQ(b.peek16(SWITCH_WORD), 0xFFFF);
  EXPECT_EQ(b.peek16(PREVIOUS_SWITCH_WORD), 0xFFFF);
  // Decoded from all switches up: coin 1, coin 2 and service read up; the
  // others keep the 0xFFFF of the start-up.
  for (unsigned bit = 0; bit < 7; bit++)
    EXPECT_EQ(b.peek16(state_of(bit)), bit == 0 || bit == 1 || bit == 4 ? UP : 0xFFFF) << bit;
}

// HELD adds one to the jam count and the other states tried clear it. The give-up comes when the
// count reaches 30, so 28 passes as 29 while 29 fails; the new count is stored in both cases.
TEST_F(Coins, JamCheckCountsHeldFramesAndGivesUpOnTheThirtieth) {
  struct Case {
    tvn_native_fn fn;
    unsigned bit;
    uint32_t jam;
    uint16_t state;
    uint8_t before;
    int rc;
    uint8_t after;
  } cases[] = {
      {Kr_003A50, 0, JAM1, HELD, 5, 0, 6},     {Kr_003A50, 0, JAM1, HELD, 28, 0, 29},
      {Kr_003A50, 0, JAM1, HELD, 29, -1, 30},  {Kr_003A50, 0, JAM1, PRESSED, 17, 0, 0},
      {Kr_003A6E, 1, JAM2, HELD, 29, -1, 30},  {Kr_003A6E, 1, JAM2, UP, 3, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.bit << " " << int(k.before));
    b.poke16(state_of(k.bit), k.state);
    b.poke8(k.jam, k.before);
    EXPECT_EQ(run(k.fn), k.rc);
    EXPECT_EQ(b.peek8(k.jam), k.after);
  }
}

// A coin counts when its switch is let go. The coin count rises until it reaches the slot's coins
// per group, then returns to 0 and adds the group's credits. With 2 coins per credit, the first
// coin leaves count 1 and no credit, the second count 0 and one credit. Credits stop at 9: 8 + 3
// gives 9, not 11.
TEST_F(Coins, CoinCompletesACreditGroupAtItsCoinage) {
  struct Case {
    const char *name;
    tvn_native_fn fn;
    unsigned bit;
    uint32_t count, coinage, pulses;
    uint16_t coins, per_group, credits_before, count_before;
    uint16_t credits_after, count_after;
  } cases[] = {
      {"2 coins 1 credit, first", Kr_003662, 0, COUNT1, COINAGE1, PULSES1, 2, 1, 0, 0, 0, 1},
      {"2 coins 1 credit, second", Kr_003662, 0, COUNT1, COINAGE1, PULSES1, 2, 1, 0, 1, 1, 0},
      {"8 credits, 1 coin 3 credits", Kr_003662, 0, COUNT1, COINAGE1, PULSES1, 1, 3, 8, 0, 9, 0},
      {"slot 2", Kr_00369A, 1, COUNT2, COINAGE2, PULSES2, 1, 2, 4, 0, 6, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    coinage(k.coinage, k.coins, k.per_group);
    b.poke16(CREDITS, k.credits_before);
    b.poke16(k.count, k.count_before);
    b.poke16(state_of(k.bit), RELEASED);
    tvn_ctx_t c = b.context(0);
    // The slot routines take their work areas by pointer: A2 the credits, A3 the slot's coin
    // count, A4 its coinage. They must hand all three back unchanged.
    c.a[2] = CREDITS;
    c.a[3] = k.count;
    c.a[4] = k.coinage;
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek16(CREDITS), k.credits_after);
    EXPECT_EQ(b.peek16(k.count), k.count_after);
    // The pulse, the sound and the serial message belong to the coin, not the credit, so a first
    // coin of two causes them as well.
    EXPECT_EQ(b.peek8(k.pulses), 1);
    EXPECT_EQ(b.peek8(SOUND_COUNT), 1);
    EXPECT_EQ(serial_bytes(), (std::vector<uint8_t>{0xE4, 0xFF}));
    EXPECT_EQ(c.a[2], CREDITS);
    EXPECT_EQ(c.a[3], k.count);
    EXPECT_EQ(c.a[4], k.coinage);
  }
}

TEST_F(Coins, CoinSwitchWithoutACoinDoesNothing) {
  // RELEASED is the one state missing here. No reset is needed between rounds because each must
  // leave everything as it was.
  for (uint16_t state : {UP, PRESSED, HELD}) {
    b.poke16(state_of(0), state);
    tvn_ctx_t c = b.context(0);
    c.a[2] = CREDITS;
    c.a[3] = COUNT1;
    c.a[4] = COINAGE1;
    ASSERT_EQ(b.call(Kr_003662, c).rc, 0);
    EXPECT_EQ(b.peek16(CREDITS), 0);
    EXPECT_EQ(b.peek8(PULSES1), 0);
    EXPECT_TRUE(serial_bytes().empty());
  }
}

// Service adds one credit on release while there are fewer than 9. At 9 the event is dropped
// whole, unlike a coin, whose credits are merely capped.
TEST_F(Coins, ServiceCoinUpToNineCredits) {
  struct Case {
    uint16_t state, credits_before, credits_after;
    std::vector<uint8_t> serial;
  } cases[] = {
      {RELEASED, 8, 9, {0xE5, 0xFF}},
      {RELEASED, 0, 1, {0xE5, 0xFF}},
      {RELEASED, 9, 9, {}},  // no credit, no sound, no message
      {HELD, 3, 3, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.credits_before);
    SetUp();
    b.poke16(state_of(4), k.state);
    b.poke16(CREDITS, k.credits_before);
    ASSERT_EQ(run(Kr_003742), 0);
    EXPECT_EQ(b.peek16(CREDITS), k.credits_after);
    EXPECT_EQ(b.peek8(SOUND_COUNT), k.serial.empty() ? 0 : 1);
    EXPECT_EQ(serial_bytes(), k.serial);
  }
}

TEST_F(Coins, CounterPulsesOnThreeFramesOffFour) {
  struct Case {
    tvn_native_fn fn;
    uint32_t pulses;
    uint8_t bit;
  } cases[] = {{Kr_0037E4, PULSES1, 0x10}, {Kr_003830, PULSES2, 0x20}};
  for (const Case &k : cases) {
    SetUp();
    // Two pulses over 16 frames give 3 on, 4 off, 3 on, then 6 off: the second gap of 4 and two
    // idle frames.
    b.poke8(k.pulses, 2);
    std::vector<int> seen;
    for (int frame = 0; frame < 16; frame++) {
      ASSERT_EQ(run(k.fn), 0);
      seen.push_back(b.peek8(OUTPUTS) & k.bit ? 1 : 0);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(b.peek8(k.pulses), 0);
    // The output byte is shared with the lockouts and the other counter, so the pulse must change
    // its own bit alone.
    EXPECT_EQ(b.peek8(OUTPUTS) & ~k.bit & 0xFF, 0xC0) << "the other output bits stay";
  }
}

TEST_F(Coins, IdleFrameOnlyRefreshesTheLockouts) {
  struct Case {
    uint16_t credits;
    uint8_t outputs_before, outputs_after;
  } cases[] = {{0, 0xC0, 0xC3}, {8, 0xF2, 0xF3}, {9, 0xF3, 0xF0}};
  // Bits 0 and 1 are set while another credit is allowed and cleared at 9. The upper bits pass
  // through, so 0xF2 becomes 0xF3 at 8 credits and 0xF3 becomes 0xF0 at 9.
  for (const Case &k : cases) {
    SCOPED_TRACE(k.credits);
    SetUp();
    b.poke16(CREDITS, k.credits);
    b.poke8(OUTPUTS, k.outputs_before);
    tvn_ctx_t c = b.context(0x003450);
    const tvn_ctx_t in = c;
    CallResult r = b.call(Kr_003450, c);
    ASSERT_EQ(r.rc, 0);
    Bytes want;
    if (k.outputs_after != k.outputs_before) want[OUTPUTS] = k.outputs_after;
    Bytes outside_stack;
    // The step's nested calls leave old values around the stack pointer. That window is left out,
    // so every other changed byte must be the output byte.
    for (auto [addr, v] : r.changed)
      if (addr < in.a[7] - 256 || addr >= in.a[7] + 8) outside_stack[addr] = v;
    EXPECT_EQ(outside_stack, want);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(c.a[2], CREDITS);
    // The step ends with slot 2's pointers in A3 and A4, and its callers may see them.
    EXPECT_EQ(c.a[3], COUNT2);
    EXPECT_EQ(c.a[4], COINAGE2);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
  }
}

TEST_F(Coins, StepWithoutAGameDoesNothing) {
  b.poke8(GAME_FLAGS, 0);
  // Twelve credits would make a running game's step return -1, so a return of 0 with nothing
  // changed shows that the game flag is tested first.
  b.poke16(CREDITS, 12);  // would give up
  tvn_ctx_t c = b.context(0x003450);
  CallResult r = b.call(Kr_003450, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.changed.empty());
}

// Each case departs from the idle machine in one respect. A clear bit in the previous word alone
// is a release, so 0xFFFE lets go coin 1, 0xFFFD coin 2 and 0xFFEF service. The counter at 0xFFFF
// shows that the comparison with 9 is unsigned, since as a signed word it would be -1 and pass.
TEST_F(Coins, StepGivesUpOnEveryEvent) {
  struct Case {
    const char *name;
    uint32_t addr;
    unsigned size;
    uint32_t value;
  } cases[] = {
      {"credits above 9", CREDITS, 2, 10},
      {"second counter above 9", CREDITS + 2, 2, 10},
      {"fourth counter above 9", CREDITS + 6, 2, 0xFFFF},
      {"coin mode 1", COIN_MODE, 1, 1},
      {"coin mode 2", COIN_MODE, 1, 2},
      {"other coinage table", COINAGE_TABLE_PTR, 4, 0x0034A2},
      {"coin 1 released", PREVIOUS_SWITCH_WORD, 2, 0xFFFE},
      {"coin 1 jammed", JAM1, 1, 29},
      {"region word 2", REGION_COIN_WORD, 2, 2},
      {"coin 2 released", PREVIOUS_SWITCH_WORD, 2, 0xFFFD},
      {"coin 2 jammed", JAM2, 1, 29},
      {"service released", PREVIOUS_SWITCH_WORD, 2, 0xFFEF},
      {"counter 1 pulse due", PULSES1, 1, 1},
      {"counter 2 pulse due", PULSES2, 1, 3},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    // A jam count alone is not enough, because a switch that is up clears it. Both words need the
    // bit clear so that the state is HELD and 29 becomes 30.
    if (k.addr == JAM1 || k.addr == JAM2) {  // held since the last frame
      uint16_t bit = k.addr == JAM1 ? 1 : 2;
      b.poke16(SWITCH_WORD, uint16_t(~bit));
      b.poke16(PREVIOUS_SWITCH_WORD, uint16_t(~bit));
    }
    if (k.size == 1) b.poke8(k.addr, uint8_t(k.value));
    if (k.size == 2) b.poke16(k.addr, uint16_t(k.value));
    if (k.size == 4) b.poke32(k.addr, k.value);
    EXPECT_EQ(run(Kr_003450), -1);
  }
  // Held for fewer than 30 frames and a region word other than 2 still
  // complete.
  SetUp();
  b.poke16(SWITCH_WORD, 0xFFFE);
  b.poke16(PREVIOUS_SWITCH_WORD, 0xFFFE);
  b.poke8(JAM1, 28);
  b.poke16(REGION_COIN_WORD, 3);
  EXPECT_EQ(run(Kr_003450), 0);
  EXPECT_EQ(b.peek8(JAM1), 29);
}

// ---- Coin sounds -------------------------------------------------------------

constexpr uint32_t SOUND_ENTRY = 0x0C0000;
// Each group has eight busy bytes, so this one is at 0x40F075 + 16 + 3 = 0x40F088.
constexpr uint32_t VOICE_BUSY = 0x40F075 + 8 * 2 + 3;  // group 3, voice 3

class CoinSounds : public Coins {
 protected:
  void SetUp() override {
    Coins::SetUp();
    b.poke8(0x40000E, 0x80);  // started up
    b.poke8(0x4000A4, 0x00);  // no sound restart
    b.poke8(0x40F0A0, 0);     // not muted
    b.poke32(0x40F09C, 0x0B5CFC);
    // The highest valid sound code. The coin sound is code 3, so it is just within range, and its
    // entry pointer is the fourth longword of the table below.
    b.rom16(0x0B5EB4, 3);
    b.rom32(0x0B5CFC + 4 * 3, SOUND_ENTRY);
    entry(7, 192);
    b.poke8(VOICE_BUSY, 0);
    // The ring position is kept in bytes, twice the word index 0x3FA. Starting this near the end
    // makes a request run over it.
    b.shared16(0xC00480, 2 * 0x3FA);
  }
  // The code's entry of kind k, whose handler distance is given.
  void entry(uint8_t kind, uint16_t distance) {
    // Each byte has to be traceable in the messages: 0x33 and 0x44 end the 0x8D message, 0x55 and
    // 0x11 the 0x8E one, and the two 3s name the group and voice.
    const uint8_t bytes[] = {kind, 3, 0x11, 3, 0x33, 0x44, 0x55};
    for (uint32_t k = 0; k < sizeof bytes; k++) b.rom8(SOUND_ENTRY + k, bytes[k]);
    // The kind indexes a table of handler distances. 192 is the handler that completes here;
    // OtherHandlersGiveUpBeforeWriting tries others.
    b.rom16(0x0B568E + 2 * kind, distance);
  }
  CallResult frame(tvn_native_fn fn = Kr_003BF6) {
    tvn_ctx_t c = b.context(0x003BF6);
    const tvn_ctx_t in = c;
    CallResult r = b.call(fn, c);
    // A call that gives up makes no promise about registers, so they are compared only after a
    // completed one.
    if (r.rc == 0) {
      for (int n = 0; n < 7; n++) EXPECT_EQ(c.a[n], in.a[n]);
      for (int n = 0; n < 8; n++) EXPECT_EQ(c.d[n], in.d[n]);
      EXPECT_EQ(c.a[7], in.a[7] + 4);
    }
    return r;
  }
};

TEST_F(CoinSounds, TwoSoundsOnTheFifthAndTenthFrames) {
  b.poke8(SOUND_COUNT, 2);
  std::vector<int> requested;
  // With the timer at 0 the first request waits until the fifth frame and the next comes five
  // frames later. The other tests set the timer to 1 to get the request in a single frame.
  for (int n = 1; n <= 12; n++) {
    CallResult r = frame(Kr_000C50);
    ASSERT_EQ(r.rc, 0);
    if (!r.mmio.empty()) requested.push_back(n);
  }
  EXPECT_EQ(requested, (std::vector<int>{5, 10}));
  EXPECT_EQ(b.peek8(SOUND_COUNT), 0);
}

TEST_F(CoinSounds, VoiceStartWrapsTheRingAndStopsABusyVoice) {
  struct Case {
    uint8_t busy;
    // Each message starts with its own length in words. A busy voice first gets a stop message,
    // 0x8F, carrying its old busy value 7, and then the same two messages as an idle one.
    Mmio writes;
  } cases[] = {
      {0, ring(0x3FA, {{6, 0x8D, 3, 3, 0x33, 0x44}, {6, 0x8E, 3, 3, 0x55, 0x11}})},
      {7, ring(0x3FA, {{5, 0x8F, 3, 3, 7}, {6, 0x8D, 3, 3, 0x33, 0x44}, {6, 0x8E, 3, 3, 0x55, 0x11}})},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(int(k.busy));
    SetUp();
    b.poke8(VOICE_BUSY, k.busy);
    b.poke8(SOUND_COUNT, 1);
    b.poke8(SOUND_TIMER, 1);
    CallResult r = frame();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.mmio, k.writes);
    // The busy byte takes the entry's last byte, which is what a later stop message will carry.
    EXPECT_EQ(b.peek8(VOICE_BUSY), 0x55);
    EXPECT_EQ(b.peek8(SOUND_COUNT), 0);
  }
}

TEST_F(CoinSounds, NoRequestWhenSilencedOrBeforeStartUp) {
  struct Case {
    const char *name;
    uint32_t addr;
    uint8_t value;
  } cases[] = {
      {"before start-up", 0x40000E, 0x7F},
      {"sound board restarting", 0x4000A4, 0x80},
      {"muted", 0x40F0A0, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    b.poke8(k.addr, k.value);
    b.poke8(SOUND_COUNT, 1);
    b.poke8(SOUND_TIMER, 1);
    CallResult r = frame();
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(b.peek8(SOUND_COUNT), 0) << "the sound is used up all the same";
  }
}

TEST_F(CoinSounds, CodeOutOfRangeWritesNothing) {
  // Code 3 is now above the limit of 2, so the request is dropped quietly: the call still
  // completes and nothing reaches the ring.
  b.rom16(0x0B5EB4, 2);  // highest code below the coin sound's
  b.poke8(SOUND_COUNT, 1);
  b.poke8(SOUND_TIMER, 1);
  CallResult r = frame();
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.mmio.empty());
}

TEST_F(CoinSounds, OtherHandlersGiveUpBeforeWriting) {
  for (uint16_t distance : {10, 124, 300, 322, 0}) {
    SCOPED_TRACE(distance);
    SetUp();
    entry(5, distance);
    b.poke8(SOUND_COUNT, 1);
    b.poke8(SOUND_TIMER, 1);
    CallResult r = frame();
    EXPECT_EQ(r.rc, -1);
    // Giving up before the first ring write means no partial message is left behind.
    EXPECT_TRUE(r.mmio.empty());
  }
}

}  // namespace
