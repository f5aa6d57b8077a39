// The reward-offer glue: the offer log kept in the store through a restart, its overlay, and the
// user id made from the device identifier once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/services/RewardManager.hpp"
#include "shell/services/RewardOffer_Main_Tavrin.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
/// The test clock's local time in the invariant culture's form.
constexpr const char* kStamp = "(01/01/2024 00:00:00) ";

/// A scene holding only `T` on an object named "glue".
template <class T>
T& load_alone(eng::Engine& e) {
  // The builder runs inside load_now, so made is filled before it is dereferenced below. The step
  // then gives the component its first frame before a test looks at it.
  T* made = nullptr;
  e.scenes().define("Glue", [&made](eng::SceneBuilder& b) { made = &b.add<T>(b.object("glue")); });
  e.scenes().load_now("Glue");
  e.step(kFrame);
  return *made;
}

TEST(RewardLog, KeepsTheTenNewestOffersThroughARestartAndDrawsThemOnRequest) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // store.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rvd_reward_log_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Both engines are built from this, so the second one opens the very file the first one wrote.
  const auto config = [&dir] {
    eng::Config c = eng::testing::config();
    c.prefs = eng::Prefs::sqlite(dir / "prefs.sqlite3");
    return c;
  };

  auto engine = std::make_unique<eng::Engine>(config());
  RewardManager& log = load_alone<RewardManager>(*engine);
  EXPECT_EQ(RewardManager::instance.get(), &log);
  for (const std::string& entry : log.DebugText) EXPECT_EQ(entry, "");  // nothing stored yet
  // One offer more than the log has places: offer 11 ends in RM_01, offer 2 in RM_10, and offer 1
  // falls out.
  for (int i = 1; i <= 11; ++i)
    eng::send(log.obj(), "GetData", "offer " + std::to_string(i), eng::Receiver::Required);
  EXPECT_EQ(settings::RM_01.get(), std::string(kStamp) + "offer 11");
  EXPECT_EQ(settings::RM_10.get(), std::string(kStamp) + "offer 2");
  engine.reset();  // quits and writes the store

  engine = std::make_unique<eng::Engine>(config());
  RewardManager& again = load_alone<RewardManager>(*engine);
  for (std::size_t i = 0; i < again.DebugText.size(); ++i) {
    SCOPED_TRACE(i);
    // Newest first: index 0 holds offer 11 and index 9 holds offer 2.
    EXPECT_EQ(again.DebugText[i], kStamp + std::string("offer ") + std::to_string(11 - i));
  }
  engine->step(kFrame);
  EXPECT_TRUE(engine->gui().draws().empty());
  again.ShowText = true;
  engine->step(kFrame);
  const auto& draws = engine->gui().draws();
  // An assertion that stops the test, because draws[3] is indexed right after it.
  ASSERT_EQ(draws.size(), 10u);
  EXPECT_EQ(draws[3].text, again.DebugText[3]);
  EXPECT_EQ(draws[3].rect.x, 50.0f);
  EXPECT_EQ(draws[3].rect.y, 160.0f);
  EXPECT_EQ(draws[3].rect.w, 1080.0f);
  EXPECT_EQ(draws[3].rect.h, 20.0f);
  // The engine goes before its directory is removed, since its store lies in there.
  engine.reset();
  std::filesystem::remove_all(dir);
}

TEST(RewardOffer, MakesTheUserIdOnceFromTheDevice) {
  struct Case {
    const char* stored;
    const char* device;
    const char* id;
    const char* from_device;
  };
  // A new id is the last twelve characters of the device identifier in upper case: of the 19
  // characters in "abcdef0123456789xyz" the tail "123456789xyz" stays. The last row has an id
  // stored already, which wins over the device.
  const Case cases[] = {{"", "abcdef0123456789xyz", "123456789XYZ", "123456789XYZ"},
                        {"", "short-id", "SHORT-ID", "SHORT-ID"},  // a short identifier is kept whole
                        {"MINE00000000", "abcdef0123456789", "MINE00000000", "EF0123456789"}};
  eng::Engine engine{eng::testing::config()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // One engine serves all rows, so the stored id is overwritten each time; otherwise the second
    // row would find the id made by the first. Both values must be in place before the load,
    // because the component makes the id as it starts.
    settings::USERID.set(c.stored);
    engine.device().unique_id = c.device;
    RewardOffer_Main_Tavrin& offer = load_alone<RewardOffer_Main_Tavrin>(engine);
    EXPECT_EQ(settings::USERID.get(), c.id);
    EXPECT_EQ(offer.CheckID(), c.id);
    // Derived from the device even when a stored id is in use, as the last row shows.
    EXPECT_EQ(offer.GetHevanto12UUID(), c.from_device);
  }
}

}  // namespace
}  // namespace rvd
