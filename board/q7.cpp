/*
 * Runs the board's main CPU in short slices and lets the sound board, the watchdog and the EEPROM
 * catch up after each one. Memory accesses go through direct pages or through the interpreter's
 * callbacks, which pick the sound CPU's bus or the byte decoders rd8 and wr8. Those callbacks
 * carry no machine argument, so attach must name the current machine before the CPU runs. q7_init
 * has to come first, then q7_run_frame once per picture, with cycle overruns carried from one
 * frame to the next.
 */
#include "board/q7.h"

#include <cstdio>
#include <cstring>

#include "board/q7_pages.h"
#include "board/romset.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "native/q7_native.h"

namespace {

// The machine the interpreter's callbacks act on: one per process.
q7_machine_t *G = nullptr;
// The main CPU's direct pages, those of G.
m68k_memory_map main_map;
// The machine main_map was last built for, so that attach rebuilds the pages only when the machine
// changes.
const q7_machine_t *mapped = nullptr;

// Makes m the machine of the callbacks and of the main CPU's pages, which
// must be the current context.
void attach(q7_machine_t *m, bool rebuild = false) {
  G = m;
  // The address comparison cannot tell that a record was loaded again with new ROM buffers, so
  // q7_init forces the rebuild.
  if (rebuild || mapped != m) q7_build_memory_map(m, &main_map);
  mapped = m;
  m68k_set_memory_map(&main_map);
}

// Limits how far the main CPU runs ahead of the sound board: 1000 main cycles are about 939 sound
// cycles.
constexpr int SLICE = 1000;
constexpr int VERIFY_SLICE = 500;
constexpr int VERIFY_SLICES_MAX = 4000;
constexpr int UNMAPPED_REPORTS = 20;

// ---- Sound board behind the callbacks ------------------------------------

void snd_reset(void *ctx, int asserted) { en_set_reset(static_cast<en_board_t *>(ctx), asserted); }
uint8_t snd_dpram_r(void *ctx, uint32_t i) {
  return uint8_t(en_dpram_read8(static_cast<en_board_t *>(ctx), i));
}
void snd_dpram_w(void *ctx, uint32_t i, uint8_t v) {
  en_dpram_write8(static_cast<en_board_t *>(ctx), i, v);
}

// The usual callbacks are recognised by address and skipped: the sound
// board's accessor is called directly.
uint8_t dpram_rd(q7_machine_t *m, uint32_t i) {
  if (m->dpram_read == snd_dpram_r)
    return uint8_t(en_dpram_read8(static_cast<en_board_t *>(m->sound_ctx), i));
  return m->dpram_read ? m->dpram_read(m->sound_ctx, i) : m->dpram[i];
}

void dpram_wr(q7_machine_t *m, uint32_t i, uint8_t v) {
  if (m->dpram_write == snd_dpram_w)
    en_dpram_write8(static_cast<en_board_t *>(m->sound_ctx), i, v);
  else if (m->dpram_write)
    m->dpram_write(m->sound_ctx, i, v);
  else
    m->dpram[i] = v;
}

// ---- Main bus ------------------------------------------------------------

bool in(uint32_t a, uint32_t lo, uint32_t hi) { return a >= lo && a <= hi; }

// Sprite, playfield, text, character, line and pivot RAM: one array from 0x600000.
uint8_t *video_ram(q7_machine_t *m) {
  // Valid for offsets 0 to 0x3FFFF, from spr to the end of pivot; the static_asserts in q7.h keep
  // these arrays free of gaps.
  return reinterpret_cast<uint8_t *>(m) + offsetof(q7_machine_t, spr);
}

// Byte k of I/O port group g (k = a & 3, g = (a >> 2) & 7), most significant first.
uint8_t port_rd(const q7_machine_t *m, uint32_t a) {
  uint32_t v;
  switch ((a >> 2) & 7) {
    case 0: {
      // Bit 0 is masked out of in_system to make room for the EEPROM's data output, and bits 2 and
      // 3 read as 1. The result appears in both bytes 0 and 1 of the group.
      uint32_t s = (m->in_system & 0xFE) | 0x0C | tvn_eeprom_do(&m->eeprom);
      v = s << 24 | s << 16 | m->in_buttons;
      break;
    }
    case 1: v = uint32_t(m->port_latch04) << 16 | 0xFF00 | (m->in_dirs & 0xFF); break;
    case 2:
    case 3: v = 0xFFFF0000; break;
    case 5: v = uint32_t(m->port_latch14) << 16 | 0xFFFF; break;
    default: v = 0xFFFFFFFF; break;
  }
  return uint8_t(v >> (8 * (3 - (a & 3))));
}

// Byte 0 is the high half: 0x1234 with k = 0 and v = 0xAB becomes 0xAB34. Callers pass only k = 0
// or 1.
void set_byte(uint16_t *latch, uint32_t k, uint8_t v) {
  *latch = k == 0 ? uint16_t((*latch & 0x00FF) | v << 8) : uint16_t((*latch & 0xFF00) | v);
}

void port_wr(q7_machine_t *m, uint32_t a, uint8_t v) {
  uint32_t g = (a >> 2) & 7, k = a & 3;
  if (g == 0) {
    // A write to any byte of group 0 arms the watchdog and restarts its count, about 2.96 seconds
    // of main clock. Until the first such write it does not count at all.
    m->wd_armed = 1;
    m->wd_count = Q7_WATCHDOG_CYCLES;
  } else if (g == 1 && k < 2) {
    set_byte(&m->port_latch04, k, v);
  } else if (g == 4 && k == 3) {
    q7_eeprom_write_pins(&m->eeprom, v);
  } else if (g == 5 && k < 2) {
    set_byte(&m->port_latch14, k, v);
  }
}

uint8_t rd8(q7_machine_t *m, uint32_t addr) {
  uint32_t a = addr & 0xFFFFFF;
  if (a < 0x200000) return m->regions[0].data[a];
  // The 128 KB of work RAM appear twice in this range: 0x420010 reads the same byte as 0x400010.
  if (in(a, 0x400000, 0x43FFFF)) return m->wram[a & 0x1FFFF];
  if (in(a, 0x440000, 0x447FFF)) return m->pal[a - 0x440000];
  if (in(a, 0x4A0000, 0x4A001F)) return port_rd(m, a);
  if (in(a, 0x600000, 0x63FFFF)) return video_ram(m)[a - 0x600000];
  if (in(a, 0xC00000, 0xC007FF)) return dpram_rd(m, a - 0xC00000);
  if (m->unmapped_reads < UNMAPPED_REPORTS) {
    m->unmapped_reads++;
    std::fprintf(stderr, "q7: read unmapped %06X\n", a);
  }
  return 0;
}

void wr8(q7_machine_t *m, uint32_t addr, uint8_t v) {
  uint32_t a = addr & 0xFFFFFF;
  if (a < 0x200000) return;
  if (in(a, 0x400000, 0x43FFFF)) {
    m->wram[a & 0x1FFFF] = v;
    return;
  }
  if (in(a, 0x440000, 0x447FFF)) {
    m->pal[a - 0x440000] = v;
    return;
  }
  if (in(a, 0x600000, 0x63FFFF)) {
    video_ram(m)[a - 0x600000] = v;
    return;
  }
  // The hook runs before the write takes effect and also sees unmapped addresses. ROM, work RAM,
  // palette and video RAM writes have already returned above.
  if (m->mmio_write_hook) m->mmio_write_hook(a, v);
  if (in(a, 0x4A0000, 0x4A001F)) {
    port_wr(m, a, v);
  } else if (in(a, 0x660000, 0x66001F)) {
    // A write to 0x660006 gives shift 8 and register 1, so it replaces bits 15-8 and keeps the
    // other three bytes.
    int shift = 8 * (3 - (a & 3));
    uint32_t &r = m->ctrl[(a - 0x660000) >> 2];
    r = (r & ~(0xFFu << shift)) | uint32_t(v) << shift;
  } else if (in(a, 0xC00000, 0xC007FF)) {
    dpram_wr(m, a - 0xC00000, v);
  } else if (in(a, 0xC80000, 0xC80003)) {
    // The address alone decides and the value is ignored: this range releases the sound board's
    // reset, the one at 0xC80100 asserts it. A 32-bit write calls the callback four times.
    if (m->sound_reset) m->sound_reset(m->sound_ctx, 0);
  } else if (in(a, 0xC80100, 0xC80103)) {
    if (m->sound_reset) m->sound_reset(m->sound_ctx, 1);
  }
  // 0x4C0000-0x4C0003 and everything else: ignored.
}

// A CPU access while no board is built (before q7_init, after q7_free) is a
// fault of the caller: reported like an unmapped read, read as 0, written nowhere.
int no_board_reports = 0;
uint32_t no_board(uint32_t address) {
  if (no_board_reports < UNMAPPED_REPORTS) {
    no_board_reports++;
    std::fprintf(stderr, "q7: access %06X with no board\n", address & 0xFFFFFF);
  }
  return 0;
}

uint32_t int_ack(int) {
  // Dropping the line on acknowledge lets each request from q7_run_frame be taken once instead of
  // again when the handler lowers its mask.
  m68k_set_irq(0);
  return M68K_INT_ACK_AUTOVECTOR;
}

// ---- Frame timing --------------------------------------------------------

void watchdog_reset(q7_machine_t *m) {
  // Disarmed until the program writes port group 0 again, so a slow restart is not itself cut
  // short.
  m->wd_armed = 0;
  attach(m);
  m68k_set_irq(0);
  if (m->sound_reset) m->sound_reset(m->sound_ctx, 1);
  q7_eeprom_write_pins(&m->eeprom, 0);
  m68k_pulse_reset();
}

// Runs at least n cycles in slices, keeping the watchdog, the EEPROM's busy
// time and the sound board in step; returns the overrun.
int run_cycles(q7_machine_t *m, int n) {
  // A request of zero or less runs nothing and is handed back as overrun: n = -50 returns 50.
  while (n > 0) {
    int slice = n < SLICE ? n : SLICE;
    uint64_t t0 = tvn_prof_on ? tvn_prof_now() : 0;
    int ran = m68k_execute(slice);
    if (tvn_prof_on) tvn_prof_ns[0] += tvn_prof_now() - t0;
    // Taken and cleared once per slice, so cycles charged by native routines count exactly once.
    uint64_t nat = m->native_cycles;
    m->native_cycles = 0;
    // Without this a CPU that reports no cycles would keep n from falling and the loop from
    // ending.
    if (ran <= 0 && nat == 0) ran = slice;  // no progress still takes time
    int32_t total = int32_t(ran + int32_t(nat));
    n -= total;
    m->total_cycles += total;

    if (m->wd_armed) {
      m->wd_count -= total;
      if (m->wd_count <= 0) watchdog_reset(m);
    }
    // The product needs 64 bits: 1000 cycles give 10^12 before the division and 61,641 ns after
    // it.
    tvn_eeprom_advance(&m->eeprom, uint32_t(int64_t(total) * 1'000'000'000 / Q7_MAIN_CLOCK));

    // Integer clock ratio with the remainder carried, so the sound board gets
    // exactly Q7_SOUND_CLOCK cycles per Q7_MAIN_CLOCK main cycles.
    int64_t acc = int64_t(total) * Q7_SOUND_CLOCK + m->clock_rem;
    // With no remainder, 1000 main cycles give 939 sound cycles and leave 4,749,340. The
    // remainders add up, so the fourth such slice gives 940.
    m->clock_rem = int32_t(acc % Q7_MAIN_CLOCK);
    int k = int(acc / Q7_MAIN_CLOCK);
    if (k >= 1 && m->sound) {
      uint64_t t1 = tvn_prof_on ? tvn_prof_now() : 0;
      en_run(m->sound, k);
      if (tvn_prof_on) tvn_prof_ns[1] += tvn_prof_now() - t1;
    }
  }
  return -n;
}

}  // namespace

// ---- Interpreter memory callbacks ------------------------------------------

uint32_t m68k_read_memory_8(uint32_t address) {
  // Both CPUs share these callbacks, so an active sound CPU must be tested for before G, or its
  // accesses would land on the main bus.
  if (en_board_t *b = en_cpu_active()) return en_cpu_bus.read8(b, address);
  if (!G) return no_board(address);
  return rd8(G, address);
}

uint32_t m68k_read_memory_16(uint32_t address) {
  if (en_board_t *b = en_cpu_active()) return en_cpu_bus.read16(b, address);
  if (!G) return no_board(address);
  uint32_t a = address & 0xFFFFFF;
  // The bound leaves room for a + 1 in ROM. A word at 0x1FFFFF goes through rd8, which decodes its
  // second byte as 0x200000.
  if (a < 0x1FFFFF) return uint32_t(G->regions[0].data[a]) << 8 | G->regions[0].data[a + 1];
  return uint32_t(rd8(G, a)) << 8 | rd8(G, a + 1);
}

uint32_t m68k_read_memory_32(uint32_t address) {
  if (en_board_t *b = en_cpu_active()) return en_cpu_bus.read32(b, address);
  if (!G) return no_board(address);
  uint32_t a = address & 0xFFFFFF;
  // The last long read directly starts at 0x1FFFFC; beyond that each byte is decoded by itself.
  if (a < 0x1FFFFD) {
    const uint8_t *p = G->regions[0].data + a;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }
  return uint32_t(rd8(G, a)) << 24 | uint32_t(rd8(G, a + 1)) << 16 | uint32_t(rd8(G, a + 2)) << 8 |
         rd8(G, a + 3);
}

void m68k_write_memory_8(uint32_t address, uint32_t value) {
  if (en_board_t *b = en_cpu_active()) return en_cpu_bus.write8(b, address, value);
  if (!G) return void(no_board(address));
  wr8(G, address, uint8_t(value));
}

void m68k_write_memory_16(uint32_t address, uint32_t value) {
  if (en_board_t *b = en_cpu_active()) return en_cpu_bus.write16(b, address, value);
  if (!G) return void(no_board(address));
  // The high byte goes first to the lower address, as on the 68k, and wr8 masks each address, so
  // an access past 0xFFFFFF wraps to 0.
  wr8(G, address, uint8_t(value >> 8));
  wr8(G, address + 1, uint8_t(value));
}

void m68k_write_memory_32(uint32_t address, uint32_t value) {
  if (en_board_t *b = en_cpu_active()) return en_cpu_bus.write32(b, address, value);
  if (!G) return void(no_board(address));
  wr8(G, address, uint8_t(value >> 24));
  wr8(G, address + 1, uint8_t(value >> 16));
  wr8(G, address + 2, uint8_t(value >> 8));
  wr8(G, address + 3, uint8_t(value));
}

// ---- Board record ----------------------------------------------------------

int q7_init(q7_machine_t *m, const char *zip_path, char *err, size_t err_size) {
  // Also clears the frame carry, the clock remainder and the region pointers without freeing
  // anything, so a record already built must go through q7_free first.
  std::memset(m, 0, sizeof *m);
  if (tvn_romset_load(m, zip_path, err, err_size) != 0) return -1;
  G = m;
  q7_eeprom_init(&m->eeprom);

  // Needs the ROM set loaded, since the sound board is given the sound program and sample regions.
  m->sound = en_create(m->regions[5].data, m->regions[6].data);
  if (!m->sound) {
    if (err && err_size) std::snprintf(err, err_size, "cannot create sound board");
    tvn_romset_free(m);
    return -1;
  }
  m->sound_ctx = m->sound;
  m->sound_reset = snd_reset;
  m->dpram_read = snd_dpram_r;
  m->dpram_write = snd_dpram_w;

  m->in_buttons = 0xFFFF;
  m->in_dirs = 0xFFFF;
  m->in_system = 0xFE;
  m->port_latch04 = 0;
  m->port_latch14 = 0;

  m68k_init();
  m68k_set_cpu_type(M68K_CPU_TYPE_68EC020);
  m68k_set_int_ack_callback(int_ack);

  // Must precede the reset pulse: a 68k takes its initial stack pointer and program counter from
  // the start of memory.
  attach(m, true);
  std::memset(m->wram, 0, sizeof m->wram);
  m->frame_count = 0;
  m->wd_armed = 0;
  // The sound board stays in reset until the main program writes to 0xC80000-0xC80003.
  m->sound_reset(m->sound_ctx, 1);
  m68k_pulse_reset();
  return 0;
}

void q7_free(q7_machine_t *m) {
  // Destroyed before the ROM set is freed, because it was created with pointers into that set.
  if (m->sound) en_destroy(m->sound);
  m->sound = nullptr;
  tvn_romset_free(m);
  if (G == m) {
    G = nullptr;
    mapped = nullptr;
    m68k_set_memory_map(nullptr);  // its pages are gone with it
  }
}

void q7_run_frame(q7_machine_t *m) {
  attach(m);
  // Both parts make 275,245 cycles, about 58.9 frames a second. A carry of 7 shortens this part to
  // 265,238, and an overrun of 4 here leaves 9,996 for the second.
  int o1 = run_cycles(m, Q7_FRAME_PART1 - m->carry);
  // Extra time while native verification is pending, at most 4000 slices. It is not taken off the
  // frame's budget, but the clocks and the sound board still advance.
  for (int i = 0; i < VERIFY_SLICES_MAX && q7_native_verify_pending(); i++) run_cycles(m, VERIFY_SLICE);
  m68k_set_irq(2);
  m->carry = run_cycles(m, Q7_FRAME_PART2 - o1);
  // Raised after the frame's last slice, so the CPU can take it only when the next run starts.
  m68k_set_irq(3);
  m->frame_count++;
}

uint8_t q7_bus_rd8(q7_machine_t *m, uint32_t addr) { return rd8(m, addr); }

void q7_bus_wr8(q7_machine_t *m, uint32_t addr, uint32_t value) { wr8(m, addr, uint8_t(value)); }

// Must decode like rd8 and wr8, since q7_build_memory_map makes the direct pages from it. ROM also
// yields a pointer, and the map builder is what keeps those pages out of the write table.
uint8_t *q7_ram_ptr(q7_machine_t *m, uint32_t addr) {
  uint32_t a = addr & 0xFFFFFF;
  if (in(a, 0x400000, 0x43FFFF)) return m->wram + (a & 0x1FFFF);
  if (in(a, 0x440000, 0x447FFF)) return m->pal + (a - 0x440000);
  if (in(a, 0x600000, 0x63FFFF)) return video_ram(m) + (a - 0x600000);
  if (a < 0x200000) return m->regions[0].data + a;
  return nullptr;
}

// total_cycles moves only when a slice ends, so the cycles run so far in the current slice are
// added.
int64_t q7_cycles_now() { return G ? G->total_cycles + m68k_cycles_run() : 0; }

int q7_audio_pending(q7_machine_t *m) { return m->sound ? en_audio_pending(m->sound) : 0; }

int q7_audio_render(q7_machine_t *m, int16_t *out, int frames) {
  return m->sound ? en_render(m->sound, out, frames) : 0;
}
