// The localised labels: texts and fonts by language when their screen is created, the editor-text
// label with its English fallback, the per-language object switch, and the culture components.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/texts/Csv_Added.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/texts/FontManager.hpp"
#include "data/texts/LABEL_TIME_LANG.hpp"
#include "data/texts/Language_Active_Ob.hpp"
#include "data/texts/Language_Font.hpp"
#include "data/texts/Language_Name_Csv.hpp"
#include "data/texts/Language_Set.hpp"
#include "data/texts/Language_Set_Csv.hpp"
#include "data/texts/Language_Set_Csv_mix.hpp"
#include "data/texts/Set_Csv_Added.hpp"
#include "data/texts/Set_Csv_Mix.hpp"
#include "data/texts/Tavrin_Culture.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Assets.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
/// The font a label has before any component changes it.
constexpr const char* kOwnFont = "own";

/// An engine with the text tables, ten fonts "f0".."f9", and the language set to `language`.
struct LabelWorld {
  // The lambda is called on the spot, so the assets folder is set before the engine is constructed
  // from the config.
  eng::Engine engine{[] {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "tests/data/fixtures/one_row";
    return c;
  }()};

  // Texts and language are put in place before Label loads a scene, because the components take
  // both when they start.
  explicit LabelWorld(int language) {
    // The columns after KEY stand in the order of the language numbers: language 2 is JP, so key 1
    // gives "Konnichiwa". Rows exist for keys 1 and 2 only, which leaves 9 free for the
    // missing-text case.
    engine.assets().put_text("tables/csv_Language.csv",
                             "KEY,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n"
                             "1,Hello,Annyeong,Konnichiwa,Ni hao,Ni hao,Bonjour,Hola,Hallo,Ola,Privet\n"
                             "2,World,Segye,Sekai,Shijie,Shijie,Monde,Mundo,Welt,Mundo,Mir");
    engine.assets().put_text("tables/csv_Name.csv",
                             "KEY,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n"
                             "1,Sword,Geom,Katana,Jian,Jian,Epee,Espada,Schwert,Espada,Mech");
    // Stored as given, so a case can also set a number that belongs to no column, such as 12 or
    // -1.
    engine.prefs().set_int("Language", language);
  }

  /// Builds a scene of the table owner, the font holder and one labelled object whose component
  /// `add` makes; runs the first frame (the components start) and returns the label.
  eng::ui::Label& Label(const std::function<void(eng::SceneBuilder&, eng::Obj)>& add) {
    // Filled in by the definition, which captures it by reference and runs during load_now, before
    // this function returns.
    eng::ui::Label* label = nullptr;
    engine.scenes().define("Screen", [&](eng::SceneBuilder& b) {
      const eng::Obj managers = b.object("managers");
      DataTableManager& tables = b.add<DataTableManager>(managers);
      tables.KR = tables.JP = tables.CN = tables.CHA2 = tables.FRANCE = tables.SPAIN = tables.GER =
          tables.POR = tables.RUA = true;
      FontManager& fonts = b.add<FontManager>(managers);
      // The font's name carries its index, so an expected "f7" says directly which entry was
      // picked.
      for (int i = 0; i < 10; ++i) fonts.Font_UI.push_back("f" + std::to_string(i));
      const eng::Obj o = b.object("label");
      label = &b.add<eng::ui::Label>(o);
      // This font and the text below are markers: a component that leaves the label alone can be
      // told from one that writes an empty text.
      label->font = kOwnFont;
      label->text = "unchanged";
      // Runs after the label is on the object, so the component under test finds it there when it
      // starts.
      add(b, o);
    });
    engine.scenes().load_now("Screen");
    engine.step(kFrame);
    return *label;
  }
};

// One row for ExpectLabels: `what` names the case in a failure, and `add` puts the component and
// its settings on the label's object.
struct LabelCase {
  const char* what;
  int language;
  std::function<void(eng::SceneBuilder&, eng::Obj)> add;
  std::string text, font;
};

/// Each case in a world of its own: the label shows the case's text in the case's font.
void ExpectLabels(std::span<const LabelCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LabelWorld w(c.language);
    // The label belongs to the world's engine, so the reference is good only until `w` goes out of
    // scope at the end of this pass.
    const eng::ui::Label& label = w.Label(c.add);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.font, c.font);
  }
}

// For these components the font index equals the language number, so language 7 gives "f7". A
// missing key clears the text but still sets the font, while a language without a column clears
// the text and leaves the font.
TEST(Localised_Label, TextLabelsShowTheirTextsInTheLanguageFont) {
  const LabelCase cases[] = {
      {"a UI text", 2, [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Set_Csv>(o).CSVNUM = 1; },
       "Konnichiwa", "f2"},
      {"a UI text in a language without a font map", 7,
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Set_Csv>(o).CSVNUM = 2; }, "Welt", "f7"},
      {"a missing text shows empty", 0,
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Set_Csv>(o).CSVNUM = 9; }, "", "f0"},
      {"a display name", 9, [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Name_Csv>(o).CSVNUM = 1; },
       "Mech", "f9"},
      {"two texts mixed", 0,
       [](eng::SceneBuilder& b, eng::Obj o) {
         // The parts join in the order F_STRING, text F_CSV, M_STRING, text B_CSV, B_STRING: "[" +
         // "Hello" + ", " + "World" + "!]".
         auto& c = b.add<Language_Set_Csv_mix>(o);
         c.F_STRING = "[";
         c.F_CSV = 1;
         c.M_STRING = ", ";
         c.B_CSV = 2;
         c.B_STRING = "!]";
       },
       "[Hello, World!]", "f0"},
      {"a text between two editor texts", 5,
       [](eng::SceneBuilder& b, eng::Obj o) {
         // FOR goes before the looked-up text and BAC after it, with nothing added between them.
         auto& c = b.add<Set_Csv_Added>(o);
         c.FOR = "<";
         c.CSVNUM = 1;
         c.BAC = ">";
       },
       "<Bonjour>", "f5"},
      {"two texts between editor texts", 6,
       [](eng::SceneBuilder& b, eng::Obj o) {
         // The blank between the two words comes from MID; the component adds no separator of its
         // own.
         auto& c = b.add<Set_Csv_Mix>(o);
         c.FOR = "(";
         c.CSVNUM_1 = 1;
         c.MID = " ";
         c.CSVNUM_2 = 2;
         c.BAC = ")";
       },
       "(Hola Mundo)", "f6"},
      {"an added text on one line", 0,
       [](eng::SceneBuilder& b, eng::Obj o) {
         auto& c = b.add<Csv_Added>(o);
         c.F_STRING = "- ";
         c.CSVNUM = 1;
         c.B_STRING = " -";
       },
       "- Hello -", "f0"},
      {"an added text with its end on the next line", 0,
       [](eng::SceneBuilder& b, eng::Obj o) {
         // Bool_Donw_B puts a line break before B_STRING; the case above leaves it unset and gets
         // one line.
         auto& c = b.add<Csv_Added>(o);
         c.F_STRING = "- ";
         c.CSVNUM = 1;
         c.Bool_Donw_B = true;
         c.B_STRING = "Lv.3";
       },
       "- Hello\nLv.3", "f0"},
      {"a language outside 0 to 9 gives empty texts and keeps the font", 12,
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Set_Csv>(o).CSVNUM = 1; }, "", kOwnFont},
  };
  ExpectLabels(cases);
}

/// A `Language_Set` with English "Eng", Japanese `jap`, Korean empty and `justfont`.
std::function<void(eng::SceneBuilder&, eng::Obj)> EditorTexts(bool justfont, std::string jap) {
  // Captures by value, since the returned function runs after this call's parameters are gone. KOR
  // and POR are left unset, which the fallback tests depend on.
  return [=](eng::SceneBuilder& b, eng::Obj o) {
    Language_Set& s = b.add<Language_Set>(o);
    s.JUSTFONT = justfont;
    s.ENG = "Eng";
    s.JAP = jap;
    s.GER = "Ger";
    s.RUA = "Rua";
  };
}

// Language_Set has a font map of its own, and JUSTFONT selects another: Japanese takes font 1 with
// texts but font 2 in font-only mode, and German 4 against 0. Numbers outside the map, such as 10,
// 12 and -1, leave the label as it was.
TEST(Localised_Label, EditorTextsFallBackToEnglishAndTakeTheMappedFont) {
  const LabelCase cases[] = {
      {"Korean left empty shows English in font 1", 1, EditorTexts(false, "Jap"), "Eng", "f1"},
      {"Japanese takes font 1, not font 2", 2, EditorTexts(false, "Jap"), "Jap", "f1"},
      {"Japanese left empty shows English", 2, EditorTexts(false, ""), "Eng", "f1"},
      {"Chinese traditional takes font 4", 4, EditorTexts(false, "Jap"), "Eng", "f4"},
      {"German takes font 4", 7, EditorTexts(false, "Jap"), "Ger", "f4"},
      {"English takes font 0", 0, EditorTexts(false, "Jap"), "Eng", "f0"},
      {"another language changes nothing", 12, EditorTexts(false, "Jap"), "unchanged", kOwnFont},
      {"font only: Japanese takes font 2", 2, EditorTexts(true, "Jap"), "unchanged", "f2"},
      {"font only: German takes font 0", 7, EditorTexts(true, "Jap"), "unchanged", "f0"},
      {"font only: another language keeps the font", 10, EditorTexts(true, "Jap"), "unchanged", kOwnFont},
      {"the font label: Chinese takes font 3", 3,
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Font>(o); }, "unchanged", "f3"},
      {"the font label: Portuguese takes font 0", 8,
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Font>(o); }, "unchanged", "f0"},
      {"the font label: another language keeps the font", -1,
       [](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Font>(o); }, "unchanged", kOwnFont},
  };
  ExpectLabels(cases);
}

// The fallback is written into the component's own fields, for languages other than the current
// one as well: the language is English, yet the empty KOR, JAP and POR all become "Eng". GER has a
// text and keeps it.
TEST(Localised_Label, EditorTextsAreFilledInPlace) {
  LabelWorld w(0);
  Language_Set* set = nullptr;
  w.Label([&](eng::SceneBuilder& b, eng::Obj o) {
    EditorTexts(false, "")(b, o);
    // Looked up right after EditorTexts has added it, as that function does not hand the component
    // back.
    set = o->find<Language_Set>();
  });
  EXPECT_EQ(set->KOR, "Eng");
  EXPECT_EQ(set->JAP, "Eng");
  EXPECT_EQ(set->GER, "Ger");
  EXPECT_EQ(set->POR, "Eng");
}

// A label takes its text and font once, when its component starts, so changing the preference does
// not refresh labels already on screen.
TEST(Localised_Label, ALanguageChangeReachesOnlyLabelsMadeLater) {
  LabelWorld w(0);
  eng::ui::Label& early =
      w.Label([](eng::SceneBuilder& b, eng::Obj o) { b.add<Language_Set_Csv>(o).CSVNUM = 1; });
  Language_Font* font = nullptr;
  w.engine.prefs().set_int("Language", 2);
  // Gives the early label a whole frame in which it could react, so the two checks below mean
  // something.
  w.engine.step(kFrame);
  EXPECT_EQ(early.text, "Hello");
  EXPECT_EQ(early.font, "f0");

  // Made outside a scene definition, so the next step is what starts its components, now under
  // language 2.
  const eng::Obj later = w.engine.create_object("later");
  eng::ui::Label& late = later->add<eng::ui::Label>();
  later->add<Language_Set_Csv>().CSVNUM = 1;
  font = &later->add<Language_Font>();
  w.engine.step(kFrame);
  EXPECT_EQ(late.text, "Konnichiwa");
  EXPECT_EQ(late.font, "f2");
  // The font operation gives the current language's font whenever it is called.
  w.engine.prefs().set_int("Language", 4);
  // Called directly with no step after it, so the font changes within the call. The text is not
  // touched by this operation.
  font->SetFontChange();
  EXPECT_EQ(late.font, "f4");
}

// The language number is an index into OB_ACTIVE: 2 shows the third object, and 5, past the end of
// three, hides them all and must not reach outside the list.
TEST(Localised_Label, OnlyTheObjectOfTheCurrentLanguageIsShown) {
  const struct {
    int language;
    std::vector<bool> shown;
  } cases[] = {{0, {true, false, false}}, {2, {false, false, true}}, {5, {false, false, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LabelWorld w(c.language);
    std::vector<eng::Obj> objects;
    w.Label([&](eng::SceneBuilder& b, eng::Obj o) {
      Language_Active_Ob& switcher = b.add<Language_Active_Ob>(o);
      for (int i = 0; i < 3; ++i)
        switcher.OB_ACTIVE.push_back(b.object("lang" + std::to_string(i), {}, i % 2 == 1));
      // Copies the list out, because `switcher` is a reference local to the definition.
      objects = switcher.OB_ACTIVE;
    });
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->active_self(), c.shown[i]) << i;
  }
}

// The fake clock stands at 00:05:07 UTC with an offset of 9 * 60 minutes, so local time is
// 09:05:07. The empty culture writes slashes and a two-digit hour; RU writes points and the hour
// without its leading zero.
TEST(LABEL_TIME_LANG, ShowsLocalTimeInTheCultureFormAndTheSystemLanguage) {
  const struct {
    const char* culture;
    const char* text;
  } cases[] = {{"", "01/01/2024 09:05:07 - Korean"}, {"RU", "01.01.2024 9:05:07 - Korean"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.culture);
    eng::Config config = eng::testing::config();
    config.clock = std::make_unique<eng::FakeClock>(std::chrono::sys_days{std::chrono::January / 1 / 2024} +
                                                        std::chrono::minutes(5) + std::chrono::seconds(7),
                                                    9 * 60);
    config.device->system_language = "Korean";
    // Moved because the config owns the clock through a unique_ptr and so cannot be copied;
    // `config` must not be used after this.
    eng::Engine e(std::move(config));
    // Set before the scene loads, so the label's first text is already in this culture.
    e.app().set_culture(c.culture);
    eng::ui::Label* label = nullptr;
    e.scenes().define("Diag", [&](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("diag");
      label = &b.add<eng::ui::Label>(o);
      b.add<LABEL_TIME_LANG>(o).LABEL_DATA = b.ref(*label);
    });
    e.scenes().load_now("Diag");
    e.step(kFrame);
    EXPECT_EQ(label->text, c.text);
  }
}

// With Bool_Ru unset the culture stays the empty, invariant one, but its name is logged all the
// same.
TEST(Tavrin_Culture, SwitchesToRussianOnlyWhenAskedAndLogsTheCulture) {
  const struct {
    bool ru;
    const char* culture;
    const char* line;
  } cases[] = {{true, "RU", "LAN:Russian"}, {false, "", "LAN:Invariant Language (Invariant Country)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A new engine for each case keeps a culture or log line of one case from satisfying the next.
    eng::Engine e(eng::testing::config());
    e.scenes().define(
        "Culture", [&](eng::SceneBuilder& b) { b.add<Tavrin_Culture>(b.object("culture")).Bool_Ru = c.ru; });
    e.scenes().load_now("Culture");
    e.step(kFrame);
    EXPECT_EQ(e.app().culture(), c.culture);
    EXPECT_TRUE(e.log().contains(c.line));
  }
}

}  // namespace
}  // namespace rvd
