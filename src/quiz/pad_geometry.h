#pragma once
// The rough-work pad's small piece of 3D: a camera looking at the drawing
// plane, rays through pointer positions, and where they meet the plane.
//
// World units: the pad is kPadWorldSize world units wide and as many high,
// with the world origin at its bottom-left corner, so a pointer at pad units
// (u, v) lies at world (u, v) x kPadWorldSize. The camera is orthographic and
// looks along +z; its depth 0 lies on the pad, so a pointer's world point at
// depth 0 and its ray's meeting point with the plane coincide. The tap
// threshold of 0.1 world units is thus 2% of the pad's width.

namespace aptiquiz {

inline constexpr float kPadWorldSize = 5.0f;

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);
float Dot(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 v);
// In double precision, as the tap test compares it.
double Distance(Vec3 a, Vec3 b);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// The points p with normal . p + distance = 0.
struct Plane {
    Vec3 normal;
    float distance = 0;
};

// A plane facing `forward` (normal = -forward, normalised) through `point`.
Plane PlaneFacing(Vec3 forward, Vec3 coins);
// The meeting point of the ray and the plane, when it lies ahead of the ray's
// origin; false when the ray runs parallel to the plane or points away.
bool Raycast(const Plane& plane, const Ray& ray, Vec3& hit);

struct PadCamera {
    Vec3 forward{0, 0, 1};
    float depth = 0;  // the z of the camera's depth 0

    Vec3 ScreenToWorldPoint(float u, float v) const;
    Ray ScreenPointToRay(float u, float v) const;
    // Back to pad units, for the stroke surface.
    static void WorldToPad(Vec3 world, float& u, float& v);
};

}  // namespace aptiquiz
