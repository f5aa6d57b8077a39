/*
 * Builds the event banner once at the start from the stored event number and notice. CheckUI also
 * raises the matching bonus flag in Event_Main, and hands over to the data manager's expiry check
 * last.
 */
#include "lobby/world/Lobby_Event.hpp"

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "shell/globals/Event_Main.hpp"

namespace rvd {

namespace {

/// The event word, and the names of the two bonuses after it.
constexpr int kTextEvent = 103;
constexpr int kTextDrops = 175;
constexpr int kTextGold = 245;

std::string text(int id) {
  const DataTableManager* t = DataTableManager::Instance.get();
  return t ? t->GetLanguageData(id) : std::string();
}

}  // namespace

void Lobby_Event::on_start() { CheckUI(); }

void Lobby_Event::CheckUI() {
  // Hidden before any test, so the early return below leaves no banner on screen.
  show(OB_EVENT, false);
  const int e = settings::EVENT1.get();
  set_text(Label_Event, "");
  DataManager* data = DataManager::Instance();
  // Below level 10 this also skips the bonus flags and the expiry check at the end.
  if (data->gameData.playerLevel < kFirstLevel) return;
  if (e != 0) {
    show(OB_EVENT, true);
    String_Get_Date = settings::NOTICE1.get();
    set_text(Label_Event, String_Get_Date);
    Event_Main* flags = Event_Main::instance.get();
    if (e == kDoubleDrops) {
      // The flag is only ever raised in this method; a later call that finds no event does not
      // lower it.
      if (flags) flags->ON_Event_Drop2x = true;
      String_Get_Name = text(kTextEvent) + " : " + text(kTextDrops);
    } else if (e == kDoubleGold) {
      if (flags) flags->ON_Event_Gold2x = true;
      String_Get_Name = text(kTextEvent) + " : " + text(kTextGold);
    }
  }
  // The event's name comes first, then a space and the notice.
  set_text(Label_Event, String_Get_Name + " " + String_Get_Date);
  data->Check_Delete_Event();
}

}  // namespace rvd
