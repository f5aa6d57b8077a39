#include "feedback/timed/Text_Step.hpp"

#include <cstddef>

namespace rvd {

namespace {

/// True for a byte that starts a character (anything but a UTF-8 continuation byte).
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }

/// Where the character starting at byte `from` ends.
std::size_t next_boundary(const std::string& s, std::size_t from) {
  std::size_t i = from + 1;
  while (i < s.size() && !starts_character(s[i])) ++i;
  return i;
}

}  // namespace

void Text_Step::on_start() { start_routine(type_text(), "Text_Step"); }

eng::Routine Text_Step::type_text() {
  // Copied: a change of GETSTRING while typing must not cut the walk short.
  const std::string text = GETSTRING;
  std::size_t end = 0;
  while (true) {
    curretText = text.substr(0, end);
    if (eng::ui::Label* label = Label_Text.get()) label->text = curretText;
    co_await eng::seconds(delay);
    if (end >= text.size()) break;
    end = next_boundary(text, end);
  }
}

}  // namespace rvd
