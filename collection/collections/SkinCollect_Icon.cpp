/*
 * Draws one skin cell. Both setters share draw(), where the owned flag changes only the icon's
 * tint and the first frame's alpha; either one also brings back a cell that DeActive_This hid.
 */
#include "collection/collections/SkinCollect_Icon.hpp"

#include "collection/collections/RowLook.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace look = collection_look;

void SkinCollect_Icon::SETUI_HAVE(int numb) { draw(numb, true); }

void SkinCollect_Icon::SETUI_NOTHAVE(int numb) { draw(numb, false); }

void SkinCollect_Icon::DeActive_This() { show(Ob_Active, false); }

void SkinCollect_Icon::draw(int numb, bool owned) {
  show(Ob_Active, true);
  skin_num = numb;
  const RefSkin* skin = rule_row(&DataTableManager::refSkin, numb);
  // A number without a table row is still drawn, with grade 0.
  Grade_This = skin ? skin->EQ_RARE : 0;
  set_sprite(Sprite_Icon, "c_" + int_text(numb));
  set_color(Sprite_Icon, owned ? look::kWhite : look::kBlack);
  const DataBaseScript* db = look::rules();
  const eng::Color frame = db ? db->Get_Color_Star(Grade_This) : look::kWhite;
  set_color(Sprite_Flame[0], look::with_alpha(frame, owned ? 1.0f : kMissingFrameAlpha));
  // This frame keeps its alpha, so a missing skin still shows its star colour clearly.
  set_color(Sprite_Flame[1], frame);
  set_text(Label_No, look::numbered(numb));
}

}  // namespace rvd
