#pragma once
// Lobby_Enemy: the training dummy of the lobby scene. It wears an ice cover for a player of level 0;
// a hit shakes it and may count its drops down, but it pays nothing.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {

class Lobby_Enemy : public eng::Component {
 public:
  eng::Obj OB_ICE;
  eng::Ref<eng::Animator> AniThis;
  eng::Ref<eng::Animator> AniThis2;
  int Persent_Drop_Gold = 10;
  int Get_Gold_Numb = 5;
  int MAX_GOLD = 100;

  void SetOB_Ice();
  /// The hit: "hit" on both animators, then the gold roll.
  void GetDamage();
  /// The gold roll: counts `MAX_GOLD` down on a roll below `Persent_Drop_Gold`.
  void Drop_Gold();

  void on_created() override;
};

}  // namespace rvd
