// GameScript_Adv_Battle: the taming phase after the last wave. The monster arrives, the player (or
// the automatic taming) throws an egg or gives up, fruit may complete the monster's combo on the
// way, and the outcome is rolled at the throw. The trainer throws; the flying objects carry the
// outcome and report the end: the tamed egg when it reaches the trainer's hand, the egg on the
// ground when it shows the escape; 3 s after either end comes the result. The phase has no time-out:
// it waits for the player's choice, and the scene's templates and anchors make every throw end in
// one of the two reports.
#include <algorithm>
#include <string>

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "battle/IEquipmentView.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {


/// The trainer's emotes of the phase.
constexpr int kEmoteArrival = 0;
constexpr int kEmoteSuccess = 1;
constexpr int kEmoteFailure = 2;
/// The shown chance never passes 100.
constexpr float kChanceCap = 100;
/// The combo's extra chance, as a share of F.
constexpr float kComboShare = 0.5f;
/// The no-egg message: its language text and seconds on screen.
constexpr int kNoEggText = 218;
constexpr float kNoEggSeconds = 3;
/// The click and error sounds of the buttons, and the taming icon's tap effect.
constexpr int kButtonSound = 0;
constexpr int kTapEffect = 0;

/// Where the taming monster stands: at `Pos_E_Taming`, or at the controller when the scene has none.
eng::Vec3 taming_point(const GameScript_Adv_Battle& battle) {
  return battle.Pos_E_Taming ? battle.Pos_E_Taming->transform().position() : battle.transform().position();
}

}  // namespace

// ---- the arrival and the buttons --------------------------------------------------------------------

eng::Routine GameScript_Adv_Battle::Wait_Taming_Monster() {
  State_Taming = kTamingArriving;
  SETUI_Taming();
  if (GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get())
    manager->State_UI = GameScript_Adv_MMS::kStateTaming;
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_TAMING_MON_FIRST(taming_point(*this), transform().rotation());
  co_await eng::seconds(kTamingMonsterAfter);
  Make_Taming_Monster(GET_MONSTER_INDEX);
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toEmote(kEmoteArrival);
  if (EffectManager* hub = EffectManager::instance.get()) hub->INGAME_DISCOVER_MON_POPUP(GET_MONSTER_INDEX);
  co_await eng::seconds(kTamingChoiceAfter);
  State_Taming = kTamingChoosing;
  SETUI_Taming();
  Check_Auto_Taming();
}

void GameScript_Adv_Battle::Make_Taming_Monster(int INDEX_MON) {
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_TAMING_MON_OUT(INDEX_MON, taming_point(*this), transform().rotation());
}

void GameScript_Adv_Battle::SETUI_Taming() {
  const bool under_way = State_Taming == kTamingUnderWay;
  if (under_way) {
    show(BTN_TAME[0], false);
    show(BTN_TAME[1], true);
  } else if (State_Taming == kTamingChoosing) {
    show(BTN_TAME_BTNS, true);
    show(BTN_TAME[0], true);
    show(BTN_TAME[1], false);
    // Drawn only while shown, as a message to the card would reach it.
    if (IEquipmentView* card = UI_VIEW_TAME_MON && UI_VIEW_TAME_MON->active_in_tree()
                                   ? UI_VIEW_TAME_MON->find<IEquipmentView>()
                                   : nullptr)
      card->SetMonster_InGame_Tame(GET_MONSTER_INDEX);
    else
      eng::log().error("GameScript_Adv_Battle: the taming card has no shown item view to draw monster " +
                       std::to_string(GET_MONSTER_INDEX));
  } else if (State_Taming == kTamingArriving) {
    show(BTN_TAME_BTNS, false);
  }
  // F and E as last computed: by the wave's drops or by the roll at the throw.
  const float chance = Persent_Drop_Monster_Final + Persent_Drop_Monster_Plus_Elemental_Egg;
  Persent_Ins_Tam_End = std::min(chance, kChanceCap);
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!Label_View_Tame_Persent || !db) return;
  Label_View_Tame_Persent->text = float_text(Persent_Ins_Tam_End) + "% (" +
                                  db->Get_String_Color_Persent_Name(Persent_Ins_Tam_End) +
                                  db->Get_String_Persent_Name(chance) + "[-])";
}

void GameScript_Adv_Battle::totouch_taming() {
  if (UIEF_Battle_Script* ui = UIEF_Battle_Script::instance.get()) {
    ui->Make_UI_Effect(kTapEffect);
    ui->Play_Ani_Taming_Icon();
  }
}

// ---- the choice ---------------------------------------------------------------------------------------

bool GameScript_Adv_Battle::Check_Egg_Number_Tame(int egg_index_) const {
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (!manager || egg_index_ < 0 || egg_index_ >= GameScript_Adv_MMS::kEggKinds) return false;
  return manager->Now_Eggs[static_cast<std::size_t>(egg_index_)] > 0;
}

void GameScript_Adv_Battle::Check_Auto_Taming() {
  if (State_Taming != kTamingChoosing || settings::AUTO_TAME.get() != 1) return;
  if (Check_Egg_Number_Tame(Selected_Tame_Egg)) {
    Trainer_Egg();
    return;
  }
  State_Taming = kTamingUnderWay;
  SETUI_Taming();
  Bool_GET_MONSTER = false;
  Taming_Fail_End();
}

void GameScript_Adv_Battle::Trainer_Egg() {
  EffectManager_Click* click = EffectManager_Click::instance.get();
  if (!Check_Egg_Number_Tame(Selected_Tame_Egg)) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (UIEF_Battle_Script* ui = UIEF_Battle_Script::instance.get())
      ui->TextUP_Text(tables ? tables->GetLanguageData(kNoEggText) : std::string(), kNoEggSeconds);
    if (click) click->AudioPlay_Error(kButtonSound);
    return;
  }
  Check_Change_Monster_Taming();
  State_Taming = kTamingUnderWay;
  SETUI_Taming();
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toTaming(Bool_GET_MONSTER, Selected_Tame_Egg);
  if (click) click->AudioPlay_Click(kButtonSound);
}

void GameScript_Adv_Battle::Check_Change_Monster_Taming() {
  // The tutorial's monster keeps its forced success.
  if (Bool_Tutorial_Static || !Bool_TAMING_VIEW_MONSTER) return;
  set_taming_chances();
  Persent_Drop_Monster_Plus_Fruit_Cheat =
      Bool_Drop_Monster_Fruit_Cheat ? Persent_Drop_Monster_Final * kComboShare : 0;
  const float roll = eng::random().range(0.0f, 100.0f);
  Bool_GET_MONSTER = roll <= Persent_Drop_Monster_Final + Persent_Drop_Monster_Plus_Elemental_Egg +
                                 Persent_Drop_Monster_Plus_Fruit_Cheat;
}

void GameScript_Adv_Battle::Trainer_Egg_Giveup() {
  State_Taming = kTamingUnderWay;
  SETUI_Taming();
  Bool_GET_MONSTER = false;
  Taming_Fail_End();
}

bool GameScript_Adv_Battle::Bool_Check_Use_Elemental_Egg(int ele_mon_) const {
  if (GET_MONSTER_INDEX <= 0 || settings::EGG_USE_ON.get() != 0) return false;
  const auto& eggs = DataManager::Instance()->gameData.Egg_Have;
  return ele_mon_ >= 0 && static_cast<std::size_t>(ele_mon_) < eggs.size() &&
         eggs[static_cast<std::size_t>(ele_mon_)] >= 1;
}

// ---- the fruit combo ------------------------------------------------------------------------------------

void GameScript_Adv_Battle::Check_Taming_Cheat() {
  if (string_throw == GET_MONSTER_CHEAT) Bool_Drop_Monster_Fruit_Cheat = true;
}

void GameScript_Adv_Battle::Trainer_Throw_Fruit(int index_) {
  if (index_ < 0 || index_ >= kFruitKinds || Fruit_Have[static_cast<std::size_t>(index_)] < 1) return;
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Throw();
  string_throw += std::to_string(index_);
  Check_Taming_Cheat();
  if (Player_Trainer* trainer = Trainer_Player.get())
    trainer->toThrow_Fruit(index_, Bool_Drop_Monster_Fruit_Cheat);
  --Fruit_Have[static_cast<std::size_t>(index_)];
  if (GameScript_Option_Game* option = GameScript_Option_Game::instance.get()) option->SetUI_Fruit();
}

// ---- the two ends -----------------------------------------------------------------------------------------

void GameScript_Adv_Battle::Taming_Success_End() {
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toEmote(kEmoteSuccess);
  start_routine(Wait_End_Game(), "Wait_End_Game");
  if (EffectManager* hub = EffectManager::instance.get())
    hub->INGAME_GETEQ_POPUP(EquipmentType::Monster, GET_MONSTER_INDEX);
}

void GameScript_Adv_Battle::Taming_Fail_End() {
  if (Player_Trainer* trainer = Trainer_Player.get()) trainer->toEmote(kEmoteFailure);
  start_routine(Wait_End_Game(), "Wait_End_Game");
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_TAMING_MON_BYE(taming_point(*this), transform().rotation());
  if (EffectManager* hub = EffectManager::instance.get()) hub->INGAME_FAIL_POPUP();
}

}  // namespace rvd
