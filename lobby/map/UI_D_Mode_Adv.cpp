/*
 * Adds the trial's pictures to the base panel's drawing. The stage's record names an enemy
 * trainer, from which both the portrait and the element egg follow, while the grade's picture,
 * number and colour come straight from the stage number.
 */
#include "lobby/map/UI_D_Mode_Adv.hpp"

#include <optional>
#include <string>

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/map/MapKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

namespace {
/// Item kinds of the pictures: a trainer skin, an adventurer grade.
constexpr int kSkinKind = 2;
constexpr int kGradeKind = 19;
}  // namespace

void UI_D_Mode_Adv::draw_names() {
  DungeonPanel::draw_names();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const std::optional<Map_Csv_Data> v = map_kit::stage_vector(MODE, NOW_STAGE);
  // With no rules or no record for the stage, the pictures of the previous draw stay.
  if (!qel || !v) return;
  Enemy_Trainer = map_kit::whole((*v)[map_csv::kEnemyTrainer]);
  Enemy_Elemental = qel->Get_Elemental_by_trainer_index(Enemy_Trainer);
  set_sprite(Sprite_Boss, qel->Get_Sprite_Name_Equipment(kSkinKind, Enemy_Trainer));
  set_sprite(Sprite_Egg, "Egg_" + std::to_string(Enemy_Elemental));
}

void UI_D_Mode_Adv::SetUI_Eqs() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  set_text(Label_No, "no." + std::to_string(NOW_STAGE));
  if (qel) set_sprite(Sprite_Drop_Equipment, qel->Get_Sprite_Name_Equipment(kGradeKind, NOW_STAGE));
  // The number and picture above do not need these rules; only the grade colour does.
  if (!db) return;
  const eng::Color grade = db->Get_Color_Advanturer_Grade(NOW_STAGE);
  set_color(Label_Dungeon_Name, grade);
  for (const auto& bg : Sprite_Drop_Color_Bg) set_color(bg, grade);
}

}  // namespace rvd
