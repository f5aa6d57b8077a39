// The offer popup (its panel draw, its four ways to close and the input gate), the plain popup and
// the battle's floating text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HubScene.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Key.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/widgets/UI_Iap_Ads.hpp"
#include "feedback/widgets/UI_POPUP_IAP.hpp"
#include "feedback/widgets/UI_TEXT_Ingame.hpp"
#include "feedback/sound/EffectManager_GamePlay.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"

namespace rvd {
namespace {

using testing::HubScene;
using testing::kFrame;

/// Frames in the offer popup's 30 seconds.
constexpr int kOpenFrames = 30 * 64;

class SmallPopups : public HubScene {
 protected:
  /// An offer popup template with `panels` panels "Panel_<i>".
  const eng::Template& offer(int panels) {
    templates.push_back({"Offer", {}, {}, {1, 1, 1}, [panels](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object("Offer");
                           UI_Iap_Ads& popup = b.add<UI_Iap_Ads>(o);
                           for (int i = 0; i < panels; ++i)
                             popup.OB_IAP_ADS.push_back(b.object("Panel_" + std::to_string(i), o));
                           return o;
                         }});
    return templates.back();
  }
  /// The shown panels of the popup `o`, as their indexes ("2", "" for none).
  static std::string shown(const eng::Obj& o) {
    std::string s;
    const std::vector<eng::Obj>& panels = o->find<UI_Iap_Ads>()->OB_IAP_ADS;
    for (std::size_t i = 0; i < panels.size(); ++i)
      if (panels[i]->active_self()) s += std::to_string(i);
    return s;
  }
  /// The button `button` of the popup `popup` (popups share their buttons' names).
  eng::Obj button_of(const char* popup, const char* button) {
    for (const eng::Obj& child : engine.find_by_name(popup)->children())
      if (child->name() == button) return child;
    return {};
  }
  std::size_t clicks() { return engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"); }
};

TEST_F(SmallPopups, TheOfferShowsTheDrawnPanelAloneAndPanelOneAsPanelZero) {
  struct Case {
    int panels, roll;
    const char* shown;
  };
  const Case cases[] = {{3, 0, "0"}, {3, 1, "0"}, {3, 2, "2"}, {4, 3, "3"}, {2, 1, "0"}, {1, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.panels) + " panels, roll " + std::to_string(c.roll));
    hub->SMSG_IAP_ADS = &offer(c.panels);
    engine.random().script_ints({c.roll});
    hub->SystemMessage_IAP_ADS_View();
    engine.step(kFrame);
    const eng::Obj popup = engine.find_by_name("Offer");
    EXPECT_EQ(shown(popup), c.shown);
    engine.destroy(popup);
  }
}

TEST_F(SmallPopups, AnOfferWithoutPanelsShowsNothingAndStillCloses) {
  hub->SMSG_IAP_ADS = &offer(0);
  hub->SystemMessage_IAP_ADS_View();
  engine.step(kFrame);
  EXPECT_TRUE(engine.log().contains("UI_Iap_Ads: no offer panel 0"));
  EXPECT_FALSE(gate());
  screen.back();
  EXPECT_EQ(living("Offer"), 0);
  EXPECT_TRUE(gate());
}

TEST_F(SmallPopups, OfTheCataloguesThreeOfferPanelsTheFirstShowsTwiceAsOftenAndTheSecondNever) {
  engine.random().seed(20240611);
  constexpr int kOffers = 900;
  for (int i = 0; i < kOffers; ++i) hub->SystemMessage_IAP_ADS_View();
  engine.step(kFrame);
  int count[3] = {};
  for (const auto& o : engine.objects())
    if (o->alive() && o->name() == "IAP_Ads")
      for (char panel : shown(o->handle())) ++count[panel - '0'];
  EXPECT_EQ(count[0] + count[1] + count[2], kOffers);
  EXPECT_EQ(count[1], 0);
  EXPECT_NEAR(count[0], kOffers * 2 / 3, 45);
}

TEST_F(SmallPopups, TheOfferClosesOnTheBackKeyItsButtonsOrAfterThirtySecondsOfGameTime) {
  struct Case {
    const char* what;
    std::function<void()> close;  ///< runs the frame in which the popup goes
  };
  const Case cases[] = {
      {"back key", [this] { screen.back(); }},
      {"close button", [this] { screen.click(button_of("IAP_Ads", "Btn_Close")); }},
      {"shop button", [this] { screen.click(button_of("IAP_Ads", "Btn_Shop")); }},
      {"timer",
       [this] {
         engine.run_frames(kOpenFrames - 1, kFrame);
         EXPECT_EQ(living("IAP_Ads"), 1);
         engine.step(kFrame);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state->UI_ACTIVE = false;  // closing opens the gate whatever it was before
    hub->SystemMessage_IAP_ADS_View();
    engine.step(kFrame);
    EXPECT_FALSE(gate());
    engine.log().clear();
    engine.audio().clear();
    EXPECT_EQ(living("IAP_Ads"), 1);
    c.close();
    EXPECT_EQ(living("IAP_Ads"), 0);
    EXPECT_TRUE(gate());
    EXPECT_EQ(clicks(), 1u);
    // Outside the lobby the shop button opens nothing and says nothing; in the lobby it opens the
    // shop (the lobby scene's tests).
    EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
    EXPECT_EQ(engine.log().count(eng::Level::Warning), 0u);
  }
}

TEST_F(SmallPopups, ThePausedGameHoldsTheOfferOpenAndTheBackKeyStillClosesIt) {
  hub->SystemMessage_IAP_ADS_View();
  engine.step(kFrame);
  engine.time().set_scale(0);
  engine.run_frames(2 * kOpenFrames, kFrame);
  EXPECT_EQ(living("IAP_Ads"), 1);
  engine.time().set_scale(2);
  engine.run_frames(kOpenFrames / 2 - 1, kFrame);
  EXPECT_EQ(living("IAP_Ads"), 1);
  engine.time().set_scale(0);
  screen.back();
  EXPECT_EQ(living("IAP_Ads"), 0);
}

TEST_F(SmallPopups, TheBackKeyAndTheTimerInOneFrameCloseTheOfferOnce) {
  hub->SystemMessage_IAP_ADS_View();
  engine.run_frames(kOpenFrames, kFrame);  // the first frame starts the timer
  engine.audio().clear();
  screen.back();
  EXPECT_EQ(living("IAP_Ads"), 0);
  EXPECT_EQ(clicks(), 1u);
  EXPECT_TRUE(gate());
}

TEST_F(SmallPopups, APlainPopupTouchesTheGateOnlyWhenModal) {
  struct Case {
    bool modal;
    bool gate_before, gate_open, gate_after;
  };
  const Case cases[] = {{true, true, false, true}, {false, false, false, false}, {false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.modal ? "modal" : "plain") +
                 (c.gate_before ? ", gate open" : ", gate closed"));
    templates.push_back(FeedbackTemplates::plain_popup("Plain", c.modal));
    state->UI_ACTIVE = c.gate_before;
    engine.spawn_in_place(&templates.back());
    engine.step(kFrame);
    EXPECT_EQ(gate(), c.gate_open);
    engine.run_frames(kOpenFrames + 1, kFrame);       // no timer
    screen.back();  // and no back key
    EXPECT_EQ(living("Plain"), 1);
    engine.audio().clear();
    screen.click(button_of("Plain", "Btn_Close"));
    EXPECT_EQ(living("Plain"), 0);
    EXPECT_EQ(gate(), c.gate_after);
    EXPECT_EQ(clicks(), 1u);
  }
}

TEST_F(SmallPopups, AShopPackNoticeIsAModalPlainPopup) {
  hub->SystemMessage_IAP_Buy(18);
  engine.step(kFrame);
  EXPECT_FALSE(gate());
  screen.click(button_of("IAP_Pack_18", "Btn_Close"));
  EXPECT_EQ(living("IAP_Pack_18"), 0);
  EXPECT_TRUE(gate());
}

/// Moves its object to the origin late in its first frame, as a UI layout would.
class Layout : public eng::Component {
 public:
  void on_late_frame() override {
    if (done_) return;
    done_ = true;
    transform().set_position({});
  }

 private:
  bool done_ = false;
};

/// A battle screen: a world camera (half height 5 at z -10) and a UI camera (half height 640 at
/// z -100) on a 1080 x 1920 screen, so one world unit across the view is 128 UI units, and the
/// floating-text maker with the catalogue's text as text 0.
class FloatingText : public ::testing::Test {
 protected:
  FloatingText() : engine(eng::testing::config()) {}

  void SetUp() override {
    engine.scenes().define("Battle", [this](eng::SceneBuilder& b) {
      eng::Camera& world = camera(b, "world_cam", 5, -10);
      world.is_main = true;
      eng::Camera& ui = camera(b, "ui_cam", 640, -100);
      ui.is_ui = true;
      game = &FeedbackTemplates::add_gameplay_player(b, b.object("gameplay"), world, ui);
      game->Effect_GUI_Text.push_back(&laid_out);
    });
    engine.scenes().load_now("Battle");
    engine.step(kFrame);
  }
  static eng::Camera& camera(eng::SceneBuilder& b, const char* name, float half_height, float z) {
    const eng::Obj o = b.object(name);
    o->transform().set_position({0, 0, z});
    eng::Camera& c = b.add<eng::Camera>(o);
    c.ortho_size = half_height;
    return c;
  }
  eng::Vec3 where(const char* name) const { return engine.find_by_name(name)->transform().position(); }

  eng::Engine engine;
  EffectManager_GamePlay* game = nullptr;
  /// Text 1: a floating text whose layout moves it in its first frame.
  const eng::Template laid_out{"Laid_Out", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
                                 const eng::Obj o = b.object("Laid_Out");
                                 b.add<UI_TEXT_Ingame>(o);
                                 b.add<Layout>(o);
                                 return o;
                               }};
};

void expect_near(eng::Vec3 got, eng::Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(FloatingText, StandsWhereItsPointPlusTheRandomOffsetIsSeenOnTheUiLayer) {
  struct Case {
    float roll_x, roll_y;  ///< scripted; held inside ±0.2 and ±1
    eng::Vec3 point, ui;
  };
  const Case cases[] = {
      {0.125f, -0.5f, {2.6875f, 3.0f, 0}, {360, 320, -90}},  // the view's right edge, three quarters up
      {0, 0, {0, 0, 0}, {0, 0, -90}},
      {5, 5, {0, 0, 2}, {25.6f, 128, -88}},  // the largest offsets
      {-5, -5, {0, 0, 0}, {-25.6f, -128, -90}},
      {0, 0, {11.25f, -10, 0}, {1440, -1280, -90}},  // outside the view: outside the UI, unclamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y) + " rolled " +
                 std::to_string(c.roll_x) + ", " + std::to_string(c.roll_y));
    engine.random().script_floats({c.roll_x, c.roll_y});
    game->Make_UI_TEXT(0, "+120", c.point);
    const eng::Obj text = engine.find_by_name("UI_Text");
    EXPECT_EQ(text->find<eng::ui::Label>()->text, "+120");
    expect_near(text->find<UI_TEXT_Ingame>()->PosThis, c.ui);
    engine.step(kFrame);
    expect_near(where("UI_Text"), c.ui);
    engine.destroy(text);
  }
}

TEST_F(FloatingText, TheCataloguesTextRemovesItself) {
  game->Make_UI_TEXT(0, "MISS", {});
  engine.run_frames(96, kFrame);  // 1.5 s from its first frame
  EXPECT_TRUE(engine.find_by_name("UI_Text"));
  engine.step(kFrame);
  EXPECT_FALSE(engine.find_by_name("UI_Text"));
}

TEST_F(FloatingText, TheLastPlaceOfTheFrameWinsOverTheLayoutOfItsFirstFrame) {
  engine.random().script_floats({0, 0});
  game->Make_UI_TEXT(1, "", {1, 1, 0});
  const eng::Obj text = engine.find_by_name("Laid_Out");
  eng::send(text, "SetPOS", eng::Vec3{2, -2, 0});
  expect_near(where("Laid_Out"), {256, -256, -90});
  engine.step(kFrame);
  expect_near(where("Laid_Out"), {256, -256, -90});
}

TEST_F(FloatingText, WithoutTheBattleCamerasTheTextStaysPutAndTheFaultIsLogged) {
  game->UIcam = nullptr;
  game->Make_UI_TEXT(0, "+5", {1, 1, 0});
  engine.step(kFrame);
  EXPECT_EQ(where("UI_Text"), eng::Vec3{});
  EXPECT_TRUE(engine.log().contains("UI_TEXT_Ingame: no world and UI camera to place the text by"));
}

}  // namespace
}  // namespace rvd
