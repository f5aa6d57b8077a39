/*
 * Draws a monster's summon card and starts a summon paid in pieces. SETUI looks up the monster,
 * its rarity, the pieces held and the pieces needed, and keeps them in members that tosummon later
 * relies on. A summon is therefore checked against the last drawn figures, and the card is redrawn
 * after each attempt that passes the checks.
 */
#include "collection/inventory/BTN_MonSummon.hpp"

#include <algorithm>
#include <string>

#include "data/record/GameData.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "shop/cards/Monster_Summon_Lobby.hpp"

namespace rvd {

namespace {

constexpr int kMonster = EquipmentType::Monster;
const eng::Color kRed{1, 0, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGreen{0, 1, 0, 1};

}  // namespace

void BTN_MonSummon::SETUI() {
  Bool_Active_This = true;
  Mon_Index = monster();
  Send_Numb = Mon_Index;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  set_text(Label_Name, qel->Get_String_Equipment_Name(kMonster, Mon_Index));
  set_text(Label_No, "no." + int_text(Mon_Index));
  set_text(Label_Fragment, rule_text(kPiecesText) + " (" + rule_text(kSummonText) + ")");
  Mon_Rare = qel->Get_Rare_by_mon_index(Mon_Index);
  Mon_Ele = qel->Get_Elemental_by_mon_index(Mon_Index);
  Mon_Now_Piece_Num = record_entry(player_record().Mon_Soul, Mon_Index);
  Mon_Max_Piece = db->Get_Summon_Number_By_Rare(Mon_Rare);
  const std::string look = qel->Get_Sprite_Name_Monster_Default(Mon_Index);
  set_sprite(Sprite_Mon, look);
  set_sprite(Sprite_Icon_Monster, look);
  const eng::Color element = db->Get_Color_Elemental_By_Numb(Mon_Ele);
  for (const auto& f : Sprite_Mon_Frame) set_color(f, element);
  set_sprite(Sprite_Icon_Monster_Piece, "Icon_Soul_" + int_text(Mon_Rare));
  set_sprite(Sprite_Elemental, "ele_" + int_text(Mon_Ele));
  show(BTN_SUMMON, true);
  show(BTN_LOCK, false);
  show(BTN_UPGRADE, false);
  // The button starts faded at each redraw and returns to full alpha below only when there are
  // enough pieces.
  if (eng::ui::Sprite* body = Sprite_btn_Summon.get()) body->color.a = kShortAlpha;
  // Only the text is truncated; the comparisons use the full value. Holding 9.5 of 10 reads 9 / 10
  // in white and leaves the button faded.
  const int pieces = trunc_to_int(Mon_Now_Piece_Num);
  set_text(Label_Fragment_Numb, int_text(pieces) + " / " + int_text(Mon_Max_Piece));
  eng::Color count = Mon_Now_Piece_Num > 0 ? kWhite : kRed;
  if (Mon_Now_Piece_Num >= Mon_Max_Piece) {
    count = kGreen;
    if (eng::ui::Sprite* body = Sprite_btn_Summon.get()) body->color.a = 1.0f;
  }
  set_color(Label_Fragment_Numb, count);
  // A need of 0 or less gives the fullest bar instead of a division by zero. Other shares are
  // clamped between kBarLeast and kBarMost, so holding more than needed does not overrun the bar.
  const float share = Mon_Max_Piece > 0 ? static_cast<float>(Mon_Now_Piece_Num / Mon_Max_Piece) : kBarMost;
  bar_float = std::clamp(share, kBarLeast, kBarMost);
  set_bar(BAR_MON, bar_float);
}

void BTN_MonSummon::tosummon() {
  if (!input_gate_open()) return;
  // Too few pieces ends the call silently, with no redraw; exactly the needed number is enough.
  if (Mon_Now_Piece_Num < Mon_Max_Piece) return;
  if (Monster_Summon_Lobby* summon = Monster_Summon_Lobby::instance.get()) summon->toSummon_Monster_By_Piece(Mon_Index);
  // Refreshes the piece count that the next press will be checked against; it runs even when no
  // summon screen exists.
  SETUI();
}

void BTN_MonSummon::on_start() {
  SETUI();
  FirstRun = true;
}

void BTN_MonSummon::on_enabled() {
  // Enables before on_start are ignored, so the first draw belongs to on_start and later ones pick
  // up changes in the record.
  if (FirstRun) SETUI();
}

}  // namespace rvd
