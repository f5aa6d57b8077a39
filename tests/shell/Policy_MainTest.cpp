// The consent screen's own questions, in fixture scenes without panels: the EU list and its case
// rule, the network code and its debug button, a scene without the code component, and the
// language setting. The whole flow with its panels and buttons is in tests/scenes.
#include <gtest/gtest.h>

#include <string>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/launch/GetCountryCode.hpp"
#include "shell/launch/Policy_Main.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
/// Frames of the 0.2 s wait at 1/64 s: the scene changes at the end of the 13th.
constexpr int kLeaveFrames = 13;

struct Consent : ::testing::Test {
  eng::Engine engine{eng::testing::config()};

  Consent() {
    engine.scenes().define("1_AD", [](eng::SceneBuilder&) {});
  }

  /// Loads a scene of the consent screen alone, with the code component when `with_code`.
  void load(bool with_code, bool test_mode = false) {
    engine.scenes().define("Consent", [with_code, test_mode](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("Policy_Main");
      if (with_code) b.add<GetCountryCode>(o).TestMode = test_mode;
      b.add<Policy_Main>(o);
    });
    engine.scenes().load_now("Consent");
  }
};

TEST_F(Consent, TheEuListTakesItsCodesAllLowerOrAllUpperCaseAndNothingElse) {
  const char* members[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                           "se", "es", "sk", "is", "no", "si", "ie", "gb", "at", "it", "cz",
                           "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"};
  for (const char* member : members) {
    const std::string code = member;
    SCOPED_TRACE(code);
    EXPECT_TRUE(Policy_Main::eu_code(code));
    std::string upper = code;
    for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    EXPECT_TRUE(Policy_Main::eu_code(upper));
    EXPECT_FALSE(Policy_Main::eu_code(std::string(1, upper[0]) + code[1]));  // "Fr"
  }
  for (const char* other :
       {"", " fr", "fr ", "f", "fra", "us", "kr", "ch", "tr", "uk", "eu", "FR\n", "\xc3\xa9s"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(Policy_Main::eu_code(other));
  }
}

TEST_F(Consent, TheCodeIsTheNetworksAskedAfreshAndLogged) {
  engine.device().network_country = "DE";
  load(true);
  ASSERT_TRUE(GetCountryCode::instance);
  EXPECT_EQ(GetCountryCode::instance->STRING_LANG, "DE");
  EXPECT_TRUE(engine.log().contains("COUNTRY NAME :::: DE"));
  engine.device().network_country = "us";  // the phone moved to another network
  EXPECT_EQ(GetCountryCode::network_code(), "us");
  EXPECT_EQ(GetCountryCode::instance->STRING_LANG, "DE");
  EXPECT_TRUE(engine.log().contains("COUNTRY NAME :::: us"));
}

TEST_F(Consent, TheDebugButtonShowsTheCodeOnlyInTestModeAndDoesNothing) {
  engine.device().network_country = "fr";
  for (const bool test_mode : {false, true}) {
    SCOPED_TRACE(test_mode);
    load(true, test_mode);
    engine.gui().queue_click("fr");
    engine.step(kFrame);
    if (!test_mode) {
      EXPECT_TRUE(engine.gui().draws().empty());
      continue;
    }
    ASSERT_EQ(engine.gui().draws().size(), 1u);
    const eng::DebugGui::Draw& d = engine.gui().draws().front();
    EXPECT_EQ(d.kind, eng::DebugGui::Draw::Kind::Button);
    EXPECT_EQ(d.text, "fr");
    EXPECT_EQ(d.rect.x, 0.0f);
    EXPECT_EQ(d.rect.y, 0.0f);
    EXPECT_EQ(d.rect.w, 100.0f);
    EXPECT_EQ(d.rect.h, 100.0f);
  }
  EXPECT_EQ(engine.scenes().active_name(), "Consent");  // the GDPR panel waits, the click changed nothing
  EXPECT_EQ(settings::GDPR_COUNTY_AGREE.get(), 0);
}

TEST_F(Consent, WithoutACodeFromThePlatformThePlayerCountsAsOutsideTheEuAndTheSceneStillLeaves) {
  struct Case {
    const char* language;
    int korean_agreed;
  };
  for (const Case& c : {Case{"German", 0}, Case{"Korean", 1}}) {
    SCOPED_TRACE(c.language);
    engine.device().system_language = c.language;
    engine.device().network_country = "de";  // there, but no component to ask for it
    settings::GDPR_COUNTY_AGREE.set(0);
    settings::GDPR_AGREE_KOREA.set(c.korean_agreed);
    load(false);
    engine.run_frames(1 + kLeaveFrames, kFrame);  // the first frame starts the screen
    EXPECT_EQ(engine.scenes().active_name(), "1_AD");
    EXPECT_EQ(settings::GDPR_COUNTY.get(), 0);
    EXPECT_EQ(settings::GDPR_COUNTY_AGREE.get(), 1);
  }
}

TEST_F(Consent, TheLanguageTypeIsLoggedAndTheLanguageSettingFollowsTheSystemLanguage) {
  load(true);
  Policy_Main& screen = *engine.find_first<Policy_Main>();
  struct Case {
    const char* language;
    const char* country;
    int type;
    int id;
  };
  for (const Case& c : {Case{"Korean", "fr", 1, 1}, Case{"English", "fr", 2, 0}, Case{"English", "Fr", 0, 0},
                        Case{"ChineseTraditional", "", 0, 4}, Case{"Chinese", "", 0, 3},
                        Case{"Klingon", "", 0, 0}, Case{"Russian", "GB", 2, 9}}) {
    SCOPED_TRACE(c.language);
    engine.device().system_language = c.language;
    engine.device().network_country = c.country;
    engine.log().clear();
    EXPECT_EQ(screen.Get_Numb_Lanaguage(), c.type);
    EXPECT_TRUE(engine.log().contains("Language Type : " + std::to_string(c.type)));
    screen.CheckLanguage();
    EXPECT_EQ(settings::Language.get(), c.id);
    EXPECT_TRUE(engine.log().contains(c.language));
  }
}

}  // namespace
}  // namespace rvd
