/*
 * Tests the store that turns a value into JSON text, encrypts it, writes it as Base64 and files it
 * in the engine's preferences under a name derived from the key. Reading takes the same steps
 * backwards and throws when one of them fails. The cipher key comes from the pass phrase given to
 * Init and belongs to the current engine, so an engine must exist first and Init must run before a
 * value is written or read. Fixed answers guard the stored format, since a change to it would make
 * existing records unreadable.
 */
#include "data/store/PlayerPrefsPro2.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <string>

#include "data/record/GameDataJson.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

// The same phrase as in the cipher's own tests, so Tiny{1} must give the very text that encrypting
// {"a":1} gives there.
constexpr std::string_view kTestPhrase = "TESTPHRASE";

// Lets a test pin a text of many thousand characters by 64 hex digits.
std::string sha256_hex(std::string_view bytes) {
  unsigned char d[32];
  unsigned int n = 0;
  EVP_Digest(bytes.data(), bytes.size(), d, &n, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (unsigned i = 0; i < n; ++i) {
    s += kHex[d[i] >> 4];
    s += kHex[d[i] & 15];
  }
  return s;
}

/// A small stored type of our own, to pin the store's output byte for byte.
struct Tiny {
  int a = 0;
};
// The store reaches a type through this pair of free functions. They stand in the same namespace
// as Tiny so that the store's templates can find them by argument type.
std::string to_json_text(const Tiny& t) { return "{\"a\":" + std::to_string(t.a) + "}"; }
// Accepts one exact text and leaves out untouched when it throws.
void from_json_text(std::string_view text, Tiny& out) {
  if (text != "{\"a\":1}") throw std::runtime_error("not a Tiny");
  out.a = 1;
}

class Store : public ::testing::Test {
 protected:
  // Init runs in the body, when the engine member is already built, because the key is kept with
  // that engine.
  Store() : engine_(eng::testing::config()) { PlayerPrefsPro2::Init(kTestPhrase); }
  eng::Engine engine_;
};

TEST_F(Store, KnownAnswersForAFixedPassPhrase) {
  // The entry name of "gameData": its MD5 3e40c24f654b5db313544900af53b5f7 read as UTF-8, with
  // U+FFFD for each ill-formed part; the digest's 00 byte stays, so names are byte strings.
  const std::string name = PlayerPrefsPro2::entry_name("gameData");
  // Five of the 16 digest bytes (c2, b3, af, b5 and f7) are ill-formed and grow to three bytes
  // each: 11 + 15 = 26. The length is passed explicitly because the 00 byte would otherwise end
  // the literal early.
  EXPECT_EQ(name, std::string("\x3e\x40\xef\xbf\xbd\x4f\x65\x4b\x5d\xef\xbf\xbd\x13\x54\x49\x00"
                              "\xef\xbf\xbd\x53\xef\xbf\xbd\xef\xbf\xbd",
                              26));
  EXPECT_EQ(PlayerPrefsPro2::GetStringData("any", Tiny{1}), "a7K884XNOmk=");
  EXPECT_EQ(PlayerPrefsPro2::GetClass_String<Tiny>("any", "a7K884XNOmk=").a, 1);

  // A constructor-built record: its JSON text and the stored text, both computed independently.
  const GameData record;
  EXPECT_EQ(sha256_hex(to_json_text(record)),
            "de12eafdb472916f4f5bffc75804022723d22485f4f0b20dd5a2e851517aed92");
  const std::string stored = PlayerPrefsPro2::GetStringData("gameData", record);
  // 239160 characters are 59790 groups of four. With two padding signs that makes 179368 bytes, or
  // 22421 cipher blocks of 8.
  EXPECT_EQ(stored.size(), 239160u);
  EXPECT_EQ(stored.rfind("lRKD2ZHeIMTS3EG3/bBY1ePwVZXhtCa9gdZsAcaA", 0), 0u);
  EXPECT_EQ(sha256_hex(stored), "5b3098b282ef5fa05d740c1824582ea370b5f95ea3cfeaa390d2ba6437c6cae9");
}

TEST_F(Store, StoredTextIsTheCloudTextAndReadsBack) {
  GameData record;
  record.gold = 1234.5;
  record.UserName = "Mina";
  // A high index, so that an array cut short on the way would show.
  record.Star_Dungeon_1[999] = 3;
  PlayerPrefsPro2::SetClass("gameData", record);

  const std::string text = PlayerPrefsPro2::GetStringData("gameData", record);
  EXPECT_EQ(engine_.prefs().get_string(PlayerPrefsPro2::entry_name("gameData")), text);
  EXPECT_EQ(first_difference(PlayerPrefsPro2::GetClass<GameData>("gameData"), record), "");
  // The key argument plays no part in decoding a text that is handed in, so a different one gives
  // the same record.
  EXPECT_EQ(first_difference(PlayerPrefsPro2::GetClass_String<GameData>("unused", text), record), "");
  EXPECT_FALSE(engine_.prefs().has("gameData"));  // the logical key is never an entry name
}

TEST_F(Store, HasKeyLooksOnlyAtTheDerivedEntry) {
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  engine_.prefs().set_string("gameData", "plain");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  // A missing entry throws instead of giving a default record, so a caller has to ask HasKey
  // first.
  EXPECT_THROW(PlayerPrefsPro2::GetClass<GameData>("gameData"), std::runtime_error);  // empty text

  PlayerPrefsPro2::SetClass("gameData", GameData{});
  EXPECT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_EQ(engine_.prefs().get_string("gameData"), "plain");
  PlayerPrefsPro2::DeleteKey("gameData");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_EQ(engine_.prefs().get_string("gameData"), "plain");
}

TEST_F(Store, DeleteAllErasesTheRecordAndEverySetting) {
  // Each setting gets a nonzero or nonempty value of its own kind. A zero would read as the
  // default and hide an entry that was not erased.
  for (const SettingInfo& s : SettingsKeys::all()) {
    switch (s.kind) {
      case SettingKind::Int:
        engine_.prefs().set_int(s.name, 7);
        break;
      case SettingKind::Float:
        engine_.prefs().set_float(s.name, 0.5f);
        break;
      case SettingKind::Text:
        engine_.prefs().set_string(s.name, "x");
        break;
    }
  }
  PlayerPrefsPro2::SetClass("gameData", GameData{});
  PlayerPrefsPro2::DeleteAll();
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  for (const SettingInfo& s : SettingsKeys::all()) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(SettingsKeys::reads_default(s));
  }
  EXPECT_EQ(settings::Language.get(), 0);  // English until a new game sets it again
}

TEST_F(Store, OneChangedCharacterNeverDecodes) {
  GameData record;
  record.UserName = "Mina";
  const std::string text = PlayerPrefsPro2::GetStringData("gameData", record);
  // These cover the first cipher block (character 8 starts byte 6), the middle, and the last group
  // of four, where padding signs can stand.
  const std::size_t positions[] = {
      0, 1, 8, text.size() / 2, text.size() - 4, text.size() - 2, text.size() - 1};
  for (std::size_t at : positions) {
    for (char replacement : {'A', 'B', '/', '='}) {
      // Putting the same character back changes nothing and would decode, so that pair is skipped.
      if (text[at] == replacement) continue;
      std::string changed = text;
      changed[at] = replacement;
      SCOPED_TRACE(std::to_string(at) + " " + replacement);
      GameData in_use = record;
      // The exception leaves before the assignment happens, so a failed read must not disturb the
      // record already in use.
      EXPECT_THROW(in_use = PlayerPrefsPro2::GetClass_String<GameData>("gameData", changed),
                   std::runtime_error);
      EXPECT_EQ(first_difference(in_use, record), "");
    }
  }
}

TEST_F(Store, AnotherPassPhraseCannotReadTheRecord) {
  const std::string text = PlayerPrefsPro2::GetStringData("gameData", GameData{});
  // A second Init on the same engine replaces the key that sealed the text.
  PlayerPrefsPro2::Init("OTHERWORDS");
  EXPECT_THROW(PlayerPrefsPro2::GetClass_String<GameData>("gameData", text), std::runtime_error);
}

TEST(StoreKey, BelongsToItsEngineSoTheNextOneStartsWithout) {
  {
    eng::Engine first(eng::testing::config());
    PlayerPrefsPro2::Init(kTestPhrase);
    EXPECT_TRUE(PlayerPrefsPro2::initialised());
    EXPECT_EQ(PlayerPrefsPro2::GetStringData("any", Tiny{1}), "a7K884XNOmk=");
  }
  // The first engine is gone by now, as its block has ended, so a key found here could only have
  // leaked from it.
  eng::Engine second(eng::testing::config());
  EXPECT_FALSE(PlayerPrefsPro2::initialised());
  EXPECT_EQ(PlayerPrefsPro2::secret(), PlayerPrefsPro2Cipher::Digest{});
  EXPECT_THROW(PlayerPrefsPro2::GetStringData("any", Tiny{1}), std::logic_error);  // never sealed with no key
}

}  // namespace
}  // namespace rvd
