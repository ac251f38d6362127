/*
 * Ties the names used in scene and template files to members of the drawing components.
 * RegisterRenderComponents hands the registry a list of bindings per component; a binding takes a
 * component and a JSON value, and reads the value through the FieldReader for the member's type.
 * Readers for mesh kinds and shared materials are added here, and mesh measures and the texture
 * path get bindings of their own because they are not plain members read as they stand. A bad
 * value comes back as a failed Result.
 */
#include "platform/render/RenderComponents.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FacingCull.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiFieldReaders.h"

namespace platform {

// Has to stand before MeshField is used with MeshKind, since a specialisation must be declared
// before its first use.
template <>
struct FieldReader<MeshKind> {
    static Result<void> Read(const nlohmann::json& value, MeshKind& out, const FileObjects&) {
        std::optional<MeshKind> kind;
        if (value.is_string()) kind = MeshKindFromName(value.get<std::string>());
        // A value that is no string and a string that names no kind both leave `kind` empty and
        // end in this one message, which quotes the value; `out` keeps its old kind.
        if (!kind)
            return Fail(
                "expects one of \"box\", \"sphere\", \"cylinder\", \"cone\", \"quad\", "
                "\"wedge\", got " +
                value.dump());
        out = *kind;
        return {};
    }
};

template <>
struct FieldReader<std::shared_ptr<const Material>> {
    static Result<void> Read(const nlohmann::json& value, std::shared_ptr<const Material>& out,
                             const FileObjects&) {
        if (!value.is_string())
            return Fail(std::string("expects a material's resource path, got ") +
                        value.type_name());
        // Loaded into a local first, so a path that yields no material leaves `out` as it was.
        auto material = Resources::Load<Material>(value.get<std::string>());
        if (!material) return Fail(fmt::format("names no material: {}", value.dump()));
        out = std::move(material);
        return {};
    }
};

namespace {

// Binds a field to a measure inside the renderer's m_mesh, one level below the component. The
// member pointer is captured by value, so the binding stays usable after this call returns. The
// cast is unchecked: use it only in MeshRenderer's list.
template <class M>
FieldBinding MeshField(std::string name, M MeshShape::*member) {
    return {std::move(name),
            [member](Component& component, const nlohmann::json& value, const FileObjects& file) {
                return FieldReader<M>::Read(
                    value, static_cast<MeshRenderer&>(component).m_mesh.*member, file);
            }};
}

// The renderer's own texture, by a resource path that must name a picture.
FieldBinding TextureField() {
    return {"texture",
            [](Component& component, const nlohmann::json& value,
               const FileObjects& file) -> Result<void> {
                // Goes through the Sprite reader so that its checks apply to the path; only the
                // path is kept, and on failure m_texture stays unchanged.
                Sprite sprite;
                if (Result<void> read = FieldReader<Sprite>::Read(value, sprite, file); !read.Ok())
                    return read;
                static_cast<MeshRenderer&>(component).m_texture = sprite.path;
                return {};
            }};
}

}  // namespace

// The strings are the keys files use, so renaming one breaks files that contain it, while a member
// can be renamed freely. ParticleBurst's m_material has no binding here, so its clip rectangle is
// not set through these fields.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<MeshRenderer>(
        "MeshRenderer",
        {MeshField("mesh", &MeshShape::kind), MeshField("size", &MeshShape::size),
         MeshField("radius", &MeshShape::radius), MeshField("angle", &MeshShape::angle),
         Field("material", &MeshRenderer::m_sharedMaterial), Field("color", &MeshRenderer::m_color),
         TextureField(), Field("textureOffset", &MeshRenderer::m_textureOffset),
         Field("sortingOrder", &MeshRenderer::m_sortingOrder)});
    registry.Add<FacingCull>("FacingCull", {Field("threshold", &FacingCull::m_threshold)});
    registry.Add<Camera>(
        "Camera", {Field("fieldOfView", &Camera::m_fieldOfView),
                   Field("nearClip", &Camera::m_nearClip), Field("farClip", &Camera::m_farClip)});
    registry.Add<Light>("Light",
                        {Field("color", &Light::m_color), Field("intensity", &Light::m_intensity),
                         Field("skyAmbient", &Light::m_skyAmbient),
                         Field("groundAmbient", &Light::m_groundAmbient)});
    registry.Add<ParticleBurst>(
        "ParticleBurst",
        {Field("count", &ParticleBurst::m_count), Field("loop", &ParticleBurst::m_loop),
         Field("lifetime", &ParticleBurst::m_lifetime), Field("speed", &ParticleBurst::m_speed),
         Field("direction", &ParticleBurst::m_direction), Field("spread", &ParticleBurst::m_spread),
         Field("radius", &ParticleBurst::m_radius), Field("gravity", &ParticleBurst::m_gravity),
         Field("drag", &ParticleBurst::m_drag), Field("size", &ParticleBurst::m_size),
         Field("startColor", &ParticleBurst::m_startColor),
         Field("endColor", &ParticleBurst::m_endColor),
         Field("additive", &ParticleBurst::m_additive), Field("shape", &ParticleBurst::m_shape),
         Field("sortingOrder", &ParticleBurst::m_sortingOrder)});
}

}  // namespace platform
