/*
 * Hands the chosen shop page and scene to the shared shortcut helper.
 */
#include "feedback/scene/Button_ToShop.hpp"

#include "feedback/scene/PageShortcut.hpp"

namespace rvd {

void Button_ToShop::on_click() { open_page_shortcut(settings::SHOP, static_cast<int>(STATE_IGAWDA), kScene); }

}  // namespace rvd
