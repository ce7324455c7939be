/*
 * Hooks the button on its own object at start and hands each click's tool to the world's map
 * editor; with no editor a click does nothing.
 */
#include "game/editor/map_tools_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/editor/map_editor.h"

namespace game {

void MapToolsUI::Start() {
  button = gameObject().GetComponent<engine::Button>();
  BindClick(button, *this, &MapToolsUI::OnClick);
}

void MapToolsUI::OnClick() {
  if (MapEditor* editor = MapEditor::Instance(world())) editor->ToolsClick(mapToolsType);
}

}  // namespace game
