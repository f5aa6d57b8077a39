/*
 * Builds the widgets of the battle's result and stores references to them in the manager, which
 * fills them later. Small helpers each make one kind of cell, card or statistic, and
 * build_result_page places them under two of the manager's panels. Stars, items, materials and
 * experience cards go into the cleared screen, the statistics rows into the potion panel. Both
 * panels must already be set on the manager, since they are used as parents. The order in which
 * cells are stored matters, because the manager holds them by index.
 */
#include "scenes/battle/Page_Result.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Lobby.hpp"
#include "battle/results/Result_UI_Equipmnet.hpp"
#include "battle/results/Result_UI_Material.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::battle;
using MMS = GameScript_Adv_MMS;

constexpr int kStars = 3;
/// The stars stand 80 apart; the statistics rows 60 apart.
constexpr float kStarStep = 80;
// Negative, so each further row has a lower y: slots 0 to 3 stand at 0, -60, -120 and -180.
constexpr float kRowStep = -60;
/// The result cards stand 130 apart, the trainer's first, under the stars; a card's star row holds
/// a star for each rarity step up to the highest, 7.
constexpr float kCardStep = 130;
constexpr float kCardsY = -140;
constexpr int kCardStars = 7;
// Seven stars span 6 * 13.25 = 79.5 from first to last, which fits within the 130 between two
// cards. A larger step or more stars has to be checked against kCardStep.
constexpr float kCardStarStep = 13.25f;

using kit::ui_bar;
using kit::ui_label;
using kit::ui_sprite;

/// An item cell showing a currency: its icon and its amount label.
eng::Obj currency_cell(eng::SceneBuilder& b, eng::Obj items, std::string_view name, const std::string& icon,
                       eng::Ref<eng::ui::Label>& amount) {
  // The cell starts hidden, and its icon and label go with it, so showing the cell is enough to
  // show both. The label is handed back through `amount`, straight into the manager's field.
  const eng::Obj cell = b.object(name, items, false);
  ui_sprite(b, "Icon", cell, icon);
  amount = ui_label(b, "Label_Amount", cell);
  return cell;
}

/// An item cell showing a drop: icon, frames, number, rarity, the new mark; the monster's cell has a
/// level label, the soul cell its soul icon and count.
eng::Obj drop_cell(eng::SceneBuilder& b, eng::Obj items, std::string_view name,
                   eng::Ref<Result_UI_Equipmnet>& out, bool level, bool soul) {
  const eng::Obj cell = b.object(name, items, false);
  Result_UI_Equipmnet& c = b.add<Result_UI_Equipmnet>(cell);
  c.Sprite_Frame = {ui_sprite(b, "Frame_0", cell, "result_frame_0"),
                    ui_sprite(b, "Frame_1", cell, "result_frame_1")};
  c.Sprite_Equipmnet = ui_sprite(b, "Sprite_Equipmnet", cell, "");
  c.Sprite_Glow_New = ui_sprite(b, "Sprite_Glow_New", cell, "result_glow_new");
  c.Label_No = ui_label(b, "Label_No", cell);
  c.Label_Rare = ui_label(b, "Label_Rare", cell);
  c.OB_NEW = b.object("OB_NEW", cell, false);
  b.add<eng::ui::Sprite>(c.OB_NEW).sprite_name = "result_new";
  // These parts exist just in the cells that ask for them. In a cell built without the flag the
  // matching fields stay unassigned, so code shared by all drop cells must not count on them.
  if (level) c.Label_Set_Level = ui_label(b, "Label_Set_Level", cell);
  if (soul) {
    c.Sprite_Icon_Soul = ui_sprite(b, "Sprite_Icon_Soul", cell, "");
    c.Label_Get_Soul_Numb = ui_label(b, "Label_Get_Soul_Numb", cell);
  }
  out = &c;
  return cell;
}

// Builds a material cell, hidden at first, with its two frames, picture and count. It returns the
// cell's component rather than its object, so the caller keeps a list of components and reaches
// the object through them.
eng::Ref<Result_UI_Material> material_cell(eng::SceneBuilder& b, eng::Obj items, int i) {
  const eng::Obj cell = b.object(n::kMaterial(i), items, false);
  Result_UI_Material& c = b.add<Result_UI_Material>(cell);
  c.Sprite_Frame = {ui_sprite(b, "Frame_0", cell, "result_frame_0"),
                    ui_sprite(b, "Frame_1", cell, "result_frame_1")};
  c.Sprite_Mat = ui_sprite(b, "Sprite_Mat", cell, "");
  c.Label_Numb = ui_label(b, "Label_Numb", cell);
  return &c;
}

/// A result card: the filled and the empty face, the element icon, the two rings, the portrait, the
/// star row and the level; with `exp` also the experience text, the gain, the bar before the battle,
/// the yellow bar after it and the level-up mark, hidden until the card shows it.
eng::Ref<UI_Mon_Lobby> result_card(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, bool exp) {
  const eng::Obj card = b.object(name, parent);
  UI_Mon_Lobby& c = b.add<UI_Mon_Lobby>(card);
  // The two faces are siblings, the filled one shown and the empty one hidden. Everything else on
  // the card hangs under the filled face, so switching that one object hides or shows the whole
  // content.
  c.OB_ACTIVE = b.object("OB_ACTIVE", card);
  c.OB_DEACTIVE = b.object("OB_DEACTIVE", card, false);
  b.add<eng::ui::Sprite>(c.OB_DEACTIVE).sprite_name = "card_empty";
  const eng::Obj face = c.OB_ACTIVE;
  c.Sprite_Round_Color = {ui_sprite(b, "Sprite_Round_Color_0", face, "card_ring_0"),
                          ui_sprite(b, "Sprite_Round_Color_1", face, "card_ring_1")};
  c.Sprite_Icon_Monster = ui_sprite(b, "Sprite_Icon_Monster", face, "");
  c.Sprite_Elemental = ui_sprite(b, "Sprite_Elemental", face, "");
  const eng::Obj stars = b.object("Grade_Star", face);
  Set_Star_Grade& row = b.add<Set_Star_Grade>(stars);
  for (int i = 0; i < kCardStars; ++i) {
    const eng::Ref<eng::ui::Sprite> star = ui_sprite(b, "Star_" + std::to_string(i), stars, "");
    // Star i stands at i * 13.25, so the list runs from left to right and index 0 is the leftmost
    // star.
    star->obj()->transform().set_local_position({static_cast<float>(i) * kCardStarStep, 0, 0});
    row.Sprite_Star.push_back(star);
  }
  c.Grade_Star = &row;
  c.Label_Lv = ui_label(b, "Label_Lv", face);
  // Records whether the experience widgets below were built. The flag and the widgets must agree:
  // without `exp` the experience fields stay unassigned.
  c.Bool_With_Exp = exp;
  if (exp) {
    c.Label_Exp = ui_label(b, "Label_Exp", face);
    c.Label_Exp_Plus = ui_label(b, "Label_Exp_Plus", face);
    c.Bar_Exp = ui_bar(b, "Bar_Exp", face, "card_bar_exp");
    c.Bar_Exp_Yello = ui_bar(b, "Bar_Exp_Yello", face, "card_bar_exp_yello");
    c.OB_LEVELUP = b.object("OB_LEVELUP", face, false);
    b.add<eng::ui::Sprite>(c.OB_LEVELUP).sprite_name = "card_levelup";
  }
  return &c;
}

/// One statistic of a slot's row: the value, the bar of its share and the share in percent.
void statistic(eng::SceneBuilder& b, eng::Obj row, const std::string& name, eng::Ref<eng::ui::Label>& value,
               eng::Ref<eng::ui::ProgressBar>& bar, eng::Ref<eng::ui::Label>& percent) {
  // The name is the common stem of the three objects and of the bar's look. "Infor_Heal" gives
  // Label_Infor_Heal, Bar_Infor_Heal with the look result_bar_Infor_Heal, and
  // Label_Infor_Heal_Persent.
  value = ui_label(b, "Label_" + name, row);
  bar = ui_bar(b, "Bar_" + name, row, "result_bar_" + name);
  percent = ui_label(b, "Label_" + name + "_Persent", row);
}

}  // namespace

// Meant to run once per manager: the stars and material cells are appended to its lists, so a
// second call would add a second set behind the first.
void build_result_page(eng::SceneBuilder& b, GameScript_Adv_MMS& m) {
  const eng::Obj stars = b.object(n::kStars, m.UI_CLEAR);
  for (int i = 0; i < kStars; ++i) {
    const eng::Obj star = b.object("Star_" + std::to_string(i), stars, false);
    // The stars stand at x 0, 80 and 160, and are stored in that order.
    star->transform().set_local_position({static_cast<float>(i) * kStarStep, 0, 0});
    b.add<eng::ui::Sprite>(star).sprite_name = "star_clear";
    m.OB_STAR_CLEAR.push_back(star);
  }

  const eng::Obj items = b.object(n::kGetItems, m.UI_CLEAR);
  // Made ahead of the list because this cell gets a second label, the bonus, which needs the cell
  // as its parent.
  const eng::Obj gold = currency_cell(b, items, n::kItemGold, "Icon_Gold", m.Label_Get_Gold);
  m.Label_Get_Gold_Plus_Passive = ui_label(b, "Label_Get_Gold_Plus_Passive", gold);
  // A cell's place in this list is its index, from 0 for gold to 7 for the soul pieces. The calls
  // also fill the manager's label and drop fields as they run, and a braced list evaluates them
  // from left to right, so the objects are created in the same order.
  m.OB_GETITEMS = {
      gold,
      currency_cell(b, items, n::kItemRuby, "Icon_Ruby", m.Label_Get_Ruby),
      currency_cell(b, items, n::kItemBCoin, "Icon_Bcoin", m.Label_Get_BCoin),
      currency_cell(b, items, n::kItemExpStone, "Icon_ExpStone", m.Label_Get_ExpStone),
      drop_cell(b, items, n::kItemMonster, m.OB_GETEQ_MONSTER, true, false),
      drop_cell(b, items, n::kItemEq1, m.OB_GETEQ_EQ1, false, false),
      drop_cell(b, items, n::kItemEq2, m.OB_GETEQ_EQ2, false, false),
      drop_cell(b, items, n::kItemSoul, m.OB_GETEQ_MONSTER_SOUL, false, true),
  };
  // Cell i is appended at index i, so the list index matches the number in the object's name as
  // long as the list was empty before.
  for (int i = 0; i < MMS::kResultCells; ++i) m.OB_GETMATS.push_back(material_cell(b, items, i));

  const eng::Obj cards = b.object(n::kResultCards, m.UI_CLEAR);
  // Moves the whole row at once, so the cards below need just an x of their own.
  cards->transform().set_local_position({0, kCardsY, 0});
  m.Result_UI_Trainer = result_card(b, n::kResultUiTrainer, cards, true);
  for (int i = 0; i < MMS::kFightingSlots; ++i) {
    const eng::Ref<UI_Mon_Lobby> card = result_card(b, n::kResultUiMonster(i), cards, true);
    card->Mon_Number = i;
    // The trainer's card keeps x 0, so the slots are shifted by one: slot 0 stands at 130 and slot
    // 3 at 520.
    card->obj()->transform().set_local_position({static_cast<float>(i + 1) * kCardStep, 0, 0});
    // Stored by index rather than appended, so the manager's field must already have room for
    // kFightingSlots entries.
    m.Result_UI_Monster[static_cast<std::size_t>(i)] = card;
  }

  const eng::Obj infor = b.object(n::kResultInfor, m.UI_POTION_SHOP);
  for (int i = 0; i < MMS::kFightingSlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const eng::Obj row = b.object(n::kRow(i), infor);
    row->transform().set_local_position({0, static_cast<float>(i) * kRowStep, 0});
    // Each row uses the same card name, so a card is told apart by its row or by Mon_Number. It is
    // built without the experience widgets, as the row shows battle statistics instead.
    const eng::Ref<UI_Mon_Lobby> card = result_card(b, "Result_UI_Monster_Infor", row, false);
    card->Mon_Number = i;
    m.Result_UI_Monster_Infor[k] = card;
    // Index k is the fighting slot in every one of these arrays, so a slot's value, bar and
    // percentage share one index with its card.
    statistic(b, row, "Infor_Attack_Damage", m.Label_Infor_Attack_Damage[k], m.Bar_Infor_Attack_Damage[k],
              m.Label_Infor_Attack_Damage_Persent[k]);
    statistic(b, row, "Infor_Hitted_Damage", m.Label_Infor_Hitted_Damage[k], m.Bar_Infor_Hitted_Damage[k],
              m.Label_Infor_Hitted_Damage_Persent[k]);
    // The bar's field is spelled Bar_IInfor_Heal, while the object made from the stem is named
    // Bar_Infor_Heal.
    statistic(b, row, "Infor_Heal", m.Label_Infor_Heal[k], m.Bar_IInfor_Heal[k],
              m.Label_Infor_Heal_Persent[k]);
  }
}

}  // namespace rvd::scene
