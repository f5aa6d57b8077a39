// The random stream: reproducible from a seed, and ranges that keep their promised ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/io/Random.hpp"

namespace {

// Checks the random source at two levels. Seeded streams are compared with each other and with one
// stored fold of a thousand draws, while the static mapping functions are fed chosen raw bits so
// that both ends of a range are hit for certain. Closed float ranges include their upper end, and
// half-open integer ranges leave it out. Scripted values go through the same range calls but are
// held inside the range asked for and leave the generator's state untouched.
TEST(Random, TheSameSeedGivesTheSameStream) {
  eng::Random a(42), b(42), c(43);
  std::vector<std::uint32_t> sa, sb, sc;
  for (int i = 0; i < 100; ++i) {
    sa.push_back(a.next_u32());
    sb.push_back(b.next_u32());
    sc.push_back(c.next_u32());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // Reseeding a generator that has already drawn a hundred values must restart it, with nothing
  // left over from the earlier draws.
  a.seed(42);
  EXPECT_EQ(a.next_u32(), sa[0]);
}

TEST(Random, SeededDrawsArePinned) {
  // Seeded results are part of the game's reproducibility: a change to the generator or the
  // mappings must show up here.
  eng::Random r(1);
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < 1000; ++i) {
    // The float draw must stay ahead of the integer draw: both advance one stream and h depends on
    // order, so swapping them changes the pinned result.
    const float f = r.range(0.0f, 100.0f);
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    // The float's bit pattern is folded in, not its value, so even a difference in the last bit of
    // rounding changes h.
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
    h = (h ^ static_cast<std::uint32_t>(r.range(-5, 1000))) * 1099511628211ull;
  }
  EXPECT_EQ(h, 297341911278918877ull);
}

TEST(Random, MappingsReachTheirEnds) {
  struct Case { std::uint32_t bits; float a, b, expected; };
  // An input of 0 must give a, and kMax24 must give b exactly, even for 0.1 to 0.3 where
  // interpolation could round past the end. Reversed ends are accepted: 0 on (5, 2) still gives 5.
  const Case floats[] = {{0, 2.0f, 5.0f, 2.0f},
                         {eng::Random::kMax24, 2.0f, 5.0f, 5.0f},
                         {eng::Random::kMax24, 0.1f, 0.3f, 0.3f},
                         {0, 5.0f, 2.0f, 5.0f},
                         {eng::Random::kMax24, 5.0f, 2.0f, 2.0f},
                         {123456, 3.0f, 3.0f, 3.0f}};
  for (const Case& c : floats) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(eng::Random::map_closed(c.bits, c.a, c.b), c.expected);
  }
  struct IntCase { std::uint32_t bits; int a, b, expected; };
  // The upper end is excluded, so the largest input on (3, 7) gives 6. The input 0x80000000 is
  // half of the 32-bit range and gives 5 on (0, 10), where a remainder would give 8. An empty or
  // reversed range gives a. The last case has a width of 2^32 - 1, which does not fit in an int.
  const IntCase ints[] = {{0, 3, 7, 3},
                          {std::numeric_limits<std::uint32_t>::max(), 3, 7, 6},
                          {0x80000000u, 0, 10, 5},
                          {std::numeric_limits<std::uint32_t>::max(), 4, 4, 4},
                          {12345, 9, 2, 9},
                          {std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1}};
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(eng::Random::map_half_open(c.bits, c.a, c.b), c.expected);
  }
}

TEST(Random, DrawsStayInRangeAndRangeOfEqualEndsGivesThem) {
  eng::Random r(7);
  for (int i = 0; i < 10000; ++i) {
    const float f = r.range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    const int n = r.range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ScriptedValuesComeFirstAndStayInsideTheAskedRange) {
  eng::Random r(1);
  // Floats and ints are queued apart, so the int script waits while the float calls use up theirs.
  r.script_floats({0.0f, 100.0f, 150.0f});
  r.script_ints({3, 9, -4});
  EXPECT_EQ(r.range(0.0f, 100.0f), 0.0f);
  EXPECT_EQ(r.range(0.0f, 100.0f), 100.0f);
  EXPECT_EQ(r.range(0.0f, 100.0f), 100.0f);  // 150 held at the upper end
  EXPECT_EQ(r.range(0, 10), 3);
  EXPECT_EQ(r.range(0, 5), 4);  // 9 held below the excluded end
  // The scripted -4 is raised to the lower end, 0. This is the last scripted value.
  EXPECT_EQ(r.range(0, 5), 0);
  eng::Random fresh(1);
  EXPECT_EQ(r.next_u32(), fresh.next_u32());  // scripted draws used no generator output
}

}  // namespace
