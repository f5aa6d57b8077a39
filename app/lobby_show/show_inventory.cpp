// rividudo lobby --show inventory K: every item of kind K as the kind's inventory panel reads it:
// owned or not, the plus with its cap, the spare copies, whether it is equipped, the copies the next
// upgrade costs, and what breaking one copy yields (for the kinds that break). Charms and sword souls
// are counted by their worn flags and list their own numbers (a soul its price), secret books their
// level cap, level-up gold, merge and break, adventurer grades their bonuses.
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd::app::lobby_show {

namespace {

/// The kinds whose inventory panel the lobby builds.
bool has_panel(int kind) {
  return kind == EquipmentType::Weapon || kind == EquipmentType::Skin ||
         (kind >= EquipmentType::Helmet && kind <= EquipmentType::Guarder) || kind == EquipmentType::MagicBook ||
         kind == EquipmentType::Pet || kind == EquipmentType::Honor || kind == EquipmentType::Charm ||
         kind == EquipmentType::SwordSoul || kind == EquipmentType::SecretBook || kind == EquipmentType::AdventurerGrade;
}

/// Kinds worn several at once, by a flag per item.
bool worn_by_flag(int kind) { return kind == EquipmentType::Charm || kind == EquipmentType::SwordSoul; }

/// The line of item `i` of the kinds with panels of their own (charms, souls, books and grades).
std::string own_panel_line(const DataBaseScript& db, const DataBaseScript_QEL& qel, int kind, int i) {
  const ItemKindModel items = player_items();
  const bool owned = qel.Get_Equipment_Bool(kind, i);
  std::string line = "item " + std::to_string(i) + ": ";
  const DataTableManager* t = DataTableManager::Instance.get();
  if (kind == EquipmentType::AdventurerGrade) {
    line += owned ? "unlocked" : "locked";
    if (qel.Get_Equipment_Equiped(kind) == i) line += ", equipped";
    if (const Ref19Adv* row = t ? t->ref19Adv.find(i) : nullptr)
      line += ", damage +" + std::to_string(row->EQ_DAM_UP) + "%, health +" + std::to_string(row->EQ_HP_UP) +
              ", potion +" + std::to_string(row->EQ_POTION_UP);
    return line;
  }
  const int plus = qel.Get_Equipment_Plus(kind, i);
  const int spare = qel.Get_Equipment_Have(kind, i);
  line += owned ? "owned" : "not owned";
  if (kind == EquipmentType::SecretBook) {
    const int level_cap = db.Get_Max_Lv_TB(qel.Get_Equipment_Rare(kind, i));
    line += ", level " + std::to_string(plus) + " / " + std::to_string(level_cap) + ", spare " + std::to_string(spare);
    if (qel.Get_Equipment_Equiped(kind) == i) line += ", equipped";
    const std::array<int, 2> yield = db.Get_Mat_Break_Tb(i);
    line += ", level-up " + std::to_string(db.Get_Price_Upgrade_TB(plus)) + " gold, merge " +
            std::to_string(spare / db.Get_Data_TB_Merge_numb()) + ", break " + std::to_string(yield[1]) +
            " of material " + std::to_string(yield[0]);
    return line;
  }
  line += ", plus " + std::to_string(plus) + ", spare " + std::to_string(spare);
  if (items.worn(kind, i)) line += ", equipped";
  if (kind == EquipmentType::SwordSoul)
    if (const RefSwordsoul* row = t ? t->refSwordsoul.find(i) : nullptr)
      line += ", price " + std::to_string(row->BUY_PRICE) + " of currency " + std::to_string(row->BUY_TYPE);
  return line;
}

/// Whether the kind's panel is one of its own rather than the equipment panel.
bool own_panel(int kind) { return worn_by_flag(kind) || kind == EquipmentType::SecretBook || kind == EquipmentType::AdventurerGrade; }

/// Whether the kind's panel breaks spare copies into material.
bool breaks(int kind) { return kind != EquipmentType::Skin; }

}  // namespace

int print_inventory(eng::Engine& /*e*/, const Words& words) {
  int kind = -1;
  const std::string& word = words.at(0);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), kind);
  if (error != std::errc() || end != word.data() + word.size() || !has_panel(kind)) {
    std::fprintf(stderr, "rividudo: no inventory panel of kind %s\n", word.c_str());
    return 2;
  }
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) {
    std::fprintf(stderr, "rividudo: the lobby has no rules\n");
    return 1;
  }
  const int items = db->max_item_index(kind);
  if (own_panel(kind)) {
    if (worn_by_flag(kind)) {
      int worn = 0;
      for (int i = 1; i <= items; ++i) worn += player_items().worn(kind, i) ? 1 : 0;
      std::printf("inventory %d: %d items, %d owned, %d equipped\n", kind, items, qel->Get_Equipment_Bool_Max_Have(kind), worn);
    } else {
      std::printf("inventory %d: %d items, %d owned, equipped %d\n", kind, items, qel->Get_Equipment_Bool_Max_Have(kind),
                  qel->Get_Equipment_Equiped(kind));
    }
    for (int i = 1; i <= items; ++i) std::printf("%s\n", own_panel_line(*db, *qel, kind, i).c_str());
    return 0;
  }
  std::printf("inventory %d: %d items, %d owned, equipped %d\n", kind, items, qel->Get_Equipment_Bool_Max_Have(kind),
              qel->Get_Equipment_Equiped(kind));
  for (int i = 1; i <= items; ++i) {
    const int rarity = qel->Get_Equipment_Rare(kind, i);
    const int plus = qel->Get_Equipment_Plus(kind, i);
    std::string line = "item " + std::to_string(i) + ": " + (qel->Get_Equipment_Bool(kind, i) ? "owned" : "not owned");
    line += ", plus " + std::to_string(plus) + " / " + std::to_string(DataBaseScript::Get_Max_Plus_Equipment(rarity, kind));
    line += ", spare " + std::to_string(qel->Get_Equipment_Have(kind, i));
    if (qel->Get_Equipment_Equiped(kind) == i) line += ", equipped";
    line += ", upgrade " + std::to_string(db->Get_Price_Upgrade_Eq(plus));
    if (breaks(kind)) {
      const std::array<int, 2> yield = db->Get_Mat_Break_Equipment(kind, rarity);
      line += ", break " + std::to_string(yield[1]) + " of material " + std::to_string(yield[0]);
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

}  // namespace rvd::app::lobby_show
