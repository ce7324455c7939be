// The floor of the windowed start-up figure (bench/window_startup.sh): a bare program that
// opens the window as the game's render device does (SDL's video, a 1280x720 window, the
// accelerated renderer with vsync) and presents one cleared frame, then prints the time from
// the process's start, counted as the game counts it. Whatever the game adds beyond this is
// its own start-up; this much is the platform's.
#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "app/process_age.h"

int main(int, char**) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Gatehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer =
      window == nullptr
          ? nullptr
          : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const auto age = app::ProcessAge();
  std::printf("window floor: the first frame presented after %.0f ms from the process's start\n",
              age ? std::chrono::duration<double, std::milli>(*age).count() : -1.0);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
