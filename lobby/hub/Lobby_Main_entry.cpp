// The lobby's character header, the per-kind inventory selection with its one redraw entry, the
// new-item dots, the showcase steps, the entry link ("LOBBY_INVEN") with the review request, and the
// forwarders to rows and books that redraw themselves.
//
// The panels these steps reach (the inventory panels, the showcase, the badges, the books, the
// ability rows) come with their own screens; until each lands, its step here does nothing, at the
// place marked below. A call into a panel of the collection or the shop goes through that panel's
// static `instance`.
#include <cstddef>
#include <string>

#include "battle/trainer/Player_Trainer.hpp"
#include "collection/books/UI_Book_Manager.hpp"
#include "collection/inventory/INVEN_UI_0_TMon.hpp"
#include "collection/inventory/INVEN_UI_15_Pet.hpp"
#include "collection/inventory/INVEN_UI_EQUIPMENTS.hpp"
#include "collection/inventory/INVEN_UI_EQ_13.hpp"
#include "collection/inventory/INVEN_UI_EQ_17.hpp"
#include "collection/inventory/INVEN_UI_EQ_18.hpp"
#include "collection/inventory/INVEN_UI_EQ_19.hpp"
#include "collection/inventory/INVEN_UI_EQ_2_Skin.hpp"
#include "data/record/GameData.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/MessageMap.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/world/Lobby_Trainer_Monster_Manager.hpp"
#include "lobby/rows/UI_Ability_Manager.hpp"

namespace rvd {

using lobby_detail::item_rules;
using lobby_detail::rules;
using lobby_detail::unlock_levels;

namespace {

/// Item kinds (EquipmentType) the entry treats apart.
constexpr int kMonsterKind = 0;
constexpr int kSkinKind = 2;
constexpr int kCharmKind = 13;
constexpr int kSoulKind = 17;
constexpr int kSecretBookKind = 18;
constexpr int kAdventurerKind = 19;
/// Only these charms are looked at for the charm panel's first highlight.
constexpr int kFirstCharm = 1;
constexpr int kLastCharm = 5;
/// The mode-1 stage a player must have cleared before the review request.
constexpr int kReviewStage = 10;
constexpr std::size_t kAdventureMode = 1;

/// The panel (UI_STATE) each "LOBBY_INVEN" value 1..5 opens.
constexpr int kEntryLinkPages[] = {Lobby_Main::kPageEquipment, Lobby_Main::kPagePotionShop, Lobby_Main::kPageMonster,
                                   Lobby_Main::kPagePotionCraft, Lobby_Main::kPageShop};

}  // namespace

void Lobby_Main::SetUI_Infor_Char() {
  const GameData& d = player_record();
  set_text(Label_Char_Lv, "LV." + std::to_string(d.playerLevel));
  const float fraction = static_cast<float>(d.playerExp) / static_cast<float>(DataBaseScript::Need_Exp(d.playerLevel));
  set_text(Label_Char_Exp, rules().View_Persent_Exp_String(fraction) + "%");
  set_bar(Bar_Char_Exp, fraction);
  set_sprite(Sprite_Char_Icon, item_rules().Get_Sprite_Name_Trainer(d.Equiped_Skin));
  set_color(Sprite_Char_Glow_Color, rules().Get_Color_Star(item_rules().Get_Rare_by_trainer_index(d.Equiped_Skin)));
}

void Lobby_Main::Start_Equipment_Equiped() {
  const GameData& d = player_record();
  const DataBaseScript_QEL& qel = item_rules();
  const int team_first = d.Equiped_0_Mon.empty() ? 0 : d.Equiped_0_Mon[0];
  Selected_Eq[kMonsterKind] = team_first > 0 ? team_first : 1;
  for (int type = 1; type < kItemKinds; ++type) Selected_Eq[static_cast<std::size_t>(type)] = qel.Get_Equipment_Equiped(type);
  Selected_Eq[kCharmKind] = 0;
  for (int charm = kFirstCharm; charm <= kLastCharm; ++charm) {
    if (static_cast<std::size_t>(charm) < d.Eq_13_Charm_Bool.size() && d.Eq_13_Charm_Bool[static_cast<std::size_t>(charm)]) {
      Selected_Eq[kCharmKind] = charm;
      break;
    }
  }
  for (const int kind : {kSoulKind, kSecretBookKind, kAdventurerKind})
    if (Selected_Eq[static_cast<std::size_t>(kind)] <= 0) Selected_Eq[static_cast<std::size_t>(kind)] = 1;
  SetUI_Equipments_Script_All();
}

// Each kind's inventory panel redraws itself here (its SetUI_This): the monsters (0), the skins (2),
// the charms (13), the pets (15), the sword souls (17), the secret books (18), the adventurer grades
// (19), and the plain equipment panels of kinds 1, 3..12, 14 and 16, one per kind. A panel that has
// not come with its screen yet has nothing to redraw.
void Lobby_Main::SetUI_Equipments(int type_) {
  if (type_ < 0 || type_ >= kItemKinds) return;
  if (type_ == kMonsterKind) {
    if (INVEN_UI_0_TMon* monsters = INVEN_UI_0_TMon::instance.get()) monsters->SetUI_This();
  } else if (type_ == kSkinKind) {
    if (INVEN_UI_EQ_2_Skin* skins = INVEN_UI_EQ_2_Skin::instance.get()) skins->SetUI_This();
  } else if (type_ == EquipmentType::Pet) {
    if (INVEN_UI_15_Pet* pets = INVEN_UI_15_Pet::instance.get()) pets->SetUI_This();
  } else if (type_ == kCharmKind) {
    if (INVEN_UI_EQ_13* charms = INVEN_UI_EQ_13::instance.get()) charms->SetUI_This();
  } else if (type_ == kSoulKind) {
    if (INVEN_UI_EQ_17* souls = INVEN_UI_EQ_17::instance.get()) souls->SetUI_This();
  } else if (type_ == kSecretBookKind) {
    if (INVEN_UI_EQ_18* books = INVEN_UI_EQ_18::instance.get()) books->SetUI_This();
  } else if (type_ == kAdventurerKind) {
    if (INVEN_UI_EQ_19* grades = INVEN_UI_EQ_19::instance.get()) grades->SetUI_This();
  } else if (INVEN_UI_EQUIPMENTS* panel = INVEN_UI_EQUIPMENTS::instance_of(type_)) {
    panel->SetUI_This();
  }
}

void Lobby_Main::SetUI_Equipments_Script_All() {
  for (int type = 0; type < kItemKinds; ++type) SetUI_Equipments(type);
}

void Lobby_Main::Checked_RedOn_Off(int eq_type) {
  DataBaseScript_QEL& qel = item_rules();
  const bool on = eq_type == kMonsterKind ? qel.Check_Monster_RedOn_All()
                  : eq_type == kSkinKind  ? qel.Check_Trainer_RedOn_All()
                                          : qel.Get_Equipment_RedOn(eq_type);
  if (!on) return;
  qel.ToBool_Equipment_Monster_Trainer_RedOn(eq_type, false);
  // The lobby's badges are recomputed here.
  if (Lobby_UI_Script* badges = Lobby_UI_Script::instance.get()) badges->Check_Red_Icon();
}

// A showcase made after the lobby opened starts its show itself (Lobby_Trainer_Monster_Manager).
void Lobby_Main::Start_Trainer() {
  Lobby_Trainer_Monster_Manager* showcase = Lobby_Trainer_Monster_Manager::instance.get();
  if (!showcase) return;
  if (Player_Trainer* trainer = showcase->Player_Trainer_Script.get()) trainer->tobackward();
  showcase->Make_Rividudos();
}

void Lobby_Main::Chanage_Object_Trainer_Monster() {
  Lobby_Trainer_Monster_Manager* showcase = Lobby_Trainer_Monster_Manager::instance.get();
  if (!showcase) return;
  showcase->Make_Monsters_Go(false);
  showcase->SetOb_Trainer();
  showcase->SetOb_Wp();
  showcase->SetOb_Pet();
}

void Lobby_Main::Check_Start_Open_Inven() {
  const int link = settings::LOBBY_INVEN.get();
  if (link == 0) {
    Check_Review();
    return;
  }
  if (link < 1 || link > static_cast<int>(std::size(kEntryLinkPages))) return;  // kept for its scene
  UI_STATE_ALL = kAllMenu;
  UI_STATE = kEntryLinkPages[link - 1];
  SetUI_ONOFF();
  settings::LOBBY_INVEN.set(0);
}

void Lobby_Main::Check_Review() {
  const GameData& d = player_record();
  const bool cleared = d.Max_Dungeon_Clear.size() > kAdventureMode && d.Max_Dungeon_Clear[kAdventureMode] >= kReviewStage;
  if (d.playerLevel < unlock_levels().LV_REVIEW || !cleared || settings::REVIEWED.get() != 0) return;
  UI_STATE_ALL = kAllReview;
  SetUI_ONOFF();
  settings::REVIEWED.set(1);
}

void Lobby_Main::Open_Potion_Craft() {
  UI_STATE_ALL = kAllMenu;
  UI_STATE = kPagePotionShop;
  SetUI_ONOFF();
}

void Lobby_Main::Select_go_Mon_Slot(int slot) {
  if (!input_gate_open()) return;
  OpenUI();
  UI_STATE = kPageMonster;
  UI_STATE_2_MONSTER = 0;
  SetUI_ONOFF();
  if (INVEN_UI_0_TMon* monsters = INVEN_UI_0_TMon::instance.get()) monsters->totap_slot(slot);
}

void Lobby_Main::SetUI_OnOff_Inven_Skill_Passive() {
  for (const eng::Obj& o : UI_INVENS_SKILL_PASSIVE_DIVS) eng::send(o, "SetUI");
}

void Lobby_Main::SetUI_OnOff_Inven_Skill_Passive2() {
  for (const eng::Obj& o : UI_INVENS_SKILL_PASSIVE2_DIVS) eng::send(o, "SetUI");
}

// Every ability-upgrade row redraws.
void Lobby_Main::SetUI_OnOff_Inven_Hero_Upgrade_Ability() {
  if (UI_Ability_Manager* rows = UI_Ability_Manager::instance.get()) rows->SetUI_UI_Inven_Abilitys();
}

// Every trainer-skill row redraws.
void Lobby_Main::SetUI_OnOff_Inven_Trainer_Skill() {
  if (UI_Ability_Manager* rows = UI_Ability_Manager::instance.get()) rows->SetUI_UI_Inven_Trainer_Skill();
}

void Lobby_Main::SetUI_OnOff_Inven_Books() {
  if (UI_Book_Manager* books = UI_Book_Manager::instance.get()) books->SetUI_OnOff_Inven_Books();
}

}  // namespace rvd
