/*
 * Redraws the hero panel in one pass: SetUI reads the player record, asks the two rule objects for
 * the derived figures, keeps the results in members and writes them to the widgets. Both rule
 * objects must exist; if either is missing the call returns before touching a member or widget, so
 * the panel keeps its previous look. The stat lists are read through bounds-checked lookups,
 * because their length is set outside this code.
 */
#include "collection/info/UI_INFOR_HERO.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<UI_INFOR_HERO> UI_INFOR_HERO::instance;

namespace {

const eng::Color kRed{1, 0, 0, 1};

template <class W>
eng::Ref<W> at(const std::vector<eng::Ref<W>>& list, int i) {
  // The sign is tested before the cast, and an index past the end gives an empty reference instead
  // of a read outside the list.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : eng::Ref<W>{};
}

eng::Obj at(const std::vector<eng::Obj>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : eng::Obj{};
}

}  // namespace

void UI_INFOR_HERO::on_created() { instance = this; }

void UI_INFOR_HERO::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const GameData& d = player_record();

  hero_index = d.Equiped_Skin;
  hero_rare = qel->Get_Equipment_Rare(EquipmentType::Skin, hero_index);
  hero_ele = db->Get_Equipment_Data_Elemental(EquipmentType::Skin, hero_index);
  set_sprite(Sprite_Hero, qel->Get_Sprite_Name_Equipment(EquipmentType::Skin, hero_index));
  set_sprite(Sprite_Trainer_Elemental, "ele_" + int_text(hero_ele));

  lv_ = d.playerLevel;
  exp_now = d.playerExp;
  exp_max = DataBaseScript::Need_Exp(lv_);
  // A need of 0 or less counts as a full bar, which avoids dividing by zero. Otherwise 150 of 200
  // gives 0.75, and 250 of 200 is clamped to 1.
  const double fraction = exp_max > 0 ? exp_now / exp_max : 1.0;
  val_float_exp = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  set_text(Label_Lv, "Lv." + int_text(lv_));
  set_text(Label_Exp, db->View_Persent_Exp_String(val_float_exp) + "%");
  set_bar(Bar_Exp, val_float_exp);
  set_text(Label_Now_Sp, int_text(d.Sp));

  for (int s = 0; s < kStats; ++s) {
    const std::size_t i = static_cast<std::size_t>(s);
    stat_default[i] = db->Get_Stat_Default(s);
    stat_plus[i] = db->Get_Stat_Plus(s);
    std::string text = int_text(stat_default[i]);
    // A base of 12 with a bonus of 3 is written as 12 followed by (+3) inside its own colour code;
    // a bonus of 0 leaves the plain 12.
    if (stat_plus[i] > 0) text += "[99FF66](+" + int_text(stat_plus[i]) + ")[-]";
    const eng::Ref<eng::ui::Label> label = at(Label_Status_Ability, s);
    set_text(label, text);

    // Colour and button are reset first because a redraw must undo the previous state: a stat
    // whose last point was just spent would otherwise keep its button.
    set_color(label, db->Get_Color_Brown());
    show(at(BTN_Status_Up, s), false);
    // A record list shorter than the stats counts as 0 points. The cap is compared with these
    // points, not with the displayed value, and it is tested before Sp, so a capped stat offers no
    // button however many points remain.
    const int points = i < d.Staus_Abiliy.size() ? d.Staus_Abiliy[i] : 0;
    if (points >= db->Max_Hero_Status(s))
      set_color(label, kRed);
    else if (d.Sp > 0)
      show(at(BTN_Status_Up, s), true);

    stat_data_0[i] = db->Get_Data_Hero_by_Stats(s, 0);
    stat_data_1[i] = db->Get_Data_Hero_by_Stats(s, 1);
    set_text(at(Label_Ability_Name_0, s), db->Get_String_Stat_Data_Name(s, 0));
    set_text(at(Label_Ability_Name_1, s), db->Get_String_Stat_Data_Name(s, 1));
    set_text(at(Label_Ability_Stats_0, s), db->Get_String_Stat_Data_Value(s, 0));
    set_text(at(Label_Ability_Stats_1, s), db->Get_String_Stat_Data_Value(s, 1));
    set_color(at(Label_Ability_Stats_0, s), stat_data_0[i] > 0 ? db->Get_Color_Green() : db->Get_Color_Gray());
    set_color(at(Label_Ability_Stats_1, s), stat_data_1[i] > 0 ? db->Get_Color_Green() : db->Get_Color_Gray());
  }

  set_text(Label_Advanturer, db->Get_String_Advanturer_Grade(d.Now_Advanturer));
  set_color(Label_Advanturer, db->Get_Color_Advanturer_Grade(d.Now_Advanturer));
}

}  // namespace rvd
