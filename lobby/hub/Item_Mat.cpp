/*
 * Fills one item cell from an integer array received by message. Each handler looks up a rarity or
 * material colour, tints the frame and glow with it, then sets the icon and labels. Equipment and
 * artifacts share the numbering helper, which empties the count a material may have left in a
 * reused cell.
 */
#include "lobby/hub/Item_Mat.hpp"

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Math.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

// Compared exactly with the material colours, so a slightly different gray or white in the rules
// would keep its glow.
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGray{0.5f, 0.5f, 0.5f, 1};

// A null array reads as 0, so the cell draws item 0 instead of failing.
int entry(const eng::Shared<int>& data_, int i) { return data_ ? record_entry(*data_, i) : 0; }

}  // namespace

void Item_Mat::tint(eng::Color color) {
  for (const eng::Ref<eng::ui::Sprite>& part : Sprite_Frame) set_color(part, color);
  set_color(Sprite_Glow, color);
}

void Item_Mat::numbered(int index_) {
  set_text(Label_Numb, "");
  set_text(Label_No, "no." + int_text(index_));
}

void Item_Mat::SetUI_Mat(eng::Shared<int> data_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the rules component the cell keeps its previous look.
  if (!db) return;
  const int material = entry(data_, 0);
  const eng::Color color = db->Get_Color_Material(material);
  tint(color);
  // A common material has no glow.
  if (color == kGray || color == kWhite)
    if (const eng::ui::Sprite* glow = Sprite_Glow.get()) show(glow->obj(), false);
  set_color(Label_Numb, kWhite);
  set_text(Label_Numb, "x" + int_text(entry(data_, 1)));
  set_sprite(Sprite_Icon_Material, "m" + int_text(material));
}

void Item_Mat::SetUI_Equipment(eng::Shared<int> data_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const int index_ = entry(data_, 0);
  // The message carries index before kind, while the lookups below take kind first.
  const int kind = entry(data_, 1);
  set_sprite(Sprite_Icon_Material, qel->Get_Sprite_Name_Equipment(kind, index_));
  tint(db->Get_Color_Star(qel->Get_Equipment_Rare(kind, index_)));
  numbered(index_);
}

void Item_Mat::SetUI_Artipact(eng::Shared<int> data_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const int index_ = entry(data_, 0);
  const RefArtipact* row = rule_row(&DataTableManager::refArtipact, index_);
  // A missing row only warns: the cell still draws, with the colour of rarity 0 and the icon named
  // by the index.
  if (!row) rule_warning("Item_Mat: no artifact row " + int_text(index_));
  tint(db->Get_Color_Star(row ? row->ITEM_RARE : 0));
  set_sprite(Sprite_Icon_Material, "arti_" + int_text(index_));
  numbered(index_);
}

const eng::MessageMap* Item_Mat::message_map() const {
  // Built once and shared by all cells; the strings must match the names the senders use.
  static const auto m = eng::MessageMap::of<Item_Mat>()
                            .on("SetUI_Mat", &Item_Mat::SetUI_Mat)
                            .on("SetUI_Equipment", &Item_Mat::SetUI_Equipment)
                            .on("SetUI_Artipact", &Item_Mat::SetUI_Artipact)
                            .done();
  return &m;
}

}  // namespace rvd
