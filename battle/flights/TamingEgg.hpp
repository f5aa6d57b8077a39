#pragma once
// TamingEgg: what the taming ball and the egg on the ground share. Each carries the outcome decided
// before the throw ("Set_Success") and the egg kind ("Set_Egg", which shows that egg figure only)
// to the next object of the attempt, and when it starts pushes itself once along its own right and
// up directions; the physics carries it from there.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Body2D;
}

namespace rvd {

class TamingEgg : public eng::Component {
 public:
  /// One egg figure per egg kind 0 to 5.
  std::vector<eng::Obj> OB_EGGS;
  /// The attempt succeeds.
  bool Bool_Catch = false;
  /// Push in newtons along its own right and up directions.
  float Speed = 0;
  float Speed_Up = 0;
  /// Not read by its operations.
  eng::Ref<eng::Body2D> rg;

  void Set_Success(bool bool_success_);
  /// Shows egg figure `numb_` only.
  void Set_Egg(int numb_);
  /// The egg kind shown.
  int egg() const { return Numb_Egg; }

  /// The push.
  void on_start() override;
  const eng::MessageMap* message_map() const override;

 protected:
  int Numb_Egg = 0;
};

}  // namespace rvd
