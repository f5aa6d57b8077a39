#pragma once
// The battle's side tags and the by-name messages its units and attack objects take, with the two
// packets as they travel in a message (a shared array of floats) and the fixed order in which a
// freshly made attack object is loaded.
//
// Messages to battle units (all delivered at once; "required" means a missing receiver is a line in
// the error log):
//   "SET_DAMAGE"               DamagePacket     the attack object just made (trainer, pet)  required
//   "Condition_Hit"            ConditionPacket  either side's unit (trainer skill area)
//   "Condition_Hit_Taming"     ConditionPacket  enemy units only (taming fruit)
//   "GetHeal_by_Trainer_Skill" int hit points   either side's unit (trainer heal skill)
//   "Destory_Stage_End"        none             either side's unit (wave or stage end)      required
//   "Set_Index_Lobby"          int monster      either twin, display only
//   "Set_Depth_Lobby"          int order        player units, display only
//   "Deactive_Level_View"      none             player units, display only
//   "Attack_Fake"              none             player units, display only
#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Template.hpp"
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace rvd {

/// Tag of every unit of the player's side; searches and hits select by it alone.
inline constexpr std::string_view kTagPlayerUnit = "PLAYERMM";
/// Tag of every unit of the enemy side.
inline constexpr std::string_view kTagEnemyUnit = "ENEMYMM";

/// The tag of the units of a side (`player` true: the player's).
constexpr std::string_view side_tag(bool player) { return player ? kTagPlayerUnit : kTagEnemyUnit; }
/// The tag of the units a side's damage hits: the other side's.
constexpr std::string_view target_tag(bool player) { return side_tag(!player); }

/// Names of the by-name messages of the battle units and attack objects.
namespace msg {
inline constexpr std::string_view SET_DAMAGE = "SET_DAMAGE";
inline constexpr std::string_view Condition_Hit = "Condition_Hit";
inline constexpr std::string_view Condition_Hit_Taming = "Condition_Hit_Taming";
inline constexpr std::string_view GetHeal_by_Trainer_Skill = "GetHeal_by_Trainer_Skill";
inline constexpr std::string_view Destory_Stage_End = "Destory_Stage_End";
inline constexpr std::string_view Set_Index_Lobby = "Set_Index_Lobby";
inline constexpr std::string_view Set_Depth_Lobby = "Set_Depth_Lobby";
inline constexpr std::string_view Deactive_Level_View = "Deactive_Level_View";
inline constexpr std::string_view Attack_Fake = "Attack_Fake";
}  // namespace msg

/// A packet as a message carries it. The receiver copies it at once, so the array may be reused.
eng::Shared<float> packet_arg(const DamagePacket& p);
eng::Shared<float> packet_arg(const ConditionPacket& p);
/// The packet a message carried. Every sender passes exactly five (two) numbers; a shorter or
/// missing array reads as zeros past its end, and extra numbers are ignored.
DamagePacket damage_packet_of(const eng::Shared<float>& arg);
ConditionPacket condition_packet_of(const eng::Shared<float>& arg);

/// Makes an attack object from `t` at `pos` with `rot` and loads it in the fixed order: its side
/// (`player`; left out, the object keeps its default, the player's), the hit, then `condition`
/// when one goes with the hit. A template without an IAttack is only made. Returns the object
/// (empty when the template is not set).
eng::Obj launch_attack(eng::TemplateRef t, eng::Vec3 pos, eng::Quat rot, std::optional<bool> player,
                       const DamagePacket& damage, const ConditionPacket* condition = nullptr);

/// Sends "SET_DAMAGE" with `damage` to an attack object made without the interface at hand (the
/// trainer's and the pet's attacks); a missing receiver is a set-up fault and an error line.
void send_damage(eng::Obj attack, const DamagePacket& damage);

}  // namespace rvd
