/*
 * Resolves a slash-separated path to a RectTransform by matching the first part against the root
 * objects and handing the rest to that root's transform.
 */
#include "game/tutorial/interface_path.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace game {

engine::RectTransform* FindInterface(const engine::World& world, std::string_view path) {
  if (path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (engine::GameObject* object : world.roots()) {
    if (object->name() != rootName) continue;
    engine::GameObject* found = object;
    // A root that lacks the child does not end the search: a later root of the same name may have
    // it.
    if (slash != std::string_view::npos) {
      engine::Transform* child = object->transform().Find(path.substr(slash + 1));
      found = child != nullptr ? &child->gameObject() : nullptr;
    }
    // An object found without a RectTransform gives null too, but with no warning.
    if (found != nullptr) return found->GetComponent<engine::RectTransform>();
  }
  engine::Log::Warning("tutorial: no interface element {}", path);
  return nullptr;
}

}  // namespace game
