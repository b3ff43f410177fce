// The generated table of hookable routines against its invariants and the
// manifest, and the manifest against the hookable addresses by subsystem.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/tvn_native.h"
#include "tests/native/hookable_addresses.h"

namespace {

struct ManifestRow {
  uint32_t addr;
  int subsystem;
  bool hookable;
  std::string source;
};

std::vector<ManifestRow> read_manifest() {
  std::ifstream in(TVN_SOURCE_DIR "/native/routines.tsv");
  std::vector<ManifestRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    std::string addr, sub, hook, src;
    std::getline(f, addr, '\t');
    std::getline(f, sub, '\t');
    std::getline(f, hook, '\t');
    std::getline(f, src, '\t');
    rows.push_back({uint32_t(std::stoul(addr, nullptr, 16)), std::stoi(sub), hook == "yes", src});
  }
  return rows;
}

bool source_exists(const ManifestRow &r) {
  return std::filesystem::exists(std::filesystem::path(TVN_SOURCE_DIR) / r.source);
}

TEST(Manifest, HoldsExactlyTheHookableAddressesInTheirSubsystems) {
  std::map<uint32_t, int> want;
  for (const HookableGroup &g : HOOKABLE)
    for (uint32_t a : g.addrs) EXPECT_TRUE(want.emplace(a, g.subsystem).second) << std::hex << a;
  EXPECT_EQ(want.size(), 989u);

  std::map<uint32_t, int> got;
  std::set<uint32_t> all;
  for (const ManifestRow &r : read_manifest()) {
    EXPECT_TRUE(all.insert(r.addr).second) << "listed twice: " << std::hex << r.addr;
    if (r.hookable) got.emplace(r.addr, r.subsystem);
  }
  EXPECT_EQ(got, want);
}

TEST(Manifest, NamesEachSourceAfterItsRoutine) {
  for (const ManifestRow &r : read_manifest()) {
    char want[32];
    std::snprintf(want, sizeof want, "/kr_%06X.cpp", r.addr);
    EXPECT_TRUE(r.source.starts_with("game/") && r.source.ends_with(want)) << r.source;
  }
}

TEST(Table, KeepsItsInvariants) {
  for (uint32_t i = 0; i < tvn_native_count; i++) {
    const tvn_native_entry_t &e = tvn_native_table[i];
    SCOPED_TRACE(testing::Message() << "row " << i << " " << std::hex << e.addr);
    if (i > 0) {
      EXPECT_LT(tvn_native_table[i - 1].addr, e.addr) << "sorted and unique";
    }
    EXPECT_EQ(e.addr & 1, 0u);
    EXPECT_LT(e.addr, 0x200000u);
    char name[16];
    std::snprintf(name, sizeof name, "Kr 0x%06X", e.addr);
    EXPECT_STREQ(e.name, name);
    EXPECT_NE(e.fn, nullptr);
    EXPECT_EQ(e.no_sp_check, 0);
    for (uint32_t mask : e.verify_mask) EXPECT_EQ(mask, 0u);
  }
}

// Every hookable routine whose source exists has its row, and no other does.
TEST(Table, HasARowForEachPresentHookableRoutine) {
  std::set<uint32_t> want, got;
  for (const ManifestRow &r : read_manifest())
    if (r.hookable && source_exists(r)) want.insert(r.addr);
  for (uint32_t i = 0; i < tvn_native_count; i++) got.insert(tvn_native_table[i].addr);
  EXPECT_EQ(got, want);
}

}  // namespace
