/*
 * Holds the GLSL text for four program pairs: lit meshes, sky, particles and UI. The vertex stages
 * fix their attribute locations, so the vertex arrays set up in C++ must use the same numbers and
 * layouts. Variants are chosen by the preprocessor through TEXTURED and EFFECT, which makes each
 * one a program of its own. The lit and particle stages read part of their input once per
 * instance, while the sky needs no buffers.
 */
#include "platform/render/detail/Shaders.h"

namespace platform::detail::shaders {

// Locations 3 to 6 are the columns of the model matrix. Since uLightDirection points away from the
// light, subtracting it from the way to the eye gives the half vector. The rim term is strongest,
// 0.18, where the surface turns side-on to the eye; at a dot product of 0.5 it is 0.125 * 0.18,
// about 0.02.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iExtra;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec4 vNormal;  // normal; rim light
out vec4 vHalf;    // halfway between the light and the eye; edge shading 0..1
out vec4 vUv;      // across the face; into the texture
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    // The way to the eye changes slowly over a face: per vertex it costs a fraction.
    float rim = 1.0 - max(dot(n, toEye), 0.0);
    vColor = iColor;
    vNormal = vec4(n, rim * rim * rim * 0.18);
    vHalf = vec4(normalize(toEye - uLightDirection), iExtra.z);
    vUv = vec4(aUv, aUv + iExtra.xy);
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec4 vColor;
in vec4 vNormal;
in vec4 vHalf;
in vec4 vUv;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 fragColor;
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv.zw);
#endif
    // Blocks darken towards their edges, so neighbours read as separate blocks.
    vec2 e = min(vUv.xy, 1.0 - vUv.xy);
    float edge = smoothstep(0.0, 0.09, min(e.x, e.y));
    base.rgb *= mix(1.0 - 0.35 * vHalf.w, 1.0 + 0.06 * vHalf.w, edge);
    vec3 n = normalize(vNormal.xyz);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float diffuse = max(-dot(n, uLightDirection), 0.0);
    // x^40 by squaring: pow is slow in software.
    float s = max(dot(n, normalize(vHalf.xyz)), 0.0);
    float s2 = s * s, s8 = s2 * s2 * s2 * s2, s32 = s8 * s8 * s8 * s8;
    float shine = s32 * s8 * 0.35 + vNormal.w;
    vec3 lit = base.rgb * (ambient + uLightColor * diffuse) + shine * uLightColor;
    fragColor = vec4(lit, base.a);
}
)";

// Vertex ids 0, 1 and 2 give corners (0, 0), (2, 0) and (0, 2), so positions (-1, -1), (3, -1) and
// (-1, 3): one triangle over the whole screen, with uv 0..1 on the visible part. Depth 0.999 lies
// just inside the far plane, so the sky is not clipped.
const char* const kSkyVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.999, 1.0);
}
)";

// Both gradient halves meet in the horizon colour at y = 0.45. The picture's v is flipped, so v =
// 0 falls at the top of the screen.
const char* const kSkyFragment = R"(
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y) + uTextureOffset) * uTop;
#else
    float y = vUv.y;
    vec4 lower = mix(uBottom, uHorizon, smoothstep(0.0, 0.45, y));
    fragColor = mix(lower, uTop, smoothstep(0.45, 1.0, y));
#endif
}
)";

// Corners lie at ±0.5, so iPlace.w is the full side of the quad: size 2 reaches 1 to each side.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPlace;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 world = iPlace.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPlace.w;
    vUv = aCorner;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// d is 0 at the centre and 1 at the middle of each side, where all shapes have faded to nothing,
// so the square does not show. Shape 1 is a disc, 2 a four-pointed star with a soft core, and the
// rest a glow. Star and core can add up to more than 1, hence the final clamp.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform int uShape;
out vec4 fragColor;
void main() {
    float d = length(vUv) * 2.0;
    float a;
    if (uShape == 1) {
        a = 1.0 - smoothstep(0.8, 1.0, d);
    } else if (uShape == 2) {
        vec2 p = abs(vUv) * 2.0;
        float star = max(1.0 - (p.x * 6.0 + p.y), 1.0 - (p.y * 6.0 + p.x));
        a = clamp(star * 1.5, 0.0, 1.0) + (1.0 - smoothstep(0.0, 0.35, d));
    } else {
        a = exp(-d * d * 3.0) * (1.0 - smoothstep(0.9, 1.0, d));
    }
    fragColor = vec4(vColor.rgb, vColor.a * clamp(a, 0.0, 1.0));
}
)";

// vCanvas is measured from the screen's centre: with uCanvasHalf (540, 960), position (1, -1)
// becomes (540, -960). The hole effects compare it with uCenter.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvasHalf;
out vec2 vUv;
out vec4 vColor;
out vec2 vCanvas;
void main() {
    vUv = aUv;
    vColor = aColor;
    vCanvas = aPosition * uCanvasHalf;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Effect 1 shifts 40 horizontal bands by up to 0.04 of the picture's width, scaled by uShake. In
// effect 2, outside is the signed distance to the rounded rect, negative within it, so alpha is 0
// there. With uHalf (200, 100), a point 32 units right of the edge at mid-height gives 80 - 48 =
// 32 and half the alpha. Effect 3 fades over 3 units only.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vCanvas;
uniform sampler2D uTexture;
uniform vec2 uCenter;
uniform vec2 uHalf;
uniform float uRadius;
uniform float uShake;
uniform float uProgress;
out vec4 fragColor;
void main() {
#if EFFECT == 1
    float band = floor(vUv.y * 40.0);
    float n = fract(sin(band * 12.9898 + uProgress * 78.233) * 43758.5453);
    vec4 c = texture(uTexture, vUv + vec2((n - 0.5) * 0.08 * uShake, 0.0)) * vColor;
    fragColor = vec4(mix(c.rgb, vec3(1.0), clamp(uShake * n * 0.6, 0.0, 1.0)), c.a);
#else
    vec4 c = texture(uTexture, vUv) * vColor;
#if EFFECT == 2
    // A rounded hole whose rim fades out over 64 canvas units: a light on the target, not a cut.
    float corner = min(48.0, min(uHalf.x, uHalf.y));
    vec2 d = abs(vCanvas - uCenter) - (uHalf - corner);
    float outside = length(max(d, 0.0)) + min(max(d.x, d.y), 0.0) - corner;
    c.a *= smoothstep(0.0, 64.0, outside);
#elif EFFECT == 3
    c.a *= smoothstep(0.0, 3.0, length(vCanvas - uCenter) - uRadius);
#endif
    fragColor = c;
#endif
}
)";

}  // namespace platform::detail::shaders
