#pragma once
// The small drawing steps the battle HUD cards share beside the screen kit: the level label and the
// look of an automatic-use toggle. Every step skips a widget the card does not have.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class DataBaseScript;

namespace card_look {

/// A portrait's normal tint and its tint while the monster is down.
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// "Lv." + `level`; with `with_max` the green form "Lv." + level + "[-] (Max " + max + ")".
std::string level_text(const DataBaseScript& db, int level, int max, bool with_max);
/// A toggle's face "Btn_On" with an orange icon when `on`, else "Btn_Off" with a grey icon.
void draw_toggle(const eng::Ref<eng::ui::Sprite>& face, const eng::Ref<eng::ui::Sprite>& icon, bool on);

}  // namespace card_look

}  // namespace rvd
