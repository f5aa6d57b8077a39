// Number, percent and time formats of the screens. Written by our own code (Numbers.hpp), so the
// machine's locale never changes a label; only the game's formatting culture ("RU") picks the
// separators.
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
/// From ten hours on the hour field of a clock text has two digits of its own.
constexpr int kTwoDigitHours = 36000;

/// A clock field with a "0" in front below 10 ("05", "12").
std::string two_digits(int v) { return (v < 10 ? "0" : "") + int_text(v); }

struct Clock {
  int h, m, s;
};
Clock split(int seconds) {
  return {seconds / kSecondsPerHour, (seconds % kSecondsPerHour) / kSecondsPerMinute,
          seconds % kSecondsPerMinute};
}

/// Hours as the three-field and minute clocks write them.
std::string hours_text(int seconds, int h) { return seconds < kTwoDigitHours ? two_digits(h) : int_text(h); }

}  // namespace

NumberCulture DataBaseScript::display_culture() const {
  return eng::has_current() ? number_culture_for(eng::current().app().culture()) : kDefaultCulture;
}

// ---- amounts and percentages -------------------------------------------------------------------

std::string DataBaseScript::Get_String_Number_Gold(double gold_numb_) const {
  if (gold_numb_ == 0.0) return "0";
  return format_grouped_whole(gold_numb_, display_culture());
}

std::string DataBaseScript::View_Persent_Exp_String(float getfloat_) const {
  const float p = getfloat_ * 100.0f;
  if (!std::isfinite(p)) return "0";
  if (p == std::trunc(p)) return float_text(p, display_culture());
  return format_n2(p, display_culture());
}

std::string DataBaseScript::View_Persent_String(float now_value, float max_value) const {
  float ratio = now_value / max_value;
  if (!(ratio > 0.0f))
    ratio = 0.0f;  // also 0 / 0
  else if (ratio > 1.0f)
    ratio = 1.0f;
  return View_Persent_Exp_String(ratio);
}

float DataBaseScript::View_Persent_Exp(float getfloat_) const {
  return static_cast<float>(trunc_to_int(getfloat_ * 10000.0f)) * 0.01f;
}

float DataBaseScript::Persent_10000_to_100(int getpersent_) const {
  return static_cast<float>(getpersent_) * 0.01f;
}

float DataBaseScript::Get_Persent_Int_To_Float(int value_) const {
  return static_cast<float>(value_) * 0.01f;
}

int DataBaseScript::Get_Persent_Float_To_Int(float value_) const { return trunc_to_int(value_ * 100.0f); }

int DataBaseScript::View_Number_Attackspeed(float attackspeed_) const {
  return trunc_to_int(60.0f / attackspeed_);
}

int DataBaseScript::View_Number_Movespeed(float movespeed_) const {
  return trunc_to_int(movespeed_ * 100.0f);
}

std::string DataBaseScript::Get_String_Number_Now_Max(int nowhave_, int max_,
                                                      bool bool_with_auto_color_) const {
  std::string now = int_text(nowhave_);
  if (bool_with_auto_color_)
    now = (nowhave_ <= 0 ? Get_String_Color_Parts_Red() : Get_String_Color_Parts_Green()) + now + "[-]";
  return now + " / " + int_text(max_);
}

// ---- clocks ------------------------------------------------------------------------------------

std::string DataBaseScript::SecondToTime(int getsec) const {
  if (getsec <= 0) return "0:00";
  const Clock c = split(getsec);
  return two_digits(c.m) + ":" + two_digits(c.s);
}

std::string DataBaseScript::SecondToTime_2_Min_Sec(int getsec) const { return SecondToTime(getsec); }

std::string DataBaseScript::SecondToTime_3(int getsec) const {
  if (getsec <= 0) return "0:00";
  const Clock c = split(getsec);
  return hours_text(getsec, c.h) + ":" + two_digits(c.m) + ":" + two_digits(c.s);
}

std::string DataBaseScript::SecondToTime_Min(int getsec) const {
  if (getsec <= 0) return "00:00";
  const Clock c = split(getsec);
  return hours_text(getsec, c.h) + ":" + two_digits(c.m) + "M";
}

std::string DataBaseScript::SecondToTime_Min_View(int getsec) const { return SecondToTime_Min(getsec); }

}  // namespace rvd
