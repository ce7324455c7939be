/*
 * Shows the purchase that the simulated store is waiting on and passes the player's answer back to
 * it. Create puts the component on its own lasting canvas, Awake builds the hidden sheet with its
 * labels and buttons, and Update polls the store each frame. A button only reports a decision; the
 * dialog closes when the store has no waiting purchase any more, so the store remains the one
 * holder of that state.
 */
#include "app/desktop_store_dialog.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "platform/billing/simulated_store.h"

namespace app {

namespace {

// Adds a centred text under the parent, with position and size in canvas units, and returns it for
// further styling.
engine::Label& AddLabel(engine::World& world, const char* name, engine::RectTransform& parent,
                        engine::Vec2 position, engine::Vec2 size, int fontSize) {
  engine::RectTransform& rect = engine::RectTransform::Create(world, name, &parent);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  engine::Label& label = rect.gameObject().AddComponent<engine::Label>();
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Labels take no pointer hits, so a press on a button's text reaches the button under it.
  label.SetRaycastTarget(false);
  return label;
}

// Adds one of the sheet's buttons. The name serves both as the object's name and as the text on
// the button, so renaming one changes the other. Size and height on the sheet are fixed here;
// callers choose only the horizontal place.
void AddButton(engine::World& world, const char* name, engine::RectTransform& parent, float x,
               engine::Color colour, std::function<void()> press) {
  engine::RectTransform& rect = engine::RectTransform::Create(world, name, &parent);
  rect.SetSizeDelta({260.0f, 100.0f});
  rect.SetAnchoredPosition({x, -170.0f});
  rect.gameObject().AddComponent<engine::UiImage>().SetColor(colour);
  rect.gameObject().AddComponent<engine::Button>().onClick().AddListener(std::move(press));
  AddLabel(world, "Label", rect, {0.0f, 0.0f}, {260.0f, 100.0f}, 40).SetText(name);
}

}  // namespace

DesktopStoreDialog& DesktopStoreDialog::Create(engine::World& world,
                                               platform::SimulatedStore& store) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "DesktopStoreDialog");
  canvas.SetSortingOrder(kSortingOrder);
  // Kept alive across scene changes, so a purchase can be answered whichever scene is loaded.
  world.KeepAlive(canvas.gameObject());
  return canvas.gameObject().AddComponent<DesktopStoreDialog>(store);
}

void DesktopStoreDialog::Awake() {
  engine::World& w = world();
  // The backdrop is the parent of the whole sheet, so switching this one object shows or hides
  // everything.
  engine::RectTransform& backdrop =
      engine::RectTransform::Create(w, "Panel", &engine::RectTransform::Of(gameObject()));
  backdrop.StretchToParent();
  // The backdrop catches the pointer, so nothing under the dialog can be pressed.
  backdrop.gameObject().AddComponent<engine::UiImage>().SetColor({0.0f, 0.0f, 0.0f, 0.55f});

  engine::RectTransform& sheet = engine::RectTransform::Create(w, "Sheet", &backdrop);
  sheet.SetSizeDelta({960.0f, 560.0f});
  sheet.gameObject().AddComponent<engine::UiImage>().SetColor({0.96f, 0.96f, 0.97f, 1.0f});
  engine::Label& title = AddLabel(w, "Title", sheet, {0.0f, 200.0f}, {900.0f, 80.0f}, 44);
  title.SetText("Store (desktop)");
  // The sheet is almost white, so its texts are given dark colours.
  title.SetColor({0.3f, 0.3f, 0.35f, 1.0f});
  engine::Label& product = AddLabel(w, "Product", sheet, {0.0f, 90.0f}, {900.0f, 90.0f}, 48);
  engine::Label& price = AddLabel(w, "Price", sheet, {0.0f, -10.0f}, {900.0f, 80.0f}, 44);
  product.SetColor({0.1f, 0.1f, 0.12f, 1.0f});
  price.SetColor({0.1f, 0.1f, 0.12f, 1.0f});
  // Product and price change with each purchase, so they are kept for Update; the title stays as
  // it is.
  product_ = engine::Ref<engine::Label>(&product);
  price_ = engine::Ref<engine::Label>(&price);

  using Decision = platform::SimulatedStore::Decision;
  // The handlers capture the store's pointer by value rather than this component, so they depend
  // only on the store, which has to outlive the dialog.
  platform::SimulatedStore* store = store_;
  // The three buttons stand 300 apart and are 260 wide, which leaves gaps of 40. The row spans 300
  // + 260 + 300 = 860 of the sheet's 960.
  AddButton(w, "Buy", sheet, -300.0f, {0.3f, 0.7f, 0.35f, 1.0f},
            [store] { store->Decide(Decision::Buy); });
  AddButton(w, "Cancel", sheet, 0.0f, {0.55f, 0.55f, 0.6f, 1.0f},
            [store] { store->Decide(Decision::Cancel); });
  AddButton(w, "Fail", sheet, 300.0f, {0.8f, 0.35f, 0.3f, 1.0f},
            [store] { store->Decide(Decision::Fail); });

  panel_ = engine::Ref<engine::GameObject>(&backdrop.gameObject());
  // Only the backdrop is hidden. The canvas object that carries this component stays active, so
  // Update goes on watching the store.
  backdrop.gameObject().SetActive(false);
}

void DesktopStoreDialog::Update() {
  if (!panel_) return;
  // The request is optional and is read only past the check below; without a waiting purchase
  // there is no product to name.
  const auto& request = store_->awaitingDecision();
  const bool open = request.has_value();
  if (panel_->activeSelf() != open) panel_->SetActive(open);
  if (!open) return;
  // Written again on every frame while open, so a second purchase that follows directly replaces
  // the first one's texts even if the panel never closed between them.
  if (product_) product_->SetText(request->product.title);
  if (price_) {
    // A product without a price text is said to have none, rather than shown as an empty "Price:
    // ".
    price_->SetText(request->product.priceText.empty()
                        ? std::string("(no price)")
                        : fmt::format("Price: {}", request->product.priceText));
  }
}

}  // namespace app
