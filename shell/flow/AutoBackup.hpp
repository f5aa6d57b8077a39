#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// The cloud-backup exclusion of another platform; here it has nothing to do.
class AutoBackup : public eng::Component {
 public:
  void SetiCloudNoBackupFlag() {}
};

}  // namespace rvd
