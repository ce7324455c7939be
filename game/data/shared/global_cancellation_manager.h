#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace game {

// Holds the one cancellation source that the battle's asynchronous delays observe. The first
// instance to wake lives for the rest of the run; a copy in a later scene removes itself.
class GlobalCancellationManager : public engine::Component {
 public:
  ~GlobalCancellationManager() override;

  // The live instance, or null until the first one wakes (and after it is destroyed).
  static GlobalCancellationManager* Instance();
  static void SetInstance(GlobalCancellationManager* instance);

  // A token of the current source; it stops when CancelAllTasks runs. Before the component
  // has woken there is no source, and the token never stops.
  engine::CancellationToken GetToken() const;
  // The live instance's token, or one that never stops while there is no instance: what a
  // battle delay waits with.
  static engine::CancellationToken SharedToken();
  // Cancels every token handed out so far and starts a fresh source for later callers.
  void CancelAllTasks();

 protected:
  void Awake() override;

 private:
  // A plain pointer that the destructor clears, so it never outlives its component.
  static inline GlobalCancellationManager* instance_ = nullptr;

  std::optional<engine::CancellationSource> cts;
};

}  // namespace game
