// Item grants the lobby routes through its controller: equipment and monsters into the record
// (with a redraw of their inventory panel), rewards given as kind, index and count, magic-shop
// goods, and the draw rules the shop asks through the wallet. None of them saves.
#include "collection/inventory/INVEN_UI_0_TMon.hpp"
#include "feedback/EffectManager.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"

namespace rvd {

using lobby_detail::item_rules;
using lobby_detail::rules;

namespace {
/// The currency numbers of a kind-98 reward.
enum Currency : int { kGold = 1, kGem = 2, kRuby = 3, kBossCoin = 4 };
/// The kinds of a magic-shop good.
enum MagicShopGood : int { kShopMaterial = 0, kShopSoulPieces = 1 };
}  // namespace

bool Lobby_Main::toGet_Equipments_in_Lobby(int EQ_TYPE_, int EQ_INDEX_) {
  const bool is_new = item_rules().ToGet_Equipments(EQ_TYPE_, EQ_INDEX_);
  SetUI_Equipments(EQ_TYPE_);
  return is_new;
}

void Lobby_Main::Plus_Equipment(int eq_type_, int eq_index_, bool bool_popup_) {
  const bool is_new = toGet_Equipments_in_Lobby(eq_type_, eq_index_);
  if (!bool_popup_) return;
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GETEQ_1X(eq_type_, eq_index_, is_new);
}

bool Lobby_Main::toGet_Monster_in_Lobby(int Mon_Index_, int Mon_Level_) {
  const bool is_new = item_rules().ToGet_Monster(Mon_Index_, Mon_Level_);
  if (INVEN_UI_0_TMon* monsters = INVEN_UI_0_TMon::instance.get()) monsters->SetUI_This();
  return is_new;
}

void Lobby_Main::Plus_Eq_Items_Lobby(int eq_type_, int eq_index, int eq_numb_, bool bool_with_popup_) {
  switch (eq_type_) {
    case EquipmentType::Material:
      Plus_Material(eq_index, eq_numb_);
      break;
    case EquipmentType::Currency:
      switch (eq_index) {
        case kGold:
          Plus_Gold(eq_numb_);
          break;
        case kGem:
          Plus_Gem(eq_numb_);
          break;
        case kRuby:
          Plus_Ruby(eq_numb_);
          break;
        case kBossCoin:
          Plus_Bosscoin(eq_numb_);
          break;
        default:
          break;
      }
      break;
    case EquipmentType::SoulPieces:
      Plus_Mon_Soul(eq_index, eq_numb_);
      break;
    default:
      break;
  }
  if (!bool_with_popup_) return;
  if (EffectManager* hub = EffectManager::instance.get()) hub->MAKE_POPUP_ITEMS(eq_type_, eq_index, eq_numb_);
}

void Lobby_Main::Plus_Magicshop_Item(int ITEM_TYPE, int ITEM_INDEX, int ITEM_NUMB, bool bool_with_popup_) {
  if (ITEM_TYPE == kShopMaterial) {
    Plus_Material(ITEM_INDEX, ITEM_NUMB);
    EffectManager* hub = bool_with_popup_ ? EffectManager::instance.get() : nullptr;
    if (hub) hub->UIPOPUP_GET_MATERIAL_FULL(ITEM_INDEX, ITEM_NUMB);
  } else if (ITEM_TYPE == kShopSoulPieces) {
    Plus_Mon_Soul(ITEM_INDEX, ITEM_NUMB);
  }
}

int Lobby_Main::Get_Equipments_Index_by_Rare_Random(int EQ_TYPE_, int EQ_RARE_) const {
  return rules().Get_Eq_Index_By_Rare(EQ_TYPE_, EQ_RARE_);
}

int Lobby_Main::Get_Equipments_Rare_Draw_by_Draw_Type(int EQ_TYPE_, int draw_type_) const {
  return rules().Get_Rare_Draw_Equipments(EQ_TYPE_, draw_type_);
}

}  // namespace rvd
