#pragma once
// By-name messages: an operation name with at most one argument sent to an object; every component
// of the object whose type lists that name in its MessageMap runs it, in component order, enabled or
// not. A message never comes before a component's on_created: an object of a build whose wake has
// not reached it yet wakes first, and one still inside its scene or template recipe takes no
// message (an error line). A handler without a parameter ignores the argument; an argument of
// another kind than the parameter is an error line (no conversions, not even int to float). Arrays
// travel by reference (eng::Shared<T>): a receiver that keeps one sees the sender's later changes.
//
//   const eng::MessageMap* message_map() const override {
//     static const auto m = eng::MessageMap::of<Label_Message>()
//         .on("SetLabelMessage", &Label_Message::SetLabelMessage).done();
//     return &m;
//   }
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace eng {

class Component;

/// An array passed by reference in a message.
template <class T>
using Shared = std::shared_ptr<std::vector<T>>;
/// Makes a shared array.
template <class T>
Shared<T> make_shared_array(std::vector<T> v = {}) { return std::make_shared<std::vector<T>>(std::move(v)); }

/// The argument of a message: nothing, a number, a flag, a text, a 3-vector or a shared array.
using MsgArg = std::variant<std::monostate, int, float, double, bool, std::string, Vec3, Shared<int>,
                            Shared<float>, Shared<bool>>;

/// Whether a send without any receiver is an error line.
enum class Receiver { Optional, Required };

namespace detail {
template <class M> struct MemberTraits { static constexpr bool ok = false; };
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...)> { using Args = std::tuple<P...>; static constexpr bool ok = true; };
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...) const> { using Args = std::tuple<P...>; static constexpr bool ok = true; };
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...) noexcept> { using Args = std::tuple<P...>; static constexpr bool ok = true; };
template <class R, class C, class... P> struct MemberTraits<R (C::*)(P...) const noexcept> { using Args = std::tuple<P...>; static constexpr bool ok = true; };
template <class T, class V> struct IsAlternative;
template <class T, class... A> struct IsAlternative<T, std::variant<A...>> : std::disjunction<std::is_same<T, A>...> {};
template <class T, class V> struct AlternativeIndex;
template <class T, class... A> struct AlternativeIndex<T, std::variant<A...>> {
  static constexpr int value = [] { int i = 0, r = -1; ((std::is_same_v<T, A> ? (r = i, ++i) : ++i), ...); return r; }();
};
}  // namespace detail

template <class T>
class MessageMapBuilder;

class MessageMap {
 public:
  enum class Result { NoHandler, Called, TypeMismatch };

  /// One entry: calls the member on the component; false when the argument kind does not fit.
  struct Entry {
    std::function<bool(Component&, const MsgArg&)> call;
    int kind = 0;  ///< MsgArg index of the parameter; 0 for a handler without one.
  };

  template <class T>
  using Builder = MessageMapBuilder<T>;
  /// Starts the table of type T.
  template <class T>
  static MessageMapBuilder<T> of();

  /// Calls the handler of `name` on `c` (which must be of the map's type) with `arg`.
  Result call(Component& c, std::string_view name, const MsgArg& arg) const;
  /// The handler entry of `name`, or nullptr.
  const Entry* find(std::string_view name) const;
  /// "int", "float", "string", "int[]" ... for a MsgArg index.
  static const char* kind_name(std::size_t index);

 private:
  template <class T>
  friend class MessageMapBuilder;
  std::map<std::string, Entry, std::less<>> entries_;
};

template <class T>
class MessageMapBuilder {
 public:
  /// Adds `name` handled by `member`: a member function of T (or a base) taking nothing or one
  /// MsgArg alternative (by value or const reference).
  template <class M>
  MessageMapBuilder& on(std::string_view name, M member) {
    using Traits = detail::MemberTraits<M>;
    static_assert(Traits::ok, "on(): the handler must be a member function");
    using Args = typename Traits::Args;
    static_assert(std::tuple_size_v<Args> <= 1, "on(): a handler takes at most one argument");
    MessageMap::Entry e;
    if constexpr (std::tuple_size_v<Args> == 0) {
      e.call = [member](Component& c, const MsgArg&) {
        std::invoke(member, static_cast<T&>(c));
        return true;
      };
    } else {
      using P = std::remove_cvref_t<std::tuple_element_t<0, Args>>;
      static_assert(detail::IsAlternative<P, MsgArg>::value, "on(): parameter must be a MsgArg kind");
      e.kind = detail::AlternativeIndex<P, MsgArg>::value;
      e.call = [member](Component& c, const MsgArg& a) {
        const P* p = std::get_if<P>(&a);
        if (!p) return false;
        std::invoke(member, static_cast<T&>(c), *p);
        return true;
      };
    }
    map_.entries_.insert_or_assign(std::string(name), std::move(e));
    return *this;
  }
  MessageMap done() { return std::move(map_); }

 private:
  MessageMap map_;
};

template <class T>
MessageMapBuilder<T> MessageMap::of() {
  return {};
}

/// Sends to every component of `target` (which must exist and be active in the tree); returns the
/// number of components called. With Required, no receiver writes
/// "message '<name>' has no receiver on '<object name>'" to the error log.
int send(Obj target, std::string_view name, MsgArg arg = {}, Receiver r = Receiver::Optional);
/// Sends to `root`, then to every active descendant depth-first in sibling order.
int send_to_tree(Obj root, std::string_view name, MsgArg arg = {}, Receiver r = Receiver::Optional);

}  // namespace eng
