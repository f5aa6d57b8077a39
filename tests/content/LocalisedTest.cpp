// The helpers the name builders compose translated names with: the agreeing form of a word, the
// slot of a pattern and the case of a name's first letter, in the scripts the tables hold.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/content/ContentWords.hpp"
#include "tools/content/Glossary.hpp"
#include "tools/content/Localised.hpp"

using namespace rvd::content;

TEST(Localised, AnAgreeingWordTakesTheFormOfItsNounsClass) {
  struct Case {
    const char* forms;
    Gender gender;
    const char* form;
  };
  const Case cases[] = {
      {"{} robuste", F, "{} robuste"},  // one form serves every class
      {"grand {}/grande {}", M, "grand {}"},
      {"grand {}/grande {}", F, "grande {}"},
      {"grand {}/grande {}", N, "grand {}"},
      {"grand {}/grande {}", FP, "grande {}"},
      {"{} usé/{} usée/{} usé/{} usés/{} usées", MP, "{} usés"},
      {"{} usé/{} usée/{} usé/{} usés/{} usées", FP, "{} usées"},
      {"потёртый {}/потёртая {}/потёртое {}/потёртые {}/потёртые {}", N, "потёртое {}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.forms) + " " + std::to_string(c.gender));
    EXPECT_EQ(agree(c.forms, c.gender), c.form);
  }
  EXPECT_THROW(agree("a/b/c", M), std::logic_error);
}

TEST(Localised, FirstLettersChangeCaseInEveryScript) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"baguette", "Baguette", "baguette"},
      {"épée", "Épée", "épée"},
      {"Écaille", "Écaille", "écaille"},
      {"ёж", "Ёж", "ёж"},
      {"жезл", "Жезл", "жезл"},
      {"Stab", "Stab", "stab"},
      {"杖", "杖", "杖"},          // no case in Chinese and Japanese
      {"지팡이", "지팡이", "지팡이"},  // nor in Korean
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(capitalised(c.text), c.upper);
    EXPECT_EQ(decapitalised(c.text), c.lower);
  }
  EXPECT_EQ(fill("Tome of {}", "Dawn"), "Tome of Dawn");
  EXPECT_EQ(fill("{}（{}）", "A"), "A（{}）");
  EXPECT_EQ(fill("No slot", "x"), "No slot");
}

TEST(Localised, EquipmentNamesFollowEachLanguagesOrderAndAgreement) {
  // Worn (rarity 1) Ember (element 1) gear of three kinds: a feminine, a plural and a masculine noun.
  struct Case {
    int kind;
    Lang language;
    const char* name;
  };
  const Case cases[] = {
      {1, EN, "Worn Ember Wand"},
      {1, KO, "낡은 불씨 지팡이"},
      {1, JP, "古びた残り火の杖"},
      {1, FR, "Baguette usée de braise"},
      {1, ES, "Varita gastada de brasa"},
      {1, DE, "Abgenutzter Glutstab"},
      {1, RU, "Потёртый жезл пламени"},
      {4, FR, "Gants usés de braise"},
      {4, PT, "Luvas desgastadas de brasa"},
      {4, DE, "Abgenutzte Gluthandschuhe"},
      {4, RU, "Потёртые перчатки пламени"},
      {11, RU, "Потёртое кольцо пламени"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kLanguageColumns[c.language]) + " " + std::to_string(c.kind));
    EXPECT_EQ(words::equipment_name(glossary::kEquipmentNouns[static_cast<std::size_t>(c.kind)], 1, 1)[c.language],
              c.name);
  }
}
