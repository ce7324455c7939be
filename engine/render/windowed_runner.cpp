/*
 * Turns SDL's event queue and performance counter into input calls, lifecycle signals and timed
 * world steps. The constructor settles the shortest time a frame may take, zero when the renderer
 * waits for vsync. RunFrame then drains the events, waits out the rest of that time and hands the
 * measured seconds to World::Step, so a step sees the input that came before it. PumpEvents and
 * RunFrame share closed_, which ends the run, and lastCounter_, the clock reading from which the
 * next frame is measured.
 */
#include "engine/render/windowed_runner.h"

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by offset, so Key must keep each of these runs
// consecutive and in SDL's order: SDLK_c is SDLK_a + 2 and gives Key::A + 2. Keycodes follow the
// keyboard layout, not the key's position. A key not listed becomes Key::Unknown, which PumpEvents
// still passes to Input.
Key ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  }
  // SDL's digits start at 0, so Num0 has to come first in Key: SDLK_7 gives Num0 + 7.
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    default:
      return Key::Unknown;
  }
}

}  // namespace

WindowedRunner::WindowedRunner(World& world, RenderSystem& render)
    : world_(&world), render_(&render), lastCounter_(SDL_GetPerformanceCounter()) {
  // Vsync paces the loop; a software fallback has none, so wait out the display's frame.
  SDL_DisplayMode mode;
  // Without a window the first display stands in.
  const int display =
      render.device().window() != nullptr ? SDL_GetWindowDisplayIndex(render.device().window()) : 0;
  // SDL reports a refresh rate of 0 when it does not know it. That and a failed query both fall
  // back to 60, which also keeps the division below defined.
  const int rate = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
  SDL_RendererInfo info;
  // A failed query counts as no vsync: the loop then waits by itself instead of running unpaced.
  const bool vsync = SDL_GetRendererInfo(render.device().renderer(), &info) == 0 &&
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  minimumFrameSeconds_ = vsync ? 0.0 : 1.0 / rate;
}

// Without an Input system the pointer, touch and key events are dropped, while window and
// lifecycle events still take effect.
void WindowedRunner::PumpEvents() {
  Input* input = world_->GetSystem<Input>();
  SDL_Window* window = render_->device().window();
  // The size starts at 1 so that the scales below have a valid divisor when there is no window.
  int windowWidth = 1;
  int windowHeight = 1;
  if (window != nullptr) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  // Events come in window points; the game works in output pixels (they differ on HiDPI).
  const float scaleX = static_cast<float>(render_->screenWidth()) / windowWidth;
  const float scaleY = static_cast<float>(render_->screenHeight()) / windowHeight;
  // SDL's y runs down from the top and the game's runs up from the bottom. In a window 600 points
  // high with 1200 output pixels, scaleY is 2 and a click at y = 100 lands at 1200 - 200 = 1000.
  auto pixel = [&](int x, int y) {
    return Vec2{x * scaleX, static_cast<float>(render_->screenHeight()) - y * scaleY};
  };
  // Finger positions come as fractions of the window, so they are multiplied by the output size
  // without the point scale: y = 0.25 on 1200 pixels gives 900.
  auto finger = [&](float x, float y) {
    return Vec2{x * render_->screenWidth(), (1.0f - y) * render_->screenHeight()};
  };

  AppLifecycle& lifecycle = world_->appLifecycle();
  SDL_Event event;
  // Empties the queue each frame. A close request does not cut the loop short; the events behind
  // it are still handled.
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) render_->OutputResized();
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        // A desktop's minimised window is its background: out of sight, and often closed
        // from there with the session.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          lifecycle.Raise(AppLifecycleEvent::DidEnterBackground);
        // SDL also sends this when a maximised window returns to its normal size, so the
        // foreground signal is raised only if the world is in the background.
        if (event.window.event == SDL_WINDOWEVENT_RESTORED && lifecycle.inBackground())
          lifecycle.Raise(AppLifecycleEvent::DidEnterForeground);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        lifecycle.Raise(AppLifecycleEvent::WillEnterBackground);
        break;
      case SDL_APP_DIDENTERBACKGROUND:
        lifecycle.Raise(AppLifecycleEvent::DidEnterBackground);
        break;
      case SDL_APP_WILLENTERFOREGROUND:
        lifecycle.Raise(AppLifecycleEvent::WillEnterForeground);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        lifecycle.Raise(AppLifecycleEvent::DidEnterForeground);
        // The time away is no frame: the clock starts again from the return.
        lastCounter_ = SDL_GetPerformanceCounter();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; SDL's mouse copies of them are dropped.
        if (input == nullptr || event.button.which == SDL_TOUCH_MOUSEID ||
            event.button.button != SDL_BUTTON_LEFT) {
          break;
        }
        // Only the left button of a real mouse gets this far.
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          input->PointerPressed(pixel(event.button.x, event.button.y));
        } else {
          input->PointerReleased(pixel(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (input != nullptr && event.motion.which != SDL_TOUCH_MOUSEID) {
          input->PointerMoved(pixel(event.motion.x, event.motion.y));
        }
        break;
      case SDL_MOUSEWHEEL:
        if (input != nullptr) input->WheelScrolled({event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (input == nullptr) break;
        // SDL keeps a finger's id from down to up, which ties the calls below to one touch.
        const int id = static_cast<int>(event.tfinger.fingerId);
        const Vec2 at = finger(event.tfinger.x, event.tfinger.y);
        if (event.type == SDL_FINGERDOWN) input->TouchStarted(id, at);
        if (event.type == SDL_FINGERMOTION) input->TouchMoved(id, at);
        if (event.type == SDL_FINGERUP) input->TouchEnded(id, at);
        break;
      }
      // A held key sends repeated down events; only the first counts as a press.
      case SDL_KEYDOWN:
        if (input != nullptr && event.key.repeat == 0)
          input->KeyPressed(ToKey(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        if (input != nullptr) input->KeyReleased(ToKey(event.key.keysym.sym));
        break;
      default:
        break;
    }
  }
}

bool WindowedRunner::RunFrame() {
  if (closed_ || world_->quitRequested()) return false;
  PumpEvents();
  // A close among the events just pumped ends the run before another step. A quit requested inside
  // Step is noticed by the next call; the current one still returns true.
  if (closed_) return false;

  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  std::uint64_t now = SDL_GetPerformanceCounter();
  double elapsed = static_cast<double>(now - lastCounter_) / static_cast<double>(frequency);
  // With vsync the minimum is 0 and this is skipped. SDL_Delay takes whole milliseconds and the
  // cast rounds down: at 60 Hz with 4 ms used, about 12.67 are left and 12 are asked for. The
  // delay can also run over, so the time is measured again and the world gets the real length.
  if (elapsed < minimumFrameSeconds_) {
    SDL_Delay(static_cast<Uint32>((minimumFrameSeconds_ - elapsed) * 1000.0));
    now = SDL_GetPerformanceCounter();
    elapsed = static_cast<double>(now - lastCounter_) / static_cast<double>(frequency);
  }
  // One reading ends this frame and starts the next, so time spent in Step counts towards the
  // following frame.
  lastCounter_ = now;
  // The world caps a long stall itself (Time::kMaximumDeltaTime).
  world_->Step(elapsed);
  ++frames_;
  return true;
}

}  // namespace engine
