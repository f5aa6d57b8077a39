/*
 * Publishes the event recorder; the recording itself is inline in the class.
 */
#include "shell/globals/Event_Analy.hpp"

namespace rvd {

eng::Ref<Event_Analy> Event_Analy::instance;

void Event_Analy::on_created() { instance = this; }

}  // namespace rvd
