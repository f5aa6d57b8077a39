#pragma once
// The alpha of an object's drawn parts: every sprite renderer and UI widget on it.

namespace eng {

class SceneObject;

/// Sets the colour alpha (0..1) of every SpriteRenderer and ui::Widget on `o`.
void set_object_alpha(SceneObject& o, float alpha);

}  // namespace eng
