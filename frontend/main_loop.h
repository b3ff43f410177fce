// The main thread's loop: events, the keyboard and gamepads, the values the
// emulation thread reads, the frame rate, the statistics line and the
// presentation.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/input.h"
#include "frontend/present.h"
#include "frontend/press.h"

struct EmuShared;
struct EmuStats;
struct Settings;

class MainLoop {
 public:
  // `presses` are the "--press" arguments; `start_ns` is when the audio
  // statistics started.
  MainLoop(SDL_Window *w, Settings &s, EmuShared &sh, EmuStats &st, Presenter &p,
           const PressList &pr, uint64_t t0)
      : window(w), settings(s), shared(sh), stats(st), presenter(p), presses(pr), start_ns(t0) {}

  // Returns when the window is closed or the menu or a script quits.
  void run();

 private:
  void handle_event(const SDL_Event &e);
  void pad_event(const SDL_GamepadButtonEvent &e, bool down);
  void toggle_menu();
  void apply(const MenuAction &a);
  InputWords read_inputs(uint64_t now);
  void publish(const InputWords &in);
  void statistics_line(uint64_t now);

  SDL_Window *window;
  Settings &settings;
  EmuShared &shared;
  EmuStats &stats;
  Presenter &presenter;
  const PressList &presses;
  uint64_t start_ns;

  bool running = true;
  bool paused = false;
  MenuState menu;
  std::vector<PadSlot> pads;
  double fps = 0;
  uint64_t fps_at = 0, line_at = 0;
};
