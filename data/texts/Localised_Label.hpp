#pragma once
// Localised_Label: what the localised label components share. Each of them writes the label of its
// own object once, when it starts, in the language of the "Language" preference at that moment; a
// later language change reaches only labels created afterwards (the settings screen reloads the lobby).

#include <string>

#include "engine/core/Component.hpp"

namespace eng::ui {
class Label;
}

namespace rvd {

class Localised_Label : public eng::Component {
 public:
  /// Font index of font map A for a language id (0 to 4 keep their own font, 5 to 9 font 0); -1 for
  /// any other id (the font stays).
  static int font_map_a(int language);
  /// Font index of font map B for a language id (0 font 0; 1, 2, 3 font 1; 4 to 9 font 4); -1 for any
  /// other id.
  static int font_map_b(int language);

 protected:
  /// The label on this component's object, or nullptr.
  eng::ui::Label* label() const;
  /// The current language id (the "Language" preference).
  static int language();
  /// Puts entry `index` of `FontManager::Font_UI` on `label`; nothing for an index it lacks.
  static void apply_font(eng::ui::Label& label, int index);
  /// Writes `shown` on this object's label in the current language's own font (entry `language()`
  /// of `FontManager::Font_UI`); nothing without a label.
  void show(std::string shown) const;
  /// UI text `id` in the current language; empty without a table owner.
  static std::string text(int id);
  /// Display name `id` in the current language; empty without a table owner.
  static std::string name(int id);
};

}  // namespace rvd
