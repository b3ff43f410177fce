#include "tests/game/twin_board.h"

#include <algorithm>
#include <cstdio>

#include "board/eeprom93c46.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "native/q7_native.h"
#include "tools/testrom/testrom.h"

namespace {

constexpr uint32_t WRAM = 0x400000;
constexpr uint32_t SHARED = 0xC00000;
constexpr uint32_t SHARED_SIZE = 0x800;
constexpr int SLICE = 1024;

std::string hex6(uint32_t v) {
  char s[8];
  std::snprintf(s, sizeof s, "%06X", v);
  return s;
}

// A cheap generator for the 128 KB of random work RAM of every case.
uint64_t splitmix64(uint64_t &x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

bool on_request(uint32_t addr, const TwinCase &c) {
  uint32_t a = addr & 0xFFFFFF;
  return (a >= TW_REQUEST && a < TW_REQUEST_END) || (a >= c.sp && a < c.sp + 4);
}

// A byte of the RAM shared with the sound board, as the sound CPU would
// leave it: no bus access, so no MMIO write is seen.
void shared_wr(q7_machine_t *m, uint32_t index, uint8_t v) {
  if (m->sound)
    en_dpram_write8(m->sound, index, v);
  else
    m->dpram[index] = v;
}

void poke32(q7_machine_t *m, uint32_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) *q7_ram_ptr(m, at + uint32_t(i)) = uint8_t(v >> (24 - 8 * i));
}

// The supervisor state a case runs in: its condition codes and mask.
uint16_t entry_sr(const TwinCase &c) { return uint16_t((c.sr & 0x071F) | 0x2000); }

}  // namespace

TwinBoard::TwinBoard(int verify) : verify_(verify) {
  if (!b_.ok()) {
    error_ = b_.error();
    return;
  }
  q7_native_set_filter(nullptr, 0, nullptr, 0);
  q7_native_enable(b_.m(), verify);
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

std::string TwinBoard::prepare(const TwinCase &c, uint64_t seed) {
  q7_machine_t *mm = m();
  uint64_t x = ~seed;
  for (size_t i = 0; i < sizeof mm->wram; i += 8) {
    uint64_t v = splitmix64(x);
    std::copy_n(reinterpret_cast<const uint8_t *>(&v), 8, mm->wram + i);
  }
  for (uint32_t i = 0; i < SHARED_SIZE; i += 8) {
    uint64_t v = splitmix64(x);
    for (uint32_t k = 0; k < 8; k++) shared_wr(mm, i + k, uint8_t(v >> (8 * k)));
  }
  for (auto [a, v] : c.ram) {
    uint32_t at = a & 0xFFFFFF;
    if (at >= SHARED && at < SHARED + SHARED_SIZE) {
      shared_wr(mm, at - SHARED, v);
      continue;
    }
    uint8_t *p = q7_ram_ptr(mm, a);
    if (!p || at < WRAM) return "fixture byte outside RAM at " + hex6(a);
    if (on_request(a, c)) return "fixture byte on the request record or the return address at " + hex6(a);
    *p = v;
  }
  // The EEPROM erased, as at power-up, whatever the test ROM's boot or an
  // earlier case left: under verify the native run cannot drive the chip
  // (its port writes are held back), so it reads the idle data-out line,
  // all ones, and only an erased chip reads the same to the twin.
  q7_eeprom_init(&mm->eeprom);
  mm->in_system = c.in_system;
  mm->in_buttons = c.in_buttons;
  mm->in_dirs = c.in_dirs;
  mm->port_latch04 = c.latch04;
  mm->port_latch14 = c.latch14;
  old_rom_.clear();
  for (auto [a, v] : c.rom) {
    if (a >= mm->regions[0].size) return "fixture byte outside ROM at " + hex6(a);
    old_rom_.push_back({a, mm->regions[0].data[a]});
    mm->regions[0].data[a] = v;
  }
  poke32(mm, c.sp, c.ret);
  return "";
}

void TwinBoard::restore_rom() {
  for (auto it = old_rom_.rbegin(); it != old_rom_.rend(); ++it) m()->regions[0].data[it->first] = it->second;
  old_rom_.clear();
}

void TwinBoard::start(uint32_t addr, const TwinCase &c) {
  poke32(m(), TW_ROUTINE, addr);
  for (int i = 0; i < 8; i++) poke32(m(), TW_REGS + 4 * uint32_t(i), c.d[i]);
  for (int i = 0; i < 7; i++) poke32(m(), TW_REGS + 32 + 4 * uint32_t(i), c.a[i]);
  poke32(m(), TW_A7, c.sp);
  uint16_t sr = entry_sr(c);
  *q7_ram_ptr(m(), TW_SR) = uint8_t(sr >> 8);
  *q7_ram_ptr(m(), TW_SR + 1) = uint8_t(sr);
  *q7_ram_ptr(m(), TW_DONE) = 0;
  // A twin that faulted waits in the fault handler's STOP: the next case
  // starts from a reset.
  if (m68k_idle(nullptr, 0)) m68k_pulse_reset();
  m68k_set_reg(M68K_REG_SR, 0x2700);
  m68k_set_reg(M68K_REG_PC, TW_DISPATCH);
}

bool TwinBoard::run_until_done(int cycles) {
  for (int ran = 0; ran < cycles; ran += SLICE) {
    m68k_execute(SLICE);
    // Spinning at TW_RETURN with the flag set: the flag alone is not enough,
    // since a routine that tests the whole work RAM writes it too.
    uint32_t pc = m68k_get_reg(nullptr, M68K_REG_PC);
    if (b_.rd8(TW_DONE) && pc >= TW_RETURN && pc < TW_RETURN + 16) return true;
  }
  return false;
}

void TwinBoard::restart_native() { q7_native_enable(b_.m(), verify_); }

tvn_ctx_t TwinBoard::context(uint32_t addr, const TwinCase &c) {
  tvn_ctx_t ctx{};
  std::copy_n(c.d, 8, ctx.d);
  std::copy_n(c.a, 7, ctx.a);
  ctx.a[7] = c.sp;
  ctx.pc = addr;
  ctx.sr = entry_sr(c);
  return ctx;
}
