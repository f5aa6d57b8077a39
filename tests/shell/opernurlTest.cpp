// The cross-promotion intro in a fixture scene (no scene of the launch chain holds it), against a
// web file store on 127.0.0.1, frame-stepped at 1/64 s: the language, the list and the seeded pick,
// the image, and every way it leads on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Random.hpp"
#include "engine/ui/Texture.hpp"
#include "shell/LoopbackFiles.hpp"
#include "shell/launch/opernurl.hpp"

namespace rvd {
namespace {

constexpr const char* kStore = "/acct-7/bucket-2/file/";
constexpr const char* kListId = "promo-list";
/// Frames within which a failure leads on: far less than the 960 of the time-out.
constexpr int kAtOnce = 600;

/// A list of six entries: image ids "img-k" and store links "https://store.example/k".
std::string six_entries() {
  std::string body = R"({"entities":[{)";
  for (int k = 1; k <= opernurl::kEntries; ++k) {
    if (k > 1) body += ",";
    body += "\"UUID_IMG_" + std::to_string(k) + "\":\"img-" + std::to_string(k) + "\",\"URL_" + std::to_string(k) +
            "\":\"https://store.example/" + std::to_string(k) + "\"";
  }
  return body + "}]}";
}

/// A list whose entry 1 has image id `id`.
std::string one_entry(const std::string& id) {
  return R"({"entities":[{"UUID_IMG_1":")" + id + R"(","URL_1":"https://store.example/1"}]})";
}

struct Promo : ::testing::Test {
  testing::LoopbackFiles server;
  eng::Engine engine{testing::loopback_config()};
  eng::Ref<opernurl> promo;
  eng::Ref<eng::ui::Texture> texture;

  Promo() { engine.scenes().define("Next", [](eng::SceneBuilder&) {}); }

  std::string path(const std::string& file) const { return std::string(kStore) + file; }
  /// Loads the fixture scene on the file store at `host`; `set` changes the settings.
  void load(const std::string& host, const std::function<void(opernurl&)>& set = {}) {
    engine.scenes().define("Promo", [this, host, set](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("opernurl");
      opernurl& p = b.add<opernurl>(root);
      p.Android_Game = true;
      p.server_get = kListId;
      p.server_get_ios = "ios-list";
      p.NEXTSCENE = "Next";
      p.file_store_base = host + kStore;
      texture = p.uitexture = &b.add<eng::ui::Texture>(b.object("uitexture", root));
      if (set) set(p);
      promo = &p;
    });
    engine.scenes().load_now("Promo");
  }
  bool left() { return engine.scenes().active_name() == "Next"; }
  int frames_to_leave(int limit) { return testing::frames_until_scene(engine, "Next", limit); }
  bool step_until(const std::function<bool()>& done) { return testing::step_until(engine, done); }
  int images_asked() const {
    int n = 0;
    for (const std::string& p : server.asked()) n += p.ends_with("/data");
    return n;
  }
};

TEST_F(Promo, TheLanguageComesFromTheShortTable) {
  struct Case {
    const char* system;
    int id;
  };
  const Case cases[] = {{"English", 0}, {"Korean", 1},         {"Japanese", 2}, {"Chinese", 3},
                        {"French", 0},  {"ChineseSimplified", 0}, {"Russian", 0}, {"Klingon", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    engine.device().system_language = c.system;
    settings::Language.set(7);
    load(testing::refused_base());
    testing::step_frame(engine);
    EXPECT_EQ(promo->language(), c.id);
    EXPECT_EQ(settings::Language.get(), c.id);
    EXPECT_TRUE(engine.log().contains(c.system));
  }
}

TEST_F(Promo, TheSeededPickRequestsThatEntrysImageAndATapOpensItsLink) {
  server.serve(path(kListId), {200, six_entries(), "application/json"});
  for (int k = 1; k <= opernurl::kEntries; ++k) {
    SCOPED_TRACE(k);
    const std::string image = path("img-" + std::to_string(k) + "/data");
    server.serve(image, {200, testing::png_bytes(k, 2), "image/png"});
    engine.random().script_ints({k});
    load(server.base());
    ASSERT_TRUE(step_until([&] { return texture->image != nullptr; }));
    EXPECT_EQ(promo->list_address(), server.base() + path(kListId));
    EXPECT_EQ(texture->image->w, k);
    EXPECT_EQ(server.count(image), 1);
    const std::size_t opened = engine.app().opened_urls().size();
    promo->intoad();
    ASSERT_EQ(engine.app().opened_urls().size(), opened + 1);
    EXPECT_EQ(engine.app().opened_urls().back(), "https://store.example/" + std::to_string(k));
    EXPECT_FALSE(left());
  }
}

TEST_F(Promo, TheOtherPlatformsListAndTheLeaveControl) {
  server.serve(path("ios-list"), {200, six_entries(), "application/json"});
  load(server.base(), [](opernurl& p) { p.Android_Game = false; });
  testing::step_frame(engine);
  EXPECT_EQ(promo->list_address(), server.base() + path("ios-list"));
  promo->exitbtn();
  testing::step_frame(engine);
  EXPECT_TRUE(left());
}

TEST_F(Promo, EveryFailureLeadsOnAtOnceAndAMissingImageAfterFifteenSeconds) {
  struct Case {
    const char* name;
    std::string list;      ///< The list answer ("" for none: the list is not served, a 404).
    bool hold_image;       ///< The image request never ends.
    int max_frames;        ///< It leaves within this many frames (at once: well before the time-out,
                           ///< whatever the loopback transfers take).
    int min_frames;        ///< And not before.
    int images;            ///< Image requests made.
  };
  const std::vector<Case> cases = {
      {"the list request fails", "", false, kAtOnce, 1, 0},
      {"an answer that is not JSON", "<html>down for maintenance</html>", false, kAtOnce, 1, 0},
      {"a list without the entities", R"({"items":[]})", false, kAtOnce, 1, 0},
      {"an entry without its keys", R"({"entities":[{"UUID_IMG_2":"x","URL_2":"y"}]})", false, kAtOnce, 1, 0},
      {"an image id with a slash", one_entry("a/b"), false, kAtOnce, 1, 0},
      {"an image id that climbs up", one_entry(".."), false, kAtOnce, 1, 0},
      {"an image id of a query", one_entry("x?y=1"), false, kAtOnce, 1, 0},
      {"the image request fails", one_entry("img-404"), false, kAtOnce, 1, 1},
      {"the image never comes", one_entry("img-held"), true, 961, 960, 1},
  };
  server.hold(path("img-held/data"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = std::string(kListId) + "-" + std::to_string(&c - cases.data());
    if (!c.list.empty()) server.serve(path(list), {200, c.list, "application/json"});
    engine.random().script_ints({1});
    const int images_before = images_asked();
    engine.log().clear();
    load(server.base(), [&](opernurl& p) { p.server_get = list; });
    const int frames = frames_to_leave(1000);
    EXPECT_GE(frames, c.min_frames);
    EXPECT_LE(frames, c.max_frames);
    EXPECT_FALSE(texture);  // the scene is gone
    EXPECT_EQ(images_asked() - images_before, c.images);
    EXPECT_EQ(engine.log().contains("go next"), c.hold_image);
  }
}

TEST_F(Promo, NoFileStoreLeadsOnAtOnce) {
  load("");
  EXPECT_EQ(frames_to_leave(10), 1);
  EXPECT_TRUE(server.asked().empty());
}

}  // namespace
}  // namespace rvd
