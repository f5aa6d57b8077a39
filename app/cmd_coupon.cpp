// rividudo coupon: redeems a coupon code at the configured endpoint on a profile's save record, as
// a player would type it into the lobby's coupon field, and prints the outcome word and what the
// coupon granted. The endpoint's address and its shared secret come from the environment
// (RVD_COUPON_URL, RVD_COUPON_SECRET), never from the command line, so the secret shows in no
// process list. It writes the profile, so it holds the profile's lock as a play run does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/cmd_record.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "engine/testing/Frame.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "shop/coupons/CouponManager.hpp"
#include "shop/coupons/Coupon_Tavrin.hpp"

namespace rvd::app {

namespace {

constexpr const char* kUsage = "rividudo coupon CODE [--profile DIR]";
constexpr const char* kLobbyScene = "Gameplay_Lobby";
/// Game time the lobby's entry is given before the code is sent.
constexpr double kEntrySeconds = 1.0;
/// Game time after the reply for the grant's popups and saves.
constexpr double kAfterSeconds = 0.5;
/// Frames the request may take; the HTTP client's own time-outs end it long before.
constexpr int kMaxFrames = 200'000;

/// The setting `name` from the environment, else the build's value.
std::string setting(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string(fallback);
}

/// What a coupon can change that the player sees, before and after.
struct Holdings {
  int gems = 0;
  double gold = 0, ruby = 0;
  int vip = 0;
  std::vector<double> materials;
  int monsters = 0, skins = 0, sword_souls = 0;

  static Holdings of(const GameData& g) {
    Holdings h{g.gem, g.gold, g.ruby, g.VIP_IAP, g.Material_Have, 0, 0, 0};
    for (std::size_t i = 0; i < g.Eq_0_Mon_Bool.size(); ++i) h.monsters += (g.Eq_0_Mon_Bool[i] ? 1 : 0) + g.Eq_0_Mon_Have[i];
    for (std::size_t i = 0; i < g.Skin_Bool.size(); ++i) h.skins += (g.Skin_Bool[i] ? 1 : 0) + g.Skin_Have[i];
    for (std::size_t i = 0; i < g.Eq_17_Swordsoul_Bool.size(); ++i)
      h.sword_souls += (g.Eq_17_Swordsoul_Bool[i] ? 1 : 0) + g.Eq_17_Swordsoul_Have[i];
    return h;
  }
};

std::string signed_text(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%+.0f", v);
  return buf;
}

/// "gems +120, VIP points +50", or "nothing".
std::string granted(const Holdings& a, const Holdings& b) {
  std::string out;
  auto add = [&out](const std::string& what, double delta) {
    if (delta == 0) return;
    out += (out.empty() ? "" : ", ") + what + " " + signed_text(delta);
  };
  add("gems", b.gems - a.gems);
  add("gold", b.gold - a.gold);
  add("rubies", b.ruby - a.ruby);
  add("VIP points", b.vip - a.vip);
  for (std::size_t i = 0; i < a.materials.size() && i < b.materials.size(); ++i)
    add("material " + std::to_string(i), b.materials[i] - a.materials[i]);
  add("monster copies", b.monsters - a.monsters);
  add("skin copies", b.skins - a.skins);
  add("sword-soul copies", b.sword_souls - a.sword_souls);
  return out.empty() ? "nothing" : out;
}

}  // namespace

int cmd_coupon(const Args& args) {
  BootOptions boot;
  std::optional<std::string> code;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--profile") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, "--profile needs a value");
      boot.profile = args[++i];
    } else if (args[i].starts_with("--")) {
      return usage_error(kUsage, "unknown option " + args[i]);
    } else if (code) {
      return usage_error(kUsage, "one code at a time");
    } else {
      code = args[i];
    }
  }
  if (!code || code->empty()) return usage_error(kUsage, "a code is needed");

  const std::optional<std::filesystem::path> found = profile_to_look_at(boot, "save record");
  if (!found) return 1;
  if (store_has_no_table(prefs_file(*found))) {
    std::fprintf(stderr, "rividudo: no save record in %s\n", found->string().c_str());
    return 1;
  }
  ProfileLock lock;  // held until the engine has written its last change
  const std::unique_ptr<eng::Engine> engine = start_engine(boot, &lock);
  if (!engine) return 1;
  eng::Engine& e = *engine;
  LogFollower log;
  SceneRegistry::define_all(e.scenes());
  Managers::load_alone(e, Managers::kCarried);
  e.step(eng::testing::kFrame);  // the carried managers start: the record loads
  e.scenes().load_now(kLobbyScene);
  e.run_for(kEntrySeconds, eng::testing::kFrame);

  CouponManager* client = CouponManager::instance.get();
  Coupon_Tavrin* panel = Coupon_Tavrin::instance.get();
  int result = 1;
  if (!client || !panel || !panel->Input_UIINPUT) {
    std::fprintf(stderr, "rividudo: the lobby has no coupon panel\n");
  } else {
    client->url = setting("RVD_COUPON_URL", editor::kCouponUrl);
    client->secret = setting("RVD_COUPON_SECRET", editor::kCouponSecret);
    const Holdings before = Holdings::of(DataManager::Instance()->gameData);
    panel->Input_UIINPUT->value = *code;  // the player types the code and presses send
    panel->toinput_coupon();
    for (int f = 0; f < kMaxFrames && CouponManager::instance && client->in_flight() > 0; ++f) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the network's moment between frames
      e.step(eng::testing::kFrame);
    }
    e.run_for(kAfterSeconds, eng::testing::kFrame);
    const std::string outcome = CouponManager::instance ? client->outcome() : std::string();
    std::printf("coupon: %s\n", printable(outcome.empty() ? "none" : outcome).c_str());
    std::printf("granted: %s\n", granted(before, Holdings::of(DataManager::Instance()->gameData)).c_str());
    result = outcome == CouponManager::kSuccess ? 0 : 1;
  }
  std::fflush(stdout);
  e.quit();
  log.print_new(e.log(), stderr);
  if (e.prefs().dirty()) {
    std::fprintf(stderr, "rividudo: error: the store could not be written (%s); the last changes are lost\n",
                 e.prefs_flusher().reason().c_str());
    return 1;
  }
  return result;
}

}  // namespace rvd::app
