/*
 * Hands the chosen upgrade page and scene to the shared shortcut helper.
 */
#include "feedback/scene/Button_ToUpgrade.hpp"

#include "feedback/scene/PageShortcut.hpp"

namespace rvd {

void Button_ToUpgrade::on_click() { open_page_shortcut(settings::UPGRADE, static_cast<int>(STATE_IGAWDA), kScene); }

}  // namespace rvd
