/*
 * Turns a slot or row number into the UI component that stands for it, then replays that
 * component's animation, seats a flash on it, or both. The TOEFFECT methods chain these steps, and
 * each step looks its target up for itself. A missing target travels on as a null pointer, which
 * play and flash_on ignore, so the methods between them need no check. Ability and trainer-skill
 * icons are not held here but fetched from the hero screen's panel at each call.
 */
#include "feedback/lobby_fx/UIEF_W_Script.hpp"

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/widgets/EffectCopy.hpp"
#include "lobby/rows/UI_Ability_Manager.hpp"

namespace rvd {

eng::Ref<UIEF_W_Script> UIEF_W_Script::instance;

namespace {

// Name that opens this player's error lines; it is also handed to the shared lookup and effect
// helpers.
constexpr const char* kPlayer = "UIEF_W_Script";

// The two overloads let callers pass a lookup's result straight on, whichever kind of animation
// the list holds. Null means the lookup failed and plays nothing.
void play(eng::ClipPlayer* p) {
  if (p) p->play();
}

void play(UI_MOVE* m) {
  if (m) m->StarAnimation();
}

/// The icon animation of row `i` of one of the hero screen's lists; nullptr (an error line) when
/// the lobby has no such panel, row or icon.
template <class Row>
eng::ClipPlayer* row_icon(std::vector<eng::Ref<Row>> UI_Ability_Manager::*list, int i, const char* name) {
  // Read at each call rather than kept, so a panel created later is picked up.
  const UI_Ability_Manager* panel = UI_Ability_Manager::instance.get();
  if (!panel) {
    eng::log().error(std::string(kPlayer) + ": the scene has no UI_Ability_Manager");
    return nullptr;
  }
  // The list arrives as a pointer to member, so the same code serves both row types and the panel
  // can be checked before its list is touched.
  const Row* row = listed(panel->*list, i, kPlayer, name);
  if (!row) return nullptr;
  // A row without an icon is reported but not returned early: the empty reference on the next line
  // already gives the null that callers expect.
  if (!row->Ani_Icon) report_missing_entry(kPlayer, std::string(name) + " icon", i);
  return row->Ani_Icon.get();
}

}  // namespace

// The player created last takes over the shared reference.
void UIEF_W_Script::on_created() { instance = this; }

void UIEF_W_Script::Make_UI_Effect(int efnum_) {
  // An index for which pick yields no template shows nothing.
  if (eng::TemplateRef t = eng::pick(UI_EFFECT, efnum_)) tap_effect(t, POS_EFFECT, POS_UP, kPlayer);
}

// Takes the base component type so that clip players and UI_MOVE icons can both be targets. The
// target gives only the place; the rotation is that of this player's own object. A missing target
// returns before any template is picked.
void UIEF_W_Script::flash_on(int effect_index_, const eng::Component* target) {
  if (!target) return;
  if (eng::TemplateRef t = eng::pick(FX_UI_2D_UPGRADE, effect_index_))
    flash_at(t, target->obj(), transform().rotation(), kPlayer);
}

eng::ClipPlayer* UIEF_W_Script::ability_icon(int ability_index) const {
  return row_icon(&UI_Ability_Manager::UI_INVENS_ABILITY_UPGRADE_DIV, ability_index, "UI_INVENS_ABILITY_UPGRADE_DIV");
}

eng::ClipPlayer* UIEF_W_Script::trainer_skill_icon(int ability_index) const {
  return row_icon(&UI_Ability_Manager::UI_INVENS_TRAINER_SKILL_DIV, ability_index, "UI_INVENS_TRAINER_SKILL_DIV");
}

// ---- flashes ------------------------------------------------------------------------------------

void UIEF_W_Script::MAKE_UI_EF_MONSTER_TAP(int effect_index_, int slot_) {
  // The lookup runs before flash_on, so a bad slot is noticed there and reaches flash_on as null.
  // The methods below that use listed work the same way.
  flash_on(effect_index_, listed(Ani_Mon_Top_Taps, slot_, kPlayer, "Ani_Mon_Top_Taps"));
}

void UIEF_W_Script::MAKE_UI_EF_MONSTER_PSKILL(int effect_index_, int numb_) {
  flash_on(effect_index_, listed(Ani_Mon_Pskills, numb_, kPlayer, "Ani_Mon_Pskills"));
}

void UIEF_W_Script::MAKE_UI_EF_EQUIPMENT(int effect_index_, int eq_type_) {
  flash_on(effect_index_, listed(Ani_Equip_Item, eq_type_, kPlayer, "Ani_Equip_Item"));
}

void UIEF_W_Script::MAKE_UI_EF_Stat(int effect_index_, int ability_index) {
  flash_on(effect_index_, listed(Ani_Stat_Plus, ability_index, kPlayer, "Ani_Stat_Plus"));
}

void UIEF_W_Script::MAKE_UI_EF_Ability(int effect_index_, int ability_index) {
  flash_on(effect_index_, ability_icon(ability_index));
}

void UIEF_W_Script::MAKE_UI_EF_Trainer_Skill(int effect_index_, int ability_index) {
  flash_on(effect_index_, trainer_skill_icon(ability_index));
}

void UIEF_W_Script::MAKE_UI_EF_MONSTER_Book_Break(int effect_index_) {
  const UI_MOVE* icon = Ani_Book_Monster_Break.get();
  // No return is needed after the error line, because flash_on ignores a null icon.
  if (!icon) eng::log().error("UIEF_W_Script: Ani_Book_Monster_Break is not set");
  flash_on(effect_index_, icon);
}

// ---- animations ---------------------------------------------------------------------------------

void UIEF_W_Script::Play_Animation_UI_Monster_Tap(int slot_) {
  play(listed(Ani_Mon_Top_Taps, slot_, kPlayer, "Ani_Mon_Top_Taps"));
}

void UIEF_W_Script::Play_Animation_UI_Monster_PSkill(int numb_) {
  play(listed(Ani_Mon_Pskills, numb_, kPlayer, "Ani_Mon_Pskills"));
}

void UIEF_W_Script::Play_Animation_UI_Equip(int eq_type_) {
  play(listed(Ani_Equip_Item, eq_type_, kPlayer, "Ani_Equip_Item"));
}

void UIEF_W_Script::Play_Animation_UI_Stat_Up(int index_) {
  play(listed(Ani_Stat_Plus, index_, kPlayer, "Ani_Stat_Plus"));
}

void UIEF_W_Script::Play_Animation_UI_Ability_Up(int ability_index) { play(ability_icon(ability_index)); }

void UIEF_W_Script::Play_Animation_UI_Trainer_Skill_Up(int ability_index) {
  play(trainer_skill_icon(ability_index));
}

// No combined entry below covers potions or eggs; their rows replay an animation without a flash
// from this player.
void UIEF_W_Script::Play_Animation_UI_Potion(int index_) {
  play(listed(Ani_Potion_Item, index_, kPlayer, "Ani_Potion_Item"));
}

void UIEF_W_Script::Play_Animation_UI_Egg(int index_) { play(listed(Ani_Egg_Item, index_, kPlayer, "Ani_Egg_Item")); }

void UIEF_W_Script::Play_Animation_UI_Monster_Book_Break(bool with_next_) {
  // Unlike the book flash, an unset reference is passed over here without an error line.
  play(Ani_Book_Monster_Break.get());
  if (with_next_) play(Ani_Book_Monster_Break_Mat.get());
}

// ---- combined entries ---------------------------------------------------------------------------

void UIEF_W_Script::TOEFFECT_MONSTER_TAP_EQUIP(int slot_, bool with_scale_) {
  // Animation and flash each look up the slot, so with with_scale_ true a missing slot is reported
  // twice. The other combined entries repeat their lookups in the same way.
  if (with_scale_) Play_Animation_UI_Monster_Tap(slot_);
  MAKE_UI_EF_MONSTER_TAP(kEquip, slot_);
}

// The bool comes first here, while the other two-argument entries take it last. Since int and bool
// convert to each other silently, swapped arguments would still compile.
void UIEF_W_Script::TOEFFECT_MONSTER_PSKILL_UPGRADE(bool with_scale_, int numb_) {
  if (with_scale_) Play_Animation_UI_Monster_PSkill(numb_);
  MAKE_UI_EF_MONSTER_PSKILL(kUpgrade, numb_);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_SELECT(int eq_type_, bool with_scale_) {
  if (with_scale_) Play_Animation_UI_Equip(eq_type_);
}

// Shared body of the equipment entries that flash; they differ only in k. For example, a craft
// passes kCraft, so entry 6 of FX_UI_2D_UPGRADE lands on the slot's icon.
void UIEF_W_Script::equipment_effect(int eq_type_, bool with_scale_, int k) {
  if (with_scale_) Play_Animation_UI_Equip(eq_type_);
  MAKE_UI_EF_EQUIPMENT(k, eq_type_);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_UPGRADE(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kUpgrade);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_ADVANCE(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kAdvance);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_BREAK(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kBreak);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_EQUIP(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kEquip);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_UNEQUIP(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kUnequip);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_BUY(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kBuy);
}

void UIEF_W_Script::TOEFFECT_EQUIPMENT_CRAFT(int eq_type_, bool with_scale_) {
  equipment_effect(eq_type_, with_scale_, kCraft);
}

// Stat, ability and trainer-skill upgrades all use kStatUp, entry 12, so changing that template
// changes all three. Buying a trainer skill uses kSkillBuy, entry 11.
void UIEF_W_Script::TOEFFECT_STAT_UPGRADE(int index_, bool with_scale_) {
  if (with_scale_) Play_Animation_UI_Stat_Up(index_);
  MAKE_UI_EF_Stat(kStatUp, index_);
}

void UIEF_W_Script::TOEFFECT_ABILITY_UPGRADE(int index_, bool with_scale_) {
  if (with_scale_) Play_Animation_UI_Ability_Up(index_);
  MAKE_UI_EF_Ability(kStatUp, index_);
}

void UIEF_W_Script::TOEFFECT_Trainer_Skill_UPGRADE(int index_, bool with_scale_) {
  if (with_scale_) Play_Animation_UI_Trainer_Skill_Up(index_);
  MAKE_UI_EF_Trainer_Skill(kStatUp, index_);
}

void UIEF_W_Script::TOEFFECT_Trainer_Skill_BUY(int index_, bool with_scale_) {
  if (with_scale_) Play_Animation_UI_Trainer_Skill_Up(index_);
  MAKE_UI_EF_Trainer_Skill(kSkillBuy, index_);
}

// Passing true replays the material's animation too, but the flash goes on the break icon alone.
// It is the same kBreak template that an equipment break uses.
void UIEF_W_Script::TOEFFECT_MONSTER_Book_Break(bool with_scale_) {
  if (with_scale_) Play_Animation_UI_Monster_Book_Break(true);
  MAKE_UI_EF_MONSTER_Book_Break(kBreak);
}

}  // namespace rvd
