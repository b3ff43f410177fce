// Replacing files whole: links at the destination followed, anything at the
// temporary names left alone, the old mode kept, the old file whole on failure.
#include "board/replace_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The mode is set after the stream has made the file, so the umask that applies at creation has no
// say in what the tests later compare.
void write(const fs::path &p, const std::string &bytes, fs::perms mode = fs::perms(0644)) {
  std::ofstream(p, std::ios::binary) << bytes;
  fs::permissions(p, mode);
}

bool replace(const fs::path &p, const std::string &bytes) {
  return tvn_replace_file(p.c_str(), bytes.data(), bytes.size());
}

// fs::status looks through links, so for a link this gives the mode of the file it leads to.
fs::perms mode_of(const fs::path &p) { return fs::status(p).permissions(); }

std::string octal(int v) {
  char s[16];
  std::snprintf(s, sizeof s, "%o", unsigned(v));
  return s;
}

class ReplaceFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place with a unique suffix, so after the call pattern holds
    // the real folder name and can be stored as dir_.
    std::string pattern = (fs::temp_directory_path() / "tvn-replace-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every entry under the folder: "f <mode> <bytes>", "l <target>" or "d".
  std::map<std::string, std::string> entries() const {
    std::map<std::string, std::string> out;
    for (const auto &e : fs::recursive_directory_iterator(dir_)) {
      const std::string name = e.path().lexically_relative(dir_).string();
      // Links are asked about first because is_directory looks through them: a link to a folder
      // would otherwise be listed as "d" and its target lost.
      if (e.is_symlink())
        out[name] = "l " + fs::read_symlink(e.path()).string();
      else if (e.is_directory())
        out[name] = "d";
      else
        out[name] = "f " + octal(int(mode_of(e.path()))) + " " + read(e.path());
    }
    return out;
  }

  fs::path dir_;
};

TEST_F(ReplaceFile, NewFileTakesTheUsualModeLessTheUmask) {
  // The umask can be read only by setting it, so the second call puts the old one back. With a
  // umask of 022 the new file must come out as 0666 & ~022 = 0644.
  const mode_t mask = umask(022);
  umask(mask);
  ASSERT_TRUE(replace(dir_ / "new.bin", "abc"));
  EXPECT_EQ(read(dir_ / "new.bin"), "abc");
  EXPECT_EQ(int(mode_of(dir_ / "new.bin")), int(0666 & ~mask));
  EXPECT_EQ(entries().size(), 1u) << "no temporary file left";
}

// However the destination is reached, the file at the end of the links gets
// the new bytes and keeps its mode, and every link stays as it was.
TEST_F(ReplaceFile, LinksAreFollowedToTheFileTheyName) {
  fs::create_directory(dir_ / "saves");
  write(dir_ / "saves/real.ini", "old", fs::perms(0600));
  fs::create_symlink("saves/real.ini", dir_ / "direct");
  fs::create_symlink("direct", dir_ / "chained");
  fs::create_symlink(dir_ / "saves/real.ini", dir_ / "absolute");
  fs::create_symlink("../saves/real.ini", dir_ / "saves/relative");
  // Each round writes different bytes, so a replacement that did nothing cannot pass on what the
  // round before left. "chained" takes two hops, through "direct", and "saves/relative" resolves
  // from its own folder rather than from dir_.
  for (const char *name : {"direct", "chained", "absolute", "saves/relative"}) {
    const std::string bytes = std::string("by ") + name;
    ASSERT_TRUE(replace(dir_ / name, bytes)) << name;
    auto e = entries();
    EXPECT_EQ(e["saves/real.ini"], "f 600 " + bytes) << name;
    EXPECT_EQ(e["direct"], "l saves/real.ini");
    EXPECT_EQ(e["chained"], "l direct");
    // The six are the folder, the real file and the four links; a temporary file in either folder
    // would make seven.
    EXPECT_EQ(e.size(), 6u) << name << ": no temporary file left";
  }

  // A link whose target does not exist yet: the file is made where the link points, and the link
  // itself must not be replaced by a plain file.
  fs::create_symlink("saves/not-yet", dir_ / "dangling");
  ASSERT_TRUE(replace(dir_ / "dangling", "made"));
  EXPECT_EQ(read(dir_ / "saves/not-yet"), "made");
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));

  // Two links that name each other never reach a file, so following them has to end with an error
  // instead of going round for good.
  fs::create_symlink("loop-b", dir_ / "loop-a");
  fs::create_symlink("loop-a", dir_ / "loop-b");
  errno = 0;
  EXPECT_FALSE(replace(dir_ / "loop-a", "x"));
  EXPECT_EQ(errno, ELOOP);
}

TEST_F(ReplaceFile, ModesAreKept) {
  // 0444 has no write bit, yet the replacement still has to succeed. 02750 carries the
  // set-group-ID bit, which lies outside the nine ordinary permission bits.
  for (int mode : {0600, 0640, 0444, 0755, 02750}) {
    write(dir_ / "f", "old", fs::perms(mode));
    ASSERT_TRUE(replace(dir_ / "f", "new")) << std::oct << mode;
    EXPECT_EQ(int(mode_of(dir_ / "f")), mode) << std::oct << mode;
    EXPECT_EQ(read(dir_ / "f"), "new");
  }
}

// Whatever stands at a temporary name is stepped around, never opened,
// followed or removed: a link to another file, a link to nothing, a folder,
// a stale file.
TEST_F(ReplaceFile, AnythingAtTheTemporaryNamesIsLeftAlone) {
  write(dir_ / "victim", "keep me");
  write(dir_ / "out", "old");
  fs::create_symlink("victim", dir_ / "out.tmp");
  fs::create_symlink("ghost", dir_ / "out.tmp.1");
  fs::create_directory(dir_ / "out.tmp.2");
  write(dir_ / "out.tmp.3", "stale");
  // The whole listing is compared, so an entry added, lost or changed fails the test. Writing
  // through out.tmp would change "victim", and writing through out.tmp.1 would make "ghost"
  // appear; only "out" may differ.
  auto expected = entries();
  ASSERT_TRUE(replace(dir_ / "out", "new"));
  expected["out"] = "f 644 new";
  EXPECT_EQ(entries(), expected);
}

TEST_F(ReplaceFile, FailureLeavesTheOldFileAndNothingOfItsOwn) {
  write(dir_ / "out", "old", fs::perms(0600));
  // Index 0 gives "out.tmp", and 1 to 99 give "out.tmp.1" to "out.tmp.99", so a hundred names are
  // occupied by folders.
  for (int i = 0; i < 100; i++)
    fs::create_directory(dir_ / ("out.tmp" + (i ? "." + std::to_string(i) : "")));
  const auto before = entries();
  // errno is cleared before each failing call, so the value checked afterwards cannot be left over
  // from an earlier one.
  errno = 0;
  EXPECT_FALSE(replace(dir_ / "out", "new"));
  EXPECT_EQ(errno, EEXIST) << "every temporary name taken";
  EXPECT_EQ(entries(), before);

  fs::create_directory(dir_ / "folder");
  errno = 0;
  EXPECT_FALSE(replace(dir_ / "folder", "new"));
  EXPECT_EQ(errno, EISDIR);
  errno = 0;
  EXPECT_FALSE(replace(dir_ / "missing/out", "new"));
  EXPECT_EQ(errno, ENOENT);
  // The one entry more is "folder", made above; neither of the last two failures may add anything.
  EXPECT_EQ(entries().size(), before.size() + 1);
}

// A device cannot be renamed over: it is written in place, and its errors
// are the write's.
TEST(ReplaceDevice, WrittenInPlace) {
  EXPECT_TRUE(tvn_replace_file("/dev/null", "abc", 3));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  errno = 0;
  // /dev/full can be opened but refuses written data for lack of space, so the failure has to be
  // reported from the write itself.
  EXPECT_FALSE(tvn_replace_file("/dev/full", "abc", 3));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_FALSE(fs::exists("/dev/null.tmp"));
  EXPECT_FALSE(fs::exists("/dev/full.tmp"));
}

TEST_F(ReplaceFile, StreamedWithAFixUpAtTheStart) {
  write(dir_ / "out", "old");
  {
    FileReplacement f((dir_ / "out").c_str());
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(f.write("....", 4));
    EXPECT_TRUE(f.write("tail", 4));
    EXPECT_EQ(read(dir_ / "out"), "old") << "nothing shows before the commit";
    // This overwrites bytes 1 and 2 of the "....tail" written so far, giving ".ab.tail". The next
    // plain write must still go to the end, not after the patched bytes.
    EXPECT_TRUE(f.write_at(1, "ab", 2));
    EXPECT_TRUE(f.write("!", 1));
    EXPECT_TRUE(f.commit());
  }
  EXPECT_EQ(read(dir_ / "out"), ".ab.tail!");
  {
    // The object goes out of scope without a commit, so its destructor has to drop the temporary
    // file and leave the destination as it was.
    FileReplacement abandoned((dir_ / "out").c_str());
    EXPECT_TRUE(abandoned.write("lost", 4));
  }
  EXPECT_EQ(read(dir_ / "out"), ".ab.tail!");
  EXPECT_EQ(entries().size(), 1u) << "the abandoned temporary file is gone";
}

}  // namespace
