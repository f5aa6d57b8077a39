#pragma once
// RewardHandlers: who pays each reward type of the rewarded offers. The paying screens sit above
// the shell (shop, lobby, quests, the battle shop); each registers its handlers when it is created,
// and an entry lasts as long as the screen that registered it, so a screen that is gone (or not
// built in this scene) leaves its types unpaid. The handlers belong to the running engine, so the
// lobby's and the battle's FullAD_Ingame find them whichever component a builder adds first.
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Obj.hpp"

namespace eng {
class Component;
}  // namespace eng

namespace rvd {

class RewardHandlers {
 public:
  /// What a handler of a type is given.
  enum class Argument {
    Type,  ///< the reward type itself (the shop's, the mine's and the battle shop's handlers)
    Key,   ///< the offer's key: the quest number
  };
  /// One reward type the dispatch pays.
  struct Reward {
    int type;
    Argument argument;
  };
  /// A handler: called with the type or the key, as its reward says.
  using Handler = std::function<void(int)>;

  /// Every reward type that pays; every other type pays nothing.
  static constexpr std::array<Reward, 17> kRewards = {{
      {1, Argument::Type},   {2, Argument::Type},   {4, Argument::Type},  {5, Argument::Type},
      {11, Argument::Type},  {12, Argument::Type},  {13, Argument::Type}, {14, Argument::Type},
      {16, Argument::Type},  {17, Argument::Type},  {19, Argument::Type}, {90, Argument::Type},
      {91, Argument::Type},  {92, Argument::Type},  {101, Argument::Key}, {102, Argument::Key},
      {103, Argument::Key},
  }};

  /// The handlers of the running engine.
  static RewardHandlers& current();
  /// The reward of `type`, or nullptr when that type pays nothing.
  static const Reward* reward_of(int type);

  /// Registers `pay` for reward `type` on behalf of `owner` (the paying screen), replacing any
  /// earlier handler of that type. A type that pays nothing is refused with a log line (false).
  bool add(int type, const eng::Component& owner, Handler pay);
  /// The handler of `type` whose owner still lives; nullptr when there is none.
  const Handler* find(int type) const;

 private:
  struct Entry {
    std::shared_ptr<eng::LifeToken> owner;
    Handler pay;
  };
  std::map<int, Entry> entries_;
};

}  // namespace rvd
