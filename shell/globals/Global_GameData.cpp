/*
 * Seeds settings and publishes itself at creation, then answers questions about the device from
 * what the engine reports. Screen, OS text, model and language are read afresh on each call, while
 * Now_Api keeps the level parsed at start. The text parsing sits in static functions that need
 * neither an engine nor a component.
 */
#include "shell/globals/Global_GameData.hpp"

#include <charconv>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace rvd {

namespace {
constexpr std::size_t kModelPrefix = 4;
constexpr std::size_t kApiDigits = 3;
}  // namespace

eng::Ref<Global_GameData> Global_GameData::instance;

void Global_GameData::on_created() {
  instance = this;
  // Stored at creation because Label_Version reads it in its on_start.
  settings::VERSION.set(Version);
  SetData();
  SetData_Start();
}

void Global_GameData::on_start() { Now_Api = Check_Api_Level(); }

void Global_GameData::SetData() {
  URL_REVIEW_USE = URL_REVIEW_Android;
  URL_MOREGAMES_USE = URL_MOREGAMES_Android;
}

void Global_GameData::SetData_Start() {
  settings::LOBBY_MODE_SELECT.set(0);
  settings::REPEAT_NUM.set(0);
  settings::IAP_ADS_ONCE.set(0);
  settings::IAP_ADS.set(0);
}

float Global_GameData::aspect() const {
  const eng::DeviceInfo& d = engine().device();
  // The value 1.0 also avoids a division by zero and makes both shape checks answer false.
  if (d.screen_h <= 0) return 1.0f;  // no screen: not tall
  return static_cast<float>(d.screen_w) / static_cast<float>(d.screen_h);
}

// A 1080 x 2400 screen gives 0.45: below 0.5 here, yet not within the 9 / 22 limit of the next
// check.
bool Global_GameData::Check_Norch() const { return aspect() < kNotchAspect; }

bool Global_GameData::Check_TallerThanZFlip3() const { return aspect() <= kZFlip3Aspect; }

int Global_GameData::api_level(const std::string& os_text) {
  const std::size_t dash = os_text.find('-');
  if (dash == std::string::npos) return 0;
  std::string digits = os_text.substr(dash + 1, kApiDigits);
  while (!digits.empty() && digits.back() == ' ') digits.pop_back();
  int v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // The whole piece must be digits: "API-30 (" is cut to "30 " and gives 30, but "API-9 (" is cut
  // to "9 (" and gives 0.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return v;
}

int Global_GameData::Check_Api_Level() const { return api_level(engine().device().os_text); }

std::string Global_GameData::Check_Api_String() const { return engine().device().os_text; }

std::string Global_GameData::model_prefix(const std::string& model) {
  return model.size() > kModelPrefix ? model.substr(0, kModelPrefix) : std::string();
}

std::string Global_GameData::Get_String_Model() const { return model_prefix(engine().device().model); }

bool Global_GameData::Bool_Model_Samsung() const { return Get_String_Model() == "sams"; }

bool Global_GameData::Check_Ru() const { return engine().device().system_language == "Russian"; }

}  // namespace rvd
