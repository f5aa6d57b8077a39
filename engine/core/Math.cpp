#include "engine/core/Math.hpp"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

float Vec3::length() const { return std::sqrt(x * x + y * y + z * z); }

Vec3 Vec3::normalized() const {
  const float len = length();
  if (len == 0.0f || !std::isfinite(len)) return {};
  return {x / len, y / len, z / len};
}

Quat Quat::axis_angle_deg(Vec3 axis, float deg) {
  const Vec3 n = axis.normalized();
  const float half = deg * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler_deg(float ex, float ey, float ez) {
  const Quat qx = axis_angle_deg({1, 0, 0}, ex);
  const Quat qy = axis_angle_deg({0, 1, 0}, ey);
  const Quat qz = axis_angle_deg({0, 0, 1}, ez);
  return qy * (qx * qz);
}

Quat Quat::normalized() const {
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len == 0.0f || !std::isfinite(len)) return {};
  return {x / len, y / len, z / len, w / len};
}

Quat Quat::look(Vec3 forward, Vec3 up) {
  const Vec3 f = forward.normalized();
  if (f == Vec3{}) return {};
  Vec3 r = Vec3::cross(up, f).normalized();
  if (r == Vec3{}) {
    // `up` is parallel to `forward`: any right axis perpendicular to forward will do.
    r = Vec3::cross(Vec3{0, 0, 1}, f).normalized();
    if (r == Vec3{}) r = Vec3::cross(Vec3{1, 0, 0}, f).normalized();
  }
  const Vec3 u = Vec3::cross(f, r);
  // Rotation matrix with columns r, u, f, converted to a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

float Quat::z_deg() const {
  // For a rotation built as y * x * z, the images of the x and y axes have y components
  // sin(z)cos(x) and cos(z)cos(x), so their ratio gives the z angle.
  const Vec3 right = *this * Vec3{1, 0, 0};
  const Vec3 up = *this * Vec3{0, 1, 0};
  float deg = std::atan2(right.y, up.y) * kRadToDeg;
  if (deg < 0.0f) deg += 360.0f;
  if (deg >= 360.0f) deg -= 360.0f;
  return deg;
}

Color Color::rgb255(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace eng
