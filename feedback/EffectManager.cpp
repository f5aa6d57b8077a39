/*
 * Builds feedback popups from templates and hands each copy whatever content it needs, within the
 * call that asked for it. Kinds with a slot go through show_in_slot, which retires the popup there
 * and settles the input gate; the others come straight from make and are not tracked for
 * replacement. Content travels as named messages or, for three popups, through an interface that
 * direct_receiver looks up. The five slots are the state these calls share: two operations naming
 * the same slot replace each other's popup. Only the power-change notice comes later, from a
 * routine that waits before filling its slot.
 */
#include "feedback/EffectManager.hpp"

#include <utility>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/OneShotSound.hpp"
#include "feedback/widgets/Label_Message.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<EffectManager> EffectManager::instance;

namespace {

// Texts and styles of the fixed system messages.
constexpr int kTextNeedLogin = 923;
constexpr int kTextNeedWait = 912;
constexpr int kTextInventoryFull = 214;
constexpr int kTextPower = 397;
constexpr int kStyleNotice = 10;
constexpr int kStyleError = 2;
// Entries of the material, gem and gold toast lists.
constexpr int kOneLine = 0;
constexpr int kFull = 1;
// Entries of the loot toast list.
constexpr int kLootMonster = 0;
constexpr int kLootItem = 1;
// Item kinds of the upgrade effect's picture.
constexpr int kKindMonster = 0;
// Two numberings meet at 0: the battle toasts read kind 0 as a monster, while Make_UIEF_Upgrade
// reads it as a weapon. A kind from one must not be passed to the other.
constexpr int kKindWeapon = 0;
constexpr int kKindShield = 1;

constexpr auto kRequired = eng::Receiver::Required;
// Only "Set_Material" is sent this way; every other message here names its receiver as required.
constexpr auto kOptional = eng::Receiver::Optional;

/// True when a popup in `o`'s hierarchy keeps the input gate closed.
bool holds_input_gate(const eng::Obj& o) {
  // An empty slot lands here and counts as holding nothing, so callers need no check of their own.
  const eng::SceneObject* p = o.get();
  if (!p) return false;
  for (const Label_Message* m : p->find_all<Label_Message>())
    if (m->holds_input_gate()) return true;
  // Goes down depth first and stops at the first holder, so a message label nested deep in a popup
  // counts as much as one at its root.
  for (const eng::Obj& child : p->children())
    if (holds_input_gate(child)) return true;
  return false;
}

// The sign is fixed text, not taken from the value: 20 gives "+20". Meant for gains.
std::string plus_amount(int amount) { return "+" + int_text(amount); }

/// The component through which the hub fills the popup `o` by direct call; nullptr, with an error
/// line naming the popup, when its template lacks one (the popup still shows, empty).
template <class Popup>
Popup* direct_receiver(const eng::Obj& o) {
  // With no object there is nothing to name, so this case returns without an error line; only a
  // popup lacking the component is logged.
  if (!o) return nullptr;
  Popup* p = o->find<Popup>();
  if (!p) eng::log().error("EffectManager: the popup '" + o->name() + "' has nothing to fill");
  return p;
}

/// The two-element {kind, index} array of the card and toast messages.
eng::Shared<int> pair(int a, int b) { return eng::make_shared_array<int>({a, b}); }

}  // namespace

// Assigned without a check, so the hub that started last is the one callers reach.
void EffectManager::on_start() { instance = this; }

eng::Obj EffectManager::make(eng::TemplateRef t) { return eng::spawn_in_place(t); }

void EffectManager::show_in_slot(eng::Obj& slot, eng::TemplateRef t, const Fill& fill) {
  // Must be asked before the destroy and the reassignment below, while the slot still refers to
  // the old popup.
  const bool replaced_held_gate = holds_input_gate(slot);
  if (slot) eng::destroy(slot);
  slot = make(t);
  // Runs once, before this function returns, and also when make gave an empty object. The gate
  // check comes after it, so it judges the new popup with its content already delivered.
  fill(slot);
  // The replaced popup never runs its close, so it cannot open the gate it holds; a modal
  // successor takes the gate over, any other would leave the game locked.
  if (replaced_held_gate && !holds_input_gate(slot)) open_input_gate();
}

void EffectManager::label_in_slot(eng::Obj& slot, eng::TemplateRef t, std::string text) {
  // The lambda captures by reference and moves the text out. That works because show_in_slot calls
  // it exactly once and does not keep it; a second call would send an emptied string.
  show_in_slot(slot, t, [&](eng::Obj o) { eng::send(o, "SetLabelMessage", std::move(text), kRequired); });
}

// ---- system messages ----------------------------------------------------------------------------

void EffectManager::SystemMessage(std::string S_M_String, int ui_index_) {
  label_in_slot(UI_ON_EXIST_TEXT, eng::pick(SystemMessageOb, ui_index_), std::move(S_M_String));
}

void EffectManager::SYS_MSG_NEED_LOGIN() { SystemMessage(rule_text(kTextNeedLogin), kStyleNotice); }

void EffectManager::SYS_MSG_NEED_WAIT() { SystemMessage(rule_text(kTextNeedWait), kStyleNotice); }

void EffectManager::SYS_MSG_INVEN_FULL() { SystemMessage(rule_text(kTextInventoryFull), kStyleError); }

// ---- reward toasts ------------------------------------------------------------------------------

void EffectManager::material_toast(eng::TemplateRef t, std::string text, int mat_index_) {
  show_in_slot(UI_ON_EXIST, t, [&](eng::Obj o) {
    eng::send(o, "SetLabelMessage", std::move(text), kRequired);
    // The icon goes by name, built from the index: material 12 sends "m12".
    eng::send(o, "Set_Material", "m" + int_text(mat_index_), kOptional);
  });
}

void EffectManager::SystemMessage_Get_Material(std::string S_M_String, int mat_index_, int ui_index_) {
  material_toast(eng::pick(SMSG_Material, ui_index_), std::move(S_M_String), mat_index_);
}

void EffectManager::UIPOPUP_GET_MATERIAL_LINE(int mat_index_, int getnumb_) {
  // For example, material 3 with a count of 20 picks entry 0 of SMSG_Material and sends the text
  // "+20" and the icon "m3".
  SystemMessage_Get_Material(plus_amount(getnumb_), mat_index_, kOneLine);
}

void EffectManager::UIPOPUP_GET_MATERIAL_FULL(int mat_index_, int getnumb_) {
  SystemMessage_Get_Material(plus_amount(getnumb_), mat_index_, kFull);
}

void EffectManager::SystemMessage_Get_Material_3(eng::Shared<int> getdata_, int ui_index_) {
  show_in_slot(UI_ON_EXIST, eng::pick(SMSG_Material_3, ui_index_),
               [&](eng::Obj o) { eng::send(o, "Set_Materials", getdata_, kRequired); });
}

void EffectManager::UIPOPUP_GET_MATERIAL_3_LINE(int mat1_index_, int mat1_numb, int mat2_index, int mat2_numb,
                                                int mat3_index, int mat3_numb) {
  // One flat array of six, index before count: materials 1, 2 and 3 with counts 10, 20 and 30
  // travel as {1, 10, 2, 20, 3, 30}. The receiver relies on this order.
  SystemMessage_Get_Material_3(
      eng::make_shared_array<int>({mat1_index_, mat1_numb, mat2_index, mat2_numb, mat3_index, mat3_numb}),
      kOneLine);
}

void EffectManager::SystemMessage_Gems(std::string S_M_String, int ui_index_) {
  label_in_slot(UI_ON_EXIST, eng::pick(SMSG_Gem, ui_index_), std::move(S_M_String));
}

void EffectManager::UIPOPUP_GET_GEM_LINE(int getnumb_) {
  SystemMessage_Gems(plus_amount(getnumb_), kOneLine);
}

void EffectManager::UIPOPUP_GET_GEM_FULL(int getnumb_) { SystemMessage_Gems(plus_amount(getnumb_), kFull); }

void EffectManager::SystemMessage_Golds(std::string S_M_String, int ui_index_) {
  label_in_slot(UI_ON_EXIST, eng::pick(SMSG_Gold, ui_index_), std::move(S_M_String));
}

void EffectManager::UIPOPUP_GET_GOLD_LINE(int getnumb_) {
  SystemMessage_Golds(plus_amount(getnumb_), kOneLine);
}

void EffectManager::UIPOPUP_GET_GOLD_FULL(int getnumb_) { SystemMessage_Golds(plus_amount(getnumb_), kFull); }

void EffectManager::SystemMessage_Ruby(std::string S_M_String, int colornum) {
  label_in_slot(UI_ON_EXIST, eng::pick(SystemMessageOb_Ruby, colornum), std::move(S_M_String));
}

void EffectManager::SystemMessage_GET_OfflineReward(double getgold_) {
  // The amount goes as a raw double, unlike the gold toasts, which receive finished text.
  show_in_slot(UI_ON_EXIST, OB_GET_Offline_Reward,
               [&](eng::Obj o) { eng::send(o, "Set_Get_Gold", getgold_, kRequired); });
}

// ---- popups without a slot ----------------------------------------------------------------------

void EffectManager::SystemMessage_Sp_Reset(std::string S_M_String) {
  // No slot remembers this copy, so a second call does not remove the first toast.
  eng::send(make(SMSG_Sp), "SetLabelMessage", std::move(S_M_String), kRequired);
}

void EffectManager::MAKE_POPUP_ITEMS(int eq_type_, int eq_index, int eq_numb) {
  // The reference is overwritten even when nothing was found, so it never keeps pointing at an
  // earlier popup after a failed call.
  INS_SCRIPT_GET_ITEMS = direct_receiver<ItemGainPopup>(make(SMSG_GET_ITEMS));
  if (ItemGainPopup* popup = INS_SCRIPT_GET_ITEMS.get()) popup->Set_Item_One(eq_type_, eq_index, eq_numb, 0);
}

void EffectManager::UIPOPUP_GET_ITEM_4_FULL(eng::Shared<int> gettype_, eng::Shared<int> getindex_,
                                            eng::Shared<int> getnumb_) {
  const eng::Obj o = make(SMSG_Get_Items_4);
  eng::send(o, "GetData_Item_Type", std::move(gettype_), kRequired);
  eng::send(o, "GetData_Item_Index", std::move(getindex_), kRequired);
  eng::send(o, "GetData_Item_Numb", std::move(getnumb_), kRequired);
}

void EffectManager::UIPOPUP_GETEQ_1X(int eq_type_, int eq_index, bool bool_new_) {
  const eng::Obj o = make(SMSG_GETEQ_1X);
  const eng::Shared<int> item = pair(eq_type_, eq_index);
  eng::send(o, "SetEquipment", item, kRequired);
  // Follows "SetEquipment" and carries the same {kind, index} array. A card that is not new gets
  // no message at all, rather than one saying false.
  if (bool_new_) eng::send(o, "SetNew", item, kRequired);
}

void EffectManager::UIPOPUP_GETEQ_11X(eng::Shared<int> item_type, eng::Shared<int> eq_index,
                                      eng::Shared<bool> bool_new_) {
  // The cards are filled when the indexes arrive, from the kinds and flags sent before them.
  const eng::Obj o = make(SMSG_GETEQ_11X);
  eng::send(o, "Set_eq11x_Type", std::move(item_type), kRequired);
  eng::send(o, "Set_eq11x_Bool", std::move(bool_new_), kRequired);
  eng::send(o, "Get_eq11x_Data", std::move(eq_index), kRequired);
}

void EffectManager::UIPOPUP_GETEQ_55X(eng::Shared<int> item_type, eng::Shared<int> eq_index,
                                      eng::Shared<bool> bool_new_) {
  Script_Ins_55x = direct_receiver<DrawResultsPopup>(make(SMSG_GETEQ_55X));
  DrawResultsPopup* popup = Script_Ins_55x.get();
  // Without a receiver the three lists are dropped here.
  if (!popup) return;
  popup->Set_Eq_Type_55(std::move(item_type));
  popup->Set_Eq_Index_55(std::move(eq_index));
  popup->Set_Eq_Bool_New_55(std::move(bool_new_));
  // Filling is a separate last call here, whereas the eleven-card popup fills itself when its
  // indexes arrive; the two sequences are not interchangeable.
  popup->SetUI_Eq_55x();
}

void EffectManager::UIPOPUP_GET_MONSTER_ADVANCE(int mon_index, int final_grade_) {
  // The pair here is {monster, grade} rather than {kind, index}: monster 7 reaching grade 3 sends
  // {7, 3}.
  eng::send(make(SMSG_GETMON_ADVANCE), "SetMonster_Advance", pair(mon_index, final_grade_), kRequired);
}

void EffectManager::UIPOPUP_SELECTMAP_GET_REWARDS(eng::Shared<int> eq_type_, eng::Shared<int> eq_index_,
                                                  eng::Shared<int> eq_numb_, eng::Shared<bool> Bool_On_) {
  Script_Reward_Pass = direct_receiver<RewardListPopup>(make(SMSG_SELECTMAP_GET_ITEM));
  if (RewardListPopup* popup = Script_Reward_Pass.get())
    popup->SetUI_Items(std::move(eq_type_), std::move(eq_index_), std::move(eq_numb_), std::move(Bool_On_));
}

// Nothing is sent after the spawn: the chosen template is the whole content, as with the tutorial
// pages and the shop offer.
void EffectManager::SystemMessage_IAP_Buy(int numb_) { make(eng::pick(SMSG_IAP, numb_)); }

void EffectManager::SystemMessage_LVUP(int now_lv_) {
  eng::send(make(SMSG_LVUP), "GetNum_", now_lv_, kRequired);
}

void EffectManager::SystemMessage_Tuto_View(int numb_) { make(eng::pick(SMSG_TUTO, numb_)); }

void EffectManager::SystemMessage_IAP_ADS_View() { make(SMSG_IAP_ADS); }

void EffectManager::SystemMessage_Tuto_View_InGame(int numb_) { make(eng::pick(SMSG_TUTO_INGAME, numb_)); }

void EffectManager::Make_UIEF_Upgrade(int plus_, bool success_, int item_type, int item_index_) {
  const eng::Obj o = make(UIEF_UPGRADE);
  eng::send(o, "toplus", plus_, kRequired);
  eng::send(o, "tosuccess", success_, kRequired);
  // The kind decides which message carries the index. A kind other than 0 or 1 sends neither,
  // leaving just the level and the outcome.
  if (item_type == kKindShield)
    eng::send(o, "toshield", item_index_, kRequired);
  else if (item_type == kKindWeapon)
    eng::send(o, "toweapon", item_index_, kRequired);
}

// ---- battle toasts ------------------------------------------------------------------------------

void EffectManager::INGAME_GETEQ_POPUP(int eq_type_, int eq_index) {
  // Only the template choice folds the kinds together; the message keeps the real one. Kind 2 with
  // index 5 uses entry 1 and still sends {2, 5}.
  const int entry = eq_type_ == kKindMonster ? kLootMonster : kLootItem;
  show_in_slot(INS_OB_INGAMEPOPUP, eng::pick(SMSG_INGAME_GET_EQ, entry),
               [&](eng::Obj o) { eng::send(o, "SetEquipment", pair(eq_type_, eq_index), kRequired); });
}

void EffectManager::INGAME_DISCOVER_MON_POPUP(int eq_index) {
  // Has its own slot, so a discovery and a loot toast can be on screen together.
  show_in_slot(INS_OB_INGAMEPOPUP_DISCOVER, SMSG_INGAME_DISCOVER_MON,
               [&](eng::Obj o) { eng::send(o, "SetEquipment", pair(kKindMonster, eq_index), kRequired); });
}

void EffectManager::INGAME_FAIL_POPUP() { make(SMSG_INGAME_FAIL); }

// ---- power-change notice ------------------------------------------------------------------------

void EffectManager::LOBBY_POWER_CHANGE_POPUP(int power, int up_power) {
  // Read when the change is reported, not when the notice appears: switching the setting during
  // the delay does not stop a notice already started.
  if (settings::popup_power.get() != 0) return;
  start_routine(show_power_change(pair(power, up_power)), "show_power_change");
}

eng::Routine EffectManager::show_power_change(eng::Shared<int> power_) {
  // The caller continues while this waits. The array is a by-value parameter, so the routine keeps
  // its own handle to it, and the notice shows the numbers from the time of the call.
  co_await eng::seconds(kPowerNoticeDelay);
  label_in_slot(INS_OB_LOBBYPOPUP, SMSG_POWER_UPDOWN, power_notice((*power_)[0], (*power_)[1]));
}

std::string EffectManager::power_notice(int power, int up_power) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without a database component the amount falls back to plain digits.
  const auto amount = [db](int v) { return db ? db->Get_String_Number_Gold(v) : int_text(v); };
  std::string text = rule_text(kTextPower) + " : " + amount(power);
  // A loss brings its own minus sign, so none is added; with plain digits, a change of -50 ends in
  // "(-50)" inside the red tag. A change of 0 also takes this branch, while a gain of 50 gets an
  // explicit plus and the green tag below.
  if (up_power <= 0) return text + " [FF0000](" + amount(up_power) + ")[-]";
  return text + " [99FF66](+" + amount(up_power) + ")[-]";
}

// ---- sounds -------------------------------------------------------------------------------------

void EffectManager::AudioPlay(int AN) { play_one_shot(Audio_This.get(), AudioSound_, AN, *this); }

// Shares the audio source with AudioPlay; only the clip list differs, so the same number names a
// different sound in each.
void EffectManager::AudioPlay_Click(int AN) { play_one_shot(Audio_This.get(), SFX_Button_Click, AN, *this); }

}  // namespace rvd
