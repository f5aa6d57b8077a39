#pragma once
// The lobby as the game enters it: a first scene whose kept-alive managers object carries the
// record owner (with the test's record), then the lobby scene with the table owner (fed from
// tests/lobby/fixtures/lobby/tables), both rules services, the unlock levels, the state component,
// the game services (a scripted fake behind the facade), the feedback hub (the catalogue's popups,
// the lobby's level-up popup and a plain object per tutorial, "Tuto_<n>") with the button-sound
// player, the analytics hooks, the lobby's effect player (flashes "Flash_<k>" seated on the hero screen's stat buttons,
// ability rows 0..26 and trainer-skill rows 0..9), the lobby controller with its panels and page
// groups, and its currency bar.
// Each neighbour can be left out. Texts n read "t<n>"; the hub plays "sfx_button" for its sound 0
// and the button-sound player "sfx_click".
//
// Fixture rows: monsters 1..15, all rarity 3 with the same stats, of elements 1, 2, 2, 2, 2, 2, 3,
// 3, 3, 3, 4, 5, 0, 2, 2 (MAX_EQ_INDEX counts 14 of them); ability rows 1 (gold, the stat-point
// row), 2 (gems, the other stat-point row), 11 (material 111, damage of element 1, 50 per level)
// and 26 (rubies); materials 151 (rarity 4) and 152 (rarity 5); and, beyond the item count, the
// monsters the quests give (16 to 121, like monster 1).

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/rows/Btn_1_Ability.hpp"
#include "lobby/rows/Btn_Trainer_Skill.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/rows/UI_Ability_Manager.hpp"
#include "lobby/hub/UI_Lobby_Item_Views.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "support/ScreenDriver.hpp"
#include "scenes/kit/LobbyTemplates.hpp"
#include "shell/globals/Event_Analy.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/ScriptedGameServices.hpp"
#include "shell/flow/Main_DontDes.hpp"
#include "shell/services/SocialManager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd::testing {

using eng::testing::kFrame;
/// Monsters the fixture's item count covers.
inline constexpr int kFixtureMonsters = 14;
/// Tutorial templates of the hub: 0..25.
inline constexpr int kTutorials = 26;
/// Frames of the hub's half-second wait before the power notice.
inline constexpr int kPowerNoticeFrames = 32;
/// Flash effects of the lobby's effect player: 0..12.
inline constexpr int kFlashes = 13;
/// Pages of each of the fixture's page groups but the equipment panel's kinds.
inline constexpr int kGroupPages = 6;

/// Which neighbours the lobby scene holds.
struct LobbyNeighbours {
  bool state = true;    ///< State_Manager
  bool unlock = true;   ///< Unlock_Lv_Manager
  bool social = true;   ///< SocialManager and GPC_SaveLoad with scripted services behind them
  bool hub = true;      ///< EffectManager and EffectManager_Click
  bool analytics = true;  ///< Event_Analy
  bool effects = true;  ///< UIEF_W_Script with the hero screen's stat buttons and ability and skill rows
  bool bar = true;      ///< the currency bar with every label
  bool panels = true;   ///< the lobby's panel lists, page groups with their tabs and the kind selector's arrows
  /// Builds what a test adds to the scene, last (the lobby controller is made by then).
  std::function<void(eng::SceneBuilder&, Lobby_Main&)> also = {};
};

class LobbyScene : public ::testing::Test, public ScreenDriver {
 protected:
  LobbyScene() : engine(config()) {
    drive(engine);
    engine.scenes().define("Boot", [](eng::SceneBuilder& b) {
      eng::Obj managers = b.object("Managers");
      b.add<Main_DontDes>(managers);
      b.add<DataManager>(managers);
    });
    // A stored record for the owner to load, so that it saves; the tests then see only their saves.
    DataManager::init_store();
    PlayerPrefsPro2::SetClass(DataManager::kRecordKey, GameData{});
    engine.scenes().load_now("Boot");
    engine.step(kFrame);  // the managers start: the record owner loads, the object is kept alive
    PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
    engine.log().clear();
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/tests/lobby/fixtures/lobby";
    return c;
  }

  /// The save record in memory.
  GameData& record() { return DataManager::Instance()->gameData; }
  /// The record as it was last stored.
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }
  /// True when a record has been stored.
  bool saved() { return PlayerPrefsPro2::HasKey(DataManager::kRecordKey); }

  /// Opens the lobby scene (its components are created; the first frame has not run yet). Set the
  /// scene's unlock levels through `unlock_setup` before anything is created.
  void open_lobby(LobbyNeighbours with = {}, void (*unlock_setup)(Unlock_Lv_Manager&) = nullptr) {
    engine.scenes().define("Gameplay_Lobby", [this, with, unlock_setup](eng::SceneBuilder& b) {
      eng::Obj rules = b.object("rules");
      b.add<DataTableManager>(rules);
      db = &b.add<DataBaseScript>(rules);
      db->MAX_EQ_INDEX[0] = kFixtureMonsters;
      db->MAX_EQ_INDEX[5] = 1;  // armour 1
      qel = &b.add<DataBaseScript_QEL>(rules);
      if (with.unlock) {
        unlock = &b.add<Unlock_Lv_Manager>(rules);
        if (unlock_setup) unlock_setup(*unlock);
      }
      if (with.state) b.add<State_Manager>(b.object("state"));
      if (with.social) {
        eng::Obj services = b.object("services");
        services_fake = std::make_shared<ScriptedGameServices>();
        b.add<GPC_SaveLoad>(services).services = services_fake;
        social = &b.add<SocialManager>(services);
        social->A_Achieve = {"level5", "level10", "level15", "level25", "level50"};
      }
      if (with.hub) {
        hub = &FeedbackTemplates::add_hub(b, b.object("hub"));
        LobbyTemplates::set_templates(*hub);
        hub->SMSG_TUTO.clear();
        for (const eng::Template& t : tutorials()) hub->SMSG_TUTO.push_back(&t);
        FeedbackTemplates::add_click_player(b, b.object("click"));
      }
      if (with.analytics) analytics = &b.add<Event_Analy>(b.object("analytics"));
      if (with.effects) add_effects(b);
      if (before_lobby) before_lobby(b);
      eng::Obj lobby_object = b.object("lobby");
      lobby = &b.add<Lobby_Main>(lobby_object);
      if (with.panels) wire_panels(b, *lobby);
      if (with.bar) {
        eng::Obj bar_object = b.object("bar");
        bar = &b.add<UI_Lobby_Item_Views>(bar_object);
        wire_bar(b, *bar);
        lobby->Item_View_Script = bar;
      }
      if (after_lobby) after_lobby(b);
      if (with.also) with.also(b, *lobby);
    });
    engine.scenes().load_now("Gameplay_Lobby");
  }

  /// Opens the lobby and runs its first frame (the experience check).
  void enter_lobby(LobbyNeighbours with = {}, void (*unlock_setup)(Unlock_Lv_Manager&) = nullptr) {
    open_lobby(with, unlock_setup);
    engine.step(kFrame);
  }

  /// Owns every fixture monster the item count covers and puts monster 1 into team slot 0.
  void own_team() {
    for (int i = 1; i <= kFixtureMonsters; ++i) record().Eq_0_Mon_Bool[static_cast<std::size_t>(i)] = true;
    record().Equiped_0_Mon[0] = 1;
  }

  /// The label text of the living object called `name` (the newest), or nothing when none lives.
  std::optional<std::string> shown(const std::string& name) {
    std::optional<std::string> text;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name)
        text = o->find<eng::ui::Label>() ? o->find<eng::ui::Label>()->text : "";
    return text;
  }
  /// One-shot plays of `clip` so far.
  std::size_t played(const std::string& clip) { return engine.audio().count(eng::AudioEvent::OneShot, clip); }

  eng::Engine engine;
  /// A test's own components, made before the lobby controller and after everything else.
  std::function<void(eng::SceneBuilder&)> before_lobby;
  std::function<void(eng::SceneBuilder&)> after_lobby;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  Unlock_Lv_Manager* unlock = nullptr;
  std::shared_ptr<ScriptedGameServices> services_fake;
  SocialManager* social = nullptr;
  EffectManager* hub = nullptr;
  Event_Analy* analytics = nullptr;
  Lobby_Main* lobby = nullptr;
  UI_Lobby_Item_Views* bar = nullptr;

 private:
  /// A clip player on a new object, as an icon of the hero screen.
  static eng::ClipPlayer& icon(eng::SceneBuilder& b) { return b.add<eng::ClipPlayer>(b.object("icon")); }

  static void add_effects(eng::SceneBuilder& b) {
    UIEF_W_Script& fx = b.add<UIEF_W_Script>(b.object("effects"));
    for (const eng::Template& t : flashes()) fx.FX_UI_2D_UPGRADE.push_back(&t);
    for (int stat = 0; stat < 4; ++stat) fx.Ani_Stat_Plus.push_back(&icon(b));
    UI_Ability_Manager& rows = b.add<UI_Ability_Manager>(b.object("hero_rows"));
    for (int n = 0; n <= 26; ++n) {
      Btn_1_Ability& row = b.add<Btn_1_Ability>(b.object("ability_row"));
      row.Numb = n;
      row.Ani_Icon = &icon(b);
      rows.UI_INVENS_ABILITY_UPGRADE_DIV.push_back(&row);
    }
    for (int n = 0; n <= 9; ++n) {
      Btn_Trainer_Skill& row = b.add<Btn_Trainer_Skill>(b.object("skill_row"));
      row.Numb = n;
      row.Ani_Icon = &icon(b);
      rows.UI_INVENS_TRAINER_SKILL_DIV.push_back(&row);
    }
  }

  /// Plain templates named "<prefix><n>" for n = 0 .. count - 1.
  static std::deque<eng::Template> plain_templates(const std::string& prefix, int count) {
    std::deque<eng::Template> l;
    for (int n = 0; n < count; ++n) {
      const std::string name = prefix + std::to_string(n);
      l.push_back({name, {}, {}, {1, 1, 1}, [name](eng::SceneBuilder& b) { return b.object(name); }});
    }
    return l;
  }

  static const std::deque<eng::Template>& flashes() {
    static const std::deque<eng::Template> list = plain_templates("Flash_", kFlashes);
    return list;
  }

  /// One plain template per tutorial number, its copy named "Tuto_<n>".
  static const std::deque<eng::Template>& tutorials() {
    static const std::deque<eng::Template> list = plain_templates("Tuto_", kTutorials);
    return list;
  }

  /// Three full-screen layers, six panels, sixteen menu pages; six pages per page group (twenty
  /// for the equipment panel's kinds), each with its tab where the group has tabs.
  static void wire_panels(eng::SceneBuilder& b, Lobby_Main& l) {
    const eng::Obj root = b.object("panels");
    for (int i = 0; i < 3; ++i) l.UI_MASTER.push_back(b.object("master_" + std::to_string(i), root));
    for (int i = 0; i < 6; ++i) l.UI_ALL.push_back(b.object("all_" + std::to_string(i), root));
    for (int i = 0; i < 16; ++i) {
      l.UI_INVENS.push_back(b.object("invens_" + std::to_string(i), root));
      l.Sprite_UI_Invens_tap.push_back(&b.add<eng::ui::Sprite>(b.object("bar_tab_" + std::to_string(i), root)));
    }
    for (std::size_t g = 0; g < Lobby_Main::kPageGroups; ++g) {
      const Lobby_Main::PageGroupRow& row = Lobby_Main::kPageGroupRows[g];
      const int pages = row.state == &Lobby_Main::UI_STATE_0 ? Lobby_Main::kItemKinds : kGroupPages;
      for (int p = 0; p < pages; ++p) {
        const std::string name = std::string(row.name) + "_" + std::to_string(p);
        l.Page_Groups[g].pages.push_back(b.object(name, root));
        if (row.look != Lobby_Main::TabLook::None)
          l.Page_Groups[g].tabs.push_back(&b.add<eng::ui::Sprite>(b.object(name + "_tab", root)));
      }
    }
    l.BTN_0_TYPE_RIGHT = b.object("type_right", root);
    l.BTN_0_TYPE_LEFT = b.object("type_left", root);
  }

  void wire_bar(eng::SceneBuilder& b, UI_Lobby_Item_Views& v) {
    auto label = [&](eng::Ref<eng::ui::Label>& field) { field = &b.add<eng::ui::Label>(b.object("label")); };
    for (auto* f : {&v.Label_M_Gold, &v.Label_M_Gem, &v.Label_M_Ruby, &v.Label_M_Mileage, &v.Label_M_Sp,
                    &v.Label_M_Bosscoin, &v.Label_M_ExpStone, &v.Label_M_147, &v.Label_MS_Ruby,
                    &v.Label_MS_BCoin, &v.Label_MS_m147, &v.Label_MS_m171, &v.Label_MS_m172, &v.Label_MS_m150,
                    &v.Label_EQ17_Ruby, &v.Label_EQ17_BCoin})
      label(*f);
    for (auto& f : v.Label_M_111_120) label(f);
    for (auto& f : v.Label_M_151_160) label(f);
    for (auto& f : v.Label_MS_116_120) label(f);
  }
};

}  // namespace rvd::testing
