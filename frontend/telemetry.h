// Per-frame game and emulator state shown by the bezel's HUD. The emulation
// thread fills the game fields from work RAM and the controls held; the main
// thread fills the timing and display fields before drawing.
#pragma once

#include <cstdint>

struct GameTelemetry {
  // Player 1's controls as held this frame.
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool button1 = false;
  bool button2 = false;
  bool button3 = false;
  bool button4 = false;
  bool start = false;
  bool coin = false;

  float fps = 0.0f;
  float emu_ms = 0.0f;
  float render_ms = 0.0f;
  float audio_ms = 0.0f;
  int render_scale = 1;
  bool hd = false;

  bool native = false;  // routines hooked and native calls both non-zero
  uint64_t native_calls = 0;
  uint64_t native_bails = 0;

  uint64_t frame = 0;
  uint64_t score = 0;
  uint64_t hiscore = 0;  // never below score
  int lives = 0;
  int area = 0;  // shot level byte + 1
  int area_loop = 0;
  int area_stage = 0;
  bool in_game = false;
};
