/*
 * Draws one secret book with its stats, costs and buttons, and carries out wearing, levelling,
 * merging and breaking. SetUI_This fixes the book in Index_This, and the handlers act on that
 * index but read copies, levels and prices afresh, so they do not depend on the amounts drawn.
 * Each handler passes the gate and its checks, changes the record, saves and redraws, and plays
 * sound and effect last. The merge button and tomerge_eq share last_mergeable, so the button shows
 * for no book beyond the merge limit.
 */
#include "collection/inventory/INVEN_UI_EQ_18.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<INVEN_UI_EQ_18> INVEN_UI_EQ_18::instance;

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kRed{1, 0, 0, 1};

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

/// The last book a merge may start from: below the number of books, and with the next book inside
/// the record's arrays.
int last_mergeable(const DataBaseScript& db) {
  const int books = db.max_item_index(EquipmentType::SecretBook);
  // If last_held answers 30, book 29 is the last that merges and the highest index written is 30.
  // An answer of 1 gives 0, and since books start at 1, none merges.
  return player_items().last_held(EquipmentType::SecretBook, books) - 1;
}

}  // namespace

INVEN_UI_EQ_18::INVEN_UI_EQ_18() { EQ_TYPE = EquipmentType::SecretBook; }

void INVEN_UI_EQ_18::on_created() {
  // instance is filled before the base step, so the panel can be found while that step runs.
  instance = this;
  InventoryPanel::on_created();
}

void INVEN_UI_EQ_18::SetUI_This() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  Index_This = selected();
  // With nothing selected the panel falls back to book 1, so the handlers have an index of at
  // least 1. The selection itself is left as it is.
  if (Index_This < 1) Index_This = 1;
  const int i = Index_This;
  const RefTB none;
  const DataTableManager* tables = DataTableManager::Instance.get();
  const RefTB* found = tables ? tables->refTB.find(i) : nullptr;
  // A book without a table row is drawn from a default-built row instead of a null pointer.
  const RefTB& row = found ? *found : none;
  const int rarity = qel->Get_Equipment_Rare(EQ_TYPE, i);
  const int level = qel->Get_Equipment_Plus(EQ_TYPE, i);
  const int copies = qel->Get_Equipment_Have(EQ_TYPE, i);
  const int cap = db->Get_Max_Lv_TB(rarity);
  const int price = db->Get_Price_Upgrade_TB(level);
  const int per_merge = db->Get_Data_TB_Merge_numb();
  const double gold = player_record().gold;

  const eng::Color colour = db->Get_Color_Star(rarity);
  set_text(Label_selected_3_helmet_Name, qel->Get_String_Equipment_Name(EQ_TYPE, i));
  set_text(Label_selected_3_helmet_Rare, db->Get_String_Rare_Name(rarity));
  set_color(Label_selected_3_helmet_Rare, colour);
  set_text(Label_selected_3_helmet_Plus, "+" + int_text(level));
  const std::string icon = qel->Get_Sprite_Name_Equipment(EQ_TYPE, i);
  set_sprite(Sprite_selected_3_helmet_Icon, icon);
  set_sprite(Sprite_Icon_Merge_Now, icon);
  set_sprite(Sprite_Icon_Merge_Next, qel->Get_Sprite_Name_Equipment(EQ_TYPE, i + 1));
  set_color(Sprite_selected_3_helmet_Icon, kWhite);
  set_color(Sprite_selected_3_helmet_frame, colour);
  set_color(Sprite_selected_3_helmet_frame_bg, colour);

  set_text(Label_Have, copies > 0 ? int_text(copies) : std::string());
  set_text(Label_Damup, "+" + int_text(row.ITME_DAM_UP) + "%");
  set_text(Label_ATK, "+" + int_text(row.ITME_ATK));
  set_text(Label_DEF, "+" + int_text(row.ITME_DEF));
  // The product goes through mul64 and saturate_to_int because a plain int multiplication could
  // overflow. With 20 health per level, level 5 gives 100; a base of 300 then reads "+300"
  // followed by "+100" in brackets. At level 0 the growth is 0 and the bracket is left out.
  const int growth = saturate_to_int(mul64(row.ITME_HP_UP, level));
  set_text(Label_HP, growth > 0 ? "+" + int_text(row.ITME_HP) + "([99FF66]+" + int_text(growth) + "[-])"
                                : "+" + int_text(row.ITME_HP));

  set_text(Label_Price_Upgrade, db->Get_String_Number_Gold(price));
  set_text(Label_Price_Merge, int_text(copies) + " / " + int_text(per_merge));
  set_alpha(Sprite_Alpha_Upgrade, gold < price ? kShortAlpha : 1.0f);
  // Equality is enough: with 5 copies per merge, "5 / 5" is green and fully opaque, while "4 / 5"
  // is red and dimmed.
  const bool merge_short = copies < per_merge;
  set_alpha(Sprite_Alpha_Merge, merge_short ? kShortAlpha : 1.0f);
  set_color(Label_Price_Merge, merge_short ? kRed : kGreen);
  set_alpha(Sprite_Alpha_Break, copies <= 0 ? kShortAlpha : 1.0f);

  const bool owned = qel->Get_Equipment_Bool(EQ_TYPE, i);
  // One book is worn at a time, so the worn look compares the kind's single equipped index with
  // this book instead of reading a flag per book.
  const bool worn = qel->Get_Equipment_Equiped(EQ_TYPE) == i;
  show(BTN_EQUIP, owned && !worn);
  show(BTN_EQUIPED, owned && worn);
  show(BTN_LOCKED, !owned);
  // Break stays visible for an owned book without spare copies and is merely dimmed above.
  // Level-up disappears at the cap, and merge beyond the last book that may merge.
  show(BTN_BREAK, owned);
  show(BTN_UPGRADE, owned && level < cap);
  show(BTN_MERGE, owned && i <= last_mergeable(*db));
  // Comes after the general drawing, because it replaces the white icon and the level text set
  // there.
  if (!owned) {
    set_color(Sprite_selected_3_helmet_Icon, kGrey);
    set_text(Label_selected_3_helmet_Plus, "");
  }
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_18::SetUI_OnOff_Inven() { refresh_slots(); }

// ---- handlers -------------------------------------------------------------------------------------

void INVEN_UI_EQ_18::toequip_eq() {
  if (!gate_open()) return;
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Equipment(EQ_TYPE, Index_This);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Equip(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_SELECT(EQ_TYPE, true);
}

void INVEN_UI_EQ_18::toupgrade_eq() {
  if (!gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !qel || !db) return;
  // The price belongs to the level held now, so it is read before the level is raised. By the
  // formula in the header, going from level 2 to 3 costs 1,500 x 4 + 1,000 = 7,000.
  const int price = db->Get_Price_Upgrade_TB(qel->Get_Equipment_Plus(EQ_TYPE, Index_This));
  // The wallet is asked here, while the button's dimming used the record's gold. Too little gold
  // returns before anything is changed.
  if (lobby->Now_Gold() < price) return;
  lobby->Minus_Gold(price);
  qel->ToPlus_Equipment_Level(EQ_TYPE, Index_This, 1);
  lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Upgrade(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_UPGRADE(EQ_TYPE, true);
}

void INVEN_UI_EQ_18::tomerge_eq() {
  if (!gate_open()) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db) return;
  const int i = Index_This;
  const int per_merge = db->Get_Data_TB_Merge_numb();
  const int copies = qel->Get_Equipment_Have(EQ_TYPE, i);
  // A per_merge of 0 would divide by zero below, and the limits on i keep i + 1 inside the
  // record's arrays.
  if (per_merge <= 0 || copies < per_merge || i < 1 || i > last_mergeable(*db)) return;
  // Held by reference, so that setting the next book's flag below changes the record itself and
  // not a copy.
  GameData& d = player_record();
  const auto next = static_cast<std::size_t>(i + 1);
  // Whole division leaves the rest as spares: 12 copies at 5 per merge make 2 merges and leave 2.
  // If the next book was not owned, the first merge makes it owned and the second gives it 1 spare
  // copy.
  const int merges = copies / per_merge;
  for (int m = 0; m < merges; ++m) {
    qel->ToPlus_Equipment_Have(EQ_TYPE, i, -per_merge);
    // The first copy makes the next book owned, without the new-item dot; later ones are spares.
    if (d.Eq_18_Tb_Bool[next])
      qel->ToPlus_Equipment_Have(EQ_TYPE, i + 1, 1);
    else
      d.Eq_18_Tb_Bool[next] = true;
  }
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Craft(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_CRAFT(EQ_TYPE, true);
}

void INVEN_UI_EQ_18::tobreak_eq() {
  if (!gate_open()) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db || qel->Get_Equipment_Have(EQ_TYPE, Index_This) <= 0) return;
  // yield[0] is the material and yield[1] its amount; by the header's rule, book 3 gives 6 of
  // material 146. The same pair is paid out and shown in the popup.
  const std::array<int, 2> yield = db->Get_Mat_Break_Tb(Index_This);
  qel->ToPlus_Equipment_Have(EQ_TYPE, Index_This, -1);
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) {
    lobby->Plus_Material(yield[0], yield[1]);
    // A plain save is used here, unlike in the other handlers: breaking takes a spare copy and
    // changes neither ownership, level nor the worn book.
    lobby->SAVE_DATA();
  }
  redraw();
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_MATERIAL_LINE(yield[0], yield[1]);
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Sell(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_BREAK(EQ_TYPE, true);
}

}  // namespace rvd
