/*
 * Stores the scene's music state first, then has the registered manager apply it; without a
 * manager only the setting changes.
 */
#include "feedback/sound/BGM_SET.hpp"

#include "data/store/SettingsKeys.hpp"
#include "feedback/sound/BGM_MANAGER.hpp"

namespace rvd {

void BGM_SET::on_start() {
  switch (STATE_BGM_) {
    case TOLOBBY:
      settings::bgm.set(BGM_MANAGER::kBgmPlays);
      break;
    case TOGAME:
      settings::bgm.set(BGM_MANAGER::kBgmMuted);
      break;
    default:
      // Leaves before SetBgm, which could start the music over.
      return;
  }
  if (BGM_MANAGER* music = BGM_MANAGER::instance.get()) music->SetBgm();
}

}  // namespace rvd
