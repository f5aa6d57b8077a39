/*
 * Reads the network's country from the engine's device data, keeps the value from creation for a
 * debug button and gives other code fresh reads through a static function.
 */
#include "shell/launch/GetCountryCode.hpp"

#include "engine/core/Engine.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace rvd {

namespace {
constexpr const char* kCodeLine = "COUNTRY NAME :::: ";
constexpr eng::Rect kDebugButton{0, 0, 100, 100};
}  // namespace

eng::Ref<GetCountryCode> GetCountryCode::instance;

void GetCountryCode::on_created() {
  instance = this;
  STRING_LANG = GetGDPRCoumtryCode();
}

void GetCountryCode::on_gui(eng::DebugGui& gui) {
  if (TestMode) gui.button(kDebugButton, STRING_LANG);
}

std::string GetCountryCode::GetGDPRCoumtryCode() {
  std::string code = engine().device().network_country;
  engine().log().info(kCodeLine + code);
  return code;
}

std::string GetCountryCode::network_code() {
  // Callers need no component of their own; with none registered the pointer is null and they get
  // an empty code.
  GetCountryCode* country = instance.get();
  return country ? country->GetGDPRCoumtryCode() : std::string();
}

}  // namespace rvd
