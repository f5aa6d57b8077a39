#pragma once
// UI_GetSkin_11x: the popup of up to eleven skin cards. Its owner hands it the skin indexes; it
// holds the input gate from its first frame until it closes, and shows its open-all button until
// every card is open, then only its close button.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "shop/cards/Draw_Skin.hpp"

namespace rvd {

class UI_GetSkin_11x : public eng::Component {
 public:
  /// Skins shown at most.
  static constexpr int kSkins = 11;

  /// The card objects and their cards.
  std::vector<eng::Obj> UI_OB_PARTS;
  std::vector<eng::Ref<Draw_Skin>> Skin_Script;
  std::vector<int> INDEX_ARRAY;
  eng::Obj BTN_OPEN;
  eng::Obj BTN_OK;

  /// Copies up to eleven skin indexes and sends "SetSkin" with each to its card object.
  void Get_Skin11x_Data(eng::Shared<int> skins);
  /// The open-all button: sends "toOpen" to every card object.
  void Open_All();
  /// The close button: the standard click, the gate opened again, the popup destroyed.
  void Desthis();

  void on_start() override;
  void on_frame() override;
};

}  // namespace rvd
