/*
 * Turns message arguments into short text and ties message names to the handlers of the recorder.
 * A message sent by name is looked up in the table from message_map(); the handler found there
 * passes its argument to describe() and writes the resulting line with note(). Arrays take a
 * helper of their own, while plain values are formatted in place. The notes therefore keep the
 * order in which the messages arrived.
 */
#include "MessageRecorder.hpp"

#include <sstream>
#include <type_traits>
#include <variant>

namespace rvd::testing {

namespace {

// An unset array reads "[]", just as an empty one does, so a note cannot tell the two apart.
// Elements pass through int, which makes flags print as digits: true, false gives "[1,0]".
template <class T>
std::string list(const eng::Shared<T>& v) {
  std::string s = "[";
  if (v)
    for (std::size_t i = 0; i < v->size(); ++i)
      s += (i ? "," : "") + std::to_string(static_cast<int>((*v)[i]));
  return s + "]";
}

}  // namespace

std::string describe(const eng::MsgArg& a) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The branch is chosen at compile time for each alternative of the argument. Whatever is
        // not named falls through to list(), so a new alternative that is not a shared array fails
        // to compile until it gets a branch.
        if constexpr (std::is_same_v<T, std::monostate>)
          return "";
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, int>)
          return std::to_string(v);
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          // A stream drops trailing zeros where std::to_string would write six decimals: 1.5 stays
          // "1.5" and 1500.0 becomes "1500". With the default six digits, 1000000.0 turns into
          // "1e+06", so expected notes for large amounts must be written that way.
          std::ostringstream os;
          os << v;
          return os.str();
        } else if constexpr (std::is_same_v<T, eng::Vec3>)
          return "vec3";
        else
          return list(v);
      },
      a);
}

const eng::MessageMap* MessageRecorder::message_map() const {
  using R = MessageRecorder;
  // Built on the first call and shared by all recorders, since it holds member pointers and no
  // object. Being static, it also keeps the returned pointer valid after the call.
  static const auto m = eng::MessageMap::of<R>()
                            .on("SetLabelMessage", &R::SetLabelMessage)
                            .on("Set_Material", &R::Set_Material)
                            .on("Set_Materials", &R::Set_Materials)
                            .on("Set_Get_Gold", &R::Set_Get_Gold)
                            .on("GetData_Item_Type", &R::GetData_Item_Type)
                            .on("GetData_Item_Index", &R::GetData_Item_Index)
                            .on("GetData_Item_Numb", &R::GetData_Item_Numb)
                            .on("SetEquipment", &R::SetEquipment)
                            .on("SetNew", &R::SetNew)
                            .on("Set_eq11x_Type", &R::Set_eq11x_Type)
                            .on("Set_eq11x_Bool", &R::Set_eq11x_Bool)
                            .on("Get_eq11x_Data", &R::Get_eq11x_Data)
                            .on("SetMonster_Advance", &R::SetMonster_Advance)
                            .on("GetNum_", &R::GetNum_)
                            .on("toplus", &R::toplus)
                            .on("tosuccess", &R::tosuccess)
                            .on("toshield", &R::toshield)
                            .on("toweapon", &R::toweapon)
                            .done();
  return &m;
}

}  // namespace rvd::testing
