// The recorded 68000 vectors: every case of every file runs as one
// instruction on the 68000 and must end in the recorded registers and RAM,
// having used the recorded cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "cpu/m68k.h"
#include "cpu/m68k_core.h"
#include "tests/cpu/flat_memory.h"

namespace {

const char *const kDir = TVN_SHARED_DIR "/cpu-tests/m68000";

struct State {
  uint32_t regs[19];  // D0-D7, A0-A6, USP, SSP, SR, PC
  std::vector<std::pair<uint32_t, uint16_t>> ram;
};

struct Case {
  std::string name;
  State initial, final;
  uint32_t cycles;  // the recorded instruction's bus cycles
};

class Reader {
 public:
  explicit Reader(std::vector<char> bytes) : b_(std::move(bytes)) {}
  uint32_t u32() {
    uint32_t v;
    need(4);
    std::memcpy(&v, &b_[p_], 4);
    p_ += 4;
    return v;
  }
  uint16_t u16() {
    uint16_t v;
    need(2);
    std::memcpy(&v, &b_[p_], 2);
    p_ += 2;
    return v;
  }
  std::string str(uint32_t n) {
    need(n);
    std::string s(&b_[p_], n);
    p_ += n;
    return s;
  }
  size_t pos() const { return p_; }
  void seek(size_t p) { p_ = p; }

 private:
  void need(size_t n) {
    if (p_ + n > b_.size()) throw std::runtime_error("truncated vector file");
  }
  std::vector<char> b_;
  size_t p_ = 0;
};

void read_state(Reader &r, State &s) {
  size_t start = r.pos();
  uint32_t size = r.u32();
  if (r.u32() != 0x01234567) throw std::runtime_error("bad state block");
  for (uint32_t &v : s.regs) v = r.u32();
  r.u32();  // prefetch words: also present in the RAM list
  r.u32();
  uint32_t n = r.u32();
  s.ram.resize(n);
  for (auto &w : s.ram) {
    w.first = r.u32();
    w.second = r.u16();
  }
  r.seek(start + size);
}

std::vector<Case> load(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  Reader r(std::vector<char>(std::istreambuf_iterator<char>(in), {}));
  if (r.u32() != 0x1A3F5D71) throw std::runtime_error("bad vector file");
  std::vector<Case> cases(r.u32());
  for (Case &c : cases) {
    size_t start = r.pos();
    uint32_t size = r.u32();
    if (r.u32() != 0xABC12367) throw std::runtime_error("bad case");
    size_t name_start = r.pos();
    uint32_t name_size = r.u32();
    r.u32();
    c.name = r.str(r.u32());
    r.seek(name_start + name_size);
    read_state(r, c.initial);
    read_state(r, c.final);
    r.u32();  // bus log: size, tag, cycles, then the transactions (not checked)
    if (r.u32() != 0x456789AB) throw std::runtime_error("bad bus log");
    c.cycles = r.u32();
    r.seek(start + size);
  }
  return cases;
}

// Addresses the CPU wrote, cleared after each case.
std::vector<uint32_t> written;
void note_write(uint32_t a, int size, bool write) {
  for (int i = 0; write && i < size; i++) written.push_back(a + uint32_t(i));
}

void load_state(const State &s) {
  m68k_init();
  m68k_set_cpu_type(M68K_CPU_TYPE_68000);
  using m68k::cpu;
  for (int i = 0; i < 15; i++) cpu.r[i] = s.regs[i];
  cpu.flag_s = 0;
  cpu.r[15] = s.regs[15];
  cpu.isp = s.regs[16];
  m68k::set_sr(uint16_t(s.regs[17]));
  cpu.pc = s.regs[18] - 4;
  for (auto &w : s.ram) flat_memory::poke16(w.first, w.second);
}

// Differences between the CPU and the recorded final state, empty on a match.
std::string compare(const State &want) {
  using m68k::cpu;
  static const char *const names[] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "A0", "A1",
                                      "A2", "A3", "A4", "A5", "A6", "USP", "SSP", "SR", "PC"};
  uint32_t got[19];
  for (int i = 0; i < 15; i++) got[i] = cpu.r[i];
  got[15] = cpu.flag_s ? cpu.usp : cpu.r[15];
  got[16] = cpu.flag_s ? cpu.r[15] : cpu.isp;
  got[17] = m68k::get_sr();
  got[18] = cpu.pc;
  std::string diff;
  char buf[96];
  // The recorded PC runs 4 bytes ahead (the prefetch), except after STOP,
  // which stops without refilling the prefetch.
  const uint32_t prefetch = cpu.stopped ? 0 : 4;
  for (int i = 0; i < 19; i++) {
    uint32_t w = i == 18 ? want.regs[i] - prefetch : want.regs[i];
    if (got[i] != w) {
      std::snprintf(buf, sizeof buf, " %s=%08X(want %08X)", names[i], got[i], w);
      diff += buf;
    }
  }
  for (auto &[a, v] : want.ram) {
    uint32_t g = flat_memory::peek16(a);
    if (g != v) {
      std::snprintf(buf, sizeof buf, " [%06X]=%04X(want %04X)", a, g, v);
      diff += buf;
    }
  }
  return diff;
}

void clear_ram(const Case &c) {
  for (auto &w : c.initial.ram) flat_memory::poke16(w.first, 0);
  for (auto &w : c.final.ram) flat_memory::poke16(w.first, 0);
  for (uint32_t a : written) flat_memory::poke8(a, 0);
  written.clear();
}

std::vector<std::string> vector_files() {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto &e : std::filesystem::directory_iterator(kDir, ec))
    if (e.path().extension() == ".bin") files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(VectorFiles, ArePresent) { EXPECT_FALSE(vector_files().empty()) << "no vector files in " << kDir; }

// Runs every case of file on memory through the callbacks (map null) or
// mapped as map. On mapped pages the writes go unseen, so only the
// recorded words are cleared after a case.
void run_file(const std::string &file, const m68k_memory_map *map) {
  std::vector<Case> cases = load(std::filesystem::path(kDir) / file);
  flat_memory::clear();
  flat_memory::set_observer(note_write);
  int passed = 0, failed = 0;
  for (const Case &c : cases) {
    load_state(c.initial);
    if (map) m68k_set_memory_map(map);
    const int cycles = m68k::step_one_untraced();
    std::string diff = compare(c.final);
    if (uint32_t(cycles) != c.cycles) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " cycles=%d(want %u)", cycles, c.cycles);
      diff += buf;
    }
    clear_ram(c);
    if (diff.empty()) {
      passed++;
    } else if (++failed <= 20) {
      ADD_FAILURE() << c.name << ":" << diff;
    }
  }
  flat_memory::set_observer(nullptr);
  std::printf("%s%s: %d of %zu passed\n", file.c_str(), map ? " on mapped pages" : "", passed, cases.size());
  EXPECT_EQ(failed, 0);
}

class Vectors : public ::testing::TestWithParam<std::string> {};

TEST_P(Vectors, MatchRecordedState) { run_file(GetParam(), nullptr); }

TEST_P(Vectors, MatchRecordedStateOnMappedPages) { run_file(GetParam(), flat_memory::direct_pages()); }

std::string test_name(const ::testing::TestParamInfo<std::string> &info) {
  std::string n = info.param.substr(0, info.param.find(".json"));
  for (char &ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(M68000, Vectors, ::testing::ValuesIn(vector_files()), test_name);

}  // namespace
