/*
 * Gathers the player's totals, worn items and adventurer grade and writes them to the lobby and
 * info labels. SetUI_Change is the full refresh and runs five independent redraws, each of which
 * returns early if a rule object it needs is absent. Values are read anew from the record and
 * rules on each redraw and also kept in members next to the labels. The stat pages are separate:
 * on_start and the two arrow methods move through them without refreshing any number.
 */
#include "collection/info/UI_INFOR_EQUIPMENT.hpp"

#include <cstddef>

#include "collection/views/UI_Equipment_Lobby.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<UI_INFOR_EQUIPMENT> UI_INFOR_EQUIPMENT::instance;

namespace {

const eng::Color kRed{1, 0, 0, 1};

/// Entry `i` of a widget list; an empty handle past its end.
template <class W>
eng::Ref<W> at(const std::vector<eng::Ref<W>>& list, int i) {
  // The sign is tested before the cast, since a negative index would become a huge unsigned one.
  // Lists shorter than the loops below therefore never get read past their end.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : eng::Ref<W>{};
}

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

/// A percent bonus: green "+N%" above 0, else `none`.
std::string percent_text(int v, std::string none) {
  // The bracketed codes are label markup for the green colour; a value of 12 gives
  // "[99FF66]+12%[-]".
  return v > 0 ? "[99FF66]+" + int_text(v) + "%[-]" : std::move(none);
}

/// A flat bonus: "+" and a green N above 0, else "+0".
std::string flat_text(int v) { return v > 0 ? "+[99FF66]" + int_text(v) + "[-]" : std::string("+0"); }

}  // namespace

void UI_INFOR_EQUIPMENT::on_created() { instance = this; }

// Only the page visibility is set here; the numbers wait for SetUI_Change.
void UI_INFOR_EQUIPMENT::on_start() { SetUI_Stat_Infor(); }

void UI_INFOR_EQUIPMENT::SetUI_Change() {
  SetUI();
  SetUI_Lobby_Equipment_Datas();
  SetUI_Lobby_Sp_Datas();
  SetUI_Skin_Monster();
  SetUI_Equipments();
}

void UI_INFOR_EQUIPMENT::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataTableManager* texts = DataTableManager::Instance.get();
  if (!db) return;
  const int grade = player_record().Now_Advanturer;
  // Without the text table the caption is empty, but the grade is still drawn.
  const std::string caption = texts ? texts->GetLanguageData(kAdventurerCaptionText) : std::string();
  set_text(Label_Advanturer, caption + " : " + db->Get_String_Advanturer_Grade(grade));
  set_color(Label_Advanturer, db->Get_Color_Advanturer_Grade(grade));
}

void UI_INFOR_EQUIPMENT::SetUI_Lobby_Equipment_Datas() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  // One total feeds both power labels, so the two places cannot disagree.
  Power = qel->Get_Total_Team_Power();
  const std::string power = db->Get_String_Number_Gold(Power);
  set_text(LABEL_POWER, power);
  set_text(Label_Infor_Power, power);
  // Elements count from 1 and index the arrays and label lists directly, leaving entry 0 undrawn.
  for (int e = 1; e <= kElements; ++e) {
    const std::size_t i = idx(e);
    ELE_DAMUP_PER[i] = qel->Get_Total_2_Elemental_ATK_Per(e);
    ELE_HPUP_PER[i] = qel->Get_Total_6_Elemental_Hp_Per(e);
    ELE_DAMUP_PLUS[i] = qel->Get_Total_1_Elemental_ATK_Plus(e);
    ELE_HPUP_PLUS[i] = qel->Get_Total_5_Elemental_Hp_Plus(e);
    ELE_DEFUP_PLUS[i] = qel->Get_Total_3_Elemental_DEF_Plus(e);
    ELE_DEFUP_PER[i] = qel->Get_Total_4_Elemental_DEF_Per(e);
    ELE_ASUP_PER[i] = qel->Get_Total_17_Elemental_Attack_Speed_Per(e);
    // An empty string replaces a zero percent here, because a flat part always follows it in the
    // same label.
    String_Damup_Per[i] = percent_text(ELE_DAMUP_PER[i], "");
    String_Hpup_Per[i] = percent_text(ELE_HPUP_PER[i], "");
    String_Defup_Per[i] = percent_text(ELE_DEFUP_PER[i], "");
    // Attack speed has no flat part, so it needs its own "+0%" to avoid a blank label.
    String_Asup_Per[i] = percent_text(ELE_ASUP_PER[i], "+0%");
    String_Damup_Plus[i] = flat_text(ELE_DAMUP_PLUS[i]);
    String_Hpup_Plus[i] = flat_text(ELE_HPUP_PLUS[i]);
    String_Defup_Plus[i] = flat_text(ELE_DEFUP_PLUS[i]);
    // Percent and flat bonus are joined in one text: 12 and 30 read as +12%+30, while 0 and 0 read
    // as just "+0".
    const std::string atk = String_Damup_Per[i] + String_Damup_Plus[i];
    const std::string hp = String_Hpup_Per[i] + String_Hpup_Plus[i];
    const std::string def = String_Defup_Per[i] + String_Defup_Plus[i];
    // The same text goes to the lobby list and the info list.
    for (const Labels* list : {&Label_Elemental_ATK, &Label_Infor_Elemental_ATK}) set_text(at(*list, e), atk);
    for (const Labels* list : {&Label_Elemental_HP, &Label_Infor_Elemental_HP}) set_text(at(*list, e), hp);
    for (const Labels* list : {&Label_Elemental_DEF, &Label_Infor_Elemental_DEF}) set_text(at(*list, e), def);
    for (const Labels* list : {&Label_Elemental_AS, &Label_Infor_Elemental_AS})
      set_text(at(*list, e), String_Asup_Per[i]);
  }
}

void UI_INFOR_EQUIPMENT::SetUI_Lobby_Sp_Datas() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (int a = 1; a <= kAbilities; ++a) {
    const float value = db->Get_Total_Ab_up(a);
    Ability_Sp_Value[idx(a)] = value;
    // The parts are the name, then the text before and after the value, so the unit comes from the
    // rules.
    const auto parts = db->Get_String_Sp_Data(a);
    set_text(at(Label_Infor_Abup_Names, a), parts[0]);
    set_text(at(Label_Infor_Abup_Value, a), parts[1] + float_text(value) + parts[2]);
    // Green marks an ability with a bonus; zero or below is gray.
    set_color(at(Label_Infor_Abup_Value, a), value > 0 ? db->Get_Color_Green() : db->Get_Color_Gray());
  }
  set_text(LABEL_WEIGHT, int_text(db->Get_Total_13_Weight()));
  set_text(LABEL_REDUCTION, int_text(db->Get_Total_9_Reduction()));
  set_text(LABEL_ACCURACY, float_text(db->Get_Total_8_Hit_Success()) + "%");
  const float evade = db->Get_Total_7_Miss();
  set_text(LABEL_EVADE, float_text(evade) + "%");
  // Evasion turns red once it reaches the maximum given by the rules, so the equal case counts as
  // capped.
  set_color(LABEL_EVADE, evade >= static_cast<float>(db->Get_Max_Miss()) ? kRed : db->Get_Color_Gray_Text());
  // Shows the recovery amount followed by its percent bonus in green.
  set_text(LABEL_POTION_UP, int_text(db->Get_Red_Potion_Recovery()) + "([99FF66]+" +
                                float_text(db->Get_Total_12_Potion_Ability_up()) + "[-]%)");
  set_text(LABEL_GET_ITEM, "+" + float_text(db->Get_Total_11_Get_Item()) + "%");
  set_text(LABEL_GET_GOLD, "+" + float_text(db->Get_Total_10_Get_Gold()) + "%");
  set_text(LABEL_REGIST, float_text(db->Get_Total_14_Regist()) + "%");
  set_text(LABEL_MAGIC_HIT, float_text(db->Get_Total_15_Magic_Hit_Success()) + "%");
  set_text(LABEL_SKILL_COLDTIME, float_text(db->Get_Total_16_Skill_Charge()) + "%");
  set_text(Label_GetExp, "+" + int_text(db->Get_Total_25_Exp_Up()) + "%");
  set_text(Label_Cri_Per, float_text(db->Get_Total_18_Cri_Per()) + "%");
  set_text(Label_Cri_Dam, float_text(db->Get_Total_19_Cri_Dam()) + "%");
  set_text(Label_Double_Per, float_text(db->Get_Total_20_Double_Per()) + "%");
}

void UI_INFOR_EQUIPMENT::SetUI_Skin_Monster() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return;
  const GameData& d = player_record();
  Equiped_Skin = d.Equiped_Skin;
  const std::string skin = qel->Get_Sprite_Name_Equipment(EquipmentType::Skin, Equiped_Skin);
  set_sprite(Sprite_Skin_Icon, skin);
  set_sprite(Sprite_Infor_Skin, skin);
  // Runs over the slots kept here, not the record's list, so a shorter record fills the rest with
  // 0.
  for (int slot = 0; slot < static_cast<int>(Equiped_Mon.size()); ++slot) {
    const std::size_t s = idx(slot);
    Equiped_Mon[s] = s < d.Equiped_0_Mon.size() ? d.Equiped_0_Mon[s] : 0;
    const eng::Ref<eng::ui::Sprite> sprite = at(Sprite_Infor_Mon, slot);
    // An empty slot only hides its sprite; the name is left alone and set again when a monster is
    // worn.
    if (eng::ui::Sprite* shown_sprite = sprite.get()) shown_sprite->set_enabled(Equiped_Mon[s] >= 1);
    if (Equiped_Mon[s] >= 1) set_sprite(sprite, qel->Get_Sprite_Name_Monster_By_PlayerData(Equiped_Mon[s]));
  }
}

void UI_INFOR_EQUIPMENT::SetUI_Equipments() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return;
  // Kinds index the arrays and cells directly from 1 to 19.
  for (int kind = 1; kind <= 19; ++kind) {
    const std::size_t k = idx(kind);
    Get_Equipment_Index[k] = qel->Get_Equipment_Equiped(kind);
    // The plus level belongs to the worn item, so the index has to be read first.
    Get_Equipment_Plus[k] = qel->Get_Equipment_Plus(kind, Get_Equipment_Index[k]);
    if (UI_Equipment_Lobby* cell = at(Lobby_UI_Equipment, kind).get())
      cell->Set_Start_Equipment(kind, Get_Equipment_Index[k], Get_Equipment_Plus[k]);
  }
  const GameData& d = player_record();
  // A pet number below 1 is treated as 0, and a number beyond the level list shows "Lv.0".
  const int pet = d.Equiped_15_Pet > 0 ? d.Equiped_15_Pet : 0;
  Pet_Level = idx(pet) < d.Eq_15_Pet_Level.size() ? d.Eq_15_Pet_Level[idx(pet)] : 0;
  set_text(Label_Pet_Level, "Lv." + int_text(Pet_Level));
}

void UI_INFOR_EQUIPMENT::SetUI_Stat_Infor() {
  // toright_stat_infor stops against this count, so it must be refreshed here if the page list
  // changes.
  max_stat_infor = static_cast<int>(UI_STAT_INFOR.size());
  // Exactly the page whose position equals numb_stat_infor is shown, the others are hidden.
  for (std::size_t p = 0; p < UI_STAT_INFOR.size(); ++p) show(UI_STAT_INFOR[p], static_cast<int>(p) == numb_stat_infor);
}

void UI_INFOR_EQUIPMENT::toright_stat_infor() {
  // The pages do not wrap: with three pages, index 2 is the last and a further press does nothing,
  // not even a click sound.
  if (numb_stat_infor >= max_stat_infor - 1) return;
  ++numb_stat_infor;
  SetUI_Stat_Infor();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void UI_INFOR_EQUIPMENT::toleft_stat_infor() {
  // The left end stops in the same way at page 0.
  if (numb_stat_infor <= 0) return;
  --numb_stat_infor;
  SetUI_Stat_Infor();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

}  // namespace rvd
