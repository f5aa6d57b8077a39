/*
 * Connects the game to its online services: sign-in, one cloud saved game, leaderboards and
 * achievements. Requests go out through the services object, and those with an answer name one of
 * this class's callback methods, which updates the members and, for the saved game, tells the
 * settings screen. A saved game must be open before it can be written or read, so Save_Cloud and
 * Load_Cloud ask for an open first when it is not. Most leaderboard and achievement calls need a
 * signed-in player.
 */
#include "shell/services/GPC_SaveLoad.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include "data/store/SettingsKeys.hpp"
#include "data/store/Utf8Text.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "shell/services/CloudResultSink.hpp"
#include "shell/services/LocalServicesFiles.hpp"
#include "shell/globals/DebugManager.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {
namespace {

/// Characters of the user id that the masked id keeps.
constexpr std::size_t kMaskedIdChars = 4;

/// A line on the debug overlay of test builds, and in the debug log for the headless runner.
void overlay(const std::string& line, bool failure = false) {
  if (DebugManager* debug = DebugManager::instance.get()) debug->GetData(line);
  if (failure) {
    eng::log().warning(line);
  } else {
    eng::log().info(line);
  }
}

// Searched afresh on each call, as the screen may have been loaded or closed while a request was
// running. Null when there is none, so callers test it.
CloudResultSink* settings_screen() { return eng::find_first<CloudResultSink>(); }

/// A callback of the services that reaches `self` only while it lives.
template <class Result>
std::function<void(Result)> to(GPC_SaveLoad* self, void (GPC_SaveLoad::*method)(const Result&)) {
  // The callback holds a Ref and not the bare pointer, so an answer that arrives after the
  // component is gone is dropped.
  return [ref = eng::Ref<GPC_SaveLoad>(self), method](Result result) {
    if (GPC_SaveLoad* g = ref.get()) (g->*method)(result);
  };
}

}  // namespace

eng::Ref<GPC_SaveLoad> GPC_SaveLoad::instance;

void GPC_SaveLoad::on_created() {
  instance = this;
  Bool_Loaded_Time = false;
}

// Null both when there are no services and when nobody is signed in, so callers need only one
// test.
GameServices* GPC_SaveLoad::signed_in_services() const {
  return services && services->is_signed_in() ? services.get() : nullptr;
}

// Gives an empty name when the social manager is absent or its list is empty; both score requests
// pass that on as it is.
std::string GPC_SaveLoad::board_of_slot_0() {
  const SocialManager* social = SocialManager::instance.get();
  return social && !social->A_Rank.empty() ? social->A_Rank[0] : std::string();
}

bool GPC_SaveLoad::IsLogined() const { return signed_in_services() != nullptr; }

void GPC_SaveLoad::Init() {
  if (services && !services->is_signed_in()) services->start_sign_in();
}

void GPC_SaveLoad::SignOut() {
  if (services) services->sign_out();
}

std::string GPC_SaveLoad::Get_User_Name() const {
  const GameServices* s = signed_in_services();
  return s ? s->user_name() : std::string();
}

// ---- the saved game ------------------------------------------------------------------------------

void GPC_SaveLoad::Check_Data_Opened() {
  // Looks only at whether a game was ever kept here; Check_Bool_Opend also asks the services
  // whether it is still open.
  if (IsLogined() && !selectedSavedGame) OpenSavedGame_Auto();
}

void GPC_SaveLoad::OpenSavedGame_Auto() {
  if (services) services->open_saved_game(String_Name, to<SavedGameOpened>(this, &GPC_SaveLoad::OpenSavedGameCallback));
}

void GPC_SaveLoad::OpenSavedGameCallback(const SavedGameOpened& result) {
  if (!result.error.empty()) {
    overlay("Open saved game failed with error: " + result.error, true);
    // Told on every failed open, including one that no save or load asked for. A game kept from an
    // earlier open stays in selectedSavedGame.
    if (CloudResultSink* sink = settings_screen()) sink->open_failed();
    return;
  }
  overlay("Saved game opened successfully!");
  selectedSavedGame = result.game;
  keep_time(result.game);
}

bool GPC_SaveLoad::Check_Bool_Opend() const {
  // Both pointers are tested before either is used. A true result therefore lets Save_Cloud and
  // Load_Cloud use services and selectedSavedGame without testing them again.
  return selectedSavedGame && services && services->is_open(*selectedSavedGame);
}

void GPC_SaveLoad::Check_Opened_And_OpenSave() {
  if (!Check_Bool_Opend()) OpenSavedGame_Auto();
}

void GPC_SaveLoad::Save_Cloud(std::vector<std::uint8_t> data_) {
  if (!Check_Bool_Opend()) {
    overlay("save - not opend");
    // Only the open is requested; data_ is not kept for when it completes. The caller has to save
    // again once the game is open.
    OpenSavedGame_Auto();
    return;
  }
  overlay("save - is opend");
  services->write_saved_game(*selectedSavedGame, std::move(data_),
                             to<SavedGameWritten>(this, &GPC_SaveLoad::OnSavedGameWritten));
}

void GPC_SaveLoad::OnSavedGameWritten(const SavedGameWritten& result) {
  if (!result.error.empty()) {
    overlay("Save game data failed with error: " + result.error, true);
    SAVE_FAIL(result.error);
    return;
  }
  // The time is updated before SAVE_SUCCESS, so a screen that reads it on being told of the save
  // gets the new one.
  keep_time(result.game);
  overlay("The data of saved game '" + result.game.name + "' was updated successfully.");
  SAVE_SUCCESS();
}

void GPC_SaveLoad::Load_Cloud() {
  if (!Check_Bool_Opend()) {
    // As with saving, no read follows the open by itself; the load has to be asked for again.
    OpenSavedGame_Auto();
    return;
  }
  services->read_saved_game(*selectedSavedGame, to<SavedGameRead>(this, &GPC_SaveLoad::OnSavedGameRead));
}

void GPC_SaveLoad::OnSavedGameRead(const SavedGameRead& result) {
  // An answer without any data is a failed read; an empty content is a saved game with nothing in it.
  if (!result.error.empty() || !result.data) {
    LOAD_FAIL(result.error.empty() ? "no data" : result.error);
    return;
  }
  keep_time(result.game);
  // The length is passed explicitly, so zero bytes do not cut the text short, and an empty content
  // becomes "" and still counts as a successful load.
  LOAD_SUCCESS(utf8_text::repaired(std::string_view(reinterpret_cast<const char*>(result.data->data()), result.data->size())));
}

void GPC_SaveLoad::keep_time(const SavedGame& game) {
  // Any services may hand over any number; only a time the system clock can hold becomes one.
  if (game.modified < LocalServicesFiles::kEarliestModified || game.modified > LocalServicesFiles::kLatestModified) {
    eng::log().warning("the saved game's time " + std::to_string(game.modified) + " is out of range and is not shown");
    return;
  }
  // The services give the time as whole seconds since the system clock's epoch. The range test
  // above has to come first, since a number too large for the clock would overflow in this
  // conversion.
  Loaded_Time = DateTime::from_utc(std::chrono::system_clock::time_point(std::chrono::seconds(game.modified)), 0);
  Bool_Loaded_Time = true;
}

std::string GPC_SaveLoad::Get_String_Saved_Time() const {
  return Bool_Loaded_Time ? "[" + Loaded_Time.to_text() + "]" : std::string();
}

void GPC_SaveLoad::toLoaded_Time() { Bool_Loaded_Time = true; }

// ---- results for the settings screen -----------------------------------------------------------

void GPC_SaveLoad::SAVE_SUCCESS() {
  // Save results reach the screen only while the stored index is 1; other saves end without a
  // message. Load results have no such condition.
  if (settings::SAVE_INDEX.get() != 1) return;
  if (CloudResultSink* sink = settings_screen()) sink->saveend();
}

void GPC_SaveLoad::SAVE_FAIL(const std::string& /*error*/) {
  if (settings::SAVE_INDEX.get() != 1) return;
  if (CloudResultSink* sink = settings_screen()) sink->saveend_error();
}

void GPC_SaveLoad::LOAD_SUCCESS(const std::string& text) {
  if (CloudResultSink* sink = settings_screen()) sink->loadend(text);
}

void GPC_SaveLoad::LOAD_FAIL(const std::string& /*error*/) {
  if (CloudResultSink* sink = settings_screen()) sink->loadend_error();
}

// ---- screens, scores and achievements ------------------------------------------------------------

void GPC_SaveLoad::ShowLeaderboardUI() {
  if (GameServices* s = signed_in_services()) {
    s->show_all_leaderboards();
  } else {
    // Only starts the sign-in; the leaderboards do not open when it completes, so the player has
    // to ask again.
    Init();
  }
}

void GPC_SaveLoad::ShowSelectedLeaderboardUI(const std::string& name_) {
  // Does nothing when signed out, unlike ShowLeaderboardUI, which starts a sign-in.
  if (GameServices* s = signed_in_services()) s->show_leaderboard(name_);
}

void GPC_SaveLoad::ShowAchievementUI() {
  if (GameServices* s = signed_in_services()) {
    s->show_achievements();
  } else {
    Init();
  }
}

void GPC_SaveLoad::ReportScore(const std::string& name_, std::int64_t score) {
  // A score reported while signed out is dropped, not queued for later.
  if (GameServices* s = signed_in_services()) s->report_score(name_, score);
}

void GPC_SaveLoad::UnlockAchievement(const std::string& name_) {
  if (GameServices* s = signed_in_services()) s->unlock_achievement(name_);
}

void GPC_SaveLoad::Get_Score_Player() {
  if (GameServices* s = signed_in_services())
    s->load_player_score(board_of_slot_0(),
                         to<std::optional<LeaderboardScore>>(this, &GPC_SaveLoad::OnLocalUserScoreLoaded));
}

void GPC_SaveLoad::OnLocalUserScoreLoaded(const std::optional<LeaderboardScore>& score) {
  // Without a score the previous rank, score and name stay as they were.
  if (!score) return;
  if (SocialManager* social = SocialManager::instance.get()) social->Get_OnLocalUserScoreLoaded(score->rank);
  Player_Rank_Numb = score->rank;
  Player_Rank_Score = static_cast<double>(score->value);
  Player_Rank_ID = Get_String_Fake_Name(score->user_id) + " (" + Get_User_Name() + ")";
}

void GPC_SaveLoad::Get_Top_Rank() {
  // Needs only the services, not a signed-in player, unlike Get_Score_Player.
  if (services)
    services->load_top_scores(board_of_slot_0(), kTopRequest,
                              to<std::optional<std::vector<LeaderboardScore>>>(this, &GPC_SaveLoad::OnLeaderboardScoresLoaded));
}

void GPC_SaveLoad::OnLeaderboardScoresLoaded(const std::optional<std::vector<LeaderboardScore>>& scores) {
  // Lowered first and raised again only after the rows are filled. With no data the old rows
  // remain, but the flag says they are not current.
  IsTopRankLoaded = false;
  if (!scores || scores->empty()) {
    eng::log().info("No leaderboard data");
    return;
  }
  // All rows are cleared because a shorter answer than the last one would otherwise leave old
  // players in the rows at the end.
  Bool_On_Top_Rank.fill(false);
  Top_Rank_Numb.fill(0);
  Top_Rank_ID.fill(std::string());
  Top_Rank_Score.fill(0);
  // The number of scores requested and the number of rows are separate constants, so the answer is
  // cut to what the arrays can hold.
  const std::size_t n = std::min(scores->size(), static_cast<std::size_t>(kTopRows));
  for (std::size_t i = 0; i < n; ++i) {
    const LeaderboardScore& s = (*scores)[i];
    Top_Rank_Numb[i] = s.rank;
    Top_Rank_ID[i] = Get_String_Fake_Name(s.user_id);
    Top_Rank_Score[i] = static_cast<double>(s.value);
    Bool_On_Top_Rank[i] = true;
  }
  IsTopRankLoaded = true;
}

// Masks a user id down to its last four characters: "abc12345" becomes "Player#2345". An id of
// four characters or fewer is kept whole, and an empty one gives just "Player#".
std::string GPC_SaveLoad::Get_String_Fake_Name(const std::string& userid_) {
  // Count characters, not bytes, so a multi-byte character is kept whole.
  std::size_t start = userid_.size();
  for (std::size_t kept = 0; start > 0 && kept < kMaskedIdChars;) {
    --start;
    // In UTF-8 the later bytes of a character have the top bits 10, and only its first byte counts
    // here. For "é", bytes C3 A9, the walk back passes A9 uncounted and counts at C3, so start
    // never stops inside a character.
    if ((static_cast<unsigned char>(userid_[start]) & 0xC0u) != 0x80u) ++kept;
  }
  return "Player#" + userid_.substr(start);
}

}  // namespace rvd
