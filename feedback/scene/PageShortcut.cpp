/*
 * Stores the page before requesting the scene, so the setting is already written when the load is
 * asked for.
 */
#include "feedback/scene/PageShortcut.hpp"

#include <string>

#include "engine/core/Current.hpp"
#include "engine/core/Scenes.hpp"
#include "feedback/EffectManager.hpp"

namespace rvd {

void open_page_shortcut(const IntSetting& setting, int page, std::string_view scene) {
  // An out-of-range page keeps the stored one; sound and load still follow.
  if (page >= 0 && page < kShortcutPages) setting.set(page);
  if (EffectManager* hub = EffectManager::instance.get()) hub->AudioPlay(0);
  eng::scenes().load(std::string(scene));
}

}  // namespace rvd
