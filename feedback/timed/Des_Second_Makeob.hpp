#pragma once
// Des_Second_Makeob: replaces its object by a copy of `OB_DES` once `DesTime` seconds have been
// counted while the object is shown (the count stands still while it is hidden). The copy takes
// this object's world position and the template's own rotation.
#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class Des_Second_Makeob : public eng::Component {
 public:
  /// Seconds of game time, counted while shown, until the object is replaced.
  float DesTime = 1.5f;
  /// What replaces the object.
  eng::TemplateRef OB_DES = nullptr;

  /// Replaces the object now: copies `OB_DES` at its place and destroys it. Only the first call acts.
  void DesThis();

  void on_start() override;
  void on_frame() override;

 private:
  float streamtime = 0;
  bool bool_end = false;
};

}  // namespace rvd
