// The program run headless on the test ROM set, from a scratch working folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/q7.h"
#include "board/q7_video.h"
#include "board/rom_table.h"
#include "tests/shell/picture_files.h"
#include "tests/shell/run_binary.h"
#include "tests/shell/scratch.h"
#include "tools/testrom/testrom.h"
#include "tools/testrom/zip_write.h"

namespace {

constexpr char kNotice[] =
    "Tessivane recompiles the game code of Skyrend. It does NOT include the game: you must own an "
    "original\ncopy (the morrowick.zip ROM set from your own arcade board or a legally obtained "
    "dump) and supply it yourself.\nThe recompiled routines are derived from that game's program; "
    "do not redistribute them or the ROM.\n";

const std::string kRomSet = TVN_TEST_ROMSET;

class Headless : public testing::Test {
 protected:
  // The program on the test ROM set with `args` after it.
  RunResult run(const std::vector<std::string> &args,
                const std::map<std::string, std::string> &env = {}) {
    std::vector<std::string> all{kRomSet};
    all.insert(all.end(), args.begin(), args.end());
    return run_tessivane(all, dir_.path(), env);
  }
  std::string file(const std::string &name) const { return dir_.file(name); }

  ScratchDir dir_;
};

TEST_F(Headless, PictureSizePerScale) {
  struct Case {
    std::vector<std::string> scale_args;
    int width, height;
  } cases[] = {
      {{}, 320, 224},    {{"1"}, 320, 224},  {{"2"}, 640, 448},         {{"3"}, 960, 672},
      {{"4"}, 1280, 896}, {{"5"}, 320, 224}, {{"-2"}, 320, 224},        {{"0"}, 320, 224},
      {{"--wav", "a.wav"}, 320, 224},
  };
  for (const Case &c : cases) {
    std::vector<std::string> args{"--headless", "0", "out.ppm"};
    args.insert(args.end(), c.scale_args.begin(), c.scale_args.end());
    const std::string what = c.scale_args.empty() ? "no scale" : "scale " + c.scale_args[0];
    RunResult r = run(args);
    ASSERT_EQ(r.exit_code, 0) << what << "\n" << r.err;
    const std::string header =
        "P6\n" + std::to_string(c.width) + " " + std::to_string(c.height) + "\n255\n";
    const std::string ppm = read_file(file("out.ppm"));
    EXPECT_EQ(ppm.substr(0, header.size()), header) << what;
    EXPECT_EQ(ppm.size(), header.size() + size_t(c.width) * c.height * 3) << what;
  }
}

// What the runner should write after `frames` frames with start 1 held from
// `held_from` to `held_to`: the board run here with those inputs, rendered
// with the sprite RAM of two frames back, as red, green and blue bytes.
std::string reference_picture(int frames, int scale, int held_from, int held_to) {
  auto m = std::make_unique<q7_machine_t>();
  char err[256] = "";
  if (q7_init(m.get(), TVN_TEST_ROMSET, err, sizeof err) != 0) return err;
  std::vector<std::vector<uint8_t>> sprites;
  for (int f = 0; f < frames; f++) {
    m->in_system = 0xFE;
    m->in_dirs = 0xFFFF;
    m->in_buttons = f >= held_from && f <= held_to ? 0xEFFF : 0xFFFF;
    q7_run_frame(m.get());
    sprites.emplace_back(m->spr, m->spr + sizeof m->spr);
  }
  std::vector<uint8_t> lagged(sizeof m->spr);
  if (frames > 0) lagged = sprites[size_t(std::max(0, frames - 3))];
  const q7v_view_t view = {m->regions[3].data, m->regions[4].data, m->regions[1].data,
                           m->regions[2].data, m->pal,  lagged.data(), m->pf, m->text, m->chr,
                           m->line,            m->pivot, m->ctrl};
  std::vector<uint32_t> px(size_t(320 * scale) * size_t(224 * scale));
  q7v_render(&view, px.data(), scale);
  q7_free(m.get());
  std::string rgb;
  for (uint32_t p : px) rgb += {char(p >> 24), char(p >> 16), char(p >> 8)};
  return rgb;
}

std::string picture_pixels(const std::string &ppm_path) {
  Ppm ppm;
  if (!read_ppm(ppm_path, &ppm)) return "not a picture";
  return std::string(ppm.rgb.begin(), ppm.rgb.end());
}

// The pictures of the test ROM set: the last frame run, with the presses of
// the command line counted from frame 0.
TEST_F(Headless, PictureOfTheLastFrame) {
  struct Case {
    std::vector<std::string> args;
    int frames, scale, held_from, held_to;
  } cases[] = {
      {{"--headless", "0", "out.ppm"}, 0, 1, 0, -1},
      {{"--headless", "60", "out.ppm", "2"}, 60, 2, 0, -1},
      {{"--headless", "60", "out.ppm", "--press", "1:0-59"}, 60, 1, 0, 59},
      {{"--headless", "60", "out.ppm", "--press", "1:0-58"}, 60, 1, 0, 58},
      {{"--press", "1:59-100", "--headless", "60", "out.ppm", "--press", "9:0-5"}, 60, 1, 59, 100},
  };
  for (const Case &c : cases) {
    RunResult r = run(c.args);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(picture_pixels(file("out.ppm")) ==
                reference_picture(c.frames, c.scale, c.held_from, c.held_to))
        << "the picture after " << c.frames << " frames differs";
  }
}

// The test ROM prints its inputs as hex digits, the buttons word first, and
// draws its scene with them by the 60th frame: start 1 held on the last frame
// turns the first digit from F to E and changes no other pixel.
TEST_F(Headless, PressesShowInThePicture) {
  ASSERT_EQ(run({"--headless", "60", "free.ppm"}).exit_code, 0);
  ASSERT_EQ(run({"--headless", "60", "held.ppm", "--press", "1:59-59"}).exit_code, 0);
  ASSERT_EQ(run({"--headless", "60", "gone.ppm", "--press", "1:0-58"}).exit_code, 0);
  Ppm free, held, gone;
  ASSERT_TRUE(read_ppm(file("free.ppm"), &free));
  ASSERT_TRUE(read_ppm(file("held.ppm"), &held));
  ASSERT_TRUE(read_ppm(file("gone.ppm"), &gone));

  // The digit's text cell: the scene shows text position (x + 41, y + 31).
  constexpr int kCell = TR_TEXT_INPUTS - 0x61C000;
  constexpr int kLeft = kCell % 128 / 2 * 8 - 41, kTop = kCell / 128 * 8 - 31;
  int changed = 0, outside = 0;
  for (int y = 0; y < free.height; y++)
    for (int x = 0; x < free.width; x++) {
      if (held.at(x, y) == free.at(x, y)) continue;
      changed++;
      outside += x < kLeft || x >= kLeft + 8 || y < kTop || y >= kTop + 8;
    }
  EXPECT_GT(changed, 0) << "the held button does not show";
  EXPECT_EQ(outside, 0) << "pixels beyond the first digit changed";
  EXPECT_TRUE(gone.rgb == free.rgb) << "the released button still shows";
}

uint32_t le(const std::string &b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = v << 8 | uint8_t(b[at + i]);
  return v;
}

TEST_F(Headless, WavOfFiftyNineFrames) {
  RunResult r = run({"--headless", "59", "out.ppm", "--wav", "out.wav"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string wav = read_file(file("out.wav"));
  constexpr uint32_t kFrames = 48048;  // 59 x 814.3875, the fraction carried
  ASSERT_EQ(wav.size(), 44 + kFrames * 4);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(le(wav, 4, 4), 36 + kFrames * 4);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(le(wav, 16, 4), 16u);
  EXPECT_EQ(le(wav, 20, 2), 1u);
  EXPECT_EQ(le(wav, 22, 2), 2u);
  EXPECT_EQ(le(wav, 24, 4), 48000u);
  EXPECT_EQ(le(wav, 28, 4), 192000u);
  EXPECT_EQ(le(wav, 32, 2), 4u);
  EXPECT_EQ(le(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(le(wav, 40, 4), kFrames * 4);
  EXPECT_NE(wav.find_first_not_of('\0', 44), std::string::npos) << "the sound is silent";
}

// The WAV as it used to be written: every sample of the run kept, then the
// header and the samples in one go.
std::string wav_written_whole(int frames) {
  auto m = std::make_unique<q7_machine_t>();
  char err[256] = "";
  if (q7_init(m.get(), TVN_TEST_ROMSET, err, sizeof err) != 0) return err;
  std::vector<int16_t> samples;
  double carried = 0;
  for (int f = 0; f < frames; f++) {
    m->in_system = 0xFE;
    m->in_dirs = m->in_buttons = 0xFFFF;
    q7_run_frame(m.get());
    carried += 814.3875127248049;
    const int n = int(carried);
    carried -= n;
    const size_t at = samples.size();
    samples.resize(at + 2 * size_t(n));
    q7_audio_render(m.get(), samples.data() + at, n);
  }
  q7_free(m.get());
  std::string out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out += char(v >> (8 * i));
  };
  const uint32_t data_bytes = uint32_t(samples.size() * 2);
  out += "RIFF";
  put(36 + data_bytes, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(48000, 4);
  put(192000, 4);
  put(4, 2);
  put(16, 2);
  out += "data";
  put(data_bytes, 4);
  for (int16_t v : samples) put(uint16_t(v), 2);
  return out;
}

// Two minutes of sound go to the file as they come: the bytes are those of
// the whole-run writer, and the program holds about as much memory as for
// ten seconds, where keeping the samples would take 46 MB more. The margin
// is 16 MB: built with the sanitizers, the peak of runs of either length
// differs by up to 6 MB from one run to the next.
TEST_F(Headless, LongWavIsStreamed) {
  const RunResult shorter = run({"--headless", "600", "short.ppm", "--wav", "short.wav"});
  const RunResult longer = run({"--headless", "7200", "long.ppm", "--wav", "long.wav"});
  ASSERT_EQ(shorter.exit_code, 0) << shorter.err;
  ASSERT_EQ(longer.exit_code, 0) << longer.err;
  const std::string wav = read_file(file("long.wav"));
  EXPECT_EQ(wav.size(), 44u + 5863590u * 4) << "7200 x 814.3875 frames";
  EXPECT_TRUE(wav == wav_written_whole(7200)) << "the streamed WAV differs";
  EXPECT_LT(longer.peak_rss_kb - shorter.peak_rss_kb, 16384)
      << shorter.peak_rss_kb << " kB for 10 s, " << longer.peak_rss_kb << " kB for 2 min";
}

TEST_F(Headless, LeavesEepromAndSettingsAlone) {
  write_file(file("settings.ini"), "volume=7\n");
  RunResult r = run({"--headless", "2", "out.ppm", "--bogus", "-q"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.substr(0, sizeof kNotice - 1), kNotice);
  EXPECT_EQ(read_file(file("settings.ini")), "volume=7\n");
  EXPECT_FALSE(std::filesystem::exists(file("eeprom.nv")));
  EXPECT_FALSE(std::filesystem::exists(file("settings.ini.tmp")));
}

TEST_F(Headless, FindsTheRomSetBySettingAndDefaultName) {
  write_file(file("settings.ini"), std::string("rom=") + TVN_TEST_ROMSET + "\n");
  RunResult by_setting = run_tessivane({"--headless", "0", "a.ppm"}, dir_.path());
  EXPECT_EQ(by_setting.exit_code, 0) << by_setting.err;

  std::filesystem::remove(file("settings.ini"));
  std::filesystem::create_directory(file("roms"));
  std::filesystem::create_symlink(TVN_TEST_ROMSET, file("roms/morrowick.zip"));
  RunResult by_name = run_tessivane({"--headless", "0", "b.ppm"}, dir_.path());
  EXPECT_EQ(by_name.exit_code, 0) << by_name.err;
  EXPECT_TRUE(std::filesystem::exists(file("b.ppm")));

  // A folder of the first name is no ROM set and hides nothing.
  std::filesystem::create_directory(file("morrowick.zip"));
  RunResult past_folder = run_tessivane({"--headless", "0", "c.ppm"}, dir_.path());
  EXPECT_EQ(past_folder.exit_code, 0) << past_folder.err;
  EXPECT_TRUE(std::filesystem::exists(file("c.ppm")));
}

TEST_F(Headless, NativeLayerSetUpFromTheOptions) {
  struct Case {
    std::vector<std::string> args;
    const char *says;
  } cases[] = {
      {{}, "recompiled game code enabled\n"},
      {{"--native-verify"}, "recompiled game code enabled (verify)\n"},
      {{"--native-verify", "--interpreter"}, "interpreter mode (reference)\n"},
      {{"--native-profile", "none.txt"}, "cannot read profile none.txt\nrecompiled game code "
                                         "enabled\n"},
  };
  for (const Case &c : cases) {
    std::vector<std::string> args{"--headless", "1", "out.ppm"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = run(args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, kNotice + std::string(c.says));
  }
}

TEST_F(Headless, NativeReportAndProfile) {
  RunResult r = run({"--headless", "1", "out.ppm", "--native-verify", "--native-report",
                     "--native-profile-out", "p.txt"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("native: ", 0), 0u) << r.out;
  EXPECT_EQ(read_file(file("p.txt")).rfind("# addr\tstatus\t", 0), 0u);

  RunResult lost = run({"--headless", "1", "out.ppm", "--native-profile-out", "no/p.txt"});
  EXPECT_EQ(lost.exit_code, 1);
  EXPECT_NE(lost.err.find("cannot write profile no/p.txt\n"), std::string::npos) << lost.err;
}

TEST_F(Headless, DiagnosticReports) {
  struct Case {
    const char *variable;
    int frames;
    const char *line;    // part of the report line, or null
    const char *absent;  // text that must not appear, or null
  } cases[] = {
      {"TVN_PROF", 3, "prof per frame (ms): main CPU ", "nan"},
      {"TVN_PROF", 0, "prof per frame (ms): main CPU 0.00 | en_run 0.00 (", "nan"},
      {"TVN_BENCH", 301, "render x1: 1 frames, avg ", nullptr},
      {"TVN_BENCH", 300, nullptr, "render x"},
      {"TVN_AUDIO_PENDING", 3600, "frame 3600: sound ring pending ", nullptr},
  };
  for (const Case &c : cases) {
    RunResult r = run({"--headless", std::to_string(c.frames), "out.ppm"}, {{c.variable, "0"}});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    if (c.line) {
      EXPECT_NE(r.err.find(c.line), std::string::npos) << c.variable << "\n" << r.err;
    }
    if (c.absent) {
      EXPECT_EQ(r.err.find(c.absent), std::string::npos) << c.variable << "\n" << r.err;
    }
  }
}

// Every start-up failure: its one line after the notice, and exit code 1.
TEST(HeadlessFailure, MessagesAndExitCodes) {
  ScratchDir dir;
  write_file(dir.file("bad.zip"), "this is no zip archive");
  std::string err;
  ASSERT_TRUE(tvn_zip_write(dir.file("other.zip"), {{"notes.txt", {'h', 'i'}}}, false, &err))
      << err;
  char missing[128];
  std::snprintf(missing, sizeof missing, "Tessivane: missing ROM %s (CRC %08x)\n", ROMS[0].label,
                ROMS[0].crc);

  struct Case {
    std::vector<std::string> args;
    std::string message;  // the start of what follows the notice
  } cases[] = {
      {{"--headless", "1", "out.ppm"},
       "Tessivane: ROM not found: neither morrowick.zip nor roms/morrowick.zip is in the "
       "working folder. Put your morrowick.zip there or in roms/, or pass it as an argument (or "
       "rom= in settings.ini).\nYou need your own original copy of the game; it is not "
       "provided.\n"},
      {{"bad.zip", "--headless", "1", "out.ppm"},
       "Tessivane: cannot open zip 'bad.zip' (libzip 19: Not a zip archive)\n"},
      {{"gone.zip", "--headless", "1", "out.ppm"},
       "Tessivane: cannot open zip 'gone.zip' (libzip 9: No such file)\n"},
      {{"other.zip", "--headless", "1", "out.ppm"}, missing},
      {{TVN_TEST_ROMSET, "--headless", "1", "no/out.ppm"},
       "recompiled game code enabled\nopen output: No such file or directory\n"},
      {{TVN_TEST_ROMSET, "--headless", "1", "/dev/full"},
       "recompiled game code enabled\nopen output: No space left on device\n"},
  };
  for (const Case &c : cases) {
    RunResult r = run_tessivane(c.args, dir.path());
    EXPECT_EQ(r.exit_code, 1) << c.message;
    ASSERT_EQ(r.err.substr(0, sizeof kNotice - 1), kNotice) << r.err;
    EXPECT_EQ(r.err.substr(sizeof kNotice - 1, c.message.size()), c.message);
    EXPECT_EQ(r.out, "");
  }
}

// A headless command line that cannot run stops before the ROM set is even
// looked for: its reason and the usage after the notice, exit 1, and not a
// file written (without the check some of these wrote a picture named
// "--wav", ran no frames, or tried to open a window).
TEST(HeadlessArguments, BadCommandLinesStopBeforeRunning) {
  const std::string usage =
      "usage: tessivane [set.zip] --headless <frames> <picture.ppm> [scale 1-4] "
      "[--wav <sound.wav>] [--press <key>:<from>-<to>] ...\n";
  const char *const kTooFew = "--headless needs a frame count and an output path";
  struct Case {
    std::vector<std::string> args;  // after the ROM set
    std::string reason;
  } cases[] = {
      {{"--headless"}, kTooFew},
      {{"--headless", "10"}, kTooFew},
      {{"--wav", "w.wav", "--headless", "10"}, kTooFew},
      {{"--headless", "abc", "out.ppm"}, "--headless frame count 'abc' is not a whole number"},
      {{"--headless", "-5", "out.ppm"}, "--headless frame count '-5' is not a whole number"},
      {{"--headless", "10x", "out.ppm"}, "--headless frame count '10x' is not a whole number"},
      {{"--headless", "", "out.ppm"}, "--headless frame count '' is not a whole number"},
      {{"--headless", "10", "--wav", "w.wav"}, "--headless needs an output path, not '--wav'"},
      {{"--headless", "10", "", "2"}, "--headless needs an output path, not ''"},
      {{"--headless", "10", "out.ppm", "--wav"}, "--wav needs a file name"},
      {{"--headless", "10", "out.ppm", "--wav", "-q"}, "--wav needs a file name, not '-q'"},
      {{"--wav", "--headless", "10", "out.ppm"}, "--wav needs a file name, not '--headless'"},
      {{"--headless", "10", "out.ppm", "--press"}, "--press needs a press such as 5:10-12"},
      {{"--headless", "10", "out.ppm", "--press", "x"},
       "--press value 'x' is not <key>:<from>-<to>"},
      {{"--headless", "10", "out.ppm", "--press", "5:10"},
       "--press value '5:10' is not <key>:<from>-<to>"},
      {{"--press", "5-10-12", "--headless", "10", "out.ppm"},
       "--press value '5-10-12' is not <key>:<from>-<to>"},
  };
  for (const Case &c : cases) {
    ScratchDir dir;
    std::vector<std::string> args{kRomSet};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // No display: a run that fell through to the window would fail differently.
    RunResult r = run_tessivane(args, dir.path(), {{"DISPLAY", ""}});
    EXPECT_EQ(r.exit_code, 1) << c.reason;
    EXPECT_EQ(r.err, kNotice + ("Tessivane: " + c.reason + "\n") + usage);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.reason << ": a file was written";
  }
}

}  // namespace
