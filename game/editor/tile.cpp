#include "game/editor/tile.h"

#include <cmath>

#include "engine/core/world.h"
#include "game/battle/map_loader.h"
#include "game/editor/map_editor.h"
#include "game/editor/map_item_rotation.h"

namespace game {

namespace {

constexpr float kQuarterTurn = 90.0f;

}  // namespace

void Tile::ChangePosition(engine::Vec3 position) {
  transform().SetPosition(position);
  if (engine::GameObject* object = placedObject.get()) object->transform().SetPosition(position);
}

void Tile::SetCoordinates(int column, int row) {
  x = column;
  y = row;
}

engine::GameObject* Tile::PlaceObject(std::string_view templateName, engine::GameObject* parent,
                                      const Quaternion& rotation) {
  RemovePlaceObject();
  engine::GameObject* placed = world().Instantiate(templateName, parent, transform().position(),
                                                   QuaternionToDegrees(rotation));
  if (placed != nullptr) MapItemRotation::Attach(*placed, rotation);
  placedObject = placed;
  return placed;
}

void Tile::RotatePlaceObject() {
  engine::GameObject* object = placedObject.get();
  if (object == nullptr) return;
  engine::Transform& t = object->transform();
  // Kept in [0, 360) so that four turns give back the very angle they started from.
  t.SetLocalRotation(std::fmod(t.localRotation() + kQuarterTurn + 360.0f, 360.0f));
}

void Tile::RemovePlaceObject() {
  // At once, not at the end of the frame: a save in the same frame must not find it.
  if (engine::GameObject* object = placedObject.get()) world().DestroyImmediate(*object);
  placedObject = nullptr;
}

void Tile::OnMouseDown() {
  if (MapEditor* editor = MapEditor::Instance(world())) editor->PlaceOnTile(*this);
}

}  // namespace game
