#pragma once
// Coupon_Tavrin: the lobby's coupon panel. Its send button hands the typed code to the coupon
// client and empties the field; the client comes back here to show and hide the lobby's loading
// overlay and to grant a redeemed coupon's reward or show why it was refused.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Coupon_Tavrin : public eng::Component {
 public:
  /// The panel of the lobby scene; set when it is created.
  static eng::Ref<Coupon_Tavrin> instance;

  /// Reward numbers: up to this one a pack of the grant table; this one resets every timer.
  static constexpr int kLastPack = 49;
  static constexpr int kTimerReset = 99;
  /// The system-message style of a refusal.
  static constexpr int kErrorStyle = 2;

  // ---- editor values -----------------------------------------------------------------------------
  /// The code's input field.
  eng::Ref<eng::ui::InputField> Input_UIINPUT;
  /// Kept for the scene; no operation reads these.
  eng::Ref<eng::ui::Label> Label_Text_Coupon;
  std::string getdata;
  std::string ITEMCODE;

  void on_created() override;

  /// The send button: a typed code goes to the coupon client for the player, with a click, and the
  /// field is emptied; an empty field does nothing.
  void toinput_coupon();
  /// Empties the input field.
  void Reset_Text();
  /// The lobby's loading overlay on and off.
  void toLoading_Start();
  void toLoading_End();
  /// Grants reward number `n`: nothing at 0 or less, pack n up to 49, the timer reset at 99, and any
  /// other number that many gems with their notice.
  void CouponSucceed(int n);
  /// "ERROR : " and the word as an error message, with the error sound.
  void CouponFailed(const std::string& word);
};

}  // namespace rvd
