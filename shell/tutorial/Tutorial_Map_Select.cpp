#include "shell/tutorial/Tutorial_Map_Select.hpp"

#include <array>
#include <cstddef>

#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/tutorial/TutorialShown.hpp"

namespace rvd {

namespace {

/// When a mode's highlight shows, besides the mode never having been cleared.
enum class When { Always, AtItsLevel, FromItsLevel };

struct ModeRow {
  int mode;
  When when;
  int arrow;            ///< 0 world, 1 special dungeons, 2 challenges
  bool locks_chapters;  ///< clears the map screen's Bool_Can_Go_Chapter
};

/// The modes in the order they are looked at. The first dungeons and the trial lock the world
/// chapters so that the player follows the arrow; the last dungeon stays pointed at from its level
/// on until it has been cleared once.
constexpr ModeRow kModeRows[] = {
    {1, When::Always, 0, false},      {2, When::AtItsLevel, 1, true},   {3, When::AtItsLevel, 1, true},
    {4, When::AtItsLevel, 1, true},   {5, When::AtItsLevel, 1, false},  {6, When::AtItsLevel, 1, false},
    {7, When::AtItsLevel, 1, false},  {8, When::AtItsLevel, 1, false},  {9, When::AtItsLevel, 2, true},
    {10, When::AtItsLevel, 2, false}, {11, When::AtItsLevel, 2, false}, {12, When::FromItsLevel, 1, false},
};

}  // namespace

void Tutorial_Map_Select::on_start() { start_routine(show_after_wait(), "show_after_wait"); }

std::vector<eng::Obj>& Tutorial_Map_Select::mode_highlights(int mode) {
  const std::array<std::vector<eng::Obj>*, kModes> all = {&OB_MODE_1, &OB_MODE_2,  &OB_MODE_3,  &OB_MODE_4,
                                                          &OB_MODE_5, &OB_MODE_6,  &OB_MODE_7,  &OB_MODE_8,
                                                          &OB_MODE_9, &OB_MODE_10, &OB_MODE_11, &OB_MODE_12};
  return *all.at(static_cast<std::size_t>(mode - 1));  // another mode is a caller's fault: it throws
}

bool& Tutorial_Map_Select::arrow_flag(int arrow) {
  if (arrow == 0) return Bool_On_Arrow_0;
  return arrow == 1 ? Bool_On_Arrow_1 : Bool_On_Arrow_2;
}

eng::Routine Tutorial_Map_Select::show_after_wait() {
  co_await eng::seconds(kWait);
  Bool_On_Arrow_0 = Bool_On_Arrow_1 = Bool_On_Arrow_2 = false;
  const GameData& record = DataManager::Instance()->gameData;
  Trainer_Level = record.playerLevel;
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!unlock)
    eng::log().warning(type_name() + ": no unlock levels in the scene; only the main line can show");
  Select_Map* map = Select_Map::instance.get();

  TutorialShown shown(type_name());
  bool locked_here = false;
  for (const ModeRow& row : kModeRows) {
    if (record.Max_Dungeon_Clear[static_cast<std::size_t>(row.mode)] > 0) continue;
    if (row.when != When::Always) {
      if (!unlock) continue;
      const int opens = unlock->LV_UNLOCK_MODE[static_cast<std::size_t>(row.mode)];
      if (row.when == When::AtItsLevel ? Trainer_Level != opens : Trainer_Level < opens) continue;
    }
    shown.show_all(mode_highlights(row.mode));
    arrow_flag(row.arrow) = true;
    if (row.locks_chapters) {
      locked_here = true;
      if (map) map->Bool_Can_Go_Chapter = false;
    }
  }

  // The arrows follow their flags; an arrow whose flag is off is put away.
  if (Bool_On_Arrow_0) {
    shown.show_all(OB_ARROW_0_WORLD);
  } else {
    hide_all(OB_ARROW_0_WORLD);
  }
  if (Bool_On_Arrow_1) {
    shown.show(OB_ARROW_1_SP_DUNGEON);
  } else {
    hide(OB_ARROW_1_SP_DUNGEON);
  }
  if (Bool_On_Arrow_2) {
    shown.show(OB_ARROW_2_SP_CHALLENGE);
  } else {
    hide(OB_ARROW_2_SP_CHALLENGE);
  }
  // The map screen may have locked the chapters itself.
  if (locked_here || (map && !map->Bool_Can_Go_Chapter)) shown.show(OB_LOCK_WORLD);
  shown.log();
}

}  // namespace rvd
