// The lobby's hub in the game's lobby scene: the entry on a new game (every page group on its entry
// page with only its tab lit, the main bar dark, the header), the main bar pressed, the back key's
// redraw of every group, the tutorial of the left view and the ways to the selection screen.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "LobbyRun.hpp"
#include "data/store/SettingsKeys.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Lobby.hpp"

namespace rvd::testing {
namespace {

using L = Lobby_Main;
namespace n = names::lobby;

class LobbyHub : public LobbyRun {
 protected:
  const DataBaseScript& db() const { return *DataBaseScript::instance; }

  /// The pages of group `row` shown by their own flag.
  std::vector<int> shown_pages(std::size_t row) {
    std::vector<int> out;
    const auto& pages = lobby().Page_Groups[row].pages;
    for (std::size_t p = 0; p < pages.size(); ++p)
      if (pages[p]->active_self()) out.push_back(static_cast<int>(p));
    return out;
  }
  /// Each group shows exactly the page its int selects and lights only that page's tab.
  void expect_groups_drawn() {
    for (std::size_t row = 0; row < L::kPageGroups; ++row) {
      const L::PageGroupRow& r = L::kPageGroupRows[row];
      SCOPED_TRACE(std::string(r.name));
      const int selected = lobby().page_group_state(row);
      EXPECT_EQ(shown_pages(row), std::vector<int>{selected});
      const auto& tabs = lobby().Page_Groups[row].tabs;
      for (std::size_t t = 0; t < tabs.size(); ++t) {
        const bool on = static_cast<int>(t) == selected;
        if (r.look == L::TabLook::Color) {
          EXPECT_EQ(tabs[t]->color, on ? db().Get_Color_Orange() : db().Get_Color_Btn_Off()) << "tab " << t;
        } else {
          EXPECT_EQ(tabs[t]->sprite_name, on ? "Btn_Green_On" : "Btn_Gray_Off") << "tab " << t;
        }
      }
    }
  }
  /// Shows every page of every group, so that a redraw shows in what it hides again.
  void spoil_pages() {
    for (auto& g : lobby().Page_Groups)
      for (auto& p : g.pages) p->set_active(true);
  }
};

TEST_F(LobbyHub, ANewGameEntersWithEveryGroupOnItsEntryPage) {
  open_lobby();
  // The values the lobby fixes on entry; the scene leaves every other group on its first page.
  EXPECT_EQ(lobby().UI_STATE_1_2_MERGE, 2);
  EXPECT_EQ(lobby().UI_STATE_8_1, 1);
  for (std::size_t row = 0; row < L::kPageGroups; ++row) {
    if (L::kPageGroupRows[row].name == "UI_STATE_13_5_MATCL") {
      EXPECT_EQ(lobby().page_group_state(row), 5);
    }
  }
  expect_groups_drawn();
  for (std::size_t row = 0; row < L::kPageGroups; ++row) {
    SCOPED_TRACE(std::string(L::kPageGroupRows[row].name));
    const auto& g = lobby().Page_Groups[row];
    EXPECT_GE(g.pages.size(), 2u);
    if (L::kPageGroupRows[row].look != L::TabLook::None) {
      EXPECT_GE(g.tabs.size(), g.pages.size());
    }
  }
  EXPECT_GE(lobby().Page_Groups.back().pages.size(), static_cast<std::size_t>(L::kItemKinds));
  for (const auto& tab : lobby().Sprite_UI_Invens_tap) {
    if (tab) {
      EXPECT_EQ(tab->color, db().Get_Color_Btn_Off());
    }
  }

  // The header of a new game.
  const GameData& d = record();
  const float fraction = static_cast<float>(d.playerExp) / static_cast<float>(DataBaseScript::Need_Exp(d.playerLevel));
  EXPECT_EQ(label(n::kLabelCharLv), "LV." + std::to_string(d.playerLevel));
  EXPECT_EQ(label(n::kLabelCharExp), db().View_Persent_Exp_String(fraction) + "%");
  EXPECT_EQ(face(n::kSpriteCharIcon), "c_" + std::to_string(d.Equiped_Skin));
}

TEST_F(LobbyHub, TheHeaderReadsTheRecordsLevelAndExperience) {
  record().playerLevel = 3;
  record().playerExp = 500;  // of 2000
  open_lobby();
  EXPECT_EQ(label(n::kLabelCharLv), "LV.3");
  EXPECT_EQ(label(n::kLabelCharExp), db().View_Persent_Exp_String(0.25f) + "%");
  EXPECT_FLOAT_EQ(object(n::kBarCharExp)->find<eng::ui::ProgressBar>()->value(), 0.25f);
}

TEST_F(LobbyHub, AMainBarButtonOpensItsPanelLitAndClosesItOnTheSecondPress) {
  record().playerLevel = 20;  // past every main button's unlock level
  open_lobby();
  click(n::kBtnBot(2));
  EXPECT_EQ(lobby().UI_STATE_ALL, L::kAllMenu);
  EXPECT_EQ(lobby().UI_STATE, 2);
  EXPECT_TRUE(shown(n::kUiPage(2)));
  EXPECT_EQ(colour(n::kBtnBot(2)), eng::Color::rgb255(255, 164, 0));
  EXPECT_EQ(colour(n::kBtnBot(4)), db().Get_Color_Btn_Off());
  click(n::group_tab("UI_STATE_2_MONSTER", 3));
  EXPECT_EQ(lobby().UI_STATE_2_MONSTER, 3);
  EXPECT_TRUE(shown(n::group_page("UI_STATE_2_MONSTER", 3)));
  click(n::kBtnBot(4));  // another button switches
  EXPECT_EQ(lobby().UI_STATE, 4);
  click(n::kBtnBot(4));  // its own closes
  EXPECT_EQ(lobby().UI_STATE_ALL, L::kAllNone);
  EXPECT_FALSE(shown(n::kUiPage(4)));
  EXPECT_EQ(colour(n::kBtnBot(4)), db().Get_Color_Btn_Off());
  click(n::kBtnBot(2));  // the sub-tab kept its page while closed
  EXPECT_TRUE(shown(n::group_page("UI_STATE_2_MONSTER", 3)));
}

TEST_F(LobbyHub, EveryBackKeyStepRedrawsEveryGroup) {
  record().playerLevel = 20;  // past every main button's unlock level
  open_lobby();
  click(n::kBtnBot(3));
  struct Step {
    int all, master;
  };
  const Step steps[] = {{0, 0}, {0, 2}, {0, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE("to " + std::to_string(s.all) + "/" + std::to_string(s.master));
    spoil_pages();
    back();
    EXPECT_EQ(lobby().UI_STATE_ALL, s.all);
    EXPECT_EQ(lobby().UI_STATE_MASTER, s.master);
    expect_groups_drawn();
  }
}

TEST_F(LobbyHub, TheLeftViewsTutorialOnlyMovesTheCamera) {
  open_lobby();
  const int cam = option().State_Cam;
  const std::size_t before = clicks(names::lobby::kEffectManagerClick);
  lobby().ViewTutorial_Set(9);
  engine.step(kFrame);
  EXPECT_EQ(option().State_Cam, cam - 1);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 1);
  EXPECT_EQ(lobby().UI_STATE_ALL, L::kAllNone);
}

TEST_F(LobbyHub, TheWayToTheSelectionWithAModeIsGatedWhole) {
  open_lobby();
  State_Manager::instance->UI_ACTIVE = false;
  lobby().toworld_with_type(9);
  EXPECT_EQ(settings::LOBBY_MODE_SELECT.get(), 0);
  EXPECT_TRUE(engine.scenes().pending().empty());
  State_Manager::instance->UI_ACTIVE = true;
  lobby().toworld_with_type(9);
  EXPECT_EQ(settings::LOBBY_MODE_SELECT.get(), 9);
  engine.step(kFrame);
  EXPECT_EQ(engine.scenes().active_name(), "SelectMap");
}

}  // namespace
}  // namespace rvd::testing
