// The display widgets: digit numbers, star rows, map decorations, label and icon receivers and
// sprite depths.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "HubScene.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/widgets/IText.hpp"
#include "feedback/widgets/Img_Text.hpp"
#include "feedback/widgets/Label_Message.hpp"
#include "feedback/Map_Manager.hpp"
#include "feedback/widgets/Set_Sprite_Depth.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "feedback/widgets/Sprite_Message.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"

namespace rvd {
namespace {

using testing::HubScene;
using testing::kFrame;

// The widget under test hangs on the scene that HubScene provides. number() leaves the spawned
// object in `digits`, and shown_digits, shown_places, k_mark and no_k_mark read it from there, so
// number() must run before them. stars() builds its row directly in the engine and leaves `digits`
// alone.
class Widgets : public HubScene {
 protected:
  /// A floating number with `places` digit renderers and the K marks, as a spawner copies it.
  IText& number(int places = 6) {
    // `places` is captured by value because the builder stays stored in `templates` after this
    // call has returned.
    templates.push_back({"Number", {}, {}, {1, 1, 1}, [places](eng::SceneBuilder& b) {
                           const eng::Obj root = b.object("Number");
                           Img_Text& t = b.add<Img_Text>(root);
                           for (int k = 0; k < places; ++k)
                             t.NumberRender.push_back(
                                 &b.add<eng::SpriteRenderer>(b.object("d" + std::to_string(k), root)));
                           for (int d = 0; d <= 9; ++d) t.Sprite.push_back({"num_" + std::to_string(d)});
                           t.OB_K = b.object("K", root, false);
                           t.OB_K_Deactive = b.object("NoK", root);
                           return root;
                         }});
    // Each call points `digits` at a freshly spawned number, so a case in a loop starts without
    // digits or marks left by the case before it.
    digits = engine.spawn_in_place(&templates.back());
    return *digits->find<IText>();
  }

  /// The shown places, units first, as their digits ("654321"); a hidden place ends the text.
  std::string shown_digits() const {
    // Names look like "num_6", so substr(4) leaves "6". An enabled place whose sprite name is
    // shorter than four characters would make substr throw std::out_of_range, so this helper fits
    // numbers whose shown places all carry a digit.
    std::string s;
    for (const Img_Text* t = digits->find<Img_Text>(); const auto& r : t->NumberRender) {
      if (!r->enabled()) break;
      s += r->sprite.name.substr(4);
    }
    return s;
  }
  // Counts enabled places beyond a hidden one too, where shown_digits stops at the first gap.
  // Comparing both results exposes a stray digit behind a hidden place.
  int shown_places() const {
    int n = 0;
    for (const auto& r : digits->find<Img_Text>()->NumberRender) n += r->enabled() ? 1 : 0;
    return n;
  }
  bool k_mark() const { return digits->find<Img_Text>()->OB_K->active_self(); }
  bool no_k_mark() const { return digits->find<Img_Text>()->OB_K_Deactive->active_self(); }

  // The sprites are children of the row and are pushed in index order, so Sprite_Star[0] is the
  // first star that look() reports.
  Set_Star_Grade& stars(int count) {
    const eng::Obj o = engine.create_object("Stars");
    Set_Star_Grade& g = o->add<Set_Star_Grade>();
    for (int i = 0; i < count; ++i)
      g.Sprite_Star.push_back(&engine.create_object("star", o)->add<eng::ui::Sprite>());
    return g;
  }
  /// Each star as its sprite name, "-" when disabled.
  static std::vector<std::string> look(const Set_Star_Grade& g) {
    std::vector<std::string> v;
    for (const auto& s : g.Sprite_Star) v.push_back(s->enabled() ? s->sprite_name : "-");
    return v;
  }

  eng::Obj digits;
};

TEST_F(Widgets, DigitNumbersShowUpToSixPlacesThenThousandsThenSixNines) {
  struct Case {
    int number;
    const char* digits;  ///< shown places, units first
    bool k;
  };
  // 1234567 is cut to 1234 thousands, which reads "4321" units first, with the K mark. 123456789
  // gives 123456 and still fits six places. 1000000000 would give 1000000, seven places, so six
  // nines are expected without the mark.
  const Case cases[] = {
      {0, "0", false},
      {7, "7", false},
      {123456, "654321", false},
      {1234567, "4321", true},
      {9999999, "9999", true},
      {123456789, "654321", true},
      {1000000000, "999999", false},
      {INT_MAX, "999999", false},
      // No amount is negative; should one come, it reads 0 instead of indexing a digit below 0.
      {-5, "0", false},
      {INT_MIN, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    number().SetTextData(c.number);
    EXPECT_EQ(shown_digits(), c.digits);
    EXPECT_EQ(shown_places(), static_cast<int>(std::string(c.digits).size()));
    EXPECT_EQ(k_mark(), c.k);
    EXPECT_EQ(no_k_mark(), !c.k);
  }
}

TEST_F(Widgets, ANumberLongerThanItsPlacesIsDrawnWithinThem) {
  struct Case {
    int places, number;
    const char* digits;
  };
  // Three places keep the lowest digits: 123456 shows "654", and 1234567, cut to 1234, shows
  // "432". With eight places the six nines leave two enabled renderers without a sprite, written
  // "_". With no places, the call just has to return without drawing.
  const Case cases[] = {{3, 123456, "654"}, {3, 1234567, "432"}, {8, 1000000000, "999999__"}, {0, 42, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    number(c.places).SetTextData(c.number);
    std::string s;
    // Reads the renderers itself because shown_digits would throw on the empty sprite names of the
    // eight-place case.
    for (const auto& r : digits->find<Img_Text>()->NumberRender)
      if (r->enabled()) s += r->sprite.name.empty() ? "_" : r->sprite.name.substr(4);
    EXPECT_EQ(s, c.digits);
  }
}

TEST_F(Widgets, StarRowsByGrade) {
  struct Case {
    int grade;
    std::vector<std::string> names;
    std::vector<float> alpha;
  };
  const std::string e = "star_empty", f = "star_full", s = "star_full_2";
  // Past six, the surplus turns stars to the second full sprite from the left: grade 8 gives 8 - 6
  // = 2 of them, and 12 gives all six. Grade 20 looks the same as 12. Grade 0 disables the whole
  // row, yet the alpha is still expected at 0.7.
  const Case cases[] = {
      {0, {"-", "-", "-", "-", "-", "-"}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}},
      {3, {f, f, f, e, e, e}, {1, 1, 1, 0.7f, 0.7f, 0.7f}},
      {6, {f, f, f, f, f, f}, {1, 1, 1, 1, 1, 1}},
      {8, {s, s, f, f, f, f}, {1, 1, 1, 1, 1, 1}},
      {12, {s, s, s, s, s, s}, {1, 1, 1, 1, 1, 1}},
      {20, {s, s, s, s, s, s}, {1, 1, 1, 1, 1, 1}},
  };
  // One row serves all cases, so each grade must also undo the one before: grade 3 has to enable
  // again the stars that grade 0 disabled.
  Set_Star_Grade& row = stars(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    row.SetStar(c.grade);
    EXPECT_EQ(look(row), c.names);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(row.Sprite_Star[i]->color.a, c.alpha[i]) << i;
  }
}

TEST_F(Widgets, StarRowsByRarityAndGradeAndTheirShift) {
  Set_Star_Grade& row = stars(7);
  row.Bool_Pos_Change = true;
  row.Pos_Change = engine.create_object("row");
  // Rarity 5 shows five of the seven stars and grade 2 fills two of them. The three expected
  // shifts fit 13.25 for each hidden star: two hidden give 26.5, six give 79.5, none gives 0.
  row.Set_Rare_Grade(5, 2);
  EXPECT_EQ(look(row), (std::vector<std::string>{"star_full_5", "star_full_5", "star_empty", "star_empty",
                                                 "star_empty", "-", "-"}));
  EXPECT_EQ(row.Pos_Change->transform().local_position().x, 26.5f);
  row.Set_Rare_Grade(1, 1);
  EXPECT_EQ(row.Pos_Change->transform().local_position().x, 79.5f);
  row.Set_Rare_Grade(7, 0);
  EXPECT_EQ(row.Pos_Change->transform().local_position().x, 0.0f);
  // A short row draws the stars it has.
  Set_Star_Grade& short_row = stars(2);
  // Rarity 6 and grade 9 both exceed the two stars present. The look is compared after SetStar
  // alone; this call has to get through without reaching past the list.
  short_row.Set_Rare_Grade(6, 9);
  short_row.SetStar(12);
  EXPECT_EQ(look(short_row), (std::vector<std::string>{"star_full_2", "star_full_2"}));
}

TEST_F(Widgets, MapDecorShowsOneOfEachList) {
  const eng::Obj o = engine.create_object("map");
  Map_Manager& map = o->add<Map_Manager>();
  EXPECT_EQ(Map_Manager::instance.get(), &map);
  for (auto* list : {&map.OB_MAP_BG, &map.OB_WEATHER, &map.OB_OBSTACLE})
    for (int i = 0; i < 3; ++i) list->push_back(engine.create_object("decor", o));
  // One index per list: the third background, the first weather, and 7, which lies outside the
  // three obstacles and so must leave all of them off.
  map.SetOB_Maps(2, 0, 7);
  const auto shown = [](const std::vector<eng::Obj>& l) {
    std::string s;
    for (const eng::Obj& x : l) s += x->active_self() ? "1" : "0";
    return s;
  };
  EXPECT_EQ(shown(map.OB_MAP_BG), "001");
  EXPECT_EQ(shown(map.OB_WEATHER), "100");
  EXPECT_EQ(shown(map.OB_OBSTACLE), "000");
}

TEST_F(Widgets, LabelAndIconReceiversTakeTheirTextsAndOnlyAModalLabelTouchesTheGate) {
  for (bool modal : {false, true}) {
    SCOPED_TRACE(modal);
    templates.push_back(FeedbackTemplates::label_popup("Toast", modal, true));
    const eng::Obj o = engine.spawn_in_place(&templates.back());
    eng::send(o, "SetLabelMessage", std::string("hello"), eng::Receiver::Required);
    eng::send(o, "Set_Material", std::string("m151"), eng::Receiver::Required);
    EXPECT_EQ(o->find<eng::ui::Label>()->text, "hello");
    EXPECT_EQ(engine.find_by_name("Icon")->find<eng::ui::Sprite>()->sprite_name, "m151");
    EXPECT_EQ(gate(), !modal);
    // Clearing the log here makes the count below cover the closing click alone and not sounds
    // from the spawn or the previous round.
    engine.audio().clear();
    screen.click("Btn_Close");
    EXPECT_EQ(living("Toast"), 0);
    EXPECT_TRUE(gate());
    EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"), 1u);
  }
  // A toast closing while a modal popup holds the gate leaves the gate alone.
  state->UI_ACTIVE = false;
  // UI_ACTIVE was set to false by hand in place of an open modal popup, so a non-modal toast that
  // raised the gate on closing would be caught by the last check.
  templates.push_back(FeedbackTemplates::label_popup("Toast", false));
  engine.spawn_in_place(&templates.back());
  screen.click("Btn_Close");
  EXPECT_FALSE(gate());
}

TEST_F(Widgets, SpriteDepthsFollowTheSpawnersOrder) {
  const eng::Obj o = engine.create_object("fx");
  Set_Sprite_Depth& d = o->add<Set_Sprite_Depth>();
  eng::SpriteRenderer& first = o->add<eng::SpriteRenderer>();
  eng::SpriteRenderer& second = engine.create_object("glow", o)->add<eng::SpriteRenderer>();
  second.sorting_order = 3;
  d.Sprite_Depth_2 = &second;
  d.Plus_Depth_2 = -1;
  eng::send(o, "Set_Depth", 10, eng::Receiver::Required);
  EXPECT_EQ(first.sorting_order, 0);  // no first sprite set: nothing changes
  d.Sprite_Depth = &first;
  eng::send(o, "Set_Depth", 10);
  EXPECT_EQ(first.sorting_order, 10);
  EXPECT_EQ(second.sorting_order, 3);  // the second sprite is off
  d.Bool_With_Sprite_2 = true;
  eng::send(o, "Set_Depth", 10);
  // The second sprite gets the sent depth plus its own offset: 10 + (-1) = 9.
  EXPECT_EQ(second.sorting_order, 9);
  // INT_MIN plus the offset of -1 would overflow an int, so the result is expected to stay at
  // INT_MIN.
  eng::send(o, "Set_Depth", INT_MIN);
  EXPECT_EQ(second.sorting_order, INT_MIN);
}

}  // namespace
}  // namespace rvd
