/*
 * Sets up a player's monster for battle or for the lobby and runs its battle frame. on_created
 * decides between the two once, from the state manager, and a lobby unit gets no condition or
 * potion holders and no frame work. In battle, Set_Depth should come before Set_Index, which loads
 * the stats and lets Set_Data choose the look, the attack objects and the battle totals.
 * Set_Egg_Numb must follow, because it overwrites the fresh HP and skill gauge with those carried
 * from the previous wave.
 */
#include "battle/unit/Player_Rividudo.hpp"

#include <algorithm>
#include <cstddef>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Object_In_Use.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/widgets/IText.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

namespace {

/// The skill gauge of a new unit starts 10 to 30 % full.
constexpr float kGaugeStartLow = 0.1f;
constexpr float kGaugeStartHigh = 0.3f;
/// The trailing bar of the team card falls this much per second.
constexpr float kSlowBarFall = 0.25f;
/// A unit entering a later wave has at least this part of its maximum HP.
constexpr double kCarriedHpFloor = 0.1;

/// An entry of a saved per-monster array; 0 for an index outside it.
template <class A>
int saved_entry(const A& array, int index) {
  // The sign is tested before the cast, so a negative index is never turned into a huge unsigned
  // one.
  return index >= 0 && static_cast<std::size_t>(index) < array.size() ? array[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

Player_Rividudo::Player_Rividudo() {
  Attack_Speed = 0.3f;
  Regist_Per = 5;
  SKILL_P_COLDTIME = 10;
}

const eng::MessageMap* Player_Rividudo::message_map() const {
  // Built on the first call and shared by all player units, so it holds handlers of the class and
  // no state of one unit.
  static const auto m = eng::MessageMap::of<Player_Rividudo>()
                            .on(msg::Set_Index_Lobby, &Player_Rividudo::Set_Index_Lobby)
                            .on(msg::Set_Depth_Lobby, &Player_Rividudo::Set_Depth_Lobby)
                            .on(msg::Deactive_Level_View, &Player_Rividudo::Deactive_Level_View)
                            .on(msg::Attack_Fake, &Player_Rividudo::Attack_Fake)
                            .on(msg::Destory_Stage_End, &Player_Rividudo::Destory_Stage_End)
                            .on(msg::Condition_Hit, &Player_Rividudo::Condition_Hit_Message)
                            .on(msg::GetHeal_by_Trainer_Skill, &Player_Rividudo::GetHeal_by_Trainer_Skill)
                            .done();
  return &m;
}

void Player_Rividudo::on_created() {
  take_body();
  const State_Manager* state = State_Manager::instance.get();
  // Without a state manager the unit counts as a battle unit.
  if (state && state->Bool_Lobby) {
    Bool_Lobby = true;
    return;
  }
  build_condition_holder();
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // Potion effects have a holder of their own beside the condition holder. Without a factory the
  // template is null, and later uses of the holder test it first.
  Condition_Potion_Object = make_holder(factory ? factory->OB_CONDITION_POTION : nullptr, CONDITION_POTION_OB,
                                        EF_CONDITION_POTION.data(), kPotionStates);
  BOOL_CONDITION_POTION.fill(false);
  potion_shown_.fill(false);
}

void Player_Rividudo::on_start() {
  if (!Bool_Lobby) start_routine(Wait_Spawn(), "Wait_Spawn");
}

void Player_Rividudo::on_frame() {
  if (Bool_Lobby) return;
  // A casting unit halts its state machine, while conditions, potions and the skill gauge run on.
  if (!Bool_Is_Skilling) Update_State();
  Update_Condition();
  Update_Potion_States();
  limit_x(kMinX, false);
  Update_Skill_Gauge();
  refresh_hp_bar(Hp_Bar);
  // The trailing bar falls at a fixed rate towards X_SIZE and jumps up at once when X_SIZE is
  // higher. A drop from 1.0 to 0.5 takes 0.5 / 0.25 = 2 seconds to catch up; a last step that goes
  // too far is corrected in the next frame.
  if (X_SIZE < X_SIZE_SLOW)
    X_SIZE_SLOW -= kSlowBarFall * eng::time().delta();
  else
    X_SIZE_SLOW = X_SIZE;
  Update_Potion();
}

void Player_Rividudo::Set_Depth(int depth_) {
  // The body sprite is not touched here; Set_Data applies the stored depth to it. The potion
  // effects go one step higher so that they draw over the body.
  Depth_Sprite = depth_;
  if (Condition_Potion_Object) Condition_Potion_Object->SetDepth(depth_ + 1);
}

void Player_Rividudo::Set_Index(int index_) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataTableManager* tables = DataTableManager::Instance.get();
  const RefRividudo* row = tables ? tables->refRividudo.find(index_) : nullptr;
  // These two are written even when the row is missing; everything after the check then keeps its
  // earlier value.
  Dead_This = false;
  index_this = index_;
  if (!qel || !db || !row) {
    eng::log().error("Player_Rividudo: no monster row " + std::to_string(index_) +
                     "; the unit keeps its template");
    return;
  }
  Grade_This = qel->Get_Grade_by_mon_index(index_);
  Index_Elemental = row->MM_ELE;
  Attack_Speed = row->MM_AS;
  spread_range(row->MM_AT_RANGE);
  Speed = row->MM_MS;

  Damage_my = qel->Get_Total_Damage_MM_Player(index_);
  Hp = qel->Get_Total_Hp_MM_Player(index_);
  // The least HP that Set_Egg_Numb lets the unit carry into a later wave, cut to a whole number:
  // 2005 HP gives 200.
  Hp_10Persent = trunc_to_int(Hp * kCarriedHpFloor);
  Defense = qel->Get_Total_Defense_MM_Player(index_);
  Cri_Per = qel->Get_Total_Cri_Per_MM_Player(index_);
  Cri_Dam = qel->Get_Total_Cri_Dam_MM_Player(index_);
  // Cut to a whole percent because GetDamage compares it with an integer roll: 12.9 counts as 12.
  Dodge_Per = trunc_to_int(qel->Get_Total_Miss_Per_MM_Player(index_));
  Regist_Per = trunc_to_int(qel->Get_Total_Regist_Per_MM_Player(index_));
  TrueDam_Per = 0;
  Attack_Speed_up_float = qel->Get_Total_Attack_Speed_float_Per_MM_Player(index_);
  Skill_Charge_Speed_up_float = qel->Get_Total_Skill_Charge_Speed_float_Per_MM_Player(index_);
  Skill_Damage_up_float = qel->Get_Total_Skill_Damage_Up_float_Per_MM_Player(index_);
  Normal_Attack_Sp_Persent = qel->Get_Total_NormalAttack_Sp_Per_MM_Player(index_);
  Double_Per = qel->Get_Total_Double_Per_MM_Player(index_);
  Get_Dam_Down_End = db->GetData_float_Monster_Get_DamDown(index_);

  Normal_Attack_Sp_Index = row->MM_M_SP_INDEX;
  Normal_Attack_Sp_Time = db->Get_Condition_Duration_Time_by_sp_index(Normal_Attack_Sp_Index);
  Skill_Attack_Sp_Index = row->MM_SKILL_SP_INDEX;
  Skill_Attack_Sp_Time = db->Get_Condition_Duration_Time_by_sp_index(Skill_Attack_Sp_Index);
  SKILL_P_DAMAGE = row->MM_SKILL_VALUE;
  SKILL_P_COLDTIME = row->MM_SKILL_COLDTIME;
  Slash_Index = row->MM_M_SLASH;

  // Needs the charge time set just above. With a charge time of 10 the gauge starts between 1 and
  // 3.
  SKILL_P_STREAM = eng::random().range(kGaugeStartLow, kGaugeStartHigh) * SKILL_P_COLDTIME;
  // Grade 2 and up use the second sprite, the second ranged attack and the high skill; grade 1
  // uses the first set.
  Bool_Revolution = Grade_This > 1;
  Potion_Max_Duration_Time = static_cast<float>(db->Get_Potion_Duration(kRedPotion));
  Potion_Max_Time = static_cast<float>(db->Get_Potion_Coldtime(kRedPotion));
  Potion_Green_Ability_Up_Float = db->Get_Green_Potion_SpdUp();
  Potion_Green_Max_Duration_Time = static_cast<float>(db->Get_Potion_Duration(kGreenPotion));
  Potion_Pupple_Ability_Up_Float = db->Get_Pupple_Potion_DamUp();
  Potion_Pupple_Max_Duration_Time = static_cast<float>(db->Get_Potion_Duration(kPurplePotion));
  Potion_Blue_Ability_Up_Float = db->Get_Blue_Potion_Skill_SpdUp();
  Potion_Blue_Max_Duration_Time = static_cast<float>(db->Get_Potion_Duration(kBluePotion));
  // Zero remaining time on all four, so a unit set up anew starts with no potion time left over.
  Potion_Duration_Time = Potion_Green_Duration_Time = Potion_Pupple_Duration_Time = Potion_Blue_Duration_Time = 0;
  Bool_Is_Skilling = false;
  Bool_Is_Confuse = false;
  // Comes after the stats and condition data are loaded. An enemy passes 1 here; a player unit
  // passes its own skill damage factor.
  fill_packets(Skill_Damage_up_float);
  Set_Data();
  Potion_Ability_Up_Float = qel->Get_Total_Potion_Heal_Per_Up_MM_Player(index_);
}

void Player_Rividudo::Set_Data() {
  // Taken from the fresh HP. HP carried over later by Set_Egg_Numb does not lower this maximum.
  Hp_Max = Hp;
  if (HPBAR_ACTIVE) HPBAR_ACTIVE->set_active(false);
  refresh_hp_bar(Hp_Bar);
  // The look goes first: it sets Type_Revol, which choose_attacks uses as an index, and may
  // replace the sprite that receives the sorting order below.
  choose_look();
  choose_attacks();
  if (sprite) sprite->sorting_order = Depth_Sprite;
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) {
    battle->Max_Hp_Player += Hp_Max;
    battle->Now_Hp_Player += Hp_Max;
  }
}

void Player_Rividudo::choose_look() {
  Type_Revol = Bool_Revolution ? 1 : 0;
  for (std::size_t i = 0; i < Sprite_Revol.size(); ++i)
    if (Sprite_Revol[i]) Sprite_Revol[i]->object().set_active(static_cast<int>(i) == Type_Revol);
  // If the wanted sprite is missing, the unit keeps the one it had, although the loop has already
  // hidden the other entries.
  if (Sprite_Revol[static_cast<std::size_t>(Type_Revol)]) sprite = Sprite_Revol[static_cast<std::size_t>(Type_Revol)];
}

void Player_Rividudo::choose_attacks() {
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (!factory) return;
  if (Melee) {
    // Both looks of a melee unit share one attack object, picked by element; a ranged unit has one
    // per look, picked by monster.
    BIM_NORAML[0] = BIM_NORAML[1] = eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa, Index_Elemental);
  } else {
    BIM_NORAML[0] = eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_0, index_this);
    BIM_NORAML[1] = eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_1, index_this);
  }
  BIM = BIM_NORAML[static_cast<std::size_t>(Type_Revol)];
  SKILL = eng::pick(Bool_Revolution ? factory->OB_RIVIDUDO_SKILL_High : factory->OB_RIVIDUDO_SKILL, index_this);
}

void Player_Rividudo::Set_Egg_Numb(int numb_) {
  Egg_Numb = numb_;
  // The names are built before the early returns, so they exist in a first wave too; number 2
  // gives "AUTOSKILL_2".
  String_Auto_Skill = "AUTOSKILL_" + std::to_string(numb_);
  String_Auto_Potion = "AUTOPOTION_" + std::to_string(numb_);
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (!manager || !manager->Bool_Monster_Saved_Hp_Skcoldtime) return;
  // Only the HP array's length is tested, so the saved skill gauges must have at least as many
  // entries.
  if (numb_ < 0 || static_cast<std::size_t>(numb_) >= manager->Monster_Hp.size()) return;
  const std::size_t slot = static_cast<std::size_t>(numb_);
  // With a floor of 200, a saved 900 stays 900, while a saved 50 or 0 comes back as 200.
  Hp = std::max(manager->Monster_Hp[slot], Hp_10Persent);
  SKILL_P_STREAM = manager->Monster_Skill_Coldtime[slot];
  // Starting from zero makes on_frame set the trailing bar straight to the carried HP instead of
  // letting it sink from full.
  X_SIZE_SLOW = 0;
}

void Player_Rividudo::Set_Index_Lobby(int index_) {
  index_this = index_;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Without the rule tables the unit shows as grade 1 with element 0.
  Grade_This = qel ? qel->Get_Grade_by_mon_index(index_) : 1;
  Index_Elemental = qel ? qel->Get_Elemental_by_mon_index(index_) : 0;
  Bool_Revolution = Grade_This > 1;
  choose_look();
  if (HPBAR_ACTIVE) HPBAR_ACTIVE->set_active(false);
  Set_Lobby_View();
}

void Player_Rividudo::Set_Lobby_View() {
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // The level label is a child of the unit. It needs index_this, so the index is stored before
  // this runs; a monster outside the saved array shows level 0.
  LV_OB = eng::spawn(factory ? factory->OB_LEVEL : nullptr, transform().position(), transform().rotation(),
                     obj());
  IText* level = LV_OB ? LV_OB->find<IText>() : nullptr;
  if (level) level->SetTextData(saved_entry(DataManager::Instance()->gameData.Eq_0_Mon_Level, index_this));
}

void Player_Rividudo::Set_Depth_Lobby(int depth_) {
  Depth_Sprite = depth_;
  // Reaches only the current sprite, so it belongs after Set_Index_Lobby, which may switch to
  // another one and does not apply the depth itself.
  if (sprite) sprite->sorting_order = depth_;
}

void Player_Rividudo::Deactive_Level_View() {
  if (LV_OB) LV_OB->set_active(false);
}

void Player_Rividudo::Attack_Fake() {
  // Plays the gesture alone: no attack object is made and no attack timer changes, so it also
  // works for a lobby unit.
  if (animator) animator->set_trigger("attack");
}

}  // namespace rvd
