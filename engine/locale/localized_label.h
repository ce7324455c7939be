#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/locale/invariant_format.h"
#include "engine/locale/localized_text.h"

namespace engine {

// Puts a key of the string table, with arguments, into the label on the same object, and keeps
// it in the selected locale. It binds to the world's Localization module the first time it is
// woken or given a key; without that module the label keeps whatever text it was built with.
class LocalizedLabel : public Component {
 public:
  // Sets the key and shows its text now (when the module is there).
  void SetKey(std::string key);
  const std::string& key() const { return text_.key(); }
  // Takes effect at the next Refresh or locale change.
  void SetArguments(std::vector<FormatArg> args) { text_.SetArguments(std::move(args)); }
  // Formats the text in the selected locale now and shows it.
  void Refresh();
  // The last text shown through the binding (empty before the first).
  const std::string& text() const { return text_.text(); }

 protected:
  void Awake() override { EnsureBound(); }

 private:
  void EnsureBound();

  LocalizedText text_;
};

}  // namespace engine
