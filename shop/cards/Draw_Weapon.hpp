#pragma once
// Draw_Weapon: the result card of one item, alone for a single result or one of the cards of a
// batch popup. A single card holds the input gate from its first frame until it closes; a card of a
// batch leaves the gate to its popup. (It keeps the item it shows and its "new" mark; the card's
// face is drawn with the shop's screens.)
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Draw_Weapon : public eng::Component {
 public:
  /// The marker of a newly owned item; may be unset.
  eng::Obj OB_NEW;
  /// The card is part of a batch popup (it leaves the input gate alone).
  bool Bool_11x = false;
  /// Item kind and index shown.
  int type_ = 1;
  int eq_index_ = 1;

  /// Receives "SetEquipment" with {kind, index} (a shorter array leaves the missing values as they are).
  void SetEquipment(eng::Shared<int> getdata_);
  /// The same with the two numbers.
  void SetEq(int type, int index);
  /// Receives "SetNew": shows the new marker when the card has one.
  void SetNew();
  /// The close button: the standard click, the gate opened again, the card destroyed.
  void Desthis();

  void on_start() override;
  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
