#include "shop/cards/UI_Infor_DrawPersent.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kMonsterDraw = 0;
constexpr int kEquipmentDraws[] = {1, 2};
constexpr int kEquipmentStarsShown = 4;
constexpr int kMonsterStarsShown = 5;
constexpr int kStars = 5;

}  // namespace

void UI_Infor_DrawPersent::on_start() {
  SETUI();
  FirstRun = true;
}

void UI_Infor_DrawPersent::on_enabled() {
  if (FirstRun) SETUI();
}

void UI_Infor_DrawPersent::SETUI() {
  Persent_Datas.fill(0);
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const bool equipment = Draw_Type == kEquipmentDraws[0] || Draw_Type == kEquipmentDraws[1];
  if (!equipment && Draw_Type != kMonsterDraw) return;
  for (int star = 1; star <= kStars; ++star)
    Persent_Datas[static_cast<std::size_t>(star)] = equipment ? db->Get_Draw_Persent_Equipment(star, Rare_Type)
                                                              : db->Get_Draw_Persent_Monster(star, Rare_Type);
  const int shown = equipment ? kEquipmentStarsShown : kMonsterStarsShown;
  for (int star = 1; star <= shown && static_cast<std::size_t>(star) < Label_Persents.size(); ++star) {
    const float chance = Persent_Datas[static_cast<std::size_t>(star)];
    const eng::Ref<eng::ui::Label>& label = Label_Persents[static_cast<std::size_t>(star)];
    set_text(label, float_text(chance) + "%");
    set_color(label, chance > 0 ? db->Get_Color_Green() : kNoChance);
  }
}

}  // namespace rvd
