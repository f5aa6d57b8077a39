#pragma once
// A text in the ten languages of the text tables, and the small helpers the name builders compose
// them with. The languages stand in the tables' column order; Chinese is Simplified in CN and
// Traditional in CHA2, Portuguese is Brazilian.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rvd::content {

/// The language columns, in table order.
enum Lang : std::size_t { EN, KO, JP, CN, CHA2, FR, ES, DE, PT, RU };
inline constexpr std::size_t kLanguages = 10;
/// The column headers of the text tables, by Lang.
inline constexpr std::array<const char*, kLanguages> kLanguageColumns = {"EN",     "KO",    "JP",  "CN",  "CHA2",
                                                                         "FRANCE", "SPAIN", "GER", "POR", "RUA"};

/// One text in every language.
using Localised = std::array<std::string, kLanguages>;

/// A fixed text written in its ten languages, for constant tables.
struct Term {
  std::array<const char*, kLanguages> text;
  /// The ten texts as strings.
  Localised localised() const;
  const char* operator[](std::size_t language) const { return text[language]; }
};

/// The grammatical class a noun gives the words that agree with it: masculine, feminine, neuter,
/// masculine (or mixed) plural, feminine plural. Languages without agreement use only M.
enum Gender : std::size_t { M, F, N, MP, FP };

/// A noun in one language with its class.
struct Noun {
  const char* word;
  Gender gender = M;
};

/// The form of an agreeing word for `gender`: `forms` is one form for every class, the two forms
/// "m/f" (the neuter and the plurals taking the masculine or feminine one), or the five forms
/// "m/f/n/mp/fp", separated by '/'.
std::string agree(std::string_view forms, Gender gender);

/// `pattern` with "{}" replaced by `slot` (the pattern itself when it has none).
std::string fill(std::string_view pattern, std::string_view slot);

/// `text` with its first letter in upper case (Latin letters with or without accents, Cyrillic).
std::string capitalised(std::string_view text);
/// `text` with its first letter in lower case (the same letters).
std::string decapitalised(std::string_view text);

/// Applies `f(language)` to every language.
template <class F>
Localised each_language(F&& f) {
  Localised out;
  for (std::size_t l = 0; l < kLanguages; ++l) out[l] = f(static_cast<Lang>(l));
  return out;
}

}  // namespace rvd::content
