#pragma once
// Language_Active_Ob: of a list of objects, one per language, shows only the current language's.

#include <vector>

#include "data/texts/Localised_Label.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Language_Active_Ob : public Localised_Label {
 public:
  /// One object per language id (editor value).
  std::vector<eng::Obj> OB_ACTIVE;

  void on_start() override;
  /// Hides every object of `OB_ACTIVE`, then shows entry "Language" (none when the list lacks it).
  void SetOb();
};

}  // namespace rvd
