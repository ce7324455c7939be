/*
 * Turns platform signals into ordered pairs of events by checking each against the current stage.
 * A "did" from Foreground, for example, dispatches WillEnterBackground and then
 * DidEnterBackground.
 */
#include "engine/core/app_lifecycle.h"

namespace engine {

void AppLifecycle::Dispatch(AppLifecycleEvent event, Stage next) {
  // The stage changes first, so a handler that asks inBackground() gets the answer for the event
  // it is hearing.
  stage_ = next;
  event_.Invoke(event);
}

void AppLifecycle::Raise(AppLifecycleEvent event) {
  switch (event) {
    case AppLifecycleEvent::WillEnterBackground:
      // GoingForeground is accepted too, so a return that is interrupted halfway can turn back.
      if (stage_ == Stage::Foreground || stage_ == Stage::GoingForeground)
        Dispatch(event, Stage::GoingBackground);
      break;
    case AppLifecycleEvent::DidEnterBackground:
      if (stage_ == Stage::Background) break;
      if (stage_ != Stage::GoingBackground)
        Dispatch(AppLifecycleEvent::WillEnterBackground, Stage::GoingBackground);
      Dispatch(event, Stage::Background);
      break;
    case AppLifecycleEvent::WillEnterForeground:
      if (stage_ == Stage::Background || stage_ == Stage::GoingBackground)
        Dispatch(event, Stage::GoingForeground);
      break;
    case AppLifecycleEvent::DidEnterForeground:
      if (stage_ == Stage::Foreground) break;
      if (stage_ != Stage::GoingForeground)
        Dispatch(AppLifecycleEvent::WillEnterForeground, Stage::GoingForeground);
      Dispatch(event, Stage::Foreground);
      break;
  }
}

}  // namespace engine
