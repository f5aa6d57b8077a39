/*
 * Turns the stored language into a font slot and puts that font on the label beside this
 * component; a missing slot, font list or label leaves everything as it was.
 */
#include "shell/globals/Font_Change.hpp"

#include <cstddef>

#include "data/store/SettingsKeys.hpp"
#include "data/texts/FontManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

namespace {
constexpr int kLastOwnFont = 4;      // languages 1 to 4 have fonts of their own
constexpr int kLastLatinLanguage = 9;  // 5 to 9 share font 0 with English
}  // namespace

int Font_Change::font_index(int language) {
  if (language == 0 || (language > kLastOwnFont && language <= kLastLatinLanguage)) return 0;
  if (language >= 1 && language <= kLastOwnFont) return language;
  return -1;
}

void Font_Change::on_created() {
  (void)JUSTFONT;
  const int index = font_index(settings::Language.get());
  const FontManager* fonts = FontManager::Instance.get();
  eng::ui::Label* label = object().find<eng::ui::Label>();
  // The negative test comes before the cast, which would turn -1 into a huge index. With 3 fonts,
  // language 4 also stops here.
  if (index < 0 || !fonts || !label || static_cast<std::size_t>(index) >= fonts->Font_UI.size()) return;
  label->font = fonts->Font_UI[static_cast<std::size_t>(index)];
}

}  // namespace rvd
