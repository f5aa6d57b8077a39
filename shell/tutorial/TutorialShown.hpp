#pragma once
// TutorialShown: one decision of a tutorial-arrow component, collected for its log line. It shows
// the arrows the decision picks, skipping references the scene left empty, and writes one line
// naming every object it showed, so a headless run prints the arrows a player would see.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Obj.hpp"

namespace rvd {

class TutorialShown {
 public:
  /// `who` begins the log line (the component's type name).
  explicit TutorialShown(std::string who) : who_(std::move(who)) {}

  /// Shows `o` when the scene set it.
  void show(eng::Obj o);
  /// Shows every set object of `list`.
  void show_all(const std::vector<eng::Obj>& list);
  /// Writes "<who>: shows <name>, <name>" or "<who>: shows nothing" to the debug log.
  void log() const;

 private:
  std::string who_;
  std::vector<std::string> names_;
};

/// The hero level of the save record (0 on a new game), the level the arrows follow.
int hero_level();
/// Hides `o` when the scene set it.
void hide(eng::Obj o);
/// Hides every set object of `list`.
void hide_all(const std::vector<eng::Obj>& list);

}  // namespace rvd
