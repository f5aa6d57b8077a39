/*
 * Fills the label at start with the clock's local time and the device language, formatting the
 * time by culture in a static helper that touches no label.
 */
#include "data/texts/LABEL_TIME_LANG.hpp"

#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

void LABEL_TIME_LANG::on_start() { SetUI_LABEL(); }

void LABEL_TIME_LANG::SetUI_LABEL() {
  eng::ui::Label* label = LABEL_DATA.get();
  if (!label) return;
  label->text = date_time_text(engine().clock().now_local(), engine().app().culture()) + " - " +
                engine().device().system_language;
}

// No time zone is applied here, so `local` must already be shifted to local time.
std::string LABEL_TIME_LANG::date_time_text(std::chrono::system_clock::time_point local,
                                            const std::string& culture) {
  using namespace std::chrono;
  // Flooring gives midnight of the same day even before 1970, so the remainder taken below is
  // never negative.
  const auto day = floor<days>(local);
  const year_month_day date{day};
  // Fractions of a second are cut, not rounded: 09:05:07.8 yields 9, 5 and 7.
  const hh_mm_ss<seconds> time{floor<seconds>(local - day)};
  const int y = static_cast<int>(date.year());
  const unsigned mo = static_cast<unsigned>(date.month());
  const unsigned d = static_cast<unsigned>(date.day());
  const auto h = static_cast<unsigned>(time.hours().count());
  const auto mi = static_cast<unsigned>(time.minutes().count());
  const auto s = static_cast<unsigned>(time.seconds().count());
  char buf[64];
  if (culture == "RU") {
    // Day first and the hour unpadded: 2 January 2024 at 09:05:07 gives "02.01.2024 9:05:07".
    std::snprintf(buf, sizeof buf, "%02u.%02u.%04d %u:%02u:%02u", d, mo, y, h, mi, s);
  } else {
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02u:%02u:%02u", mo, d, y, h, mi, s);
  }
  return buf;
}

}  // namespace rvd
