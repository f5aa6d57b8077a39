// The lobby's settings page in the game's lobby scene: the options with their faces and clicks, the
// quality, the camera size, the language, the links, the game services and the lobby's start.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LobbyRun.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Input.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_Rank.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd::testing {
namespace {

using LobbySettings = LobbyRun;

// The tint of the chosen button in a group; the others take grey().
const eng::Color kWhite{1, 1, 1, 1};

// Asked for at each call because the colour comes from a singleton, which a constant at namespace
// scope would reach before the fixture has loaded any scene.
eng::Color grey() { return DataBaseScript::instance->Get_Color_Gray(); }

// A click turns a stored 0 into 1 and any other value into 0. The face follows the stored value:
// Btn_On for 0, Btn_Off for 1.
TEST_F(LobbySettings, EachSwitchFlipsItsSettingAndItsFace) {
  open_settings();
  struct Case {
    std::string_view button;
    IntSetting setting;
  };
  const Case cases[] = {
      {names::lobby::kBtnText1, settings::texton},
      {names::lobby::kBtnText2, settings::texton2},
      {names::lobby::kBtnPopupPower, settings::popup_power},
      {names::lobby::kBtnEffect2d, settings::effect2d},
      {names::lobby::kBtnBgm, settings::bgmoff},
      {names::lobby::kBtnEffectsound, settings::effectoff},
      {names::lobby::kBtnLAutoattack, settings::LOBBY_ATTACK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    c.setting.set(0);
    // Writing the setting directly does not go through the page, so the page is redrawn before its
    // face is read.
    option().SetUI_Option();
    EXPECT_EQ(face(c.button), "Btn_On");
    click(c.button);
    EXPECT_EQ(c.setting.get(), 1);
    EXPECT_EQ(face(c.button), "Btn_Off");
    c.setting.set(2);  // anything but 0 is on
    click(c.button);
    EXPECT_EQ(c.setting.get(), 0);
    EXPECT_EQ(face(c.button), "Btn_On");
  }
}

// Two sound objects can play the same click clip. Each button must add one click to its own player
// and none to the other, so both counts are compared.
TEST_F(LobbySettings, EachClickComesFromItsPlayerAndNoneWhileSoundEffectsAreOff) {
  open_settings();
  struct Case {
    std::string button;
    std::string_view player;
  };
  const Case cases[] = {
      {std::string(names::lobby::kBtnText1), names::lobby::kEffectManagerClick},
      {names::lobby::kBtnFps(1), names::lobby::kEffectManagerClick},
      {std::string(names::lobby::kBtnLAutoattack), names::lobby::kEffectManagerClick},
      {std::string(names::lobby::kBtnWide), names::lobby::kEffectManager},
      {names::lobby::kBtnWideType(2), names::lobby::kEffectManager},
      {std::string(names::lobby::kToachieve), names::lobby::kEffectManager},
      {std::string(names::lobby::kToleader), names::lobby::kEffectManager},
      {std::string(names::lobby::kToxClose), names::lobby::kEffectManagerClick},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // An earlier click in the list can leave the page closed, so it is opened again when the
    // button is not on screen.
    if (!shown(c.button)) click(names::lobby::kBtnOption);
    // Counted after the possible reopening, so that a sound from the option button is not taken
    // for the tested one.
    const std::size_t hub = clicks(names::lobby::kEffectManager),
                      player = clicks(names::lobby::kEffectManagerClick);
    click(c.button);
    const bool from_hub = std::string(c.player) == names::lobby::kEffectManager;
    EXPECT_EQ(clicks(names::lobby::kEffectManager), hub + (from_hub ? 1 : 0));
    EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), player + (from_hub ? 0 : 1));
  }

  // Turning sound effects off is silent; turning them on again clicks.
  if (!shown(names::lobby::kBtnEffectsound)) click(names::lobby::kBtnOption);
  // 0 leaves sound effects on. The switch stores its new value before it plays its click, which is
  // why going to 1 is silent and going back to 0 is heard.
  settings::effectoff.set(0);
  std::size_t before = clicks(names::lobby::kEffectManagerClick);
  click(names::lobby::kBtnEffectsound);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before);
  click(names::lobby::kBtnText2);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before);
  click(names::lobby::kBtnEffectsound);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 1);
}

TEST_F(LobbySettings, TheMusicSwitchAppliesTheMusicAfterItsClick) {
  open_settings();
  ASSERT_EQ(settings::bgmoff.get(), 0);
  // The log already holds the sounds of opening the page, so only events from this position on
  // belong to the click.
  const std::size_t from = engine.audio().events().size();
  click(names::lobby::kBtnBgm);
  std::vector<std::string> after;
  for (std::size_t i = from; i < engine.audio().events().size(); ++i) {
    const eng::AudioEvent& e = engine.audio().events()[i];
    after.push_back(e.source + " " + e.clip + " " + std::to_string(e.kind));
  }
  // The whole list is compared: a swapped order or one extra event fails. The last number in each
  // entry is the event's kind.
  EXPECT_EQ(after, (std::vector<std::string>{"EffectManager_Click sfx_click 0", "BGM_MANAGER bgm_lobby 3"}));
  click(names::lobby::kBtnBgm);
  // The second click brings the setting back to 0, and the music source must no longer be muted.
  EXPECT_FALSE(object(names::lobby::kBgmManager)->find<eng::AudioSource>()->muted());
}

// Quality 0 turns all three effects off, 1 turns on slash and glow, and 2 adds the weather.
TEST_F(LobbySettings, QualityStoresItsEffectSettingsAndShowsTheWeather) {
  struct Case {
    int quality;
    int slash, weather, glow;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 1, 1}};
  // The stored quality is applied when the page is created.
  settings::Performance.set(2);
  open_settings();
  // No quality button has been clicked yet, so this 1 can only come from the stored quality 2
  // being applied at creation.
  EXPECT_EQ(settings::Ef_Weather.get(), 1);
  EXPECT_FALSE(shown(names::lobby::kObWeather));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    click(names::lobby::kBtnFps(c.quality));
    EXPECT_EQ(settings::Performance.get(), c.quality);
    EXPECT_EQ(settings::Ef_Slash.get(), c.slash);
    EXPECT_EQ(settings::Ef_Weather.get(), c.weather);
    EXPECT_EQ(settings::Ef_UI_Glow.get(), c.glow);
    // The weather object runs opposite to its setting: it shows at qualities 0 and 1, where
    // Ef_Weather is 0, and hides at 2.
    EXPECT_EQ(shown(names::lobby::kObWeather), c.weather == 0);
    for (int b = 0; b < 3; ++b)
      EXPECT_EQ(colour(names::lobby::kBtnFps(b)), b == c.quality ? kWhite : grey()) << b;
  }
}

TEST_F(LobbySettings, TheCameraSizeTogglesAndIsChosen) {
  open_settings();
  struct Toggle {
    int from, to;
    float size;
  };
  // The toggle knows two sizes only: 0 goes to 1, and anything else goes to 0. From the widest
  // choice, 2, it therefore drops to 18 and not to 20.
  for (const Toggle& t : {Toggle{0, 1, 20}, Toggle{1, 0, 18}, Toggle{2, 0, 18}}) {
    SCOPED_TRACE(t.from);
    settings::WideCam.set(t.from);
    click(names::lobby::kBtnWide);
    EXPECT_EQ(settings::WideCam.get(), t.to);
    EXPECT_EQ(eng::main_camera()->ortho_size, t.size);
  }
  // Indexed by the stored WideCam value, so button 2 stores 2 and sets the size to 23.
  const float sizes[] = {18, 20, 23};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    click(names::lobby::kBtnWideType(i));
    EXPECT_EQ(settings::WideCam.get(), i);
    EXPECT_EQ(eng::main_camera()->ortho_size, sizes[i]);
    for (int b = 0; b < 3; ++b)
      EXPECT_EQ(colour(names::lobby::kBtnWideType(b)), b == i ? kWhite : grey()) << b;
  }
  // A stored size outside the three leaves the camera as it is.
  settings::WideCam.set(5);
  // The loop above ended on size 23, and applying the unknown value 5 must keep it.
  option().SetUI_WideCam();
  EXPECT_EQ(eng::main_camera()->ortho_size, 23);
}

TEST_F(LobbySettings, ALanguageChoiceRebuildsTheLobbyAtOnce) {
  open_settings();
  ASSERT_EQ(settings::Language.get(), 0);
  // A handle to the page of the present lobby; it turns empty once that object is destroyed, which
  // is how the rebuild is noticed.
  const eng::Obj page = object(names::lobby::kGameOption);
  const std::size_t before = clicks(names::lobby::kEffectManagerClick);
  click(names::lobby::kBtnLanguage(3));
  EXPECT_EQ(settings::Language.get(), 3);
  // The click is counted in the engine's audio log, which outlives the rebuilt scene objects.
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 1);
  EXPECT_FALSE(page);  // rebuilt at the end of the click's frame
  // The new page needs a frame to start before its button colours can be read.
  engine.step(kFrame);
  for (int i = 0; i < Game_Option::kLanguages; ++i)
    EXPECT_EQ(colour(names::lobby::kBtnLanguage(i)), i == 3 ? kWhite : grey()) << i;
}

TEST_F(LobbySettings, TheFiveLinksOpenTheirPagesAndOnlyWebLinksOpen) {
  open_settings();
  for (std::string_view link : {names::lobby::kTofacebook, names::lobby::kTocommunity,
                                names::lobby::kToreview, names::lobby::kTomoregame, names::lobby::kToyoutube})
    click(link);
  // The addresses must appear in the order of the clicks above, one for each link.
  EXPECT_EQ(engine.app().opened_urls(),
            (std::vector<std::string>{std::string(editor::URL_FACEBOOK), std::string(editor::URL_COMMU),
                                      std::string(editor::URL_REVIEW_Android),
                                      std::string(editor::URL_MOREGAMES_Android), std::string(editor::URL_YOUTUBE)}));
  // The link is read when it is clicked, so a changed address takes effect without reopening the
  // page. The refused one is logged and the list stays at five.
  Global_GameData::instance->URL_YOUTUBE = "intent://open";
  click(names::lobby::kToyoutube);
  EXPECT_EQ(engine.app().opened_urls().size(), 5u);
  EXPECT_TRUE(engine.log().contains("open_url refused"));
}

TEST_F(LobbySettings, SignInShowsItsMarkAndTheScreensNeedIt) {
  open_lobby();
  // The lobby's own sign-in completes two frames after the start, so the page shows the button.
  EXPECT_FALSE(cloud().IsLogined());
  ASSERT_EQ(settings::Auto_Login.get(), 0);
  click(names::lobby::kBtnOption);
  // This completes the sign-in, but the open page is not redrawn by it: the sign-in button stays
  // up and Logined_Once stays false until the player clicks.
  engine.step(kFrame);
  ASSERT_TRUE(cloud().IsLogined());
  EXPECT_TRUE(shown(names::lobby::kBtnSocialLogin));
  EXPECT_FALSE(shown(names::lobby::kBtnSocialLogined));
  EXPECT_FALSE(record().Logined_Once);
  // The services are already signed in here, so the click has its effect at once: the mark
  // replaces the button, and both the record and Auto_Login remember it.
  click(names::lobby::kBtnSocialLogin);
  EXPECT_FALSE(shown(names::lobby::kBtnSocialLogin));
  EXPECT_TRUE(shown(names::lobby::kBtnSocialLogined));
  EXPECT_TRUE(record().Logined_Once);
  EXPECT_EQ(settings::Auto_Login.get(), 1);

  click(names::lobby::kToleader);
  click(names::lobby::kToachieve);
  EXPECT_EQ(services().screens(), (std::vector<std::string>{"leaderboards", "achievements"}));
  cloud().SignOut();
  click(names::lobby::kToleader);  // signed out: a sign-in starts instead
  // The refused request adds no screen to the list, and it is not made up for when the sign-in
  // completes two frames later.
  EXPECT_EQ(services().screens().size(), 2u);
  engine.run_frames(2, kFrame);
  EXPECT_TRUE(cloud().IsLogined());
}

TEST_F(LobbySettings, TheFiveScoresGoOutTwoSecondsAfterTheStart) {
  record().Arena_Point = 7;
  record().Now_Advanturer = 3;
  record().playerLevel = 12;
  record().VIP_IAP = 5;
  record().Eq_18_Tb_Bool[2] = true;
  // One start frame and 127 more make 128 frames, exactly two seconds at 64 a second. The scores
  // must still be absent here and go out on the very next frame.
  open_lobby(2 * kSecond - 1);
  // The front score of the board in that rank slot. A missing or empty board gives no value, which
  // keeps "nothing sent" apart from a score of 0.
  const auto board = [this](int slot) -> std::optional<std::int64_t> {
    const auto kept = services().kept_board(std::string(editor::A_Rank[static_cast<std::size_t>(slot)]));
    if (!kept.value || kept.value->empty()) return std::nullopt;
    return kept.value->front().score;
  };
  EXPECT_FALSE(board(12));
  engine.step(kFrame);
  EXPECT_EQ(board(0), DataBaseScript_QEL::instance->Get_Total_Team_Power());
  EXPECT_EQ(board(10), 7);
  EXPECT_EQ(board(11), 3);
  EXPECT_EQ(board(12), 12);
  // Two values packed into one score: 5 from VIP_IAP plus 2 x 100000 with Eq_18_Tb_Bool[2] set
  // makes 200005.
  EXPECT_EQ(board(13), 5 + 100000 * 2);
}

TEST_F(LobbySettings, NoScoresGoOutWithoutSignIn) {
  LocalGameServices::Settings refused;
  refused.sign_in_succeeds = false;
  auto never = std::make_shared<LocalGameServices>(refused);
  never->initialise_runtime();
  // Replaced before the lobby opens, because the lobby starts the sign-in itself. services() looks
  // through cloud(), so the later checks read this instance.
  cloud().services = never;
  // Three seconds is well past the two at which scores go out, so an empty board means they were
  // held back, not that they are still due.
  open_lobby(3 * kSecond);
  EXPECT_FALSE(cloud().IsLogined());
  EXPECT_FALSE(services().kept_board(std::string(editor::A_Rank[12])).value);
  // The name is optional, and both an unset and an empty one count as not filled.
  EXPECT_EQ(record().UserName.value_or(""), "");
}

TEST_F(LobbySettings, TheServicesNameFillsOnlyAnEmptyName) {
  for (const std::string& own : {std::string(), std::string("Mine")}) {
    SCOPED_TRACE(own);
    record().UserName = own;
    record().User_ID = "ID-1";
    // A second and a half gives the services time to sign in and deliver the name. Both names are
    // tried in the same engine, so the record is set again before each opening.
    open_lobby(kSecond + kSecond / 2);
    const std::string expected = own.empty() ? std::string(editor::kServicesUserName) : own;
    EXPECT_EQ(record().UserName, expected);
    EXPECT_EQ(label(names::lobby::kLabelPlayerName), expected);
    EXPECT_EQ(label(names::lobby::kLabelUserId), "ID-1");
  }
}

TEST_F(LobbySettings, ThePowerLabelsAddTheRankOnceItIsKnown) {
  open_lobby();
  const DataTableManager& texts = *DataTableManager::Instance;
  const std::string power = DataBaseScript::instance->Get_String_Number_Gold(
      DataBaseScript_QEL::instance->Get_Total_Team_Power());
  const std::string line = texts.GetLanguageData(Game_Option::kTextPower) + " : " + power;
  EXPECT_EQ(label(names::lobby::kLabelPowerRank), power);
  // Without a rank the whole line is wrapped in one colour tag. Once the rank is known that
  // wrapper goes, and only the rank part is coloured.
  EXPECT_EQ(label(names::lobby::kLabelPlayerAdvanturer), "[99FF66]" + line + "[-]");
  EXPECT_EQ(option().String_Power, line);

  // The rank answer is handed over directly instead of waiting for the services; 1234 must come
  // out grouped as 1,234.
  option().Get_OnLocalUserScoreLoaded(1234);
  const std::string rank = " ([99ff00]1,234" + texts.GetLanguageData(SocialManager::kTextRankSuffix) + "[-])";
  EXPECT_EQ(label(names::lobby::kLabelPowerRank), power + rank);
  EXPECT_EQ(label(names::lobby::kLabelPlayerAdvanturer), line + rank);
}

TEST_F(LobbySettings, TheTopTenPanelFillsOnceTheListHasArrived) {
  open_signed_in_lobby();
  EXPECT_TRUE(shown(names::lobby::kRankDeactive));
  EXPECT_FALSE(shown(names::lobby::kRankActive));
  ASSERT_TRUE(services().seed_score(std::string(editor::A_Rank[0]), "other-1234", 900));
  click(names::lobby::kBtnTopRank);
  engine.run_frames(3 * kSecond, kFrame);  // the saved-time refresh redraws the panel
  EXPECT_TRUE(shown(names::lobby::kRankActive));
  EXPECT_FALSE(shown(names::lobby::kRankDeactive));
  EXPECT_EQ(label(names::lobby::kRankNumb(0)), "1");
  // The services' name "other-1234" is shown as "Player#" and the part after the dash.
  EXPECT_EQ(label(names::lobby::kRankId(0)), "Player#1234");
  EXPECT_EQ(label(names::lobby::kRankValue(0)), "900");
  // The list was asked for before the two-second score report, so it holds the seeded entry alone
  // even though the player's score has gone out since.
  EXPECT_EQ(label(names::lobby::kRankNumb(1)), "");
}

TEST_F(LobbySettings, TheTopTenButtonShowsTheListAsSoonAsItsAnswerIsIn) {
  open_signed_in_lobby();
  // Five seconds also passes the two-second score report, so the list fetched below has two
  // entries. The player's team power must be under 900 for the seeded score to stay first.
  engine.run_frames(5 * kSecond, kFrame);  // past the lobby's start-up redraws of the panel
  ASSERT_TRUE(shown("Rank_Deactive"));
  ASSERT_TRUE(services().seed_score(std::string(editor::A_Rank[0]), "other-1234", 900));
  click("Btn_Top_Rank");
  engine.run_frames(3, kFrame);  // no save and no saved-time refresh in between
  EXPECT_TRUE(shown("Rank_Active"));
  EXPECT_FALSE(shown("Rank_Deactive"));
  EXPECT_EQ(label("Rank_Numb_0"), "1");
  EXPECT_EQ(label("Rank_ID_0"), "Player#1234");
  EXPECT_EQ(label("Rank_Value_0"), "900");
  EXPECT_EQ(label("Rank_Numb_1"), "2");  // the player's own score, reported as the lobby started
  EXPECT_EQ(label("Rank_Numb_2"), "");
}

TEST_F(LobbySettings, TheDeveloperButtonsAreOnlyInTestBuildsAndGiveTestWealth) {
  open_settings();
  // The checks below hold only with TestMode off, so a build with it on stops at compile time.
  static_assert(!editor::TestMode, "this build places the developer buttons");
  EXPECT_FALSE(object(names::lobby::kToreset));
  EXPECT_FALSE(object(names::lobby::kTotest));

  record().gem = 5;
  record().gold = 3;
  // Kept from before the call, since the tickets are added to what the record had.
  const auto tickets = record().Now_Ticket;
  // Called directly, as there is no button to click in this build. Gems are added, 5 + 10000 =
  // 10005, while gold 3 is overwritten.
  option().totest();
  EXPECT_EQ(record().gem, 10005);
  EXPECT_EQ(record().gold, 1000000);  // set, not added
  // Modes 0 to 2 gain two tickets each; mode 3 must stay unchanged.
  for (std::size_t mode = 0; mode < 4; ++mode)
    EXPECT_EQ(record().Now_Ticket[mode], tickets[mode] + (mode < 3 ? 2 : 0)) << mode;
  // Read back from the store and not from the live record, which shows that the call saved.
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).gem, 10005);
  engine.step(kFrame);
  EXPECT_EQ(engine.scenes().active_name(), "GamePlay");
}

}  // namespace
}  // namespace rvd::testing
