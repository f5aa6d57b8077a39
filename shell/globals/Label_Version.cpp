/*
 * Copies the stored version text, with a prefix, into its label at start.
 */
#include "shell/globals/Label_Version.hpp"

#include "data/store/SettingsKeys.hpp"

namespace rvd {

void Label_Version::on_start() {
  if (Label_This_Version) Label_This_Version->text = "v " + settings::VERSION.get();
}

}  // namespace rvd
