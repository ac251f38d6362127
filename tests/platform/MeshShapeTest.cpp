// Meshes made in code: every triangle faces the way its normals say (culling keeps the outside),
// shapes fill their size, and a wedge holds what lies inside its ring.
#include "platform/render/MeshShape.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <string>

namespace {

using testsupport::PrintTo;

using platform::MeshKind;
using platform::MeshShape;

struct ShapeCase {
    const char* name;
    MeshShape shape;
};

const ShapeCase kShapes[] = {
    {"box", {MeshKind::Box, {1, 2, 3}}},
    {"egg", {MeshKind::Sphere, {1, 2, 1}}},
    {"cylinder", {MeshKind::Cylinder, {0.5f, 2, 0.5f}}},
    {"cone", {MeshKind::Cone, {1, 1.5f, 1}}},
    {"quad", {MeshKind::Quad, {2, 1, 0}}},
    {"wedge", {MeshKind::Wedge, {0, 4.5f, 2.4f}, 6.0f, 30.0f}},
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

void CheckMesh(const MeshShape& shape, int segments) {
    SCOPED_TRACE(segments);
    platform::MeshData mesh = platform::BuildMesh(shape, segments);

    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices.at(mesh.indices[i]);
        const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
        const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3 << " has no area";
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
    if (shape.kind == MeshKind::Wedge) return;
    glm::vec3 low{1e9f}, high{-1e9f};
    for (const auto& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis] - low[axis], shape.size[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-4f) << "centred on axis " << axis;
    }
}

TEST_P(MeshShapeTest, TrianglesFaceTheirNormalsAndFillTheSize) {
    for (int segments : {4, 8, 12, 16})
        CheckMesh(GetParam().shape, segments);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeshShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundShapeTest, HasTheSegmentsAskedAndNoEmptyTriangles) {
    // A sphere of n segments has n / 2 rings, fans at both poles; a cylinder a fan per cap and
    // n quads around; a cone a fan at its base and one to its tip.
    struct Case {
        MeshKind kind;
        int segments;
        std::size_t triangles;
    };
    const Case cases[] = {
        {MeshKind::Sphere, 4, 8},    {MeshKind::Sphere, 8, 48},    {MeshKind::Sphere, 16, 224},
        {MeshKind::Cylinder, 4, 16}, {MeshKind::Cylinder, 12, 48}, {MeshKind::Cone, 8, 16},
        {MeshKind::Cone, 16, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::BuildMesh({c.kind, {1, 1, 1}}, c.segments).indices.size(),
                  3 * c.triangles)
            << int(c.kind) << " at " << c.segments;
}

TEST(WedgeTest, ContainsWhatLiesInsideItsRingAndNothingBeyond) {
    const MeshShape wedge{MeshKind::Wedge, {0, 4.0f, 2.0f}, 6.0f, 30.0f};
    struct Point {
        glm::vec3 at;
        bool inside;
    };
    // The middle facet's flat face lies at (r +- 1) cos 3 degrees from the axis at z = -6.
    const Point points[] = {
        {{0, 0, 0}, true},
        {{0, 1.99f, 0}, true},
        {{0, 2.01f, 0}, false},
        {{0, 0, 0.98f}, true},
        {{0, 0, 1.0f}, false},
        {{0, 0, -0.99f}, true},
        {{0, 0, -1.02f}, false},
        {{1.55f, 0, -0.2f}, true},   // just inside the side at 15
                                     // degrees
        {{1.60f, 0, -0.2f}, false},  // just beyond it
        {{-1.55f, 0, -0.2f}, true},
        {{-1.60f, 0, -0.2f}, false},
    };
    for (const Point& p : points)
        EXPECT_EQ(platform::WedgeContains(wedge, p.at), p.inside)
            << p.at.x << ", " << p.at.y << ", " << p.at.z;
}

TEST(RoundSegmentsTest, TheFewestThatKeepTheOutlineWithinAPixel) {
    // 4 segments fall short of the circle by 0.293 r, 8 by 0.0761 r, 12 by 0.0341 r.
    struct Case {
        float radiusPixels;
        int segments;
    };
    const Case cases[] = {{0.0f, 4},   {3.4f, 4},   {3.5f, 8},   {13.0f, 8},
                          {13.3f, 12}, {29.2f, 12}, {29.5f, 16}, {500.0f, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::RoundSegments(c.radiusPixels), c.segments) << c.radiusPixels;
}

TEST(MeshKindTest, NamesInFiles) {
    EXPECT_EQ(platform::MeshKindFromName("wedge"), MeshKind::Wedge);
    EXPECT_EQ(platform::MeshKindFromName("sphere"), MeshKind::Sphere);
    EXPECT_EQ(platform::MeshKindFromName("Sphere"), std::nullopt);
    EXPECT_EQ(platform::MeshKindFromName(""), std::nullopt);
}

}  // namespace
