// Coupons: the request hash, the request body and the reading of the reply as texts, then whole
// redemptions in the game's lobby against a coupon endpoint on 127.0.0.1 that checks the header,
// the body and the hash of every request: each reply's outcome and grant, the refusals in their
// error message, the overlay over the wait, a refused port and a server that never answers, and
// the codes that send nothing.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/CurlHttp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "scenes/lobby/Page_ShopPacks.hpp"
#include "shop/coupons/CouponManager.hpp"
#include "shop/coupons/CouponRequest.hpp"
#include "shop/coupons/CouponResponse.hpp"
#include "shop/coupons/Coupon_Tavrin.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using eng::testing::kFrame;

/// SHA-256 as hexadecimal digits, worked out here apart from the client's own.
std::string sha256_hex(const std::string& text) {
  // The buffer has room for the largest digest OpenSSL makes. EVP_Digest stores the real length in
  // size, 32 bytes for SHA-256, and only those are printed.
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), md.data(), &size, EVP_sha256(), nullptr);
  std::string out;
  // Two digits and the terminating zero. The width in the format keeps a leading zero, so a byte
  // of 10 gives "0a" and the result always has 64 digits.
  char digits[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02x", md[i]);
    out += digits;
  }
  return out;
}

// ---- the hash, the body and the reply, as texts -----------------------------------------------------

TEST(CouponHash, IsTheStandardSha256InLowerCaseHex) {
  // Compared with fixed digests and not with sha256_hex, so GenerateHash is held to the standard
  // itself and not just to agreement with the helper.
  EXPECT_EQ(CouponManager::GenerateHash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(CouponManager::GenerateHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CouponHash, ChangesWithEachPartAndWithTheCodesLetterCase) {
  struct Parts {
    std::string user, code, app, secret;
  };
  // The four parts are joined in this order with nothing between them. CouponServer joins them the
  // same way, so a change of order here has to be made there too.
  const auto hash = [](const Parts& p) { return CouponManager::GenerateHash(p.user + p.code + p.app + p.secret); };
  const Parts base{"PLAYER1", "SPRING24", "com.rividudo.game", "abcdefghi"};
  // Each entry differs from base in a single part, so a hash that left out that part would come
  // out equal. The last entry changes only the letter case of the code.
  const Parts changed[] = {
      {"PLAYER2", base.code, base.app, base.secret},
      {base.user, "SPRING25", base.app, base.secret},
      {base.user, base.code, "com.rividudo.other", base.secret},
      {base.user, base.code, base.app, "abcdefghj"},
      {base.user, "spring24", base.app, base.secret},
  };
  for (const Parts& p : changed) {
    SCOPED_TRACE(p.user + " " + p.code + " " + p.app + " " + p.secret);
    EXPECT_NE(hash(p), hash(base));
    EXPECT_EQ(hash(p).size(), 64u);
  }
}

TEST(CouponBody, KeepsTheMemberOrderCompactlyAndEscapesTheCode) {
  // The code mixes a quote and a backslash, which JSON must escape, with letters beyond ASCII,
  // which have to stay as plain UTF-8 in the body.
  const CouponRequest r{"P1", "a\"b\\c é한", "app", "h"};
  EXPECT_EQ(r.to_json(), std::optional<std::string>(R"({"userId":"P1","coupon":"a\"b\\c é한","appId":"app","hash":"h"})"));
  // The bytes 0xff and 0xfe never occur in UTF-8. No body can be written for such a code, and
  // to_json answers with nullopt.
  const CouponRequest broken{"P1", std::string("\xff\xfe", 2), "app", "h"};
  EXPECT_EQ(broken.to_json(), std::nullopt);
}

TEST(CouponReply, IsReadStrictly) {
  struct Case {
    const char* reply;
    std::optional<std::array<const char*, 2>> read;  // result, reward
  };
  // Missing members read as empty texts and unknown ones are passed over. A member of the wrong
  // type, anything after the object, a top level that is no object, or broken UTF-8 makes the
  // whole reply unreadable.
  const Case cases[] = {
      {R"({"result":"success","reward":"5"})", {{"success", "5"}}},
      {R"( {"reward":"7"} )", {{"", "7"}}},
      {R"({"result":"expired","extra":[1,2]})", {{"expired", ""}}},
      {R"({})", {{"", ""}}},
      {R"({"result":"success","reward":5})", std::nullopt},
      {R"({"result":null})", std::nullopt},
      {R"({"result":"success"} {"result":"x"})", std::nullopt},
      {R"({"result":"success"}x)", std::nullopt},
      {R"(["success","5"])", std::nullopt},
      {R"("success")", std::nullopt},
      {"", std::nullopt},
      {"not json", std::nullopt},
      {"{\"result\":\"\xff\"}", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const std::optional<CouponResponse> r = CouponResponse::read(c.reply);
    ASSERT_EQ(r.has_value(), c.read.has_value());
    // A refused reply holds no value, so its members must not be read.
    if (!r) continue;
    EXPECT_EQ(r->result, (*c.read)[0]);
    EXPECT_EQ(r->reward, (*c.read)[1]);
  }
}

TEST(CouponReply, TheRewardIsAWholeNumberOnly) {
  struct Case {
    const char* text;
    std::optional<int> n;
  };
  // 2147483647 is the largest int and still reads, while -2147483649 lies one below the smallest
  // and does not. Signs other than a leading minus, spaces, fractions, hexadecimal and trailing
  // letters are refused too. Empty braces stand for no number.
  const Case cases[] = {
      {"5", 5},        {"120", 120},    {"0", 0},       {"-3", -3},          {"2147483647", 2147483647},
      {"12abc", {}},   {"99999999999", {}}, {"", {}},   {"+5", {}},          {" 5", {}},
      {"5 ", {}},      {"1.5", {}},     {"-", {}},      {"0x10", {}},        {"-2147483649", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(CouponResponse::reward_number(c.text), c.n);
  }
}

// ---- against an endpoint on loopback ------------------------------------------------------------------

constexpr const char* kSecret = "qwertyuio";

/// A coupon endpoint: it accepts only a JSON request in the client's member order whose hash it
/// works out again with the shared secret, and answers by code; "/silent" never answers while the
/// test runs.
class CouponServer {
 public:
  // One entry for each request to /redeem. The coupon stays empty when the body does not have the
  // expected form, and accepted turns true only when the content type and the hash fit as well.
  struct Seen {
    std::string content_type;
    std::string coupon;
    bool accepted = false;
  };

  CouponServer() {
    server_.Post("/redeem", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a thread of the server while the test calls reply() and seen(), so the
      // lock is held for the whole of it.
      const std::lock_guard<std::mutex> lock(mutex_);
      Seen seen{req.get_header_value("Content-Type"), {}, false};
      // The last argument turns exceptions off: a broken body gives a value that is no object, so
      // keys stays empty and the request is refused. ordered_json keeps the members as they
      // arrived, where the plain type would sort them and hide a wrong order.
      const nlohmann::ordered_json j = nlohmann::ordered_json::parse(req.body, nullptr, false);
      std::vector<std::string> keys;
      if (j.is_object())
        for (const auto& [k, v] : j.items()) keys.push_back(k);
      // Compact: the body is exactly what the writer makes of it without spaces.
      if (keys == std::vector<std::string>{"userId", "coupon", "appId", "hash"} && req.body == j.dump()) {
        const std::string user = j["userId"], code = j["coupon"], app = j["appId"], hash = j["hash"];
        seen.coupon = code;
        // The hash is worked out from the decoded texts, so a code damaged by escaping on its way
        // here would no longer match.
        seen.accepted = seen.content_type == "application/json" && hash == sha256_hex(user + code + app + kSecret);
      }
      // Recorded before the refusal below, so seen() also lists requests that are answered with
      // 400.
      seen_.push_back(seen);
      if (!seen.accepted) {
        res.status = 400;
        res.set_content("bad request", "text/plain");
        return;
      }
      // A code with no reply set still gets a proper answer, the result "not_found", and not an
      // HTTP error.
      const auto it = replies_.find(seen.coupon);
      res.set_content(it == replies_.end() ? R"({"result":"not_found"})" : it->second, "application/json");
    });
    server_.Post("/silent", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      // Waiting gives up the mutex, so reply(), seen() and /redeem keep working meanwhile. The
      // condition is checked before the wait and after each wake-up, so a stop that came earlier
      // is not missed.
      released_.wait(lock, [this] { return stopping_; });
      res.set_content("{}", "application/json");
    });
    // The port is bound before the thread starts, so url() is right as soon as the constructor
    // returns. The loop below then waits until the server is running, so that no test sends too
    // early.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters. A request held by /silent has to be released first, or its handler would
  // wait for ever and the join would not return. The lock is dropped before the wake-up because
  // the handler needs it to go on.
  ~CouponServer() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  /// The code `code` is answered with `body`.
  void reply(const std::string& code, const std::string& body) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A second reply for the same code replaces the first.
    replies_[code] = body;
  }
  std::string url(const std::string& path = "/redeem") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<Seen> seen() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the caller can read it without the lock while further requests are added.
    return seen_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Guards stopping_, replies_ and seen_. It is mutable because seen() is const and still has to
  // lock it.
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, std::string> replies_;
  std::vector<Seen> seen_;
};

/// An address on loopback where nothing listens.
std::string refused_url() {
  httplib::Server probe;
  // The system picks a free port, so the address does not depend on a fixed number that something
  // else might be using.
  const int port = probe.bind_to_any_port("127.0.0.1");
  probe.stop();
  return "http://127.0.0.1:" + std::to_string(port) + "/redeem";
}

/// The game's lobby on the real HTTP client, which gives up on a server after a second.
class Coupons : public ::testing::Test, public ScreenDriver {
 protected:
  Coupons() {
    // The ScreenDriver base is built before the member engine exists, so it is given the engine
    // here, once both are ready.
    drive(engine);
    SceneRegistry::define_all(engine.scenes());
    engine.scenes().load_now(SceneRegistry::first_scene());
    engine.step(kFrame);
  }
  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    eng::net::CurlHttp::Settings limits;
    // The first limit covers making the connection and the second the whole request. /silent
    // accepts the connection and then keeps quiet, so the total limit is the one that ends it.
    limits.connect_timeout_ms = 1000;
    limits.total_timeout_ms = 1000;
    c.http = std::make_unique<eng::net::CurlHttp>(limits);
    return c;
  }

  /// The lobby with its client set to `url` and the shared secret, on the option panel's coupon page.
  void open_lobby(const std::string& url) {
    // Loading comes first, because the address and the secret are set on the CouponManager that is
    // current after the load. Tests call this once for each case to begin with a fresh lobby, and
    // then both have to be set again.
    engine.scenes().load_now("Gameplay_Lobby");
    engine.step(kFrame);
    client().url = url;
    client().secret = kSecret;
    click(n::kBtnOption);
    click(n::group_tab("UI_STATE_6_OPTION", 1));
  }
  /// Types `code` into the coupon field, presses send and lets the request end (its frames get a
  /// moment of real time each while it waits, so the loopback server can answer).
  void redeem(const std::string& code) {
    Coupon_Tavrin::instance->Input_UIINPUT->value = code;
    click_now(n::kBtnCouponSend);
    // Read straight after the click and before any further frame, because the request may already
    // be over when the loop ends and the overlay gone with it.
    overlay_shown = lobby().UI_STATE_MASTER == Lobby_Main::kMasterLoading;
    // The loop ends when nothing is in flight, when the manager is gone, or at the frame limit.
    // The instance is checked before client(), which dereferences it. With at least a millisecond
    // for each frame, the limit of 20,000 allows some twenty seconds, far beyond the client's one.
    for (int f = 0; f < kMaxFrames && CouponManager::instance && client().in_flight() > 0; ++f) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine.step(kFrame);
    }
    // This frame runs even when the code sent nothing and the loop was never entered.
    engine.step(kFrame);
  }

  // Looks up the instance afresh on each call, so it follows a reloaded lobby. Like lobby(), it
  // may be used only while the lobby is loaded.
  CouponManager& client() { return *CouponManager::instance; }
  Lobby_Main& lobby() { return *Lobby_Main::instance; }
  GameData& record() { return DataManager::Instance()->gameData; }
  // Reads the record back from the store and not from memory, so it shows only what has really
  // been saved.
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }
  // The count covers the whole run of the engine, so tests compare it with a value taken before
  // the action.
  std::size_t played(const char* clip) { return engine.audio().count(eng::AudioEvent::OneShot, clip); }
  /// The newest living object `name`, shown or not.
  bool alive(std::string_view name) {
    // Tells only whether a living object of that name exists. It does not ask whether the object
    // is shown, so a hidden one counts too.
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) return true;
    return false;
  }
  /// Whether any line of the debug log holds `text`.
  bool logged(const std::string& text) {
    for (const eng::LogLine& l : engine.log().lines())
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }

  /// Frames a request may take before the test gives up on it.
  static constexpr int kMaxFrames = 20'000;
  // Declared before the server, so it is destroyed after it: the server releases its held requests
  // and joins its thread while the engine still exists.
  eng::Engine engine{config()};
  CouponServer server;
  // Set by redeem(): whether the loading overlay was up right after the send.
  bool overlay_shown = false;
};

TEST_F(Coupons, EachReplyEndsInItsOutcome) {
  struct Case {
    const char* code;
    const char* reply;
    const char* outcome;
    int gems, vip;
    const char* shows;  // the popup or message it leaves, if any
    const char* text;   // what that message says, if it is one
  };
  // Reward 5 is a pack of 1000 gems and 50 VIP points, while 120 is simply that many gems. 0, 19
  // and the unreadable "12abc" grant nothing, yet the outcome stays "success". A result the client
  // does not know becomes "unknown" and its reward is ignored, and a reply that cannot be read
  // becomes "fail".
  const Case cases[] = {
      {"PACK5", R"({"result":"success","reward":"5"})", "success", 1000, 50, "Gem_Full", "+1000"},
      {"GEMS120", R"({"result":"success","reward":"120"})", "success", 120, 0, "Gem_Full", "+120"},
      {"NOTHING", R"({"result":"success","reward":"0"})", "success", 0, 0, nullptr, nullptr},
      {"NOPACK", R"({"result":"success","reward":"19"})", "success", 0, 0, nullptr, nullptr},
      {"BADNUMBER", R"({"result":"success","reward":"12abc"})", "success", 0, 0, nullptr, nullptr},
      {"OLD", R"({"result":"expired"})", "expired", 0, 0, "SystemMessage_2", "ERROR : expired"},
      {"USED", R"({"result":"already_used"})", "already_used", 0, 0, "SystemMessage_2", "ERROR : already_used"},
      {"MAYBE", R"({"result":"maybe","reward":"5"})", "unknown", 0, 0, "SystemMessage_2", "ERROR : unknown"},
      {"GARBLED", "<html>oops</html>", "fail", 0, 0, "SystemMessage_2", "ERROR : fail"},
      {"NUMBER", R"({"result":"success","reward":5})", "fail", 0, 0, "SystemMessage_2", "ERROR : fail"},
  };
  open_lobby(server.url());
  for (const Case& c : cases) server.reply(c.code, c.reply);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Popups left by the case before are removed, so that alive() and label() below can only find
    // what this code brings up.
    for (const char* popup : {"Gem_Full", "SystemMessage_2"})
      for (const auto& o : engine.objects())
        if (o->alive() && o->name() == popup) engine.destroy(o->handle());
    // Gems and VIP points add up over the cases in one lobby, so each case is judged by its
    // difference: after PACK5 has added 1000, GEMS120 must add just 120.
    const int gems = lobby().Now_Gem();
    const int vip = record().VIP_IAP;
    const std::size_t errors = played("sfx_error");
    const std::size_t successes = played("sfx_success");
    redeem(c.code);
    // The endpoint has checked content type, member order and hash, so whatever follows rests on a
    // well-formed request.
    ASSERT_TRUE(server.seen().back().accepted);
    EXPECT_EQ(server.seen().back().coupon, c.code);
    EXPECT_TRUE(overlay_shown);
    EXPECT_EQ(lobby().UI_STATE_MASTER, Lobby_Main::kMasterNormal);
    EXPECT_EQ(client().outcome(), c.outcome);
    EXPECT_EQ(lobby().Now_Gem() - gems, c.gems);
    EXPECT_EQ(record().VIP_IAP - vip, c.vip);
    // Each outcome other than "success" plays the error sound exactly once, and a success must not
    // play it at all.
    const bool failed = std::string(c.outcome) != "success";
    EXPECT_EQ(played("sfx_error"), errors + (failed ? 1 : 0));
    if (c.shows) {
      EXPECT_TRUE(alive(c.shows));
      if (c.text) {
        EXPECT_EQ(label(c.shows), c.text);
      }
    } else {
      EXPECT_FALSE(alive("Gem_Full"));
      EXPECT_FALSE(alive("SystemMessage_2"));
    }
    // A pack number without a pack still sounds like a success, although nothing is granted and no
    // popup appears.
    if (std::string(c.code) == "NOPACK") {
      EXPECT_EQ(played("sfx_success"), successes + 1);
    }
    // The secret and the text it is hashed with never reach the log.
    EXPECT_FALSE(logged(kSecret));
  }
}

TEST_F(Coupons, RewardNinetyNineResetsEveryTimer) {
  open_lobby(server.url());
  server.reply("RESET", R"({"result":"success","reward":"99"})");
  DataStreamManager& countdowns = *DataStreamManager::instance;
  // The last value set here, 800, is far from 20, so the slot can pass the check below only if the
  // reset really reached it.
  countdowns.TimeBuff[15] = 800;
  countdowns.BuffBool[15] = true;
  redeem("RESET");
  EXPECT_EQ(client().outcome(), "success");
  // The tolerance leaves room for the countdown going on in the frames stepped after the reset.
  for (std::size_t s = 0; s < DataStreamManager::kSlotCount; ++s) EXPECT_NEAR(countdowns.TimeBuff[s], 20, 0.5) << s;
  for (const float t : countdowns.Time_Ticket_T) EXPECT_NEAR(t, 20, 0.5);
}

TEST_F(Coupons, ACouponCommitsWhatItGrants) {
  open_lobby(server.url());
  server.reply("GEMS500", R"({"result":"success","reward":"500"})");
  const int gems = lobby().Now_Gem();
  redeem("GEMS500");
  // Comparing the stored record shows that the grant was saved as part of redeeming, with no save
  // asked for by the test.
  EXPECT_EQ(stored().gem, gems + 500);
}

TEST_F(Coupons, ACodeWithQuotesBackslashesAndLettersOfAnyScriptArrivesAsTyped) {
  open_lobby(server.url());
  // The endpoint compares the body with its own compact writing and the hash with the decoded
  // code, so one changed byte would have the request refused.
  const std::string code = "Q\"uo\\te é ß 한글 日本";
  server.reply(code, R"({"result":"success","reward":"60"})");
  redeem(code);
  // Has to hold before back() is called, which needs at least one entry.
  ASSERT_FALSE(server.seen().empty());
  EXPECT_TRUE(server.seen().back().accepted);
  EXPECT_EQ(server.seen().back().coupon, code);
  EXPECT_EQ(client().outcome(), "success");
}

TEST_F(Coupons, AnUnreachableServerEndsAsServerAfterTheOverlayHasGone) {
  struct Case {
    const char* name;
    std::string url;
  };
  // One server cannot be reached and the other takes the request without answering. To the player
  // both must look the same: one error sound and the message for "server".
  const Case cases[] = {{"refused", refused_url()}, {"silent", server.url("/silent")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_lobby(c.url);
    const std::size_t errors = played("sfx_error");
    redeem("ANY");
    EXPECT_TRUE(overlay_shown);
    EXPECT_EQ(lobby().UI_STATE_MASTER, Lobby_Main::kMasterNormal);
    EXPECT_EQ(client().outcome(), "server");
    EXPECT_EQ(label("SystemMessage_2"), "ERROR : server");
    EXPECT_EQ(played("sfx_error"), errors + 1);
    EXPECT_TRUE(logged("쿠폰 서버 오류: "));
  }
}

TEST_F(Coupons, CodesThatSendNothing) {
  struct Case {
    const char* name;
    std::string url;
    std::string code;
    const char* outcome;  // empty: nothing at all happens
  };
  // An empty code is passed over without outcome or sound. A missing address or one of another
  // scheme ends as "server" before anything is sent. In the last code 0xc3 opens a two-byte letter
  // that 0x28 cannot complete, so it is not UTF-8 and the outcome is "fail".
  const Case cases[] = {
      {"an empty code", server.url(), "", ""},
      {"no endpoint set", "", "ANY", "server"},
      {"not a web address", "file:///etc/passwd", "ANY", "server"},
      {"a code that is not UTF-8", server.url(), std::string("\xc3\x28", 2), "fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_lobby(c.url);
    const std::size_t errors = played("sfx_error");
    redeem(c.code);
    // The /redeem handler records refused requests as well, so an empty list means that none
    // arrived there.
    EXPECT_TRUE(server.seen().empty());
    EXPECT_EQ(client().outcome(), c.outcome);
    EXPECT_EQ(lobby().UI_STATE_MASTER, Lobby_Main::kMasterNormal);
    EXPECT_EQ(played("sfx_error"), errors + (std::string(c.outcome).empty() ? 0 : 1));
  }
}

TEST_F(Coupons, AReplyAfterTheLobbyIsLeftTouchesNothing) {
  open_lobby(server.url("/silent"));
  // The steps of redeem() are written out here, because redeem() would wait for the request to end
  // and the lobby has to be left while it is still open.
  Coupon_Tavrin::instance->Input_UIINPUT->value = "LATE";
  click_now(n::kBtnCouponSend);
  const int gems = record().gem;
  const int vip = record().VIP_IAP;
  const double gold = record().gold;
  engine.scenes().load_now("SelectMap");
  // The client gives up within a second; its routine went with the lobby.
  for (int f = 0; f < 2000; ++f) {
    // 2000 frames of at least a millisecond last two seconds or more, twice the client's limit, so
    // the request has run out before the checks.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.step(kFrame);
  }
  // record() goes through DataManager and not through the lobby, so it can still be read after the
  // change of scene.
  EXPECT_EQ(record().gem, gems);
  EXPECT_EQ(record().VIP_IAP, vip);
  EXPECT_EQ(record().gold, gold);
  EXPECT_FALSE(alive("SystemMessage_2"));
}

}  // namespace
}  // namespace rvd::testing
