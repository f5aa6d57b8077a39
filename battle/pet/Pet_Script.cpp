#include "battle/pet/Pet_Script.hpp"

namespace rvd {

void Pet_Script::SetPetData(int index_) {
  Index_Pet = index_;
  Active_This = index_ >= 1;
}

}  // namespace rvd
