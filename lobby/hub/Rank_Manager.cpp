#include "lobby/hub/Rank_Manager.hpp"

#include <cstddef>
#include <string>

#include "engine/core/SceneObject.hpp"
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

}  // namespace rvd
