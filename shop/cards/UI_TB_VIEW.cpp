#include "shop/cards/UI_TB_VIEW.hpp"

#include <algorithm>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kSecretBookKind = 18;

}  // namespace

void UI_TB_VIEW::on_start() {
  SetUI();
  StartBool = true;
}

void UI_TB_VIEW::on_enabled() {
  if (StartBool) SetUI();
}

void UI_TB_VIEW::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataManager* data = DataManager::Instance();
  if (!db || !data) return;
  const int level = data->gameData.TB_DRAW_LV;
  const int exp = data->gameData.TB_DRAW_EXP;
  const int need = DataBaseScript::Need_Exp_DRAW_TB(level);
  if (level >= db->Max_Draw_Lv_Tb()) {
    set_bar(Bar_Exp, 1);
    set_text(Label_Draw_Lv, "Level MAX");
    set_text(Label_Draw_Exp, "");
  } else {
    set_bar(Bar_Exp, need > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f) : 0);
    set_text(Label_Draw_Lv, "Level " + int_text(level));
    set_text(Label_Draw_Exp, int_text(exp) + " / " + int_text(need));
  }
  const DataTableManager* tables = DataTableManager::Instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  for (int k = 1; k <= kRows; ++k) {
    const auto row = static_cast<std::size_t>(k - 1);
    set_text(Label_Persent_Items[row], float_text(db->Get_Draw_Tb_Persent(k)) + "%");
    const int book = db->Get_TB_INDEX_By_Rare(k, level);
    set_text(Label_No_Items[row], "no." + int_text(book));
    const RefTB* entry = tables ? tables->refTB.find(book) : nullptr;
    const eng::Color colour = db->Get_Color_By_Star(entry ? entry->ITEM_RARE : 1);
    set_color(Sprite_Bg_Items[row], colour);
    set_color(Sprite_Round_Items[row], colour);
    if (qel) set_sprite(Sprite_Icon_Items[row], qel->Get_Sprite_Name_Equipment(kSecretBookKind, book));
  }
  if (const Lobby_Main* lobby = Lobby_Main::instance.get())
    set_text(Label_Now_Have_m148, db->Get_String_Number_Gold(lobby->Now_Material(kDrawMaterial)));
}

}  // namespace rvd
