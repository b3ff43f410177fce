// The C kernels run on the interpreter, as 68020 code and as 68000 code,
// must report exactly what the same source reports when built for the host.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "cpu/m68k.h"
#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/kernels/kernels.h"
#include "tests/cpu020/run020.h"

namespace {

using flat_memory::peek16;
using flat_memory::peek32;

// Far more than any kernel needs on either CPU.
constexpr int64_t kCycleLimit = 400'000'000;

class CompiledKernel : public ::testing::TestWithParam<std::tuple<unsigned, uint32_t>> {};

// Runs kernel on memory through the callbacks (map null) or mapped as map.
void expect_host_results(unsigned cpu_type, uint32_t kernel, const m68k_memory_map *map) {
  const M68kImage &img =
      run020::image(cpu_type == M68K_CPU_TYPE_68EC020 ? "kernels68020" : "kernels68000");
  flat_memory::clear();
  run020::place(img);
  flat_memory::poke32(img.at("tv_kernel"), kernel);
  flat_memory::poke32(img.at("tv_loops"), 1);
  m68k_init();
  m68k_set_cpu_type(cpu_type);
  m68k_set_memory_map(map);
  m68k_pulse_reset();

  const uint32_t halt = img.at("tv_halt"), fault = img.at("tv_fault");
  const uint32_t stop = run020::run_until({halt, fault}, kCycleLimit, 100000);
  ASSERT_NE(stop, 0u) << "no stop within the cycle limit, pc " << std::hex
                      << m68k_get_reg(nullptr, M68K_REG_PC);
  if (stop == fault) {
    const uint32_t sp = m68k_get_reg(nullptr, M68K_REG_A7);
    // The 68000's group 1/2 frame is SR, PC; the 68020 adds the vector word.
    FAIL() << "exception taken: stacked pc " << std::hex << peek32(sp + 2) << ", format/vector word "
           << peek16(sp + 6);
  }

  tv_run(kernel);
  ASSERT_EQ(peek32(img.at("tv_count")), tv_count);
  const uint32_t results = img.at("tv_results");
  for (uint32_t i = 0; i < tv_count; ++i)
    ASSERT_EQ(peek32(results + 4 * i), tv_results[i]) << "result " << i << " of " << tv_count;
}

TEST_P(CompiledKernel, MatchesHostBuild) {
  const auto [cpu_type, kernel] = GetParam();
  expect_host_results(cpu_type, kernel, nullptr);
}

TEST_P(CompiledKernel, MatchesHostBuildOnMappedPages) {
  const auto [cpu_type, kernel] = GetParam();
  expect_host_results(cpu_type, kernel, flat_memory::direct_pages());
}

std::string case_name(const ::testing::TestParamInfo<CompiledKernel::ParamType> &info) {
  const auto [cpu_type, kernel] = info.param;
  return std::string(cpu_type == M68K_CPU_TYPE_68EC020 ? "m68020_" : "m68000_") + tv_kernel_names[kernel];
}

INSTANTIATE_TEST_SUITE_P(Kernels020, CompiledKernel,
                         ::testing::Combine(::testing::Values(M68K_CPU_TYPE_68EC020, M68K_CPU_TYPE_68000),
                                            ::testing::Range(0u, tv_kernel_count)),
                         case_name);

}  // namespace
