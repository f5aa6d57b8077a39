#pragma once
// BTN_Eq_Inven: one slot of an inventory panel's grid, shared by every kind's panel. It draws item
// `Index_This` + `Plus_Numb` of kind `Eq_Type` (icon white when owned, grey when not; frames in the
// rarity colour; the plus and the spare copies; the selection and equipped markers) and sends that
// item's index by name (the panel's "Select_Eq") when the configured event comes. A monster slot is
// framed in its element's colour, marks a team member and shows its level; charms and sword souls
// mark each worn item; a pet slot can show its level. It redraws itself whenever it is shown.
#include <array>

#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class BTN_Eq_Inven : public MessageButton {
 public:
  /// Alpha of the first frame of an item not owned.
  static constexpr float kNotOwnedFrameAlpha = 0.3f;

  /// The item kind; the panel gives its own.
  int Eq_Type = 1;
  /// The item shown is Index_This + Plus_Numb (an Index_This below 1 counts as 1).
  int Index_This = 1;
  int Plus_Numb = 0;
  eng::Ref<eng::ui::Sprite> Sprite_EQ;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Flame;
  /// The plus (a monster's level) and the spare copies.
  eng::Ref<eng::ui::Label> Label_Lv;
  eng::Ref<eng::ui::Label> Label_numb;
  /// A lock cover the scene may place; the slot does not drive it.
  eng::Obj UIOB_LOCK;
  /// Shown while the kind's panel has this item selected.
  eng::Obj UI_SELECT;
  /// Shown while the item is equipped (a monster: in the team).
  eng::Obj UI_EQUIP_Eq;
  /// A pet's level; optional.
  eng::Ref<eng::ui::Label> Label_Level;

  /// Redraws the slot from the record.
  virtual void SETUI();
  /// The index of the item the slot shows.
  int final_index() const { return Final_Index; }

  void on_start() override;
  void on_enabled() override;
  /// A click sends only once the slot has drawn.
  void on_click() override;

 protected:
  eng::MsgArg value() const override { return Final_Index; }

 private:
  int Final_Index = 1;
  int Eq_Lv = 0;  ///< a pet's level
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;
  int EQ_Plus_ = 0;
  int EQ_Rare = 1;
  bool EQ_Bool_ = false;
  int EQ_Have = 0;
  int EQ_ELE = 0;
};

}  // namespace rvd
