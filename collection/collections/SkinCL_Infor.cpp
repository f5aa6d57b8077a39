/*
 * Fills the collection summary page. Showing the page and pressing a tab both lead to
 * SetUI_Collection, which marks the chosen tab and passes Collection_Type to SETUI_ALLCL for the
 * bonus lines and the active count. Each draw asks the rules again; without them the page keeps
 * its previous picture.
 */
#include "collection/collections/SkinCL_Infor.hpp"

#include <cstddef>
#include <string>

#include "collection/collections/RowLook.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace look = collection_look;

void SkinCL_Infor::SetUI_Collection() {
  const DataBaseScript* db = look::rules();
  if (!db) return;
  // A tab's position in the list is its collection kind, so the order of Sprite_Tap matters.
  for (std::size_t t = 0; t < Sprite_Tap.size(); ++t)
    set_sprite(Sprite_Tap[t], db->Get_String_Btn_Tap_On_Off(static_cast<int>(t) == Collection_Type));
  SETUI_ALLCL(Collection_Type);
}

void SkinCL_Infor::totap(int index) {
  // The kind is stored first because the redraw reads it from the field.
  Collection_Type = index;
  SetUI_Collection();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void SkinCL_Infor::SETUI_ALLCL(int Type) {
  const DataBaseScript* db = look::rules();
  if (!db) return;
  const DataBaseScript::CollectionBonus totals = db->Get_All_Collection_Data(Type);
  max_collection = db->Get_Max_Index_Collection(Type);
  now_collection = db->Get_Now_Have_Collection(Type);

  int count = 0;
  for (int a = 1; a <= kLastListed; ++a) {
    const std::size_t at = static_cast<std::size_t>(a);
    const eng::Obj line = at < Label_Datas.size() ? Label_Datas[at].object() : eng::Obj();
    if (totals[at] <= 0) {
      show(line, false);
      continue;
    }
    show(line, true);
    if (line) {
      // Placed by the number of lines shown so far, not by ability, so skipped bonuses leave no
      // gap. The line with count 20 goes to column 1, row 1: x 340, y -35.
      const float x = static_cast<float>(count / kLinesPerColumn) * kColumnStep;
      const float y = static_cast<float>(count % kLinesPerColumn) * kLineStep;
      line->transform().set_local_position({x, y, 0});
    }
    set_text(Label_Datas[at], db->Get_String_Skin_Collection_Data(a, totals[at]));
    set_color(Label_Datas[at], look::kGreen);
    ++count;
  }

  // A kind without entries reads 0 of 0 with an empty bar rather than a share of nothing.
  Float_Bar_Collection =
      max_collection > 0 ? static_cast<float>(now_collection) / static_cast<float>(max_collection) : 0.0f;
  set_text(Label_Collection_Numb, int_text(now_collection) + " / " + int_text(max_collection));
  // With 3 of 12 active the bar gets 0.25; bar_fill's least value is not applied here.
  set_bar(Bar_Collection, Float_Bar_Collection);
  set_text(Label_Collection_Persent, db->View_Persent_Exp_String(Float_Bar_Collection) + "%");
}

}  // namespace rvd
