#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::testing {

// A component that writes "<label>.<Callback>" to a shared log for every callback it gets,
// and runs an optional action inside a chosen callback.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string label)
      : log_(&log), label_(std::move(label)) {}

  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onFixedUpdate;
  std::function<void(Recorder&)> onDestroy;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void FixedUpdate() override {
    Note("FixedUpdate");
    if (onFixedUpdate) onFixedUpdate(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }

 private:
  void Note(const char* callback) { log_->push_back(label_ + "." + callback); }

  std::vector<std::string>* log_;
  std::string label_;
};

// Entries of the log that start with the given label.
inline std::vector<std::string> Only(const std::vector<std::string>& log,
                                     const std::string& label) {
  std::vector<std::string> out;
  for (const auto& entry : log) {
    if (entry.rfind(label + ".", 0) == 0) out.push_back(entry);
  }
  return out;
}

}  // namespace engine::testing
