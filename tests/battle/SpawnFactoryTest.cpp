// The battle spawn factory: which template each creation copies, where, and what the copy is told;
// the floating texts switched off by "texton1"; the random spread of the boss's drop show; the one
// taming-phase object; indexes outside their lists; the sprite-effect switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FxScene.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"

namespace rvd {
namespace {

using fx_testing::FxScene;
using Notes = std::vector<std::string>;

// The three coordinates all differ, so a copy placed with swapped or dropped components fails the
// position checks.
const eng::Vec3 kPos{1, 2, 3};
const eng::Quat kRot = eng::Quat::euler_deg(0, 0, 30);

// The templates are recorders: a copy notes "+" and its template's name, then each message it
// receives, into the shared notes. A test can therefore compare what a factory call did, in order,
// with a plain list of strings.
class SpawnFactory : public FxScene {
 protected:
  /// A scene with the factory, every list it creates from recording.
  void SetUp() override {
    // The list lengths set here are the limits other tests rely on. With 10 slashes, for example,
    // index 9 is the last valid one and index 10 must be refused, so changing a length means
    // changing the index tests too.
    build([&](eng::SceneBuilder& b) {
      ItemManager_InBattle& f = b.add<ItemManager_InBattle>(b.object("factory"));
      f.FX_SLASH_MONSTER = recorders("FX_SLASH_MONSTER", 10);
      f.OB_TRAINER_SKILL = recorders("OB_TRAINER_SKILL", 9);
      f.OB_EMOTE = recorders("OB_EMOTE", 3);
      f.OB_ITEM_MATERIAL = &recorder("OB_ITEM_MATERIAL");
      f.OB_ITEM_GOLD = &recorder("OB_ITEM_GOLD");
      f.OB_ITEM_ITEMS = &recorder("OB_ITEM_ITEMS");
      f.OB_ITEM_ITEMS_BIG = &recorder("OB_ITEM_ITEMS_BIG");
      f.OB_ITEM_POTION = recorders("OB_ITEM_POTION", 7);
      f.OB_ITEM_MON_SOUL = &recorder("OB_ITEM_MON_SOUL");
      f.OB_ITEM_EQUIPMENT = &recorder("OB_ITEM_EQUIPMENT");
      f.OB_ENEMY_RIVIDUDO = recorders("OB_ENEMY_RIVIDUDO", 8);
      f.OB_MONSTER_TAMING = &recorder("OB_MONSTER_TAMING");
      f.OB_MONSTER_TAMING_BYE = &recorder("OB_MONSTER_TAMING_BYE");
      f.Sprite_Number_Damage = recorders("Sprite_Number_Damage", 4);
      f.Sprite_Number_Damage_Color = recorders("Sprite_Number_Damage_Color", 50);
      f.Sprite_Number_Heal = &recorder("Sprite_Number_Heal");
      f.Sprite_TxT_Etc = recorders("Sprite_TxT_Etc", 7);
    });
    frames(1);
    factory = ItemManager_InBattle::instance.get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(factory, nullptr);
  }

  /// Runs `call` and returns what the copies noted.
  Notes made_by(const std::function<void(ItemManager_InBattle&)>& call) {
    // Clearing first limits the result to this one call. The notes are returned by value, so a
    // later call does not change a result already taken.
    notes.clear();
    call(*factory);
    return notes;
  }

  /// Every living object of the three taming-phase templates.
  std::vector<std::string> taming_objects() const {
    std::vector<std::string> out;
    // Two prefixes cover three templates, because "OB_MONSTER_TAMING" also begins
    // "OB_MONSTER_TAMING_BYE". The alive test keeps out an object that is destroyed but still
    // listed.
    for (const auto& o : engine.objects())
      if (o->alive() && (o->name().starts_with("OB_MONSTER_TAMING") || o->name().starts_with("OB_ENEMY_RIVIDUDO")))
        out.push_back(o->name());
    return out;
  }

  ItemManager_InBattle* factory = nullptr;
};

TEST_F(SpawnFactory, EachCreationCopiesItsTemplateAtItsPointAndSendsItsSetUp) {
  using F = ItemManager_InBattle;
  // The expected notes are compared as a whole, so a missing, extra or reordered message fails the
  // row.
  struct Case {
    const char* what;
    std::function<void(F&)> call;
    Notes notes;
    eng::Vec3 at;  ///< world position of the copy
  };
  const eng::Vec3 number = kPos + F::UPPOS_1;
  // Words appear 2.75 above the requested point: for kPos that is (1, 4.75, 3).
  const eng::Vec3 word = kPos + eng::Vec3{0, 2.75f, 0};
  // Equipment, items and big items are absent because their position has a random part; the drop
  // show test covers them.
  const Case cases[] = {
      {"slash", [](F& f) { f.MAKE_FX_Slash(2, kPos, kRot); }, {"+FX_SLASH_MONSTER[2]"}, kPos},
      {"emote", [](F& f) { f.MAKE_EMOTE(1, kPos, kRot); }, {"+OB_EMOTE[1]"}, kPos},
      {"trainer skill: side before value", [](F& f) { f.MAKE_Trainer_Skill(3, 2.5f, false, kPos, kRot); },
       {"+OB_TRAINER_SKILL[3]", "Set_Bool_Player(false)", "Set_Skill_Data(2.500000)"}, kPos},
      {"material", [](F& f) { f.MAKE_ITEM_MATERIAL(7, kPos, kRot); }, {"+OB_ITEM_MATERIAL", "Set_Material(7)"}, kPos},
      {"lobby material", [](F& f) { f.MAKE_ITEM_MATERIAL_LOBBY(8, kPos, kRot); },
       {"+OB_ITEM_MATERIAL", "Set_Material_Lobby(8)"}, kPos},
      {"gold", [](F& f) { f.MAKE_ITEM_GOLD(1, kPos, kRot); }, {"+OB_ITEM_GOLD", "Set_Gold(1)"}, kPos},
      {"lobby gold", [](F& f) { f.MAKE_ITEM_GOLD_LOBBY(kPos, kRot); }, {"+OB_ITEM_GOLD", "Set_Gold_Lobby()"}, kPos},
      {"lobby potion behaves as lobby gold", [](F& f) { f.MAKE_ITEM_POTION_LOBBY(4, kPos, kRot); },
       {"+OB_ITEM_POTION[4]", "Set_Gold_Lobby()"}, kPos},
      {"soul", [](F& f) { f.MAKE_ITEM_MON_SOUL(12, kPos, kRot); }, {"+OB_ITEM_MON_SOUL", "Set_Soul(12)"}, kPos},
      {"critical damage number", [](F& f) { f.MAKE_FX_TEXT_DAMAGE(1, 250, kPos, kRot); },
       {"+Sprite_Number_Damage[1]", "SetTextData(250)"}, number},
      {"condition number", [](F& f) { f.MAKE_FX_TEXT_DAMAGE_COLOR(7, 30, kPos, kRot); },
       {"+Sprite_Number_Damage_Color[7]", "SetTextData(30)"}, kPos + eng::Vec3{0, 2.25f, 0}},
      {"heal number", [](F& f) { f.MAKE_FX_TEXT_HEAL(40, kPos, kRot); }, {"+Sprite_Number_Heal", "SetTextData(40)"},
       number},
      {"dodge", [](F& f) { f.MAKE_FX_Txt_Dodge(kPos, kRot); }, {"+Sprite_TxT_Etc[0]"}, word},
      {"resist", [](F& f) { f.MAKE_FX_Txt_Regist(kPos, kRot); }, {"+Sprite_TxT_Etc[2]"}, word},
      {"block: entry 3, 2.75 above its point", [](F& f) { f.MAKE_FX_Txt_Block(kPos, kRot); }, {"+Sprite_TxT_Etc[3]"},
       word},
      {"immune", [](F& f) { f.MAKE_FX_Txt_Immune_Skill(kPos, kRot); }, {"+Sprite_TxT_Etc[5]"}, word},
      {"hit while casting", [](F& f) { f.MAKE_FX_Txt_Charge_Block(kPos, kRot); }, {"+Sprite_TxT_Etc[6]"}, word},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(made_by(c.call), c.notes);
    // The newest object is read only after made_by has run, so it is the copy made by this row.
    const eng::Transform& t = newest().transform();
    // Without a parent the copy stands on its own in the scene, and nothing else moves it.
    EXPECT_FALSE(newest().parent());
    EXPECT_EQ(t.position(), c.at);
    // The angle is worked back from a quaternion, so it is compared with a tolerance, unlike the
    // position.
    EXPECT_NEAR(t.rotation().z_deg(), 30.0f, 1e-3f);
  }
}

TEST_F(SpawnFactory, TextOn1ShowsNoNumberAndNoWordButEverythingElse) {
  using F = ItemManager_InBattle;
  const std::function<void(F&)> texts[] = {
      [](F& f) { f.MAKE_FX_TEXT_DAMAGE(0, 99, kPos, kRot); },
      [](F& f) { f.MAKE_FX_TEXT_DAMAGE_COLOR(3, 5, kPos, kRot); },
      [](F& f) { f.MAKE_FX_TEXT_HEAL(12, kPos, kRot); },
      [](F& f) { f.MAKE_FX_Txt_Dodge(kPos, kRot); },
      [](F& f) { f.MAKE_FX_Txt_Block(kPos, kRot); },
      [](F& f) { f.MAKE_FX_Txt_Etc(1, kPos, kRot); },
  };
  // The setting is changed while the factory already exists, so this also shows that it takes
  // effect on later calls without rebuilding the scene.
  settings::texton1.set(1);
  for (const auto& call : texts) EXPECT_EQ(made_by(call), Notes{});
  EXPECT_EQ(made_by([](F& f) { f.MAKE_FX_Slash(0, kPos, kRot); }), Notes{"+FX_SLASH_MONSTER[0]"});
  EXPECT_EQ(made_by([](F& f) { f.MAKE_ITEM_GOLD(1, kPos, kRot); }), (Notes{"+OB_ITEM_GOLD", "Set_Gold(1)"}));

  settings::texton1.set(0);
  // The same calls make something at 0, which proves that the empty results above came from the
  // setting and not from a bad index or a missing template.
  for (const auto& call : texts) EXPECT_FALSE(made_by(call).empty());
}

TEST_F(SpawnFactory, TheBossDropShowPlacesEachPickupAtANewRandomOffset) {
  // Each offset takes two draws, x in [-0.5, 0.5] then y in [0, 1].
  engine.random().script_floats({-0.5f, 1.0f, 0.5f, 0.0f, 0.25f, 0.75f, -0.125f, 0.5f, 0.0f, 0.25f});
  std::vector<eng::Vec3> placed;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made_by([](ItemManager_InBattle& f) { f.MAKE_ITEM_EQUIPMENT(3, 17, kPos, kRot); }),
              (Notes{"+OB_ITEM_EQUIPMENT", "Set_Equipment_Type(3,17)"}));
    placed.push_back(newest().transform().position());
  }
  // Exact comparison works because these offsets and sums are all exactly representable as floats.
  EXPECT_EQ(placed, (std::vector<eng::Vec3>{kPos + eng::Vec3{-0.5f, 1, 0}, kPos + eng::Vec3{0.5f, 0, 0},
                                            kPos + eng::Vec3{0.25f, 0.75f, 0}}));
  EXPECT_EQ(made_by([](ItemManager_InBattle& f) { f.MAKE_ITEM_ITEMS(3, kPos, kRot); }),
            (Notes{"+OB_ITEM_ITEMS", "Set_Item_Type(3)"}));
  EXPECT_EQ(newest().transform().position(), (kPos + eng::Vec3{-0.125f, 0.5f, 0}));
  EXPECT_EQ(made_by([](ItemManager_InBattle& f) { f.MAKE_ITEM_ITEMS_BIG(1, kPos, kRot); }),
            (Notes{"+OB_ITEM_ITEMS_BIG", "Set_Item_Type(1)"}));
  EXPECT_EQ(newest().transform().position(), (kPos + eng::Vec3{0, 0.25f, 0}));

  // Unscripted, three calls at one point land at three different offsets inside the spread.
  placed.clear();
  for (int i = 0; i < 3; ++i) {
    factory->MAKE_ITEM_EQUIPMENT(1, 2, kPos, kRot);
    // Subtracting the requested point leaves only the random part, and z must come out as exactly
    // 0 because it is not spread.
    const eng::Vec3 off = newest().transform().position() - kPos;
    EXPECT_GE(off.x, -0.5f);
    EXPECT_LE(off.x, 0.5f);
    EXPECT_GE(off.y, 0.0f);
    EXPECT_LE(off.y, 1.0f);
    EXPECT_EQ(off.z, 0.0f);
    placed.push_back(off);
  }
  EXPECT_FALSE(placed[0] == placed[1]);
  EXPECT_FALSE(placed[1] == placed[2]);
  EXPECT_FALSE(placed[0] == placed[2]);
}

TEST_F(SpawnFactory, TamingObjectsReplaceOneAnother) {
  factory->MAKE_TAMING_MON_FIRST(kPos, kRot);
  EXPECT_EQ(taming_objects(), std::vector<std::string>{"OB_MONSTER_TAMING"});

  EXPECT_EQ(made_by([](ItemManager_InBattle& f) { f.MAKE_TAMING_MON_OUT(5, kPos, kRot); }),
            (Notes{"+OB_ENEMY_RIVIDUDO[5]", "Set_Index_Lobby(5)"}));
  // No frame has run since the first creation, so the replaced object must already count as gone
  // within the same frame.
  EXPECT_EQ(taming_objects(), std::vector<std::string>{"OB_ENEMY_RIVIDUDO[5]"});
  EXPECT_EQ(factory->taming_object()->name(), "OB_ENEMY_RIVIDUDO[5]");

  // A monster index without a template leaves the monster standing.
  EXPECT_EQ(made_by([](ItemManager_InBattle& f) { f.MAKE_TAMING_MON_OUT(8, kPos, kRot); }), Notes{});
  EXPECT_EQ(taming_objects(), std::vector<std::string>{"OB_ENEMY_RIVIDUDO[5]"});

  factory->MAKE_TAMING_MON_BYE(kPos, kRot);
  EXPECT_EQ(taming_objects(), std::vector<std::string>{"OB_MONSTER_TAMING_BYE"});
  // One more frame shows that no delayed removal takes the new object away as well.
  frames(1);
  EXPECT_EQ(taming_objects(), std::vector<std::string>{"OB_MONSTER_TAMING_BYE"});
}

TEST_F(SpawnFactory, AnIndexOutsideItsListMakesNothingAndSaysSo) {
  using F = ItemManager_InBattle;
  // Each index is either -1 or exactly the length of its list, the nearest invalid values on both
  // sides.
  const std::function<void(F&)> calls[] = {
      [](F& f) { f.MAKE_FX_Slash(10, kPos, kRot); },
      [](F& f) { f.MAKE_FX_Slash(-1, kPos, kRot); },
      [](F& f) { f.MAKE_EMOTE(3, kPos, kRot); },
      [](F& f) { f.MAKE_Trainer_Skill(9, 1, true, kPos, kRot); },
      [](F& f) { f.MAKE_ITEM_POTION_LOBBY(7, kPos, kRot); },
      [](F& f) { f.MAKE_FX_TEXT_DAMAGE(4, 10, kPos, kRot); },
      [](F& f) { f.MAKE_FX_TEXT_DAMAGE_COLOR(50, 10, kPos, kRot); },
      [](F& f) { f.MAKE_FX_Txt_Etc(7, kPos, kRot); },
      [](F& f) { f.MAKE_TAMING_MON_OUT(-1, kPos, kRot); },
  };
  const std::size_t objects = engine.objects().size();
  // The log may already hold such lines, so counting starts from the present number. The
  // pre-increment below then demands exactly one new line per call: from 0, the nine calls must
  // end at 9.
  std::size_t lines = engine.log().count("outside a list");
  for (const auto& call : calls) {
    EXPECT_EQ(made_by(call), Notes{});
    // The object count also catches a copy that was made but noted nothing.
    EXPECT_EQ(engine.objects().size(), objects);
    EXPECT_EQ(engine.log().count("outside a list"), ++lines);
  }
}

TEST_F(SpawnFactory, ANumberTemplateWithoutADigitDisplayStillShows) {
  // This template replaces the recorder from SetUp, so the copy is looked up by name among the
  // living objects instead of through the notes.
  factory->Sprite_Number_Heal = &plain("Heal");
  factory->MAKE_FX_TEXT_HEAL(40, kPos, kRot);
  EXPECT_EQ(living("Heal").size(), 1u);
}

TEST_F(SpawnFactory, SpriteHitEffectsShowWhileEffect2dOnIsZeroOrLess) {
  struct Case {
    int effect2d_on;
    bool on;
  };
  // The setting reads in reverse: 0 and below mean on, 1 and above mean off. The values 0 and 1
  // pin the boundary, while -2 and 3 rule out a test for one exact number.
  for (const Case c : {Case{0, true}, Case{-2, true}, Case{1, false}, Case{3, false}}) {
    SCOPED_TRACE(c.effect2d_on);
    settings::effect2d_on.set(c.effect2d_on);
    EXPECT_EQ(factory->Check_Bool_Sprite_Effect_On(), c.on);
  }
}

}  // namespace
}  // namespace rvd
