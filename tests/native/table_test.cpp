// The generated table of hookable routines against its invariants and the
// manifest, and the manifest against the hookable addresses by subsystem.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "native/tvn_native.h"
#include "tests/native/hookable_addresses.h"

namespace {

// One data line of native/routines.tsv, its fields in column order; outputs stays as raw text,
// because turning it into masks is the generator's job.
struct ManifestRow {
  uint32_t addr;
  int subsystem;
  bool hookable;
  std::string source;
  std::string outputs;
};

// Blank lines and lines starting with '#' are skipped. A row that ends after its source column
// gets an empty outputs, since getline fails on the exhausted stream and leaves the string as it
// was.
std::vector<ManifestRow> read_manifest() {
  std::ifstream in(TVN_SOURCE_DIR "/native/routines.tsv");
  std::vector<ManifestRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    std::string addr, sub, hook, src, outputs;
    std::getline(f, addr, '\t');
    std::getline(f, sub, '\t');
    std::getline(f, hook, '\t');
    std::getline(f, src, '\t');
    std::getline(f, outputs, '\t');
    // Addresses are hex without a prefix, so "002946" becomes 0x2946. A malformed number throws
    // and so fails the calling test; a hook column other than exactly "yes" means not hookable.
    rows.push_back({uint32_t(std::stoul(addr, nullptr, 16)), std::stoi(sub), hook == "yes", src, outputs});
  }
  return rows;
}

bool source_exists(const ManifestRow &r) {
  return std::filesystem::exists(std::filesystem::path(TVN_SOURCE_DIR) / r.source);
}

TEST(Manifest, HoldsExactlyTheHookableAddressesInTheirSubsystems) {
  std::map<uint32_t, int> want;
  // emplace refuses a key it already holds, so an address in two groups fails here instead of
  // silently keeping its first subsystem.
  for (const HookableGroup &g : HOOKABLE)
    for (uint32_t a : g.addrs) EXPECT_TRUE(want.emplace(a, g.subsystem).second) << std::hex << a;
  // Pins the size of the address list itself, so this number has to change together with HOOKABLE.
  EXPECT_EQ(want.size(), 989u);

  std::map<uint32_t, int> got;
  std::set<uint32_t> all;
  for (const ManifestRow &r : read_manifest()) {
    // Checked before the hookable filter, so a duplicate is caught even when one of its rows is
    // not hookable.
    EXPECT_TRUE(all.insert(r.addr).second) << "listed twice: " << std::hex << r.addr;
    if (r.hookable) got.emplace(r.addr, r.subsystem);
  }
  EXPECT_EQ(got, want);
}

TEST(Manifest, NamesEachSourceAfterItsRoutine) {
  for (const ManifestRow &r : read_manifest()) {
    char want[32];
    // For 0x2946 this gives "/kr_002946.cpp". The leading slash makes the whole file name match,
    // not just the tail of a longer one.
    std::snprintf(want, sizeof want, "/kr_%06X.cpp", r.addr);
    EXPECT_TRUE(r.source.starts_with("game/") && r.source.ends_with(want)) << r.source;
  }
}

TEST(Table, KeepsItsInvariants) {
  for (uint32_t i = 0; i < tvn_native_count; i++) {
    const tvn_native_entry_t &e = tvn_native_table[i];
    SCOPED_TRACE(testing::Message() << "row " << i << " " << std::hex << e.addr);
    if (i > 0) {
      // Strictly less, so a repeated address fails as well as a misplaced one.
      EXPECT_LT(tvn_native_table[i - 1].addr, e.addr) << "sorted and unique";
    }
    // 68k instructions start on even addresses.
    EXPECT_EQ(e.addr & 1, 0u);
    EXPECT_LT(e.addr, 0x200000u);
    char name[16];
    std::snprintf(name, sizeof name, "Kr 0x%06X", e.addr);
    EXPECT_STREQ(e.name, name);
    EXPECT_NE(e.fn, nullptr);
    EXPECT_EQ(e.no_sp_check, 0);
  }
}

// Returns a pointer into the table itself, or nullptr when the address has no row.
const tvn_native_entry_t *row_of(uint32_t addr) {
  for (uint32_t i = 0; i < tvn_native_count; i++)
    if (tvn_native_table[i].addr == addr) return &tvn_native_table[i];
  return nullptr;
}

// Register numbers of verify_mask.
enum { D0, D1, D2, D3, A0 = 8, A6 = 14, A7, PC, SR };
using Masks = std::map<int, uint32_t>;  // the non-zero ones

// Rows of the manifest against the masks written for them there.
struct MaskCase {
  uint32_t addr;
  const char *outputs;
  Masks want;
};
const MaskCase MASK_CASES[] = {
    {0x002946, "D0", {{D0, 0xFFFFFFFF}}},
    {0x00AFA4, "D0.w D1 D2.w D3.w A0",
     {{D0, 0xFFFF}, {D1, 0xFFFFFFFF}, {D2, 0xFFFF}, {D3, 0xFFFF}, {A0, 0xFFFFFFFF}}},
    {0x0014A6, "D1.w A6 A7 SR:I", {{D1, 0xFFFF}, {A6, 0xFFFFFFFF}, {A7, 0xFFFFFFFF}, {SR, 0x0700}}},
};

TEST(Table, ComparesTheOutputsTheManifestLists) {
  std::map<uint32_t, std::string> outputs;
  for (const ManifestRow &r : read_manifest()) outputs[r.addr] = r.outputs;
  for (const MaskCase &k : MASK_CASES) {
    SCOPED_TRACE(testing::Message() << std::hex << k.addr);
    // Checks the manifest's text first, so an edited row shows up as such and not only as a mask
    // mismatch.
    EXPECT_EQ(outputs[k.addr], k.outputs);
    const tvn_native_entry_t *e = row_of(k.addr);
    ASSERT_NE(e, nullptr);
    Masks got;
    for (int r = 0; r < TVN_VERIFY_REGS; r++)
      if (e->verify_mask[r]) got[r] = e->verify_mask[r];
    EXPECT_EQ(got, k.want);
  }
  for (uint32_t i = 0; i < tvn_native_count; i++) {
    const tvn_native_entry_t &e = tvn_native_table[i];
    EXPECT_EQ(e.verify_mask[PC], 0u) << std::hex << e.addr;
    // Looking up an address the manifest lacks yields an empty string, so such a row must also
    // have all-zero masks.
    if (outputs[e.addr].empty()) {
      for (uint32_t mask : e.verify_mask) EXPECT_EQ(mask, 0u) << std::hex << e.addr;
    }
  }
}

// Every hookable routine whose source exists has its row, and no other does.
TEST(Table, HasARowForEachPresentHookableRoutine) {
  // Files are looked up when the test runs but rows are fixed when the table is built, so adding
  // or removing a hookable source calls for a regenerated table.
  std::set<uint32_t> want, got;
  for (const ManifestRow &r : read_manifest())
    if (r.hookable && source_exists(r)) want.insert(r.addr);
  for (uint32_t i = 0; i < tvn_native_count; i++) got.insert(tvn_native_table[i].addr);
  EXPECT_EQ(got, want);
}

// The generator on a manifest of one row: the outputs column as masks, or a
// refusal to build.
struct OutputsCase {
  const char *outputs;
  // Compared as literal text: 18 entries in the order D0-D7, A0-A7, PC, SR.
  const char *masks;  // the row's verify_mask as generated; nullptr: refused
};
// In "D7  SR:ZI" the double space is harmless, and Z (0x4) with I (0x700) gives 0x704. The refused
// rows cover an unknown register, PC, an unknown suffix, an unknown or absent flag, and a register
// listed twice.
const OutputsCase OUTPUTS_CASES[] = {
    {"", "{0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0}"},
    {"D2.b A1.w A7 SR:XNZVC",
     "{0x0, 0x0, 0xFF, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0xFFFF, 0x0, 0x0, 0x0, 0x0, 0x0, 0xFFFFFFFF, 0x0, 0x1F}"},
    {"D7  SR:ZI",
     "{0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0xFFFFFFFF, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x704}"},
    {"D8", nullptr},
    {"PC", nullptr},
    {"D0.l", nullptr},
    {"SR:Q", nullptr},
    {"SR:", nullptr},
    {"D0 D0.w", nullptr},
};

TEST(Generator, TurnsTheOutputsColumnIntoMasks) {
  // The process id keeps test processes running at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("tvn_gen_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "rows.txt") << "002946\n";
  for (const OutputsCase &k : OUTPUTS_CASES) {
    SCOPED_TRACE(k.outputs);
    // The temporary stream closes at the end of the statement, so the row is on disk before the
    // generator starts.
    std::ofstream(dir / "routines.tsv") << "# comment\n002946\t4\tyes\tgame/system/kr_002946.cpp\t" << k.outputs << "\n";
    // Without this, a table left by the previous case could be read as this one's result.
    std::filesystem::remove(dir / "table.cpp");
    std::string cmd = std::string(TVN_GEN_NATIVE_TABLE) + " rows " + (dir / "routines.tsv").string() + " " +
                      (dir / "rows.txt").string() + " " + (dir / "table.cpp").string() + " 2>/dev/null";
    int rc = std::system(cmd.c_str());
    if (!k.masks) {
      EXPECT_NE(rc, 0);
      continue;
    }
    ASSERT_EQ(rc, 0);
    std::ifstream in(dir / "table.cpp");
    std::stringstream text;
    text << in.rdbuf();
    // The name before the masks and the brace after them tie the match to this row and make the
    // masks its last field.
    EXPECT_NE(text.str().find(std::string("\"Kr 0x002946\", ") + k.masks + "}"), std::string::npos) << text.str();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
