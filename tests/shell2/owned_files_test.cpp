// Nothing the player owns is lost: the real program, headless and windowed,
// each case in a folder of its own with the test ROM set copied in. After
// every run each entry of the folder is compared with what was planted: only
// the outputs the case names may be new or changed, the rest keep their
// bytes, modes and link targets.

#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/shell/run_binary.h"
#include "tests/shell/scratch.h"
#include "tests/shell/xvfb.h"

namespace {

namespace fs = std::filesystem;

// A folder entry: 'f' file with its mode and bytes, 'l' link with its
// target, 'd' folder.
struct Entry {
  char kind;
  // Recorded for files only. Links and folders hold 0, so a changed folder mode does not show in
  // the comparison.
  int mode;
  std::string bytes;
  bool operator==(const Entry &) const = default;
};

// Maps each path relative to dir, such as "saves/real.nv", to its entry, through all levels. Links
// are tested first because is_directory() follows them: a link to a folder would otherwise be
// recorded as a folder, and its target would be lost.
std::map<std::string, Entry> folder(const fs::path &dir) {
  std::map<std::string, Entry> out;
  for (const auto &e : fs::recursive_directory_iterator(dir)) {
    const std::string name = e.path().lexically_relative(dir).string();
    if (e.is_symlink())
      out[name] = {'l', 0, fs::read_symlink(e.path()).string()};
    else if (e.is_directory())
      out[name] = {'d', 0, ""};
    else
      out[name] = {'f', int(fs::status(e.path()).permissions()), read_file(e.path().string())};
  }
  return out;
}

// The mode is set after writing, so even a file of mode 0 can be planted and the umask has no
// influence.
void plant(const fs::path &p, const std::string &bytes, int mode) {
  write_file(p.string(), bytes);
  fs::permissions(p, fs::perms(mode));
}

// The umask can be read only by setting it, so it is put back at once. With the usual 022 a new
// file gets 0644.
int new_file_mode() {
  const mode_t mask = umask(022);
  umask(mask);
  return int(0666 & ~mask);
}

// An output after the run: a file of this mode whose bytes start so and,
// when `size` is not 0, have that size.
struct Output {
  int mode;
  std::string start;
  size_t size = 0;
};

struct Case {
  const char *what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*setup)(const fs::path &dir);
  std::vector<std::string> args;  // after the program; the ROM set is game.zip
  std::map<std::string, std::string> env;
  int file_blocks;  // file-size limit in blocks of 512 bytes, 0 for none
  int exit_code;
  // Each of these must occur somewhere in the error output; other text around them is allowed.
  std::vector<std::string> messages;
  // Entries that may be new or changed, by name or by a pattern with '*'.
  std::map<std::string, Output> outputs;
};

// These constants have to stay above kCases, which copies them at start-up: within one source file
// such objects are initialised in the order they are written.
const int kNew = new_file_mode();
const std::string kPpm = "P6\n320 224\n255\n";
// The header takes 3 + 8 + 4 = 15 bytes and the pixels 215040, together 215055.
constexpr size_t kPpmSize = 15 + 320 * 224 * 3;
const std::string kSettings = "# Tessivane settings\n";
const std::string kProfile = "# addr\tstatus\tavg_cycles\tverified\tmismatches\tname\n";
const std::vector<std::string> kHeadless = {"game.zip", "--headless", "2", "out.ppm"};
const std::vector<std::string> kWindowed = {"game.zip", "--renderer", "software"};
const std::map<std::string, std::string> kMenuShot = {{"TVN_MENU_SHOT", "menu.bmp"}};

// The first list is taken by value, so the shared constants passed in stay as they are.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string> &more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Links at the first two temporary names of each output: one to a file of
// the player's, one to nothing.
void plant_links(const fs::path &dir, std::initializer_list<const char *> outputs) {
  // No case lists victim as an output, so a program that wrote through a .tmp link would change
  // its bytes and fail.
  plant(dir / "victim", "keep me", 0644);
  for (const char *out : outputs) {
    fs::create_symlink("victim", dir / (std::string(out) + ".tmp"));
    // This link's target does not exist. Writing through it would create a ghost- file, which then
    // shows up as a new entry.
    fs::create_symlink(std::string("ghost-") + out, dir / (std::string(out) + ".tmp.1"));
  }
}

// A profile with the usual heading and made-up rows: row 3 has address 001006 and 3 average
// cycles.
std::string profile_of_rows(int rows) {
  std::string p = kProfile;
  for (int i = 0; i < rows; i++) {
    char row[64];
    std::snprintf(row, sizeof row, "%06X\tclean\t%d\t300\t0\tKr 0x%06X\n", 0x1000 + 2 * i, i,
                  0x1000 + 2 * i);
    p += row;
  }
  return p;
}

// Empty outputs mean that the folder must end exactly as it began. The WAV size of the two-frame
// run comes from a 44-byte header and 814 + 814 = 1628 samples of 4 bytes, which makes 6556.
const Case kCases[] = {
    {"the picture is the ROM set", [](const fs::path &) {},
     {"game.zip", "--headless", "2", "game.zip"}, {}, 0, 1,
     {"Tessivane: game.zip is the ROM set; it is not written over\n"}, {}},
    {"the WAV is the ROM set by another spelling", [](const fs::path &) {},
     with(kHeadless, {"--wav", "./game.zip"}), {}, 0, 1,
     {"Tessivane: ./game.zip is the ROM set; it is not written over\n"}, {}},
    {"the profile is the ROM set by a hard link",
     [](const fs::path &d) { fs::create_hard_link(d / "game.zip", d / "same.bin"); },
     with(kHeadless, {"--native-verify", "--native-profile-out", "same.bin"}), {}, 0, 1,
     {"Tessivane: same.bin is the ROM set; it is not written over\n"}, {}},
    {"the picture is the ROM set through a link",
     [](const fs::path &d) { fs::create_symlink("game.zip", d / "pic.ppm"); },
     {"game.zip", "--headless", "2", "pic.ppm"}, {}, 0, 1,
     {"Tessivane: pic.ppm is the ROM set; it is not written over\n"}, {}},
    {"links at the temporary names of the headless outputs",
     [](const fs::path &d) { plant_links(d, {"out.ppm", "out.wav", "p.txt"}); },
     with(kHeadless, {"--wav", "out.wav", "--native-profile-out", "p.txt"}), {}, 0, 0, {},
     {{"out.ppm", {kNew, kPpm, kPpmSize}},
      {"out.wav", {kNew, "RIFF", 44 + 1628 * 4}},
      {"p.txt", {kNew, kProfile, kProfile.size()}}}},
    {"links at the temporary names of the saves, the screenshot and the dumps",
     [](const fs::path &d) {
       plant_links(d, {"eeprom.nv", "settings.ini", "menu.bmp", "wram_30.bin"});
     },
     kWindowed, {{"TVN_MENU_SHOT", "menu.bmp"}, {"TVN_WRAM_DUMP", "wram"}, {"TVN_WRAM_EVERY", "30"}},
     0, 0, {},
     {{"eeprom.nv", {kNew, "", 128}},
      {"settings.ini", {kNew, kSettings}},
      {"menu.bmp", {kNew, "BM"}},
      {"wram_30.bin", {kNew, "", 131072}},
      {"wram_*0.bin", {kNew, "", 131072}}}},
    {"linked saves: their targets are replaced and keep their mode",
     [](const fs::path &d) {
       // The old save has 130 bytes and the expected one 128, so the size alone shows that it was
       // written anew. The links are not among the outputs, so they must still be links with the
       // same targets.
       fs::create_directory(d / "saves");
       plant(d / "saves/real.nv", std::string(130, '\x5A'), 0600);
       plant(d / "saves/real.ini", "volume=50\n", 0600);
       fs::create_symlink("saves/real.nv", d / "eeprom.nv");
       fs::create_symlink("saves/real.ini", d / "settings.ini");
     },
     kWindowed, kMenuShot, 0, 0, {},
     {{"saves/real.nv", {0600, "", 128}},
      {"saves/real.ini", {0600, kSettings}},
      {"menu.bmp", {kNew, "BM"}}}},
    {"unreadable saves are reported and kept",
     [](const fs::path &d) {
       // Mode 0 denies reading to an ordinary user. The superuser could read the files anyway, and
       // the expected messages would not appear.
       plant(d / "eeprom.nv", std::string(128, '\x5A'), 0);
       plant(d / "settings.ini", "volume=50\n", 0);
     },
     kWindowed, kMenuShot, 0, 0,
     {"cannot read settings.ini: Permission denied; it is left as it is\n",
      "cannot read eeprom.nv: Permission denied; it is left as it is\n"},
     {{"menu.bmp", {kNew, "BM"}}}},
    {"the profile of a run that verified nothing",
     [](const fs::path &d) { plant(d / "p.txt", profile_of_rows(989), 0644); },
     with(kHeadless, {"--native-profile-out", "p.txt"}), {}, 0, 0,
     {"nothing verified: profile p.txt left as it is\n"},
     {{"out.ppm", {kNew, kPpm, kPpmSize}}}},
    {"a WAV to a missing folder", [](const fs::path &) {},
     with(kHeadless, {"--wav", "no/out.wav"}), {}, 0, 1,
     {"cannot write WAV no/out.wav: No such file or directory\n"}, {}},
    {"a WAV to a full device", [](const fs::path &) {}, with(kHeadless, {"--wav", "/dev/full"}),
     {}, 0, 1, {"cannot write WAV /dev/full: No space left on device\n"}, {}},
    {"a WAV to a full disk",
     [](const fs::path &d) {
       // The limit of 100 blocks is 51200 bytes, while 120 frames of sound need about 390000, so
       // the write fails midway. Neither old file is among the outputs, so both must keep their
       // bytes and modes, the picture too.
       plant(d / "out.wav", "the old sound", 0640);
       plant(d / "out.ppm", "the old picture", 0600);
     },
     {"game.zip", "--headless", "120", "out.ppm", "--wav", "out.wav"}, {}, 100, 1,
     {"cannot write WAV out.wav: File too large\n"}, {}},
};

class OwnedFiles : public testing::Test {
 protected:
  // One X server serves the whole suite, started before its first test and ended after its last.
  static void SetUpTestSuite() { xvfb_ = std::make_unique<Xvfb>(); }
  static void TearDownTestSuite() { xvfb_.reset(); }
  void SetUp() override { ASSERT_FALSE(xvfb_->display().empty()) << "Xvfb did not start"; }

  static RunResult run(const Case &c, const fs::path &dir) {
    std::map<std::string, std::string> env = c.env;
    // Set after the case's own variables are copied, so these three win over them. The dummy audio
    // driver lets the program run without a sound device.
    env["DISPLAY"] = xvfb_->display();
    env["SDL_VIDEO_DRIVER"] = "x11";
    env["SDL_AUDIO_DRIVER"] = "dummy";
    if (!c.file_blocks) return run_binary(TVN_TESSIVANE, c.args, dir, env);
    // A disk that fills: writes beyond the limit fail instead of ending the
    // program with SIGXFSZ.
    std::vector<std::string> args = {
        "-c", "trap '' XFSZ; ulimit -f " + std::to_string(c.file_blocks) + "; exec \"$0\" \"$@\"",
        TVN_TESSIVANE};
    // After the script, sh takes the next argument as $0 and the rest as $@, so exec starts the
    // program with the case's arguments unchanged. Both the ignored signal and the limit survive
    // the exec.
    args.insert(args.end(), c.args.begin(), c.args.end());
    return run_binary("/bin/sh", args, dir, env);
  }

  static std::unique_ptr<Xvfb> xvfb_;
};

std::unique_ptr<Xvfb> OwnedFiles::xvfb_;

// Returns the first match in the map's order, or null when the entry must stay as it was. A name
// without wildcards matches only itself. The pointer leads into the case and is valid as long as
// that is.
const Output *output_for(const Case &c, const std::string &name) {
  for (const auto &[pattern, out] : c.outputs)
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return &out;
  return nullptr;
}

TEST_F(OwnedFiles, EveryFileAfterTheRun) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    fs::copy_file(TVN_TEST_ROMSET, dir.file("game.zip"));
    // copy_file carries over the source's mode, so it is fixed here and the case does not depend
    // on how the test set is stored.
    fs::permissions(dir.file("game.zip"), fs::perms(0644));
    c.setup(dir.path());
    // Taken after the setup, so that the planted files and links belong to the state that must
    // survive.
    const auto before = folder(dir.path());

    const RunResult r = run(c, dir.path());
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    for (const std::string &m : c.messages) EXPECT_NE(r.err.find(m), std::string::npos) << r.err;

    const auto after = folder(dir.path());
    for (const auto &[name, entry] : after) {
      if (const Output *out = output_for(c, name)) {
        EXPECT_EQ(entry.kind, 'f') << name;
        EXPECT_EQ(entry.mode, out->mode) << name;
        // A search that may match only at position 0, which makes it a prefix test; an empty start
        // matches every file.
        EXPECT_EQ(entry.bytes.rfind(out->start, 0), 0u) << name;
        if (out->size) {
          EXPECT_EQ(entry.bytes.size(), out->size) << name;
        }
      } else {
        // An entry the case does not name must have been there before with the same kind, mode and
        // bytes. A temporary file left behind fails here too.
        const auto was = before.find(name);
        EXPECT_TRUE(was != before.end() && was->second == entry) << name << " is new or changed";
      }
    }
    // The loop above sees only what still exists, so deleted entries need this second pass. A
    // missing output is passed over here and caught by the next loop.
    for (const auto &[name, entry] : before)
      EXPECT_TRUE(after.count(name) || output_for(c, name)) << name << " is gone";
    // An output given by its exact name must exist after the run, while a pattern may match
    // nothing: wram_30.bin is required, further dumps are only allowed.
    for (const auto &[name, out] : c.outputs)
      EXPECT_TRUE(name.find('*') != std::string::npos || after.count(name))
          << name << " was not written";
  }
}

}  // namespace
