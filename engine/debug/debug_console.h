#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/input/key.h"
#include "engine/ui/label.h"

namespace engine {

class GameObject;
class World;

// The developers' in-game console: an overlay of the latest log lines, shown and hidden with
// a key. It sits on a keep-alive canvas above the game's screens and takes no presses. It
// listens to the log only while its object is active, so a console switched off costs nothing.
class DebugConsole : public Component {
 public:
  static constexpr Key kToggleKey = Key::F12;
  static constexpr std::size_t kMaxLines = 16;
  static constexpr int kSortingOrder = 9000;

  // Builds the console (hidden) on a keep-alive canvas of its own.
  static DebugConsole& Create(World& world);

  bool visible() const;
  void SetVisible(bool visible);
  void Toggle() { SetVisible(!visible()); }
  // The latest lines, oldest first, as the overlay shows them.
  const std::deque<std::string>& lines() const { return lines_; }
  // The overlay's text.
  const Label* textLabel() const { return text_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Add(LogLevel level, std::string_view line);
  void Refresh();

  Ref<GameObject> panel_;
  Ref<Label> text_;
  std::deque<std::string> lines_;
  Subscription listening_;
  bool dirty_ = false;
};

}  // namespace engine
