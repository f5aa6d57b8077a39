#pragma once
// IText: a number drawn with digit sprites (floating damage and heal numbers, critical hits, levels,
// countdowns). Spawners find it on a copied template and hand it the one number it shows.

namespace rvd {

class IText {
 public:
  virtual ~IText() = default;
  /// Shows `GetNumber`.
  virtual void SetTextData(int GetNumber) = 0;
};

}  // namespace rvd
