#pragma once
// What the sources of Lobby_Main share: the rules services the lobby cannot work without, the
// unlock levels (the defaults when the scene has no unlock manager), and checked access to the
// record's arrays by a number a caller passed.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd::lobby_detail {

/// The rules service; the lobby scene always holds one (throws when it does not).
inline DataBaseScript& rules() {
  DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) throw std::runtime_error("DataBaseScript is missing");
  return *db;
}

/// The item rules service; the lobby scene always holds one (throws when it does not).
inline DataBaseScript_QEL& item_rules() {
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) throw std::runtime_error("DataBaseScript_QEL is missing");
  return *qel;
}

/// The scene's unlock levels, or the built-in defaults when the scene has no unlock manager.
inline const Unlock_Lv_Manager& unlock_levels() {
  if (const Unlock_Lv_Manager* u = Unlock_Lv_Manager::instance.get()) return *u;
  static const Unlock_Lv_Manager defaults;
  return defaults;
}

/// True when `i` indexes an entry of `array` (a record array or a wallet array); otherwise false
/// and a debug-log line naming `what`, so a number from a row or a button never reaches past it.
template <class Array>
bool has_entry(const Array& array, int i, const char* what) {
  if (i >= 0 && static_cast<std::size_t>(i) < array.size()) return true;
  eng::log().warning(std::string("Lobby_Main: ") + what + " " + std::to_string(i) + " is outside its array");
  return false;
}

}  // namespace rvd::lobby_detail
