/*
 * Sends a fallen monster's egg back to the book of its own side's trainer. Enemys_Egg picks both
 * the trainer and the direction of the hop, so the two stay matched; the element only picks the
 * figure.
 */
#include "battle/flights/MMR_Death_Move.hpp"

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/trainer/Player_Trainer.hpp"

namespace rvd {

namespace {
/// The hop's sideways force, away from the field.
constexpr int kHopMin = 100;
constexpr int kHopMax = 149;
}  // namespace

void MMR_Death_Move::SetEgg(int ele_) { battle_kit::show_only(OB_EGG, ele_, *this, "egg figure"); }

const eng::MessageMap* MMR_Death_Move::message_map() const {
  static const auto m = eng::MessageMap::of<MMR_Death_Move>().on("SetEgg", &MMR_Death_Move::SetEgg).done();
  return &m;
}

eng::Obj MMR_Death_Move::find_target() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  const Player_Trainer* trainer =
      battle ? (Enemys_Egg ? battle->Trainer_Enemy.get() : battle->Trainer_Player.get()) : nullptr;
  // Without a battle or a trainer the target is an empty reference.
  BOOK_OB_IN = trainer ? trainer->Pos_Book : eng::Obj();
  return BOOK_OB_IN;
}

// The bounds swap along with the sign, so the lower one stays first: -149, then -100.
int MMR_Death_Move::hop_sideways() { return Enemys_Egg ? draw(kHopMin, kHopMax) : draw(-kHopMax, -kHopMin); }

}  // namespace rvd
