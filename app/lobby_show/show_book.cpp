// rividudo lobby --show book: per item kind the book covers, the items owned against the kind's
// items, then the entries waiting for registration with the gems each pays.
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "collection/books/UI_Book_Manager.hpp"
#include "engine/core/Engine.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd::app::lobby_show {

int show_book(eng::Engine& /*e*/, const Words& /*words*/) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* items = DataBaseScript_QEL::instance.get();
  if (!db || !items) {
    std::fprintf(stderr, "rividudo: the lobby has no rules\n");
    return 1;
  }
  for (int kind = 0; kind < UI_Book_Manager::kSummaryKinds; ++kind) {
    std::printf("book: kind %d %d / %d\n", kind, db->Check_Have_Number_Equipments(kind), db->max_item_index(kind));
    for (int i = 1; i <= db->max_item_index(kind); ++i)
      if (db->Get_Book_Redon(kind, i))
        std::printf("book: kind %d item %d waits, %d gems\n", kind, i,
                    db->Get_Gem_Book_by_Rare(items->Get_Equipment_Rare(kind, i)));
  }
  return 0;
}

}  // namespace rvd::app::lobby_show
