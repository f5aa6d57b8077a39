#include "data/record/DataManager.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/record/UserId.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/store/Utf8Text.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "shell/globals/Event_Main.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/flow/State_Manager.hpp"

#ifndef RVD_RECORD_PASS_PHRASE
#error "RVD_RECORD_PASS_PHRASE must be set by the build"
#endif

namespace rvd {
namespace {

// The pass phrase of every stored record and every cloud copy: a build setting that must never
// change between versions (a record sealed with another one cannot be read) and never be shown.
constexpr std::string_view kPassPhrase = RVD_RECORD_PASS_PHRASE;
constexpr bool pass_phrase_is_valid(std::string_view p) {
  if (p.size() != 10) return false;
  for (char c : p) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}
static_assert(pass_phrase_is_valid(kPassPhrase), "the record pass phrase must be 10 upper-case letters");

/// Hit-point fraction for automatic potions on a new game.
constexpr float kNewGamePotionFloat = 0.35f;
/// The shop packs that can be bought once a day; the daily reset clears their counters.
constexpr int kDailyShopPacks[] = {3, 5, 6, 12, 15, 8};
/// Debug buttons: "Delete" 100 x 50 at half the screen width, "Save" 100 x 100 at the corner.
constexpr float kDebugButtonWidth = 100, kDeleteButtonHeight = 50, kSaveButtonHeight = 100;

struct LanguageName {
  std::string_view name;
  int id;
};
// Compared in this order; the first match wins.
constexpr LanguageName kLanguages[] = {
    {"English", 0},
    {"Korean", 1},
    {"Japanese", 2},
    {"Chinese", 3},
    {"ChineseSimplified", 3},
    {"ChineseTraditional", 4},
    {"French", 5},
    {"Spanish", 6},
    {"German", 7},
    {"Portuguese", 8},
    {"Russian", 9},
};

/// The countdown component when it runs (the state component says so), else nullptr.
DataStreamManager* running_countdowns() {
  const State_Manager* state = State_Manager::instance.get();
  return state && state->ON_DataStreamManager ? DataStreamManager::instance.get() : nullptr;
}

/// What `record` breaks of the tables and caps; nothing when no table owner runs, as then nothing
/// indexes the tables either.
std::vector<RecordFault> faults_of(const GameData& record) {
  const DataTableManager* tables = DataTableManager::Instance.get();
  return tables ? tables->record_faults(record) : std::vector<RecordFault>{};
}

/// Mends what a stored or kept record `what` breaks of the tables, one warning per repair; true
/// when it needed none.
bool passes_or_repaired(GameData& record, std::string_view what) {
  const DataTableManager* tables = DataTableManager::Instance.get();
  if (!tables) return true;
  const std::vector<RecordFault> repairs = tables->repair_record(record);
  for (const RecordFault& f : repairs) eng::log().warning(std::string(what) + " repaired: " + f.line());
  return repairs.empty();
}

}  // namespace

void DataManager::init_store() { PlayerPrefsPro2::Init(kPassPhrase); }

void DataManager::on_created() { init_store(); }

void DataManager::on_start() {
  if (PlayerPrefsPro2::HasKey(kRecordKey)) {
    eng::log().info("Data Load : 기존데이터");
    const std::string raw = PlayerPrefsPro2::get_string(kRecordKey);
    bool decoded = false;
    try {
      gameData = RecordKeeper::decode(raw);
      decoded = ready_ = true;
    } catch (const std::exception& e) {
      recover(raw, e.what());
    }
    // Only a record that decoded and passed its check is worth keeping; the copy outlives a store
    // damaged whole. A repaired one keeps its stored text aside, as the next save replaces it.
    if (decoded) {
      if (passes_or_repaired(gameData, "gameData")) {
        if (const std::string why = RecordKeeper::keep_last_good(raw); !why.empty())
          eng::log().warning("the last good record could not be kept: " + why);
      } else {
        eng::log().warning("gameData named things outside the tables; its stored text is kept in " +
                           RecordKeeper::keep_backup(raw) + " and the last good record stays as it was");
      }
    }
  } else {
    std::string why;
    if (load_last_good(why)) {
      eng::log().warning("no gameData in the store; loaded the last good record " +
                         RecordKeeper::last_good_location());
      Save_AutoPass();
    } else if (engine().scenes().active_name() == ThisScene) {
      if (!why.empty()) eng::log().warning("no gameData in the store, " + why);
      create_new_game();
    }
  }
  if (State_Manager* s = State_Manager::instance.get()) s->ON_DataManager = true;
}

void DataManager::recover(const std::string& raw, const std::string& why) {
  // The decoder may quote the damaged bytes; the log takes text.
  eng::log().error("gameData could not be read: " + utf8_text::repaired(why));
  // Whatever is saved next replaces this entry, so keep the player's data elsewhere first.
  const std::string backup = RecordKeeper::keep_backup(raw);
  const std::string kept = backup.empty() ? "its entry holds no text" : "its stored text is kept in " + backup;
  std::string last_good_problem;
  if (load_last_good(last_good_problem)) {
    eng::log().warning("gameData could not be read (" + kept + "); loaded the last good record " +
                       RecordKeeper::last_good_location());
    Save_AutoPass();
    return;
  }
  const std::string last_good = last_good_problem.empty() ? "there is no last good record" : last_good_problem;
  if (engine().scenes().active_name() != ThisScene) {
    eng::log().warning("gameData could not be read (" + kept + "); " + last_good +
                       "; a new game starts only in " + (ThisScene.empty() ? "the first scene" : ThisScene) +
                       ", so nothing is saved until then");
    return;
  }
  eng::log().warning("gameData could not be read (" + kept + "); " + last_good + "; started a new game");
  gameData = GameData{};  // whatever ran before the owner started may have touched the record
  create_new_game();
}

bool DataManager::load_last_good(std::string& why) {
  why.clear();
  std::optional<std::string> text;
  try {
    text = RecordKeeper::text_of(RecordKeeper::kLastGood);
  } catch (const std::exception& e) {
    why = "the last good record " + RecordKeeper::last_good_location() + " could not be read: " + e.what();
    return false;
  }
  if (!text) return false;
  GameData kept;
  try {
    kept = RecordKeeper::decode(*text);
  } catch (const std::exception& e) {
    const std::string backup = RecordKeeper::keep_backup(*text);
    why = "the last good record " + RecordKeeper::last_good_location() + " does not decode either (" + e.what() +
          (backup.empty() ? std::string(")") : "; kept in " + backup + ")");
    return false;
  }
  // A copy put in from another profile would hand this player someone else's game.
  const std::string profile_id = GetHevanto12UUID();
  const std::string kept_id = kept.User_ID.value_or("(none)");
  if (kept_id != profile_id) {
    eng::log().warning("the last good record " + RecordKeeper::last_good_location() + " holds player id " + kept_id +
                       ", not this profile's id " + profile_id + "; it is loaded in place of this profile's game");
  }
  passes_or_repaired(kept, "the last good record");
  gameData = std::move(kept);
  ready_ = true;
  return true;
}

void DataManager::create_new_game() {
  write_new_game_values();
  settings::Potion_float.set(kNewGamePotionFloat);
  settings::auto_potion.set(0);
  settings::AUTO_TAME.set(0);
  settings::EGG_USE_ON.set(1);
  gameData.User_ID = CheckID();
  CheckLanguage();
  ready_ = true;
  Save_AutoPass();
  eng::log().info("NotFound : gameData Key");
  eng::log().info("Data Create : 데이터 생성");
  settings::WideCam.set(1);
  if (Global_GameData* g = Global_GameData::instance.get(); g && g->Check_Norch()) settings::WideCam.set(2);
}

void DataManager::write_new_game_values() {
  GameData& g = gameData;
  for (std::size_t i = 0; i < g.Eq_0_Mon_Grade.size(); ++i) {
    g.Eq_0_Mon_Grade[i] = 1;
    if (i < g.Eq_0_Mon_Level.size()) g.Eq_0_Mon_Level[i] = 1;
  }
  g.Equiped_0_Mon[0] = 1;
  g.Equiped_Skill = 1;
  g.Skill_Bool[1] = true;
  g.Equiped_0_Mon[4] = 0;
  g.Equiped_0_Mon[5] = 0;
  g.Equiped_1_Wp = 1;
  g.Material_Have[11] = 0;
  g.Equiped_Potion_Monster = 0;
  g.Equiped_Potion_Trainer = 1;
  g.Potion_Have[0] = 10;
  g.Potion_Have[1] = 1;
  g.Potion_Have[2] = 0;
  g.Potion_Have[3] = 0;
  g.Egg_Have[0] = 5;
  for (int i = 1; i <= 5; ++i) g.Egg_Have[i] = 1;
  g.Skin_Bool[1] = true;
  g.Skin_Book[1] = true;
  g.Equiped_Skin = 1;
  for (int i = 0; i <= 4; ++i) {
    g.Now_Ticket[i] = 1;
    g.Ticket_Time[i] = 600;
  }
  g.Delay_Stream_Cloud = 90;
}

DataManager::GameData DataManager::read_stored_record() {
  const std::string raw = PlayerPrefsPro2::get_string(kRecordKey);
  try {
    return RecordKeeper::decode(raw);
  } catch (const std::exception&) {
    // Whatever is saved next replaces this entry, so keep the player's data elsewhere first.
    if (const std::string backup = RecordKeeper::keep_backup(raw); !backup.empty())
      eng::log().warning("gameData could not be read; its stored text is kept in " + backup);
    throw;
  }
}

bool DataManager::may_save(std::string_view what) {
  if (ready_) return true;
  eng::log().warning(std::string(what) + " refused: the save record has not been loaded or created yet");
  return false;
}

void DataManager::on_app_pause(bool paused) {
  if (paused) refresh_last_good();
}

void DataManager::on_app_quit() { refresh_last_good(); }

void DataManager::refresh_last_good() {
  if (!ready_) return;
  if (const std::vector<RecordFault> faults = faults_of(gameData); !faults.empty()) {
    eng::log().warning("the last good record is not refreshed: " + faults.front().line());
    return;
  }
  if (const std::string why = RecordKeeper::keep_last_good(PlayerPrefsPro2::GetStringData(kRecordKey, gameData));
      !why.empty())
    eng::log().warning("the last good record could not be kept: " + why);
}

void DataManager::on_frame() {
  const float dt = engine().time().delta();
  gameData.Delay_Stream_7Day += dt;
  gameData.Delay_Stream_Mine += dt;
  gameData.Delay_Stream_Cloud += dt;
  gameData.Infor_PlayTime += dt;
  Play_Time_Stream += dt;
}

void DataManager::on_gui(eng::DebugGui& gui) {
  if (!TestMode) return;
  const float half_width = static_cast<float>(engine().device().screen_w / 2);
  if (gui.button({half_width, 0, kDebugButtonWidth, kDeleteButtonHeight}, "Delete")) DeleteAllData_Debug();
  if (gui.button({0, 0, kDebugButtonWidth, kSaveButtonHeight}, "Save")) SaveAllData_Debug();
}

std::string DataManager::CheckID() {
  UserID = user_id::stored_or_new(engine().device().unique_id);
  return UserID;
}

std::string DataManager::GetHevanto12UUID() { return user_id::from_device(engine().device().unique_id); }

int DataManager::language_of(std::string_view system_language) {
  for (const LanguageName& l : kLanguages) {
    if (l.name == system_language) return l.id;
  }
  return 0;
}

void DataManager::CheckLanguage() {
  const std::string& language = engine().device().system_language;
  settings::Language.set(language_of(language));
  eng::log().info(language);
}

void DataManager::Save_AutoPass() {
  if (may_save("Save_AutoPass")) PlayerPrefsPro2::SetClass(kRecordKey, gameData);
}

void DataManager::SaveData() {
  if (!may_save("SaveData")) return;
  if (DataStreamManager* countdowns = running_countdowns()) {
    countdowns->Save_Time_Data_no_Save();
    countdowns->Save_Time_BR_Added();
  }
  PlayerPrefsPro2::SetClass(kRecordKey, gameData);
}

void DataManager::LoadData() {
  if (!PlayerPrefsPro2::HasKey(kRecordKey)) {
    eng::log().info("NotFound : gameData Key");
    return;
  }
  gameData = read_stored_record();
  passes_or_repaired(gameData, "gameData");
  ready_ = true;
}

void DataManager::SaveData_Cloud(int index_) {
  settings::SAVE_INDEX.set(index_);
  GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get();
  if (!cloud || !cloud->IsLogined()) return;
  if (!cloud->Check_Bool_Opend()) {
    cloud->Check_Data_Opened();
    return;
  }
  const std::string text = PlayerPrefsPro2::GetStringData(kRecordKey, gameData);
  cloud->Save_Cloud(std::vector<std::uint8_t>(text.begin(), text.end()));
}

void DataManager::SaveData_Cloud_Draw() {
  if (gameData.playerLevel > kCloudDrawLevel) SaveData_Cloud(0);
}

bool DataManager::LoadData_Cloud(std::string intostringd_) {
  if (intostringd_.empty()) return false;
  GameData loaded;
  try {
    loaded = PlayerPrefsPro2::GetClass_String<GameData>(kRecordKey, intostringd_);
  } catch (const std::exception& e) {
    eng::log().error(std::string("LoadData_Cloud: ") + e.what());
    return false;
  }
  // A cloud copy is the one record that may come from anywhere: one that names things outside the
  // tables is refused whole, and the game in use stays.
  if (const std::vector<RecordFault> faults = faults_of(loaded); !faults.empty()) {
    eng::log().warning("LoadData_Cloud: the cloud record was refused and the game in use is kept: " +
                       faults.front().line() +
                       (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : ""));
    return false;
  }
  gameData = std::move(loaded);
  ready_ = true;
  gameData.Delay_Stream_Cloud = 0;
  gameData.Cloud_Load_Today += 1;
  gameData.Cloud_Load_Total_Numb += 1;
  if (DataStreamManager* countdowns = running_countdowns()) countdowns->Save_Time_BR_Added();
  SaveData();  // this also puts the running countdowns over the downloaded ones
  return true;
}

void DataManager::Reset_All_Daily_Quest() {
  GameData& g = gameData;
  if (!g.First_Day7_Get) {
    g.First_Day7_Get = true;
  } else {
    for (std::size_t i = 0; i < g.Quest_Daily_Value.size(); ++i) {
      g.Quest_Daily_Value[i] = 0;
      if (i < g.Quest_Daily_End.size()) g.Quest_Daily_End[i] = false;
    }
    for (int i : kDailyShopPacks) g.INAPP[i] = 0;
    std::fill(g.TICKET_DAILY_USED.begin(), g.TICKET_DAILY_USED.end(), 0);
    std::fill(g.TICKET_DAILY_BUYED.begin(), g.TICKET_DAILY_BUYED.end(), 0);
    std::fill(g.Oneday_Shop_Buyed.begin(), g.Oneday_Shop_Buyed.end(), false);
  }
  g.Cloud_Load_Today = 0;
}

bool DataManager::Check_Can_Get_7day() {
  if (!gameData.First_7Day) {
    gameData.First_7Day = true;
    return true;
  }
  return gameData.Delay_Stream_7Day > kCheckInDelay;
}

bool DataManager::Check_Can_Get_Mine() {
  if (!gameData.First_Mine) {
    gameData.First_Mine = true;
    return true;
  }
  return gameData.Delay_Stream_Mine > kMineDelay;
}

bool DataManager::Check_Fullads_View() {
  return gameData.playerLevel >= kFullAdsLevel && gameData.Infor_ViewVideo < kFullAdsMaxVideos;
}

void DataManager::Check_Delete_Event() {
  if (Play_Time_Stream < kEventLifetime) return;
  settings::EVENT1.set(0);
  if (Event_Main* e = Event_Main::instance.get()) {
    e->ON_Event_Drop2x = false;
    e->ON_Event_Gold2x = false;
  }
}

void DataManager::DeleteAllData_Debug() {
  PlayerPrefsPro2::DeleteAll();
  // The next start must be a first launch, not a return to the last good record.
  try {
    RecordKeeper::forget_last_good();
  } catch (const std::exception& e) {
    eng::log().warning(std::string("the last good record could not be removed: ") + e.what());
  }
  gameData = GameData{};
  ready_ = false;  // a blank record is nobody's game: the next start creates one
  engine().scenes().load("0_Logo");
}

void DataManager::SaveAllData_Debug() {
  SaveData();
  engine().scenes().load("0_Logo");
}

}  // namespace rvd
