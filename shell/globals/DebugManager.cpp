/*
 * Keeps a short rolling list of time-stamped messages and draws it down the screen in test mode.
 */
#include "shell/globals/DebugManager.hpp"

#include "data/texts/LABEL_TIME_LANG.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace rvd {

eng::Ref<DebugManager> DebugManager::instance;

void DebugManager::on_start() { instance = this; }

void DebugManager::GetData(const std::string& Datastring) {
  // Copies from the bottom up, 3 to 4 first and 0 to 1 last, so no line is overwritten before it
  // has moved.
  for (int i = kLines - 1; i > 0; --i) DebugText[static_cast<std::size_t>(i)] = DebugText[static_cast<std::size_t>(i - 1)];
  DebugText[0] = "(" + LABEL_TIME_LANG::date_time_text(engine().clock().now_local(), engine().app().culture()) + ") " + Datastring;
}

void DebugManager::on_gui(eng::DebugGui& gui) {
  if (!TestMode) return;
  const float width = static_cast<float>(engine().device().screen_w);
  // Rows start at 0, 20, 40, 60 and 80 pixels.
  for (int i = 0; i < kLines; ++i)
    gui.label({0, kLineHeight * static_cast<float>(i), width, kLineHeight}, DebugText[static_cast<std::size_t>(i)]);
}

}  // namespace rvd
