/*
 * Runs each table row twice from the same random state, once as a helper and once as a single
 * interpreted 68k instruction, and reports any difference. expect_agreement draws registers,
 * operand and memory from a seed, then runs the helper, saves its memory, restores the starting
 * bytes and runs the interpreter. Both sides work on the same flat memory, so this order of save
 * and restore is what keeps them apart.
 */
#include "tests/native/helper_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cpu/m68k.h"
#include "tests/cpu/flat_memory.h"
#include "tests/cpu/test_machine.h"

namespace diff {

namespace {

constexpr uint32_t kIllegal = 0x4AFC;  // ends up in a handler if a second instruction runs
constexpr int kReportsPerRow = 5;

using Bytes = std::array<uint8_t, kDataSize>;

// One side's outcome. The memory is a copy, because the other side's run overwrites the flat
// memory.
struct Side {
  tvn_ctx_t ctx;
  Bytes mem;
};

void save(Bytes &b) { std::memcpy(b.data(), flat_memory::ram + kData, kDataSize); }
void restore(const Bytes &b) { std::memcpy(flat_memory::ram + kData, b.data(), kDataSize); }

// "add d1,d0" of 8 bits: "add.b d1,d0".
std::string label(const HelperCase &row) {
  std::string_view name = row.name;
  if (!row.bits) return std::string(name);
  // Without a space the cut falls at the end and the suffix is simply appended, as in "nop" giving
  // "nop.w".
  size_t cut = std::min(name.find(' '), name.size());
  const char *suffix = row.bits == 8 ? ".b" : row.bits == 16 ? ".w" : ".l";
  return std::string(name.substr(0, cut)) + suffix + std::string(name.substr(cut));
}

// The seed of one case: the row's label, the CPU and the case number, so a
// row keeps its cases when the tables change.
uint64_t case_seed(const std::string &label, unsigned cpu_type, int trial) {
  // A 64-bit FNV-1a hash of the label. The trial is multiplied by an odd constant, which keeps the
  // seeds of one row and CPU distinct.
  uint64_t h = 0xCBF29CE484222325u;
  for (char ch : label) h = (h ^ uint8_t(ch)) * 0x100000001B3u;
  return h ^ (uint64_t(cpu_type) << 56) ^ (uint64_t(trial) * 0x9E3779B97F4A7C15u);
}

// An even address at least 128 bytes inside the data area: room for the
// largest MOVEM and displacement on either side.
uint32_t data_pointer(Rng &rng) {
  // The offset runs from 128 to 894, since below(384) gives at most 383.
  return (kData + 128 + 2 * rng.below((kDataSize - 256) / 2)) | rng.below(256) << 24;
}

tvn_ctx_t random_registers(Rng &rng) {
  tvn_ctx_t c{};
  for (uint32_t &d : c.d) d = rng.operand();
  for (uint32_t &a : c.a) a = data_pointer(rng);
  c.sr = uint16_t(0x2000 | rng.below(8) << 8 | rng.below(32));  // supervisor, any mask and flags
  return c;
}

// The instruction at the test machine's code address, one step from `in`.
tvn_ctx_t interpret(const enc::Code &code, const tvn_ctx_t &in) {
  uint32_t at = TestMachine::kCode;
  for (unsigned i = 0; i < code.n; i++, at += 2) flat_memory::poke16(at, code.w[i]);
  flat_memory::poke16(at, kIllegal);
  m68k_set_reg(M68K_REG_SR, in.sr);  // first: it picks the stack pointer A7 stands for
  for (int n = 0; n < 8; n++) {
    m68k_set_reg(M68K_REG_D0 + n, in.d[n]);
    m68k_set_reg(M68K_REG_A0 + n, in.a[n]);
  }
  m68k_set_reg(M68K_REG_PC, TestMachine::kCode);
  // The first instruction uses up a budget of one cycle, so exactly one runs.
  m68k_execute(1);
  tvn_ctx_t out{};
  for (int n = 0; n < 8; n++) {
    out.d[n] = TestMachine::reg(M68K_REG_D0 + n);
    out.a[n] = TestMachine::reg(M68K_REG_A0 + n);
  }
  out.pc = TestMachine::pc();
  out.sr = uint16_t(TestMachine::sr());
  return out;
}

std::string registers(const char *label, const tvn_ctx_t &c) {
  std::string s = label;
  char buf[16];
  for (int n = 0; n < 16; n++) {
    std::snprintf(buf, sizeof buf, " %c%d=%08X", n < 8 ? 'D' : 'A', n & 7, n < 8 ? c.d[n] : c.a[n - 8]);
    s += buf;
  }
  std::snprintf(buf, sizeof buf, " SR=%04X\n", c.sr);
  return s + buf;
}

// What differs between the two sides, empty when they agree.
std::string differences(const HelperCase &row, const tvn_ctx_t &in, const Side &h, const Side &i,
                        uint32_t next_pc) {
  std::string d;
  char buf[96];
  if (std::memcmp(h.ctx.d, i.ctx.d, sizeof h.ctx.d) || std::memcmp(h.ctx.a, i.ctx.a, sizeof h.ctx.a))
    d += " registers";
  // Bits inside the mask must match the interpreter; bits outside it must still equal the input,
  // whatever the interpreter did with them.
  if ((h.ctx.sr ^ i.ctx.sr) & row.compared) d += " flags";
  if ((h.ctx.sr ^ in.sr) & ~row.compared) d += " flags-not-kept";
  // Only the interpreter's PC is checked: a wrong one means that the instruction tested was not
  // the one intended.
  if (i.ctx.pc != next_pc) {
    std::snprintf(buf, sizeof buf, " pc=%08X(want %08X: exception or wrong encoding)", i.ctx.pc, next_pc);
    d += buf;
  }
  int shown = 0;
  for (uint32_t n = 0; n < kDataSize; n++) {
    if (h.mem[n] == i.mem[n]) continue;
    if (shown++ < 8) {
      std::snprintf(buf, sizeof buf, " [%06X] helper %02X interpreter %02X", kData + n, h.mem[n], i.mem[n]);
      d += buf;
    }
  }
  return d;
}

}  // namespace

uint32_t Rng::operand() {
  static constexpr uint32_t kEdges[] = {0,       1,          2,          0x0F,      0x7F,   0x80,
                                        0x99,    0x9A,       0xFF,       0x7FFF,    0x8000, 0xFFFF,
                                        0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  uint32_t v = uint32_t(next()), edge = kEdges[below(std::size(kEdges))];
  // With v = 0x12345678 and edge = 0x80 the four cases give 0x00000080, 0x12345680, 0x12340080 and
  // v itself.
  switch (below(4)) {
    case 0: return edge;
    case 1: return (v & 0xFFFFFF00) | (edge & 0xFF);
    case 2: return (v & 0xFFFF0000) | (edge & 0xFFFF);
    default: return v;
  }
}

void expect_agreement(unsigned cpu_type, std::span<const HelperCase> rows, int trials) {
  TestMachine machine(cpu_type);
  const char *cpu = cpu_type == M68K_CPU_TYPE_68000 ? "68000" : "68EC020";
  // An empty record will do, as the flat memory's access functions ignore this argument.
  q7mem_t board{};
  for (const HelperCase &row : rows) {
    if (row.only_68020 && cpu_type == M68K_CPU_TYPE_68000) continue;
    const std::string name = label(row);
    int failures = 0;
    for (int t = 0; t < trials; t++) {
      uint64_t seed = case_seed(name, cpu_type, t);
      Rng rng(seed);
      tvn_ctx_t in = random_registers(rng);
      uint32_t k = uint32_t(rng.next());
      for (uint32_t n = 0; n < kDataSize; n++) flat_memory::ram[kData + n] = uint8_t(rng.next());
      // This comes after the random fill, so a row can change registers and memory, and before the
      // save, so both sides start from its changes.
      if (row.operands) row.operands(rng, in, k);
      Bytes before;
      save(before);

      Side h{in, {}};
      row.helper(&board, &h.ctx, k);
      save(h.mem);
      restore(before);

      enc::Code code = row.code(in, k);
      // next_pc may read memory, so it has to run on the restored bytes, before the interpreter
      // changes them.
      uint32_t next_pc = row.next_pc ? row.next_pc(in, k) : TestMachine::kCode + code.bytes();
      Side i{interpret(code, in), {}};
      save(i.mem);

      std::string d = differences(row, in, h, i, next_pc);
      if (d.empty()) continue;
      // With 12 failures in a row, five are printed in full and the count below covers the rest.
      if (++failures <= kReportsPerRow)
        ADD_FAILURE() << name << " on the " << cpu << ", seed 0x" << std::hex << seed << ", k 0x" << k << ":"
                      << d << "\n"
                      << registers("  in:         ", in) << registers("  helper:     ", h.ctx)
                      << registers("  interpreter:", i.ctx);
    }
    if (failures > kReportsPerRow)
      ADD_FAILURE() << name << " on the " << cpu << ": " << failures << " of " << trials << " cases disagree";
  }
}

// GoogleTest joins suites and instantiations at start-up, so this also serves HelperDiff tests in
// other source files.
INSTANTIATE_TEST_SUITE_P(Cpu, HelperDiff, testing::Values(M68K_CPU_TYPE_68000, M68K_CPU_TYPE_68EC020),
                         [](const testing::TestParamInfo<unsigned> &p) {
                           return p.param == M68K_CPU_TYPE_68000 ? "M68000" : "M68EC020";
                         });

}  // namespace diff
