#include "board/zelkan_en.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "board/en_board.h"
#include "cpu/m68k.h"

int tvn_prof_on = 0;
uint64_t tvn_prof_ns[8] = {};

uint64_t tvn_prof_now() {
  auto t = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(t).count());
}

namespace {

// The board whose CPU context is loaded in the interpreter, only inside en_run.
en_board_t *active_board = nullptr;

constexpr uint64_t kMaxSlice = 128;

// Sound time of a bus access: the CPU's clock plus what the current slice used.
uint64_t now(const en_board_t *b) {
  int ran = m68k_cycles_run();
  return b->cycles + static_cast<uint64_t>(std::max(ran, 0));
}

uint32_t irq_ack(int level) {
  if (level != 6 || !active_board) return M68K_INT_ACK_AUTOVECTOR;
  active_board->duart.acked = 1;
  return active_board->duart.ivr;
}

void update_irq(en_board_t *b) { m68k_set_irq(duart_irq_level(&b->duart)); }

// Runs the sound CPU for one slice. A CPU that reports no progress still
// uses the slice, so en_run always reaches its target.
uint64_t run_cpu(uint64_t slice) {
  uint64_t t0 = tvn_prof_on ? tvn_prof_now() : 0;
  int ran = m68k_execute(static_cast<int>(slice));
  if (tvn_prof_on) tvn_prof_ns[2] += tvn_prof_now() - t0;
  return ran > 0 ? static_cast<uint64_t>(ran) : slice;
}

// The CPU's clock at the end of a slice of at most limit cycles: never past
// target, and at the first cycle at or after the DUART timer's next event.
uint64_t slice_end(const en_board_t *b, uint64_t target, uint64_t limit) {
  uint64_t slice = std::min(target - b->cycles, limit);
  const double due = b->duart.next_event - static_cast<double>(b->cycles);
  if (b->duart.running && static_cast<double>(slice) > due) slice = static_cast<uint64_t>(std::ceil(due));
  return b->cycles + slice;
}

void load_cpu(en_board_t *b) {
  m68k_get_context(b->main_ctx);
  m68k_set_context(b->cpu_ctx);
  active_board = b;
}

void unload_cpu(en_board_t *b) {
  m68k_get_context(b->cpu_ctx);
  active_board = nullptr;
  m68k_set_context(b->main_ctx);
}

// Runs the sound CPU up to target in slices of at most kMaxSlice cycles, its
// interrupt line looked at before each. A CPU asleep in STOP would only use
// the slices up, so its clock jumps instead to the first slice boundary where
// the DUART can wake it (the timer's next event, or the next boundary while a
// transmitter interrupt is still to come), and its context is loaded only
// once it runs.
void run_sound_cpu(en_board_t *b, uint64_t target) {
  if (b->reset_pending) {
    load_cpu(b);
    m68k_pulse_reset();
    b->cycles += run_cpu(1);
    b->reset_pending = 0;
  }
  while (b->cycles < target) {
    sync_duart(&b->duart, b->cycles);
    const unsigned level = duart_irq_level(&b->duart);
    const bool loaded = active_board == b;
    if (loaded) m68k_set_irq(level);
    if (m68k_idle(loaded ? nullptr : b->cpu_ctx, level)) {
      const bool tx_ahead = duart_tx_irq_ahead(&b->duart, b->cycles);
      b->cycles = slice_end(b, target, tx_ahead ? kMaxSlice : target - b->cycles);
      continue;
    }
    if (!loaded) {
      load_cpu(b);
      m68k_set_irq(level);
    }
    b->cycles += run_cpu(slice_end(b, target, kMaxSlice) - b->cycles);
  }
  if (active_board == b) unload_cpu(b);
}

// --- devices on the sound bus ---

uint16_t es5505_reg_read(en_board_t *b, int r) {
  sync_audio(b, now(b));
  return es5505_read(&b->es5505, r);
}

void es5505_reg_write(en_board_t *b, int r, uint16_t v, uint16_t mask) {
  uint64_t t = now(b);
  sync_audio(b, t);
  uint8_t before = b->es5505.active;
  es5505_write(&b->es5505, r, v, mask);
  if (b->es5505.active != before) b->next_sample_time = t * 48000 + sample_period(b->es5505.active);
}

uint8_t es5510_reg_read(en_board_t *b, int r) {
  sync_audio(b, now(b));
  if (r <= 17) dsp_drain(b);  // the latches must reflect every queued host write
  return es5510_host_read(&b->es5510, r);
}

uint8_t duart_reg_read(en_board_t *b, int r) {
  uint8_t v = duart_read(&b->duart, r, now(b));
  if (r == DUART_CLR_OPR) update_irq(b);
  return v;
}

void duart_reg_write(en_board_t *b, int r, uint8_t v) {
  uint64_t t = now(b);
  bool output_port = r == DUART_SET_OPR || r == DUART_CLR_OPR;
  if (output_port) sync_audio(b, t);
  duart_write(&b->duart, r, v, t);
  update_irq(b);
  if (output_port) dsp_queue_halt(b, duart_dsp_halt(&b->duart));
}

bool in(uint32_t a, uint32_t lo, uint32_t end) { return a >= lo && a < end; }
bool is_ram(uint32_t a) { return a < 0x040000 || a >= 0xFF0000; }
bool is_rom(uint32_t a) { return in(a, 0xC00000, 0xC80000); }
bool is_es5505(uint32_t a) { return in(a, 0x200000, 0x200020); }

// --- the sound bus ---

uint32_t bus_read8(en_board_t *b, uint32_t address) {
  uint32_t a = address & 0xFFFFFF;
  bool odd = a & 1;
  if (is_ram(a)) return b->ram[a & 0xFFFF];
  if (is_rom(a)) return b->rom[a - 0xB00000];
  if (in(a, 0x140000, 0x141000)) return odd ? 0xFF : b->dpram[(a - 0x140000) >> 1];
  if (is_es5505(a)) {
    uint16_t v = es5505_reg_read(b, static_cast<int>((a - 0x200000) >> 1));
    return odd ? v & 0xFF : v >> 8;
  }
  if (in(a, 0x260000, 0x260200)) return odd ? es5510_reg_read(b, static_cast<int>((a - 0x260000) >> 1)) : 0xFF;
  if (in(a, 0x280000, 0x280020)) return odd ? duart_reg_read(b, static_cast<int>((a - 0x280000) >> 1)) : 0xFF;
  return 0xFF;
}

void bus_write8(en_board_t *b, uint32_t address, uint32_t value) {
  uint32_t a = address & 0xFFFFFF;
  uint8_t v = static_cast<uint8_t>(value);
  bool odd = a & 1;
  if (is_ram(a)) {
    b->ram[a & 0xFFFF] = v;
  } else if (in(a, 0x140000, 0x141000)) {
    if (!odd) b->dpram[(a - 0x140000) >> 1] = v;
  } else if (is_es5505(a)) {
    int r = static_cast<int>((a - 0x200000) >> 1);
    if (odd)
      es5505_reg_write(b, r, v, 0x00FF);
    else
      es5505_reg_write(b, r, static_cast<uint16_t>(v << 8), 0xFF00);
  } else if (in(a, 0x260000, 0x260200)) {
    if (odd) {
      sync_audio(b, now(b));
      dsp_queue_host_write(b, static_cast<uint8_t>((a - 0x260000) >> 1), v);
    }
  } else if (in(a, 0x280000, 0x280020)) {
    if (odd) duart_reg_write(b, static_cast<int>((a - 0x280000) >> 1), v);
  } else if (in(a, 0x300000, 0x300040)) {
    if (odd) {
      sync_audio(b, now(b));
      b->es5505.bank[(a - 0x300000) >> 1] = v & 3;
    }
  } else if (in(a, 0x340000, 0x340004)) {
    if (!odd) {
      sync_audio(b, now(b));
      en_volume_write(b, a - 0x340000, v);
    }
  }
}

uint32_t bus_read16(en_board_t *b, uint32_t address) {
  uint32_t a = address & 0xFFFFFF;
  if (!(a & 1) && is_ram(a)) return b->ram[a & 0xFFFF] << 8 | b->ram[(a + 1) & 0xFFFF];
  if (!(a & 1) && is_rom(a)) return b->rom[a - 0xB00000] << 8 | b->rom[a - 0xB00000 + 1];
  if (is_es5505(a)) return es5505_reg_read(b, static_cast<int>((a - 0x200000) >> 1));
  return bus_read8(b, a) << 8 | bus_read8(b, a + 1);
}

void bus_write16(en_board_t *b, uint32_t address, uint32_t value) {
  uint32_t a = address & 0xFFFFFF;
  if (!(a & 1) && is_ram(a)) {
    b->ram[a & 0xFFFF] = static_cast<uint8_t>(value >> 8);
    b->ram[(a + 1) & 0xFFFF] = static_cast<uint8_t>(value);
  } else if (is_es5505(a)) {
    es5505_reg_write(b, static_cast<int>((a - 0x200000) >> 1), static_cast<uint16_t>(value), 0xFFFF);
  } else {
    bus_write8(b, a, value >> 8);
    bus_write8(b, a + 1, value);
  }
}

uint32_t bus_read32(en_board_t *b, uint32_t a) { return bus_read16(b, a) << 16 | bus_read16(b, a + 2); }

void bus_write32(en_board_t *b, uint32_t a, uint32_t v) {
  bus_write16(b, a, v >> 16);
  bus_write16(b, a + 2, v & 0xFFFF);
}

void bus_write32_pd(en_board_t *b, uint32_t a, uint32_t v) {
  bus_write16(b, a + 2, v & 0xFFFF);
  bus_write16(b, a, v >> 16);
}

// The pages the interpreter may access without the bus: RAM and its mirrors
// (read and write) and ROM (read). They have no device behind them, so
// nothing needs to see those accesses.
void build_memory_map(en_board_t *b) {
  for (uint32_t i = 0; i < (1u << (24 - M68K_PAGE_SHIFT)); i++) {
    const uint32_t a = i << M68K_PAGE_SHIFT;
    uint8_t *ram = is_ram(a) ? b->ram + (a & 0xFFFF) : nullptr;
    b->map.read[i] = ram ? ram : is_rom(a) ? b->rom + (a - 0xB00000) : nullptr;
    b->map.write[i] = ram;
  }
}

void free_board(en_board_t *b) {
  delete[] static_cast<uint8_t *>(b->main_ctx);
  delete[] static_cast<uint8_t *>(b->cpu_ctx);
  delete b;
}

// TVN_AUDIO_THREAD unset or non-zero: the ES5510 runs on its own thread.
bool worker_wanted() {
  const char *env = std::getenv("TVN_AUDIO_THREAD");
  return !env || std::atoi(env) != 0;
}

}  // namespace

const en_bus_t en_cpu_bus = {bus_read8,   bus_read16,  bus_read32,    bus_write8,
                             bus_write16, bus_write32, bus_write32_pd};

en_board_t *en_create(const uint8_t *sound_rom, const uint8_t *sample_rom) {
  if (!sound_rom || !sample_rom || active_board) return nullptr;
  en_board_t *b = new (std::nothrow) en_board_t();
  if (!b) return nullptr;
  const unsigned ctx_size = m68k_context_size();
  b->cpu_ctx = new (std::nothrow) uint8_t[ctx_size]();
  b->main_ctx = new (std::nothrow) uint8_t[ctx_size]();
  if (!b->cpu_ctx || !b->main_ctx) {
    free_board(b);
    return nullptr;
  }

  // Build the sound CPU's context without disturbing the one loaded now.
  b->rom = sound_rom;
  build_memory_map(b);
  m68k_get_context(b->main_ctx);
  m68k_set_context(b->cpu_ctx);
  m68k_init();
  m68k_set_cpu_type(M68K_CPU_TYPE_68000);
  m68k_set_int_ack_callback(irq_ack);
  m68k_set_memory_map(&b->map);
  m68k_get_context(b->cpu_ctx);
  m68k_set_context(b->main_ctx);

  // The reset vectors sit where the CPU fetches them on reset.
  std::memcpy(b->ram, sound_rom + 0x100000, 8);

  es5505_init(&b->es5505, sample_rom);
  es5510_init(&b->es5510);
  duart_init(&b->duart);
  b->in_reset = 1;
  b->gain[0] = b->gain[1] = 3.125;
  b->next_sample_time = sample_period(b->es5505.active);
  std::fill(std::begin(b->vol_reg), std::end(b->vol_reg), uint16_t{0x7F});

  if (worker_wanted()) dsp_start(b);
  return b;
}

void en_destroy(en_board_t *b) {
  if (!b) return;
  if (b->has_worker) dsp_stop(b);
  free_board(b);
}

void en_set_reset(en_board_t *b, int level) {
  uint8_t held = level ? 1 : 0;
  if (held == b->in_reset) return;
  b->in_reset = held;
  b->reset_pending = 1 - held;
  // The CPU's clock stands still while held and jumps to the board's time on
  // every change, so no time is owed or run twice.
  b->cycles = b->run_target;
}

int en_run(en_board_t *b, int n) {
  if (n <= 0 || active_board) return 0;
  const uint64_t target = b->run_target + static_cast<uint64_t>(n);
  if (!b->in_reset && b->cycles < target) run_sound_cpu(b, target);

  sync_duart(&b->duart, target);
  uint64_t t0 = tvn_prof_on ? tvn_prof_now() : 0;
  sync_audio(b, target);
  if (tvn_prof_on) tvn_prof_ns[3] += tvn_prof_now() - t0;
  b->run_target = target;
  return n;
}

uint32_t en_dpram_read8(en_board_t *b, uint32_t i) { return i < sizeof b->dpram ? b->dpram[i] : 0xFFFFFFFF; }

void en_dpram_write8(en_board_t *b, uint32_t i, uint8_t v) {
  if (i < sizeof b->dpram) b->dpram[i] = v;
}

en_board_t *en_cpu_active() { return active_board; }
