/*
 * Checks the registry of plain settings against the typed handles that read and write them. The
 * registry must list each name once with its kind, and find must lead back to the same entry. The
 * handles take no engine argument and work on the preferences of the current one, so an engine has
 * to exist before they are used.
 */
#include "data/store/SettingsKeys.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

TEST(SettingsKeys, RegistryNamesEveryKeyOnceWithItsKind) {
  std::set<std::string_view> names;
  for (const SettingInfo& s : SettingsKeys::all()) {
    SCOPED_TRACE(s.name);
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(names.insert(s.name).second) << "listed twice";
    EXPECT_FALSE(s.meaning.empty());
    // Compares addresses, not contents: find must return the registry's own entry, so all() has to
    // hand out the same storage on each call.
    EXPECT_EQ(SettingsKeys::find(s.name), &s);
  }
  struct Case {
    const char* name;
    SettingKind kind;
  };
  const Case cases[] = {
      {"USERID", SettingKind::Text},
      {"TIME_SAVE", SettingKind::Text},
      {"Language", SettingKind::Int},
      {"AUTOSKILL", SettingKind::Int},
      {"autoskill", SettingKind::Int},
      {"AUTOSKILL_5", SettingKind::Int},
      {"AUTOPOTION_TRAINER", SettingKind::Int},
      {"Potion_float", SettingKind::Float},
      {"NOTICE1", SettingKind::Text},
      {"RM_01", SettingKind::Text},
      {"RM_10", SettingKind::Text},
      {"Ef_UI_Glow", SettingKind::Int},
      {"GDPR_COUNTY_AGREE", SettingKind::Int},
      {"IAP_ADS_ONCE", SettingKind::Int},
      {"UPGRADE", SettingKind::Int},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingInfo* s = SettingsKeys::find(c.name);
    // Stops before the next line would dereference a null result for an unknown name.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, c.kind);
  }
  EXPECT_EQ(SettingsKeys::find("gameData"), nullptr);  // the record is not a plain setting
  EXPECT_EQ(SettingsKeys::find("Autoskill"), nullptr);
}

TEST(SettingsKeys, HandlesReadTheZeroOfTheirKindUntilWritten) {
  eng::Engine engine(eng::testing::config());
  for (const SettingInfo& s : SettingsKeys::all()) {
    SCOPED_TRACE(s.name);
    // Runs before the first write, while the new engine's preferences hold none of these settings.
    EXPECT_TRUE(SettingsKeys::reads_default(s));
  }
  settings::Potion_float.set(0.35f);
  settings::MODE.set(3);
  settings::NOTICE1.set("Double gold");
  EXPECT_EQ(settings::Potion_float.get(), 0.35f);
  EXPECT_EQ(settings::MODE.get(), 3);
  EXPECT_EQ(settings::NOTICE1.get(), "Double gold");
  EXPECT_EQ(engine.prefs().get_int("MODE"), 3);  // the handle writes the plain entry of that name
  EXPECT_FALSE(SettingsKeys::reads_default(*SettingsKeys::find("MODE")));
  EXPECT_EQ(settings::AUTOSKILL.get(), 0);  // case matters
  // Writes the lower-case entry only, so the upper-case one must still read 0 afterwards.
  settings::autoskill.set(1);
  EXPECT_EQ(settings::AUTOSKILL.get(), 0);
}

}  // namespace
}  // namespace rvd
