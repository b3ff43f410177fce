/*
 * Builds a machine with synthetic memory, lets a test place big-endian data in it, and runs one
 * native routine against it. A test sets up ROM and RAM, takes registers from context() and passes
 * them to call(), which returns the changed RAM bytes and the logged MMIO writes. context() itself
 * writes the return address to RAM, so it must run before call() takes its snapshot. The MMIO hook
 * reaches the current result through a file-level pointer, so calls cannot nest.
 */
#include "tests/game/routine_board.h"

#include <iterator>

#include "native/q7_native.h"
#include "native/q7mem_shim.h"

namespace {

struct ram_region {
  uint32_t base, size;
};
// These regions are both patterned at the start and compared after a call; a write outside them
// never shows up in CallResult::changed.
constexpr ram_region RAM[] = {{0x400000, 0x20000}, {0x440000, 0x8000}, {0x600000, 0x40000}};

std::vector<std::pair<uint32_t, uint8_t>> *mmio_log = nullptr;
void record_mmio(uint32_t addr, uint8_t v) {
  if (mmio_log) mmio_log->push_back({addr, v});
}

// For example, 0x413008 gives 0x08 ^ 0x30 ^ 0x5A = 0x62.
uint8_t pattern(uint32_t addr) { return uint8_t(addr ^ (addr >> 8) ^ 0x5A); }

}  // namespace

void put16(Bytes &b, uint32_t addr, uint16_t v) {
  b[addr] = uint8_t(v >> 8);
  b[addr + 1] = uint8_t(v);
}
void put32(Bytes &b, uint32_t addr, uint32_t v) {
  put16(b, addr, uint16_t(v >> 16));
  put16(b, addr + 2, uint16_t(v));
}

RoutineBoard::RoutineBoard() : m_(std::make_unique<q7_machine_t>()), rom_(0x200000, 0xEE) {
  // The machine points into rom_, so the vector must never be resized.
  m_->regions[0] = {rom_.data(), rom_.size()};
  for (const ram_region &r : RAM)
    for (uint32_t a = r.base; a < r.base + r.size; a++) *q7_ram_ptr(m(), a) = pattern(a);
  q7_native_enable(m(), 0);
}

RoutineBoard::~RoutineBoard() { m_->mmio_write_hook = nullptr; }

// at() throws for an address past the 2 MB of ROM.
void RoutineBoard::rom8(uint32_t addr, uint8_t v) { rom_.at(addr) = v; }
void RoutineBoard::rom16(uint32_t addr, uint16_t v) {
  rom8(addr, uint8_t(v >> 8));
  rom8(addr + 1, uint8_t(v));
}
void RoutineBoard::rom32(uint32_t addr, uint32_t v) {
  rom16(addr, uint16_t(v >> 16));
  rom16(addr + 2, uint16_t(v));
}

void RoutineBoard::poke8(uint32_t addr, uint8_t v) { *q7_ram_ptr(m(), addr) = v; }
void RoutineBoard::poke16(uint32_t addr, uint16_t v) {
  poke8(addr, uint8_t(v >> 8));
  poke8(addr + 1, uint8_t(v));
}
void RoutineBoard::poke32(uint32_t addr, uint32_t v) {
  poke16(addr, uint16_t(v >> 16));
  poke16(addr + 2, uint16_t(v));
}
void RoutineBoard::fill(uint32_t addr, uint32_t size, uint8_t v) {
  for (uint32_t i = 0; i < size; i++) poke8(addr + i, v);
}
void RoutineBoard::shared16(uint32_t addr, uint16_t v) {
  // The mask keeps both bytes inside the 2 KB area, so a word at 0xC007FF wraps to its start.
  m_->dpram[(addr - 0xC00000) & 0x7FF] = uint8_t(v >> 8);
  m_->dpram[(addr + 1 - 0xC00000) & 0x7FF] = uint8_t(v);
}
uint8_t RoutineBoard::peek8(uint32_t addr) { return q7_bus_rd8(m(), addr); }
uint16_t RoutineBoard::peek16(uint32_t addr) { return uint16_t(peek8(addr) << 8 | peek8(addr + 1)); }
uint32_t RoutineBoard::peek32(uint32_t addr) { return uint32_t(peek16(addr)) << 16 | peek16(addr + 2); }

// Must run before the call, since it compares with RAM as it stands.
Bytes RoutineBoard::changes(const Bytes &writes) {
  Bytes out;
  for (const auto &[addr, v] : writes)
    if (peek8(addr) != v) out[addr] = v;
  return out;
}

tvn_ctx_t RoutineBoard::context(uint32_t entry, uint32_t stack) {
  tvn_ctx_t c{};
  for (int n = 0; n < 8; n++) {
    c.d[n] = 0xD0D0D0D0 + n;
    c.a[n] = 0xA0A0A0A0 + n;
  }
  c.a[5] = 0x408000;
  // Leaves room for the return address; a routine that pops it ends with A7 equal to stack.
  c.a[7] = stack - 4;
  poke32(c.a[7], SENTINEL_RETURN);
  c.pc = entry;
  c.sr = 0x2000;
  return c;
}

CallResult RoutineBoard::call(tvn_native_fn fn, tvn_ctx_t &ctx) {
  std::vector<std::vector<uint8_t>> before;
  for (const ram_region &r : RAM) before.emplace_back(q7_ram_ptr(m(), r.base), q7_ram_ptr(m(), r.base) + r.size);
  CallResult out;
  mmio_log = &out.mmio;
  m_->mmio_write_hook = record_mmio;
  out.rc = fn(tvn_native_fm(), &ctx);
  m_->mmio_write_hook = nullptr;
  mmio_log = nullptr;
  for (size_t i = 0; i < std::size(RAM); i++)
    for (uint32_t k = 0; k < RAM[i].size; k++) {
      uint8_t now = *q7_ram_ptr(m(), RAM[i].base + k);
      // Only final values count: a byte rewritten with its old value, or changed and restored, is
      // not reported.
      if (now != before[i][k]) out.changed[RAM[i].base + k] = now;
    }
  return out;
}
