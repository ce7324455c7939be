/*
 * Turns message keys and their arguments into the text the designer reads, asking the world for
 * the string table on each call.
 */
#include "game/editor/editor_message.h"

#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"
#include "engine/locale/localization.h"

namespace game {

std::string DescribeMessage(const engine::World& world, const EditorMessage& message) {
  const engine::Localization* strings = world.GetSystem<engine::Localization>();
  if (strings == nullptr) {
    std::string text = message.key;
    for (const std::string& arg : message.args)
      text += " " + arg;
    return text;
  }
  const std::vector<engine::FormatArg> args(message.args.begin(), message.args.end());
  return strings->Format(message.key, args);
}

std::string DescribeMessages(const engine::World& world,
                             const std::vector<EditorMessage>& messages) {
  std::string text;
  for (const EditorMessage& message : messages) {
    // The break goes in front of a line, so the joined text has none at its end, and an empty list
    // gives an empty text.
    if (!text.empty()) text += '\n';
    text += DescribeMessage(world, message);
  }
  return text;
}

}  // namespace game
