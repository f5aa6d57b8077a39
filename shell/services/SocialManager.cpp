/*
 * Stands between the game and GPC_SaveLoad, turning slot numbers into service ids and loaded
 * results into display texts. A stage clear goes from its mode to a board slot, then through
 * RankEnd to the service. GPC_SaveLoad is looked up afresh on each call, and when it is absent
 * requests do nothing and texts fall back to blanks or zeros. Posting and showing scores or
 * achievements also require a login.
 */
#include "shell/services/SocialManager.hpp"

#include <cstddef>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/EffectManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shell/services/GPC_SaveLoad.hpp"

namespace rvd {
namespace {

/// The leaderboard slot of each game mode 0 to 12; -1 where a clear posts nothing.
constexpr int kStageBoards[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, -1, 9, -1, 14};

/// A whole number with thousands separators, as the gold texts write it ("0" for zero).
std::string grouped(double v) {
  if (const DataBaseScript* rules = DataBaseScript::instance.get()) return rules->Get_String_Number_Gold(v);
  return v == 0.0 ? "0" : format_grouped_whole(v);
}

/// Entry `slot` of `ids`, or nothing (with a log line) when the list has no such entry.
const std::string* slot_id(const std::vector<std::string>& ids, int slot, const char* what) {
  // Valid slots run from 0 to the size less one: with 10 ids, slot 9 is the last and slot 10 is
  // logged and refused.
  if (slot < 0 || static_cast<std::size_t>(slot) >= ids.size()) {
    eng::log().warning(std::string("SocialManager: no ") + what + " id in slot " + std::to_string(slot));
    return nullptr;
  }
  // The pointer leads into the caller's list, so it must be used before that list changes.
  return &ids[static_cast<std::size_t>(slot)];
}

}  // namespace

eng::Ref<SocialManager> SocialManager::instance;

void SocialManager::on_created() { instance = this; }

bool SocialManager::Logined() const {
  // Dummy_Server counts as logged in even without a GPC_SaveLoad, so callers still test that
  // pointer themselves.
  if (Dummy_Server) return true;
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  return services && services->IsLogined();
}

void SocialManager::Login_Go() {
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->Init();
}

bool SocialManager::IsLogin_Server_Check() {
  if (Logined()) return true;
  if (EffectManager* hub = EffectManager::instance.get()) hub->SYS_MSG_NEED_LOGIN();
  Login_Go();
  // The answer is false even though a login has just been requested; the caller has to ask again
  // later.
  return false;
}

std::string SocialManager::CheckGPC_Name() const {
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  return Logined() && services ? services->Get_User_Name() : std::string();
}

void SocialManager::RankEnd(int RankNum, std::int64_t RankScore) {
  // Tested before the slot, so a logged-out player causes no warning about a missing id.
  if (!Logined()) return;
  const std::string* id = slot_id(A_Rank, RankNum, "leaderboard");
  if (!id) return;
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->ReportScore(*id, RankScore);
}

void SocialManager::AchieveEnd(int AchieveNum) {
  if (!Logined()) return;
  const std::string* id = slot_id(A_Achieve, AchieveNum, "achievement");
  if (!id) return;
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->UnlockAchievement(*id);
}

void SocialManager::Show_Leaderboard() {
  // The request is not remembered: after logging in, the player has to open the leaderboard again.
  if (!Logined()) {
    Login_Go();
    return;
  }
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->ShowLeaderboardUI();
}

void SocialManager::Show_Achievement() {
  if (!Logined()) {
    Login_Go();
    return;
  }
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->ShowAchievementUI();
}

void SocialManager::Get_Score_Player_by_Server() {
  if (!Logined()) return;
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->Get_Score_Player();
}

void SocialManager::Get_OnLocalUserScoreLoaded(int score) {
  // Zero or less leaves the flag and any earlier score as they were.
  if (score <= 0) return;
  Bool_Get_Score_Rank = true;
  Get_Score_Rank_numb = score;
}

std::string SocialManager::Get_String_Rank_Score() const {
  const DataTableManager* tables = DataTableManager::Instance.get();
  // Without tables the suffix is empty and the score is still shown.
  const std::string suffix = tables ? tables->GetLanguageData(kTextRankSuffix) : std::string();
  return "[99ff00]" + grouped(Get_Score_Rank_numb) + suffix + "[-]";
}

std::string SocialManager::Get_String_Saved_Time() const {
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  return services ? services->Get_String_Saved_Time() : std::string();
}

std::array<std::string, 3> SocialManager::Get_String_Top_Score(int numb_) const {
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  // The row is checked before it indexes the arrays; a row out of range reads as an empty one.
  if (!services || numb_ < 0 || numb_ >= GPC_SaveLoad::kTopRows) return {"", "", "0"};
  const auto i = static_cast<std::size_t>(numb_);
  const int rank = services->Top_Rank_Numb[i];
  // Rank 0 is shown as blank here, while Get_String_Player_Score writes it as "0".
  return {rank == 0 ? std::string() : std::to_string(rank), services->Top_Rank_ID[i],
          grouped(services->Top_Rank_Score[i])};
}

std::array<std::string, 3> SocialManager::Get_String_Player_Score() const {
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  if (!services) return {"0", "", "0"};
  return {std::to_string(services->Player_Rank_Numb), services->Player_Rank_ID, grouped(services->Player_Rank_Score)};
}

bool SocialManager::Get_Bool_Top_Score() const {
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  return services && services->IsTopRankLoaded;
}

int SocialManager::stage_board_of_mode(int mode) {
  // Mode 12 is the last in the table and gives 14; mode 13 or a negative mode gives -1, the same
  // as a mode without a board.
  if (mode < 0 || static_cast<std::size_t>(mode) >= std::size(kStageBoards)) return -1;
  return kStageBoards[static_cast<std::size_t>(mode)];
}

void SocialManager::report_stage_clear(int mode, int stage) {
  const int board = stage_board_of_mode(mode);
  // Modes without a board stop here, before RankEnd could log a missing slot. Stage 7 cleared in
  // mode 10 posts the score 7 to slot 9.
  if (board >= 0) RankEnd(board, stage);
}

}  // namespace rvd
