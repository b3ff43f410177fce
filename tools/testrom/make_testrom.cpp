// Builds the test ROM set: lays the two 68k programs and the generated
// graphics and samples out in the seven ROM regions, cuts the fourteen
// images out of them as the ROM table places them, gives each image its
// row's CRC-32 through its last four bytes, and zips them.
//
//   make_testrom MAIN.bin SOUND.bin OUT.zip

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/crc32.h"
#include "board/rom_table.h"
#include "tools/testrom/content.h"
#include "tools/testrom/crc_force.h"
#include "tools/testrom/samples.h"
#include "tools/testrom/zip_write.h"

namespace {

// The CRC patch is the last 4 bytes of every image. Region 0 is filled from
// offset 0 by four interleaved lanes and region 5 from 0x100000 by two, so
// the patches take the last 16 and 8 bytes of the programs' spans; in the
// graphics and sample images they overwrite the end of the last tile or the
// last samples, which nothing uses.
constexpr uint64_t MAIN_SPAN = 0x100000 - 16;
constexpr uint64_t SOUND_AT = 0x100000;
constexpr uint64_t SOUND_SPAN = 0x80000 - 8;

bool read_file(const char *path, std::vector<uint8_t> *out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

int fail(const std::string &msg) {
  std::fprintf(stderr, "make_testrom: %s\n", msg.c_str());
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) return fail("usage: make_testrom MAIN.bin SOUND.bin OUT.zip");
  std::vector<uint8_t> main_prog, sound_prog;
  if (!read_file(argv[1], &main_prog)) return fail(std::string("cannot read ") + argv[1]);
  if (!read_file(argv[2], &sound_prog)) return fail(std::string("cannot read ") + argv[2]);
  if (main_prog.size() > MAIN_SPAN) return fail("main program too large");
  if (sound_prog.size() > SOUND_SPAN) return fail("sound program too large");

  std::vector<std::vector<uint8_t>> regions;
  for (uint64_t size : kRomRegionSize) regions.emplace_back(size, 0);
  std::copy(main_prog.begin(), main_prog.end(), regions[0].begin());
  std::copy(sound_prog.begin(), sound_prog.end(), regions[5].begin() + SOUND_AT);
  tr_make_sprite_graphics(regions[1].data(), regions[2].data());
  tr_make_tile_graphics(regions[3].data(), regions[4].data());
  tr_make_samples(regions[6].data());
  tr_make_sound_samples(regions[6].data());

  // Written in reverse row order under names unlike the labels: the loader
  // must find images by CRC alone.
  std::vector<tvn_zip_entry> entries;
  for (int r = TVN_ROM_IMAGES - 1; r >= 0; r--) {
    const tvn_rom_row_t &row = ROMS[r];
    std::vector<uint8_t> image(row.length);
    for (uint64_t k = 0; k < row.length; k++)
      image[k] = regions[row.region][tvn_rom_place(row.mode, row.offset, k)];
    tvn_crc_force_tail(image.data(), image.size(), row.crc);
    if (tvn_crc32(image.data(), image.size()) != row.crc) return fail("CRC forcing failed");
    char name[32];
    std::snprintf(name, sizeof name, "tvt-%c.bin", 'a' + (r * 5) % TVN_ROM_IMAGES);
    entries.push_back({name, std::move(image)});
  }
  std::string err;
  if (!tvn_zip_write(argv[3], entries, true, &err)) return fail(err);
  return 0;
}
