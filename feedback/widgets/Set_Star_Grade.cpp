#include "feedback/widgets/Set_Star_Grade.hpp"

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

constexpr int kGradeStars = 6;       ///< stars of the grade form
constexpr int kSecondRowFrom = 7;    ///< from this grade the second colour goes over full stars
constexpr int kAllSecondFrom = 13;   ///< from this grade every star is of the second colour
constexpr float kEmptyAlpha = 0.7f;  ///< alpha of an empty star in the grade form
constexpr int kWidestRarity = 7;     ///< the rarity at which the row sits at x = 0
constexpr float kStarWidth = 13.25f;

void look(eng::ui::Sprite* s, const char* name, float alpha) {
  if (!s) return;
  s->sprite_name = name;
  s->color.a = alpha;
}

}  // namespace

eng::ui::Sprite* Set_Star_Grade::star(int i) const {
  return i >= 0 && i < static_cast<int>(Sprite_Star.size()) ? Sprite_Star[static_cast<std::size_t>(i)].get()
                                                            : nullptr;
}

void Set_Star_Grade::SetStar(int numb_) {
  for (int i = 0; i < kGradeStars; ++i)
    if (eng::ui::Sprite* s = star(i)) {
      s->set_enabled(true);
      s->color.a = 1;
    }
  if (numb_ < kSecondRowFrom) {
    for (int i = 0; i < kGradeStars; ++i) look(star(i), "star_empty", kEmptyAlpha);
    for (int i = 0; i < numb_ && i < kGradeStars; ++i) look(star(i), "star_full", 1);
  } else if (numb_ < kAllSecondFrom) {
    for (int i = 0; i < kGradeStars; ++i)
      if (eng::ui::Sprite* s = star(i)) s->sprite_name = "star_full";
    for (int i = 0; i < numb_ - kGradeStars; ++i)
      if (eng::ui::Sprite* s = star(i)) s->sprite_name = "star_full_2";
  } else {
    for (int i = 0; i < kGradeStars; ++i)
      if (eng::ui::Sprite* s = star(i)) s->sprite_name = "star_full_2";
  }
  if (numb_ == 0)
    for (int i = 0; i < kGradeStars; ++i)
      if (eng::ui::Sprite* s = star(i)) s->set_enabled(false);
}

void Set_Star_Grade::Set_Rare_Grade(int rare_, int now_grade_) {
  for (const auto& s : Sprite_Star)
    if (s) s->set_enabled(false);
  for (int i = 0; i < rare_ && star(i); ++i) {
    star(i)->set_enabled(true);
    star(i)->sprite_name = "star_empty";
  }
  const std::string full = "star_full_" + int_text(rare_);
  for (int i = 0; i < now_grade_ && star(i); ++i) {
    star(i)->set_enabled(true);
    star(i)->sprite_name = full;
  }
  if (Bool_Pos_Change) Set_Pos_Change(rare_);
}

void Set_Star_Grade::Set_Pos_Change(int rare_) {
  // Formed in 64 bits: a rarity near the int range must not overflow the subtraction.
  Pos_x_ins = static_cast<float>(kWidestRarity - static_cast<std::int64_t>(rare_)) * kStarWidth;
  if (Pos_Change) Pos_Change->transform().set_local_position({Pos_x_ins, 0, 0});
}

}  // namespace rvd
