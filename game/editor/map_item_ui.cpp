/*
 * Hooks the button on its own object at start and hands each click's kind to the world's map
 * editor; with no editor a click does nothing.
 */
#include "game/editor/map_item_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/editor/map_editor.h"

namespace game {

void MapItemUI::Start() {
  button = gameObject().GetComponent<engine::Button>();
  BindClick(button, *this, &MapItemUI::OnClick);
}

void MapItemUI::OnClick() {
  if (MapEditor* editor = MapEditor::Instance(world())) editor->SelectPrefab(mapItemType);
}

}  // namespace game
