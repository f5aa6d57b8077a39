#include "lobby/hub/Rank_Manager.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/GameServices.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {

eng::Ref<Rank_Manager> Rank_Manager::instance;

void Rank_Manager::on_created() { instance = this; }

void Rank_Manager::SetUI_Top_Rank() {
  const SocialManager* social = SocialManager::instance.get();
  const bool loaded = social && social->Get_Bool_Top_Score();
  if (OB_ACTIVE) OB_ACTIVE->set_active(loaded);
  if (OB_DEACTIVE) OB_DEACTIVE->set_active(!loaded);
  if (!loaded) return;
  for (int row = 0; row < kRows; ++row) {
    const std::array<std::string, 3> texts =
        row == kPlayerRow ? social->Get_String_Player_Score() : social->Get_String_Top_Score(row);
    const auto i = static_cast<std::size_t>(row);
    if (eng::ui::Label* l = Label_Rank_Numb[i].get()) l->text = texts[0];
    if (eng::ui::Label* l = Label_Rank_ID[i].get()) l->text = texts[1];
    if (eng::ui::Label* l = Label_Rank_Value[i].get()) l->text = texts[2];
  }
}

void Rank_Manager::ask_top_rank() {
  GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get();
  if (!cloud || !cloud->services) return;
  // Asked here rather than through the wrapper's own request so that the panel learns when the
  // answer is in: the wrapper keeps it first, exactly as its own request would, then the panel
  // draws from it. Both are looked up again then: the lobby may have been left meanwhile.
  const SocialManager* social = SocialManager::instance.get();
  const std::string board = social && !social->A_Rank.empty() ? social->A_Rank[0] : std::string();
  cloud->services->load_top_scores(
      board, GPC_SaveLoad::kTopRequest,
      [wrapper = eng::Ref<GPC_SaveLoad>(cloud),
       panel = eng::Ref<Rank_Manager>(this)](std::optional<std::vector<LeaderboardScore>> scores) {
        if (GPC_SaveLoad* w = wrapper.get()) w->OnLeaderboardScoresLoaded(scores);
        if (Rank_Manager* p = panel.get()) p->SetUI_Top_Rank();
      });
}

}  // namespace rvd
