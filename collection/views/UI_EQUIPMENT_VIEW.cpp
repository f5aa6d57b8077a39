/*
 * Draws either a full item preview or the picture of a monster to tame, both into the same
 * widgets. Each method first stores the item in the EQ_ fields, then picks colours and sprites
 * from them, so the lookups have to come before the drawing. When a rules object is absent, the
 * steps that need it are skipped and the fields keep their last values.
 */
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kMonsterKind = 0;
constexpr int kAdventurerGradeKind = 19;
const eng::Color kWhite{1, 1, 1, 1};

}  // namespace

void UI_EQUIPMENT_VIEW::SetEquipments(int eq_type, int eq_index) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  EQ_TYPE = eq_type;
  EQ_INDEX = eq_index;
  if (qel) {
    EQ_RARE = qel->Get_Equipment_Rare(eq_type, eq_index);
    EQ_ELE = qel->Get_Elemental_Eq(eq_type, eq_index);
    EQ_BOOL = qel->Get_Equipment_Bool(eq_type, eq_index);
  }
  set_text(Label_No, "no." + int_text(eq_index));
  // Both sprites receive the same icon; the visibility calls below decide which one is seen.
  const std::string icon = qel ? qel->Get_Sprite_Name_Equipment(eq_type, eq_index) : std::string();
  set_sprite(Sprite_Equipment, icon);
  set_sprite(Sprite_Monster, icon);
  const bool monster = eq_type == kMonsterKind;
  if (db) {
    // The kind decides what selects the colour: kind 0 uses EQ_ELE, kind 19 passes its index as
    // the grade, so index 3 gives grade 3's colour, and other kinds use EQ_RARE.
    const eng::Color bg = monster                              ? db->Get_Color_Elemental_By_Numb(EQ_ELE)
                          : eq_type == kAdventurerGradeKind ? db->Get_Color_Advanturer_Grade(eq_index)
                                                               : db->Get_Color_Star(EQ_RARE);
    for (const auto& s : Sprite_Color_Bg) set_color(s, bg);
  }
  show(Sprite_Equipment.object(), !monster);
  show(Sprite_Monster.object(), monster);
  show(OB_GETTED, EQ_BOOL);
  // Only background 0 changes. The null test is needed because the alpha is written through the
  // reference directly.
  if (EQ_BOOL && Sprite_Color_Bg[0]) Sprite_Color_Bg[0]->color.a = kOwnedBackgroundAlpha;
}

void UI_EQUIPMENT_VIEW::SetMonster_InGame_Tame(int MON_INDEX_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  EQ_TYPE = kMonsterKind;
  EQ_INDEX = MON_INDEX_;
  if (qel) EQ_ELE = qel->Get_Elemental_by_mon_index(MON_INDEX_);
  set_text(Label_No, "no." + int_text(MON_INDEX_));
  if (qel) set_text(Label_Name, qel->Get_String_Equipment_Name(kMonsterKind, MON_INDEX_));
  set_color(Sprite_Monster, kWhite);
  if (qel) set_sprite(Sprite_Monster, qel->Get_Sprite_Name_Monster_Default(MON_INDEX_));
  if (db) {
    set_sprite(Sprite_Ele, db->Get_Sprite_Name_Elemental(EQ_ELE));
    const eng::Color ele = db->Get_Color_Elemental_By_Numb(EQ_ELE);
    for (const auto& s : Sprite_Color_Bg) set_color(s, ele);
    set_color(Frame_Glow, ele);
  }
  // The cell may have shown an item before, so its icon has to be switched off here.
  show(Sprite_Equipment.object(), false);
  show(Sprite_Monster.object(), true);
}

}  // namespace rvd
