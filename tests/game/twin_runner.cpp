#include "tests/game/twin_runner.h"

#include <cstdio>
#include <map>

#include "native/q7_native.h"

namespace {

// Cycles after which a case has not come back: the verify mode itself gives
// up after 4,000,000 instructions.
constexpr int CASE_CYCLES = 20'000'000;
constexpr int REPORTED = 5;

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
  s += " A7=" + hex(c.sp, 8) + " SR=" + hex(c.sr, 4);
  if (c.ret != TW_RETURN) s += " return=" + hex(c.ret, 6);
  s += "\n  inputs: system=" + hex(c.in_system, 2) + " buttons=" + hex(c.in_buttons, 4) + " dirs=" + hex(c.in_dirs, 4) +
       " latch04=" + hex(c.latch04, 4) + " latch14=" + hex(c.latch14, 4) + "\n";
  return s + describe_bytes("ram", c.ram) + describe_bytes("rom", c.rom);
}

}  // namespace

std::string TwinRunner::run_case(uint32_t addr, const TwinCase &c, uint64_t seed) {
  std::string bad = b_.prepare(c, seed);
  if (!bad.empty()) {
    b_.restore_rom();
    return bad;
  }
  tvn_native_stats_t before, after;
  q7_native_stats(&before);
  b_.start(addr, c);
  bool done = b_.run_until_done(CASE_CYCLES);
  bool pending = q7_native_verify_pending();
  q7_native_stats(&after);
  // A verification that did not finish at the return would hold the verify
  // mode into the next case; a twin stopped in the fault handler would hold
  // it for good, since the verification counts instructions to time out.
  if (pending) b_.restart_native();
  b_.restore_rom();

  if (after.bailouts != before.bailouts) return "the native routine gave up";
  if (!done) return "the twin did not return to TW_RETURN";
  if (pending) return "the verification did not finish at the return: the native routine left another A7 or pc";
  if (after.verified == before.verified) return "not verified: is the routine in the twins' table?";
  if (after.mismatches != before.mismatches) return "mismatch";
  return "";
}

TwinRun TwinRunner::run(const TwinEntry &twin) {
  TwinRun r;
  for (int i = 0; i < twin.cases; i++) {
    TwinCase c = twin_case(twin, i);
    uint64_t seed = twin_seed(twin.addr, i);
    std::string what = run_case(twin.addr, c, seed);
    r.cases++;
    if (what.empty()) continue;
    if (++r.failed <= REPORTED)
      r.report += "case " + std::to_string(i) + " (seed 0x" + hex(seed, 1) + "): " + what + "\n" + describe(c);
  }
  if (r.failed > REPORTED) r.report += "(" + std::to_string(r.failed - REPORTED) + " more failing cases)\n";
  return r;
}
