// rividudo lobby --show badges: the main-bar buttons that carry a badge, every other badge lit (by
// its object's name), the main-bar buttons still locked with the level their cover shows, and the
// gold mine: idle, or running with the gold it has gathered.
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/world/Time_Lobby.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd::app::lobby_show {

namespace {

bool shows(const eng::Obj& o) { return o && o->active_self(); }

/// " a b c", or " none".
std::string or_none(const std::string& list) { return list.empty() ? " none" : list; }

}  // namespace

int show_badges(eng::Engine& /*e*/, const Words& /*words*/) {
  Lobby_UI_Script* badges = Lobby_UI_Script::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!badges || !db) {
    std::fprintf(stderr, "rividudo: the lobby has no badges\n");
    return 1;
  }
  std::string main, others;
  for (std::size_t b = 0; b < badges->RedIcon_Btn.size(); ++b)
    if (shows(badges->RedIcon_Btn[b])) main += " " + std::to_string(b);
  for (const Lobby_UI_Script::BadgeList& list : badges->badge_lists()) {
    if (list.objects == &badges->RedIcon_Btn) continue;
    for (const eng::Obj& o : *list.objects)
      if (shows(o)) others += " " + printable(o->name());
  }
  for (const eng::Obj* mark : {&badges->RedIcon_Equipment_Btn_Left, &badges->RedIcon_Equipment_Btn_Right,
                               &badges->RedIcon_Hero_Stat_Icon, &badges->RedIcon_Not_Enough_Red_Potion,
                               &badges->RedIcon_Not_Enough_Trainer_Potion, &badges->RedIcon_Not_Enough_Red_Egg,
                               &badges->RedIcon_Left_Mine_Btn, &badges->OB_ARROW_AUTOSELECT})
    if (shows(*mark)) others += " " + printable((*mark)->name());
  std::printf("badges: main buttons%s\n", or_none(main).c_str());
  std::printf("badges: also%s\n", or_none(others).c_str());

  std::string locked;
  for (std::size_t b = 0; b < badges->OB_LOCk_BTN.size(); ++b) {
    if (!shows(badges->OB_LOCk_BTN[b])) continue;
    locked += " " + std::to_string(b);
    if (b < badges->Label_Locklv_Btn.size())
      if (const eng::ui::Label* level = badges->Label_Locklv_Btn[b].get()) locked += " (" + printable(level->text) + ")";
  }
  std::printf("locks: main buttons%s\n", or_none(locked).c_str());

  Time_Lobby* mine = Time_Lobby::instance.get();
  if (!mine || !DataManager::Instance()->gameData.Offline_Working) {
    std::printf("mine: idle\n");
  } else {
    std::printf("mine: running, gathered %s of %s gold\n", db->Get_String_Number_Gold(mine->Now_Get_Gold()).c_str(),
                db->Get_String_Number_Gold(db->Get_Mine_Max_Gold()).c_str());
  }
  return 0;
}

}  // namespace rvd::app::lobby_show
