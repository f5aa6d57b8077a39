// The game-services editor values' copy onto the wrapper, the facade and the local services, and the
// build's check that every name that reaches a file name is made of unreserved characters.
#include <string>

#include "scenes/kit/EditorValues.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/LocalGameServices.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd::editor {
namespace {

constexpr bool unreserved(std::string_view name) { return LocalServicesFiles::is_unreserved(name); }

template <std::size_t N>
constexpr bool all_unreserved(const std::array<std::string_view, N>& names) {
  for (std::string_view n : names)
    if (!unreserved(n)) return false;
  return true;
}

static_assert(unreserved(String_Name), "the saved game's name must be unreserved characters");
static_assert(all_unreserved(A_Rank), "leaderboard ids must be unreserved characters");
static_assert(all_unreserved(A_Achieve), "achievement ids must be unreserved characters");
static_assert(unreserved(kServicesUserId), "the local player's id must be unreserved characters");

}  // namespace

void apply(GPC_SaveLoad& services) { services.String_Name = std::string(String_Name); }

void apply(SocialManager& social) {
  social.Dummy_Server = Dummy_Server;
  social.A_Rank.assign(A_Rank.begin(), A_Rank.end());
  social.A_Achieve.assign(A_Achieve.begin(), A_Achieve.end());
}

std::shared_ptr<LocalGameServices> local_services() {
  LocalGameServices::Settings s;
  s.sign_in_succeeds = kServicesSignInSucceeds;
  s.user_name = std::string(kServicesUserName);
  s.user_id = std::string(kServicesUserId);
  return std::make_shared<LocalGameServices>(std::move(s));
}

}  // namespace rvd::editor
