/*
 * Queues a disabled collider's exits with physics instead of delivering them here.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"

namespace eng {

void Collider::on_disabled() { engine().physics().drop_contacts(*this); }

}  // namespace eng
