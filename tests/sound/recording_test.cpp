// Recordings: fixed runs of the sound board and of the ES5510 whose output is
// pinned by CRC-32 and length, as recorded with the straightforward slicing
// and decoding that came before the faster paths. Any change to what the
// board produces, or to when the sound CPU runs an instruction, shows here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "board/crc32.h"
#include "board/en_board.h"
#include "cpu/m68k.h"
#include "tests/sound/case_name.h"
#include "tests/sound/sound_host.h"
#include "tools/testrom/sound_map.h"

namespace {

template <class T>
uint32_t crc_of(const T *p, size_t n, uint32_t crc = 0) {
  return tvn_crc32(reinterpret_cast<const uint8_t *>(p), n * sizeof(T), crc);
}

// ---- The sound board on the test ROM set's sound program ----

constexpr int kStep = 939;             // sound cycles per main-CPU slice
constexpr uint64_t kFrame = 258536;    // sound cycles per video frame
constexpr uint64_t kMs = 15238;        // sound cycles, near enough

// Every instruction of the sound CPU with the sound time it starts at.
en_board_t *g_board;
uint32_t g_trace;
uint32_t g_instructions;

void trace_instruction(uint32_t pc) {
  const uint64_t at[2] = {pc, g_board->cycles + static_cast<uint64_t>(m68k_cycles_run())};
  g_trace = crc_of(at, 2, g_trace);
  g_instructions++;
}

struct Recording {
  uint32_t audio_crc, frames, trace_crc, instructions;
  uint64_t cycles;

  bool operator==(const Recording &) const = default;
};

std::ostream &operator<<(std::ostream &o, const Recording &r) {
  char s[160];
  std::snprintf(s, sizeof s, "{0x%08X, %u, 0x%08X, %u, %llu}", r.audio_crc, r.frames, r.trace_crc, r.instructions,
                static_cast<unsigned long long>(r.cycles));
  return o << s;
}

// A board driven as the main board drives it, its ring drained once a frame.
class Script {
 public:
  explicit Script(const char *audio_thread) {
    setenv("TVN_AUDIO_THREAD", audio_thread, 1);
    const sound_roms_t &roms = test_sound_roms();
    b_ = en_create(roms.sound, roms.samples);
    unsetenv("TVN_AUDIO_THREAD");
  }
  ~Script() { en_destroy(b_); }
  Script(const Script &) = delete;
  Script &operator=(const Script &) = delete;

  Recording record() {
    g_board = b_;
    g_trace = 0;
    g_instructions = 0;
    m68k_set_instr_hook_callback(trace_instruction);
    run(50 * kMs);  // held in reset: the audio runs alone
    en_set_reset(b_, 0);
    run(300 * kMs);  // the demo: sine, triangle through the echo, a one-shot
    for (int v = 3; v < 32; v += 2) {
      set_voice(v & 3, v & 3, 0x180 + 37 * v, 0x80 + 3 * v, 0xC0 - v);
      command(TR_OP_PLAY, v);
    }
    run(200 * kMs);
    command(TR_OP_DSP_LOAD, TR_DSP_FULL);
    run(400 * kMs);
    command(TR_OP_VOLUME, 0, 0x06, 0x2F);
    command(TR_OP_ACTIVE, 0, 15);
    run(150 * kMs);
    command(TR_OP_DSP_RUN, 0, 0);
    run(100 * kMs);
    command(TR_OP_DSP_RUN, 0, 1);
    command(TR_OP_ACTIVE, 0, 31);
    for (int v = 4; v < 32; v += 3) command(TR_OP_STOP, v);
    command(TR_OP_DSP_LOAD, TR_DSP_ECHO);
    run(400 * kMs);
    en_set_reset(b_, 1);
    run(30 * kMs);
    en_set_reset(b_, 0);
    run(200 * kMs);
    drain();
    m68k_set_instr_hook_callback(nullptr);
    return {crc_, frames_, g_trace, g_instructions, b_->cycles};
  }

  en_board_t *board() const { return b_; }

 private:
  void run(uint64_t cycles) {
    for (uint64_t t = 0; t < cycles; t += kStep) {
      en_run(b_, kStep);
      if ((since_drain_ += kStep) >= kFrame) drain();
    }
  }
  void drain() {
    since_drain_ = 0;
    std::vector<int16_t> block(2 * 8192);
    int n = en_render(b_, block.data(), 8192);
    crc_ = crc_of(block.data(), 2 * static_cast<size_t>(n), crc_);
    frames_ += static_cast<uint32_t>(n);
  }
  void set_voice(int kind, int pair, int fc, int lvol, int rvol) {
    en_dpram_write8(b_, TR_SND_KIND, static_cast<uint8_t>(kind));
    en_dpram_write8(b_, TR_SND_PAIR, static_cast<uint8_t>(pair));
    en_dpram_write8(b_, TR_SND_FC, static_cast<uint8_t>(fc >> 8));
    en_dpram_write8(b_, TR_SND_FC + 1, static_cast<uint8_t>(fc));
    en_dpram_write8(b_, TR_SND_LVOL, static_cast<uint8_t>(lvol));
    en_dpram_write8(b_, TR_SND_RVOL, static_cast<uint8_t>(rvol));
  }
  // Posts a command and runs until the sound program has carried it out.
  void command(int op, int voice, int arg = 0, int arg2 = 0) {
    en_dpram_write8(b_, TR_SND_OP, static_cast<uint8_t>(op));
    en_dpram_write8(b_, TR_SND_VOICE, static_cast<uint8_t>(voice));
    en_dpram_write8(b_, TR_SND_ARG, static_cast<uint8_t>(arg));
    en_dpram_write8(b_, TR_SND_ARG2, static_cast<uint8_t>(arg2));
    const uint8_t seq = static_cast<uint8_t>(en_dpram_read8(b_, TR_SND_SEQ) + 1);
    en_dpram_write8(b_, TR_SND_SEQ, seq);
    for (int ms = 0; ms < 20 && en_dpram_read8(b_, TR_SND_DONE) != seq; ms++) run(kMs);
    EXPECT_EQ(en_dpram_read8(b_, TR_SND_DONE), seq) << "command " << op;
  }

  en_board_t *b_;
  uint64_t since_drain_ = 0;
  uint32_t crc_ = 0, frames_ = 0;
};

// 1.87 s of sound time (89,564 frames at 48 kHz) and 67,067 instructions.
// The instruction times follow the 68000's cycle counts, DIVU's depending
// on its quotient.
constexpr Recording kBoardRecording = {0xBF30E4FF, 89564, 0x44EE1A8D, 67067, 28432920};

TEST(SoundRecording, BoardInlineAndThreaded) {
  Script inline_dsp("0"), threaded("1");
  ASSERT_NE(inline_dsp.board(), nullptr) << "test ROM set";
  EXPECT_FALSE(inline_dsp.board()->has_worker);
  EXPECT_TRUE(threaded.board()->has_worker);
  EXPECT_EQ(inline_dsp.record(), kBoardRecording) << "inline";
  EXPECT_EQ(threaded.record(), kBoardRecording) << "threaded";
}

// ---- The ES5510 on generated programs ----

// A small deterministic generator (xorshift32).
class Random {
 public:
  explicit Random(uint32_t seed) : s_(seed) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  unsigned below(unsigned n) { return next() % n; }

 private:
  uint32_t s_;
};

// Generated instructions mostly read what recent ones wrote, or the inputs,
// so the signal flows from the inputs to the outputs; the rest of their
// operands are the output, MAC, memory, condition and constant registers.
class Generator {
 public:
  Generator(uint32_t seed, unsigned cond_in_8) : r(seed), cond_in_8_(cond_in_8) {}

  uint64_t instruction() {
    const unsigned op = r.below(15);  // END only where the program ends
    const unsigned a = destination(), c = destination();
    const uint64_t w = es5510_instr(operand(), c, operand(), a, op, r.below(16), r.below(8) < cond_in_8_,
                                    r.below(2), r.below(8));
    for (unsigned x : {a, c})
      if (x < 48) live_[n_++ % 4] = static_cast<uint8_t>(x);
    return w;
  }
  unsigned operand() {
    static const uint8_t kSpecial[] = {200, 240, 241, 242, 243, 244, 245, 246,
                                       247, 248, 250, 251, 252, 253, 254, 255};
    switch (r.below(8)) {
      case 0:
      case 1: return 234 + r.below(6);
      case 2: return kSpecial[r.below(sizeof kSpecial)];
      case 3: return r.below(48);
      default: return live_[r.below(4)];
    }
  }
  // Destinations avoid the registers that reconfigure the chip (244, 249).
  unsigned destination() {
    static const uint8_t kSpecial[] = {200, 234, 238, 240, 241, 242, 243, 245, 246, 247, 248, 250, 251, 255};
    return r.below(4) ? r.below(48) : kSpecial[r.below(sizeof kSpecial)];
  }
  unsigned recent() { return live_[(n_ + 3) % 4]; }

  Random r;

 private:
  unsigned cond_in_8_;
  uint8_t live_[4] = {1, 2, 3, 4};
  unsigned n_ = 0;
};

struct ProgramCase {
  const char *name;
  uint32_t seed;
  unsigned length;     // instructions before the END, 160 for none
  unsigned cond_in_8;  // share of conditional instructions
  bool mac_shift_1;
  uint32_t crc;        // of every pass's output pair and of the final state
};

// The state a pass leaves, as bytes, in field order (no padding bytes).
uint32_t state_crc(const es5510_t *d, uint32_t crc) {
  crc = crc_of(d->gpr, 192, crc);
  crc = crc_of(d->dram, 0x100000, crc);
  crc = crc_of(d->ser, 8, crc);
  crc = crc_of(d->dol, 2, crc);
  const uint64_t scalars[] = {d->dil,     static_cast<uint64_t>(d->dol_count), d->dbase,  d->ccr, d->cmr,
                              static_cast<uint64_t>(d->acc), d->mac_overflow, d->mem_mask, d->pipe.pc};
  return crc_of(scalars, sizeof scalars / sizeof scalars[0], crc);
}

// Loads the program through the host interface, as the sound CPU does:
// each instruction with the register of its number.
void host_load(es5510_t *d, const std::vector<uint64_t> &prog, const std::vector<uint32_t> &regs) {
  for (unsigned i = 0; i < prog.size(); i++) {
    for (int k = 0; k < 3; k++) es5510_host_write(d, k, static_cast<uint8_t>(regs[i] >> (16 - 8 * k)));
    for (int k = 0; k < 6; k++) es5510_host_write(d, 3 + k, static_cast<uint8_t>(prog[i] >> (40 - 8 * k)));
    es5510_host_write(d, 224, static_cast<uint8_t>(i));
  }
}

// Writes register r (any number) through the host's write select.
void host_register(es5510_t *d, unsigned r, uint32_t v) {
  for (int k = 0; k < 3; k++) es5510_host_write(d, k, static_cast<uint8_t>(v >> (16 - 8 * k)));
  es5510_host_write(d, 160, static_cast<uint8_t>(r));
}

// 3000 passes over generated inputs; halfway a few instructions are
// rewritten between passes, the first through the host, then directly.
uint32_t run_program(const ProgramCase &c, bool through_host) {
  Generator gen(c.seed, c.cond_in_8);
  Random &r = gen.r;
  std::vector<uint64_t> prog(160);
  std::vector<uint32_t> regs(160);
  const unsigned last = c.length < 160 ? c.length : 159;
  for (uint32_t &g : regs) g = r.next() & 0xFFFFFF;
  for (unsigned i = 0; i < 160; i++) {
    if (i + 2 == last) {  // the pass ends by moving recent results to the outputs
      prog[i] = es5510_instr(255, 255, gen.recent(), 241, 9, 0, false, false, 0);
      prog[i + 1] = es5510_instr(gen.recent(), 240, 255, 255, 9, 0, false, true, 0);
      i++;
    } else if (i == c.length) {
      prog[i] = es5510_instr(255, 255, 255, gen.destination(), 15, r.below(16), false, false, 0);
    } else {
      prog[i] = gen.instruction();
    }
  }
  std::unique_ptr<es5510_t> dsp(new es5510_t);
  es5510_t *d = dsp.get();
  es5510_init(d);
  if (through_host) {
    host_load(d, prog, regs);
  } else {
    for (unsigned i = 0; i < 160; i++) {
      d->instr[i] = prog[i];
      d->gpr[i] = regs[i];
    }
  }
  for (unsigned g = 160; g < 192; g++) host_register(d, g, r.next() & 0xFFFFFF);
  host_register(d, 244, 0x0000FF >> r.below(9));  // memory size
  host_register(d, 245, 0x7FFF + r.below(0x8000));
  host_register(d, 246, r.next() & 0xFFFFFF);
  host_register(d, 247, r.next() & 0xFFFFFF);
  host_register(d, 249, c.mac_shift_1 ? 0x400000 : 0);
  host_register(d, 251, (r.next() & 0xFC) << 16);
  d->halted = 0;

  uint32_t crc = 0;
  for (int pass = 0; pass < 3000; pass++) {
    if (pass == 1500) {
      for (int k = 0; k < 8; k++) {
        uint64_t w = gen.instruction();
        unsigned i = r.below(c.length);
        if (k < 4) {
          for (int b = 0; b < 6; b++) es5510_host_write(d, 3 + b, static_cast<uint8_t>(w >> (40 - 8 * b)));
          es5510_host_write(d, 192, static_cast<uint8_t>(i));
        } else {
          d->instr[i] = w;
        }
      }
    }
    for (int k = 0; k < 6; k++) d->ser[k] = static_cast<int16_t>(r.next());
    es5510_run_frame(d);
    crc = crc_of(d->ser + 6, 2, crc);
  }
  return state_crc(d, crc);
}

const ProgramCase kProgramCases[] = {
    {"full length, unconditional", 0x1234567, 160, 0, false, 0x048CD83B},
    {"ends at 120, half conditional", 0x89ABCDE, 120, 4, false, 0x6AEDAB1D},
    {"ends at 150, mostly conditional, MAC shift 1", 0x2468ACF, 150, 6, true, 0x9800CF9D},
    {"short program of 9", 0x1357BDF, 9, 2, false, 0xD668B1C6},
};

class SoundRecordingEs5510 : public testing::TestWithParam<ProgramCase> {};

TEST_P(SoundRecordingEs5510, GeneratedProgram) {
  const ProgramCase &c = GetParam();
  EXPECT_EQ(run_program(c, false), c.crc) << std::hex << "loaded directly";
  EXPECT_EQ(run_program(c, true), c.crc) << std::hex << "loaded through the host";
}

INSTANTIATE_TEST_SUITE_P(Table, SoundRecordingEs5510, testing::ValuesIn(kProgramCases), case_name<ProgramCase>);

}  // namespace
