#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// Gives the label on its object the UI font of the current language, once, when created:
/// languages 0 and 5 to 9 take font 0, 1 to 4 take fonts 1 to 4, any other id keeps the label's font.
class Font_Change : public eng::Component {
 public:
  void on_created() override;

  /// The font index for language `language`, or -1 to keep the label's own font.
  static int font_index(int language);

 private:
  bool JUSTFONT = true;  // an editor flag that nothing reads
};

}  // namespace rvd
