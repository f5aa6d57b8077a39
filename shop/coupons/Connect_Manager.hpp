#pragma once
// Connect_Manager: two questions the scene may ask before it offers something online: whether the
// device reports a network, and whether the player is signed in to the game services.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Connect_Manager : public eng::Component {
 public:
  /// Set when it is created.
  static eng::Ref<Connect_Manager> instance;

  /// Kept for the scene; no question reads it.
  bool Always_Connected = false;

  void on_created() override;
  /// True when the device reports any network.
  bool IsInterneted() const;
  /// True when the game services have signed the player in.
  bool IsLogined() const;
};

}  // namespace rvd
