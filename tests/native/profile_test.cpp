// Profile lines and what loading them does to the rows of the test table.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "native/q7_native.h"
#include "native/q7_native_state.h"
#include "tests/native/bare_machine.h"
#include "tests/native/test_table.h"

namespace {

constexpr uint32_t MAX = tvn::TVN_MAX_CHARGE;

// The two fields are independent: a row can have a charge and still be blocked, as the case of a
// dirty line followed by a clean one shows.
struct RowState {
  uint32_t cycles;
  uint32_t blocked;
  bool operator==(const RowState &) const = default;
};

// Lets the test framework print the fields of a failed comparison in readable form.
std::ostream &operator<<(std::ostream &os, const RowState &r) {
  return os << "{cycles " << r.cycles << ", blocked " << r.blocked << "}";
}

// Rows 0 to 3 of the test table: 0F0100, 0F0140, 0F0180, 0F01C0.
std::vector<RowState> first_rows() {
  std::vector<RowState> v;
  for (int r = 0; r < 4; r++) v.push_back({tvn::est[r].cycles, tvn::est[r].blocked});
  return v;
}

// The match count is the loader's return value. It counts lines that name a row, not distinct
// rows, so two lines for one address give 2.
struct LineCase {
  const char *what;
  std::string text;
  int matches;
  std::vector<RowState> rows;  // rows 0 to 3 afterwards
};

const RowState FREE{0, 0}, BLOCKED{0, 1};

// One matching line is enough to change every row: those without a clean line end up blocked, so
// "0f01c0 clean 7" leaves row 3 at 7 and blocks rows 0 to 2. With no match at all, no row is
// touched. A dirty line's block outlasts a later clean line, which still sets the charge: {50, 1}.
// Charges above MAX are clamped; 4294967296 is 2^32, whose low 32 bits are 0, so plain truncation
// would charge nothing.
const LineCase LINE_CASES[] = {
    {"empty text", "", 0, {FREE, FREE, FREE, FREE}},
    {"header only", "# addr\tstatus\tavg_cycles\tverified\tmismatches\tname\n", 0,
     {FREE, FREE, FREE, FREE}},
    {"a saved row", "0F0100\tclean\t120\t300\t0\tKr 0x0F0100\n", 1,
     {{120, 0}, BLOCKED, BLOCKED, BLOCKED}},
    {"lower case and spaces", "0f01c0   clean  7\n", 1, {BLOCKED, BLOCKED, BLOCKED, {7, 0}}},
    {"0x prefix, no final newline", "0x0F0140 clean 5", 1, {BLOCKED, {5, 0}, BLOCKED, BLOCKED}},
    {"dirty blocks and keeps no charge", "0F0100 clean 9\n0F0140 dirty 99\n", 2,
     {{9, 0}, BLOCKED, BLOCKED, BLOCKED}},
    {"any word but dirty is clean", "0F0100 Dirty 1\n0F0140 dirtyx 2\n0F0180 clean! 3\n", 3,
     {{1, 0}, {2, 0}, {3, 0}, BLOCKED}},
    {"a later clean row does not unblock", "0F0140 dirty 1\n0F0140 clean 50\n", 2,
     {BLOCKED, {50, 1}, BLOCKED, BLOCKED}},
    {"a clean charge of 0 stays interpreted", "0F0100 clean 0\n", 1, {FREE, BLOCKED, BLOCKED, BLOCKED}},
    {"CRLF line ends", "0F0100\tclean\t120\r\n0F0140\tclean\t6\r\n", 2,
     {{120, 0}, {6, 0}, BLOCKED, BLOCKED}},
    {"trailing fields ignored", "0F0100 clean 12 junk 0 x\n", 1, {{12, 0}, BLOCKED, BLOCKED, BLOCKED}},
    // Malformed: skipped, so nothing matches and nothing changes.
    {"comment", "# 0F0100 clean 5\n", 0, {FREE, FREE, FREE, FREE}},
    {"no number", "0F0100 clean\n", 0, {FREE, FREE, FREE, FREE}},
    {"no word", "0F0100\n", 0, {FREE, FREE, FREE, FREE}},
    {"not hexadecimal", "zz8100 clean 5\n", 0, {FREE, FREE, FREE, FREE}},
    {"word too long: the number is not where it should be",
     "0F0100 cleancleancleancleanX 5\n", 0, {FREE, FREE, FREE, FREE}},
    {"address no row has", "123456 clean 5\n", 0, {FREE, FREE, FREE, FREE}},
    // Hostile: must not alias a row or overflow the slice arithmetic.
    {"address beyond 32 bits", "1000F0100 clean 5\n", 0, {FREE, FREE, FREE, FREE}},
    {"negative address", "-0F0100 clean 5\n", 0, {FREE, FREE, FREE, FREE}},
    {"charge of 2^32 clamped, not wrapped to 0", "0F0100 clean 4294967296\n", 1,
     {{MAX, 0}, BLOCKED, BLOCKED, BLOCKED}},
    {"charge of 2^31 clamped", "0F0100 clean 2147483648\n", 1, {{MAX, 0}, BLOCKED, BLOCKED, BLOCKED}},
    {"overflowing charge clamped", "0F0100 clean 99999999999999999999999999\n", 1,
     {{MAX, 0}, BLOCKED, BLOCKED, BLOCKED}},
    {"negative charge charges nothing", "0F0100 clean -5\n", 1, {FREE, BLOCKED, BLOCKED, BLOCKED}},
};

class Profile : public ::testing::Test {
 protected:
  BareMachine b;  // attached: fresh counters, nothing blocked
};

TEST_F(Profile, LinesHaveTheirEffect) {
  for (const LineCase &c : LINE_CASES) {
    SCOPED_TRACE(c.what);
    // All cases share one machine, so enabling again must clear the charges and blocks of the
    // previous case; those expecting FREE rows depend on it.
    q7_native_enable(b.m(), 0);
    EXPECT_EQ(q7_native_profile_load_string(c.text.c_str()), c.matches);
    EXPECT_EQ(first_rows(), c.rows);
  }
}

// A line of 600 characters: the first row in its first 511, a second row
// after them.
std::string long_line() {
  std::string s = "0F0100 clean 7 ";
  // Pads the first row with filler to exactly 511 characters, so the second row starts at offset
  // 511, where the file reader begins its next piece.
  s.resize(511, 'x');
  return s + "0F0140 clean 9\n";
}

// The process id in the name keeps test programs running at the same time from overwriting each
// other's files.
std::string temp_path(const char *name) {
  return (std::filesystem::temp_directory_path() /
          (std::string("tvn_native_") + std::to_string(::getpid()) + "_" + name))
      .string();
}

// The same text gives different results by route. From a string, the rest of the long line is
// dropped, so row 1 is blocked. From a file, the remainder is read as a line of its own and row 1
// gets its charge of 9. The file loader returns 0 for success, not a count of matches.
TEST_F(Profile, TextCutsALongLineAFileReadsItInPieces) {
  q7_native_enable(b.m(), 0);
  EXPECT_EQ(q7_native_profile_load_string(long_line().c_str()), 1);
  EXPECT_EQ(first_rows(), (std::vector<RowState>{{7, 0}, BLOCKED, BLOCKED, BLOCKED}));

  std::string path = temp_path("long.tsv");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(path) << long_line();
  q7_native_enable(b.m(), 0);
  EXPECT_EQ(q7_native_profile_load(path.c_str()), 0);
  EXPECT_EQ(first_rows(), (std::vector<RowState>{{7, 0}, {9, 0}, BLOCKED, BLOCKED}));
  std::filesystem::remove(path);
}

// A failed load returns -1 and must not block the rows, unlike a load in which some line matches.
TEST_F(Profile, UnreadableFileChangesNothing) {
  q7_native_enable(b.m(), 0);
  EXPECT_EQ(q7_native_profile_load("/nonexistent/dir/profile.tsv"), -1);
  EXPECT_EQ(first_rows(), (std::vector<RowState>{FREE, FREE, FREE, FREE}));
  EXPECT_EQ(q7_native_profile_save("/nonexistent/dir/profile.tsv"), -1);
}

// Enabled with verification on, but no call has run. The header begins with #, so loading such a
// file matches nothing, as the "header only" case shows.
TEST_F(Profile, SavingWithNothingVerifiedWritesTheHeaderAlone) {
  q7_native_enable(b.m(), 1);
  std::string path = temp_path("empty.tsv");
  ASSERT_EQ(q7_native_profile_save(path.c_str()), 0);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "# addr\tstatus\tavg_cycles\tverified\tmismatches\tname\n");
  std::filesystem::remove(path);
}

// Before the call, row 1 is blocked by its dirty line and rows 0 and 3 for having none. Afterwards
// all are free with a charge of 0, while row 2 keeps its 3.
TEST_F(Profile, AllowUnprofiledClearsBlocksAndSetsNoCharge) {
  q7_native_enable(b.m(), 0);
  q7_native_profile_load_string("0F0140 dirty 1\n0F0180 clean 3\n");
  tvn_native_allow_unprofiled();
  EXPECT_EQ(first_rows(), (std::vector<RowState>{FREE, FREE, {3, 0}, FREE}));
}

}  // namespace
