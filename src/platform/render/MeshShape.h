// The meshes the game draws, made in code: a shape kind with its measures, and the triangles it
// stands for. Everything is centred on the object's origin.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class MeshKind { Box, Sphere, Cylinder, Cone, Quad, Wedge };

// A box, sphere, cylinder or cone fills `size` (a sphere of size (1, 2, 1) is an egg; a cylinder
// and a cone stand along y, the cone's tip up). A quad lies in the x-y plane facing -z.
// A wedge is one cell of a ring around a vertical axis that lies `radius` behind the origin
// (at z = -radius): `angle` degrees wide, size.y high, size.z deep across the ring (size.x is
// not used), so its middle is at the origin and its outer face looks along +z.
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    glm::vec3 size{1.0f};
    float radius = 6.0f;
    float angle = 30.0f;
    bool operator==(const MeshShape&) const = default;
};

struct MeshShapeHash {
    std::size_t operator()(const MeshShape& shape) const;
};

// "box", "sphere", "cylinder", "cone", "quad", "wedge".
std::optional<MeshKind> MeshKindFromName(std::string_view name);

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    // Across each face from 0 to 1; the lit shader darkens a face near its edges with it, so
    // blocks read as separate blocks.
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

// roundSegments: around a sphere, cylinder or cone (a multiple of 4, so the shape reaches its
// full width on both axes); the other kinds have none.
MeshData BuildMesh(const MeshShape& shape, int roundSegments);

// The fewest segments, 4, 8, 12 or 16, whose outline stays within a pixel of a circle of that
// radius on screen (16 beyond).
int RoundSegments(float radiusPixels);

// Whether a point (in the object's units) lies inside or on the drawn wedge. Only for wedges.
bool WedgeContains(const MeshShape& wedge, glm::vec3 point);

}  // namespace platform
