/*
 * Registers each font holder as the shared Instance on creation, replacing the one before.
 */
#include "data/texts/FontManager.hpp"

namespace rvd {

eng::Ref<FontManager> FontManager::Instance;

void FontManager::on_created() { Instance = this; }

}  // namespace rvd
