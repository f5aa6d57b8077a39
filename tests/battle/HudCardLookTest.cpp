// The look of the battle HUD's cards as the battle fills them at its start: a party card's star row
// by rarity and grade, its element icon, both rings, its portrait and its level with the grade's
// cap; the trainer cards' skill icon, rings and portrait; the pet cards' portrait, rings and element.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "HudScene.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd::testing {
namespace {

/// The pets' item kind.
constexpr int kPetKind = 15;

class HudCardLook : public HudScene {
 protected:
  const DataBaseScript& db() { return *DataBaseScript::instance; }
  const DataBaseScript_QEL& qel() { return *DataBaseScript_QEL::instance; }

  /// The first owned-able monster of rarity `rare`, put alone into party slot 0 at `grade` and `level`.
  int partner(int rare, int grade, int level) {
    int mon = 0;
    for (int i = 1; i < 500 && mon == 0; ++i)
      if (qel().Get_Rare_by_mon_index(i) == rare) mon = i;
    EXPECT_GT(mon, 0) << "a monster of rarity " << rare;
    const std::size_t m = static_cast<std::size_t>(mon);
    record().Equiped_0_Mon = {mon, 0, 0, 0, 0, 0};
    record().Eq_0_Mon_Bool[m] = true;
    record().Eq_0_Mon_Grade[m] = grade;
    record().Eq_0_Mon_Level[m] = level;
    return mon;
  }

  /// Each star of `card` as its look, or "-" for a star that is off.
  static std::string stars(const UI_Mon_Battle& card) {
    std::string row;
    for (const eng::Ref<eng::ui::Sprite>& s : card.Grade_Star->Sprite_Star)
      row += (s->enabled() ? s->sprite_name : std::string("-")) + " ";
    return row;
  }
};

TEST_F(HudCardLook, ThePartyCardShowsItsRarityAsStarsFilledUpToTheGrade) {
  struct Case {
    int rare, grade;
    const char* row;
  };
  const Case cases[] = {
      {3, 3, "star_full_3 star_full_3 star_full_3 - - - - "},
      {5, 2, "star_full_5 star_full_5 star_empty star_empty star_empty - - "},
      {1, 1, "star_full_1 - - - - - - "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    partner(c.rare, c.grade, 1);
    open_at(3);
    EXPECT_EQ(stars(bottom(0)), c.row);
  }
}

TEST_F(HudCardLook, BothRowsOfAPartyCardShowItsElementRingsPortraitAndLevel) {
  const int mon = partner(3, 2, 7);
  const int element = qel().Get_Elemental_by_mon_index(mon);
  ASSERT_GT(element, 0);
  open_at(3);
  struct Case {
    const char* row;
    UI_Mon_Battle& card;
    std::string level;
  };
  // The bottom row adds the cap of the grade: 40 at grade 2.
  const Case cases[] = {{"middle", middle(0), "Lv.7"}, {"bottom", bottom(0), "[99FF66]Lv.7[-] (Max 40)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_TRUE(c.card.OB_ACTIVE->active_self());
    EXPECT_EQ(c.card.Sprite_Elemental->sprite_name, "ele_" + std::to_string(element));
    for (std::size_t ring = 0; ring < c.card.Sprite_Round_Color.size(); ++ring) {
      SCOPED_TRACE(ring);
      ASSERT_TRUE(c.card.Sprite_Round_Color[ring]) << "the card has the ring";
      EXPECT_EQ(c.card.Sprite_Round_Color[ring]->color, db().Get_Color_Elemental_By_Numb(element));
    }
    EXPECT_EQ(c.card.Sprite_Icon_Monster->sprite_name, qel().Get_Sprite_Name_Monster_By_PlayerData(mon));
    EXPECT_FALSE(c.card.Sprite_Icon_Monster->sprite_name.empty());
    EXPECT_EQ(c.card.Label_Lv->text, c.level);
  }
  EXPECT_NE(db().Get_Color_Elemental_By_Numb(element), db().Get_Color_Elemental_By_Numb(element % 5 + 1))
      << "the elements' colours tell them apart";
}

TEST_F(HudCardLook, TheTrainerCardsShowTheSkillInUseAndTheSkinsRarity) {
  record().Equiped_Skill = 2;
  record().playerLevel = 3;
  open_at(3);
  const int skin = record().Equiped_Skin;
  ASSERT_GT(skin, 0);
  const eng::Color ring = db().Get_Color_By_Star(qel().Get_Rare_by_trainer_index(skin));
  for (UI_Mon_Battle* card : {battle().Middle_UI_Trainer.get(), battle().Bot_UI_Trainer.get()}) {
    SCOPED_TRACE(card->obj()->name());
    EXPECT_EQ(card->Sprite_Elemental->sprite_name, "s_2");
    EXPECT_EQ(card->Label_Lv->text, "Lv.3");
    for (const eng::Ref<eng::ui::Sprite>& r : card->Sprite_Round_Color) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->color, ring);
    }
    EXPECT_EQ(card->Sprite_Icon_Monster->sprite_name, qel().Get_Sprite_Name_Trainer(skin));
    EXPECT_FALSE(card->Sprite_Icon_Monster->sprite_name.empty());
  }
}

TEST_F(HudCardLook, ThePetCardsShowThePetsPortraitRingsAndElement) {
  int pet = 0;
  for (int i = 1; i < static_cast<int>(record().Eq_15_Pet_Level.size()) && pet == 0; ++i)
    if (qel().Get_Elemental_Eq(kPetKind, i) > 0) pet = i;
  ASSERT_GT(pet, 0) << "a pet of an element";
  record().Equiped_15_Pet = pet;
  open_at(3);
  const eng::Color ring = qel().Get_Color_Equipment(kPetKind, pet);
  for (UI_Pet_Battle* card : {battle().Middle_UI_Pet.get(), battle().Bot_UI_Pet.get()}) {
    SCOPED_TRACE(card->obj()->name());
    EXPECT_EQ(card->Sprite_Icon_Monster->sprite_name, qel().Get_Sprite_Name_Equipment(kPetKind, pet));
    EXPECT_FALSE(card->Sprite_Icon_Monster->sprite_name.empty());
    for (const eng::Ref<eng::ui::Sprite>& r : card->Sprite_Round_Color) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->color, ring);
    }
    EXPECT_EQ(card->Sprite_Elemental->sprite_name, "ele_" + std::to_string(qel().Get_Elemental_Eq(kPetKind, pet)));
  }
}

}  // namespace
}  // namespace rvd::testing
