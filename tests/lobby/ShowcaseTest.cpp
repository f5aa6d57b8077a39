// The lobby's showcase, in the game's lobby: the summoning show of the lobby's entry with its
// timing, eggs, figures, draw orders and cards; the rebuild after an equip change in the team,
// weapon, skin and pet panels; a monster taken out of the team. And the one-monster variant in a
// fixture screen: the leader alone, without its level number, with its two attacks.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ShippedScene.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "collection/InventoryLobby.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/view/Animator.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/world/Main_Trainer_Monster.hpp"
#include "scenes/kit/BattleFxTemplates.hpp"
#include "scenes/kit/BattleTemplates.hpp"
#include "scenes/kit/EffectTemplates.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Monsters.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

/// Shipped monsters: 101 of element 5 and 54 of element 3.
constexpr int kLeader = 101;
constexpr int kSecond = 54;

/// The living objects of `e` whose name starts with `prefix`.
std::size_t count_named(const eng::Engine& e, std::string_view prefix) {
  std::size_t found = 0;
  for (const auto& o : e.objects())
    if (o->alive() && o->name().starts_with(prefix)) ++found;
  return found;
}

/// The figures standing now.
std::vector<const Player_Rividudo*> figures(const eng::Engine& e) {
  std::vector<const Player_Rividudo*> out;
  for (const auto& o : e.objects())
    if (const Player_Rividudo* f = o->alive() ? o->find<Player_Rividudo>() : nullptr) out.push_back(f);
  return out;
}

class Showcase : public InventoryLobby {
 protected:
  void own_monster(int m) { record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = true; }
  void team(std::vector<int> monsters) {
    for (auto& slot : record().Equiped_0_Mon) slot = 0;
    for (std::size_t s = 0; s < monsters.size(); ++s) record().Equiped_0_Mon[s] = monsters[s];
  }
  const eng::Animator& animator(std::string_view name) const { return *object(name)->find<eng::Animator>(); }
  std::size_t eggs() const { return count_named(engine, "fx_egg_up_"); }
  std::size_t spawns() const { return count_named(engine, "fx_monster_make_0"); }
  /// The monsters standing, by their anchor: the figure at each anchor's position.
  int standing_at(int slot) const {
    const eng::Vec3 at = object(n::kPosRividudo(slot))->transform().position();
    for (const Player_Rividudo* f : figures(engine))
      if (f->transform().position() == at) return f->index_this;
    return 0;
  }
  /// The creation numbers of the figures standing now (a rebuilt figure is a new object).
  std::set<std::uint64_t> figure_ids() const {
    std::set<std::uint64_t> ids;
    for (const Player_Rividudo* f : figures(engine)) ids.insert(f->creation_id());
    return ids;
  }
  /// The shown variant of the lobby trainer's part holder `holder`.
  std::string dressed(std::string_view holder) const {
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == holder && o->parent() && o->parent()->name() == n::kShowcaseTrainer)
        for (const eng::Obj& v : o->children())
          if (v->active_self()) return v->name();
    return "";
  }
};

TEST_F(Showcase, TheLobbysEntrySummonsTheTeamWithEggsThenFiguresDrawnFrontToBack) {
  own_monster(kLeader);
  own_monster(kSecond);
  team({kLeader, 0, kSecond});
  open_lobby();  // the show starts as the lobby opens; one frame has run
  EXPECT_EQ(animator(std::string(n::kShowcaseTrainer) + "_Group").trigger_count("tobackward"), 1u);
  step(0.42);  // about 0.45 s
  EXPECT_EQ(animator(n::kShowcaseTrainer).trigger_count("attack"), 0u);
  step(0.15);  // 0.6 s: the summon gesture
  EXPECT_EQ(animator(n::kShowcaseTrainer).trigger_count("attack"), 1u);
  EXPECT_FLOAT_EQ(animator(n::kShowcaseTrainer).get_float("attackType"), 0.0f);
  EXPECT_EQ(eggs(), 0u);
  step(0.2);  // 0.8 s: an egg of each filled slot's element
  EXPECT_EQ(eggs(), 2u);
  EXPECT_EQ(count_named(engine, "fx_egg_up_5") + count_named(engine, "fx_egg_up_3"), 2u);
  EXPECT_TRUE(figures(engine).empty());
  step(0.1);  // 0.9 s
  EXPECT_TRUE(figures(engine).empty());
  step(0.1);  // 1.0 s: the figures with their spawn effects
  ASSERT_EQ(figures(engine).size(), 2u);
  EXPECT_EQ(spawns(), 2u);
  EXPECT_EQ(standing_at(0), kLeader);
  EXPECT_EQ(standing_at(2), kSecond);
  for (const Player_Rividudo* f : figures(engine)) EXPECT_EQ(f->Depth_Sprite, f->index_this == kLeader ? 5 : 3);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(::testing::Message() << "card " << s);
    const eng::Obj card = object(n::kLobbyMonCard(s));
    const bool filled = s == 0 || s == 2;
    EXPECT_EQ(find_child(card, "OB_ACTIVE")->active_self(), filled);
    EXPECT_EQ(find_child(card, "OB_DEACTIVE")->active_self(), !filled);
  }
  step(3.0);  // nothing more comes
  EXPECT_EQ(figures(engine).size(), 2u);
  EXPECT_EQ(animator(n::kShowcaseTrainer).trigger_count("attack"), 1u);
}

TEST_F(Showcase, AnEquipChangeInAnyPanelRebuildsTheFiguresWithoutTheShowAndDressesTheTrainer) {
  own_monster(kLeader);
  own_monster(kSecond);
  team({kLeader});
  own(EquipmentType::Weapon, 1);
  own(EquipmentType::Weapon, 2);
  record().Equiped_1_Wp = 1;
  own(EquipmentType::Skin, 2);
  own(EquipmentType::Pet, 3);
  open_lobby();
  step(3.0);  // the show is over and its eggs and effects gone
  EXPECT_EQ(dressed("Parts_Wp"), "Wp_1");

  struct Change {
    const char* panel;
    std::function<void()> act;
    std::string_view holder, variant;
    std::size_t standing;
  };
  const Change changes[] = {
      {"team",
       [&] {
         click(n::kBtnBot(Lobby_Main::kPageMonster));
         click(n::kMonTeamCard(1));
         click(n::kBtnMonInven(kSecond));
         click(n::kBtnMonEquip);
       },
       "Parts_Wp", "Wp_1", 2},
      {"weapon",
       [&] {
         show_kind(EquipmentType::Weapon);
         click(n::inventory_slot(EquipmentType::Weapon, 2));
         click(of(n::kBtnEquip, EquipmentType::Weapon));
       },
       "Parts_Wp", "Wp_2", 2},
      {"pet",
       [&] {
         show_kind(EquipmentType::Pet);
         click(n::inventory_slot(EquipmentType::Pet, 3));
         click(of(n::kBtnEquip, EquipmentType::Pet));
       },
       "Parts_Pet", "Pet_3", 2},
      {"skin",
       [&] {
         click(n::kBtnBot(Lobby_Main::kPageHero));
         click(n::group_tab("UI_STATE_1_HERO", 1));
         click(n::inventory_slot(EquipmentType::Skin, 2));
         click(of(n::kBtnEquip, EquipmentType::Skin));
       },
       "Parts_Head", "Head_2", 2},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.panel);
    const std::set<std::uint64_t> before = figure_ids();
    c.act();
    EXPECT_EQ(figures(engine).size(), c.standing);
    for (const std::uint64_t id : figure_ids()) EXPECT_FALSE(before.contains(id)) << "a figure was kept";
    EXPECT_EQ(eggs(), 0u);
    EXPECT_EQ(spawns(), 0u);
    EXPECT_EQ(dressed(c.holder), c.variant);
    close_popups();
    if (Lobby_Main::instance->UI_STATE_ALL == Lobby_Main::kAllMenu) click(n::kToxClose);
  }
}

TEST_F(Showcase, AMonsterTakenOutOfItsSlotLosesItsFigure) {
  own_monster(kLeader);
  own_monster(kSecond);
  team({kLeader, kSecond});
  open_lobby();
  step(1.0);
  ASSERT_EQ(figures(engine).size(), 2u);
  click(n::kLobbyMonCard(1));  // the card opens its slot on the monster panel
  EXPECT_EQ(Lobby_Main::instance->UI_STATE, Lobby_Main::kPageMonster);
  click(n::kBtnMonUnequip);
  ASSERT_EQ(figures(engine).size(), 1u);
  EXPECT_EQ(standing_at(0), kLeader);
  EXPECT_EQ(standing_at(1), 0);
  EXPECT_TRUE(find_child(object(n::kLobbyMonCard(1)), "OB_DEACTIVE")->active_self());
}

/// The one-monster variant on a screen of its own: the factory, the effects and an anchor.
class OneMonsterShowcase : public ShippedScene {
 protected:
  void step(double seconds) { engine.run_for(seconds, kFrame); }
  void open(bool with_figures = true) {
    record().Eq_0_Mon_Bool[kLeader] = true;
    record().Eq_0_Mon_Level[kLeader] = 7;
    record().Equiped_0_Mon[0] = kLeader;
    record().Equiped_0_Mon[1] = kSecond;
    State_Manager::instance->Bool_Lobby = true;  // the figures stand for display only
    build([with_figures](eng::SceneBuilder& b) {
      ItemManager_InBattle& factory = BattleFxTemplates::add_factory(b, b.object("Factory"));
      BattleTemplates::set_templates(factory);
      if (!with_figures) factory.OB_PLAYER_RIVIDUDO.resize(kLeader);  // no figure of the leader
      EffectTemplates::set_templates(b.add<EffectManager_Battle>(b.object("Effects")));
      const eng::Obj root = b.object("Main_Trainer_Monster");
      Main_Trainer_Monster& m = b.add<Main_Trainer_Monster>(root);
      m.Pos_Rividudo = {b.object("Pos_0", root)};
    });
  }
  const Player_Rividudo* leader() const {
    const auto f = figures(engine);
    return f.size() == 1 ? f[0] : nullptr;
  }
  std::size_t attacks() const { return leader()->animator->trigger_count("attack"); }
};

TEST_F(OneMonsterShowcase, OnlyTheLeaderStandsWithoutItsLevelAndAttacksTwice) {
  open();
  ASSERT_TRUE(leader());
  EXPECT_EQ(leader()->index_this, kLeader);
  EXPECT_EQ(leader()->Depth_Sprite, 5);
  ASSERT_TRUE(leader()->LV_OB);
  EXPECT_FALSE(leader()->LV_OB->active_self());
  EXPECT_EQ(count_named(engine, "fx_monster_make_0"), 1u);
  struct Look {
    double step;
    std::size_t attacks;
  };
  // From the start: about 2.35 s and 3.85 s.
  const Look looks[] = {{2.28, 0}, {0.1, 1}, {1.4, 1}, {0.1, 2}, {2.0, 2}};
  double at = 0;
  for (const Look& l : looks) {
    step(l.step);
    at += l.step;
    SCOPED_TRACE(::testing::Message() << "at " << at << " s");
    EXPECT_EQ(attacks(), l.attacks);
  }
  // The summoning show is not part of the start: no egg ever rose.
  EXPECT_EQ(count_named(engine, "fx_egg_up_"), 0u);
}

TEST_F(OneMonsterShowcase, ALeaderWithoutAFigureIsSkippedWithADebugLine) {
  open(false);
  EXPECT_TRUE(figures(engine).empty());
  EXPECT_TRUE(engine.log().contains("no figure of monster 101"));
}

}  // namespace
}  // namespace rvd::testing
