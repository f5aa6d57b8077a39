#pragma once
// The player's user id, kept in the setting "USERID": made once per installation from the device's
// app-specific identifier and never changed afterwards. The record owner and the reward-offer
// component both make sure it exists, by the same rule.
#include <cstddef>
#include <string>
#include <string_view>

namespace rvd::user_id {

/// Characters of a user id made from a long enough device identifier.
inline constexpr std::size_t kLength = 12;

/// The last 12 characters of `device_id` in upper case; all of it, upper-cased, when it is shorter.
std::string from_device(std::string_view device_id);
/// The stored "USERID"; when it holds the empty text, from_device(device_id) is stored there first.
std::string stored_or_new(std::string_view device_id);

}  // namespace rvd::user_id
