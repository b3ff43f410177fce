// Verify mode: run the native routine on a snapshot with its MMIO writes held
// back, put its result aside, restore RAM, let the interpreter run the
// routine for real, and compare the two once the interpreter has returned.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "board/q7.h"
#include "cpu/m68k.h"
#include "native/q7_native.h"
#include "native/q7_native_state.h"

namespace tvn {

uint8_t *pre_ram = nullptr;
tvn_verify_t V;

}  // namespace tvn

using namespace tvn;

namespace {

constexpr uint64_t FIRST_VERIFIED = 300;  // then every entry numbered a multiple of 256
constexpr uint64_t MAX_STEPS = 4'000'000;
constexpr int MAX_PRINTED = 3;            // mismatch messages per routine
constexpr size_t DETAIL_SIZE = 2048;
constexpr size_t DETAIL_APPEND_LIMIT = 1847;
constexpr int RAM_FRAGMENTS = 6;
constexpr int MMIO_LISTED = 6;

tvn_byte_list imm(256);  // the interpreter's MMIO writes during the run

// ---- The RAM image ---------------------------------------------------------

struct ram_region_t {
  uint32_t offset;
  uint32_t base;  // 68k address of the region's first byte
  const char *label;
};

constexpr ram_region_t RAM_REGIONS[] = {
    {0x00000, 0x400000, "wram"}, {0x20000, 0x440000, "pal"},  {0x28000, 0x600000, "spr"},
    {0x38000, 0x610000, "pf"},   {0x44000, 0x61C000, "text"}, {0x46000, 0x61E000, "chr"},
    {0x48000, 0x620000, "line"}, {0x58000, 0x630000, "pivot"},
};

const ram_region_t &region_of(uint32_t k) {
  size_t r = std::size(RAM_REGIONS) - 1;
  while (RAM_REGIONS[r].offset > k) r--;
  return RAM_REGIONS[r];
}

// Work RAM and the video block lie back to back in the record, in image order.
static_assert(offsetof(q7_machine_t, pal) == offsetof(q7_machine_t, wram) + 0x20000);
static_assert(offsetof(q7_machine_t, pivot) + 0x10000 ==
              offsetof(q7_machine_t, wram) + RAM_IMAGE_SIZE);

uint8_t *machine_ram() { return reinterpret_cast<uint8_t *>(G) + offsetof(q7_machine_t, wram); }
void ram_pack(uint8_t *image) { std::memcpy(image, machine_ram(), RAM_IMAGE_SIZE); }
void ram_unpack(const uint8_t *image) { std::memcpy(machine_ram(), image, RAM_IMAGE_SIZE); }

uint8_t *new_image() { return static_cast<uint8_t *>(checked_calloc(RAM_IMAGE_SIZE, 1)); }

void imm_hook(uint32_t address, uint8_t value) { imm.push(address, value); }

void end_verification() {
  G->mmio_write_hook = nullptr;
  std::free(V.native_ram);
  V.native_ram = nullptr;
  V.active = 0;
  refresh_hook_filter();
}

// ---- Comparison ------------------------------------------------------------

// The detail text of one finish: fragments are appended while it is short
// enough; a difference counts whether or not its fragment still fits.
struct detail_t {
  char text[DETAIL_SIZE] = {};
  size_t len = 0;
  bool differs = false;

  __attribute__((format(printf, 2, 3))) void add(const char *fmt, ...) {
    if (len > DETAIL_APPEND_LIMIT) return;
    va_list ap;
    va_start(ap, fmt);
    int w = std::vsnprintf(text + len, DETAIL_SIZE - len, fmt, ap);
    va_end(ap);
    if (w > 0) len += std::min(size_t(w), DETAIL_SIZE - 1 - len);
  }
};

void compare_registers(detail_t &d, const uint32_t interp[TVN_VERIFY_REGS]) {
  const tvn_ctx_t &n = V.native;
  uint32_t native[TVN_VERIFY_REGS];
  for (int r = 0; r < 8; r++) native[r] = n.d[r];
  for (int r = 0; r < 8; r++) native[8 + r] = n.a[r];
  native[16] = n.pc;
  native[17] = n.sr;
  for (int r = 0; r < TVN_VERIFY_REGS; r++) {
    uint32_t mask = V.entry->verify_mask[r];
    if (mask == 0 || ((interp[r] ^ native[r]) & mask) == 0) continue;
    d.differs = true;
    const char *kind = r < 8 ? "D" : r < 15 ? "A" : "R";
    int num = r < 8 ? r : r < 15 ? r - 8 : r;
    d.add(" %s%d interp=%08x native=%08x;", kind, num, interp[r], native[r]);
  }
}

void compare_ram(detail_t &d) {
  uint8_t *now = new_image();
  ram_pack(now);
  const uint32_t lo = V.sp0 - 256, hi = V.sp0 + 8;  // the stack window, ignored
  uint32_t counted = 0;
  constexpr uint32_t BLOCK = 64;  // RAM_IMAGE_SIZE is a multiple of it
  static_assert(RAM_IMAGE_SIZE % BLOCK == 0);
  for (uint32_t k = 0; k < RAM_IMAGE_SIZE; k++) {
    // Equal blocks, nearly all of them, are passed over whole.
    if (k % BLOCK == 0 && std::memcmp(now + k, V.native_ram + k, BLOCK) == 0) {
      k += BLOCK - 1;
      continue;
    }
    if (now[k] == V.native_ram[k]) continue;
    const ram_region_t &r = region_of(k);
    uint32_t x = r.base + (k - r.offset);
    if (lo <= x && x < hi) continue;
    if (++counted <= RAM_FRAGMENTS)
      d.add(" %s[%06x] interp=%02x native=%02x;", r.label, x, now[k], V.native_ram[k]);
  }
  if (counted > RAM_FRAGMENTS) d.add(" (+%u more bytes)", counted - RAM_FRAGMENTS);
  if (counted) d.differs = true;
  std::free(now);
}

void compare_mmio(detail_t &d) {
  if (imm.n != nmmio.n) {
    d.differs = true;
    d.add(" mmio writes interp=%zu native=%zu;", imm.n, nmmio.n);
    for (size_t m = 0; m < imm.n && m < MMIO_LISTED; m++)
      d.add(" i%06x:%02x", imm.items[m].addr, imm.items[m].value);
    d.add(";");
    return;
  }
  for (size_t m = 0; m < imm.n; m++) {
    const tvn_byte_write_t &i = imm.items[m], &n = nmmio.items[m];
    if (i.addr == n.addr && i.value == n.value) continue;
    d.differs = true;
    d.add(" mmio[%zu] interp=%06x:%02x native=%06x:%02x;", m, i.addr, i.value, n.addr, n.value);
    return;
  }
}

void finish() {
  uint32_t interp[TVN_VERIFY_REGS];
  for (int r = 0; r < TVN_VERIFY_REGS; r++) interp[r] = m68k_get_reg(nullptr, r);
  interp[17] &= 0xFFFF;

  detail_t d;
  compare_registers(d, interp);
  compare_ram(d);
  compare_mmio(d);

  tvn_entry_stats_t &e = est[V.index];
  e.verified++;
  bump(gst.verified);
  e.verify_cycles += uint64_t(q7_cycles_now()) - V.start_cycles;
  if (d.differs) {
    e.mismatches++;
    bump(gst.mismatches);
    if (e.mismatches <= MAX_PRINTED)
      std::fprintf(stderr, "VERIFY MISMATCH %06X %s (call %llu, frame %llu):%s\n", V.entry->addr,
                   V.entry->name, (unsigned long long)e.calls,
                   (unsigned long long)G->frame_count, d.text);
  }
  end_verification();
}

}  // namespace

namespace tvn {

void verify_reset(q7_machine_t *next) {
  std::free(V.native_ram);
  V = {};
  if (next->mmio_write_hook == imm_hook) next->mmio_write_hook = nullptr;
}

void verify_start(uint32_t row, tvn_ctx_t *ctx) {
  tvn_entry_stats_t &e = est[row];
  uint64_t n = e.verify_seen++;
  if (n >= FIRST_VERIFIED && (n + 1) % 256 != 0) return;

  const tvn_native_entry_t &entry = tvn_native_table[row];
  const uint32_t sp0 = ctx->a[7];
  ram_pack(pre_ram);
  jbuf.n = 0;
  jactive = 1;
  jmmio = 0;
  nmmio.n = 0;
  suppress_mmio = 1;
  int rc = entry.fn(g_fm, ctx);
  e.calls++;
  bump(gst.calls);
  suppress_mmio = 0;
  jactive = 0;

  if (rc != 0) {
    // Nothing of the native run remains: RAM comes back from the snapshot
    // and its MMIO writes never reached the board.
    ram_unpack(pre_ram);
    e.bailouts++;
    bump(gst.bailouts);
    return;
  }
  V.native_ram = new_image();
  ram_pack(V.native_ram);
  ram_unpack(pre_ram);

  V.active = 1;
  V.entry = &entry;
  V.index = row;
  V.native = *ctx;
  V.sp0 = sp0;
  V.steps = 0;
  V.ret_pc = ctx->pc != entry.addr ? ctx->pc : bus_rd32(sp0);
  V.start_cycles = uint64_t(q7_cycles_now());
  imm.n = 0;
  G->mmio_write_hook = imm_hook;
  refresh_hook_filter();  // the finish is watched at every instruction
}

void verify_watch(uint32_t pc) {
  if (++V.steps > MAX_STEPS) {
    std::fprintf(stderr, "VERIFY TIMEOUT %06X\n", V.entry->addr);
    end_verification();
    return;
  }
  if (pc == V.ret_pc &&
      (V.entry->no_sp_check || m68k_get_reg(nullptr, M68K_REG_A7) == V.native.a[7]))
    finish();
}

}  // namespace tvn

int q7_native_verify_pending() { return int(V.active != 0); }
