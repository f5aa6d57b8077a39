/*
 * Sets the application's culture at start if asked, then logs the one in effect.
 */
#include "data/texts/Tavrin_Culture.hpp"

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

namespace {
constexpr const char* kRussianCulture = "RU";
}  // namespace

void Tavrin_Culture::on_start() {
  // The switch comes first, so the log line below reads back the new culture.
  if (Bool_Ru) engine().app().set_culture(kRussianCulture);
  engine().log().info("LAN:" + english_name(engine().app().culture()));
}

std::string Tavrin_Culture::english_name(const std::string& culture) {
  if (culture == kRussianCulture) return "Russian";
  if (culture.empty()) return "Invariant Language (Invariant Country)";
  return culture;
}

}  // namespace rvd
