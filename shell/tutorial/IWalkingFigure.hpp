#pragma once
// IWalkingFigure: a figure that plays its walk while told to. The top-view walk drives the trainer
// figure through it; the trainer belongs to the battle, a higher room, and implements it there.

namespace rvd {

class IWalkingFigure {
 public:
  virtual ~IWalkingFigure() = default;
  /// Plays the walk while `bool_walk`, stands otherwise.
  virtual void toWalk(bool bool_walk) = 0;
};

}  // namespace rvd
