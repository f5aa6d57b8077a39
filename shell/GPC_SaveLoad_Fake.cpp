/*
 * Sign-ins and opens are counted at once but answered by a posted task, so callers see the old
 * state until then.
 */
#include "shell/GPC_SaveLoad_Fake.hpp"

#include "engine/core/Engine.hpp"

namespace rvd {

void GPC_SaveLoad_Fake::Init() {
  if (signed_in) return;
  ++sign_ins_started;
  eng::Ref<GPC_SaveLoad_Fake> self(this);
  engine().post([self] {
    // Or-ing keeps a sign-in set meanwhile, even when sign_in_succeeds is false.
    if (GPC_SaveLoad_Fake* f = self.get()) f->signed_in = f->signed_in || f->sign_in_succeeds;
  });
}

void GPC_SaveLoad_Fake::UnlockAchievement(std::string name_) {
  if (signed_in) achievements.push_back(std::move(name_));
}

void GPC_SaveLoad_Fake::Check_Data_Opened() {
  if (signed_in && !opened && !opening_) start_open();
}

void GPC_SaveLoad_Fake::Save_Cloud(std::vector<std::uint8_t> data) {
  if (!opened) {
    // These bytes are dropped, not queued; the caller must save again once open.
    if (!opening_) start_open();
    return;
  }
  uploads.push_back(std::move(data));
}

void GPC_SaveLoad_Fake::start_open() {
  ++opens_started;
  // Blocks a second open until the answer clears it.
  opening_ = true;
  eng::Ref<GPC_SaveLoad_Fake> self(this);
  engine().post([self] {
    if (GPC_SaveLoad_Fake* f = self.get()) {
      f->opening_ = false;
      f->opened = f->open_succeeds;
    }
  });
}

}  // namespace rvd
