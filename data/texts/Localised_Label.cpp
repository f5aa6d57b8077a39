/*
 * Finds the component's label, reads the language preference and fetches fonts and texts from the
 * shared managers. The shown subclasses build a string with text() and pass it to show(), which
 * sets the font first and the text after it. A missing font or table owner is tolerated: the font
 * stays, or the looked-up part is empty.
 */
#include "data/texts/Localised_Label.hpp"

#include <utility>

#include "data/tables/DataTableManager.hpp"
#include "data/texts/FontManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

int Localised_Label::font_map_a(int language) {
  if (language >= 0 && language <= 4) return language;
  if (language >= 5 && language <= 9) return 0;
  return -1;
}

int Localised_Label::font_map_b(int language) {
  if (language == 0) return 0;
  if (language >= 1 && language <= 3) return 1;
  if (language >= 4 && language <= 9) return 4;
  return -1;
}

eng::ui::Label* Localised_Label::label() const { return object().find<eng::ui::Label>(); }

int Localised_Label::language() { return settings::Language.get(); }

void Localised_Label::apply_font(eng::ui::Label& label, int index) {
  const FontManager* fonts = FontManager::Instance.get();
  if (!fonts || index < 0 || static_cast<std::size_t>(index) >= fonts->Font_UI.size()) return;
  label.font = fonts->Font_UI[static_cast<std::size_t>(index)];
}

void Localised_Label::show(std::string shown) const {
  eng::ui::Label* l = label();
  if (!l) return;
  // The language id is itself the index here, with no font map between: language 7 asks for entry
  // 7, where font_map_b() would give 4.
  apply_font(*l, language());
  l->text = std::move(shown);
}

std::string Localised_Label::text(int id) {
  const DataTableManager* tables = DataTableManager::Instance.get();
  return tables ? tables->GetLanguageData(id) : std::string();
}

std::string Localised_Label::name(int id) {
  const DataTableManager* tables = DataTableManager::Instance.get();
  return tables ? tables->Get_Name_Data(id) : std::string();
}

}  // namespace rvd
