/*
 * Puts a centred title and a gold button below it on one canvas, with the button loading the game
 * scene again when pressed. Both hang off the canvas root, and the only state kept after the call
 * is the pointer to the world held by the press handler.
 */
#include "game/scenes/main_ui_placeholder.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/scenes/game_scene.h"

namespace game {

void BuildMainUIPlaceholder(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "Home");
  engine::RectTransform& root = canvas.rectTransform();
  engine::RectTransform& title = engine::RectTransform::Create(world, "Title", &root);
  title.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  title.SetSizeDelta({1200, 160});
  title.SetAnchoredPosition({0, 160});
  auto& label = title.gameObject().AddComponent<engine::Label>();
  label.SetText("Gatehold");
  label.SetFontSize(110);
  label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  engine::RectTransform& play = engine::RectTransform::Create(world, "Play", &root);
  play.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  play.SetSizeDelta({420, 120});
  play.SetAnchoredPosition({0, -100});
  play.gameObject().AddComponent<engine::UiImage>().SetColor({0.91f, 0.76f, 0.35f, 1.0f});
  auto& button = play.gameObject().AddComponent<engine::Button>();
  engine::RectTransform& caption = engine::RectTransform::Create(world, "Caption", &play);
  caption.StretchToParent();
  auto& text = caption.gameObject().AddComponent<engine::Label>();
  text.SetText("Play again");
  text.SetFontSize(56);
  text.SetColor({0.23f, 0.16f, 0.12f, 1.0f});
  text.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The caption is stretched over the whole button, so it stays out of hit tests and presses reach
  // the image and button beneath it.
  text.SetRaycastTarget(false);
  // The data store kept the current level: playing again reloads the battle for it.
  engine::World* target = &world;
  // The listener holds a bare pointer and owns nothing: the world has to outlive the button.
  button.onClick().AddListener([target] { target->LoadScene(kGameScene); });
}

}  // namespace game
