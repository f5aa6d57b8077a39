/*
 * Turns held and needed amounts into colours, bar fractions and texts, and fetches the rules
 * services. Nothing is stored here, so the helpers can be called in any order.
 */
#include "collection/collections/RowLook.hpp"

#include <cmath>
#include <cstdint>

#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd::collection_look {

eng::Color count_color(double held, double need) {
  // The need is tested first, so 0 of 0 is green; 0 of 5 is red and 3 of 5 white.
  if (held >= need) return kGreen;
  return held <= 0 ? kRed : kWhite;
}

float bar_fill(float v) {
  if (!(v >= kLeastBar)) return kLeastBar;  // also NaN
  return v > 1.0f ? 1.0f : v;
}

float share(double held, double need) {
  // Dividing by a need of 0 would give infinity or NaN; a negative need counts as full too.
  if (need <= 0) return 1.0f;
  return static_cast<float>(held / need);
}

std::string formatted(double amount) {
  const DataBaseScript* db = rules();
  return db ? db->Get_String_Number_Gold(amount) : plain(amount);
}

std::string plain(double amount) { return std::to_string(trunc_to_int64(amount)); }

std::string numbered(int n) { return "no." + int_text(n); }

std::string text(int id) { return rule_text(id); }

const DataBaseScript* rules() { return DataBaseScript::instance.get(); }
const DataBaseScript_QEL* item_rules() { return DataBaseScript_QEL::instance.get(); }

}  // namespace rvd::collection_look
