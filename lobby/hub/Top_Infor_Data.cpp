/*
 * Each time the bar is shown, one pass copies four balances and four potion counts from the save
 * record into the labels. Nothing is cached, so a change in the record appears only after the next
 * SetUI_Enable call. Without the data manager or the rule database the labels keep their old text.
 */
#include "lobby/hub/Top_Infor_Data.hpp"

#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Math.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

/// The material the bar counts beside the currencies.
constexpr int kBarMaterial = 147;

const eng::Color kBelowCapacity{1, 0, 0, 1};
const eng::Color kAtCapacity{0, 1, 0, 1};

}  // namespace

void Top_Infor_Data::on_enabled() { SetUI_Enable(); }

void Top_Infor_Data::SetUI_Enable() {
  const DataManager* owner = DataManager::Instance();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!owner || !db) return;
  const GameData& d = owner->gameData;

  set_text(Label_Gold, db->Get_String_Number_Gold(d.gold));
  set_text(Label_Gem, db->Get_String_Number_Gold(d.gem));
  set_text(Label_Ruby, db->Get_String_Number_Gold(d.ruby));
  set_text(Label_M147, db->Get_String_Number_Gold(record_entry(d.Material_Have, kBarMaterial)));

  const int weight = db->Get_Total_13_Weight();
  for (int k = 0; k < kPotionKinds && static_cast<std::size_t>(k) < Label_Potion.size(); ++k) {
    const eng::Ref<eng::ui::Label>& label = Label_Potion[static_cast<std::size_t>(k)];
    const int owned = record_entry(d.Potion_Have, k);
    // Integer division drops the remainder: a weight of 100 and a potion weight of 30 give 3, so 2
    // owned is drawn red and 3 owned green. At capacity 0, owning none is already green.
    const int capacity = weight / DataBaseScript::Get_Potion_Weight(k);
    set_text(label, int_text(owned) + "/" + int_text(capacity));
    set_color(label, owned < capacity ? kBelowCapacity : kAtCapacity);
  }
}

}  // namespace rvd
