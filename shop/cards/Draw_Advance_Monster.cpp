/*
 * Fills the popup from one message and lets a routine finish the stars later. The message goes
 * through SetMonster_Advance to Set_Monster, which draws both pictures at once and the stars in
 * two steps. Both steps share rare_int, which the routine reads only when its wait is over.
 */
#include "shop/cards/Draw_Advance_Monster.hpp"

#include <algorithm>

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

void Draw_Advance_Monster::on_start() { close_input_gate(); }

void Draw_Advance_Monster::SetMonster_Advance(eng::Shared<int> getdata_) {
  if (!getdata_ || getdata_->size() < 2) return;
  Set_Monster((*getdata_)[0], (*getdata_)[1]);
}

void Draw_Advance_Monster::Set_Monster(int index, int grade) {
  // Grade 5 gives old grade 4; grade 1 gives 1, not 0.
  Old_Grade = std::max(1, grade - 1);
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) {
    rare_int = qel->Get_Equipment_Rare(0, index);
    for (const auto& s : Sprite_Icon_Monster_Old) set_sprite(s, qel->Get_Sprite_Name_Monster_by_Grade(index, Old_Grade));
    set_sprite(Sprite_Icon_Monster_End, qel->Get_Sprite_Name_Monster_by_Grade(index, grade));
  }
  // Without the QEL database the stars are still drawn, with the rarity left from before.
  if (Set_Star_Grade* stars = Grade_Star.get()) stars->Set_Rare_Grade(rare_int, Old_Grade);
  start_routine(change_stars(grade), "change_stars");
}

// `grade` is taken by value because Set_Monster has returned by the time the routine resumes.
eng::Routine Draw_Advance_Monster::change_stars(int grade) {
  co_await eng::seconds(Time_Star_Change);
  if (Set_Star_Grade* stars = Grade_Star.get()) stars->Set_Rare_Grade(rare_int, grade);
}

void Draw_Advance_Monster::DesThis() { close_popup(*this, true); }

const eng::MessageMap* Draw_Advance_Monster::message_map() const {
  static const auto m = eng::MessageMap::of<Draw_Advance_Monster>()
                            .on("SetMonster_Advance", &Draw_Advance_Monster::SetMonster_Advance)
                            .done();
  return &m;
}

}  // namespace rvd
