/*
 * Draws one row for either of two collections and sends its buttons to the matching step.
 * Type_Collection selects the table, the item kind and the record lists; the results go into one
 * Counted, and draw_counted does the common drawing and returns the copies the next level asks
 * for. The buttons send the entry number stored by the last draw, so SETUI has to run before they
 * are used.
 */
#include "collection/collections/BTN_HeroCollect.hpp"

#include "collection/collections/Lobby_Collection.hpp"
#include "collection/collections/RowLook.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace look = collection_look;

void BTN_HeroCollect::SETUI() {
  Send_Numb = SCL_Numb + Plus_Numb;
  // Any type other than kMonsterSoul is drawn as the hero collection, whereas the button handlers
  // send nothing unless the type is exactly one of the two constants.
  const bool souls = Type_Collection == kMonsterSoul;
  // The cast gives both branches one pointer type, the common layout, so the code below need not
  // know which table the row came from.
  const RefCollectLayout* r = souls ? static_cast<const RefCollectLayout*>(
                                          rule_row(&DataTableManager::refMonsoulCollect, Send_Numb))
                                    : rule_row(&DataTableManager::refHeroCollect, Send_Numb);
  // A missing table row becomes a default layout, so the reads below never go through a null
  // pointer.
  const RefCollectLayout row = r ? *r : RefCollectLayout{};
  Mon_Index = row.S_SCO_MON_INDEX;
  Mon_Num = row.S_SCO_MON_NUM;
  Mat_Index = row.S_SCO_MAT_INDEX;
  Mat_Num = row.S_SCO_MAT_NUM;
  SP_INDEX = row.S_SCO_SP_INDEX;
  SP_VALUE = row.S_SCO_SP_VALUE;
  const GameData& g = player_record();
  const DataBaseScript* db = look::rules();
  const DataBaseScript_QEL* qel = look::item_rules();
  const int kind = souls ? EquipmentType::Monster : EquipmentType::Skin;
  if (qel) set_sprite(Sprite_Mon, qel->Get_Sprite_Name_Equipment(kind, Mon_Index));
  Counted c;
  c.entry = Send_Numb;
  c.item = Mon_Index;
  if (souls) {
    Elemental_CL = qel ? qel->Get_Elemental_by_mon_index(Mon_Index) : 0;
    c.frame = db ? db->Get_Color_Elemental_By_Numb(Elemental_CL) : look::kWhite;
    // Two different indexes are in use: enabled and level go by entry, held copies by item. Entry
    // 4 asking for monster 12 reads its flag and level at 4 and the copies at 12. The skin branch
    // works the same way.
    c.enabled = record_entry(g.Mon_Break_COLLECTION, Send_Numb);
    c.level = record_entry(g.Mon_Break_COLLECTION_LV, Send_Numb);
    c.held = record_entry(g.Eq_0_Mon_Have, Mon_Index);
  } else {
    Rare_CL = qel ? qel->Get_Equipment_Rare(EquipmentType::Skin, Mon_Index) : 0;
    c.frame = db ? db->Get_Color_By_Star(Rare_CL) : look::kWhite;
    c.enabled = record_entry(g.Skin_Break_COLLECTION, Send_Numb);
    c.level = record_entry(g.Skin_Break_COLLECTION_LV, Send_Numb);
    c.held = record_entry(g.Skin_Have, Mon_Index);
  }
  Now_Have_Numb = c.held;
  Now_Need_Upgrade_Mon = draw_counted(c);
}

void BTN_HeroCollect::toenable_collection() {
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) {
    if (Type_Collection == kMonsterSoul) panel->toenable_monsoul_collection(Send_Numb);
    else if (Type_Collection == kHero) panel->toenable_hero_collection(Send_Numb);
  }
  // Runs even when no panel exists or the type matched neither step; the row is then simply drawn
  // again from the record.
  SETUI();
}

void BTN_HeroCollect::toupgrade_collection() {
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) {
    if (Type_Collection == kMonsterSoul) panel->toupgrade_monsoul_collection(Send_Numb);
    else if (Type_Collection == kHero) panel->toupgrade_hero_collection(Send_Numb);
  }
  SETUI();
}

}  // namespace rvd
