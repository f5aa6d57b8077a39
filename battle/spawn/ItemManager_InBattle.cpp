/*
 * Turns each request into a copy of a template, then sets the copy up through a message or its
 * number display. The list form of make resolves the index and hands over to the template form, so
 * every copy is spawned in one place. Floating texts must first pass a settings check, and the
 * boss's drops first have their position shifted by a random offset. The taming calls share one
 * handle and go through a single helper, which destroys the held object before storing the new
 * copy.
 */
#include "battle/spawn/ItemManager_InBattle.hpp"

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/widgets/IText.hpp"

namespace rvd {

eng::Ref<ItemManager_InBattle> ItemManager_InBattle::instance;

void ItemManager_InBattle::on_created() { instance = this; }

eng::Obj ItemManager_InBattle::make(eng::TemplateRef t, eng::Vec3 pos_, eng::Quat rot_) {
  return eng::spawn(t, pos_, rot_);
}

eng::Obj ItemManager_InBattle::make(const eng::TemplateList& list, int index_, eng::Vec3 pos_, eng::Quat rot_) {
  // pick() has written the error line for an index outside the list; there is nothing to copy.
  const eng::TemplateRef t = eng::pick(list, index_);
  if (!t) return {};
  return make(t, pos_, rot_);
}

eng::Vec3 ItemManager_InBattle::SetRandomPos_Item(eng::Vec3 pos_) {
  eng::Random& random = eng::random();
  // The spread is centred sideways but only goes upward, so a drop never starts below the caller's
  // point. Draws of 0.25 and 0.5 turn (3, 1, 0) into (3.25, 1.5, 0).
  const float x = random.range(-kDropSpreadX, kDropSpreadX);
  const float y = random.range(0.0f, kDropSpreadY);
  RANDOM_POS_1 = {x, y, 0};
  return pos_ + RANDOM_POS_1;
}

// The stored value runs against the setting's name: 0 answers true and 1 answers false.
bool ItemManager_InBattle::Check_Bool_Sprite_Effect_On() { return settings::effect2d_on.get() <= 0; }

// ---- effects, emotes and trainer skills ----------------------------------------------------------

void ItemManager_InBattle::MAKE_FX_Slash(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(FX_SLASH_MONSTER, index_, pos_, rot_);
}

void ItemManager_InBattle::MAKE_Trainer_Skill(int index_, float skill_value_, bool bool_player_, eng::Vec3 pos_,
                                              eng::Quat rot_) {
  const eng::Obj skill = make(OB_TRAINER_SKILL, index_, pos_, rot_);
  eng::send(skill, "Set_Bool_Player", bool_player_);
  eng::send(skill, "Set_Skill_Data", skill_value_);
}

void ItemManager_InBattle::MAKE_EMOTE(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  make(OB_EMOTE, index_, pos_, rot_);
}

// ---- pickups -------------------------------------------------------------------------------------

void ItemManager_InBattle::MAKE_ITEM_MATERIAL(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  // The battle and lobby pickups are copies of the same template; the message name alone tells the
  // copy which of the two it is.
  eng::send(make(OB_ITEM_MATERIAL, pos_, rot_), "Set_Material", index_);
}

void ItemManager_InBattle::MAKE_ITEM_MATERIAL_LOBBY(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  eng::send(make(OB_ITEM_MATERIAL, pos_, rot_), "Set_Material_Lobby", index_);
}

void ItemManager_InBattle::MAKE_ITEM_GOLD(int numb_, eng::Vec3 pos_, eng::Quat rot_) {
  eng::send(make(OB_ITEM_GOLD, pos_, rot_), "Set_Gold", numb_);
}

void ItemManager_InBattle::MAKE_ITEM_GOLD_LOBBY(eng::Vec3 pos_, eng::Quat rot_) {
  eng::send(make(OB_ITEM_GOLD, pos_, rot_), "Set_Gold_Lobby");
}

void ItemManager_InBattle::MAKE_ITEM_POTION_LOBBY(int potion_index_, eng::Vec3 pos_, eng::Quat rot_) {
  // The potion index is spent on choosing the template and is not sent on, so the copy cannot
  // learn it from this message.
  eng::send(make(OB_ITEM_POTION, potion_index_, pos_, rot_), "Set_Gold_Lobby");
}

void ItemManager_InBattle::MAKE_ITEM_EQUIPMENT(int item_type_, int item_index_, eng::Vec3 pos_, eng::Quat rot_) {
  const eng::Obj item = make(OB_ITEM_EQUIPMENT, SetRandomPos_Item(pos_), rot_);
  // Kind and index travel together in one array, kind first; a receiver has to read them in that
  // order.
  eng::send(item, "Set_Equipment_Type", eng::make_shared_array<int>({item_type_, item_index_}));
}

void ItemManager_InBattle::MAKE_ITEM_ITEMS(int item_type_, eng::Vec3 pos_, eng::Quat rot_) {
  eng::send(make(OB_ITEM_ITEMS, SetRandomPos_Item(pos_), rot_), "Set_Item_Type", item_type_);
}

void ItemManager_InBattle::MAKE_ITEM_ITEMS_BIG(int item_type_, eng::Vec3 pos_, eng::Quat rot_) {
  eng::send(make(OB_ITEM_ITEMS_BIG, SetRandomPos_Item(pos_), rot_), "Set_Item_Type", item_type_);
}

void ItemManager_InBattle::MAKE_ITEM_MON_SOUL(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  eng::send(make(OB_ITEM_MON_SOUL, pos_, rot_), "Set_Soul", index_);
}

// ---- the taming phase ------------------------------------------------------------------------------

eng::Obj ItemManager_InBattle::replace_taming_object(eng::TemplateRef t, eng::Vec3 pos_, eng::Quat rot_) {
  // A template that is missing leaves the shown object in place rather than an empty stage.
  if (!t) {
    eng::log().error("ItemManager_InBattle: no taming-phase template to show");
    return {};
  }
  // The handle is empty until the first taming object is made, hence the test. This step must stay
  // below the template check, or a missing template would clear the stage.
  if (OB_INS_TAMING_MONSTER) eng::destroy(OB_INS_TAMING_MONSTER);
  OB_INS_TAMING_MONSTER = make(t, pos_, rot_);
  return OB_INS_TAMING_MONSTER;
}

void ItemManager_InBattle::MAKE_TAMING_MON_FIRST(eng::Vec3 pos_, eng::Quat rot_) {
  replace_taming_object(OB_MONSTER_TAMING, pos_, rot_);
}

void ItemManager_InBattle::MAKE_TAMING_MON_OUT(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  // The index is resolved before the helper is called, so a bad one returns with the shown object
  // untouched and without the helper adding a second error line.
  const eng::TemplateRef monster = eng::pick(OB_ENEMY_RIVIDUDO, index_);
  if (!monster) return;
  // The message goes to the copy the helper has just returned, not to the object it replaced.
  eng::send(replace_taming_object(monster, pos_, rot_), "Set_Index_Lobby", index_);
}

void ItemManager_InBattle::MAKE_TAMING_MON_BYE(eng::Vec3 pos_, eng::Quat rot_) {
  replace_taming_object(OB_MONSTER_TAMING_BYE, pos_, rot_);
}

// ---- floating numbers and status words -----------------------------------------------------------

void ItemManager_InBattle::make_number(eng::TemplateRef t, int amount, eng::Vec3 pos_, eng::Vec3 up,
                                       eng::Quat rot_) {
  // The lift is added in world space before the rotation is applied to the copy, so a turned
  // number still appears straight above the point: (1, 0, 0) with UPPOS_1 gives (1, 2, 0).
  const eng::Obj number = make(t, pos_ + up, rot_);
  // A template without a digit display still shows, only without its number.
  if (number)
    if (IText* text = number->find<IText>()) text->SetTextData(amount);
}

void ItemManager_InBattle::MAKE_FX_TEXT_DAMAGE(int index_, int dam_, eng::Vec3 pos_, eng::Quat rot_) {
  // make_number does not look at this switch, so each caller has to test it. Testing it before the
  // pick also means that a wrong index writes no error line while the texts are off.
  if (settings::texton1.get() != 0) return;
  if (const eng::TemplateRef t = eng::pick(Sprite_Number_Damage, index_)) make_number(t, dam_, pos_, UPPOS_1, rot_);
}

void ItemManager_InBattle::MAKE_FX_TEXT_DAMAGE_COLOR(int index_, int dam_, eng::Vec3 pos_, eng::Quat rot_) {
  if (settings::texton1.get() != 0) return;
  // The coloured offset is 2.25 against 2 for plain damage, so two numbers made at the same point
  // start 0.25 apart instead of covering each other.
  if (const eng::TemplateRef t = eng::pick(Sprite_Number_Damage_Color, index_))
    make_number(t, dam_, pos_, UPPOS_1_Color, rot_);
}

void ItemManager_InBattle::MAKE_FX_TEXT_HEAL(int heal_, eng::Vec3 pos_, eng::Quat rot_) {
  if (settings::texton1.get() != 0) return;
  // There is a single heal template and so no index to resolve; an unset one yields an empty copy,
  // which make_number skips.
  make_number(Sprite_Number_Heal, heal_, pos_, UPPOS_1, rot_);
}

void ItemManager_InBattle::MAKE_FX_Txt_Etc(int index_, eng::Vec3 pos_, eng::Quat rot_) {
  if (settings::texton1.get() != 0) return;
  // Words carry no number, so they bypass make_number and add their own lift of 2.75, which is
  // 0.75 above a damage number at the same point.
  make(Sprite_TxT_Etc, index_, pos_ + UPPOS_2, rot_);
}

}  // namespace rvd
