/*
 * Reads settings.ini line by line into a Settings, through a table that pairs each key with the
 * member it fills, and brings the numbers into range once the whole file is read. Writing formats
 * all fields into one string, which tvn_replace_file puts in place. The table and the format
 * string list the fields separately, so a new setting needs an entry in both to survive a restart.
 */
#include "frontend/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <variant>

#include "board/replace_file.h"
#include "frontend/text_number.h"

namespace {

using Field = std::variant<std::string Settings::*, int Settings::*, bool Settings::*>;

struct Key {
  std::string_view name;
  Field field;
};

constexpr Key kKeys[] = {
    {"rom", &Settings::rom},
    {"window_scale", &Settings::window_scale},
    {"render_scale", &Settings::render_scale},
    {"aspect", &Settings::aspect},
    {"rotation", &Settings::rotation},
    {"linear", &Settings::linear},
    {"show_fps", &Settings::show_fps},
    {"fullscreen", &Settings::fullscreen},
    {"volume", &Settings::volume},
    {"boost_db", &Settings::boost_db},
    {"audio_remaster", &Settings::audio_remaster},
    {"hd_textures", &Settings::hd_textures},
    {"bezel", &Settings::bezel},
    {"bezel_controls", &Settings::bezel_controls},
    {"bezel_status", &Settings::bezel_status},
    {"scanlines", &Settings::scanlines},
    {"renderer", &Settings::renderer},
};

// The member type held in the variant picks the conversion. Text without leading digits reads as
// 0, so linear=yes turns a switch off.
void set_field(Settings &s, const Field &field, const char *value) {
  if (auto text = std::get_if<std::string Settings::*>(&field))
    s.*(*text) = value;
  else if (auto number = std::get_if<int Settings::*>(&field))
    s.*(*number) = text_to_int(value);
  else
    s.*std::get<bool Settings::*>(field) = text_to_int(value) != 0;
}

// Compared as unsigned so a negative value counts as too large.
void replace_if_above(int &v, uint32_t max, int replacement) {
  if (uint32_t(v) > max) v = replacement;
}

void bring_into_range(Settings &s) {
  // Subtracting 1 as unsigned wraps 0 to the largest value, so one test refuses 0, negatives and
  // anything above 4.
  if (uint32_t(s.render_scale) - 1u > 3u) s.render_scale = 1;
  if (uint32_t(s.window_scale) - 1u > 7u) s.window_scale = 3;
  replace_if_above(s.volume, 100, 100);
  replace_if_above(s.boost_db, 24, 18);
  replace_if_above(s.aspect, 2, 0);
  // Cuts to a quarter turn, then wraps: 100 gives 90, 450 gives 5 & 3 = 1 and so 90, -90 gives -1
  // & 3 = 3 and so 270.
  s.rotation = ((s.rotation / 90) & 3) * 90;
  replace_if_above(s.scanlines, 2, 0);
}

}  // namespace

void Settings::reset_defaults() {
  std::string kept = std::move(rom);
  *this = Settings();
  rom = std::move(kept);
}

void Settings::load(const char *path) {
  FILE *f = std::fopen(path, "r");
  if (!f) return;
  // A line longer than the buffer is read as several lines.
  char line[512];
  while (std::fgets(line, sizeof line, f)) {
    if (line[0] == '#') continue;
    char *eq = std::strchr(line, '=');
    if (!eq) continue;
    std::string_view key(line, size_t(eq - line));
    char *value = eq + 1;
    // Cuts CR as well as LF, which could otherwise end up inside rom or renderer.
    value[std::strcspn(value, "\r\n")] = '\0';
    // Unknown keys are passed over; a repeated key keeps its last value.
    for (const Key &k : kKeys)
      if (k.name == key) set_field(*this, k.field, value);
  }
  std::fclose(f);
  bring_into_range(*this);
}

std::string settings_text(const Settings &s) {
  static constexpr char kFormat[] =
      "# Tessivane settings\nrom=%s\nwindow_scale=%d\nrender_scale=%d\naspect=%d\n"
      "linear=%d\nshow_fps=%d\nfullscreen=%d\nvolume=%d\nboost_db=%d\naudio_remaster=%d\n"
      "hd_textures=%d\nbezel=%d\nbezel_controls=%d\nbezel_status=%d\nscanlines=%d\n"
      "renderer=%s\nrotation=%d\n";
  auto format = [&](char *out, size_t size) {
    return std::snprintf(out, size, kFormat, s.rom.c_str(), s.window_scale, s.render_scale,
                         s.aspect, int(s.linear), int(s.show_fps), int(s.fullscreen), s.volume,
                         s.boost_db, int(s.audio_remaster), int(s.hd_textures), int(s.bezel),
                         int(s.bezel_controls), int(s.bezel_status), s.scanlines,
                         s.renderer.c_str(), s.rotation);
  };
  // The first pass only measures; the second gets one byte more for the terminator, which lands on
  // the string's own.
  std::string text(size_t(format(nullptr, 0)), '\0');
  format(text.data(), text.size() + 1);
  return text;
}

bool settings_write(const Settings &s, const char *path) {
  const std::string text = settings_text(s);
  return tvn_replace_file(path, text.data(), text.size());
}
