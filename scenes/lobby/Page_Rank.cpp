#include "scenes/lobby/Page_Rank.hpp"

#include <cstddef>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/hub/Rank_Manager.hpp"
#include "scenes/kit/SceneButton.hpp"

namespace rvd::scene {

namespace n = names::lobby;

void build_rank_page(eng::SceneBuilder& b, eng::Obj root) {
  const eng::Obj ranks = b.object(n::kRankManager, root);
  Rank_Manager& rank = b.add<Rank_Manager>(ranks);
  rank.OB_ACTIVE = b.object(n::kRankActive, ranks, false);
  rank.OB_DEACTIVE = b.object(n::kRankDeactive, ranks);
  // The panel's own button asks for the list and shows it once it is in.
  scene_button(b, n::kBtnTopRank, ranks, eng::Ref<Rank_Manager>(&rank), &Rank_Manager::ask_top_rank);
  const auto label = [&](std::string name) { return &b.add<eng::ui::Label>(b.object(name, rank.OB_ACTIVE)); };
  for (std::size_t row = 0; row < rank.Label_Rank_Numb.size(); ++row) {
    const int r = static_cast<int>(row);
    rank.Label_Rank_Numb[row] = label(n::kRankNumb(r));
    rank.Label_Rank_ID[row] = label(n::kRankId(r));
    rank.Label_Rank_Value[row] = label(n::kRankValue(r));
  }
}

}  // namespace rvd::scene
