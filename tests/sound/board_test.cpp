// The whole sound board: its CPU running the test ROM set's sound program on
// the interpreter, the bus, the reset line, the DSP worker and the ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/en_board.h"
#include "cpu/m68k.h"
#include "tests/sound/case_name.h"
#include "tests/sound/sound_host.h"
#include "tools/testrom/sound_map.h"
#include "tools/testrom/testrom.h"

namespace {

constexpr uint64_t kSecond = 15238090;  // sound cycles
constexpr int kStep = 939;              // what the main board hands over per slice
constexpr double kPeakSine = 25600 * 0.01125 * 3.125 * 0.5 * 3.125;  // full-scale dry sine at unity

// Sets TVN_AUDIO_THREAD for the boards created while it lives.
class AudioThreadEnv {
 public:
  explicit AudioThreadEnv(const char *value) {
    const char *old = std::getenv("TVN_AUDIO_THREAD");
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value)
      setenv("TVN_AUDIO_THREAD", value, 1);
    else
      unsetenv("TVN_AUDIO_THREAD");
  }
  ~AudioThreadEnv() {
    if (had_)
      setenv("TVN_AUDIO_THREAD", old_.c_str(), 1);
    else
      unsetenv("TVN_AUDIO_THREAD");
  }

 private:
  bool had_;
  std::string old_;
};

struct Play {
  int voice, kind, pair, fc, lvol, rvol;
};

// One sound board over the test ROM set, driven as the main board drives it.
class Board {
 public:
  explicit Board(bool release = true) {
    const sound_roms_t &roms = test_sound_roms();
    b = en_create(roms.sound, roms.samples);
    if (b && release) en_set_reset(b, 0);
  }
  ~Board() { en_destroy(b); }
  Board(const Board &) = delete;
  Board &operator=(const Board &) = delete;

  void run(uint64_t cycles) {
    for (; cycles >= kStep; cycles -= kStep) en_run(b, kStep);
    if (cycles) en_run(b, static_cast<int>(cycles));
  }
  void run_ms(double ms) { run(static_cast<uint64_t>(ms * kSecond / 1000)); }

  uint8_t shared(uint32_t i) { return static_cast<uint8_t>(en_dpram_read8(b, i)); }
  uint32_t ticks() {
    return shared(TR_SND_TICKS) << 24 | shared(TR_SND_TICKS + 1) << 16 | shared(TR_SND_TICKS + 2) << 8 |
           shared(TR_SND_TICKS + 3);
  }

  // Posts a command and runs until the sound program has carried it out.
  void command(int op, int voice = 0, int arg = 0, int arg2 = 0) {
    en_dpram_write8(b, TR_SND_OP, static_cast<uint8_t>(op));
    en_dpram_write8(b, TR_SND_VOICE, static_cast<uint8_t>(voice));
    en_dpram_write8(b, TR_SND_ARG, static_cast<uint8_t>(arg));
    en_dpram_write8(b, TR_SND_ARG2, static_cast<uint8_t>(arg2));
    uint8_t seq = static_cast<uint8_t>(shared(TR_SND_SEQ) + 1);
    en_dpram_write8(b, TR_SND_SEQ, seq);
    for (int ms = 0; ms < 20 && shared(TR_SND_DONE) != seq; ms++) run_ms(1);
    ASSERT_EQ(shared(TR_SND_DONE), seq) << "command " << op << " not carried out";
  }
  void play(const Play &p) {
    en_dpram_write8(b, TR_SND_KIND, static_cast<uint8_t>(p.kind));
    en_dpram_write8(b, TR_SND_PAIR, static_cast<uint8_t>(p.pair));
    en_dpram_write8(b, TR_SND_FC, static_cast<uint8_t>(p.fc >> 8));
    en_dpram_write8(b, TR_SND_FC + 1, static_cast<uint8_t>(p.fc));
    en_dpram_write8(b, TR_SND_LVOL, static_cast<uint8_t>(p.lvol));
    en_dpram_write8(b, TR_SND_RVOL, static_cast<uint8_t>(p.rvol));
    command(TR_OP_PLAY, p.voice);
  }
  // Booted, the demo stopped, the echo's delay line cleared.
  void silence() {
    run_ms(5);
    command(7);  // quiet
    command(TR_OP_DSP_LOAD, TR_DSP_ECHO);
  }

  std::vector<int16_t> take(int frames) {
    std::vector<int16_t> out(2 * static_cast<size_t>(std::max(frames, 0)));
    int got = en_render(b, out.data(), frames);
    out.resize(2 * static_cast<size_t>(got));
    return out;
  }
  std::vector<int16_t> take_all() { return take(en_audio_pending(b)); }

  en_board_t *b;
};

std::vector<int16_t> channel(const std::vector<int16_t> &frames, int c) {
  std::vector<int16_t> out;
  for (size_t i = c; i < frames.size(); i += 2) out.push_back(frames[i]);
  return out;
}

// Frequency from the upward zero crossings, interpolated between frames.
double frequency(const std::vector<int16_t> &x) {
  double first = -1, last = -1;
  int n = 0;
  for (size_t i = 1; i < x.size(); i++) {
    if (x[i - 1] < 0 && x[i] >= 0) {
      double t = (i - 1) + static_cast<double>(-x[i - 1]) / (x[i] - x[i - 1]);
      if (n == 0) first = t;
      last = t;
      n++;
    }
  }
  return n > 1 ? (n - 1) * 48000.0 / (last - first) : 0.0;
}

int peak(const std::vector<int16_t> &x) {
  int p = 0;
  for (int16_t v : x) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

TEST(SoundBoardCreate, RefusesMissingRegions) {
  const sound_roms_t &roms = test_sound_roms();
  ASSERT_NE(roms.sound, nullptr) << "test ROM set";
  EXPECT_EQ(en_create(nullptr, roms.samples), nullptr);
  EXPECT_EQ(en_create(roms.sound, nullptr), nullptr);
  en_destroy(nullptr);
}

// The sound CPU's bus, without the CPU running.
struct BusCase {
  const char *name;
  uint32_t waddr, wvalue;
  int wwidth;  // 0 none, 8, 16
  uint32_t raddr;
  int rwidth;  // 8, 16 or 32
  uint32_t want;
};

const BusCase kBusCases[] = {
    {"RAM mirrors at 0x010000", 0x000000, 0x5A, 8, 0x010000, 8, 0x5A},
    {"RAM mirrors at 0xFF0000", 0x000000, 0x5A, 8, 0xFF0000, 8, 0x5A},
    {"RAM 0xFF0010 is byte 0x10", 0xFF0010, 0xA5, 8, 0x000010, 8, 0xA5},
    {"RAM words are big-endian", 0x001000, 0x1234, 16, 0x001001, 8, 0x34},
    {"RAM longs are two words", 0x002000, 0x1234, 16, 0x001FFE, 32, 0x00001234},
    {"ROM is the program region from 0x100000", 0, 0, 0, 0xC00004, 32, 0x00C00008},
    {"ROM ignores writes", 0xC00000, 0xFF, 8, 0xC00000, 8, 0x00},
    {"odd shared byte reads 0xFF", 0, 0, 0, 0x140001, 8, 0xFF},
    {"odd shared byte ignores writes", 0x140001, 0x77, 8, 0x140000, 8, 0x00},
    {"shared RAM on even bytes", 0x140002, 0x66, 8, 0x140002, 8, 0x66},
    {"shared word gives 0xFF low", 0x140004, 0x66, 8, 0x140004, 16, 0x66FF},
    {"ES5505 word register", 0x20001E, 0x0023, 16, 0x20001E, 16, 0x0023},
    {"ES5505 odd byte is the low byte", 0x20001F, 0x45, 8, 0x20001E, 16, 0x0045},
    {"ES5505 even byte is the high byte", 0x200002, 0xAB, 8, 0x200002, 16, 0xAB00},
    {"ES5510 host register on odd bytes", 0, 0, 0, 0x26002D, 8, 0x27},
    {"ES5510 even bytes read 0xFF", 0, 0, 0, 0x26002C, 8, 0xFF},
    {"DUART vector register", 0, 0, 0, 0x280019, 8, 0x0F},
    {"DUART even bytes read 0xFF", 0, 0, 0, 0x280018, 8, 0xFF},
    {"unmapped reads 0xFF", 0, 0, 0, 0x100000, 16, 0xFFFF},
};

class SoundBus : public testing::TestWithParam<BusCase> {};

TEST_P(SoundBus, DecodesTheAddress) {
  const BusCase &c = GetParam();
  Board board(false);
  ASSERT_NE(board.b, nullptr);
  if (c.wwidth == 8) en_cpu_bus.write8(board.b, c.waddr, c.wvalue);
  if (c.wwidth == 16) en_cpu_bus.write16(board.b, c.waddr, c.wvalue);
  uint32_t got = c.rwidth == 8    ? en_cpu_bus.read8(board.b, c.raddr)
                 : c.rwidth == 16 ? en_cpu_bus.read16(board.b, c.raddr)
                                  : en_cpu_bus.read32(board.b, c.raddr);
  EXPECT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundBus, testing::ValuesIn(kBusCases), case_name<BusCase>);

TEST(SoundBoardSharedRam, MainSideViewAndItsLimits) {
  Board board(false);
  en_cpu_bus.write8(board.b, 0x140002, 0x66);
  EXPECT_EQ(en_dpram_read8(board.b, 1), 0x66u);
  en_dpram_write8(board.b, 0x7FF, 0x3C);
  EXPECT_EQ(en_cpu_bus.read8(board.b, 0x140FFE), 0x3Cu);
  EXPECT_EQ(en_dpram_read8(board.b, 2048), 0xFFFFFFFFu);
  en_dpram_write8(board.b, 2048, 0x99);
  for (uint32_t i = 0; i < 2048; i++) {
    if (i != 1 && i != 0x7FF) {
      ASSERT_EQ(en_dpram_read8(board.b, i), 0u) << i;
    }
  }
}

// Electronic volume: control latch, then data; channels 2 and 3 set the gains.
TEST(SoundBoardVolume, LatchAndDataSetTheGains) {
  struct {
    uint8_t latch, data;
    double left, right;
  } const rows[] = {
      // gain = floor(100 x 10^(-n / 40)) / 32 for n half-dB steps
      {0x06, 0x3F, 3.125, 3.125},    // channel 2 enabled, n = 0
      {0x06, 0x2F, 1.21875, 3.125},  // n = 16: 39 / 32
      {0x07, 0x00, 3.125, 0.0625},   // channel 3, n = 63: 2 / 32
      {0x02, 0x3F, 0.0, 3.125},      // enable bit clear: silent
      {0x0E, 0x00, 3.125, 3.125},    // latch bit 3: n = 0 whatever the data
      {0x16, 0x3F, 0.0625, 3.125},   // latch bit 4: n = 64
      {0x04, 0x00, 3.125, 3.125},    // channel 0 only stores its register
  };
  for (const auto &r : rows) {
    Board board(false);
    en_cpu_bus.write8(board.b, 0x340000, r.latch);
    en_cpu_bus.write8(board.b, 0x340002, r.data);
    en_cpu_bus.write8(board.b, 0x340001, 0xFF);  // odd bytes are not decoded
    en_cpu_bus.write8(board.b, 0x340003, 0xFF);
    EXPECT_DOUBLE_EQ(board.b->gain[0], r.left) << int(r.latch) << " " << int(r.data);
    EXPECT_DOUBLE_EQ(board.b->gain[1], r.right) << int(r.latch) << " " << int(r.data);
  }
}

TEST(SoundBoardRun, StartsAtTheResetVectorsOfTheProgramRegion) {
  Board board;
  const uint8_t *rom = test_sound_roms().sound;
  uint32_t sp = rom[0x100000] << 24 | rom[0x100001] << 16 | rom[0x100002] << 8 | rom[0x100003];
  uint32_t pc = rom[0x100004] << 24 | rom[0x100005] << 16 | rom[0x100006] << 8 | rom[0x100007];
  EXPECT_EQ(en_run(board.b, 1), 1);
  EXPECT_EQ(m68k_get_reg(board.b->cpu_ctx, M68K_REG_A7), sp);
  EXPECT_EQ(m68k_get_reg(board.b->cpu_ctx, M68K_REG_PC), pc + 4) << "one instruction run";
  EXPECT_EQ(m68k_get_reg(board.b->cpu_ctx, M68K_REG_SR) & 0x2700u, 0x2700u);
}

TEST(SoundBoardRun, NothingForNoCycles) {
  Board board;
  board.run(5000);
  const uint64_t target = board.b->run_target, cycles = board.b->cycles;
  const uint64_t next = board.b->next_sample_time;
  const int pending = en_audio_pending(board.b);
  for (int n : {0, -1, -1000}) EXPECT_EQ(en_run(board.b, n), 0) << n;
  EXPECT_EQ(board.b->run_target, target);
  EXPECT_EQ(board.b->cycles, cycles);
  EXPECT_EQ(board.b->next_sample_time, next);
  EXPECT_EQ(en_audio_pending(board.b), pending);
}

TEST(SoundBoardRun, HeldInResetTheClockStandsButTheAudioRuns) {
  Board board(false);
  EXPECT_EQ(en_run(board.b, 100000), 100000);
  EXPECT_EQ(board.b->cycles, 0u);
  EXPECT_EQ(board.b->run_target, 100000u);
  EXPECT_GT(en_audio_pending(board.b), 300);

  en_set_reset(board.b, 0);  // after the long hold the CPU starts now, owing nothing
  EXPECT_EQ(board.b->cycles, 100000u);
  board.run(2 * kStep);
  EXPECT_GE(board.b->cycles, 100000u + 2 * kStep);
  EXPECT_LT(board.b->cycles, 100000u + 2 * kStep + 200);

  board.run_ms(10);
  uint32_t ticks = board.ticks();
  EXPECT_GE(ticks, 9u);
  en_set_reset(board.b, 1);
  uint64_t held_at = board.b->cycles;
  int pending = en_audio_pending(board.b);
  board.run_ms(10);
  EXPECT_EQ(board.b->cycles, held_at);
  EXPECT_EQ(board.ticks(), ticks);
  EXPECT_GT(en_audio_pending(board.b), pending + 400);
}

// The timer interrupt is taken within the acknowledge's own time of the
// DUART's event: slices end at timer events, the sound program sleeps in
// STOP, and the level-6 vector leads to its handler.
en_board_t *g_watched;
uint32_t g_handler;
std::vector<double> g_latency;

void note_handler_entry(uint32_t pc) {
  en_board_t *b = en_cpu_active();
  if (b != g_watched || pc != g_handler) return;
  const double half_period = b->duart.ct * 3.8095225;  // the event that set the bit is one half-period back
  g_latency.push_back(static_cast<double>(b->cycles + m68k_cycles_run()) - (b->duart.next_event - half_period));
}

std::vector<double> g_entries;

void note_entry_time(uint32_t pc) {
  en_board_t *b = en_cpu_active();
  if (b == g_watched && pc == g_handler) g_entries.push_back(static_cast<double>(b->cycles + m68k_cycles_run()));
}

TEST(SoundBoardRun, TimerInterruptComesOnTime) {
  Board board;
  board.run_ms(3);
  const uint8_t *v = &board.b->ram[4 * TR_SND_VECTOR];
  g_watched = board.b;
  g_handler = v[0] << 24 | v[1] << 16 | v[2] << 8 | v[3];
  g_latency.clear();
  m68k_set_instr_hook_callback(note_handler_entry);
  board.run_ms(50);
  m68k_set_instr_hook_callback(nullptr);
  ASSERT_GE(g_latency.size(), 49u);
  for (double l : g_latency) {
    EXPECT_GT(l, 0.0);
    EXPECT_LT(l, 64.0) << "a 128-cycle slice would let it wait";
  }
}

// A sound program region holding a hand-assembled program at the CPU's 0xC00000.
std::vector<uint8_t> rom_with_program(const uint16_t *program, size_t words) {
  std::vector<uint8_t> rom(0x180000);
  for (size_t i = 0; i < words; i++) {
    rom[0x100000 + 2 * i] = static_cast<uint8_t>(program[i] >> 8);
    rom[0x100000 + 2 * i + 1] = static_cast<uint8_t>(program[i]);
  }
  return rom;
}

uint32_t ram_long(const en_board_t *b, uint32_t i) {
  return uint32_t{b->ram[i]} << 24 | b->ram[i + 1] << 16 | b->ram[i + 2] << 8 | b->ram[i + 3];
}

// The CPU's own accesses to RAM, its mirrors and ROM (which the interpreter
// may make without the bus) leave the bytes the bus decode gives: a store
// through one mirror read through another, ROM read and not written, a long
// word across a page.
TEST(SoundBoardRun, CpuSeesRamMirrorsAndRomAsTheBusDecodes) {
  const uint16_t program[] = {
      0x0000, 0x8000, 0x00C0, 0x0008,          // stack pointer, program counter
      0x23FC, 0xCAFE, 0xF00D, 0x0001, 0x0100,  // move.l #$CAFEF00D,$010100
      0x2039, 0x00FF, 0x0100,                  // move.l $FF0100,d0
      0x23C0, 0x00FF, 0x0200,                  // move.l d0,$FF0200
      0x2239, 0x00C0, 0x0000,                  // move.l $C00000,d1
      0x23C1, 0x0002, 0x0204,                  // move.l d1,$020204
      0x23FC, 0x1111, 0x1111, 0x00C0, 0x0010,  // move.l #$11111111,$C00010
      0x2439, 0x00C0, 0x0010,                  // move.l $C00010,d2
      0x23C2, 0x0003, 0x0208,                  // move.l d2,$030208
      0x23FC, 0xA1B2, 0xC3D4, 0x0001, 0x1FFE,  // move.l #$A1B2C3D4,$011FFE
      0x2639, 0x00FF, 0x1FFE,                  // move.l $FF1FFE,d3
      0x23C3, 0x00FF, 0x020C,                  // move.l d3,$FF020C
      0x4E72, 0x2700, 0x60FA,                  // stop #$2700, bra.s stop
  };
  std::vector<uint8_t> rom = rom_with_program(program, std::size(program));
  en_board_t *b = en_create(rom.data(), test_sound_roms().samples);
  ASSERT_NE(b, nullptr);
  en_set_reset(b, 0);
  for (int k = 0; k < 4; k++) en_run(b, kStep);
  EXPECT_EQ(ram_long(b, 0x100), 0xCAFEF00Du);
  EXPECT_EQ(ram_long(b, 0x200), 0xCAFEF00Du) << "written at 0x010100, read at 0xFF0100";
  EXPECT_EQ(ram_long(b, 0x204), 0x00008000u) << "ROM at 0xC00000";
  EXPECT_EQ(ram_long(b, 0x208), 0x01002039u) << "ROM unchanged by the write";
  EXPECT_EQ(ram_long(b, 0x1FFE), 0xA1B2C3D4u);
  EXPECT_EQ(ram_long(b, 0x20C), 0xA1B2C3D4u) << "across a page";
  EXPECT_EQ(rom[0x100010], 0x01);
  en_destroy(b);
}

// A transmitter's ready interrupt wakes a CPU asleep in STOP as soon as the
// slices would have: within a slice of the character's end, although no
// timer runs. A hand-assembled program: the handler at 0xC00040 is entered
// through vector 15 (the DUART's vector after creation).
TEST(SoundBoardRun, TransmitterInterruptWakesTheSleepingCpu) {
  const uint16_t program[] = {
      0x0000, 0x8000, 0x00C0, 0x0008,          // stack pointer, program counter
      0x21FC, 0x00C0, 0x0040, 0x003C,          // move.l #handler,$3C.w
      0x13FC, 0x0013, 0x0028, 0x0001,          // mode register A: 8 bits, no parity
      0x13FC, 0x00BB, 0x0028, 0x0003,          // clock select A: 9600 baud
      0x13FC, 0x0004, 0x0028, 0x0005,          // enable transmitter A
      0x13FC, 0x0041, 0x0028, 0x0007,          // send a character
      0x13FC, 0x0001, 0x0028, 0x000B,          // interrupt on transmitter A ready
      0x4E72, 0x2000, 0x60FA, 0x0000,          // stop #$2000, bra.s stop
      0x4E72, 0x2700, 0x60FA,                  // handler: stop #$2700, bra.s handler
  };
  std::vector<uint8_t> rom = rom_with_program(program, std::size(program));
  en_board_t *b = en_create(rom.data(), test_sound_roms().samples);
  ASSERT_NE(b, nullptr);
  en_set_reset(b, 0);
  g_watched = b;
  g_handler = 0xC00040;
  g_entries.clear();
  m68k_set_instr_hook_callback(note_entry_time);
  for (int k = 0; k < 40; k++) en_run(b, kStep);
  m68k_set_instr_hook_callback(nullptr);
  const double ready = b->duart.chan[0].tx_ready;
  EXPECT_NEAR(ready, 15238090.0 / 10416 * 10, 200.0) << "10 bits at 9600 baud, sent near the start";
  ASSERT_EQ(g_entries.size(), 1u);
  EXPECT_GE(g_entries[0], ready);
  EXPECT_LT(g_entries[0], ready + 128 + 50) << "one slice and the acknowledge";
  en_destroy(b);
}

TEST(SoundBoardAudio, ExactlyFortyEightThousandFramesPerSecond) {
  for (int active : {31, 7, 0}) {
    Board board(false);
    en_cpu_bus.write16(board.b, 0x20001A, static_cast<uint32_t>(active));
    board.run(kSecond);
    EXPECT_EQ(en_audio_pending(board.b), 48000) << active;
  }
  Board board;  // with the program playing its demo
  board.run(kSecond);
  EXPECT_EQ(en_audio_pending(board.b), 48000);
}

// A voice programmed by the sound program, measured in the rendered frames.
struct VoiceCase {
  const char *name;
  Play play;
  double hz;
  double left, right;  // peak levels
};

const VoiceCase kVoiceCases[] = {
    {"sine at fc 1024", {5, TR_KIND_SINE, 0, 1024, 0xC0, 0xC0}, 29761.0 / 64, kPeakSine, kPeakSine},
    {"sine at fc 512, right at half", {5, TR_KIND_SINE, 0, 512, 0xC0, 0xB0}, 29761.0 / 128, kPeakSine,
     kPeakSine / 2},
    {"ramp at fc 2048", {17, TR_KIND_RAMP, 0, 2048, 0xB0, 0xA0}, 29761.0 * 2 / 256, 0, 0},
    {"triangle at fc 4096", {31, TR_KIND_TRIANGLE, 0, 4096, 0xC0, 0xC0}, 29761.0 * 4 / (2 * (TR_TRI_END - TR_TRI_START)), 0, 0},
};

class SoundBoardVoice : public testing::TestWithParam<VoiceCase> {};

TEST_P(SoundBoardVoice, FrequencyAndLevel) {
  const VoiceCase &c = GetParam();
  Board board;
  board.silence();
  board.play(c.play);
  board.run_ms(20);
  board.take_all();
  board.run_ms(500);
  std::vector<int16_t> frames = board.take_all();
  for (int ch = 0; ch < 2; ch++) {
    SCOPED_TRACE(ch ? "right" : "left");
    std::vector<int16_t> x = channel(frames, ch);
    EXPECT_NEAR(frequency(x), c.hz, 0.05);
    double want = ch ? c.right : c.left;
    if (want > 0) {
      EXPECT_NEAR(peak(x), want, want * 0.02);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SoundBoardVoice, testing::ValuesIn(kVoiceCases), case_name<VoiceCase>);

TEST(SoundBoardAudio, OneShotEndsWithARequest) {
  Board board;
  board.silence();
  uint8_t ended = board.shared(TR_SND_ENDED);
  board.play({9, TR_KIND_ONESHOT, 0, 1024, 0xC0, 0xC0});
  board.take_all();
  board.run_ms(100);  // 4096 samples last 137.6 ms
  EXPECT_EQ(board.shared(TR_SND_ENDED), ended);
  EXPECT_GT(peak(board.take_all()), 300);
  board.run_ms(60);
  EXPECT_EQ(board.shared(TR_SND_ENDED), ended + 1);
  EXPECT_EQ(board.shared(TR_SND_LAST_END), 9);
  board.run_ms(10);
  board.take_all();
  board.run_ms(20);
  EXPECT_EQ(peak(board.take_all()), 0);
}

// Input pair 1 goes through the echo: at unity until the first repeat
// arrives TR_ECHO_DELAY samples later.
TEST(SoundBoardAudio, EchoProgramPassesPairOneAndRepeatsIt) {
  Board board;
  board.silence();
  board.play({4, TR_KIND_SINE, 1, 1024, 0xC0, 0xC0});
  const double delay_ms = TR_ECHO_DELAY * 1000.0 / 29761;
  board.run_ms(20);
  board.take_all();
  board.run_ms(delay_ms - 30);
  int direct = peak(channel(board.take_all(), 0));
  EXPECT_NEAR(direct, kPeakSine, kPeakSine * 0.02);
  board.run_ms(20);
  board.take_all();
  board.run_ms(50);
  EXPECT_GT(peak(channel(board.take_all(), 0)), direct * 1.2);
}

TEST(SoundBoardAudio, HaltedDspKeepsMixingItsLastOutput) {
  Board board;
  board.silence();
  board.play({1, TR_KIND_TRIANGLE, 1, 2048, 0xC0, 0xC0});
  board.run_ms(30);
  board.command(TR_OP_DSP_RUN, 0, 0);
  board.command(TR_OP_STOP, 1);
  board.run_ms(5);
  board.take_all();
  board.run_ms(50);
  std::vector<int16_t> held = board.take_all();
  ASSERT_FALSE(held.empty());
  EXPECT_NE(held[0], 0);
  for (size_t i = 0; i < held.size(); i++) ASSERT_EQ(held[i], held[i & 1]) << i;

  board.play({2, TR_KIND_SINE, 0, 1024, 0xC0, 0xC0});  // dry, mixed with the held pair
  board.run_ms(20);
  board.take_all();
  board.run_ms(100 * 64 * 1000.0 / 29761);  // 100 periods
  std::vector<int16_t> left = channel(board.take_all(), 0);
  double mean = 0;
  for (int16_t v : left) mean += v;
  mean /= static_cast<double>(left.size());
  EXPECT_NEAR(mean, held[0], 10.0);
  EXPECT_GT(peak(left), kPeakSine);
}

TEST(SoundBoardAudio, GainZeroSilencesAChannel) {
  Board board;  // the demo plays, dry and through the echo
  board.run_ms(100);
  board.command(TR_OP_VOLUME, 0, 0x02, 0x3F);
  board.run_ms(2);
  board.take_all();
  board.run_ms(100);
  std::vector<int16_t> frames = board.take_all();
  EXPECT_EQ(peak(channel(frames, 0)), 0);
  EXPECT_GT(peak(channel(frames, 1)), 200);
}

// The ring gives the same stream whatever the reads, until it overflows;
// inline and threaded DSP work give the same bytes.
TEST(SoundBoardRing, SameStreamWhateverTheReads) {
  const uint64_t length = 2 * kSecond;  // 96,000 frames: past the ring's 65,536
  std::vector<int16_t> small;           // read after every step
  {
    AudioThreadEnv threaded(nullptr);
    Board board;
    EXPECT_TRUE(board.b->has_worker);
    for (uint64_t t = 0; t < length; t += kStep) {
      en_run(board.b, kStep);
      std::vector<int16_t> got = board.take(1000);
      small.insert(small.end(), got.begin(), got.end());
    }
  }
  ASSERT_GT(small.size(), 2u * EN_RING_SIZE);

  std::vector<int16_t> big;  // read in blocks that cross the ring's end
  std::vector<int16_t> unread;
  {
    AudioThreadEnv inline_dsp("0");
    Board board, never;
    EXPECT_FALSE(board.b->has_worker);
    for (uint64_t t = 0; t < length; t += kStep) {
      en_run(board.b, kStep);
      en_run(never.b, kStep);
      if (en_audio_pending(board.b) >= 40000) {
        std::vector<int16_t> got = board.take(40000);
        EXPECT_EQ(got.size(), 2u * 40000);
        big.insert(big.end(), got.begin(), got.end());
      }
    }
    std::vector<int16_t> rest = board.take_all();
    big.insert(big.end(), rest.begin(), rest.end());
    EXPECT_EQ(en_audio_pending(never.b), 65536);
    unread = never.take(100000);
  }
  EXPECT_TRUE(big == small) << "inline, read in blocks vs threaded, read in steps";
  ASSERT_EQ(unread.size(), 2u * 65536);
  EXPECT_TRUE(std::equal(unread.begin(), unread.end(), small.end() - unread.size()))
      << "an overflowed ring keeps the newest frames";
}

TEST(SoundBoardRing, PartialReads) {
  Board board;
  board.run_ms(50);
  int pending = en_audio_pending(board.b);
  ASSERT_GT(pending, 1300);
  EXPECT_EQ(static_cast<int>(board.take(pending - 300).size()), 2 * (pending - 300));
  EXPECT_EQ(static_cast<int>(board.take(0).size()), 0);
  EXPECT_EQ(static_cast<int>(board.take(-5).size()), 0);
  EXPECT_EQ(static_cast<int>(board.take(1000).size()), 2 * 300);
  EXPECT_EQ(en_audio_pending(board.b), 0);
  EXPECT_EQ(static_cast<int>(board.take(1000).size()), 0);
}

}  // namespace
