/*
 * Owns the objects and drives their components through creation, activation, the frame's passes
 * and destruction. Creation callbacks are held back while a construction scope is open; after
 * that, changes of activity go through Refresh, which compares flags with the callbacks already
 * made. Destruction empties list slots and parks the memory, so loops reading by index and callers
 * still on the stack keep working. The end of a step frees the parked memory, closes the gaps and
 * then performs a requested scene change.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"

namespace engine {

World::World(std::uint64_t seed) : random_(seed), routines_(time_), tweens_(random_) {}

World::~World() {
  // After Quit the systems have already been told, so they are not told again.
  if (!shutDown_) {
    for (auto& system : systems_)
      system->Shutdown(*this);
  }
  DestroyAll();
}

// --- registration and callbacks ---------------------------------------------------------------

void World::Register(GameObject& object) {
  object.registry_ = &handles_;
  object.id_ = handles_.Add(&object);
}

void World::Register(Component& component) {
  component.registry_ = &handles_;
  component.id_ = handles_.Add(&component);
  for (std::size_t pass = 0; pass < passes_.size(); ++pass) {
    if ((component.passes_ & Component::PassBit(static_cast<Component::Pass>(pass))) == 0) continue;
    // The component remembers its place in each list, which lets Unlist clear it without a search.
    component.passIndex_[pass] = static_cast<std::uint32_t>(passes_[pass].size());
    passes_[pass].push_back(&component);
  }
}

// Leaves a null instead of erasing, because a pass may be walking the list by index; erasing would
// shift later components and skip one. Compact closes the gaps.
void World::Unlist(Component& component) {
  for (std::size_t pass = 0; pass < passes_.size(); ++pass) {
    if ((component.passes_ & Component::PassBit(static_cast<Component::Pass>(pass))) == 0) continue;
    passes_[pass][component.passIndex_[pass]] = nullptr;
  }
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& object = *owned;
  Register(object);
  object.worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent != nullptr) {
    // A child made under a parent already marked for destruction shares the mark and goes with
    // that parent's subtree, without being queued itself.
    object.destroying_ = parent->destroying_;
    object.transform_.SetParent(&parent->transform_, false);
  }
  return object;
}

void World::ComponentAdded(Component& component) {
  if (constructionDepth_ > 0) {
    // Held as a handle, since the component may be destroyed before the build ends.
    pendingAwake_.emplace_back(&component);
    return;
  }
  Refresh(component);
}

// Brings a component's callbacks in line with its flags, and does nothing when they already agree,
// so it can be called after any change. Awake comes first and once; OnEnable and OnDisable then
// alternate as the wanted state flips.
void World::Refresh(Component& component) {
  GameObject& object = *component.gameObject_;
  if (object.removed_) return;
  if (!component.awoken_) {
    // Inside a scene or template build, Awake waits for the build to end.
    if (constructionDepth_ > 0 || !object.activeInHierarchy_ || component.destroying_) return;
    // Set before the call, so that an Awake which leads back here does not run a second time.
    component.awoken_ = true;
    component.Awake();
  }
  // Worked out after Awake, which may itself have disabled the component or deactivated its
  // object.
  const bool wanted = component.enabled_ && object.activeInHierarchy_ && !component.destroying_;
  if (wanted && !component.enableCalled_) {
    Enable(component);
  } else if (!wanted && component.enableCalled_) {
    Disable(component);
  }
}

void World::Enable(Component& component) {
  component.enableCalled_ = true;
  component.OnEnable();
  // Start is queued for the first enabling alone. A component disabled before its Start ran is
  // queued again when next enabled, because RunStarts clears pendingStart_ without setting
  // started_.
  if (!component.started_ && !component.pendingStart_) {
    component.pendingStart_ = true;
    pendingStarts_.emplace_back(&component);
  }
}

void World::Disable(Component& component) {
  component.enableCalled_ = false;
  component.OnDisable();
}

void World::RefreshHierarchy(GameObject& root) {
  // First settle every flag of the subtree, then run the callbacks, so that each callback
  // sees the final activity of every object. The lists are the world's scratch space: a
  // callback that changes activity again appends beyond this call's part and takes it off
  // before it returns, so this call reads its part by index.
  const std::size_t changedFrom = changedScratch_.size();
  root.VisitHierarchy(true, [this](GameObject& object) {
    // Reads the parent's freshly settled flag, so this depends on parents being visited before
    // their children. An object whose own flag and parent's activity still give the same result is
    // not listed and gets no callbacks.
    const Transform* parent = object.transform_.parent();
    const bool active =
        object.activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (active != object.activeInHierarchy_) {
      object.activeInHierarchy_ = active;
      changedScratch_.push_back(&object);
    }
    return true;
  });
  const std::size_t changedTo = changedScratch_.size();
  const std::size_t affectedFrom = affectedScratch_.size();
  for (std::size_t i = changedFrom; i < changedTo; ++i) {
    GameObject* object = changedScratch_[i];
    if (!object->activeInHierarchy_) {
      for (const auto& component : object->components_) {
        routines_.StopOwnedBy(*component, false);
      }
    }
    for (const auto& component : object->components_)
      affectedScratch_.emplace_back(component.get());
  }
  // Taken off before any callback runs, so a nested call starts its own part at this same place.
  // The affected list has to stay until the loop below is done.
  changedScratch_.resize(changedFrom);
  const std::size_t affectedTo = affectedScratch_.size();
  for (std::size_t i = affectedFrom; i < affectedTo; ++i) {
    // An earlier callback may have destroyed this component, in which case its handle reads empty.
    if (Component* component = affectedScratch_[i].get()) Refresh(*component);
  }
  affectedScratch_.resize(affectedFrom);
}

World::ConstructionScope::ConstructionScope(World& world) : world_(&world) {
  ++world_->constructionDepth_;
}

// Scopes nest: a template instantiated inside a scene build closes an inner scope, and the
// callbacks wait until the outermost one closes.
World::ConstructionScope::~ConstructionScope() {
  if (--world_->constructionDepth_ == 0) world_->EndConstruction();
}

void World::EndConstruction() {
  // Awake and OnEnable of everything built, in creation order; what those callbacks create
  // is woken at once (no scope is open any more).
  std::vector<Ref<Component>> woken = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (const Ref<Component>& ref : woken) {
    // A component on an inactive object is not woken here; Refresh leaves it until a later
    // activation.
    if (Component* component = ref.get()) Refresh(*component);
  }
}

// --- templates and destruction ------------------------------------------------------------------

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent, Vec3 position,
                               float rotation, std::optional<Vec3> scale) {
  const TemplateBuilder* builder = templates_.Find(templateName);
  if (builder == nullptr) {
    Log::Error("unknown template '{}'", templateName);
    return nullptr;
  }
  // Opened before the root exists and closed on return, after the pose is set, so Awake sees the
  // final position, rotation and scale rather than the template's own.
  ConstructionScope scope(*this);
  GameObject& root = CreateObject(std::string(templateName), parent);
  (*builder)(root);
  // Position and rotation are world values even under a parent, while the scale below is local.
  // Without a given scale, the one the builder set remains.
  root.transform_.SetPosition(position);
  root.transform_.SetRotation(rotation);
  if (scale) root.transform_.SetLocalScale(*scale);
  return &root;
}

// Marks the whole subtree at once, which keeps its components out of further passes, but queues
// just the top object. Callbacks and removal follow in FlushDestroyed, so pointers to it hold
// until then.
void World::Destroy(GameObject& object) {
  if (object.destroying_ || object.removed_) return;
  object.VisitHierarchy(true, [](GameObject& o) {
    o.destroying_ = true;
    for (const auto& component : o.components_)
      component->destroying_ = true;
    return true;
  });
  pendingDestroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  pendingDestroyComponents_.emplace_back(&component);
}

void World::DestroyImmediate(GameObject& object) {
  // An object already queued by Destroy is still accepted. Its queued handle then reads empty, so
  // the flush passes over it.
  if (object.removed_) return;
  DestroyNow(object);
}

// Works in phases over the whole subtree: mark, detach, disable, OnDestroy, release. Every
// OnDisable therefore comes before the first OnDestroy, and the callbacks can still reach the
// other objects of the subtree.
void World::DestroyNow(GameObject& root) {
  std::vector<GameObject*> subtree;
  root.VisitHierarchy(true, [&subtree](GameObject& o) {
    // Setting removed_ before any callback makes a nested destruction of the same objects return
    // early.
    if (!o.removed_) subtree.push_back(&o);
    o.removed_ = true;
    o.destroying_ = true;
    for (const auto& component : o.components_)
      component->destroying_ = true;
    return true;
  });
  root.transform_.DetachFromParent();

  for (GameObject* object : subtree) {
    // Read by index because a callback may add components, which can move the vector's storage.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.enableCalled_) Disable(component);
    }
  }
  for (GameObject* object : subtree) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.awoken_) component.OnDestroy();
    }
  }
  for (GameObject* object : subtree) {
    for (const auto& component : object->components_) {
      routines_.StopOwnedBy(*component, true);
      // Handles are withdrawn after the callbacks, so handles to the subtree still resolve inside
      // OnDestroy.
      handles_.Remove(component->id_);
      Unlist(*component);
    }
    routines_.StopOwnedBy(*object, true);
    handles_.Remove(object->id_);
    // Moving the owner out leaves a null at worldIndex_ and keeps the memory until the next flush,
    // as the object may be the one whose method is running.
    graveyard_.push_back(std::move(objects_[object->worldIndex_]));
  }
  needsCompaction_ = true;
}

void World::DestroyNow(Component& component) {
  GameObject& object = *component.gameObject_;
  if (object.removed_) return;
  if (component.enableCalled_) Disable(component);
  if (component.awoken_) component.OnDestroy();
  routines_.StopOwnedBy(component, true);
  handles_.Remove(component.id_);
  Unlist(component);
  const auto it = std::find_if(object.components_.begin(), object.components_.end(),
                               [&component](const auto& c) { return c.get() == &component; });
  if (it != object.components_.end()) {
    // Parked rather than freed, since the call may have come from this component's own method.
    componentGraveyard_.push_back(std::move(*it));
    object.components_.erase(it);
  }
  needsCompaction_ = true;
}

void World::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    // Taken into a local list first, so that a callback which destroys more appends to a fresh
    // list and not to the one being walked. The outer loop picks those up.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (const Ref<Component>& ref : components) {
      if (Component* component = ref.get()) DestroyNow(*component);
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (const Ref<GameObject>& ref : objects) {
      if (GameObject* object = ref.get(); object != nullptr && !object->removed_) {
        DestroyNow(*object);
      }
    }
  }
  // Freed after the loop, when no OnDisable or OnDestroy started by this flush is still running.
  graveyard_.clear();
  componentGraveyard_.clear();
}

// Closes the gaps without changing the order, then rewrites the stored indices: in A, null, B, the
// index of B goes from 2 to 1. Entries move, so no pass may be walking the lists.
void World::Compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::erase(objects_, nullptr);
  for (std::size_t i = 0; i < objects_.size(); ++i)
    objects_[i]->worldIndex_ = i;
  for (std::size_t pass = 0; pass < passes_.size(); ++pass) {
    std::vector<Component*>& list = passes_[pass];
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
      list[i]->passIndex_[pass] = static_cast<std::uint32_t>(i);
  }
}

// Marks the top of the tree, because SwapScene tests the flag on roots and takes or spares whole
// trees.
void World::KeepAlive(GameObject& object) {
  Transform* root = &object.transform_;
  while (root->parent() != nullptr)
    root = root->parent();
  root->gameObject().keepAlive_ = true;
}

void World::DestroyAll() {
  // By index: OnDestroy may create objects, which grows the list.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* object = objects_[i].get();
    // Roots suffice, as DestroyNow takes their descendants along. Objects marked keepAlive_ are
    // destroyed here too.
    if (object && !object->removed_ && object->transform_.parent() == nullptr) {
      DestroyNow(*object);
    }
  }
  tweens_.KillAll();
  FlushDestroyed();
  Compact();
}

// --- look-up ------------------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (Visible(object.get(), false) && object->name_ == name) return object.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (Visible(object.get(), false) && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (Visible(object.get(), false) && object->tag_ == tag) found.push_back(object.get());
  }
  return found;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object && !object->removed_ && object->transform_.parent() == nullptr) {
      found.push_back(object.get());
    }
  }
  return found;
}

// Objects marked by Destroy still count until they are actually removed.
std::size_t World::objectCount() const {
  return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                [](const auto& o) { return o && !o->removed_; }));
}

// --- scenes -------------------------------------------------------------------------------

void World::LoadScene(std::string_view name) {
  // The first request of a frame wins; the change itself happens at the end of Step, when no pass
  // is running.
  if (!pendingScene_.empty()) {
    Log::Warning("scene '{}' ignored: '{}' is already loading", name, pendingScene_);
    return;
  }
  if (!scenes_.Contains(name)) {
    Log::Error("unknown scene '{}'", name);
    return;
  }
  pendingScene_ = std::string(name);
}

void World::LoadSceneNow(std::string_view name) {
  if (!scenes_.Contains(name)) {
    Log::Error("unknown scene '{}'", name);
    return;
  }
  // The name is copied before the old scene goes, since the view may point into an object about to
  // be destroyed.
  SwapScene(std::string(name));
}

void World::SwapScene(const std::string& name) {
  // Listeners are told while the old scene's objects still exist.
  sceneChanging_.Invoke();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* object = objects_[i].get();
    if (object && !object->removed_ && !object->keepAlive_ &&
        object->transform_.parent() == nullptr) {
      DestroyNow(*object);
    }
  }
  // The old scene is fully gone before the new one is built, including anything its OnDestroy
  // callbacks queued for destruction.
  FlushDestroyed();
  Compact();
  activeScene_ = name;
  const SceneBuilder builder = *scenes_.Find(name);  // a copy: the builder may register scenes
  // Closes after the builder returns, and that is when the new scene's Awake and OnEnable run.
  ConstructionScope scope(*this);
  builder(*this);
}

// --- tasks and frames ------------------------------------------------------------------------

RoutineHandle World::StartTask(Object& owner, Routine task) {
  // The owner ties the task to a lifetime: destroying that object or component stops it through
  // StopOwnedBy.
  return routines_.Start(std::move(task), &owner, RoutineScheduler::Policy::Task);
}

template <class Hook>
void World::RunPass(Component::Pass pass, Hook hook) {
  // Components added during the pass are beyond `count` and wait for their Start; those
  // destroyed or deactivated meanwhile fail the checks below. The list is read by index
  // because a hook may add components, which grows it.
  // Components and their objects lie apart on the heap, so a pass over thousands of them would
  // wait on memory at each one: fetch a component some calls ahead, and its object's transform
  // (what most hooks read first) once the component itself has arrived.
  constexpr std::size_t kComponentAhead = 8;
  constexpr std::size_t kObjectAhead = 4;
  const std::vector<Component*>& list = passes_[pass];
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Item 8 is fetched at i = 0 and its object's transform at i = 4, four calls before its hook
    // runs.
    if (i + kComponentAhead < count) __builtin_prefetch(list[i + kComponentAhead]);
    if (i + kObjectAhead < count) {
      if (const Component* ahead = list[i + kObjectAhead]) PrefetchTransform(*ahead->gameObject_);
    }
    Component* component = list[i];
    // Nulls are components destroyed since the last Compact. Clearing enableCalled_ takes a
    // component out of the rest of a running pass.
    if (component == nullptr || !component->started_ || !component->enableCalled_ ||
        component->destroying_) {
      continue;
    }
    hook(*component);
  }
}

void World::RunStarts() {
  // A component enabled during one of these Start calls lands in the emptied member list and
  // starts in the next frame.
  std::vector<Ref<Component>> starting = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (const Ref<Component>& ref : starting) {
    Component* component = ref.get();
    if (component == nullptr) continue;
    // Cleared before the checks, so that a component skipped here can be queued again by a later
    // Enable.
    component->pendingStart_ = false;
    if (component->started_ || !component->enableCalled_ || component->destroying_) continue;
    component->started_ = true;
    component->Start();
  }
}

void World::Step(double realDelta) {
  const int fixedSteps = time_.BeginFrame(realDelta);
  for (auto& system : systems_)
    system->BeginFrame(*this);
  // Runs ahead of both update passes, so a component's Start precedes its first FixedUpdate and
  // Update.
  RunStarts();
  for (int step = 0; step < fixedSteps; ++step) {
    time_.BeginFixedStep();
    RunPass(Component::kFixedUpdatePass, [](Component& c) { c.FixedUpdate(); });
    time_.EndFixedStep();
  }
  RunPass(Component::kUpdatePass, [](Component& c) { c.Update(); });
  // Routines resume after Update and before tweens advance, so LateUpdate and Render see the
  // results of both.
  routines_.ResumeReady();
  tweens_.Update(time_.deltaTime(), time_.unscaledDeltaTime());
  RunPass(Component::kLateUpdatePass, [](Component& c) { c.LateUpdate(); });
  for (auto& system : systems_)
    system->Render(*this);
  // Objects destroyed during the frame stay in memory through Render and are released here.
  FlushDestroyed();
  Compact();
  if (!pendingScene_.empty()) {
    // Emptied before the swap, so a LoadScene call from the new scene's callbacks is accepted and
    // carried out at the end of the next step.
    const std::string name = std::exchange(pendingScene_, {});
    SwapScene(name);
  }
}

void World::Quit() {
  const std::vector<Component*>& all = passes_[Component::kAllPasses];
  // The count is fixed up front: components added by a quit callback are not asked, and the index
  // stays valid if the list grows.
  const std::size_t count = all.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = all[i];
    if (component != nullptr && component->enableCalled_ && !component->destroying_) {
      component->OnApplicationQuit();
    }
  }
  // Set before the teardown so that the destructor does not repeat Shutdown. The systems are told
  // first, while the objects still exist.
  shutDown_ = true;
  for (auto& system : systems_)
    system->Shutdown(*this);
  DestroyAll();
}

}  // namespace engine
