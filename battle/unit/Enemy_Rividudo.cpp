/*
 * Turns a spawned enemy template into a fighting unit or a display monster, and drives its frame.
 * Set_Index fixes the level and multipliers first, then loads the numbers from the table row or
 * the custom fields, picks the skill and attack objects and makes the bar. Set_Data comes last
 * because it copies the finished HP into Hp_Max and the battle's enemy totals. Set_Index_Lobby is
 * the other way in: it raises Bool_NotBattle, which cuts on_frame down to the condition timers.
 */
#include "battle/unit/Enemy_Rividudo.hpp"

#include <string>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/hud/Object_Hp_Bar.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// Wave monsters up to this level have no dodge and half their HP: the first stages stay gentle.
constexpr int kLowLevel = 10;
constexpr float kLowLevelHp = 0.5f;
/// Critical chance and damage of every table monster, percent.
constexpr float kTableCriPer = 5;
constexpr float kTableCriDam = 50;

}  // namespace

Enemy_Rividudo::Enemy_Rividudo() {
  Attack_Speed = 0.5f;
  // GetDamage dodges when this is at least a roll of 1 to 100, so 15 dodges 15 rolls in 100.
  // Neither loader writes it; only the low-level rule in Set_Index does.
  Dodge_Per = 15;
  Regist_Per = 15;
}

const eng::MessageMap* Enemy_Rividudo::message_map() const {
  static const auto m = eng::MessageMap::of<Enemy_Rividudo>()
                            .on(msg::Set_Index_Lobby, &Enemy_Rividudo::Set_Index_Lobby)
                            .on(msg::Destory_Stage_End, &Enemy_Rividudo::Destory_Stage_End)
                            .on(msg::Condition_Hit, &Enemy_Rividudo::Condition_Hit_Message)
                            .on(msg::Condition_Hit_Taming, &Enemy_Rividudo::Condition_Hit_Taming)
                            .on(msg::GetHeal_by_Trainer_Skill, &Enemy_Rividudo::GetHeal_by_Trainer_Skill)
                            .done();
  return &m;
}

void Enemy_Rividudo::on_created() { take_body(); }

void Enemy_Rividudo::on_start() {
  // The display monster passes here too, since it still takes conditions through
  // Condition_Hit_Taming.
  build_condition_holder();
  start_routine(Wait_Spawn(), "Wait_Spawn");
}

void Enemy_Rividudo::on_frame() {
  if (Bool_NotBattle) {
    Update_Condition_Timers();
    return;
  }
  Update_State();
  Update_Condition();
  Update_Skill_Gauge();
  // Comes after the state update, so a position past kMaxX is put back within the same frame.
  limit_x(kMaxX, true);
  refresh_hp_bar(HPBAR_IN ? HPBAR_IN->Hp_Bar : eng::Obj());
}

void Enemy_Rividudo::Set_Depth(int depth_) { Depth_Sprite = depth_; }

void Enemy_Rividudo::Set_Index(int /*mon_number*/, bool Bool_Boss_, float damup_, float hpup_, bool Bool_Skill_on_,
                               float sk_spd_up_) {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  // Without a battle script the level is 1, which also brings the low-level rule below into force.
  Lv_This = battle ? (Bool_Boss_ ? battle->LV_BOSS_MM : battle->LV_MM) : 1;
  Bool_Is_Skilling = false;
  Bool_Is_Confuse = false;
  DAM_UP = damup_;
  HP_UP = hpup_;
  SKILL_CHARGE_UP = sk_spd_up_;
  Boss_Bool = Bool_Boss_;
  float low_level_hp = 1;
  // Level 10 still counts as low, level 11 does not. The dodge is lost by both kinds of monster,
  // but the halved HP is handed only to load_table, so a custom monster keeps its full HP.
  if (Lv_This <= kLowLevel) {
    Dodge_Per = 0;
    low_level_hp = kLowLevelHp;
  }
  const RefRividudo* row = nullptr;
  if (Bool_Rividudo) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    row = tables ? tables->refRividudo.find(Index_Monster) : nullptr;
    // load_table uses both databases unchecked, so this test has to stay ahead of it. On failure
    // the level, multipliers and dodge are already written, but no packets are filled, no bar is
    // made and the battle totals stay as they were.
    if (!row || !DataBaseScript_QEL::instance || !DataBaseScript::instance) {
      eng::log().error("Enemy_Rividudo: no monster row " + std::to_string(Index_Monster) +
                       "; the unit keeps its template");
      return;
    }
    load_table(*row, low_level_hp);
  } else {
    load_custom();
  }
  spread_range(row ? row->MM_AT_RANGE : Custom_AttackRange);
  choose_skill(row, Bool_Skill_on_);
  fill_packets(1);
  make_hp_bar();
  Set_Data();
}

void Enemy_Rividudo::load_table(const RefRividudo& row, float low_level_hp) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  Index_Elemental = row.MM_ELE;
  // The product is cut, not rounded: a table damage of 25 with DAM_UP 1.5 gives 37.5 and is stored
  // as 37.
  Damage_my = trunc_to_int(DAM_UP * static_cast<float>(qel->Get_Damage_By_Lv(Index_Monster, Lv_This)));
  // For example, 400 HP from the table at level 8 with HP_UP 1.5 becomes 400 * 1.5 * 0.5 = 300.
  Hp = qel->Get_Hp_By_Lv(Index_Monster, Lv_This) * HP_UP * low_level_hp;
  Defense = row.MM_DEF;
  Cri_Per = kTableCriPer;
  Cri_Dam = kTableCriDam;
  TrueDam_Per = 0;
  Attack_Speed = row.MM_AS;
  Move_Speed = row.MM_MS;
  Persent_Soul_Drop = db->Get_Persent_Drop_Monsoul(Index_Monster);
  Normal_Attack_Sp_Index = row.MM_M_SP_INDEX;
  Normal_Attack_Sp_Persent = static_cast<float>(row.MM_M_SP_PERSENT);
  Normal_Attack_Sp_Time = db->Get_Condition_Duration_Time_by_sp_index(Normal_Attack_Sp_Index);
  Skill_Attack_Sp_Index = row.MM_SKILL_SP_INDEX;
  Skill_Attack_Sp_Time = db->Get_Condition_Duration_Time_by_sp_index(Skill_Attack_Sp_Index);
}

void Enemy_Rividudo::load_custom() {
  Index_Elemental = Custom_Elemental;
  // The level scaling is static, so a custom monster can be set up without any database instance.
  Damage_my = trunc_to_int(DAM_UP * static_cast<float>(DataBaseScript_QEL::Get_Damage_Up_By_Lv(Custom_Damage, Lv_This)));
  Hp = DataBaseScript_QEL::Get_Hp_Up_By_Lv(Custom_Hp, Lv_This) * HP_UP;
  Defense = Custom_Defense;
  Cri_Per = Custom_Cri_Per;
  Cri_Dam = Custom_Cri_Dam;
  Attack_Speed = Custom_Attack_Speed;
  Move_Speed = Custom_Move_Speed;
  TrueDam_Per = 0;
}

void Enemy_Rividudo::choose_skill(const RefRividudo* row, bool Bool_Skill_on_) {
  // The template's skill numbers go in first and the gauge starts empty; a table row replaces
  // damage and charge time only when the skill is switched on.
  SKILL_P_DAMAGE = SKILL_DAMAGE;
  SKILL_P_COLDTIME = static_cast<float>(SKILL_COLDTIME);
  SKILL_P_STREAM = 0;
  // A custom monster keeps the attack and skill objects of its template.
  if (!row) return;
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (Bool_Skill_on_) {
    if (factory) OB_SKILL = eng::pick(factory->OB_RIVIDUDO_SKILL, Index_Monster);
    SKILL_P_DAMAGE = row->MM_SKILL_VALUE;
    SKILL_P_COLDTIME = row->MM_SKILL_COLDTIME;
  }
  // Independent of the skill switch. A melee attack object is picked by element, a ranged one by
  // monster, so Index_Elemental must be loaded before this.
  if (factory)
    BIM = Melee ? eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa, Index_Elemental)
                : eng::pick(factory->OB_PLAYER_RIVIDUDO_ATTACK_0, Index_Monster);
}

void Enemy_Rividudo::make_hp_bar() {
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (!factory) return;
  HPBAR_INS_OB = eng::spawn(Boss_Bool ? factory->OB_HPBAR_BOSS : factory->OB_HPBAR_NORMAL,
                            transform().position(), transform().rotation(), obj());
  HPBAR_IN = HPBAR_INS_OB ? HPBAR_INS_OB->find<Object_Hp_Bar>() : nullptr;
  // Only the boss bar is given an element and a level.
  if (Boss_Bool && HPBAR_IN) {
    HPBAR_IN->SetElemental(Index_Elemental);
    HPBAR_IN->toLevel_View(Lv_This);
  }
}

void Enemy_Rividudo::Set_Data() {
  // Has to precede the bar refresh and the totals, which need the full HP of this unit.
  Hp_Max = Hp;
  // on_damage_taken shows the bar again, so a blocked or dodged hit leaves it hidden.
  if (HPBAR_IN) HPBAR_IN->toActive_Hp_Bar(false);
  refresh_hp_bar(HPBAR_IN ? HPBAR_IN->Hp_Bar : eng::Obj());
  if (sprite) sprite->sorting_order = Depth_Sprite;
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) {
    // Each run adds the unit's HP again, so a unit should go through Set_Index once.
    battle->Max_Hp_Enemy += Hp_Max;
    battle->Now_Hp_Enemy += Hp_Max;
  }
}

void Enemy_Rividudo::Set_Index_Lobby(int index_) {
  // No HP, damage or packets are loaded here; the unit is for show and only needs its element,
  // sorting order and emote.
  Index_Monster = index_;
  Bool_NotBattle = true;
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    Index_Elemental = qel->Get_Elemental_by_mon_index(index_);
  if (sprite) sprite->sorting_order = Depth_Sprite;
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_EMOTE(0, transform().position(), transform().rotation());
}

}  // namespace rvd
