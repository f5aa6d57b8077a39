#pragma once
// ConditionPacket: the two numbers that travel with every status effect, a condition slot and how
// long it holds.

#include <array>

namespace rvd {

/// Entries of a ConditionPacket and the ranges of its slots.
struct ConditionPacketEntry {
  static constexpr int Slot = 0;      ///< condition slot 0..49 (a whole number); senders send 1 and up
  static constexpr int Duration = 1;  ///< seconds; for the two heal slots the amount instead
  static constexpr int Count = 2;

  static constexpr int kSlots = 50;         ///< slots 0..49 on every battle unit
  static constexpr int kLastDebuff = 25;    ///< slots 0..25 are debuffs
  static constexpr int kFirstBuff = 26;     ///< slots 26..49 are buffs
  static constexpr int kHealPercent = 38;   ///< heals its amount in percent of maximum HP at once
  static constexpr int kHealPoints = 39;    ///< heals its amount in hit points at once
};

/// The two numbers of a status effect, as 32-bit floats, in the order of ConditionPacketEntry.
using ConditionPacket = std::array<float, ConditionPacketEntry::Count>;

}  // namespace rvd
