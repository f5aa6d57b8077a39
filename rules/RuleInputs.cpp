/*
 * Passes rule warnings to the current engine's log, if one exists.
 */
#include "rules/RuleInputs.hpp"

#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void rule_warning(const std::string& text) {
  if (eng::has_current()) eng::log().warning(text);
}

}  // namespace rvd
