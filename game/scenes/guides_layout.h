#pragma once

namespace engine {
class World;
}

namespace game {

class PopupDetailGuide;
class PopupGuide;
class PopupGuideEmpireGift;

// The guide menu with its three topic buttons, on a canvas of its own; hidden until shown.
PopupGuide& BuildPopupGuide(engine::World& world);

// The paged guide above the menu: two hint cards, page buttons and close.
PopupDetailGuide& BuildPopupDetailGuide(engine::World& world);

// The win-streak guide: the streak's gifts in a picture and a few lines.
PopupGuideEmpireGift& BuildPopupGuideEmpireGift(engine::World& world);

}  // namespace game
