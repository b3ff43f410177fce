#include "tests/game/twin_runner.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "cpu/m68k.h"
#include "native/q7_native.h"
#include "tools/testrom/testrom.h"

namespace {

constexpr uint32_t WRAM = 0x400000;
constexpr uint32_t GAME_A5 = 0x408000;
constexpr int SLICE = 1024;
// Cycles after which a case has not come back: the verify mode itself gives
// up after 4,000,000 instructions.
constexpr int CASE_CYCLES = 20'000'000;
constexpr int REPORTED = 5;

std::vector<TwinEntry> &registry() {
  static std::vector<TwinEntry> r;
  return r;
}

std::string hex(uint64_t v, int digits) {
  char s[20];
  std::snprintf(s, sizeof s, "%0*llX", digits, static_cast<unsigned long long>(v));
  return s;
}

// Runs of consecutive addresses, as the last write left them:
// "  ram 4000F6: 12 34 56 78".
std::string describe_bytes(const char *what, const TwinBytes &bytes) {
  constexpr size_t SHOWN = 16;
  std::map<uint32_t, uint8_t> last;
  for (auto [addr, v] : bytes) last[addr] = v;
  std::string s;
  for (auto it = last.begin(); it != last.end();) {
    uint32_t start = it->first;
    std::string run;
    size_t n = 0;
    for (; it != last.end() && it->first == start + n; ++it, ++n)
      if (n < SHOWN) run += " " + hex(it->second, 2);
    if (n > SHOWN) run += " (+" + std::to_string(n - SHOWN) + " bytes)";
    s += std::string("  ") + what + " " + hex(start, 6) + ":" + run + "\n";
  }
  return s;
}

std::string describe(const TwinCase &c) {
  std::string s = " ";
  for (int i = 0; i < 8; i++) s += " D" + std::to_string(i) + "=" + hex(c.d[i], 8);
  s += "\n ";
  for (int i = 0; i < 7; i++) s += " A" + std::to_string(i) + "=" + hex(c.a[i], 8);
  s += " A7=" + hex(c.sp, 8) + " SR=" + hex(c.sr, 4) + "\n";
  return s + describe_bytes("ram", c.ram) + describe_bytes("rom", c.rom);
}

uint64_t case_seed(uint32_t addr, int i) { return uint64_t(addr) << 16 | uint32_t(i); }

bool in_request(uint32_t addr, const TwinCase &c) {
  uint32_t a = addr & 0xFFFFFF;
  return (a >= TW_REQUEST && a < TW_REQUEST_END) || (a >= c.sp && a < c.sp + 4);
}

}  // namespace

bool twin_register(uint32_t addr, int cases, TwinGenerator gen) {
  registry().push_back({addr, cases, gen});
  return true;
}

const std::vector<TwinEntry> &twin_entries() { return registry(); }

const TwinEntry *twin_entry(uint32_t addr) {
  for (const TwinEntry &t : registry())
    if (t.addr == addr) return &t;
  return nullptr;
}

TwinRunner::TwinRunner() {
  if (!b_.ok()) {
    error_ = b_.error();
    return;
  }
  q7_native_set_filter(nullptr, 0, nullptr, 0);
  q7_native_enable(b_.m(), 1);
  if (!b_.boot()) {
    error_ = "the test ROM did not boot";
    return;
  }
  // The main loop polls instead of stopping, so the CPU takes a new pc; the
  // last frame's interrupt is dropped and no frame raises another, so none
  // reaches a case.
  b_.wr8(TR_SPIN, 1);
  b_.run(2);
  m68k_set_irq(0);
  ok_ = true;
}

void TwinRunner::start(uint32_t addr, const TwinCase &c) {
  auto poke32 = [&](uint32_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) *q7_ram_ptr(b_.m(), at + uint32_t(i)) = uint8_t(v >> (24 - 8 * i));
  };
  poke32(TW_ROUTINE, addr);
  for (int i = 0; i < 8; i++) poke32(TW_REGS + 4 * uint32_t(i), c.d[i]);
  for (int i = 0; i < 7; i++) poke32(TW_REGS + 32 + 4 * uint32_t(i), c.a[i]);
  poke32(TW_A7, c.sp);
  uint16_t sr = uint16_t((c.sr & 0x071F) | 0x2000);
  *q7_ram_ptr(b_.m(), TW_SR) = uint8_t(sr >> 8);
  *q7_ram_ptr(b_.m(), TW_SR + 1) = uint8_t(sr);
  *q7_ram_ptr(b_.m(), TW_DONE) = 0;
  poke32(c.sp, TW_RETURN);
  m68k_set_reg(M68K_REG_SR, 0x2700);
  m68k_set_reg(M68K_REG_PC, TW_DISPATCH);
}

bool TwinRunner::run_until_done() {
  for (int ran = 0; ran < CASE_CYCLES; ran += SLICE) {
    m68k_execute(SLICE);
    if (b_.rd8(TW_DONE)) return true;
  }
  return false;
}

std::string TwinRunner::run_case(uint32_t addr, const TwinCase &c, uint64_t seed) {
  q7_machine_t *m = b_.m();
  // Work RAM as random as the case's seed makes it, then the fixture.
  std::mt19937_64 fill(~seed);
  for (size_t i = 0; i < sizeof m->wram; i += 8) {
    uint64_t v = fill();
    std::copy_n(reinterpret_cast<const uint8_t *>(&v), 8, m->wram + i);
  }
  for (auto [a, v] : c.ram) {
    uint8_t *p = q7_ram_ptr(m, a);
    if (!p || (a & 0xFFFFFF) < WRAM) return "fixture byte outside RAM at " + hex(a, 6);
    if (in_request(a, c)) return "fixture byte on the request record or the return address at " + hex(a, 6);
    *p = v;
  }
  TwinBytes old_rom;
  for (auto [a, v] : c.rom) {
    if (a >= m->regions[0].size) return "fixture byte outside ROM at " + hex(a, 6);
    old_rom.push_back({a, m->regions[0].data[a]});
    m->regions[0].data[a] = v;
  }

  tvn_native_stats_t before, after;
  q7_native_stats(&before);
  start(addr, c);
  bool done = run_until_done();
  bool pending = q7_native_verify_pending();
  // A verification that did not finish at the return holds the verify mode
  // until it times out.
  while (q7_native_verify_pending()) m68k_execute(SLICE * 64);
  q7_native_stats(&after);
  for (auto it = old_rom.rbegin(); it != old_rom.rend(); ++it) m->regions[0].data[it->first] = it->second;

  if (after.bailouts != before.bailouts) return "the native routine gave up";
  if (!done) return "the twin did not return to TW_RETURN";
  if (pending) return "the verification did not finish at the return: the native routine left another A7 or pc";
  if (after.verified == before.verified) return "not verified: is the routine in the twins' table?";
  if (after.mismatches != before.mismatches) return "mismatch";
  return "";
}

TwinRun TwinRunner::run(const TwinEntry &twin) {
  TwinRun r;
  testing::internal::CaptureStderr();
  for (int i = 0; i < twin.cases; i++) {
    uint64_t seed = case_seed(twin.addr, i);
    TwinRng rng(seed);
    TwinCase c;
    for (uint32_t &d : c.d) d = rng.next();
    for (uint32_t &a : c.a) a = rng.next();
    c.a[5] = GAME_A5;
    twin.gen(c, rng);
    std::string what = run_case(twin.addr, c, seed);
    r.cases++;
    if (what.empty()) continue;
    if (++r.failed <= REPORTED)
      r.report += "case " + std::to_string(i) + " (seed 0x" + hex(seed, 1) + "): " + what + "\n" + describe(c);
  }
  std::string said = testing::internal::GetCapturedStderr();
  if (r.failed > REPORTED) r.report += "(" + std::to_string(r.failed - REPORTED) + " more failing cases)\n";
  if (r.failed) r.report += "The verify mode said:\n" + said;
  return r;
}
