#pragma once
// UI_GetWp_11x: the batch popup of draw result cards, eleven or fifty-five (the same class serves
// both templates). Eleven arrive by message: the kinds, then the "new" flags, then the indexes,
// which fill the cards from the two before them. Fifty-five arrive by direct call, the last of
// which fills the cards. The popup holds the input gate from its first frame until it closes, and
// shows its open-all button until every card is open, then only its close button.
#include <vector>

#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "feedback/DrawResultsPopup.hpp"
#include "shop/cards/Draw_Weapon.hpp"

namespace rvd {

class UI_GetWp_11x : public DrawResultsPopup {
 public:
  /// Results of the fifty-five-card popup.
  static constexpr int kBatch55 = 55;

  /// The cards: 11 in the eleven-card template, 55 in the fifty-five-card template.
  std::vector<eng::Ref<Draw_Weapon>> INVEN_DRAWS;
  /// The eleven results.
  std::vector<int> TYPE_ARRAY;
  std::vector<int> INDEX_ARRAY;
  std::vector<bool> BOOL_NEW;
  /// The fifty-five results.
  std::vector<int> EQ_TYPE_ARRAY;
  std::vector<int> EQ_INDEX_ARRAY;
  std::vector<bool> EQ_BOOL_NEW_ARRAY;
  /// The open-all button, and the close button shown once every card is open.
  eng::Obj BTN_OPEN;
  eng::Obj BTN_OK;

  /// Receives "Set_eq11x_Type": copies the kinds.
  void Set_eq11x_Type(eng::Shared<int> type_get_);
  /// Receives "Set_eq11x_Bool": copies the "new" flags.
  void Set_eq11x_Bool(eng::Shared<bool> bool_new_get);
  /// Receives "Get_eq11x_Data": copies the indexes and fills one card per index.
  void Get_eq11x_Data(eng::Shared<int> numb_array_);

  void Set_Eq_Type_55(eng::Shared<int> eq_type_) override;
  void Set_Eq_Index_55(eng::Shared<int> eq_index_) override;
  void Set_Eq_Bool_New_55(eng::Shared<bool> bool_new_get) override;
  void SetUI_Eq_55x() override;

  /// The open-all button: opens every card.
  void Open_All();
  /// The close button: the standard click, the gate opened again, the popup destroyed with its cards.
  void Desthis();

  void on_start() override;
  /// Shows the open-all or the close button by whether every card is open.
  void on_frame() override;
  const eng::MessageMap* message_map() const override;

 private:
  /// Fills the first `n` cards with (kind i, index i), marked new where flag i is set; an entry a
  /// list lacks reads 0 or false, a card the popup lacks is skipped.
  void fill_cards(const std::vector<int>& kinds, const std::vector<int>& indexes,
                  const std::vector<bool>& flags, std::size_t n);
};

}  // namespace rvd
