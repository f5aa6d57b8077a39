#pragma once
// Draw_Weapon: the result card of one item, alone for a single result or one of the cards of a
// batch popup. It starts closed (its back shown) and opens once, by a tap or by itself when the
// template says so. A single card holds the input gate from its first frame until it closes; a card
// of a batch leaves the gate to its popup. A widget the scene leaves unset is skipped.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Draw_Weapon : public eng::Component {
 public:
  /// The lowest rarity whose card glows.
  static constexpr int kGlowRarity = 3;

  /// Item name, "no." + index and rarity name.
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_No;
  eng::Ref<eng::ui::Label> Label_Rare;
  /// The item picture; a monster shows the second one instead.
  eng::Ref<eng::ui::Sprite> Sprite_Item;
  eng::Ref<eng::ui::Sprite> Sprite_Item_Monster;
  /// The two item-kind icons.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Card_Eq_Type_Icon;
  /// The frames coloured by rarity.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Color;
  /// The glow of a rare card, hidden in the template.
  eng::Ref<eng::ui::Sprite> Sprite_Shine_Glow;
  /// The marker of a newly owned item; may be unset.
  eng::Obj OB_NEW;
  /// The closed card (back) and the opened card (face).
  eng::Obj OB_WAIT;
  eng::Obj OB_RESULT;
  /// The card is part of a batch popup (it leaves the input gate alone).
  bool Bool_11x = false;
  /// The card opens by itself when it starts.
  bool AutoOpen = false;
  /// The card has been opened.
  bool Bool_Opened = false;
  /// Item kind, index and rarity shown.
  int type_ = 1;
  int eq_index_ = 1;
  int rare_int = 1;

  /// Receives "SetEquipment" with {kind, index} (a shorter array leaves the missing values as they are).
  void SetEquipment(eng::Shared<int> getdata_);
  /// Draws the face with item `index` of kind `type`: name, number, kind icons, picture (the monster
  /// picture for kind 0), rarity name, and name, rarity and frames in the rarity colour; a glow in
  /// that colour from rarity 3.
  void SetEq(int type, int index);
  /// Receives "SetNew": shows the new marker when the card has one.
  void SetNew();
  /// The tap on the card: opens it once (back hidden, face shown); later taps do nothing.
  void toOpen();
  /// The close button: the standard click, the gate opened again, the card destroyed.
  void Desthis();

  void on_start() override;
  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
