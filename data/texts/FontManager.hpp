#pragma once
// FontManager: the holder of the UI fonts that the localised labels apply by language.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class FontManager : public eng::Component {
 public:
  /// The font holder created last; set when the component is created.
  static eng::Ref<FontManager> Instance;

  /// Font names by index (editor value): the labels that index it by language id need ten entries,
  /// the font maps use entries 0 to 4.
  std::vector<std::string> Font_UI;

  void on_created() override;
};

}  // namespace rvd
