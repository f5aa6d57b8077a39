/*
 * Fills a card with a monster or the trainer and keeps the numbers behind its experience bars. A
 * fill stores level, maximum and experience, then draws the bars. A later gain is added to the
 * stored experience but moves only the yellow bar, leaving the main one at the old share. Reaching
 * the need raises a level-up flag, which a separate step turns into the visible mark.
 */
#include "battle/hud/UI_Mon_Lobby.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/BattleKit.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {


constexpr eng::Color kWhite{1, 1, 1, 1};

/// The share of `need` that `exp` makes; a level whose need is not positive (a broken record) counts
/// as full rather than dividing by it.
float exp_share(int exp, int need) {
  // 30 of 120 gives 0.25. The share is not limited here: 150 of 120 gives 1.25, and the callers
  // cut it to the bar's range.
  return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
}

}  // namespace

void UI_Mon_Lobby::show_filled(bool filled) {
  if (OB_ACTIVE) OB_ACTIVE->set_active(filled);
  if (OB_DEACTIVE) OB_DEACTIVE->set_active(!filled);
  if (!filled) {
    // The experience steps test this zero to skip an empty card; the numbers of the last fill stay
    // behind it.
    Index_Mon = 0;
    return;
  }
  if (Sprite_Round_Color[0]) Sprite_Round_Color[0]->color.a = 1;
  if (Sprite_Icon_Monster) Sprite_Icon_Monster->color = kWhite;
}

void UI_Mon_Lobby::show_unit(int index, int rare, int element, eng::Color rings, std::string portrait, int lv) {
  Index_Mon = index;
  Rare_Mon = rare;
  Elemental_Mon = element;
  if (const DataBaseScript* db = DataBaseScript::instance.get())
    set_sprite(Sprite_Elemental, db->Get_Sprite_Name_Elemental(element));
  for (const eng::Ref<eng::ui::Sprite>& ring : Sprite_Round_Color)
    if (ring) ring->color = rings;
  set_sprite(Sprite_Icon_Monster, std::move(portrait));
  set_text(Label_Lv, "Lv." + int_text(lv));
}

void UI_Mon_Lobby::Set_Start_Monster(int mon_index, int mon_grade, int mon_lv) {
  show_filled(mon_index >= 1);
  if (mon_index < 1) return;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Without the database, rarity and element both fall back to 1.
  const int element = qel ? qel->Get_Elemental_by_mon_index(mon_index) : 1;
  show_unit(mon_index, qel ? qel->Get_Rare_by_mon_index(mon_index) : 1, element,
            db ? db->Get_Color_Elemental_By_Numb(element) : kWhite,
            qel ? qel->Get_Sprite_Name_Monster_By_PlayerData(mon_index) : std::string(), mon_lv);
  // Must follow `show_unit`, which stores the `Rare_Mon` used here.
  if (Grade_Star) Grade_Star->Set_Rare_Grade(Rare_Mon, mon_grade);
  Now_Lv = mon_lv;
  Max_Lv = DataBaseScript::Get_Max_Level_Monster(mon_grade);
  // A monster number past the record's arrays (a broken party) shows no experience.
  const auto& exps = DataManager::Instance()->gameData.Eq_0_Mon_Exp;
  // The monster number is the array index itself, so with 40 entries 39 is the last number that
  // has experience. Numbers below 1 have already returned, which keeps the cast from wrapping.
  Now_Exp = static_cast<std::size_t>(mon_index) < exps.size() ? exps[static_cast<std::size_t>(mon_index)] : 0;
  Max_Exp = DataBaseScript::Need_Exp_Monster(Now_Lv);
  SetExpBars();
}

void UI_Mon_Lobby::Set_Start_Trainer(int tr_index, int lv_, int exp_) {
  show_filled(tr_index > 0);
  if (tr_index <= 0) return;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const int rare = qel ? qel->Get_Rare_by_trainer_index(tr_index) : 1;
  show_unit(tr_index, rare, qel ? qel->Get_Elemental_by_trainer_index(tr_index) : 1,
            db ? db->Get_Color_Star(rare) : kWhite, qel ? qel->Get_Sprite_Name_Trainer(tr_index) : std::string(), lv_);
  // The bar measures the player's own level, whatever level the label was given.
  Now_Lv = DataManager::Instance()->gameData.playerLevel;
  Now_Exp = exp_;
  // Without the database the maximum equals the current level, so the bar counts as being at
  // maximum level.
  Max_Lv = db ? db->MAX_HERO_LV : Now_Lv;
  Max_Exp = DataBaseScript::Need_Exp(Now_Lv);
  SetExpBars();
}

void UI_Mon_Lobby::SetExpBars() {
  // Only the drawing is skipped; the stored numbers still serve `Check_Lvup_by_plus_exp`.
  if (!Bool_With_Exp) return;
  if (Now_Lv < Max_Lv) {
    set_text(Label_Exp, int_text(Now_Exp) + " / " + int_text(Max_Exp));
    // With 150 of 120 the bar is just full, while the label keeps the real numbers.
    Float_Exp = std::clamp(exp_share(Now_Exp, Max_Exp), 0.0f, 1.0f);
  } else {
    set_text(Label_Exp, "MAX LEVEL");
    Float_Exp = 1;
  }
  set_bar(Bar_Exp, Float_Exp);
  // Clears the gain drawn for an earlier fill.
  set_bar(Bar_Exp_Yello, 0);
}

void UI_Mon_Lobby::Get_Exp_Change(int plus_exp_, int plus_exp_view_) {
  if (Index_Mon <= 0) return;
  // Gains add up over calls: 80, then +30 and +20, leaves 130. Saturation stops a huge sum at the
  // integer limit instead of overflowing.
  Now_Exp = add_saturating_int(Now_Exp, plus_exp_);
  if (Now_Lv < Max_Lv) {
    Float_Exp = std::max(exp_share(Now_Exp, Max_Exp), 0.0f);
    // Level and need stay as they are, so further gains are still measured against the same need
    // and the bar remains full.
    if (Float_Exp >= 1) {
      Float_Exp = 1;
      BOOL_LVUP = true;
    }
    set_text(Label_Exp, int_text(Now_Exp) + " / " + int_text(Max_Exp));
    // The gain shown is passed separately and may differ from the one added.
    set_text(Label_Exp_Plus, "+" + int_text(plus_exp_view_));
  } else {
    set_text(Label_Exp, "MAX LEVEL");
    set_text(Label_Exp_Plus, "");
    Float_Exp = 1;
  }
  // The bar keeps the experience from before, so the yellow part beyond it is the gain.
  set_bar(Bar_Exp_Yello, Float_Exp);
}

bool UI_Mon_Lobby::Check_Lvup_by_plus_exp(int plus_exp_) const {
  if (Index_Mon <= 0) return false;
  // Changes nothing, so ask before `Get_Exp_Change`; afterwards the same gain would count twice.
  // At 100 of 120 a gain of 20 is already enough. The 64-bit sum cannot overflow.
  return Now_Lv < Max_Lv && static_cast<std::int64_t>(Now_Exp) + plus_exp_ >= Max_Exp;
}

void UI_Mon_Lobby::Check_SetOB_LVUP() {
  // The flag stays set afterwards, so calling this again is harmless.
  if (BOOL_LVUP && OB_LEVELUP) OB_LEVELUP->set_active(true);
}

}  // namespace rvd
