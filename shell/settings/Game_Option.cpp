// The settings page: its options, links and game services, its start, and the lobby controller's
// state, which the page reaches only through the controller's instance.
#include "shell/settings/Game_Option.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/Random_Manager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/sound/BGM_MANAGER.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Rank_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {

namespace {

/// Leaderboard slots the lobby reports to when it opens.
constexpr int kBoardTeamPower = 0;
constexpr int kBoardArena = 10;
constexpr int kBoardAdventurer = 11;
constexpr int kBoardLevel = 12;
constexpr int kBoardVipAndBooks = 13;
/// The secret books count this much each in the VIP board's score.
constexpr std::int64_t kBookWeight = 100000;
/// The green of the power line while the rank is not known.
constexpr const char* kGreen = "[99FF66]";
constexpr const char* kColourEnd = "[-]";

/// The white of a selected button, the grey of the others.
constexpr eng::Color kSelected{1, 1, 1, 1};

// The live record, not a copy: a write through this reference changes the game's data at once, but
// reaches storage only with SaveData. Unlike the other partners, the manager is used without a
// null test, so it must exist before the page does.
GameData& record() { return DataManager::Instance()->gameData; }

/// Marks button `i` of a group selected when it is `selected`.
template <std::size_t N>
void mark_group(const std::array<eng::Ref<eng::ui::Sprite>, N>& group, int selected, eng::Color grey) {
  // A `selected` outside the group matches no index and leaves every present button grey, for
  // example 3 in a group of three. Empty references are skipped, so a scene may leave buttons out.
  for (std::size_t i = 0; i < N; ++i)
    if (eng::ui::Sprite* s = group[i].get()) s->color = static_cast<int>(i) == selected ? kSelected : grey;
}

}  // namespace

eng::Ref<Game_Option> Game_Option::instance;

// ---- lifecycle -----------------------------------------------------------------------------------

void Game_Option::on_created() {
  instance = this;
  // The stored quality is applied at creation, ahead of on_start, so the first drawing of the page
  // already finds the settings that go with it.
  if (DataBaseScript* rules = DataBaseScript::instance.get()) rules->Set_Quality_Setting(settings::Performance.get());
  if (DataBaseScript_QEL* words = DataBaseScript_QEL::instance.get()) words->Check_Language_Data();
}

void Game_Option::on_start() {
  SetUI_Option();
  Check_Login_Btn();
  SetUI_Cloud_ONOFF();
  // The two routines run side by side with the rest of the start. Counted from here, the randoms
  // are checked at 0.5 s, the name is filled at 1.5 s, the scores are reported at 2 s and the
  // saved time is shown at 3 s.
  start_routine(name_and_rank(), "name_and_rank");
  Start_Score_Rank_Load();
  start_routine(saved_time(), "saved_time");
  if (GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get()) cloud->Check_Data_Opened();
  Check_Auto_Login_Lobby();
}

eng::Routine Game_Option::name_and_rank() {
  co_await eng::seconds(kRandomsWait);
  if (Random_Manager* randoms = Random_Manager::intance.get()) randoms->Check_Reset();
  co_await eng::seconds(kNameWait);
  SetUI_Once();
  co_await eng::seconds(kScoresWait);
  Social_Rank_Go();
}

eng::Routine Game_Option::saved_time() {
  co_await eng::seconds(kSavedTimeWait);
  SetUI_Social_Saved_Time();
  // The power labels are drawn a second time because the rank asked for in on_start may have
  // arrived since then.
  SetUI_Score_Rank();
}

void Game_Option::on_frame() {
  // The gate is read once for both calls, so a tap that closes it in CheckRay does not keep
  // Check_BackBtn from running in the same frame.
  if (gate_open()) {
    CheckRay();
    Check_BackBtn();
  }
  // Kept outside the gate so that the countdown goes on while input is closed, as it is during a
  // cloud wait.
  SetUI_Stream();
}

// ---- options -------------------------------------------------------------------------------------

void Game_Option::Btn_Fps(int numb_) {
  settings::Performance.set(numb_);
  // The quality is applied before the redraw because the page reads its switches back from the
  // settings, including those the quality derives.
  if (DataBaseScript* rules = DataBaseScript::instance.get()) rules->Set_Quality_Setting(numb_);
  SetUI_Option();
  click();
}

// The setting must change before SetUI_Option, which takes no value and draws what is stored. A
// stored value other than 0 or 1 is brought back into range by the first press: 5 becomes 0.
void Game_Option::flip(const IntSetting& setting) {
  setting.flip();
  SetUI_Option();
  click();
}

void Game_Option::Btn_Text_1() { flip(settings::texton); }
void Game_Option::Btn_Text_2() { flip(settings::texton2); }
void Game_Option::Btn_Popup_Power() { flip(settings::popup_power); }
void Game_Option::Btn_Effect2d() { flip(settings::effect2d); }
void Game_Option::Btn_EFFECTSOUND() { flip(settings::effectoff); }
void Game_Option::BTN_L_AUTOATTACK() { flip(settings::LOBBY_ATTACK); }

void Game_Option::Btn_BGM() {
  flip(settings::bgmoff);
  // SetBgm gets no argument, so it has to come after the flip has stored the new state.
  if (BGM_MANAGER* music = BGM_MANAGER::instance.get()) music->SetBgm();
}

// A flip yields only 0 or 1, so this button moves between sizes 18 and 20; from step 2 (size 23)
// it goes to 0. Step 2 is reached through Btn_wide_type.
void Game_Option::Btn_wide() {
  settings::WideCam.flip();
  SetUI_Option();
  hub_click();
}

// The number is stored unchecked. One outside 0 to 2 leaves the camera at its present size and all
// the size buttons grey.
void Game_Option::Btn_wide_type(int numb_) {
  settings::WideCam.set(numb_);
  SetUI_Option();
  hub_click();
}

void Game_Option::BTN_LANGUAGE(int i) {
  click();
  // Stored before the reload, since the new lobby takes its language from the setting.
  settings::Language.set(i);
  reload_lobby();
}

// ---- links ---------------------------------------------------------------------------------------

void Game_Option::open_link(const std::string& url) { engine().app().open_url(url); }

// The address is read at the press, not cached, so each link uses what Global_GameData holds at
// that moment; without that object the press does nothing.
void Game_Option::tofacebook() {
  if (const Global_GameData* g = Global_GameData::instance.get()) open_link(g->URL_FACEBOOK);
}
void Game_Option::tocommunity() {
  if (const Global_GameData* g = Global_GameData::instance.get()) open_link(g->URL_COMMU);
}
void Game_Option::toreview() {
  if (const Global_GameData* g = Global_GameData::instance.get()) open_link(g->URL_REVIEW_USE);
}
void Game_Option::tomoregame() {
  if (const Global_GameData* g = Global_GameData::instance.get()) open_link(g->URL_MOREGAMES_USE);
}
void Game_Option::toyoutube() {
  if (const Global_GameData* g = Global_GameData::instance.get()) open_link(g->URL_YOUTUBE);
}

// ---- the page ------------------------------------------------------------------------------------

void Game_Option::SetUI_Option() {
  const GameData& d = record();
  set_text(Label_Player_Name, d.UserName.value_or(""));
  set_text(Label_UserId, d.User_ID.value_or(""));
  set_text(Label_Version, settings::VERSION.get());
  const DataBaseScript* rules = DataBaseScript::instance.get();
  // The rules supply the grey and the switch faces. Without them the buttons keep their look,
  // while the name, id, version, camera size and weather object are still brought up to date.
  if (rules) {
    const eng::Color grey = rules->Get_Color_Gray();
    mark_group(Sprite_Performance, settings::Performance.get(), grey);
    // A switch shows "Btn_On" while its setting is 0.
    const auto face = [rules](const eng::Ref<eng::ui::Sprite>& sprite, const IntSetting& setting) {
      if (eng::ui::Sprite* s = sprite.get()) s->sprite_name = rules->Get_String_Btn_On_Off(setting.get() == 0);
    };
    face(Sprite_ONOFF_TEXT1, settings::texton);
    face(Sprite_ONOFF_TEXT2, settings::texton2);
    face(Sprite_ONOFF_POPUP_POWER, settings::popup_power);
    face(Sprite_ONOFF_EFFECT2D, settings::effect2d);
    face(Sprite_ONOFF_SFX_BGM, settings::bgmoff);
    face(Sprite_ONOFF_SFX_EFFECT, settings::effectoff);
    mark_group(Language_Selected, settings::Language.get(), grey);
    face(Sprite_AutoAttack, settings::LOBBY_ATTACK);
  }
  SetUI_WideCam();
  if (OB_WEATHER) OB_WEATHER->set_active(settings::Ef_Weather.get() == 0);
}

void Game_Option::SetUI_WideCam() {
  const int wide = settings::WideCam.get();
  // The range test guards the array index: step 1 gives size 20, while -1 or 3 skips the
  // assignment. The buttons are marked separately, so they follow the setting even without a
  // camera.
  if (eng::Camera* camera = Cam_2D.get(); camera && wide >= 0 && wide < static_cast<int>(kCameraSizes.size()))
    camera->ortho_size = kCameraSizes[static_cast<std::size_t>(wide)];
  if (const DataBaseScript* rules = DataBaseScript::instance.get())
    mark_group(Sprite_ONOFF_Cams, wide, rules->Get_Color_Gray());
}

// ---- game services -------------------------------------------------------------------------------

void Game_Option::Check_Login_Btn() {
  const SocialManager* social = SocialManager::instance.get();
  // Without the services object the player counts as signed out, so the sign-in button is shown.
  const bool signed_in = social && social->Logined();
  if (BTN_SOCIAL_LOGIN) BTN_SOCIAL_LOGIN->set_active(!signed_in);
  if (BTN_SOCIAL_LOGINED) BTN_SOCIAL_LOGINED->set_active(signed_in);
  // Set but not cleared here: it records that a sign-in was seen at some time, not the present
  // state.
  if (signed_in) record().Logined_Once = true;
}

void Game_Option::tologin() {
  SocialManager* social = SocialManager::instance.get();
  if (social && social->Logined()) Check_Auto_Login_Lobby();
  // Login_Go only starts the sign-in, so the button drawn here shows the state before it; the
  // result appears at a later Check_Login_Btn.
  Check_Login_Btn();
  if (social) social->Login_Go();
}

void Game_Option::Check_Auto_Login_Lobby() {
  const SocialManager* social = SocialManager::instance.get();
  // Only a stored 0 is replaced; any other value is left alone, so repeated calls write nothing
  // more.
  if (settings::Auto_Login.get() == 0 && social && social->Logined()) settings::Auto_Login.set(1);
}

void Game_Option::toachieve() {
  hub_click();
  if (SocialManager* social = SocialManager::instance.get()) social->Show_Achievement();
}

void Game_Option::toleader() {
  SocialManager* social = SocialManager::instance.get();
  if (social && social->Logined()) Check_Auto_Login_Lobby();
  hub_click();
  if (social) social->Show_Leaderboard();
}

void Game_Option::Start_Score_Rank_Load() {
  if (SocialManager* social = SocialManager::instance.get()) social->Get_Score_Player_by_Server();
  // Draws at once with the rank known so far. The answer comes later through
  // Get_OnLocalUserScoreLoaded, which draws again.
  SetUI_Score_Rank();
}

void Game_Option::Get_OnLocalUserScoreLoaded(int rank) {
  if (SocialManager* social = SocialManager::instance.get()) social->Get_OnLocalUserScoreLoaded(rank);
  SetUI_Score_Rank();
}

void Game_Option::SetUI_Score_Rank() {
  const DataBaseScript* rules = DataBaseScript::instance.get();
  const DataBaseScript_QEL* items = DataBaseScript_QEL::instance.get();
  // Both partners are needed for the power text; if either is missing, the labels and String_Power
  // keep their former values.
  if (!rules || !items) return;
  const std::string power = rules->Get_String_Number_Gold(items->Get_Total_Team_Power());
  const SocialManager* social = SocialManager::instance.get();
  const bool ranked = social && social->Bool_Get_Score_Rank;
  const std::string rank = ranked ? " (" + social->Get_String_Rank_Score() + ")" : std::string();
  const DataTableManager* tables = DataTableManager::Instance.get();
  String_Power = (tables ? tables->GetLanguageData(kTextPower) : std::string()) + " : " + power;
  set_text(Label_Power_Rank, power + rank);
  // Without a rank the whole line is wrapped in green. With one, the rank text brings its own
  // colour codes, so only the part in brackets is coloured: rank 1234 adds " ([99ff00]1,234", the
  // suffix text and "[-])".
  set_text(Label_Player_Advanturer, ranked ? String_Power + rank : kGreen + String_Power + kColourEnd);
}

void Game_Option::SetUI_Social_Saved_Time() {
  if (const SocialManager* social = SocialManager::instance.get()) set_text(Label_SavedTime, social->Get_String_Saved_Time());
  // The top-ten panel is refreshed even when the services object is missing and the saved time
  // could not be drawn.
  if (Rank_Manager* ranks = Rank_Manager::instance.get()) ranks->SetUI_Top_Rank();
}

// RankEnd drops scores while nobody is signed in and nothing here retries. The start sequence
// calls this once, so a player who signs in after that is not reported by it until the lobby
// starts again.
void Game_Option::Social_Rank_Go() {
  SocialManager* social = SocialManager::instance.get();
  const DataBaseScript* rules = DataBaseScript::instance.get();
  const DataBaseScript_QEL* items = DataBaseScript_QEL::instance.get();
  if (!social || !rules || !items) return;
  // The VIP board packs two values into one score: 250 VIP points and 3 books give 250 + 100000 *
  // 3 = 300250. The 64-bit weight keeps a large book count from overflowing an int.
  const GameData& d = record();
  // The VIP board's two parts are read before anything is reported.
  const std::int64_t vip_and_books = d.VIP_IAP + kBookWeight * rules->Get_Tracking_TB_Max();
  social->RankEnd(kBoardTeamPower, items->Get_Total_Team_Power());
  social->RankEnd(kBoardArena, d.Arena_Point);
  social->RankEnd(kBoardAdventurer, d.Now_Advanturer);
  social->RankEnd(kBoardLevel, d.playerLevel);
  social->RankEnd(kBoardVipAndBooks, vip_and_books);
}

void Game_Option::SetUI_Once() {
  const SocialManager* social = SocialManager::instance.get();
  // The name is empty while signed out, which makes the fill below do nothing.
  const std::string name = social ? social->CheckGPC_Name() : std::string();
  GameData& d = record();
  // A name from the game services fills an empty name only; the player's own is never replaced.
  if (d.UserName.value_or("").empty() && !name.empty()) {
    // `d` refers to the live record, so SaveData directly after it stores the new name.
    d.UserName = name;
    DataManager::Instance()->SaveData();
  }
  set_text(Label_Player_Name, record().UserName.value_or(""));
  set_text(Label_UserId, record().User_ID.value_or(""));
}

// ---- the cloud buttons ---------------------------------------------------------------------------

bool Game_Option::cloud_available() const {
  const DataBaseScript* rules = DataBaseScript::instance.get();
  const GameData& d = record();
  // Both conditions must hold, and missing rules count as locked. With a delay of 600, an elapsed
  // 599 is still locked and 600 is live.
  return rules && d.Cloud_Load_Today <= 0 && d.Delay_Stream_Cloud >= rules->Get_Delay_Time_Cloud();
}

void Game_Option::SetUI_Cloud_ONOFF() {
  // One answer drives both objects, so the live and the locked look are not shown together.
  const bool live = cloud_available();
  if (UI_CLOUD_ONEDAY[0]) UI_CLOUD_ONEDAY[0]->set_active(live);
  if (UI_CLOUD_ONEDAY[1]) UI_CLOUD_ONEDAY[1]->set_active(!live);
}

void Game_Option::SetUI_Stream() {
  const DataBaseScript* rules = DataBaseScript::instance.get();
  if (!rules) return;
  // Delay minus elapsed time: 600 and 450.5 leave 149.5, which the label receives as whole
  // seconds.
  Time_Cloud_Last = rules->Get_Delay_Time_Cloud() - record().Delay_Stream_Cloud;
  if (Time_Cloud_Last < 0) {
    Time_Cloud_Last = 0;
    // Runs in each frame once the delay is over. The buttons can stay locked with the countdown at
    // 0, because cloud_available also tests today's cloud load.
    SetUI_Cloud_ONOFF();
  }
  set_text(Label_CLOUD_Delay_Time, rules->SecondToTime_3(trunc_to_int(Time_Cloud_Last)));
}

// ---- the lobby's state ---------------------------------------------------------------------------

int Game_Option::state_all() const {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  // -1 differs from the "no panel" state 0, so a missing lobby is not mistaken for one with no
  // panel open.
  return lobby ? lobby->UI_STATE_ALL : -1;
}

int Game_Option::state_master() const {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  return lobby ? lobby->UI_STATE_MASTER : -1;
}

void Game_Option::show_all(int state) {
  // The state is written first because SetUI_ONOFF takes no argument and draws from the
  // controller's own fields.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->UI_STATE_ALL = state;
  redraw();
}

void Game_Option::show_master(int state) {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->UI_STATE_MASTER = state;
  redraw();
}

void Game_Option::redraw() const {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SetUI_ONOFF();
}

void Game_Option::open_potion_craft() const {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Open_Potion_Craft();
}

void Game_Option::reload_lobby() {
  // Loading the scene again creates a new page, whose on_created and on_start read the settings
  // and the record afresh.
  engine().scenes().load("Gameplay_Lobby");
}

void Game_Option::set_gate(bool open) {
  if (State_Manager* s = State_Manager::instance.get()) s->UI_ACTIVE = open;
}

bool Game_Option::gate_open() {
  const State_Manager* s = State_Manager::instance.get();
  // A missing State_Manager reads as closed, so on_frame then handles neither taps nor the back
  // key.
  return s && s->UI_ACTIVE;
}

void Game_Option::click() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void Game_Option::hub_click() {
  // Goes through the hub instead of the click player, so either sound can be missing without
  // silencing the other.
  if (EffectManager* hub = EffectManager::instance.get()) hub->AudioPlay_Click(0);
}

void Game_Option::message(const std::string& text, int style) {
  // Without the hub the message is dropped, and the caller is not told.
  if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage(text, style);
}

}  // namespace rvd
