#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// App-wide globals: the build's version text, the store id and link addresses, the per-launch
/// resets of a few settings and the questions about the screen shape and the device.
class Global_GameData : public eng::Component {
 public:
  /// Screens narrower than this width-to-height ratio are very tall (a notch).
  static constexpr float kNotchAspect = 0.5f;
  /// Screens at most this tall-for-their-width (9 / 22) are taller than the tallest flip phone.
  static constexpr float kZFlip3Aspect = 0.4090909f;

  /// The globals component; set when it is created.
  static eng::Ref<Global_GameData> instance;

  /// The build's version text (a scene setting), stored in "VERSION" when created.
  std::string Version;
  int Season = 0;                     ///< A season number; nothing reads it.
  std::string APPID;                  ///< The store id (setting), for the coupon client.
  std::string URL_FACEBOOK;           ///< The fan page (setting).
  std::string URL_COMMU;              ///< The community page (setting).
  std::string URL_REVIEW_USE;         ///< The review link in use; URL_REVIEW_Android.
  std::string URL_REVIEW_Android;     ///< The store review link (setting).
  std::string URL_REVIEW_Ios;         ///< The other store's app link base (setting); nothing reads it.
  std::string URL_MOREGAMES_USE;      ///< The maker's other games in use; URL_MOREGAMES_Android.
  std::string URL_MOREGAMES_Android;  ///< The maker's store page (setting).
  std::string URL_MOREGAMES_Ios;      ///< (setting) nothing reads it.
  std::string URL_YOUTUBE;            ///< The maker's video channel (setting).
  std::string URL_YOUTUBE_THIS_GAME;  ///< This game's playlist (setting).
  int Now_Api = 0;                    ///< The API level, parsed when the scene starts.

  /// Sets `instance`, stores "VERSION", sets the links in use and runs SetData_Start.
  void on_created() override;
  /// Now_Api = Check_Api_Level().
  void on_start() override;
  /// The links in use: the review and more-games links of this platform.
  void SetData();
  /// Starts every launch with no pending mode selection, no repeat runs and a fresh ad-pack reminder:
  /// writes 0 to "LOBBY_MODE_SELECT", "REPEAT_NUM", "IAP_ADS_ONCE" and "IAP_ADS".
  void SetData_Start();
  /// True when the screen's width divided by its height is below 0.5; no side effect.
  bool Check_Norch() const;
  /// True when width / height is at most 9 / 22.
  bool Check_TallerThanZFlip3() const;
  /// The API level: up to three characters after the first "-" of the OS text, trailing blanks
  /// allowed; 0 when there is no "-" or they do not parse.
  int Check_Api_Level() const;
  /// The operating-system text the engine reports.
  std::string Check_Api_String() const;
  /// The first four characters of the model text; "" when it is shorter than five characters.
  std::string Get_String_Model() const;
  bool Bool_Model_Samsung() const;
  /// The system language is Russian.
  bool Check_Ru() const;

  /// Check_Api_Level of a given OS text.
  static int api_level(const std::string& os_text);
  /// Get_String_Model of a given model text.
  static std::string model_prefix(const std::string& model);

 private:
  float aspect() const;
};

}  // namespace rvd
