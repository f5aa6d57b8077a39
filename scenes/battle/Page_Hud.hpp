#pragma once
// Page_Hud: the battle's panels and its HUD. The panels are the manager's states (start, fight,
// monster info, pause, the two waits, cleared, game over, taming, the potion panel), hidden until
// the manager shows them, with the wave display and the counters. The HUD: the fight panel holds the
// two HP bars with their labels and the yellow-potion button, the pause panel the playlist button;
// the monster info panel holds the two rows of cards: the middle row (trainer, six party slots, pet)
// with HP, potion and skill state and the action buttons, and the bottom row with experience and the
// automatic-use toggles; the UI effect player flashes the middle row's cards and shows the three
// pop-ups. Every button name is unique in the scene, so a scripted player finds it.
#include <string_view>

#include "engine/core/Obj.hpp"
#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class GameScript_Adv_Battle;
class GameScript_Adv_MMS;
}  // namespace rvd

namespace rvd::names::battle {

// ---- the manager's panels ----
/// The start sequence.
inline constexpr std::string_view kUiStart = "UI_START";
/// The fight.
inline constexpr std::string_view kUiGame = "UI_GAME";
/// The monster info, with the two rows of cards.
inline constexpr std::string_view kUiGameMonsterInfor = "UI_GAME_MONSTER_INFOR";
/// The pause panel.
inline constexpr std::string_view kUiPause = "UI_PAUSE";
/// The wait before the cleared screen.
inline constexpr std::string_view kUiClearWait = "UI_CLEAR_WAIT";
/// The wait before the game-over screen.
inline constexpr std::string_view kUiOverWait = "UI_OVER_WAIT";
/// The cleared screen.
inline constexpr std::string_view kUiClear = "UI_CLEAR";
/// The game-over screen.
inline constexpr std::string_view kUiOver = "UI_OVER";
/// The taming panel.
inline constexpr std::string_view kUiTaming = "UI_TAMING";
/// The potion panel, which both result screens show.
inline constexpr std::string_view kUiPotionShop = "UI_POTION_SHOP";
/// The mode and stage on the start sequence.
inline constexpr std::string_view kLabelModeStage = "Label_Mode_Stage";
/// The mode's colour on the start sequence.
inline constexpr std::string_view kSpriteColorModeStage = "Sprite_Color_Mode_Stage";
/// The mode and stage on the pause panel.
inline constexpr std::string_view kLabelModeStageOption = "Label_Mode_Stage_Option";
/// The mode and stage on the cleared screen.
inline constexpr std::string_view kLabelModeStageClear = "Label_Mode_Stage_Clear";
/// The mode and stage on the game-over screen.
inline constexpr std::string_view kLabelModeStageOver = "Label_Mode_Stage_Over";
/// The wave number.
inline constexpr std::string_view kLabelWaveNumber = "Label_Wave_Number";
/// The row of wave markers, each "Wave_<w>" with its marks active, now and arrow.
inline constexpr std::string_view kPosWaveUi = "Pos_Wave_UI";
/// The monster potions' count.
inline constexpr std::string_view kLabelPotion = "Label_Potion";
/// The green potion's cooldown fill.
inline constexpr std::string_view kSpriteGreenPotion = "Sprite_Green_Potion";
/// The green potion's button face.
inline constexpr std::string_view kSpriteGreenPotionBtn = "Sprite_Green_Potion_Btn";
/// The green potions' count.
inline constexpr std::string_view kLabelGreenPotion = "Label_Green_Potion";
/// The eggs' count.
inline constexpr std::string_view kLabelEgg0 = "Label_Egg_0";
/// The monster info's tabs, by tab 0 and 1.
inline constexpr Numbered kTab{"Tab_"};

// ---- the HUD ----
/// The player side's HP total.
inline constexpr std::string_view kBarPlayer = "Bar_Player";
/// The player side's HP text.
inline constexpr std::string_view kLabelPlayerHp = "Label_Player_Hp";
/// The enemy side's HP total.
inline constexpr std::string_view kBarEnemy = "Bar_Enemy";
/// The enemy side's HP text.
inline constexpr std::string_view kLabelEnemyHp = "Label_Enemy_Hp";
/// The yellow potion (to_yello_potion).
inline constexpr std::string_view kBtnYelloPotion = "BTN_Yello_Potion";
/// The game's video playlist, on the pause panel (toyoutube).
inline constexpr std::string_view kBtnYoutube = "BTN_Youtube";
/// The middle row's trainer card.
inline constexpr std::string_view kCardMiddleTrainer = "Card_Middle_Trainer";
/// The middle row's party cards, by slot 0 to 5.
inline constexpr Numbered kCardMiddleMonster{"Card_Middle_Monster_"};
/// The middle row's pet card.
inline constexpr std::string_view kCardMiddlePet = "Card_Middle_Pet";
/// The bottom row's trainer card.
inline constexpr std::string_view kCardBotTrainer = "Card_Bot_Trainer";
/// The bottom row's party cards, by slot 0 to 5.
inline constexpr Numbered kCardBotMonster{"Card_Bot_Monster_"};
/// The bottom row's pet card.
inline constexpr std::string_view kCardBotPet = "Card_Bot_Pet";
/// A party slot's skill, by slot 0 to 5 (to_mm_skill).
inline constexpr Numbered kBtnSkillMonster{"BTN_Skill_Monster_"};
/// A monster potion for the slot, by slot 0 to 5 (to_mm_potion; locked by level).
inline constexpr Numbered kBtnPotionMonster{"BTN_Potion_Monster_"};
/// The trainer's skill (to_trainer_skill; locked by level).
inline constexpr std::string_view kBtnSkillTrainer = "BTN_Skill_Trainer";
/// The trainer's potion (to_Trainer_Potion; locked by level).
inline constexpr std::string_view kBtnPotionTrainer = "BTN_Potion_Trainer";
/// The pet's attack (to_pet_skill).
inline constexpr std::string_view kBtnSkillPet = "BTN_Skill_Pet";
/// A party slot's automatic skill, by slot 0 to 5.
inline constexpr Numbered kBtnAutoSkill{"BTN_Auto_Skill_"};
/// A party slot's automatic potion, by slot 0 to 5.
inline constexpr Numbered kBtnAutoPotion{"BTN_Auto_Potion_"};
/// The trainer's automatic skill.
inline constexpr std::string_view kBtnAutoSkillTrainer = "BTN_Auto_Skill_Trainer";
/// The trainer's automatic potion.
inline constexpr std::string_view kBtnAutoPotionTrainer = "BTN_Auto_Potion_Trainer";
/// The pet's automatic attack.
inline constexpr std::string_view kBtnAutoSkillPet = "BTN_Auto_Skill_Pet";
/// The UI effect player (UIEF_Battle_Script).
inline constexpr std::string_view kUiefBattleScript = "UIEF_Battle_Script";
/// The information pop-up.
inline constexpr std::string_view kPopupInfor = "Popup_Infor";
/// The trainer's line pop-up.
inline constexpr std::string_view kPopupTrainer = "Popup_Trainer";
/// The gain pop-up.
inline constexpr std::string_view kPopupGetMat = "Popup_Get_Mat";

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the manager's panels, the wave display and the counters under `ui`.
void build_battle_panels(eng::SceneBuilder& b, GameScript_Adv_MMS& m, eng::Obj ui);
/// Builds the HUD into the manager's fight and monster info panels and hands it to the controller.
void build_hud_page(eng::SceneBuilder& b, GameScript_Adv_MMS& m, GameScript_Adv_Battle& battle);

}  // namespace rvd::scene
