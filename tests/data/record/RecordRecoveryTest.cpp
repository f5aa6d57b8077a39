// No damage turns the player's game into a blank one: a stored record that does not decode is kept
// in a backup entry and replaced by the last good record or a proper new game, nothing saves before
// the owner is ready, and a store file that fails its integrity check is moved aside and started
// again from the last good record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
constexpr const char* kFirstScene = "2_Main";
constexpr const char* kRefused = "SaveData refused: the save record has not been loaded or created yet";

/// The stored text of `record` with one Base64 character in its middle changed: it no longer decodes.
std::string damaged(const GameData& record) {
  std::string text = PlayerPrefsPro2::GetStringData("gameData", record);
  char& c = text[text.size() / 2];
  c = c == 'A' ? 'B' : 'A';
  return text;
}

/// An engine whose first scene starts the countdowns before the record owner, so the countdowns'
/// start-up save ("an empty magic shop gets its first goods") comes before the owner is ready.
class Recovery {
 public:
  explicit Recovery(eng::Config config = eng::testing::config()) : engine_(std::move(config)) {
    for (const char* name : {kFirstScene, "Other"}) {
      engine_.scenes().define(name, [](eng::SceneBuilder& b) {
        const eng::Obj root = b.object("Managers");
        b.add<State_Manager>(root);
        b.add<DataStreamManager>(root);
        b.add<DataManager>(root).ThisScene = kFirstScene;
      });
    }
  }

  DataManager& launch(const char* scene = kFirstScene) {
    engine_.scenes().load_now(scene);
    engine_.step(kFrame);
    return *engine_.find_first<DataManager>();
  }
  std::string stored_text() { return PlayerPrefsPro2::get_string("gameData"); }
  GameData stored() { return RecordKeeper::decode(stored_text()); }
  eng::Engine& engine() { return engine_; }
  eng::DebugLog& log() { return engine_.log(); }

 private:
  eng::Engine engine_;
};

TEST(RecordRecovery, AnUnreadableRecordIsReplacedByTheLastGoodOneOrANewGame) {
  enum class LastGood { Sound, Missing, Damaged };
  struct Case {
    const char* what;
    LastGood last_good;
    double gold;                 // of the record in use afterwards
    const char* warning;         // part of the warning that names what took its place
    const char* last_good_kept;  // the backup that keeps a damaged last good record
  };
  const Case cases[] = {
      {"last good record", LastGood::Sound, 777, "); loaded the last good record memory:last-good", ""},
      {"none kept", LastGood::Missing, 0, "); there is no last good record; started a new game", ""},
      {"last good record damaged", LastGood::Damaged, 0, "does not decode either", "gameData_backup_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recovery r;
    DataManager& first = r.launch();  // a first launch creates the game ...
    first.gameData.gold = 777;
    first.SaveData();
    DataManager& played = r.launch();  // ... the next one keeps it as the last good record
    ASSERT_EQ(RecordKeeper::decode(*r.engine().prefs().read_beside("last-good")).gold, 777.0);
    played.gameData.gold = 888;
    played.SaveData();
    const std::string broken = damaged(played.gameData);
    PlayerPrefsPro2::set_string("gameData", broken);
    if (c.last_good == LastGood::Missing) r.engine().prefs().remove_beside("last-good");
    if (c.last_good == LastGood::Damaged) r.engine().prefs().write_beside("last-good", "bm90IGEgcmVjb3Jk");
    settings::USERID.set("");
    r.log().clear();

    DataManager& owner = r.launch();
    // The countdowns' save came first and was refused: had it gone through, the owner would have
    // found the blank record it wrote, and the player's text would be gone.
    EXPECT_EQ(r.log().count(kRefused), 1u);
    EXPECT_EQ(settings::gameData_backup_1.get(), broken);
    EXPECT_EQ(r.log().count(eng::Level::Error), 1u);
    EXPECT_TRUE(r.log().contains("gameData could not be read: "));
    EXPECT_TRUE(r.log().contains("gameData could not be read (its stored text is kept in gameData_backup_1"));
    EXPECT_TRUE(r.log().contains(c.warning));
    if (*c.last_good_kept) {
      EXPECT_EQ(settings::gameData_backup_2.get(), "bm90IGEgcmVjb3Jk");
      EXPECT_TRUE(r.log().contains(std::string("kept in ") + c.last_good_kept + "); started a new game"));
    }

    EXPECT_TRUE(owner.ready());
    EXPECT_TRUE(State_Manager::instance->ON_DataManager);
    EXPECT_EQ(owner.gameData.gold, c.gold);
    EXPECT_EQ(owner.gameData.User_ID, Text{"456789ABCDEF"});
    if (c.last_good != LastGood::Sound) {  // a proper new game, as a first launch makes it
      EXPECT_EQ(owner.gameData.Equiped_Skin, 1);
      EXPECT_EQ(owner.gameData.Egg_Have[0], 5);
      EXPECT_EQ(owner.gameData.Potion_Have[0], 10);
      EXPECT_EQ(settings::USERID.get(), "456789ABCDEF");
      EXPECT_EQ(settings::EGG_USE_ON.get(), 1);
      EXPECT_TRUE(r.log().contains("Data Create : 데이터 생성"));
    }
    EXPECT_EQ(r.stored().gold, c.gold);  // stored again at once
    EXPECT_EQ(r.stored().User_ID, owner.gameData.User_ID);
  }
}

TEST(RecordRecovery, OutsideItsSceneAnUnreadableRecordWaitsAndNothingIsSaved) {
  Recovery r;
  DataManager& first = r.launch();
  const std::string broken = damaged(first.gameData);
  PlayerPrefsPro2::set_string("gameData", broken);
  r.log().clear();

  DataManager& elsewhere = r.launch("Other");
  EXPECT_FALSE(elsewhere.ready());
  EXPECT_TRUE(r.log().contains("a new game starts only in 2_Main, so nothing is saved until then"));
  elsewhere.SaveData();
  EXPECT_EQ(r.stored_text(), broken);
  EXPECT_EQ(r.log().count(kRefused), 2u);  // the countdowns' and this one

  DataManager& home = r.launch();
  EXPECT_TRUE(home.ready());
  EXPECT_EQ(settings::gameData_backup_1.get(), broken);
  EXPECT_EQ(settings::gameData_backup_2.get(), "");  // the same text is kept once
}

TEST(RecordRecovery, EveryStartWhoseRecordDecodesKeepsItsTextAsTheLastGoodRecord) {
  Recovery r;
  r.launch();
  EXPECT_FALSE(r.engine().prefs().read_beside("last-good"));  // a new game is kept from its next start
  DataManager& owner = r.launch();
  EXPECT_EQ(r.engine().prefs().read_beside("last-good"), r.stored_text());
  const std::string at_start = r.stored_text();
  owner.gameData.gold = 5;
  owner.SaveData();
  EXPECT_EQ(r.engine().prefs().read_beside("last-good"), at_start);  // saves leave it alone

  // Without a stored record (a store moved aside), the last good record is loaded, in any scene.
  PlayerPrefsPro2::DeleteKey("gameData");
  DataManager& again = r.launch("Other");
  EXPECT_TRUE(again.ready());
  EXPECT_EQ(again.gameData.gold, 0.0);
  EXPECT_TRUE(r.log().contains("no gameData in the store; loaded the last good record memory:last-good"));
  EXPECT_EQ(r.stored_text(), at_start);

  // The reset of all data forgets it too: the next start is a first launch.
  again.DeleteAllData_Debug();
  EXPECT_FALSE(r.engine().prefs().read_beside("last-good"));
  EXPECT_FALSE(again.ready());
}

TEST(RecordRecovery, RestorePutsBackOnlyARecordThatDecodes) {
  Recovery r;
  DataManager& owner = r.launch();
  owner.gameData.gold = 31;
  const std::string good = PlayerPrefsPro2::GetStringData("gameData", owner.gameData);
  settings::gameData_backup_1.set("not a record");
  settings::gameData_backup_2.set(good);
  owner.gameData.gold = 32;
  owner.SaveData();
  const std::string in_place = r.stored_text();

  EXPECT_NE(RecordKeeper::restore("gameData_backup_1").find("gameData_backup_1 does not decode"), std::string::npos);
  EXPECT_EQ(RecordKeeper::restore("last-good"), "there is no last-good");
  EXPECT_EQ(RecordKeeper::restore("gameData"), "gameData is not a kept record");
  EXPECT_EQ(r.stored_text(), in_place);

  EXPECT_EQ(RecordKeeper::restore("gameData_backup_2"), "");
  EXPECT_EQ(r.stored().gold, 31.0);
  EXPECT_EQ(settings::gameData_backup_3.get(), in_place);  // the record it replaced is kept

  const auto kept = RecordKeeper::list();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].name, "gameData_backup_1");
  EXPECT_FALSE(kept[0].problem.empty());
  EXPECT_EQ(kept[1].player, "id 456789ABCDEF, level 0");
  EXPECT_TRUE(kept[2].problem.empty());
}

// ---- A damaged store file.

/// A directory of its own for one SQLite store.
class StoreDir {
 public:
  StoreDir()
      : path_(std::filesystem::temp_directory_path() /
              ("rvd_recovery_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~StoreDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path file() const { return path_ / "prefs.sqlite3"; }
  eng::Config config() const {
    eng::Config c = eng::testing::config();
    c.prefs = eng::Prefs::sqlite(file());
    return c;
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(RecordRecovery, AStoreFileThatFailsItsIntegrityCheckIsMovedAsideAndStartsFromTheLastGoodRecord) {
  constexpr std::size_t kPage = 4096;  // SQLite's default page size
  struct Case {
    const char* what;
    bool zero_page;  // else one bit of the record's entry name flips
  };
  for (const Case& c : {Case{"one flipped bit in a key", false}, Case{"a zeroed page", true}}) {
    SCOPED_TRACE(c.what);
    StoreDir dir;
    std::string name;
    {
      Recovery r(dir.config());
      r.launch().gameData.gold = 4321;
      r.engine().find_first<DataManager>()->SaveData();
      name = PlayerPrefsPro2::entry_name("gameData");
    }
    { Recovery r(dir.config()); r.launch(); }  // keeps the last good record

    std::string bytes = read_file(dir.file());
    const std::size_t at = bytes.find(name);
    ASSERT_NE(at, std::string::npos);
    if (c.zero_page) {
      const std::size_t page = at / kPage * kPage;
      std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page),
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(page + kPage, bytes.size())), '\0');
    } else {
      bytes[at + 3] = static_cast<char>(bytes[at + 3] ^ 0x04);
    }
    write_file(dir.file(), bytes);

    {
      Recovery r(dir.config());
      EXPECT_TRUE(r.log().contains("failed its integrity check"));
      EXPECT_TRUE(r.log().contains("moved aside to " + dir.file().string() + ".damaged-1; starting a fresh store"));
      EXPECT_EQ(read_file(dir.file().string() + ".damaged-1"), bytes);  // moved whole, as it was
      DataManager& owner = r.launch();
      EXPECT_TRUE(owner.ready());
      EXPECT_EQ(owner.gameData.gold, 4321.0);
      EXPECT_TRUE(r.log().contains("no gameData in the store; loaded the last good record " + dir.file().string() +
                                   ".last-good"));
    }
    Recovery later(dir.config());
    EXPECT_FALSE(later.log().contains("integrity"));
    EXPECT_EQ(later.launch().gameData.gold, 4321.0);
  }
}

}  // namespace
}  // namespace rvd
