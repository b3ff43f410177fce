// Tessivane's entry: start-up from the command line and settings.ini up to a
// running board, then either the headless runner or the window.

#define SDL_MAIN_HANDLED
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "board/q7.h"
#include "frontend/async_render.h"
#include "frontend/bezel_preview.h"
#include "frontend/cmdline.h"
#include "frontend/diagnostics.h"
#include "frontend/emu_thread.h"
#include "frontend/headless.h"
#include "frontend/headless_check.h"
#include "frontend/main_loop.h"
#include "frontend/native_options.h"
#include "frontend/present.h"
#include "frontend/press.h"
#include "frontend/rom_guard.h"
#include "frontend/saving.h"
#include "frontend/sdl_setup.h"
#include "frontend/settings.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace {

// The one board of the process.
q7_machine_t M;

constexpr char kNotice[] =
    "Tessivane recompiles the game code of Skyrend. It does NOT include the game: you must own an "
    "original\ncopy (the morrowick.zip ROM set from your own arcade board or a legally obtained "
    "dump) and supply it yourself.\nThe recompiled routines are derived from that game's program; "
    "do not redistribute them or the ROM.\n";

constexpr char kRomNotFound[] =
    "Tessivane: ROM not found: neither morrowick.zip nor roms/morrowick.zip is in the working "
    "folder. Put your morrowick.zip there or in roms/, or pass it as an argument (or rom= in "
    "settings.ini).\nYou need your own original copy of the game; it is not provided.\n";

#ifndef _WIN32
// raise may be called inside a signal handler, unlike many library functions, so the hang-up can
// be passed on from here.
void hang_up(int) { raise(SIGTERM); }

// A closed terminal ends the run as SIGTERM does, which SDL turns into a quit
// event, so the state is saved. A hang-up ignored from outside stays ignored.
void end_on_hang_up() {
  struct sigaction old {};
  if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
  struct sigaction hup {};
  hup.sa_handler = hang_up;
  sigemptyset(&hup.sa_mask);
  sigaction(SIGHUP, &hup, nullptr);
}
#endif

// The window, renderer and sound that the game runs in; the exit code.
int run_windowed(int argc, char **argv, Settings &settings, const PressList &presses) {
  if (!SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
#ifndef _WIN32
  // Comes after SDL_Init, whose event setup installs SDL's SIGTERM handler; a hang-up passed on
  // before that would kill the process without a quit event.
  end_on_hang_up();
#endif
  const char *env_renderers = std::getenv("TVN_RENDERER");
  // TVN_RENDERER, when set, takes the place of the renderer setting; the command line is passed
  // along as well.
  const DisplayRequest display =
      display_request(argc, argv, env_renderers ? env_renderers : settings.renderer);
  if (display.handheld) settings.fullscreen = true;

  SDL_Window *window = open_window(settings);
  // A failed window leaves the renderer null too, so one check covers both failures.
  SDL_Renderer *renderer = window ? open_renderer(window, display.renderers) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "window failed: %s\n", SDL_GetError());
    return 1;
  }
  report_display(window, renderer);
  SDL_SetRenderVSync(renderer, display.handheld ? 1 : 0);
  if (settings.fullscreen) SDL_SetWindowFullscreen(window, true);
  // Sound is optional: the run goes on with a null stream, which is handed to the emulation thread
  // and skipped at the end.
  SDL_AudioStream *audio = open_audio();

  const Diagnostics diagnostics = Diagnostics::from_environment();
  EmuStats stats;
  stats.audio = AudioStats::from_environment();
  const uint64_t start_ns = SDL_GetTicksNS();
  const char *audio_driver = SDL_GetCurrentAudioDriver();
  std::fprintf(stderr, "audio: driver %s, rate control %s, target %.0f ms, cap %.0f ms\n",
               audio_driver ? audio_driver : "?", stats.audio.rate_control ? "on" : "off",
               stats.audio.target_ms, stats.audio.cap_ms);
  if (std::getenv("TVN_PRESENT_BENCH")) {
    // The benchmark ends the process without running the game or saving.
    const int code = present_bench(renderer);
    if (audio) SDL_DestroyAudioStream(audio);
    q7_free(&M);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
  }

  // Filled before the emulation thread starts, so that it begins with the loaded settings;
  // MainLoop::publish later refreshes volume, boost, remaster and hd.
  EmuShared shared;
  shared.volume = settings.volume;
  shared.boost_db = settings.boost_db;
  shared.render_scale = settings.render_scale;
  shared.remaster = settings.audio_remaster;
  shared.hd = settings.hd_textures;
  SharedTelemetry telemetry;
  const GameTextureFormat texture_format = game_texture_format(renderer);
  auto render = std::make_unique<AsyncRender>(&M, texture_format.order);
  EmuContext emu;
  emu.machine = &M;
  emu.shared = &shared;
  emu.audio = audio;
  emu.dump = WramDump::from_environment();
  // This script goes to the emulation thread, while the --press list goes to MainLoop, which
  // applies it to the inputs it publishes.
  if (const char *script = std::getenv("TVN_PRESS")) emu.presses = press_env(script);
  emu.render = render.get();
  emu.telemetry = &telemetry;
  emu.stats = &stats;
  // The thread holds emu by reference and, through its pointers, reaches locals of this function
  // and M, so it must be joined before they are released.
  std::thread emu_thread([&emu] { emu_thread_main(emu); });

  auto presenter = std::make_unique<Presenter>(window, renderer, texture_format, *render, shared,
                                               telemetry, stats, diagnostics);
  MainLoop(window, settings, shared, stats, *presenter, presses, start_ns).run();

  // The EEPROM is saved only once the board has stopped for good.
  shared.stop = true;
  emu_thread.join();
  save_eeprom(M);
  // It was built on &M and handed to the emulation thread, so it goes after the join and before
  // q7_free.
  render.reset();
  if (audio) SDL_DestroyAudioStream(audio);
  // The window's own state is saved, which can differ from the setting when the system changed it;
  // it must be read before the window is destroyed.
  settings.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  save_settings(settings);
  q7_free(&M);
  presenter->release_bezel();
  // The presenter was given the window and renderer, so it goes before them.
  presenter.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int SDL_main(int argc, char **argv) {
  // These two modes end here, before settings are loaded or a ROM is looked for.
  if (has_option(argc, argv, "--list-renderers")) return list_renderers();
  if (const char *bmp = bezel_preview_path(argc, argv)) return bezel_preview(bmp, has_option(argc, argv, "--with-menu"));

  Settings settings;
  load_settings(settings);
  std::fprintf(stderr, "%s", kNotice);
  // Checked before the ROM is chosen and opened; past this point a --headless request is known to
  // have its frame count and output path.
  if (const std::string problem = headless_problem(argc, argv); !problem.empty()) {
    std::fprintf(stderr, "Tessivane: %s\n%s", problem.c_str(), kHeadlessUsage);
    return 1;
  }

  const std::string rom = choose_rom_path(argc, argv, settings.rom);
  if (rom.empty()) {
    std::fprintf(stderr, "%s", kRomNotFound);
    return 1;
  }
  char message[256] = "";
  if (q7_init(&M, rom.c_str(), message, sizeof message) != 0) {
    std::fprintf(stderr, "Tessivane: %s\n", message);
    return 1;
  }
  load_eeprom(M);

  const NativeOptions native = parse_native_options(argc, argv);
  setup_native_layer(&M, native);
  const PressList presses = press_args(argc, argv);
  if (int i = headless_index(argc, argv)) {
    const HeadlessArgs args = headless_args(argc, argv, i);
    // Null stands for an output that was not asked for; args.wav can be null in the same way.
    const char *profile = native.profile_out ? native.profile_out->c_str() : nullptr;
    if (!outputs_spare_rom_set(rom, {args.output, args.wav, profile})) return 1;
    return run_headless(&M, args, presses, native);
  }
  // The window run saves these two files instead of a picture, sound or profile, so they are the
  // ones held against the ROM path.
  if (!outputs_spare_rom_set(rom, {kEepromFile, kSettingsFile})) return 1;
  return run_windowed(argc, argv, settings, presses);
}

#ifdef _WIN32
// WinMain gets no argc or argv, so SDL_RunApp is given none and takes the arguments from the
// process's command line.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return SDL_RunApp(0, nullptr, SDL_main, nullptr);
}
#else
int main(int argc, char **argv) { return SDL_RunApp(argc, argv, SDL_main, nullptr); }
#endif
