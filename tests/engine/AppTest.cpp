// The link opener: the one way out of the game to a browser opens web links only, and a refused
// link cannot forge a line of the run's output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

struct LinkCase {
  const char* url;
  bool opens;
};

TEST(App, OpensOnlyHttpAndHttpsLinksAndRecordsThoseInOrder) {
  eng::Engine e(eng::testing::config());
  const LinkCase cases[] = {
      {"https://rividudo.example/privacy", true},
      {"http://rividudo.example/", true},
      {"HTTPS://Rividudo.Example/Games", true},
      {"Http://x", true},
      {"https://store.example/apps/details?id=com.rividudo.game&hl=ko", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript://%0aalert(1)", false},
      {"market://details?id=com.rividudo.game", false},
      {"ftp://rividudo.example/", false},
      {"https:rividudo.example", false},
      {"https://", false},
      {"", false},
      {" https://rividudo.example/", false},
      {"https://rividudo.example/a b", false},
      {"https://rividudo.example/\nscene: 1_AD", false},
      {"https://rividudo.example/\x1b[2J", false},
  };
  std::vector<std::string> opened;
  int refused = 0;
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(e.app().open_url(c.url), c.opens);
    if (c.opens) opened.push_back(c.url);
    if (!c.opens) ++refused;
  }
  EXPECT_EQ(e.app().opened_urls(), opened);
  EXPECT_EQ(e.log().count(eng::Level::Warning), static_cast<std::size_t>(refused));
  EXPECT_TRUE(e.log().contains("open_url refused \"file:///etc/passwd\": only http and https links open"));
  // The warning shows a refused link's control characters as '?', so it stays one line.
  EXPECT_TRUE(e.log().contains("open_url refused \"https://rividudo.example/?scene: 1_AD\""));
  for (const eng::LogLine& line : e.log().lines())
    EXPECT_EQ(line.text.find_first_of("\n\x1b"), std::string::npos);
}

TEST(App, ARefusedLinkOfAnyLengthShowsOnlyItsStart) {
  eng::Engine e(eng::testing::config());
  EXPECT_FALSE(e.app().open_url("data:" + std::string(100000, 'a')));
  ASSERT_EQ(e.log().lines().size(), 1u);
  EXPECT_LT(e.log().lines().front().text.size(), 200u);
  EXPECT_TRUE(e.app().opened_urls().empty());
}

}  // namespace
