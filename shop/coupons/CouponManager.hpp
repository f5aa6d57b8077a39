#pragma once
// CouponManager: the client of the coupon endpoint. A redemption sends the player's id, the code,
// the application's id and a hash of those three with the shared secret as one JSON POST, with the
// lobby's loading overlay shown while it waits; the reply's result word either grants the reward
// through the coupon panel or shows the failure word. Every step of one request runs in its own
// routine on this component, so a reply that comes after the lobby has been left finds the routine
// gone with its scene and touches nothing.
//
// The endpoint's address and the secret are settings without a value in the sources; with no web
// address set a redemption says so and sends nothing. Neither the secret nor the text it is hashed
// with is ever written to a log.
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "shop/coupons/CouponResponse.hpp"

namespace rvd {

class CouponManager : public eng::Component {
 public:
  /// The client of the lobby scene; set when it is created.
  static eng::Ref<CouponManager> instance;

  /// The outcome words of a redemption that is not a success.
  static constexpr std::string_view kUnknown = "unknown";
  static constexpr std::string_view kFail = "fail";
  static constexpr std::string_view kServer = "server";
  static constexpr std::string_view kSuccess = "success";

  // ---- settings ----------------------------------------------------------------------------------
  /// The endpoint's address (http or https); empty when none is set.
  std::string url;
  /// The secret the endpoint shares; hashed into every request, never sent or logged.
  std::string secret;
  /// The application's id: the app globals' one from creation on.
  std::string appId = "APPID AUTO";

  void on_created() override;

  /// Sends one redemption of `coupon` for player `userId` (SendCoupon).
  void UseCoupon(std::string userId, std::string coupon);
  /// The request: overlay on, hash, body, the POST and its wait, overlay off, then the outcome.
  eng::Routine SendCoupon(std::string userId, std::string coupon);
  /// The lower-case hexadecimal SHA-256 digest of `input`'s bytes: 64 digits, two per byte.
  static std::string GenerateHash(std::string_view input);
  /// The outcome of a reply by its result word.
  void HandleResult(const CouponResponse& reply);
  /// A success: the reward text read as a whole number and granted; any other text grants nothing.
  void GiveReward(const std::string& reward);
  /// A failure with its word.
  void FailReward(const std::string& word);
  /// The lobby's loading overlay on and off.
  void TLoadingStart();
  void TLoadingEnd();

  /// The outcome word of the last request that ended ("success" or a failure word); empty before.
  const std::string& outcome() const { return outcome_; }
  /// Requests sent and not yet ended.
  int in_flight() const { return in_flight_; }

 private:
  std::string outcome_;
  int in_flight_ = 0;
};

}  // namespace rvd
