/*
 * Runs a coupon redemption from the typed code to its outcome word. UseCoupon starts SendCoupon as
 * a routine, which posts the hashed request, waits, and passes a readable reply to HandleResult;
 * that ends in GiveReward or FailReward, while the early exits go straight to FailReward. The
 * panel is looked up again at each step, and without one the outcome word is still kept. The
 * overlay and in_flight_ go up together before the body is built and must come down together on
 * each way out.
 */
#include "shop/coupons/CouponManager.hpp"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/Http.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shop/coupons/CouponRequest.hpp"
#include "shop/coupons/Coupon_Tavrin.hpp"

namespace rvd {

eng::Ref<CouponManager> CouponManager::instance;

namespace {

/// The result words the endpoint refuses a coupon with, each with its log line.
struct Refusal {
  std::string_view word;
  std::string_view log;
};
constexpr std::array<Refusal, 5> kRefusals = {{
    {"already_used", "이미 사용한 쿠폰"},
    {"sold_out", "쿠폰 수량 소진"},
    {"not_found", "쿠폰 없음"},
    {"invalid_hash", "보안 오류 (해시 불일치)"},
    {"expired", "쿠폰 만료됨"},
}};

}  // namespace

void CouponManager::on_created() {
  instance = this;
  // Global_GameData has to exist by now; otherwise appId keeps its default text.
  if (const Global_GameData* globals = Global_GameData::instance.get()) appId = globals->APPID;
}

void CouponManager::UseCoupon(std::string userId, std::string coupon) {
  start_routine(SendCoupon(std::move(userId), std::move(coupon)), "SendCoupon");
}

eng::Routine CouponManager::SendCoupon(std::string userId, std::string coupon) {
  if (!eng::App::openable(url)) {
    // No web address is set: nothing is sent.
    engine().log().error("쿠폰 서버 주소가 설정되지 않았습니다");
    FailReward(std::string(kServer));
    co_return;
  }
  ++in_flight_;
  TLoadingStart();
  // The hash covers the plain joined texts in this order: player "u1", code "AB", application
  // "app" and secret "s" give "u1ABapps". The order is part of the agreement with the endpoint.
  CouponRequest request{userId, coupon, appId, GenerateHash(userId + coupon + appId + secret)};
  const std::optional<std::string> body = request.to_json();
  if (!body) {
    // The writer refuses a code that is not UTF-8; nothing is sent.
    TLoadingEnd();
    --in_flight_;
    engine().log().error("쿠폰 요청 작성 실패");
    FailReward(std::string(kFail));
    co_return;
  }
  const std::shared_ptr<eng::net::HttpOp> op =
      engine().http().post(url, *body, {{"Content-Type", "application/json"}});
  co_await op;
  // Comes before the reply is judged, so a failed, unreadable or refused one also leaves the
  // overlay off and the count lowered.
  TLoadingEnd();
  --in_flight_;
  // This refers into the operation's own result, so op has to stay alive until the routine is done
  // with it.
  const eng::net::HttpResult& reply = op->result();
  if (reply.failed()) {
    engine().log().error("쿠폰 서버 오류: " + reply.error);
    FailReward(std::string(kServer));
    co_return;
  }
  engine().log().info("서버 응답: " + reply.body);
  const std::optional<CouponResponse> read = CouponResponse::read(reply.body);
  if (!read) {
    engine().log().error("응답 파싱 실패");
    FailReward(std::string(kFail));
    co_return;
  }
  HandleResult(*read);
}

std::string CouponManager::GenerateHash(std::string_view input) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(input.data(), input.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // The high half of the byte comes first: 0xa7 becomes "a7".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0f];
  }
  return out;
}

void CouponManager::HandleResult(const CouponResponse& reply) {
  if (reply.result == kSuccess) {
    engine().log().info("쿠폰 성공! 보상: " + reply.reward);
    GiveReward(reply.reward);
    return;
  }
  // Words are compared exactly. A reply without a result has an empty word, matches no entry and
  // ends as kUnknown.
  for (const Refusal& r : kRefusals) {
    if (reply.result == r.word) {
      engine().log().info(std::string(r.log));
      FailReward(std::string(r.word));
      return;
    }
  }
  engine().log().info("알 수 없는 응답");
  FailReward(std::string(kUnknown));
}

void CouponManager::GiveReward(const std::string& reward) {
  outcome_ = kSuccess;
  engine().log().info("보상 지급 처리: " + reward);
  // "12" reads as 12, and the panel decides what that number grants; "12x" stops here.
  const std::optional<int> n = CouponResponse::reward_number(reward);
  if (!n) return;  // not a whole number: nothing is granted
  if (Coupon_Tavrin* panel = Coupon_Tavrin::instance.get()) panel->CouponSucceed(*n);
}

void CouponManager::FailReward(const std::string& word) {
  outcome_ = word;
  if (Coupon_Tavrin* panel = Coupon_Tavrin::instance.get()) panel->CouponFailed(word);
}

void CouponManager::TLoadingStart() {
  if (Coupon_Tavrin* panel = Coupon_Tavrin::instance.get()) panel->toLoading_Start();
}

void CouponManager::TLoadingEnd() {
  if (Coupon_Tavrin* panel = Coupon_Tavrin::instance.get()) panel->toLoading_End();
}

}  // namespace rvd
