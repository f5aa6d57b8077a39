#include "rules/DataBaseScript.hpp"

// The frame of the rules service: how it is reached and the limits it holds.

namespace rvd {

eng::Ref<DataBaseScript> DataBaseScript::instance;

void DataBaseScript::on_created() { instance = this; }

}  // namespace rvd
