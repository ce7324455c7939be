#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app_lifecycle.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registries.h"
#include "engine/core/system.h"
#include "engine/event/event.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The engine instance: objects of the loaded scene and the keep-alive objects, the clocks,
// the random source, routines, tweens and the engine modules. One frame:
//   modules' BeginFrame (input), Start of new components, fixed steps, Update, routines,
//   tweens, LateUpdate, modules' Render, deferred destruction, then a pending scene swap.
class World {
 public:
  explicit World(std::uint64_t seed = Random::kDefaultSeed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  TweenManager& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }
  SceneRegistry& scenes() { return scenes_; }
  TemplateRegistry& templates() { return templates_; }

  // --- objects ---
  // A new active object, a root unless a parent is given.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds the named template under parent, then places its root at the world position and
  // rotation, and at `scale` when one is given (else the template's own scale stays).
  // Null, with an error logged, for an unknown name.
  GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr,
                          Vec3 position = {}, float rotation = 0.0f,
                          std::optional<Vec3> scale = std::nullopt);
  // Marks the object and its children for destruction at the end of the frame; from now on
  // they get no callbacks.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroys now (OnDisable, OnDestroy); handles read empty at once. The memory stays until
  // the end of the frame, so a component may destroy its own object.
  void DestroyImmediate(GameObject& object);
  // The object (a root) survives scene loads.
  void KeepAlive(GameObject& object);

  // Holds back Awake/OnEnable of everything created until the outermost scope ends, as scene
  // loading and instantiation do.
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& world);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    World* world_;
  };

  // --- look-up, in creation order over the loaded objects ---
  // Active objects only.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!Visible(object.get(), includeInactive)) continue;
      if (T* c = object->GetComponent<T>(); c != nullptr && (includeInactive || c->enabled())) {
        return c;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (!Visible(object.get(), includeInactive)) continue;
      for (T* c : object->GetComponents<T>()) {
        if (includeInactive || c->enabled()) found.push_back(c);
      }
    }
    return found;
  }
  // Root objects in creation order (null slots skipped).
  std::vector<GameObject*> roots() const;
  std::size_t objectCount() const;

  // --- scenes ---
  // Asks for the named scene at the end of this frame. While one load is pending, further
  // requests are ignored; an unknown name is logged and ignored.
  void LoadScene(std::string_view name);
  // Loads now, between frames (start-up and tests).
  void LoadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  // `handler` runs as each scene change begins, before the old scene goes.
  [[nodiscard]] Subscription SubscribeSceneChanging(std::function<void()> handler) {
    return sceneChanging_.Add(std::move(handler));
  }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  // --- the app's moves to and from the background (raised by the runner) ---
  AppLifecycle& appLifecycle() { return appLifecycle_; }

  // --- tasks ---
  // Starts a task owned by owner: it ends when the owner is destroyed or a cancelled wait is
  // reached, but not when the owner is deactivated.
  RoutineHandle StartTask(Object& owner, Routine task);

  // --- frame ---
  // Runs one frame of `realDelta` seconds of real (or virtual) time.
  void Step(double realDelta);
  // OnApplicationQuit to every active component, then destroys every object.
  void Quit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- modules ---
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& result = *system;
    systems_.push_back(std::move(system));
    return result;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
    }
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  static bool Visible(const GameObject* object, bool includeInactive) {
    return object != nullptr && !object->destroying_ &&
           (includeInactive || object->activeInHierarchy_);
  }

  void Register(GameObject& object);
  void Register(Component& component);
  void ComponentAdded(Component& component);
  // Brings one component in line with its enabled flag and its object's activity.
  void Refresh(Component& component);
  void RefreshHierarchy(GameObject& root);
  void Enable(Component& component);
  void Disable(Component& component);
  void EndConstruction();

  // Calls hook on each started, enabled component of the pass, in creation order.
  template <class Hook>
  void RunPass(Component::Pass pass, Hook hook);
  void Unlist(Component& component);
  void RunStarts();
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Compact();
  void SwapScene(const std::string& name);
  void DestroyAll();

  // Declared first so that it outlives everything that holds handles.
  detail::HandleRegistry handles_;
  Time time_;
  Random random_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  SceneRegistry scenes_;
  TemplateRegistry templates_;
  std::vector<std::unique_ptr<System>> systems_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
  // Per pass, its components in creation order; null once destroyed.
  std::array<std::vector<Component*>, Component::kPassCount> passes_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  // Reused by RefreshHierarchy, so that activating an object allocates nothing.
  std::vector<GameObject*> changedScratch_;
  std::vector<Ref<Component>> affectedScratch_;
  int constructionDepth_ = 0;
  bool needsCompaction_ = false;
  std::string activeScene_;
  Event<> sceneChanging_;
  AppLifecycle appLifecycle_;
  std::string pendingScene_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
