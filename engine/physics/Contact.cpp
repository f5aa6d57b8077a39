/*
 * Falls back to a static string, so the returned reference stays valid.
 */
#include "engine/physics/Contact.hpp"

#include "engine/core/SceneObject.hpp"

namespace eng {

const std::string& Contact::other_tag() const {
  static const std::string kNone;
  return other ? other->tag() : kNone;
}

}  // namespace eng
