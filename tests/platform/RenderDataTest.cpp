// What the renderer reads: materials with named parameters, drawing components from files, and
// particle bursts living and dying on scaled time.
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/detail/DrawnColor.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Material.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/run/Time.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using platform::Material;

// Goes through the three kinds of parameter a material file can hold and reads them back through
// lookups that take a fallback. The fallbacks differ from the stored values, so a lookup that
// wrongly used its fallback would show.
TEST(MaterialTest, ReadsNamedFloatsAndVectors) {
    auto material = Material::Read("m",
                                   R"({"color": [1, 0, 0], "floats": {"glow": 0.5},
                                       "vectors": {"top": [0.1, 0.2, 0.3, 0.4], "low": [1, 2]}})");
    ASSERT_TRUE(material.Ok()) << material.Error();
    const platform::MaterialParameters& p = material.Value()->Parameters();
    EXPECT_FLOAT_EQ(p.Float("glow", 9.0f), 0.5f);
    EXPECT_FLOAT_EQ(p.Float("other", 9.0f), 9.0f);
    EXPECT_EQ(p.Vector("top", {}), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // A vector may be given with two numbers only; z and w are then 0, so [1, 2] reads as (1, 2,
    // 0, 0).
    EXPECT_EQ(p.Vector("low", {}), glm::vec4(1, 2, 0, 0));
    EXPECT_EQ(p.Vector("none", glm::vec4(7)), glm::vec4(7));
}

TEST(MaterialTest, NamesItsShaderAndTakesParametersAtRunTime) {
    auto read = Material::Read("m", R"({"shader": "UI/Noise", "floats": {"_Slider": 2}})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const std::shared_ptr<Material>& material = read.Value();
    EXPECT_EQ(material->Shader(), "UI/Noise");
    // Checked before the value is set, so that the later HasFloat shows it was SetFloat that added
    // the name and not the file.
    EXPECT_FALSE(material->Parameters().HasFloat("_MinX"));
    material->SetFloat("_Slider", 5.0f);
    material->SetFloat("_MinX", -1.0f);
    material->SetVector("_Center", {1, 2, 0, 0});
    material->SetVector("_Center", {3, 4, 0, 0});
    const platform::MaterialParameters& p = material->Parameters();
    // The two entries are _Slider, first read as 2 and then set to 5, and _MinX, which the file
    // does not have. A setter that appended instead of replacing would leave three.
    EXPECT_EQ(p.floats.size(), 2u) << "a value set again replaces the old one";
    EXPECT_EQ(p.Float("_Slider", 0), 5.0f);
    EXPECT_TRUE(p.HasFloat("_MinX"));
    EXPECT_EQ(p.Vector("_Center", {}), glm::vec4(3, 4, 0, 0));
    EXPECT_EQ(p.vectors.size(), 1u);
    auto plain = Material::Read("m", "{}");
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.Value()->Shader(), "");
}

TEST(MaterialTest, RefusesBadParametersNamingThePlace) {
    // Each error is only the beginning of the message. The place, written as a path into the JSON,
    // has to come first, while the wording after it may change freely.
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"floats": {"glow": "hot"}})", "at /floats/glow: expects"},
        {R"({"floats": [1]})", "at /floats: expects an object"},
        {R"({"vectors": {"top": [1]}})", "at /vectors/top: expects an array of 2 to 4 numbers"},
        {R"({"vectors": {"top": [1, 2, 3, 4, 5]}})", "at /vectors/top: expects an array of 2"},
        {R"({"vectors": {"top": [1, "2"]}})", "at /vectors/top: expects an array of 2"},
        {R"({"shade": "x"})", "at /shade: unknown member"},
        {R"({"shader": 3})", "at /shader: expects"},
    };
    for (const Case& c : cases) {
        auto material = Material::Read("m", c.text);
        EXPECT_FALSE(material.Ok()) << c.text;
        // With starts_with, a message that has the right words behind a wrong or absent place
        // fails too.
        EXPECT_TRUE(material.Error().starts_with(c.error)) << c.text << " -> " << material.Error();
    }
}

// Registers the render components once per test, in the constructor, because Read hands this
// registry to the prefab reader, which has to know the "MeshRenderer" type by then.
class RenderFilesTest : public platform::testing::RuntimeTest {
protected:
    RenderFilesTest() { platform::RegisterRenderComponents(registry); }
    // Wraps the JSON of one component, or of several separated by commas, in a prefab with a
    // single object named T, so that a test spells out only the part it is about.
    platform::Result<std::shared_ptr<platform::Prefab>> Read(const std::string& components) {
        return platform::Prefab::Read("T", R"({"name": "T", "components": [)" + components + "]}",
                                      registry);
    }
    platform::ComponentRegistry registry;
};

TEST_F(RenderFilesTest, MeshRendererReadsItsShapeAndLooks) {
    // Reading a renderer checks that the texture it names exists, as the refusals in the next test
    // show. The root must therefore point at the project's resources first, and the cache is
    // emptied so that no earlier asset answers.
    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
    platform::Resources::Clear();
    auto prefab = Read(R"({"type": "MeshRenderer", "mesh": "wedge", "radius": 7.5, "angle": 22.5,
                           "size": [0, 4.5, 2.4], "color": [1, 0.5, 0], "textureOffset": [0.16, -0.13],
                           "texture": "Texture/Ui/Game/bump"})");
    ASSERT_TRUE(prefab.Ok()) << prefab.Error();
    auto* mesh = prefab.Value()->Root().GetComponent<platform::MeshRenderer>();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->m_mesh,
              (platform::MeshShape{platform::MeshKind::Wedge, {0, 4.5f, 2.4f}, 7.5f, 22.5f}));
    // The file gives three colour numbers; the missing alpha reads as 1, which is opaque.
    EXPECT_EQ(mesh->Color(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(mesh->TexturePath(), "Texture/Ui/Game/bump");
    EXPECT_EQ(mesh->TextureOffset(), glm::vec2(0.16f, -0.13f));
}

TEST_F(RenderFilesTest, RefusesUnknownShapesAndMissingMaterials) {
    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
    platform::Resources::Clear();
    // The error is looked for anywhere in the message, so it can stand behind whatever place the
    // reader puts in front.
    struct Refused {
        const char* component;
        const char* error;
    };
    // The first case is refused for its value alone. The other two are well formed and fail
    // because the named asset cannot be found under the resource root.
    for (const Refused& r :
         {Refused{R"({"type": "MeshRenderer", "mesh": "pyramid"})", "expects one of \"box\""},
          Refused{R"({"type": "MeshRenderer", "material": "skybox/none"})",
                  "names no material: \"skybox/none\""},
          Refused{R"({"type": "MeshRenderer", "texture": "Texture/Ui/Game/ball9"})",
                  "names no texture: \"Texture/Ui/Game/ball9\""}}) {
        auto prefab = Read(r.component);
        EXPECT_FALSE(prefab.Ok()) << r.component;
        EXPECT_NE(prefab.Error().find(r.error), std::string::npos) << prefab.Error();
    }
}

TEST_F(RenderFilesTest, MaterialTintsAndTheRendererTextureWins) {
    auto material = std::make_shared<Material>("m", platform::Color{0.5f, 1, 1, 1}, "Texture/base",
                                               glm::vec2(0.25f, 0));
    auto& object = Make("ball");
    auto& mesh = object.AddComponent<platform::MeshRenderer>();
    mesh.m_sharedMaterial = material;
    mesh.m_color = {0.5f, 0.5f, 1, 1};
    // The colours multiply channel by channel: 0.5 * 0.5 = 0.25 for red and 1 * 0.5 = 0.5 for
    // green. With no texture or offset of its own yet, the renderer shows the material's.
    EXPECT_EQ(mesh.Color(), glm::vec4(0.25f, 0.5f, 1, 1));
    EXPECT_EQ(mesh.TexturePath(), "Texture/base");
    EXPECT_EQ(mesh.TextureOffset(), glm::vec2(0.25f, 0));
    mesh.m_texture = "Texture/Ui/Game/ball3";
    mesh.m_textureOffset = {0.16f, -0.13f};
    EXPECT_EQ(mesh.TexturePath(), "Texture/Ui/Game/ball3");
    // The texture path replaces the material's, but the offsets add up: 0.25 + 0.16 = 0.41 and 0 -
    // 0.13 = -0.13.
    EXPECT_EQ(mesh.TextureOffset(), glm::vec2(0.41f, -0.13f));
}

class ParticleBurstTest : public platform::testing::RuntimeTest {
protected:
    // Counts by remaining lifetime and not by the size of the list, since a particle whose time
    // has run out may still have its entry there.
    int Alive(const platform::ParticleBurst& burst) {
        return int(std::count_if(burst.Particles().begin(), burst.Particles().end(),
                                 [](const auto& p) { return p.lifetime > 0.0f; }));
    }
};

TEST_F(ParticleBurstTest, ABurstFliesOutAndIsGoneAfterItsLifetime) {
    // The object starts inactive so that count and lifetime are in place before SetActive starts
    // the burst. The full 20 are alive at once, before any frame has run.
    auto& object = Make("burst", nullptr, false);
    auto& burst = object.AddComponent<platform::ParticleBurst>();
    burst.m_count = 20;
    burst.m_lifetime = 1.0f;
    object.SetActive(true);
    EXPECT_EQ(Alive(burst), 20);
    Frames(29, 0.02f);  // 0.58 s: every particle lives at least 0.6 s
    EXPECT_EQ(Alive(burst), 20);
    for (const auto& p : burst.Particles())
        EXPECT_GT(glm::length(p.position), 0.0f);
    // 29 + 22 frames of 0.02 s make 1.02 s, just past m_lifetime.
    Frames(22, 0.02f);  // past 1 s: none lives longer
    EXPECT_EQ(Alive(burst), 0);
}

TEST_F(ParticleBurstTest, AFlameKeepsBurningAndStandsStillAtTimeScaleZero) {
    auto& object = Make("flame", nullptr, false);
    auto& burst = object.AddComponent<platform::ParticleBurst>();
    burst.m_count = 12;
    burst.m_loop = true;
    burst.m_lifetime = 0.3f;
    object.SetActive(true);
    // 100 frames of 0.02 s are 2 s, more than six lifetimes of 0.3 s, so a full count at the end
    // means that ended particles were started again.
    Frames(100, 0.02f);
    EXPECT_EQ(Alive(burst), 12);
    auto before = burst.Particles();
    // The frames below still run with their 0.02 s, but scaled time gets none of it, so even a
    // looping burst must leave each position exactly as it was.
    platform::Time::SetTimeScale(0.0f);
    Frames(5, 0.02f);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(burst.Particles()[i].position, before[i].position);
}

}  // namespace

TEST(ParticleClipTest, AMaterialWithAClipRectangleHidesParticlesOutsideItOnly) {
    platform::ParticleBurst burst;
    EXPECT_FALSE(burst.ClipsAway({1e6f, 0, 0})) << "no material: nothing is clipped";
    burst.m_material = std::make_shared<Material>("", platform::Color{}, "", glm::vec2(0));
    EXPECT_FALSE(burst.ClipsAway({1e6f, 0, 0})) << "a material without the rectangle";
    // The rectangle is four separate floats on the material: x from -1 to 2 and y from -3 to 4.
    burst.m_material->SetFloat("_MinX", -1.0f);
    burst.m_material->SetFloat("_MaxX", 2.0f);
    burst.m_material->SetFloat("_MinY", -3.0f);
    burst.m_material->SetFloat("_MaxY", 4.0f);
    struct Case {
        glm::vec3 at;
        bool hidden;
    };
    // The borders belong to the visible area: (-1, -3) and (2, 4) stay, while 0.01 beyond any side
    // hides the particle. Depth plays no part, as z = 50 shows.
    const Case cases[] = {
        {{0, 0, 50}, false},    {{-1, -3, 0}, false},  {{2, 4, 0}, false},
        {{-1.01f, 0, 0}, true}, {{2.01f, 0, 0}, true}, {{0, -3.01f, 0}, true},
        {{0, 4.01f, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(burst.ClipsAway(c.at), c.hidden) << c.at.x << ", " << c.at.y;
}

TEST(DrawnColorTest, UiColoursDrawWithEveryChannelHeldToZeroToOne) {
    struct Case {
        glm::vec4 given, drawn;
    };
    // Values inside the range pass unchanged; outside it they go to the nearer end, so 255 and 1.5
    // become 1 and -0.5 becomes 0. Alpha is treated like the colour channels.
    const Case cases[] = {
        {{1, 0.85f, 0.2f, 255}, {1, 0.85f, 0.2f, 1}},  // a fade aimed at the byte scale
        {{0.5f, 0.25f, 0.75f, 0.5f}, {0.5f, 0.25f, 0.75f, 0.5f}},
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
        {{-0.5f, 1.5f, 0, 0}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::detail::DrawnColor(c.given), c.drawn) << c.given.a;
}
