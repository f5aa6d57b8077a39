#pragma once
// LABEL_TIME_LANG: a diagnostic label showing the local date and time in the current culture's form
// and the device's system language, e.g. "01/02/2024 13:05:09 - English".

#include <chrono>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace eng::ui {
class Label;
}

namespace rvd {

class LABEL_TIME_LANG : public eng::Component {
 public:
  /// The label written (editor value).
  eng::Ref<eng::ui::Label> LABEL_DATA;

  void on_start() override;
  /// Writes the label anew.
  void SetUI_LABEL();

  /// `local` in the default date-and-time form of `culture`: "dd.MM.yyyy H:mm:ss" for "RU",
  /// "MM/dd/yyyy HH:mm:ss" for the invariant culture ("") and any other.
  static std::string date_time_text(std::chrono::system_clock::time_point local, const std::string& culture);
};

}  // namespace rvd
