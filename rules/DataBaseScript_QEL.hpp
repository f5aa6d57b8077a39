#pragma once
// DataBaseScript_QEL: the item service of the rules, a scene component without a screen. It holds no
// game state: it reads the save record and the tables anew at every call. When it starts it builds
// the preference keys of the per-slot auto-potion and auto-skill switches; Check_Language_Data caches
// a few words of the current language for the battle and the monster book.

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class DataBaseScript_QEL : public eng::Component {
 public:
  /// The item service of the scene; set when the component is created (a later one replaces it).
  static eng::Ref<DataBaseScript_QEL> instance;

  /// Auto switches exist for this many team slots (0..5).
  static constexpr int kAutoSlots = 6;
  /// Set_Auto_Potion_On / Set_Auto_Skill_On switch on the first this many slots.
  static constexpr int kTutorialSlots = 4;
  /// Entries of String_Potion_Ability.
  static constexpr int kPotionAbilityWords = 10;

  /// Number of monsters the service was laid out for; usually 125 (nothing reads it).
  int MAX_INDEX_MONSTER = 125;
  /// Preference keys of the auto-potion switch per team slot: "AUTOPOTION_0" .. "AUTOPOTION_5" once started.
  std::array<std::string, kAutoSlots> String_Auto_Potion;
  /// Preference keys of the auto-skill switch per team slot: "AUTOSKILL_0" .. "AUTOSKILL_5" once started.
  std::array<std::string, kAutoSlots> String_Auto_Skill;
  /// The trainer's auto-potion key, "AUTOPOTION_TRAINER" once started.
  std::string String_Auto_Potion_Trainer;
  /// The trainer's auto-skill key, "AUTOSKILL_TRAINER" once started.
  std::string String_Auto_Skill_Trainer;
  /// Cached words of the current language (Check_Language_Data): heal, attack speed up, seconds,
  /// cooldown and active chance.
  std::string String_Heal;
  std::string String_AttackSpeedUp;
  std::string String_Sec;
  std::string String_Coldtime;
  std::string String_ActiveChance;
  /// The potion-ability names of the current language (Check_Language_Data).
  std::array<std::string, kPotionAbilityWords> String_Potion_Ability;

  /// Writes 1 under the auto-potion keys of team slots 0..3 and the trainer's (the battle tutorial).
  void Set_Auto_Potion_On();
  /// Writes 1 under the auto-skill keys of team slots 0..3 and the trainer's.
  void Set_Auto_Skill_On();
  /// Refreshes the cached words from the language table in the current language.
  void Check_Language_Data();

  void on_created() override;
  void on_start() override;
};

}  // namespace rvd
