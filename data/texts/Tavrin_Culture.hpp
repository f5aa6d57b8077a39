#pragma once
// Tavrin_Culture: switches the formatting culture of numbers and dates to "RU" for a Russian build
// and writes the culture in use to the debug log ("LAN:Russian").

#include <string>

#include "engine/core/Component.hpp"

namespace rvd {

class Tavrin_Culture : public eng::Component {
 public:
  /// Switch the application's culture to "RU" when the component starts (editor value).
  bool Bool_Ru = false;

  void on_start() override;

  /// The English name of a culture: "Russian" for "RU", "Invariant Language (Invariant Country)" for
  /// the invariant culture (""), the name itself for any other.
  static std::string english_name(const std::string& culture);
};

}  // namespace rvd
