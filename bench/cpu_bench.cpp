// Interpreter benchmark: the compiled C kernels, looped, on a flat 16 MB
// memory, once as 68EC020 code and once as 68000 code, on one core. The
// memory is mapped as the interpreter's direct pages, as the board maps its
// RAM and ROM; the callbacks serve what crosses a page end.
//
// Instructions and cycles are counted in calibration runs of one and two
// loops with the instruction hook installed (the count of n loops is then
// exact); the timed runs have no hook, so counting costs them nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "bench/cpu_time.h"
#include "cpu/m68k.h"
#include "tests/cpu020/kernels/kernels.h"
#include "tests/cpu020/m68k_image.h"

namespace {

// The memory, with slack past the top for the bytes of a long read at
// 0xFFFFFF.
constexpr uint32_t kMemorySize = 1u << 24;
uint8_t memory[kMemorySize + 4];
m68k_memory_map memory_map;

void map_memory() {
  for (uint32_t i = 0; i < kMemorySize >> M68K_PAGE_SHIFT; ++i)
    memory_map.read[i] = memory_map.write[i] = memory + (i << M68K_PAGE_SHIFT);
  m68k_set_memory_map(&memory_map);
}

inline uint32_t load_be(uint32_t a, int bytes) {
  uint32_t v = 0;
  std::memcpy(&v, memory + a, size_t(bytes));
  return __builtin_bswap32(v) >> (32 - 8 * bytes);
}
inline void store_be(uint32_t a, uint32_t v, int bytes) {
  const uint32_t be = __builtin_bswap32(v << (32 - 8 * bytes));
  std::memcpy(memory + a, &be, size_t(bytes));
}

struct Workload {
  const char *cpu_name;
  unsigned cpu_type;
  const char *image;
  double needed_mhz;  // what the board asks of this CPU
};

struct Counts {
  uint64_t instructions;
  uint64_t cycles;
};

// Calibration state: the hook counts instructions until the image halts
// (or faults, which the results check then reports).
uint32_t halt_pc, fault_pc;
uint64_t hooked_instructions;
bool halted;
int cycles_at_halt;

void count_instruction(uint32_t pc) {
  if (halted) return;
  if (pc == halt_pc || pc == fault_pc) {
    halted = true;
    cycles_at_halt = m68k_cycles_run();
    return;
  }
  ++hooked_instructions;
}

// Slices are short so the self-loop at the halt adds little to a timed run.
constexpr int kSlice = 20000;

void start(const M68kImage &img, unsigned cpu_type, uint32_t loops) {
  std::memset(memory, 0, sizeof memory);
  std::memcpy(memory + img.base, img.bytes.data(), img.bytes.size());
  store_be(img.at("tv_kernel"), TV_ALL_KERNELS, 4);
  store_be(img.at("tv_loops"), loops, 4);
  m68k_init();
  m68k_set_cpu_type(cpu_type);
  map_memory();
  m68k_pulse_reset();
}

Counts calibrate(const M68kImage &img, unsigned cpu_type, uint32_t loops) {
  start(img, cpu_type, loops);
  halt_pc = img.at("tv_halt");
  fault_pc = img.at("tv_fault");
  hooked_instructions = 0;
  halted = false;
  uint64_t cycles = 0;
  m68k_set_instr_hook_callback(count_instruction);
  while (!halted) {
    const int used = m68k_execute(kSlice);
    cycles += uint64_t(halted ? cycles_at_halt : used);
  }
  m68k_set_instr_hook_callback(nullptr);
  return {hooked_instructions, cycles};
}

double timed_run(const M68kImage &img, unsigned cpu_type, uint32_t loops) {
  start(img, cpu_type, loops);
  const uint32_t halt = img.at("tv_halt"), fault = img.at("tv_fault");
  const double t0 = thread_cpu_seconds();
  for (uint32_t pc = 0; pc != halt && pc != fault; pc = m68k_get_reg(nullptr, M68K_REG_PC)) m68k_execute(kSlice);
  return thread_cpu_seconds() - t0;
}

// Checks that the image produced what the host build of the kernels does.
bool results_match(const M68kImage &img) {
  tv_run(tv_kernel_count - 1);  // the last kernel's results stay in memory
  if (load_be(img.at("tv_count"), 4) != tv_count) return false;
  for (uint32_t i = 0; i < tv_count; ++i)
    if (load_be(img.at("tv_results") + 4 * i, 4) != tv_results[i]) return false;
  return true;
}

bool bench(const Workload &w) {
  const M68kImage img = load_m68k_image(std::string(TVN_M68K_IMAGE_DIR "/") + w.image);
  const Counts one = calibrate(img, w.cpu_type, 1);
  const Counts two = calibrate(img, w.cpu_type, 2);
  const Counts per_loop{two.instructions - one.instructions, two.cycles - one.cycles};

  // Enough loops for about a second and a half per timed run.
  const double probe = timed_run(img, w.cpu_type, 1);
  const uint32_t loops = uint32_t(std::clamp(1.5 / std::max(probe, 1e-6), 1.0, 100000.0));
  double best = 1e30;
  for (int run = 0; run < 3; ++run) best = std::min(best, timed_run(img, w.cpu_type, loops));
  if (!results_match(img)) {
    std::fprintf(stderr, "cpu_bench: %s results differ from the host build\n", w.cpu_name);
    return false;
  }

  const double instructions = double(one.instructions) + double(loops - 1) * double(per_loop.instructions);
  const double cycles = double(one.cycles) + double(loops - 1) * double(per_loop.cycles);
  const double mips = instructions / best / 1e6, mcps = cycles / best / 1e6;
  std::printf("%-8s %6u loops  %12.0f instructions  %12.0f cycles  %7.3f s  %7.1f M instructions/s  "
              "%7.1f M cycles/s  (%.1fx the board's %.0f MHz)\n",
              w.cpu_name, loops, instructions, cycles, best, mips, mcps, mcps / w.needed_mhz, w.needed_mhz);
  return true;
}

}  // namespace

uint32_t m68k_read_memory_8(uint32_t a) { return memory[a]; }
uint32_t m68k_read_memory_16(uint32_t a) { return load_be(a, 2); }
uint32_t m68k_read_memory_32(uint32_t a) { return load_be(a, 4); }
void m68k_write_memory_8(uint32_t a, uint32_t v) { memory[a] = uint8_t(v); }
void m68k_write_memory_16(uint32_t a, uint32_t v) { store_be(a, v, 2); }
void m68k_write_memory_32(uint32_t a, uint32_t v) { store_be(a, v, 4); }

int main() {
  std::printf("cpu_bench: C kernels (");
  for (uint32_t k = 0; k < tv_kernel_count; ++k) std::printf("%s%s", k ? ", " : "", tv_kernel_names[k]);
  std::printf(") looped on a flat 16 MB memory, one core.\n"
              "Instructions and cycles counted with the instruction hook in separate calibration runs;\n"
              "the timed runs (best of 3, thread CPU time) have no hook.\n");
  const Workload workloads[] = {
      {"68EC020", M68K_CPU_TYPE_68EC020, "kernels68020", 16.0},
      {"68000", M68K_CPU_TYPE_68000, "kernels68000", 15.0},
  };
  try {
    for (const Workload &w : workloads)
      if (!bench(w)) return 1;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "cpu_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
