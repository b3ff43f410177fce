/*
 * Draws a single bezel frame from demo telemetry at 1280x720 with the software renderer and writes
 * it to a BMP. A flat rectangle stands in for the game picture, at the place compute_game_rect
 * gives it; the bezel is drawn next and the menu, if wanted, last. The result is 0 only when the
 * file was saved.
 */
#include "frontend/bezel_preview.h"

#include <SDL3/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frontend/bezel.h"
#include "frontend/diagnostics.h"
#include "frontend/menu.h"
#include "frontend/settings.h"
#include "frontend/telemetry.h"
#include "frontend/version.h"

int bezel_preview(const char *bmp_path, bool with_menu) {
  if (!SDL_Init(SDL_INIT_VIDEO)) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window *window = SDL_CreateWindow("BezelPreview", 1280, 720, 0);
  // A failed window leaves the renderer null too, so the single check below catches both failures.
  SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, "software") : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "preview renderer failed: %s\n", SDL_GetError());
    return 1;
  }
  const BezelConfig config{true, true, true, 1};
  BezelRenderer bezel;
  SDL_SetRenderDrawColor(renderer, 4, 8, 18, 255);
  SDL_RenderClear(renderer);
  const SDL_FRect game = BezelRenderer::compute_game_rect(1280, 720, config, false);
  SDL_SetRenderDrawColor(renderer, 8, 16, 36, 255);
  SDL_RenderFillRect(renderer, &game);
  bezel.render(renderer, 1280, 720, game, bezel_demo_telemetry(), config, 1.4f, false);
  if (with_menu) {
    const Settings defaults;
    MenuUI menu;
    menu.tab = 1;  // AUDIO
    menu.render(renderer, 1280, 720, defaults, kTessivaneVersion);
  }
  SDL_RenderPresent(renderer);
  // The picture is the whole point of the mode: not writing it fails it.
  const bool saved = save_render_bmp(renderer, bmp_path);
  if (!saved) std::fprintf(stderr, "cannot write bezel preview %s: %s\n", bmp_path, std::strerror(errno));
  bezel.release();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return saved ? 0 : 1;
}
