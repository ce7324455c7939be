#pragma once

namespace engine {
class World;
}

namespace app {

// The interface toolkit's gallery, no game content: every widget (buttons, images with fills,
// a sliced panel, slider, scroll view with a list, layout groups, canvas group, input field, an
// animated state) and text in several scripts: Persian and Arabic paragraphs with digits and a
// Latin word, a Japanese and a Chinese line. Needs the interface and text modules in the world.
inline constexpr const char* kUiGalleryScene = "ui-gallery";

void RegisterUiGallery(engine::World& world);

}  // namespace app
