/*
 * Registers a StatSums with its database; only the registered one clears the pointer.
 */
#include "rules/StatSums.hpp"

namespace rvd {

StatSums::StatSums(const DataBaseScript& db) : db_(db) {
  if (db_.sums_) return;
  db_.sums_ = this;
  serving_ = true;
}

StatSums::~StatSums() {
  if (serving_) db_.sums_ = nullptr;
}

}  // namespace rvd
