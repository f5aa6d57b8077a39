#pragma once
// The lobby fixture with the quest screen and the fast-quest panel the game builds, the counters of
// the running game and the rewarded offers' dispatch; the lobby's effect player plays a plain tap
// effect "Tap_0". The fixture's fast-quest table has steps 1 (50 kills for 20 gems), 2 (level 2 for
// 500 gold), 3 (11 items drawn for 7 rubies), 4 (stage 1 of mode 1 for 3 of material 151) and 99
// (one video for 9 boss coins).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "LobbyScene.hpp"
#include "data/record/TrackingManager.hpp"
#include "engine/core/Template.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/quests/FastQuest.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "scenes/lobby/Page_Quests.hpp"
#include "shell/services/FullAD_Ingame.hpp"

namespace rvd::testing {

class QuestsScene : public LobbyScene {
 protected:
  /// Enters the lobby with the quests and runs its first frame.
  void enter_quests() {
    LobbyNeighbours with;
    with.also = [](eng::SceneBuilder& b, Lobby_Main& l) {
      const eng::Obj services = b.object("quest_services");
      b.add<TrackingManager>(services);
      b.add<FullAD_Ingame>(services);
      scene::build_quests_page(b, l);
      const std::vector<eng::Obj> made = b.objects();  // copied: the anchors are made below
      for (const eng::Obj& o : made)
        if (UIEF_W_Script* fx = o->find<UIEF_W_Script>()) {
          fx->UI_EFFECT = {&tap()};
          fx->POS_EFFECT = b.object("POS_EFFECT", o);
          fx->POS_UP = b.object("POS_UP", o);
        }
    };
    open_lobby(with);
    engine.step(kFrame);
  }

  /// The menu on the quest page's tab `tab` (with the presents' tab `presents`).
  void open_tab(int tab, int presents = 0) {
    lobby->UI_STATE_ALL = Lobby_Main::kAllMenu;
    lobby->UI_STATE = Lobby_Main::kPageQuest;
    lobby->UI_STATE_8_QUEST = tab;
    lobby->UI_STATE_8_1 = presents;
    lobby->SetUI_ONOFF();
    engine.step(kFrame);
  }

  /// Whether an object called `name` is shown (LobbyScene's shown() reads a label instead).
  bool visible(std::string_view name) const { return ScreenDriver::shown(name); }

  /// Widget `part` of a quest row.
  static std::string part(const std::string& row, std::string_view p) { return names::lobby::quest_part(row, p); }

  /// Where the newest living object `name` stands in creation order; npos when none lives.
  std::size_t made_at(std::string_view name) const {
    std::size_t at = std::string::npos, i = 0;
    for (const auto& o : engine.objects()) {
      if (o->alive() && o->name() == name) at = i;
      ++i;
    }
    return at;
  }

  /// Closes the popups that hold the input gate (a popup takes the gate when it starts, the frame
  /// after it opens).
  void close_popup() {
    engine.step(kFrame);
    for (int popups = 0; popups < 3 && !input_gate_open(); ++popups) click("Btn_Close");
  }

  Quest_Script& quests() { return *Quest_Script::instance; }
  FastQuest& fast() { return *FastQuest::instance; }
  FullAD_Ingame& ads() { return *FullAD_Ingame::instance; }

 private:
  static const eng::Template& tap() {
    static const eng::Template t{"Tap_0", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) { return b.object("Tap_0"); }};
    return t;
  }
};

}  // namespace rvd::testing
