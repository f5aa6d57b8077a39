#pragma once
// DeviceInfo: what the game may ask about the device. Tests and the desktop runner fill it in;
// the defaults describe a plain test phone.
#include <string>

namespace eng {

struct DeviceInfo {
  std::string model = "TestModel";                         ///< Device model text.
  std::string os_text = "Android OS 11 / API-30 (test)";   ///< Operating-system text.
  std::string system_language = "English";                 ///< System language name, e.g. "ChineseSimplified".
  std::string unique_id = "0123456789ABCDEF";              ///< Device identifier.
  std::string network_country;                              ///< Telephony network country code ("" when none).
  int screen_w = 1080;                                      ///< Screen width in pixels.
  int screen_h = 1920;                                      ///< Screen height in pixels.
  bool internet = true;                                     ///< Whether the network is reachable.
};

}  // namespace eng
