#pragma once
// Small value types for placement and colour: vectors, rotations as unit quaternions, RGBA colours.
// Plain float32 arithmetic in a fixed order (the build forbids fused multiply-add), so results are
// the same on every machine. The products used by every transform are inline: the physics and the
// units' moves call them many times a step.

namespace eng {

/// A 2D vector in world units (or pixels where a function says so).
struct Vec2 {
  float x{}, y{};
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

/// A 3D vector in world units; z is the depth axis of the 2D game.
struct Vec3 {
  float x{}, y{}, z{};
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  /// Component-wise product (used for scales).
  static Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// Length in world units.
  float length() const;
  /// This vector scaled to length 1; the zero vector stays zero.
  Vec3 normalized() const;
};

/// A rotation as a unit quaternion; the default is no rotation.
struct Quat {
  float x{}, y{}, z{}, w{1};
  /// Rotation from Euler angles in degrees, applied about z first, then x, then y.
  static Quat euler_deg(float x, float y, float z);
  /// Rotation whose forward (+z) axis points along `forward` and whose up axis leans toward `up`.
  static Quat look(Vec3 forward, Vec3 up = {0, 1, 0});
  /// Rotation of `deg` degrees about `axis`.
  static Quat axis_angle_deg(Vec3 axis, float deg);
  /// The z Euler angle in degrees, in [0, 360): the rotation about the view axis of a 2D object.
  float z_deg() const;
  /// The inverse rotation (the conjugate of a unit quaternion).
  Quat inverse() const { return {-x, -y, -z, w}; }
  /// This quaternion scaled to length 1; a zero quaternion becomes no rotation.
  Quat normalized() const;
  /// Rotation `a` applied after rotation `b`.
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  /// `v` rotated by `q`.
  friend Vec3 operator*(Quat q, Vec3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::cross(u, t);
  }
  friend bool operator==(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
};

/// An RGBA colour with channels in 0..1; the default is opaque white.
struct Color {
  float r{1}, g{1}, b{1}, a{1};
  /// Opaque colour from 0..255 channels, e.g. rgb255(153, 255, 102).
  static Color rgb255(int r, int g, int b);
  friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
};

}  // namespace eng
