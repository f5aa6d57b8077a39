// rividudo lobby --show collections: the collection summary as its page draws it, tab by tab.
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "collection/collections/SkinCL_Infor.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "scenes/lobby/Page_Collections.hpp"

namespace rvd::app::lobby_show {

namespace {

std::string text_of(const eng::Ref<eng::ui::Label>& label) { return label ? printable(label->text) : "-"; }

/// The lobby's summary page, shown or not.
SkinCL_Infor* summary_page(const eng::Engine& e) {
  // Goes through the objects by name and does not ask whether they are active, so a closed page is
  // found too. The result is also null when the object carries no SkinCL_Infor.
  for (const auto& o : e.objects())
    if (o->alive() && o->name() == names::lobby::kSkinCLInfor) return o->find<SkinCL_Infor>();
  return nullptr;
}

}  // namespace

void print_collection_summary(eng::Engine& e) {
  SkinCL_Infor* page = summary_page(e);
  if (!page) {
    std::printf("collections: no summary page\n");
    return;
  }
  for (int kind = 0; kind < SkinCL_Infor::kTabs; ++kind) {
    // The tabs share the same labels, so each kind must be printed before the next call fills them
    // again.
    page->SETUI_ALLCL(kind);
    std::printf("collections: kind %d %s (%s)\n", kind, text_of(page->Label_Collection_Numb).c_str(),
                text_of(page->Label_Collection_Persent).c_str());
  }
  // The loop ends on the last tab; kind 0 is drawn again because the bonus lines are read from the
  // page.
  page->SETUI_ALLCL(0);
  for (std::size_t a = 1; a < page->Label_Datas.size(); ++a) {
    const eng::Ref<eng::ui::Label>& line = page->Label_Datas[a];
    if (line && line->object().active_self()) std::printf("collections: bonus %s\n", text_of(line).c_str());
  }
  // Draws the page for the kind in Collection_Type, as the calls above left it on kind 0.
  page->SETUI_ALLCL(page->Collection_Type);
}

int show_collections(eng::Engine& e, const Words&) {
  print_collection_summary(e);
  return 0;
}

}  // namespace rvd::app::lobby_show
