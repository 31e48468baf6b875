/*
 * Turns a pointer position on the pad into a point on a plane and back. PadCamera makes a ray from
 * pad units, Raycast finds where it meets a plane such as PlaneFacing builds, and WorldToPad
 * scales a world point back to pad units. Results depend on the arguments and the camera's fields
 * alone.
 */
#include "quiz/pad_geometry.h"

#include <cmath>

namespace aptiquiz {

Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(Dot(v, v));
    // The negated test also catches a NaN length, so NaN input gives the zero vector just as a
    // zero vector does.
    if (!(length > 0.0f)) return {};
    return v * (1.0f / length);
}

double Distance(Vec3 a, Vec3 b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Plane PlaneFacing(Vec3 forward, Vec3 coins) {
    const Vec3 normal = Normalized(forward * -1.0f);
    // With normal (0, 0, -1) and a point at z = 2 the distance is 2, and -1 x 2 + 2 = 0 holds
    // there.
    return {normal, -Dot(normal, coins)};
}

bool Raycast(const Plane& plane, const Ray& ray, Vec3& hit) {
    const float along = Dot(plane.normal, ray.direction);
    // On either false return hit keeps its old value.
    if (std::fabs(along) < 1e-6f) return false;
    const float enter = -(Dot(plane.normal, ray.origin) + plane.distance) / along;
    if (enter < 0.0f) return false;
    hit = {ray.origin.x + ray.direction.x * enter, ray.origin.y + ray.direction.y * enter,
           ray.origin.z + ray.direction.z * enter};
    return true;
}

Vec3 PadCamera::ScreenToWorldPoint(float u, float v) const {
    return {u * kPadWorldSize, v * kPadWorldSize, depth};
}

Ray PadCamera::ScreenPointToRay(float u, float v) const {
    return {ScreenToWorldPoint(u, v), Normalized(forward)};
}

void PadCamera::WorldToPad(Vec3 world, float& u, float& v) {
    u = world.x / kPadWorldSize;
    v = world.y / kPadWorldSize;
}

}  // namespace aptiquiz
