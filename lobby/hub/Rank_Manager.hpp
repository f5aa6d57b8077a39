#pragma once
// Rank_Manager: the lobby's top-ten panel. Once the game services have sent the leaderboard's top
// scores it shows its list, rows 0 to 9 the top ten and row 10 the player's own entry; until then
// it shows its placeholder and the rows keep what they showed. It redraws after every lobby save and
// saved-time refresh, and its own button draws it as soon as the list it asked for arrives. It
// keeps no state of its own.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Rank_Manager : public eng::Component {
 public:
  /// Rows of the panel: the top ten, then the player.
  static constexpr int kRows = 11;
  static constexpr int kPlayerRow = 10;

  /// The panel of the lobby scene; set when it is created.
  static eng::Ref<Rank_Manager> instance;

  eng::Obj OB_ACTIVE;    ///< the list, shown once the top scores are there
  eng::Obj OB_DEACTIVE;  ///< the placeholder shown until then
  /// Per row: the rank, the player's id text and the score (any may be unset).
  std::array<eng::Ref<eng::ui::Label>, kRows> Label_Rank_Numb;
  std::array<eng::Ref<eng::ui::Label>, kRows> Label_Rank_ID;
  std::array<eng::Ref<eng::ui::Label>, kRows> Label_Rank_Value;

  void on_created() override;
  /// Shows the list and fills its rows when the top scores have arrived; else the placeholder.
  void SetUI_Top_Rank();
  /// The panel's button: asks the game services for the top ten of leaderboard slot 0; the answer
  /// is kept by the services wrapper as any top-list answer is, and then the panel redraws. Nothing
  /// without services.
  void ask_top_rank();
};

}  // namespace rvd
