#pragma once
// The amount of a material the save record holds, cut to a whole number as the craft rows and the
// material cells show it.

namespace rvd {

/// The record's amount of material `index`, cut to an int (0 outside the record, and for an amount
/// that is not a finite number); amounts beyond an int's range are held at its ends.
int held_material(int index);

}  // namespace rvd
