/*
 * Builds the preference keys at start, and the two switch methods later write through those stored
 * strings, so calling them before on_start changes no preference. The word cache is separate: it
 * stays empty until Check_Language_Data runs, and it holds copies, so a language change needs
 * another call.
 */
#include "rules/DataBaseScript_QEL.hpp"

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

/// Text ids of the cached words.
constexpr int kTextHeal = 827;
constexpr int kTextAttackSpeedUp = 828;
constexpr int kTextColdtime = 716;
constexpr int kTextSec = 250;
constexpr int kTextActiveChance = 890;

/// Writes 1 under `key`; an unset key (the component has not started yet) writes nothing.
void switch_on(const std::string& key) {
  if (!key.empty()) eng::prefs().set_int(key, 1);
}

}  // namespace

eng::Ref<DataBaseScript_QEL> DataBaseScript_QEL::instance;

void DataBaseScript_QEL::on_created() { instance = this; }

void DataBaseScript_QEL::on_start() {
  for (int i = 0; i < kAutoSlots; ++i) {
    String_Auto_Potion[static_cast<size_t>(i)] = "AUTOPOTION_" + int_text(i);
    String_Auto_Skill[static_cast<size_t>(i)] = "AUTOSKILL_" + int_text(i);
  }
  String_Auto_Potion_Trainer = "AUTOPOTION_TRAINER";
  String_Auto_Skill_Trainer = "AUTOSKILL_TRAINER";
}

void DataBaseScript_QEL::Set_Auto_Potion_On() {
  // Stops at slot 3: slots 4 and 5 have keys too, but their stored switches keep whatever value
  // they had.
  for (int i = 0; i < kTutorialSlots; ++i) switch_on(String_Auto_Potion[static_cast<size_t>(i)]);
  switch_on(String_Auto_Potion_Trainer);
}

void DataBaseScript_QEL::Set_Auto_Skill_On() {
  for (int i = 0; i < kTutorialSlots; ++i) switch_on(String_Auto_Skill[static_cast<size_t>(i)]);
  switch_on(String_Auto_Skill_Trainer);
}

void DataBaseScript_QEL::Check_Language_Data() {
  DataTableManager* t = DataTableManager::Instance.get();
  // Without a table manager every word becomes empty, replacing any text cached earlier.
  auto text = [t](int id) { return t ? t->GetLanguageData(id) : std::string(); };
  String_Heal = text(kTextHeal);
  String_AttackSpeedUp = text(kTextAttackSpeedUp);
  String_Coldtime = text(kTextColdtime);
  String_Sec = text(kTextSec);
  String_ActiveChance = text(kTextActiveChance);
  // Without the rules component this step is skipped and the potion names keep their previous
  // contents, unlike the words above.
  if (DataBaseScript* db = DataBaseScript::instance.get())
    for (int i = 0; i < kPotionAbilityWords; ++i)
      String_Potion_Ability[static_cast<size_t>(i)] = db->Get_String_Potion_Ability_Name(i);
}

}  // namespace rvd
