// The pickups of the battle scene's factory: each shows its loot, falls from its throw, flies to the
// item box after its wait and is credited there (in a battle only), with the pickup sparkle; and the
// plain magnet pickup, which only tells the item box what it carries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "FxScene.hpp"
#include "battle/pickups/Gold_mag.hpp"
#include "battle/pickups/Item_Ob_Equipment.hpp"
#include "battle/pickups/Item_Ob_Gold.hpp"
#include "battle/pickups/Item_Ob_Items.hpp"
#include "battle/pickups/Item_Ob_Mat.hpp"
#include "battle/pickups/Item_Ob_Soul.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/ui/Label.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using testing::kFrame;

/// Where a fallen enemy stands.
const eng::Vec3 kDrop{9, 2, 0};

class Pickups : public testing::BattleScene {
 protected:
  void SetUp() override {
    open(1, 1);
    // The waves never start, so only the test's pickups move and pay.
    manager().object().set_active(false);
    factory = ItemManager_InBattle::instance.get();
    ASSERT_NE(factory, nullptr);
    // The new-item notices, noted when they are made.
    notice = {"Notice", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) { return b.object("Notice"); }};
    EffectManager::instance->SMSG_INGAME_GET_EQ = {&notice, &notice};
  }

  /// Living objects called `name`.
  int living(const std::string& name) const {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) ++n;
    return n;
  }
  /// The newest living object called `name`.
  eng::Obj newest(const std::string& name) const {
    for (auto it = engine.objects().rbegin(); it != engine.objects().rend(); ++it)
      if ((*it)->alive() && (*it)->name() == name) return (*it)->handle();
    return {};
  }

  /// Every credit the battle holds, summed, and the sparkles shown.
  struct Tally {
    int gold, material, soul, notices, sparkles;
    bool operator==(const Tally&) const = default;
  };
  Tally tally() const {
    const GameScript_Adv_Battle& b = *GameScript_Adv_Battle::instance;
    int material = 0, soul = 0;
    for (int m : b.GET_MATERIALS) material += m;
    for (int s : b.GET_MON_SOUL) soul += s;
    return {b.GET_MAP_DROP_GOLD, material, soul, living("Notice"), living("fx_get_0")};
  }

  ItemManager_InBattle* factory = nullptr;
  eng::Template notice;
};

TEST_F(Pickups, EachPickupFliesToTheItemboxAfterItsWaitAndIsCreditedThere) {
  struct Case {
    const char* name;  ///< the template's object
    std::function<void(ItemManager_InBattle&)> make;
    float wait_min, wait_max;  ///< seconds before the flight
    Tally gained;              ///< credits and sparkle it adds
    bool lobby;
  };
  const Case cases[] = {
      {"Item_Gold", [](auto& f) { f.MAKE_ITEM_GOLD(1, kDrop, {}); }, 1.5f, 1.5f, {1, 0, 0, 0, 1}, false},
      {"Item_Material",
       [](auto& f) { f.MAKE_ITEM_MATERIAL(5, kDrop, {}); },
       1.5f,
       2.1f,
       {0, 1, 0, 0, 1},
       false},
      {"Item_Mon_Soul",
       [](auto& f) { f.MAKE_ITEM_MON_SOUL(3, kDrop, {}); },
       2.0f,
       2.5f,
       {0, 0, 1, 0, 1},
       false},
      {"Item_Items", [](auto& f) { f.MAKE_ITEM_ITEMS(3, kDrop, {}); }, 1.0f, 1.0f, {0, 0, 0, 0, 1}, false},
      {"Item_Items_Big",
       [](auto& f) { f.MAKE_ITEM_ITEMS_BIG(1, kDrop, {}); },
       1.0f,
       1.0f,
       {0, 0, 0, 0, 1},
       false},
      {"Item_Equipment",
       [](auto& f) { f.MAKE_ITEM_EQUIPMENT(1, 11, kDrop, {}); },
       1.5f,
       3.0f,
       {0, 0, 0, 1, 1},
       false},
      // The lobby chest's pieces credit nothing: the chest pays through the wallet.
      {"Item_Gold", [](auto& f) { f.MAKE_ITEM_GOLD_LOBBY(kDrop, {}); }, 1.0f, 1.0f, {0, 0, 0, 0, 1}, true},
      {"Item_Potion_2",
       [](auto& f) { f.MAKE_ITEM_POTION_LOBBY(2, kDrop, {}); },
       1.0f,
       1.0f,
       {0, 0, 0, 0, 1},
       true},
      {"Item_Material",
       [](auto& f) { f.MAKE_ITEM_MATERIAL_LOBBY(5, kDrop, {}); },
       0.5f,
       1.2f,
       {0, 0, 0, 0, 1},
       true},
      // In a battle the same gold piece is credited.
      {"Item_Gold", [](auto& f) { f.MAKE_ITEM_GOLD(7, kDrop, {}); }, 1.5f, 1.5f, {7, 0, 0, 0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.lobby ? " in the lobby" : ""));
    State_Manager::instance->Bool_Lobby = c.lobby;
    const Tally before = tally();
    c.make(*factory);
    const eng::Obj pickup = newest(c.name);
    ASSERT_TRUE(pickup);
    const double made = now();
    ASSERT_TRUE(run_until([&] { return !pickup; }, 4));
    const double flown = now() - made;
    EXPECT_GE(flown, c.wait_min);
    EXPECT_LE(flown, c.wait_max + 0.1);
    const Tally after = tally();
    EXPECT_EQ((Tally{after.gold - before.gold, after.material - before.material, after.soul - before.soul,
                     after.notices - before.notices, after.sparkles - before.sparkles}),
              c.gained);
    run_until([&] { return living("fx_get_0") == 0; }, 3);  // the sparkle is gone before the next case
  }
  EXPECT_EQ(battle().GET_MATERIALS[5], 1);
  EXPECT_EQ(battle().GET_MON_SOUL[3], 1);
}

TEST_F(Pickups, AFallingPickupIsThrownOnceAndTurnsIntoAFlyingTriggerAfterItsWait) {
  factory->MAKE_ITEM_GOLD(1, kDrop, {});
  const eng::Obj gold = newest("Item_Gold");
  const auto body = [&] { return gold->find<eng::Body2D>(); };
  const auto trigger = [&] { return gold->find<eng::Collider>()->is_trigger; };
  const auto flying = [&] { return gold->find<Item_Ob_Gold>()->magnet; };
  run_to(now() + 0.25);
  // Back (left), by one continuous force of 101 to 200 newtons on 1 kg, and falling.
  EXPECT_LE(body()->velocity.x, -101 * 0.02f + 1e-4f);
  EXPECT_GE(body()->velocity.x, -200 * 0.02f - 1e-4f);
  EXPECT_EQ(body()->type, eng::BodyType::Dynamic);
  EXPECT_FALSE(trigger());
  // The frame its wait ends it turns into a flying trigger; the next it stands on the collector, and
  // the item box takes it in at the physics step after.
  ASSERT_TRUE(run_until(flying, 1.5));
  ASSERT_TRUE(gold);
  EXPECT_EQ(body()->type, eng::BodyType::Kinematic);
  EXPECT_TRUE(trigger());
  engine.step(kFrame);
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->transform().position(), engine.find_by_name("GoldFormPos")->transform().position());
}

TEST_F(Pickups, ACurrencyTokenShowsOnlyTheLookOfItsKind) {
  factory->MAKE_ITEM_ITEMS(3, kDrop, {});
  const Item_Ob_Items& token = *newest("Item_Items")->find<Item_Ob_Items>();
  ASSERT_EQ(token.OB_TYPE.size(), 6u);
  for (std::size_t k = 0; k < token.OB_TYPE.size(); ++k)
    EXPECT_EQ(token.OB_TYPE[k]->active_self(), k == 3) << k;
  EXPECT_EQ(token.Item_Type, 3);
}

TEST_F(Pickups, EquipmentIsTintedWithItsRarityColour) {
  struct Case {
    int index;  ///< a weapon
    int rarity;
    eng::Color tint;
  };
  const Case cases[] = {
      {11, 3, {0, 160 / 255.0f, 1, 1}}, {31, 7, {1, 164 / 255.0f, 0, 1}}, {1, 1, {1, 1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    factory->MAKE_ITEM_EQUIPMENT(1, c.index, kDrop, {});
    const Item_Ob_Equipment& item = *newest("Item_Equipment")->find<Item_Ob_Equipment>();
    EXPECT_EQ(item.rarity(), c.rarity);
    EXPECT_TRUE(item.OB_TYPE[1]->active_self());
    EXPECT_FALSE(item.OB_TYPE[0]->active_self());
    EXPECT_EQ(item.Sprite_Items[1]->color, c.tint);
    EXPECT_EQ(item.Sprite_Glow->color, c.tint);
    EXPECT_EQ(item.Sprite_Items[2]->color, (eng::Color{}));
  }
}

TEST_F(Pickups, MaterialsAndSoulsShowTheirLookAndAreTossedAlongTheirOwnAxes) {
  factory->MAKE_ITEM_MATERIAL(5, kDrop, eng::Quat::euler_deg(0, 0, 90));
  const Item_Ob_Mat& mat = *newest("Item_Material")->find<Item_Ob_Mat>();
  EXPECT_EQ(mat.Sprite_Mat->sprite.name, "mat_5");
  EXPECT_EQ(mat.right_force(), 500);
  EXPECT_EQ(mat.up_force(), 200);
  EXPECT_GE(mat.wait(), 1.5f);
  EXPECT_LE(mat.wait(), 2.1f);
  run_to(now() + 0.125);
  // Turned a quarter: its right is the world's up and its up the world's left.
  EXPECT_NEAR(mat.Rig->velocity.x, -200 * 0.02f, 1e-4f);
  EXPECT_GT(mat.Rig->velocity.y, 500 * 0.02f - 9.81f * 0.14f);
  EXPECT_LT(mat.Rig->velocity.y, 500 * 0.02f);

  const int monster = 3;
  factory->MAKE_ITEM_MON_SOUL(monster, kDrop, {});
  const Item_Ob_Soul& soul = *newest("Item_Mon_Soul")->find<Item_Ob_Soul>();
  const int rarity = DataBaseScript_QEL::instance->Get_Rare_by_mon_index(monster);
  ASSERT_GE(rarity, 1);
  for (std::size_t r = 0; r < soul.OB_ITEM.size(); ++r)
    EXPECT_EQ(soul.OB_ITEM[r]->active_self(), static_cast<int>(r) == rarity);
}

// ---- the plain magnet pickup ----------------------------------------------------------------------

/// Notes what the item box is told.
class BoxRecorder : public fx_testing::FxRecorder {
 public:
  void told(const char* what, int n) { note(std::string(what) + "(" + std::to_string(n) + ")"); }
  void GETGOLD(int n) { told("GETGOLD", n); }
  void GETGEM(int n) { told("GETGEM", n); }
  void GETPUPPLE(int n) { told("GETPUPPLE", n); }
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<BoxRecorder>()
                              .on("GETGOLD", &BoxRecorder::GETGOLD)
                              .on("GETGEM", &BoxRecorder::GETGEM)
                              .on("GETPUPPLE", &BoxRecorder::GETPUPPLE)
                              .done();
    return &m;
  }
  void on_created() override {}
};

TEST_F(Pickups, AMaterialPickupCreditsItsCountAndShowsItInTheGainPopup) {
  struct Case {
    int count;
    const char* shown;
  };
  int credited = 0;
  for (const Case c : {Case{3, "+3"}, Case{1, "+1"}}) {
    SCOPED_TRACE(c.count);
    factory->MAKE_ITEM_MATERIAL(5, kDrop, {});
    const eng::Obj pickup = newest("Item_Material");
    ASSERT_TRUE(pickup);
    pickup->find<Item_Ob_Mat>()->Set_Number(c.count);
    ASSERT_TRUE(run_until([&] { return !pickup; }, 4));
    credited += c.count;
    EXPECT_EQ(battle().GET_MATERIALS[5], credited);
    const UIEF_Battle_Script& ui = *UIEF_Battle_Script::instance;
    EXPECT_EQ(ui.Label_Get_Mat->text, c.shown);
    EXPECT_EQ(ui.Sprite_Get_Mat->sprite_name, "m5");
  }
}

using MagnetPickup = fx_testing::FxScene;

TEST_F(MagnetPickup, TellsTheItemboxWhatItCarriesAndVanishes) {
  struct Case {
    int type;
    std::vector<std::string> told;
  };
  const Case cases[] = {{0, {"GETGOLD(10)"}}, {1, {"GETGEM(10)"}}, {2, {"GETPUPPLE(10)"}}, {3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Gold_mag* magnet = nullptr;
    build([&](eng::SceneBuilder& b) {
      const eng::Obj box = b.object("Itembox");
      box->transform().set_position({-9, 9, 0});
      b.tag(box, "Itembox");
      b.add<eng::BoxCollider>(box).is_trigger = true;
      b.add<BoxRecorder>(box).notes = &notes;
      b.object("GoldFormPos", box);
      const eng::Obj coin = b.object("Gold_mag");
      coin->transform().set_position({9, 2, 0});
      b.add<eng::Body2D>(coin).gravity_scale = 0;
      b.add<eng::CircleCollider>(coin).radius = 0.3f;
      magnet = &b.add<Gold_mag>(coin);
      magnet->Type_This = c.type;
    });
    magnet->Setgold(5);
    EXPECT_EQ(magnet->GoldNum, 10);
    notes.clear();
    frames(64 * 3);
    EXPECT_FALSE(magnet->magnet);
    EXPECT_FALSE(living("Gold_mag").empty());
    frames(1 + 64 / 4);
    EXPECT_TRUE(living("Gold_mag").empty());
    EXPECT_EQ(notes, c.told);
  }
}

}  // namespace
}  // namespace rvd
