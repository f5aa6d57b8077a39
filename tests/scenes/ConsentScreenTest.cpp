// The consent scene "GDPR_TAVRIN" as its builder makes it, driven by its buttons and the back key at
// 1/64 s: who sees which panel by system language and network, the two boxes, consent kept across
// runs, the quit confirmation and the two links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Prefs.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/launch/Page_Consent.hpp"
#include "tests/scenes/LaunchRun.hpp"

namespace rvd {
namespace {

using testing::LaunchRun;
using testing::StoreDir;

constexpr const char* kConsent = "GDPR_TAVRIN";
/// Frames from the one in which the player is let through to the one whose end loads "1_AD": 0.2 s.
constexpr int kLeaveFrames = 13;

/// The panel that shows: "UI_NONE", "UI_CHECKIMG_KOREA" or "UI_CHECKING_GDPR" (empty when none or more).
std::string panel(const LaunchRun& run) {
  std::string shown;
  for (std::string_view name :
       {names::launch::kUiNone, names::launch::kUiCheckimgKorea, names::launch::kUiCheckingGdpr})
    if (run.shown(name)) shown += (shown.empty() ? "" : "+") + std::string(name);
  return shown;
}

TEST(ConsentScreen, WhoSeesWhichPanelGoesByLanguageAndNetworkAndEveryWayEndsInTheIntro) {
  struct Case {
    const char* language;
    const char* country;
    bool boxes;  ///< The Korean two-box panel first.
    bool gdpr;   ///< The GDPR panel (after the boxes, if any).
  };
  const Case cases[] = {
      {"Korean", "", true, false},    {"Korean", "de", true, true},    {"English", "FR", false, true},
      {"English", "fr", false, true}, {"English", "Fr", false, false}, {"English", " fr", false, false},
      {"English", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " on '" + c.country + "'");
    LaunchRun run(c.language, c.country);
    run.open(kConsent);
    if (c.boxes) {
      EXPECT_EQ(panel(run), names::launch::kUiCheckimgKorea);
      run.click(names::launch::kBtnKoreaCheck(0));
      run.click(names::launch::kBtnKoreaCheck(1));
      EXPECT_EQ(settings::GDPR_AGREE_KOREA.get(), 1);
    }
    if (c.gdpr) {
      EXPECT_EQ(panel(run), names::launch::kUiCheckingGdpr);
      EXPECT_EQ(settings::GDPR_COUNTY.get(), 1);
      EXPECT_EQ(settings::GDPR_COUNTY_AGREE.get(), 0);  // not yet: the panel waits for the player
      EXPECT_EQ(run.frames_until("1_AD", 2 * kLeaveFrames), 0);
      run.click(names::launch::kBtnGdprAccept);
    } else {
      EXPECT_EQ(settings::GDPR_COUNTY.get(), 0);
    }
    EXPECT_EQ(panel(run), names::launch::kUiNone);
    EXPECT_EQ(settings::GDPR_COUNTY_AGREE.get(), 1);
    EXPECT_EQ(run.frames_until("1_AD", 2 * kLeaveFrames), kLeaveFrames);
  }
}

TEST(ConsentScreen, TheBoxesLetThePlayerOnOnlyWhenBothAreTickedAtOnceAndUntickingWritesNothing) {
  LaunchRun run("Korean");
  run.open(kConsent);
  run.click(names::launch::kBtnKoreaCheck(0));
  EXPECT_TRUE(run.shown(names::launch::kCheckKorea(0)));
  EXPECT_FALSE(run.shown(names::launch::kCheckKorea(1)));
  run.click(names::launch::kBtnKoreaCheck(0));
  EXPECT_FALSE(run.shown(names::launch::kCheckKorea(0)));
  EXPECT_FALSE(run.engine().prefs().has("GDPR_AGREE_KOREA"));
  run.click(names::launch::kBtnKoreaCheck(1));
  EXPECT_FALSE(run.shown(names::launch::kCheckKorea(0)));
  EXPECT_TRUE(run.shown(names::launch::kCheckKorea(1)));
  EXPECT_FALSE(run.engine().prefs().has("GDPR_AGREE_KOREA"));
  EXPECT_EQ(panel(run), names::launch::kUiCheckimgKorea);
  EXPECT_EQ(run.frames_until("1_AD", 2 * kLeaveFrames), 0);

  run.click(names::launch::kBtnKoreaCheck(0));
  EXPECT_EQ(settings::GDPR_AGREE_KOREA.get(), 1);
  EXPECT_EQ(panel(run), names::launch::kUiNone);
  EXPECT_EQ(run.frames_until("1_AD", 2 * kLeaveFrames), kLeaveFrames);
}

TEST(ConsentScreen, AKoreanPlayerOnAGermanNetworkWhoTickedTheBoxesAndLeftSeesOnlyTheGdprPanelNextRun) {
  StoreDir store;
  {
    LaunchRun first("Korean", "de", &store);
    first.open(kConsent);
    first.click(names::launch::kBtnKoreaCheck(0));
    first.click(names::launch::kBtnKoreaCheck(1));
    ASSERT_EQ(panel(first), names::launch::kUiCheckingGdpr);
  }  // the player leaves at the GDPR panel
  LaunchRun next("Korean", "de", &store);
  next.open(kConsent);
  EXPECT_EQ(panel(next), names::launch::kUiCheckingGdpr);
  EXPECT_EQ(settings::GDPR_COUNTY_AGREE.get(), 0);
  next.click(names::launch::kBtnGdprAccept);
  EXPECT_EQ(next.frames_until("1_AD", 2 * kLeaveFrames), kLeaveFrames);
}

TEST(ConsentScreen, APlayerWhoAgreedOnceLeavesAfterTheWaitWithoutAnyPanel) {
  LaunchRun run("Korean", "de");
  settings::GDPR_COUNTY_AGREE.set(1);
  run.open(kConsent);
  EXPECT_EQ(panel(run), names::launch::kUiNone);
  EXPECT_EQ(run.frames_until("1_AD", 2 * kLeaveFrames), kLeaveFrames);
  EXPECT_EQ(settings::GDPR_COUNTY.get(), 0);
  EXPECT_EQ(settings::GDPR_AGREE_KOREA.get(), 0);
}

TEST(ConsentScreen, TheBackKeyOpensAndClosesTheQuitConfirmationAndLeavesTheConsentAlone) {
  struct Case {
    const char* country;
    std::string_view panel;  ///< The panel before and after.
    int agreed;         ///< "GDPR_COUNTY_AGREE" all along.
    int leaves_after;   ///< Frames after the second press until "1_AD" (0: the panel waits).
  };
  // On an EU network the GDPR panel waits; anywhere else the player is already on the 0.2 s wait.
  for (const Case& c : {Case{"FR", names::launch::kUiCheckingGdpr, 0, 0},
                        Case{"", names::launch::kUiNone, 1, kLeaveFrames - 2}}) {
    SCOPED_TRACE(c.country);
    LaunchRun run("English", c.country);
    run.open(kConsent);
    run.back();
    EXPECT_TRUE(run.shown(names::launch::kUi1Exit));
    EXPECT_FALSE(run.shown(names::launch::kUi0All));  // with the panel's buttons out of reach meanwhile
    run.back();
    EXPECT_FALSE(run.shown(names::launch::kUi1Exit));
    EXPECT_EQ(panel(run), c.panel);
    EXPECT_EQ(settings::GDPR_COUNTY_AGREE.get(), c.agreed);
    EXPECT_EQ(run.frames_until("1_AD", 2 * kLeaveFrames), c.leaves_after);
  }
}

TEST(ConsentScreen, TheButtonsOpenTheTwoLinksTheConfirmationAndQuit) {
  LaunchRun run("English", "de");
  run.open(kConsent);
  run.click(names::launch::kBtnGdprSite);
  run.click(names::launch::kBtnExit);
  EXPECT_TRUE(run.shown(names::launch::kUi1Exit));
  run.click(names::launch::kBtnMoreGames);
  run.click(names::launch::kBtnX);
  EXPECT_FALSE(run.shown(names::launch::kUi1Exit));
  EXPECT_EQ(run.engine().app().opened_urls(),
            (std::vector<std::string>{std::string(editor::URL_GDPR_ANDROID),
                                      std::string(editor::URL_MOREGAMES_Android)}));
  EXPECT_FALSE(run.engine().app().quit_requested());
  run.click(names::launch::kBtnExit);
  run.click(names::launch::kBtnQuit);
  EXPECT_TRUE(run.engine().app().quit_requested());
}

}  // namespace
}  // namespace rvd
