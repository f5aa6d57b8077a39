#pragma once
// Components for fixture templates that note, in order, that their copy was made and every message
// or direct call the hub hands it ("SetLabelMessage(+1500)", "Set_Eq_Type_55([1,2])").

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/DrawResultsPopup.hpp"
#include "feedback/ItemGainPopup.hpp"
#include "feedback/RewardListPopup.hpp"

namespace rvd::testing {

/// A message argument as text: 7, 1.5, true, text, [1,2], [1,0].
std::string describe(const eng::MsgArg& a);

/// Where a recording component writes.
struct Notes {
  std::vector<std::string>* notes = nullptr;
  void note(const std::string& s) const {
    if (notes) notes->push_back(s);
  }
};

/// Every message the hub sends, noted.
class MessageRecorder : public eng::Component, public Notes {
 public:
  void on_created() override { note("+" + object().name()); }
  const eng::MessageMap* message_map() const override;

#define RVD_RECORD(NAME, TYPE) \
  void NAME(TYPE v) { note(#NAME "(" + describe(v) + ")"); }
  RVD_RECORD(SetLabelMessage, std::string)
  RVD_RECORD(Set_Material, std::string)
  RVD_RECORD(Set_Materials, eng::Shared<int>)
  RVD_RECORD(Set_Get_Gold, double)
  RVD_RECORD(GetData_Item_Type, eng::Shared<int>)
  RVD_RECORD(GetData_Item_Index, eng::Shared<int>)
  RVD_RECORD(GetData_Item_Numb, eng::Shared<int>)
  RVD_RECORD(SetEquipment, eng::Shared<int>)
  RVD_RECORD(Set_eq11x_Type, eng::Shared<int>)
  RVD_RECORD(Set_eq11x_Bool, eng::Shared<bool>)
  RVD_RECORD(Get_eq11x_Data, eng::Shared<int>)
  RVD_RECORD(SetMonster_Advance, eng::Shared<int>)
  RVD_RECORD(GetNum_, int)
  RVD_RECORD(toplus, int)
  RVD_RECORD(tosuccess, bool)
  RVD_RECORD(toshield, int)
  RVD_RECORD(toweapon, int)
#undef RVD_RECORD
  void SetNew() { note("SetNew()"); }
};

/// The fifty-five-card popup's direct calls, noted.
class Recorder55 : public DrawResultsPopup, public Notes {
 public:
  void on_created() override { note("+" + object().name()); }
  void Set_Eq_Type_55(eng::Shared<int> v) override { note("Set_Eq_Type_55(" + describe(v) + ")"); }
  void Set_Eq_Index_55(eng::Shared<int> v) override { note("Set_Eq_Index_55(" + describe(v) + ")"); }
  void Set_Eq_Bool_New_55(eng::Shared<bool> v) override { note("Set_Eq_Bool_New_55(" + describe(v) + ")"); }
  void SetUI_Eq_55x() override { note("SetUI_Eq_55x()"); }
};

/// The one-item popup's direct call, noted.
class RecorderGetItems : public ItemGainPopup, public Notes {
 public:
  void on_created() override { note("+" + object().name()); }
  void Set_Item_One(int t, int i, int n, int slot) override {
    note("Set_Item_One(" + std::to_string(t) + "," + std::to_string(i) + "," + std::to_string(n) + "," +
         std::to_string(slot) + ")");
  }
};

/// The sweep reward list's direct call, noted.
class RecorderRewardList : public RewardListPopup, public Notes {
 public:
  void on_created() override { note("+" + object().name()); }
  void SetUI_Items(eng::Shared<int> t, eng::Shared<int> i, eng::Shared<int> n,
                   eng::Shared<bool> on) override {
    note("SetUI_Items(" + describe(t) + describe(i) + describe(n) + describe(on) + ")");
  }
};

}  // namespace rvd::testing
