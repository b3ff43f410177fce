/*
 * Runs the main thread in passes: drain the events, read the controls, publish them with the
 * settings, then let the presenter draw. Events change the menu, the settings and the list of
 * pads, and the rest of the same pass already sees the result. Values for the emulation thread go
 * through the atomics of shared, while the statistics are read and reset under a mutex.
 */
#include "frontend/main_loop.h"

#include <algorithm>
#include <cstdio>

#include "frontend/emu_thread.h"
#include "frontend/settings.h"
#include "native/q7_native.h"

namespace {

constexpr uint64_t kFpsPeriodNs = 1'000'000'000;
constexpr uint64_t kStatsPeriodNs = 10'000'000'000;

double average(double sum, uint64_t n) { return n ? sum / double(n) : 0; }

}  // namespace

void MainLoop::toggle_menu() {
  if (menu.open)
    menu.open = false;
  else
    menu.open_at_top();
}

// Called for keys handled by an open menu, so leaving it open unless the action closes it is
// right. The menu has already changed the setting; here the window follows. A quit is never taken
// back by a later action.
void MainLoop::apply(const MenuAction &a) {
  if (a.fullscreen_changed) SDL_SetWindowFullscreen(window, settings.fullscreen);
  menu.open = !a.close;
  running = running && !a.quit;
}

void MainLoop::pad_event(const SDL_GamepadButtonEvent &e, bool down) {
  PadSlot *slot = nullptr;
  // The first two pads have a slot. A third one gets null: it can still work the menu but has no
  // coin or combo.
  for (size_t i = 0; i < std::min<size_t>(pads.size(), 2); i++)
    if (pads[i].id == e.which) slot = &pads[i];
  SDL_Gamepad *pad = SDL_GetGamepadFromID(e.which);
  const PadControls held = pad ? read_pad(pad) : PadControls{};
  const PadResponse r = pad_button(slot, e.button, down, held, menu.open, SDL_GetTicksNS());
  if (r.toggle_menu) toggle_menu();
  if (r.close_menu) menu.open = false;
  if (r.tab_step < 0) menu.ui.prev_tab();
  if (r.tab_step > 0) menu.ui.next_tab();
  if (r.menu_key) apply(menu.ui.handle_key(r.menu_key, settings));
}

void MainLoop::handle_event(const SDL_Event &e) {
  switch (e.type) {
    case SDL_EVENT_QUIT:
      running = false;
      break;
    case SDL_EVENT_GAMEPAD_ADDED:
      if (SDL_Gamepad *pad = SDL_OpenGamepad(e.gdevice.which)) {
        pads.push_back({pad, SDL_GetGamepadID(pad)});
        const char *name = SDL_GetGamepadName(pad);
        std::fprintf(stderr, "gamepad %zu: %s\n", pads.size(), name ? name : "?");
      }
      break;
    case SDL_EVENT_GAMEPAD_REMOVED:
      // Erasing moves later pads up, so a third pad becomes player 2 when one of the first two
      // leaves. The loop must stop there because the iterator is no longer valid.
      for (auto it = pads.begin(); it != pads.end(); ++it)
        if (it->id == e.gdevice.which) {
          SDL_CloseGamepad(it->pad);
          pads.erase(it);
          break;
        }
      break;
    case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
    case SDL_EVENT_GAMEPAD_BUTTON_UP:
      pad_event(e.gbutton, e.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN);
      break;
    case SDL_EVENT_KEY_DOWN:
      // A held key would otherwise toggle the menu or pause again and again.
      if (e.key.repeat) break;
      if (e.key.key == SDLK_ESCAPE || e.key.key == SDLK_TAB)
        toggle_menu();
      else if (e.key.key == SDLK_F11) {
        settings.fullscreen = !settings.fullscreen;
        SDL_SetWindowFullscreen(window, settings.fullscreen);
      } else if (e.key.key == SDLK_P)
        paused = !paused;
      else if (menu.open)
        apply(menu.ui.handle_key(e.key.key, settings));
      break;
    default:
      break;
  }
}

InputWords MainLoop::read_inputs(uint64_t now) {
  InputWords in;
  // With the menu open its keys must not reach the game; scripted presses still do.
  if (!menu.open) {
    apply_keyboard(SDL_GetKeyboardState(nullptr), in);
    for (size_t k = 0; k < std::min<size_t>(pads.size(), 2); k++)
      apply_pad(read_pad(pads[k].pad), int(k), pads[k], now, in);
  }
  apply_presses(presses, int32_t(presenter.presented_frames()), in);
  return in;
}

void MainLoop::publish(const InputWords &in) {
  // Directions take the high half and buttons the low one: 0xFFFE and 0xFFFF give 0xFFFEFFFF. One
  // word keeps both from the same pass.
  shared.input_word.exchange(uint32_t(in.dirs) << 16 | in.buttons);
  shared.system_word.exchange(in.system);
  shared.pause.exchange(menu.open || paused);
  shared.volume.exchange(settings.volume);
  shared.boost_db.exchange(settings.boost_db);
  shared.remaster.exchange(settings.audio_remaster);
  shared.hd.exchange(settings.hd_textures);
}

void MainLoop::statistics_line(uint64_t now) {
  PresentStats &p = presenter.period();
  {
    // Held until the counters are reset, so nothing counted between printing and reset gets lost.
    std::lock_guard<std::mutex> lock(stats.mutex);
    AudioStats &a = stats.audio;
    a.total_drops += a.drops;
    a.total_underruns += a.underruns;
    const double avg = average(a.sum_ms, a.blocks), min = a.blocks ? a.min_ms : 0;
    std::fprintf(stderr,
                 "[%6.0fs] fps %.1f | audio queue ms min/avg/max %.0f/%.0f/%.0f ratio %.4f drops "
                 "%llu underruns %llu (total %llu/%llu)",
                 double(now - start_ns) / 1e9, fps, min, avg, a.max_ms, a.ratio,
                 (unsigned long long)a.drops, (unsigned long long)a.underruns,
                 (unsigned long long)a.total_drops, (unsigned long long)a.total_underruns);
    std::fprintf(stderr, " | sound ring %d", shared.ring_fill.load());
    const EmuTiming &e = stats.timing;
    // The + 1 in the rate keeps the divisor above zero: 600 pictures in 10 s show as 60.0/s.
    std::fprintf(stderr,
                 " | x%d shown %.1f/s ms avg/max emu %.1f/%.1f render %.1f/%.1f upload %.1f/%.1f "
                 "present %.1f/%.1f",
                 settings.render_scale, double(p.presented) * 1e9 / double(now - line_at + 1),
                 average(e.sum_ms, e.count), e.max_ms, average(p.render_sum, p.taken), p.render_max,
                 average(p.upload_sum, p.taken), p.upload_max, average(p.present_sum, p.presented),
                 p.present_max);
    stats.timing = EmuTiming{};
    tvn_native_stats_t native{};
    q7_native_stats(&native);
    std::fprintf(stderr, " | native calls %llu bail %llu\n", (unsigned long long)native.calls,
                 (unsigned long long)native.bailouts);
    a.reset_period();
  }
  line_at = now;
  // p refers to the presenter's own counters, so this starts its next period.
  p = PresentStats{};
}

void MainLoop::run() {
  fps_at = line_at = start_ns;
  bool first_pass = true;
  while (running) {
    bool had_event = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      had_event = true;
      handle_event(e);
    }
    const uint64_t now = SDL_GetTicksNS();
    // Done without events too, since sticks and the end of a coin pulse are found by polling.
    publish(read_inputs(now));
    if (now - fps_at > kFpsPeriodNs) {
      // Reading and clearing in one atomic step loses no frame: 60 frames in 1.2 s give 50.0.
      fps = double(shared.frames_done.exchange(0)) * 1e9 / double(now - fps_at);
      fps_at = now;
    }
    if (now - line_at >= kStatsPeriodNs) statistics_line(now);

    bool quit = false;
    const PresentPass pass{settings, menu,
                           paused,   !had_event && !first_pass,
                           fps,      float(double(SDL_GetTicksNS() - start_ns) / 1e9)};
    // On false the pass is dropped: quit is not looked at and first_pass stays set for the next
    // try.
    if (!presenter.pass(pass, quit)) continue;
    if (quit) running = false;
    first_pass = false;
  }
}
