/*
 * Turns a shape's measures into vertices and triangle indices. BuildMesh picks a builder by kind:
 * flat-sided shapes are put together from AddQuad, while sphere, cylinder and cone hand a side
 * profile to Revolve, which turns it about y. Vertices are repeated wherever two faces need
 * different normals, which keeps edges sharp. WedgeContains answers for the wedge as drawn, so it
 * must use the same facet count and angle convention as Wedge. Nothing is kept between calls.
 */
#include "platform/render/MeshShape.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kWedgeFacetDegrees = 6.0f;

// A quad whose first and last two corners have their own normals (a curved face).
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normalAD,
             glm::vec3 normalBC, glm::vec2 uvA, glm::vec2 uvC) {
    // The index of the first new vertex, so it has to be taken before the pushes. The corners go
    // round so that (b - a) x (c - a) points outward; the triangles abc and acd share the diagonal
    // and keep that winding.
    auto base = std::uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({a, normalAD, uvA});
    mesh.vertices.push_back({b, normalBC, {uvC.x, uvA.y}});
    mesh.vertices.push_back({c, normalBC, uvC});
    mesh.vertices.push_back({d, normalAD, {uvA.x, uvC.y}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A flat face: all four corners share one normal.
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal,
             glm::vec2 uvA = {0, 0}, glm::vec2 uvC = {1, 1}) {
    AddQuad(mesh, a, b, c, d, normal, normal, uvA, uvC);
}

MeshData Box(glm::vec3 size) {
    MeshData mesh;
    glm::vec3 h = size * 0.5f;
    // Each face from its normal and two in-plane axes (u x v = normal).
    const std::array<std::array<glm::vec3, 3>, 6> faces = {{
        {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},
    }};
    for (const auto& [n, u, v] : faces) {
        // For size (2, 4, 6), h is (1, 2, 3); the +x face has c = (1, 0, 0), du = (0, 0, -3) and
        // dv = (0, 2, 0), so its first corner is (1, -2, 3).
        glm::vec3 c = n * h, du = u * h, dv = v * h;
        AddQuad(mesh, c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
    }
    return mesh;
}

// A surface of revolution about y: profile points (radius, height) from bottom to top, with the
// normal of each point in the same (radius, height) plane.
struct ProfilePoint {
    glm::vec2 point;
    glm::vec2 normal;
    // The texture's v for the whole row; u comes from the angle.
    float v;
};

// Makes one row of vertices per profile point and joins neighbouring rows. The profile is in units
// of half the size, so radius 1 and heights -1 to 1 fill it. No measure of size may be zero, as
// the normals are divided by it.
MeshData Revolve(const std::vector<ProfilePoint>& profile, glm::vec3 size, int segments) {
    MeshData mesh;
    glm::vec3 half = size * 0.5f;
    for (const ProfilePoint& p : profile) {
        // The last column lies on the first but has u = 1 instead of 0; sharing one vertex would
        // squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * float(s) / float(segments);
            glm::vec3 dir{std::sin(a), 0.0f, std::cos(a)};
            glm::vec3 position{dir.x * p.point.x * half.x, p.point.y * half.y,
                               dir.z * p.point.x * half.z};
            // Scaling the shape scales normals by the inverse.
            glm::vec3 normal = glm::normalize(glm::vec3{
                dir.x * p.normal.x / half.x, p.normal.y / half.y, dir.z * p.normal.x / half.z});
            mesh.vertices.push_back({position, normal, {float(s) / float(segments), p.v}});
        }
    }
    // A row on the axis closes a fan and a row on its neighbour's point only turns the normal:
    // their triangles have no area, and a software GPU would still pay for each one.
    auto row = std::uint32_t(segments + 1);
    // Written as r + 1 < size because size - 1 would wrap round for an empty profile.
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
        glm::vec2 low = profile[r].point, high = profile[r + 1].point;
        if (low == high) continue;
        for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
            // a and b lie on the lower row, d and c above them. With 8 segments a row holds 9
            // vertices, so r = 1, s = 0 gives a = 9, b = 10, c = 19, d = 18. On the axis a and b
            // coincide below, or c and d above, which is why the tests on x each drop one
            // triangle.
            std::uint32_t a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            if (low.x != 0.0f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
            if (high.x != 0.0f) mesh.indices.insert(mesh.indices.end(), {a, c, d});
        }
    }
    return mesh;
}

MeshData Sphere(glm::vec3 size, int segments) {
    // Half as many rings as segments gives equal angles both ways: 8 segments make 4 rings of 45
    // degrees, with rows at -90, -45, 0, 45 and 90.
    int rings = segments / 2;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        float t = kPi * float(r) / float(rings) - kPi / 2;
        glm::vec2 p{std::cos(t), std::sin(t)};
        // The cosine of a rounded pi / 2 is not quite 0, and Revolve's exact test for the axis
        // would then keep the empty triangles at the poles.
        if (r == 0 || r == rings) p = {0.0f, r == 0 ? -1.0f : 1.0f};  // exactly on the axis
        profile.push_back({p, p, float(r) / float(rings)});
    }
    return Revolve(profile, size, segments);
}

MeshData Cylinder(glm::vec3 size, int segments) {
    // Each rim point appears twice, once with the cap's normal and once with the side's, so the
    // light breaks sharply at the rim. With 8 segments the caps take 8 triangles each and the side
    // 16.
    return Revolve({{{0, -1}, {0, -1}, 0},
                    {{1, -1}, {0, -1}, 0},
                    {{1, -1}, {1, 0}, 0},
                    {{1, 1}, {1, 0}, 1},
                    {{1, 1}, {0, 1}, 1},
                    {{0, 1}, {0, 1}, 1}},
                   size, segments);
}

MeshData Cone(glm::vec3 size, int segments) {
    // The side runs from (1, -1) to (0, 1), along (-1, 2), and (2, 1) is at right angles to that.
    // Revolve then corrects it for the real size.
    glm::vec2 side = glm::normalize(glm::vec2{2, 1});
    return Revolve(
        {{{0, -1}, {0, -1}, 0}, {{1, -1}, {0, -1}, 0}, {{1, -1}, side, 0}, {{0, 1}, side, 1}}, size,
        segments);
}

MeshData Quad(glm::vec3 size) {
    MeshData mesh;
    glm::vec2 h{size.x * 0.5f, size.y * 0.5f};
    // This corner order makes the winding agree with the -z normal. u grows with x and v falls
    // with y, so (0, 0) is the corner at -x, +y.
    AddQuad(mesh, {h.x, -h.y, 0}, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {0, 0, -1},
            {1, 1}, {0, 0});
    return mesh;
}

// Flat pieces of at most 6 degrees each: 30 degrees give 5, 31 give 6, and a very small angle
// still gives 1.
int WedgeFacets(const MeshShape& wedge) {
    return std::max(1, int(std::ceil(wedge.angle / kWedgeFacetDegrees)));
}

MeshData Wedge(const MeshShape& wedge) {
    MeshData mesh;
    int facets = WedgeFacets(wedge);
    float inner = wedge.radius - wedge.size.z * 0.5f, outer = wedge.radius + wedge.size.z * 0.5f;
    float top = wedge.size.y * 0.5f, bottom = -top;
    glm::vec3 axis{0, 0, -wedge.radius};
    // Angles are measured from +z towards +x about the ring's axis, so a = 0 at r = radius is the
    // object's origin.
    auto at = [&](float a, float r, float y) {
        return axis + glm::vec3{r * std::sin(a), y, r * std::cos(a)};
    };
    // For 30 degrees and 5 facets, start is -15 degrees and step 6, both held in radians.
    float start = -glm::radians(wedge.angle) * 0.5f, step = glm::radians(wedge.angle) / facets;
    for (int f = 0; f < facets; ++f) {
        float a0 = start + step * f, a1 = a0 + step;
        // The ring faces are shaded round, though they are flat between facet corners.
        glm::vec3 out0{std::sin(a0), 0, std::cos(a0)}, out1{std::sin(a1), 0, std::cos(a1)};
        glm::vec2 u{float(f) / facets, float(f + 1) / facets};
        AddQuad(mesh, at(a0, outer, bottom), at(a1, outer, bottom), at(a1, outer, top),
                at(a0, outer, top), out0, out1, {u.x, 0}, {u.y, 1});
        // The inner face looks towards the axis, so its corners run from a1 back to a0; the
        // normals and u are turned round with them.
        AddQuad(mesh, at(a1, inner, bottom), at(a0, inner, bottom), at(a0, inner, top),
                at(a1, inner, top), -out1, -out0, {1 - u.y, 0}, {1 - u.x, 1});
        AddQuad(mesh, at(a0, outer, top), at(a1, outer, top), at(a1, inner, top),
                at(a0, inner, top), {0, 1, 0}, {u.x, 0}, {u.y, 1});
        AddQuad(mesh, at(a0, inner, bottom), at(a1, inner, bottom), at(a1, outer, bottom),
                at(a0, outer, bottom), {0, -1, 0}, {u.x, 0}, {u.y, 1});
    }
    float end = -start;
    // The ring's tangents at the two ends, pointing away from the wedge. Only the ends are closed,
    // since walls between facets would lie inside the solid.
    glm::vec3 left{-std::cos(start), 0, std::sin(start)}, right{std::cos(end), 0, -std::sin(end)};
    AddQuad(mesh, at(start, inner, bottom), at(start, outer, bottom), at(start, outer, top),
            at(start, inner, top), left);
    AddQuad(mesh, at(end, outer, bottom), at(end, inner, bottom), at(end, inner, top),
            at(end, outer, top), right);
    return mesh;
}

}  // namespace

// At 10 pixels, 4 segments miss the circle by 2.9 pixels and 8 by 0.76, so 8 is chosen. The limits
// are about 3.4 pixels for 4, 13 for 8 and 29 for 12.
int RoundSegments(float radiusPixels) {
    // The outline of n segments falls short of the circle by r (1 - cos(pi / n)) at most.
    for (int segments : {4, 8, 12})
        if (radiusPixels * (1.0f - std::cos(kPi / float(segments))) <= 1.0f) return segments;
    return 16;
}

std::size_t MeshShapeHash::operator()(const MeshShape& shape) const {
    // Covers the same fields as MeshShape's ==, so equal shapes hash alike; a field added there
    // belongs here too if it is to tell shapes apart.
    std::size_t h = std::hash<int>()(int(shape.kind));
    for (float value : {shape.size.x, shape.size.y, shape.size.z, shape.radius, shape.angle})
        h = h * 31 + std::hash<float>()(value);
    return h;
}

std::optional<MeshKind> MeshKindFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, MeshKind>, 6> kNames = {{
        {"box", MeshKind::Box},
        {"sphere", MeshKind::Sphere},
        {"cylinder", MeshKind::Cylinder},
        {"cone", MeshKind::Cone},
        {"quad", MeshKind::Quad},
        {"wedge", MeshKind::Wedge},
    }};
    // The match is exact, case included: "Box" finds nothing.
    for (const auto& [text, kind] : kNames)
        if (text == name) return kind;
    return std::nullopt;
}

MeshData BuildMesh(const MeshShape& shape, int roundSegments) {
    switch (shape.kind) {
        case MeshKind::Box:
            return Box(shape.size);
        case MeshKind::Sphere:
            return Sphere(shape.size, roundSegments);
        case MeshKind::Cylinder:
            return Cylinder(shape.size, roundSegments);
        case MeshKind::Cone:
            return Cone(shape.size, roundSegments);
        case MeshKind::Quad:
            return Quad(shape.size);
        case MeshKind::Wedge:
            return Wedge(shape);
    }
    // Reached only by a value outside the enum, which gives an empty mesh.
    return {};
}

bool WedgeContains(const MeshShape& wedge, glm::vec3 point) {
    // Slack for rounding, in object units for lengths and radians for the angle, so points on the
    // surface count as inside.
    constexpr float kEpsilon = 1e-4f;
    if (std::abs(point.y) > wedge.size.y * 0.5f + kEpsilon) return false;
    // The point seen from the ring's axis, with z in the second component; atan2(x, z) then gives
    // the angle as Wedge measures it.
    glm::vec2 flat{point.x, point.z + wedge.radius};
    float half = glm::radians(wedge.angle) * 0.5f;
    float a = std::atan2(flat.x, flat.y);
    if (std::abs(a) > half + kEpsilon) return false;
    // The faces between facet corners are flat, so compare along the facet's middle direction.
    int facets = WedgeFacets(wedge);
    float step = 2.0f * half / facets;
    // The clamp catches angles at or just past either end. For a 30 degree wedge, a = 10 degrees
    // gives (10 + 15) / 6 = 4.17, so facet 4, whose middle is at 12 degrees.
    int facet = std::clamp(int((a + half) / step), 0, facets - 1);
    float mid = -half + step * (float(facet) + 0.5f);
    float along = glm::dot(flat, glm::vec2{std::sin(mid), std::cos(mid)});
    // A flat facet's middle is nearer the axis than its corners. With radius 6, depth 1 and 6
    // degree facets the factor is cos(3 degrees) = 0.9986, so the outer face lies at 6.491 and not
    // 6.5.
    float chord = std::cos(step * 0.5f);
    return along >= (wedge.radius - wedge.size.z * 0.5f) * chord - kEpsilon &&
           along <= (wedge.radius + wedge.size.z * 0.5f) * chord + kEpsilon;
}

}  // namespace platform
