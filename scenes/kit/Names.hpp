#pragma once
// Names: the numbered names of a row of objects ("Btn_Fps_0", "Btn_Fps_1", ...), for the pages'
// names headers, whose plain names are `constexpr std::string_view`s.
#include <string>
#include <string_view>

namespace rvd::names {

/// The names "<prefix><n>" of a numbered row of objects: `kBtnFps(2)` is "Btn_Fps_2".
struct Numbered {
  std::string_view prefix;
  std::string operator()(int n) const { return std::string(prefix) + std::to_string(n); }
};

}  // namespace rvd::names
