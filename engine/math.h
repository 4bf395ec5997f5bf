// Small value types shared by the whole game: vectors, colours and the move-towards rule.
#pragma once

#include <cmath>

namespace bp {

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float k) {
  return {a.x * k, a.y * k};
}
inline bool operator==(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}
inline float length(Vec2 a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}
inline float distance(Vec2 a, Vec2 b) {
  return length(a - b);
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
inline bool operator==(Vec3 a, Vec3 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline Vec2 xy(Vec3 a) {
  return {a.x, a.y};
}
inline float distance(Vec3 a, Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Colour multiplied into a sprite's picture; alpha in a. Channels 0 … 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};
inline bool operator==(Color p, Color q) {
  return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}
// A colour given in 0 … 255 units, as the game's colour tables are written.
inline Color rgb255(float r, float g, float b) {
  return {r / 255.f, g / 255.f, b / 255.f, 1.f};
}

// Moves by at most maxStep along the straight line; lands exactly on the target when it is at
// most maxStep away. Walk and flight frame counts depend on this exact rule.
inline Vec3 moveTowards(Vec3 cur, Vec3 target, float maxStep) {
  float dx = target.x - cur.x, dy = target.y - cur.y, dz = target.z - cur.z;
  float d2 = dx * dx + dy * dy + dz * dz;
  if (d2 == 0 || (maxStep >= 0 && d2 <= maxStep * maxStep)) return target;
  float d = std::sqrt(d2);
  return {cur.x + dx / d * maxStep, cur.y + dy / d * maxStep, cur.z + dz / d * maxStep};
}
inline Vec2 moveTowards(Vec2 cur, Vec2 target, float maxStep) {
  Vec3 r = moveTowards(Vec3{cur.x, cur.y, 0}, Vec3{target.x, target.y, 0}, maxStep);
  return {r.x, r.y};
}

}  // namespace bp
