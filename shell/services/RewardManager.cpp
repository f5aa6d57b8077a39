/*
 * Keeps the log in memory and mirrors it to the settings. The stored texts are loaded at start,
 * each message shifts, stamps and saves them, and the overlay draws straight from memory. Loading
 * must come first: a message taken before it would store blank entries over the saved log.
 */
#include "shell/services/RewardManager.hpp"

#include <algorithm>
#include <cstddef>

#include "data/store/SettingsKeys.hpp"
#include "data/texts/LABEL_TIME_LANG.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace rvd {

namespace {
/// Where each entry is stored, newest first.
constexpr std::array<TextSetting, RewardManager::kEntries> kStored = {
    settings::RM_01, settings::RM_02, settings::RM_03, settings::RM_04, settings::RM_05,
    settings::RM_06, settings::RM_07, settings::RM_08, settings::RM_09, settings::RM_10};
}  // namespace

eng::Ref<RewardManager> RewardManager::instance;

void RewardManager::on_start() {
  instance = this;
  for (std::size_t i = 0; i < DebugText.size(); ++i) DebugText[i] = kStored[i].get();
}

void RewardManager::GetData(const std::string& Datastring) {
  // Works from the end so that no entry is overwritten before it has moved: 8 goes to 9 first, 0
  // to 1 last. Entry 0 is then free for the new text.
  std::move_backward(DebugText.begin(), DebugText.end() - 1, DebugText.end());
  const std::string when =
      LABEL_TIME_LANG::date_time_text(engine().clock().now_local(), engine().app().culture());
  DebugText[0] = "(" + when + ") " + Datastring;
  // The shift changes every position, so storing entry 0 alone would lose the order.
  for (std::size_t i = 0; i < DebugText.size(); ++i) kStored[i].set(DebugText[i]);
}

void RewardManager::on_gui(eng::DebugGui& gui) {
  if (!ShowText) return;
  const float width = static_cast<float>(engine().device().screen_w);
  for (std::size_t i = 0; i < DebugText.size(); ++i)
    gui.label({kLeft, kTop + kLineHeight * static_cast<float>(i), width, kLineHeight}, DebugText[i]);
}

const eng::MessageMap* RewardManager::message_map() const {
  static const auto m = eng::MessageMap::of<RewardManager>().on("GetData", &RewardManager::GetData).done();
  return &m;
}

}  // namespace rvd
