#include "data/texts/Language_Set.hpp"

#include <array>

#include "engine/ui/Label.hpp"

namespace rvd {

void Language_Set::on_start() {
  eng::ui::Label* l = label();
  const int id = language();
  if (JUSTFONT) {
    const int font = font_map_a(id);
    if (l && font >= 0) apply_font(*l, font);
    return;
  }
  // The translations are filled in place: the English text stands in for every empty one.
  const std::array<std::string*, 10> texts{&ENG, &KOR, &JAP, &CHA, &CHA2, &FRANCE, &SPAIN, &GER, &POR, &RUA};
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (texts[i]->empty()) *texts[i] = ENG;
  }
  const int font = font_map_b(id);
  if (!l || font < 0) return;
  apply_font(*l, font);
  l->text = *texts[static_cast<std::size_t>(id)];
}

}  // namespace rvd
