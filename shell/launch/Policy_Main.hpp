#pragma once
// Policy_Main: the consent screen between the logo and the intro. Players whose phone runs in
// Korean tick two agreement boxes; players on a network of the EU, the EEA or the UK accept a GDPR
// panel with a link to the privacy page; everyone else passes at once. "GDPR_COUNTY_AGREE" = 1 is
// stored on the way out, so the logo skips this scene on later launches, and "GDPR_AGREE_KOREA" = 1
// once both boxes are ticked, so a Korean player on an EU network who left at the GDPR panel sees
// only that panel next time.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Policy_Main : public eng::Component {
 public:
  /// `State_Policy`: the consent panel that is open.
  static constexpr int kNoPanel = 0;
  static constexpr int kKoreanPanel = 1;
  static constexpr int kGdprPanel = 2;
  /// `Get_Numb_Lanaguage`: what the player must agree to.
  static constexpr int kNothingToAgree = 0;
  static constexpr int kKorean = 1;
  static constexpr int kEuNetwork = 2;
  /// Seconds of game time between the consent and the scene change.
  static constexpr float kLeaveSeconds = 0.2f;

  /// The scene loaded after consent.
  std::string Next_Scene = "1_AD";
  /// The privacy page (setting).
  std::string URL_GDPR_ANDROID;
  /// The same page for the other phone platform (setting); not read on this platform.
  std::string URL_GDPR_IOS;
  eng::Obj UI_0_ALL;           ///< The normal view.
  eng::Obj UI_1_EXIT;          ///< The quit confirmation.
  eng::Obj UI_NONE;            ///< Shown while no consent panel is open.
  eng::Obj UI_CHECKIMG_KOREA;  ///< The two-box Korean agreement panel.
  eng::Obj UI_CHECKING_GDPR;   ///< The GDPR panel.
  /// The tick marks of the two Korean boxes.
  std::array<eng::Obj, 2> OB_CHECK_BTN_KOR;
  /// The store's page of the maker's other games (setting).
  std::string URL_MOREGAMES;

  /// Reads "GDPR_COUNTY_AGREE" and "GDPR_AGREE_KOREA".
  void on_created() override;
  /// Shows the start state, then passes a player who agreed before, or opens what this player must
  /// agree to, or passes everyone else.
  void on_start() override;
  /// The back key flips the quit confirmation; the views follow `State_All`.
  void on_frame() override;

  /// No panel, "GDPR_COUNTY_AGREE" = 1, and `Next_Scene` after 0.2 s of game time. The GDPR panel's
  /// accept button.
  void tonext();
  /// Box button `numb` (0 or 1): flips the box; once both are ticked stores "GDPR_AGREE_KOREA" = 1
  /// and opens the GDPR panel on an EU network, else goes on. Other numbers do nothing.
  void btn_korea_check(int numb);
  /// Opens the privacy page.
  void togdpr_site();
  /// Opens the page of the maker's other games.
  void tomoregames();
  /// Opens the quit confirmation (State_All 0 → 1).
  void toexit();
  /// Closes it (1 → 0).
  void tox();
  /// Quits the app.
  void toquit();
  /// True when the network's country code, asked afresh, is one of the EU, the EEA or the UK.
  bool Check_Eu();
  /// 1 for a Korean system language, else 2 on an EU network, else 0; logs "Language Type : " and it.
  int Get_Numb_Lanaguage();
  /// Sets "Language" from the system language and logs that language.
  void CheckLanguage();

  /// Whether `code` is one of the 31 country codes, all lower or all upper case, exactly.
  static bool eu_code(std::string_view code);

  int state_all() const { return State_All; }
  int state_policy() const { return State_Policy; }
  bool box_ticked(int numb) const {
    return numb >= 0 && numb < 2 && checked_kor[static_cast<std::size_t>(numb)];
  }
  /// The link togdpr_site opens (URL_GDPR_ANDROID once the scene has started).
  const std::string& url_gdpr() const { return URL_GDPR; }

 private:
  /// "GDPR_COUNTY" = 1 and the GDPR panel.
  void open_gdpr();
  void show_panels();
  void show_ticks();
  void show_views();
  eng::Routine leaving(float wait);

  std::string URL_GDPR;
  int State_All = 0;
  int State_Policy = kNoPanel;
  std::array<bool, 2> checked_kor{};
  int Agreed_ = 0;
  int Agreed_Korean = 0;
};

}  // namespace rvd
