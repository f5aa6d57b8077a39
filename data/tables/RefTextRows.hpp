#pragma once
// Rows of the two text tables: UI texts by text id and display names by name id, ten languages each.

#include <string>
#include <tuple>

namespace rvd {

/// The ten language columns shared by both text tables, in file order.
struct RefTextLayout {
  std::string EN;      ///< English; always served.
  std::string KO;      ///< Korean.
  std::string JP;      ///< Japanese.
  std::string CN;      ///< Chinese, simplified.
  std::string CHA2;    ///< Chinese, traditional.
  std::string FRANCE;  ///< French.
  std::string SPAIN;   ///< Spanish.
  std::string GER;     ///< German.
  std::string POR;     ///< Portuguese.
  std::string RUA;     ///< Russian.

  /// Columns 1..10 of the table text, in file order.
  static constexpr auto columns() {
    using R = RefTextLayout;
    return std::tuple{&R::EN,     &R::KO,    &R::JP,  &R::CN,  &R::CHA2,
                      &R::FRANCE, &R::SPAIN, &R::GER, &R::POR, &R::RUA};
  }
};

/// A UI text of `refLanguage`, keyed by text id.
struct RefLanguage : RefTextLayout {};

/// A display name of `refInforText`, keyed by name id.
struct RefInforText : RefTextLayout {};

}  // namespace rvd
