// rividudo lobby --show inventory K: every item of kind K as the kind's inventory panel reads it:
// owned or not, the plus with its cap, the spare copies, whether it is equipped, the copies the next
// upgrade costs, and what breaking one copy yields (for the kinds that break).
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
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
         kind == EquipmentType::Pet || kind == EquipmentType::Honor;
}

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
