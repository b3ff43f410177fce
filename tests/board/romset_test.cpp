// ROM set loading: a synthetic set (every image a distinct byte pattern with
// its row's CRC-32) and hostile variants of it, made here as zip fixtures.
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/q7.h"
#include "board/rom_table.h"
#include "board/romset.h"
#include "tools/testrom/crc_force.h"
#include "tools/testrom/zip_write.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The k >> 9 term shifts the pattern every 512 bytes; without it the bytes would repeat every 256.
// The seed sets images of equal length apart. The CRC is forced last, because any later change to
// the bytes would spoil it.
Bytes forged(size_t length, uint32_t crc, int seed) {
  Bytes b(length);
  for (size_t k = 0; k < length; k++) b[k] = uint8_t(k * 131 + seed * 37 + (k >> 9));
  tvn_crc_force_tail(b.data(), b.size(), crc);
  return b;
}

// Built on the first call and then shared by the tests of the run, since forging every image again
// for each test would be wasted work. Element r belongs to the row that the tests number r + 1.
const std::vector<Bytes> &images() {
  static const std::vector<Bytes> all = [] {
    std::vector<Bytes> v;
    for (int r = 0; r < TVN_ROM_IMAGES; r++) v.push_back(forged(ROMS[r].length, ROMS[r].crc, r));
    return v;
  }();
  return all;
}

// Entry name of a (1-based) row in the full set: unlike its label.
std::string entry_name(int row) {
  // Row 1 becomes "z0", row 2 "z7" and row 14 "z91".
  std::string s("z");
  s += std::to_string((row - 1) * 7);
  return s;
}

// In reverse row order.
std::vector<tvn_zip_entry> full_set() {
  std::vector<tvn_zip_entry> e;
  for (int r = TVN_ROM_IMAGES - 1; r >= 0; r--) e.push_back({entry_name(r + 1), images()[r]});
  return e;
}

Bytes read_all(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void write_all(const fs::path &p, const Bytes &b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), std::streamsize(b.size()));
}

// Zip fields are little-endian. The top byte is widened before its shift, because a byte of 0x80
// or more shifted by 24 would not fit a signed int. The caller must make sure that four bytes
// remain at the offset.
uint32_t get32(const Bytes &b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
// Low byte first: 0x06054b50 is stored as 50 4b 05 06.
void put32(Bytes &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * i));
}

// Rewrites a 32-bit field of the named entry in both its local header (at
// local_off) and its central directory record (at central_off).
void patch_entry(Bytes &z, const std::string &name, size_t local_off, size_t central_off, uint32_t v) {
  // Every offset is tried, instead of walking the archive's structure. A hit needs both a
  // signature and the name at the place that header puts it: 30 bytes in for a local header, 46
  // for a central record.
  for (size_t i = 0; i + 46 <= z.size(); i++) {
    uint32_t sig = get32(z, i);
    // Zero stands for no signature here; a real name offset is at least 30.
    size_t name_at = sig == 0x04034b50 ? i + 30 : sig == 0x02014b50 ? i + 46 : 0;
    if (!name_at || name_at + name.size() > z.size()) continue;
    // Just the length of the given name is compared, so pass a name that does not begin another
    // one: "z7" would also match "z70" and "z77".
    if (std::memcmp(&z[name_at], name.data(), name.size()) != 0) continue;
    put32(z, i + (sig == 0x04034b50 ? local_off : central_off), v);
  }
}

// Offset of the first data byte of the named (stored) entry.
size_t data_offset(const Bytes &z, const std::string &name) {
  for (size_t i = 0; i + 30 <= z.size(); i++) {
    if (get32(z, i) != 0x04034b50) continue;
    // The name and extra field lengths are read from the local header itself, and the data starts
    // after both. With a 3-byte name and no extra field that is 33 bytes past the header's start.
    size_t n = z[i + 26] | z[i + 27] << 8, x = z[i + 28] | z[i + 29] << 8;
    if (std::memcmp(&z[i + 30], name.data(), name.size()) == 0) return i + 30 + n + x;
  }
  // The 0 returned is no usable offset; the failure recorded here is what tells the test that the
  // entry was not found.
  ADD_FAILURE() << "no entry " << name;
  return 0;
}

// Stored, so tests can reach into the entries' bytes.
fs::path zip_at(const fs::path &dir, const std::vector<tvn_zip_entry> &entries) {
  fs::path p = dir / "set.zip";
  std::string err;
  EXPECT_TRUE(tvn_zip_write(p, entries, false, &err)) << err;
  return p;
}

// Offsets within the local header and the central record. The sizes are the uncompressed ones; the
// compressed sizes, four bytes earlier in each, stay true when a test patches these.
constexpr size_t LOCAL_CRC = 14, CENTRAL_CRC = 16, LOCAL_SIZE = 22, CENTRAL_SIZE = 24;

class RomSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterised test's name contains a slash, as in
    // "FailsWithItsMessageAndKeepsNothing/NotAZip", which would otherwise name a nested folder.
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::path(::testing::TempDir()) / ("romset-" + name);
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    m_ = std::make_unique<q7_machine_t>();
  }
  void TearDown() override {
    // Runs after failed loads too, so freeing must cope with a machine that holds no regions. It
    // comes before the unique_ptr lets go of the machine itself.
    tvn_romset_free(m_.get());
    fs::remove_all(dir_);
  }

  int load(const fs::path &p) { return tvn_romset_load(m_.get(), p.c_str(), err_, sizeof err_); }

  void expect_no_regions() {
    for (const q7_region_t &r : m_->regions) {
      EXPECT_EQ(r.data, nullptr);
      EXPECT_EQ(r.size, 0u);
    }
  }

  fs::path dir_;
  std::unique_ptr<q7_machine_t> m_;
  char err_[256] = {};
};

TEST_F(RomSetTest, FindsImagesByCrcWhateverTheirNamesAndOrder) {
  ASSERT_EQ(load(zip_at(dir_, full_set())), 0) << err_;
  for (int r = 0; r < TVN_ROM_REGIONS; r++) EXPECT_EQ(m_->regions[r].size, kRomRegionSize[r]);
}

// Each mode at a few offsets, written out by hand: region byte <- row, byte.
TEST_F(RomSetTest, PlacesEveryModeByteByByte) {
  ASSERT_EQ(load(zip_at(dir_, full_set())), 0) << err_;
  struct Where {
    int region;
    uint64_t offset;
    int row;  // 1-based, as in the table
    uint64_t k;
  };
  // Region 0 interleaves four rows by byte: offset 0xFFFFF is lane 3, so row 4, at byte 0xFFFFF /
  // 4 = 0x3FFFF. Region 3 interleaves rows 8 and 9 by 16-bit word, so offset 7 is row 9, byte 3.
  // Region 6 fills even offsets alone: 0x7FFFFE is (0x7FFFFE - 0x400000) / 2 = 0x1FFFFF of row 14.
  const Where cases[] = {
      {0, 0, 1, 0},          {0, 1, 2, 0},          {0, 2, 3, 0},
      {0, 3, 4, 0},          {0, 4, 1, 1},          {0, 0xFFFFF, 4, 0x3FFFF},
      {1, 0, 5, 0},          {1, 1, 6, 0},          {1, 2, 5, 1},
      {1, 0x1FFFFF, 6, 0xFFFFF},                    {2, 0x12345, 7, 0x12345},
      {3, 0, 8, 0},          {3, 1, 8, 1},          {3, 2, 9, 0},
      {3, 3, 9, 1},          {3, 4, 8, 2},          {3, 7, 9, 3},
      {3, 0x1FFFFF, 9, 0xFFFFF},                    {4, 0xFFFFF, 10, 0xFFFFF},
      {5, 0x100000, 11, 0},  {5, 0x100001, 12, 0},  {5, 0x100002, 11, 1},
      {5, 0x17FFFF, 12, 0x3FFFF},                   {6, 0, 13, 0},
      {6, 2, 13, 1},         {6, 0x400000, 14, 0},  {6, 0x7FFFFE, 14, 0x1FFFFF},
  };
  for (const Where &w : cases)
    EXPECT_EQ(m_->regions[w.region].data[w.offset], images()[w.row - 1][w.k])
        << "region " << w.region << " offset 0x" << std::hex << w.offset;

  auto all_zero = [](const uint8_t *p, uint64_t from, uint64_t to, uint64_t step) {
    for (uint64_t i = from; i < to; i += step)
      if (p[i]) return false;
    return true;
  };
  // These ranges are covered by no row, so they must read as zero rather than hold whatever the
  // allocation contained. Rows 1 to 4 fill 4 * 0x40000 = 0x100000 bytes of region 0, and the check
  // starts there.
  EXPECT_TRUE(all_zero(m_->regions[0].data, 0x100000, 0x200000, 1)) << "region 0 above 1 MB";
  EXPECT_TRUE(all_zero(m_->regions[5].data, 0, 0x100000, 1)) << "region 5 below 0x100000";
  EXPECT_TRUE(all_zero(m_->regions[6].data, 1, 0x800000, 2)) << "odd bytes of region 6";
}

// One way for a load to fail: make builds the fixture in the test's folder and returns its path,
// and message is the exact text expected from the loader.
struct BadSet {
  const char *name;
  std::function<fs::path(const fs::path &dir)> make;
  std::string message;  // "{path}" stands for the zip's path
};

class RomSetBadTest : public RomSetTest, public ::testing::WithParamInterface<BadSet> {};


const BadSet kBadSets[] = {
    {"NotAZip",
     [](const fs::path &d) {
       write_all(d / "set.zip", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p', '\n'});
       return d / "set.zip";
     },
     "cannot open zip '{path}' (libzip " + std::to_string(ZIP_ER_NOZIP) + ": Not a zip archive)"},
    {"MissingFile", [](const fs::path &d) { return d / "absent.zip"; },
     "cannot open zip '{path}' (libzip " + std::to_string(ZIP_ER_NOENT) + ": No such file)"},
    {"Truncated",
     [](const fs::path &d) {
       fs::path p = zip_at(d, full_set());
       Bytes z = read_all(p);
       // The directory that lists a zip's entries sits at its end, so half a file has none and is
       // reported as no zip at all.
       z.resize(z.size() / 2);
       write_all(p, z);
       return p;
     },
     "cannot open zip '{path}' (libzip " + std::to_string(ZIP_ER_NOZIP) + ": Not a zip archive)"},
    {"EmptyArchive",
     [](const fs::path &d) {
       // A lone 22-byte end record with zero counts is a valid archive without entries. It opens,
       // and the load then fails on the first row it looks for.
       Bytes eocd(22, 0);
       put32(eocd, 0, 0x06054b50);
       write_all(d / "set.zip", eocd);
       return d / "set.zip";
     },
     "missing ROM main program lane 0 (CRC 7e5a0101)"},
    {"ImageMissing",
     [](const fs::path &d) {
       auto e = full_set();
       std::erase_if(e, [](const tvn_zip_entry &x) { return x.name == entry_name(7); });
       return zip_at(d, e);
     },
     "missing ROM sprite graphics upper (CRC 7e5a0707)"},
    {"WrongSize",
     [](const fs::path &d) {
       auto e = full_set();
       // The CRC matches row 3 but the image is four bytes too long, 262144 + 4 = 262148, so it is
       // found by CRC and refused by size. The genuine entry is then removed so that it cannot be
       // picked instead.
       e.push_back({"longer", forged(ROMS[2].length + 4, ROMS[2].crc, 99)});
       std::erase_if(e, [](const tvn_zip_entry &x) { return x.name == entry_name(3); });
       return zip_at(d, e);
     },
     "bad size or extract failure for main program lane 2 (262148 bytes)"},
    {"DirectoryWithMatchingCrc",
     [](const fs::path &d) {
       // The trailing slash marks the entry as a directory. Its data and CRC still match row 1,
       // yet it must not count as that row's image.
       auto e = full_set();
       for (auto &x : e)
         if (x.name == entry_name(1)) x.name = "lane/";
       return zip_at(d, e);
     },
     "missing ROM main program lane 0 (CRC 7e5a0101)"},
    {"EntryClaimsGigabytes",
     [](const fs::path &d) {
       fs::path p = zip_at(d, full_set());
       Bytes z = read_all(p);
       // Both headers are patched alike so that they agree with each other. 0xF0000000 is the
       // 4026531840 in the message: the claimed size must be refused, not allocated.
       patch_entry(z, entry_name(10), LOCAL_SIZE, CENTRAL_SIZE, 0xF0000000u);
       write_all(p, z);
       return p;
     },
     "bad size or extract failure for tile graphics upper (4026531840 bytes)"},
    {"StoredCrcLies",
     [](const fs::path &d) {
       // Reversing the bytes gives the entry another CRC, and both headers are then patched to
       // claim the row's. The lookup goes by the claim, so the mismatch can show up only when the
       // data is read.
       auto e = full_set();
       for (auto &x : e)
         if (x.name == entry_name(5)) std::reverse(x.data.begin(), x.data.end());
       fs::path p = zip_at(d, e);
       Bytes z = read_all(p);
       patch_entry(z, entry_name(5), LOCAL_CRC, CENTRAL_CRC, ROMS[4].crc);
       write_all(p, z);
       return p;
     },
     "bad size or extract failure for sprite graphics low even (0 bytes)"},
    {"CorruptData",
     [](const fs::path &d) {
       fs::path p = zip_at(d, full_set());
       Bytes z = read_all(p);
       // One flipped bit inside the stored data. The headers still hold the right CRC, so the
       // entry is found and its extraction has to fail.
       z[data_offset(z, entry_name(12)) + 1000] ^= 0x40;
       write_all(p, z);
       return p;
     },
     "bad size or extract failure for sound program low (0 bytes)"},
};

TEST_P(RomSetBadTest, FailsWithItsMessageAndKeepsNothing) {
  const BadSet &c = GetParam();
  fs::path p = c.make(dir_);
  EXPECT_EQ(load(p), -1);
  std::string want = c.message;
  // The folder is known only at run time, so the six characters of "{path}" are swapped for the
  // real path here. Messages without the mark are compared as they stand.
  if (size_t at = want.find("{path}"); at != std::string::npos) want.replace(at, 6, p.string());
  EXPECT_EQ(std::string(err_), want);
  expect_no_regions();
}

INSTANTIATE_TEST_SUITE_P(Hostile, RomSetBadTest, ::testing::ValuesIn(kBadSets),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(RomSetTest, MessageGoesOnlyWhereThereIsRoom) {
  fs::path p = dir_ / "absent.zip";
  // With no buffer, or with a length of zero, the load still returns -1 and must write nothing,
  // not even a terminator.
  EXPECT_EQ(tvn_romset_load(m_.get(), p.c_str(), nullptr, 0), -1);
  char small[8] = "xxxxxxx";
  EXPECT_EQ(tvn_romset_load(m_.get(), p.c_str(), small, 0), -1);
  EXPECT_STREQ(small, "xxxxxxx");
  // Eight bytes hold seven characters and the terminator, so the message is cut to "cannot " with
  // its space.
  EXPECT_EQ(tvn_romset_load(m_.get(), p.c_str(), small, sizeof small), -1);
  EXPECT_STREQ(small, "cannot ");
  expect_no_regions();
}

TEST_F(RomSetTest, FreeIsSafeTwice) {
  ASSERT_EQ(load(zip_at(dir_, full_set())), 0) << err_;
  // The first call has to clear the pointers as well as free them, or the second would free the
  // same memory again. TearDown adds a third call.
  tvn_romset_free(m_.get());
  tvn_romset_free(m_.get());
  expect_no_regions();
}

}  // namespace
