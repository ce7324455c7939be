#pragma once

#include <functional>

#include "engine/event/event.h"

namespace engine {

// A move of the app between the foreground and the background.
enum class AppLifecycleEvent {
  WillEnterBackground,
  DidEnterBackground,
  WillEnterForeground,
  DidEnterForeground,
};

// The app's moves between the foreground and the background, raised by the runner from the
// platform's signals (a phone's pause and resume, a desktop window minimised and restored) and
// heard by what must act on them: going to the background, work that must not be lost is
// finished, since the system may end a backgrounded app without another word.
//
// Each move reaches the handlers once, as "will" then "did", however the platform says it: a
// "did" without its "will" brings the "will" first, and a signal of a move already made (a
// phone's pause followed by its window's minimise) is dropped.
class AppLifecycle {
 public:
  [[nodiscard]] Subscription Subscribe(std::function<void(AppLifecycleEvent)> handler) {
    return event_.Add(std::move(handler));
  }
  void Raise(AppLifecycleEvent event);
  // Between a move to the background and the next move back.
  bool inBackground() const {
    return stage_ == Stage::GoingBackground || stage_ == Stage::Background;
  }

 private:
  enum class Stage { Foreground, GoingBackground, Background, GoingForeground };
  void Dispatch(AppLifecycleEvent event, Stage next);

  Stage stage_ = Stage::Foreground;
  Event<AppLifecycleEvent> event_;
};

}  // namespace engine
