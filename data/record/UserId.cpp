/*
 * Derives a player id from the tail of a device identifier and stores it; once a non-empty id is
 * stored, later calls return it whatever identifier they pass.
 */
#include "data/record/UserId.hpp"

#include "data/store/SettingsKeys.hpp"

namespace rvd::user_id {

std::string from_device(std::string_view device_id) {
  std::string id(device_id.size() > kLength ? device_id.substr(device_id.size() - kLength) : device_id);
  for (char& c : id) {
    // Changes ASCII letters alone, independent of the locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return id;
}

std::string stored_or_new(std::string_view device_id) {
  std::string id = settings::USERID.get();
  if (id.empty()) {
    id = from_device(device_id);
    settings::USERID.set(id);
  }
  return id;
}

}  // namespace rvd::user_id
