// rividudo lobby --show stats: the equipment information panel as its labels read after the
// entry: the team power, the element table (attack, HP, defence and attack speed of each element),
// the 26 ability totals with their names, the special stats; then the collection summary.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "collection/info/UI_INFOR_EQUIPMENT.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"

namespace rvd::app::lobby_show {

namespace {

using Label = eng::Ref<eng::ui::Label>;

// A label the panel lacks prints as nothing, so the line keeps its other columns.
std::string text(const Label& l) { return l ? printable(l->text) : std::string(); }

// The bounds check lets a list shorter than the printed range give empty columns instead of a read
// past its end.
std::string entry(const UI_INFOR_EQUIPMENT::Labels& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? text(list[static_cast<std::size_t>(i)]) : std::string();
}

}  // namespace

// The values are the label texts as they stand; nothing is computed or refreshed here, so the
// panel must have been filled before the call. The engine is needed only for the collection
// summary.
int show_stats(eng::Engine& e, const Words& /*words*/) {
  const UI_INFOR_EQUIPMENT* p = UI_INFOR_EQUIPMENT::instance.get();
  // Without the panel the command fails before printing anything to standard output, the
  // collection summary included.
  if (!p) {
    std::fprintf(stderr, "rividudo: the lobby has no equipment information panel\n");
    return 1;
  }
  std::printf("team power: %s\n", text(p->LABEL_POWER).c_str());
  // Elements count from 1 and index the label lists directly, so entry 0 of each list is never
  // printed.
  for (int el = 1; el <= UI_INFOR_EQUIPMENT::kElements; ++el)
    std::printf("element %d: attack %s, hp %s, defence %s, attack speed %s\n", el,
                entry(p->Label_Elemental_ATK, el).c_str(), entry(p->Label_Elemental_HP, el).c_str(),
                entry(p->Label_Elemental_DEF, el).c_str(), entry(p->Label_Elemental_AS, el).c_str());
  // Name and value are paired by the same index in two separate lists; both must keep the same
  // order.
  for (int a = 1; a <= UI_INFOR_EQUIPMENT::kAbilities; ++a)
    std::printf("ability %d: %s %s\n", a, entry(p->Label_Infor_Abup_Names, a).c_str(),
                entry(p->Label_Infor_Abup_Value, a).c_str());
  // Holds pointers to the panel's own label members, not copies, so the list is valid only while
  // the panel lives. The order here is the order printed.
  const std::vector<std::pair<const char*, const Label*>> specials = {
      {"weight", &p->LABEL_WEIGHT},         {"reduction", &p->LABEL_REDUCTION},
      {"accuracy", &p->LABEL_ACCURACY},     {"evade", &p->LABEL_EVADE},
      {"potion", &p->LABEL_POTION_UP},      {"item drop", &p->LABEL_GET_ITEM},
      {"gold", &p->LABEL_GET_GOLD},         {"resistance", &p->LABEL_REGIST},
      {"magic hit", &p->LABEL_MAGIC_HIT},   {"skill charge", &p->LABEL_SKILL_COLDTIME},
      {"experience", &p->Label_GetExp},     {"critical chance", &p->Label_Cri_Per},
      {"critical damage", &p->Label_Cri_Dam}, {"double attack", &p->Label_Double_Per},
  };
  std::string line;
  // The comma goes before each entry but the first, as in "weight 10, reduction 5"; an empty label
  // leaves its name with nothing after it.
  for (const auto& [name, label] : specials) line += std::string(line.empty() ? "" : ", ") + name + " " + text(*label);
  std::printf("special: %s\n", line.c_str());
  print_collection_summary(e);
  return 0;
}

}  // namespace rvd::app::lobby_show
