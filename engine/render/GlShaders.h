/*
 * GLSL source pairs, a vertex and a fragment string for each of the mesh, depth, coloured and
 * overlay draws. Meshes go from an instance's matrix to world space, where they are lit, and on to
 * clip space; the depth pair repeats only the position part. Attribute locations are fixed in the
 * text, so vertex buffers must match these numbers. Each string opens with #version because GLSL
 * ES accepts no other statement before it.
 */
#pragma once
// The backend's shader sources, GLSL ES 3.00.

namespace tollip::gl_shaders {

// The raw strings can't use this constant: kMeshFragment repeats 8 in its array sizes and loop
// bound, so change them together.
inline constexpr int kMaxLights = 8;

// The position expression must stay the same as in kDepthVertex, or invariant no longer guarantees
// equal depths. Box mapping picks the two axes across the face: a unit cube scaled to 4 along x
// with tile 2 gives p.x from -1 to 1 on its z face, so the texture repeats twice. The uv transform
// scales first, then offsets.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aUvTransform;
// The inverse transpose of the model matrix, per instance; the first column's spare w carries
// the material's tile size, the second's whether it is unlit.
layout(location = 10) in vec4 aNormal0;
layout(location = 11) in vec4 aNormal1;
layout(location = 12) in vec4 aNormal2;
uniform mat4 uViewProjection;
// The depth pass computes the position the same way, so both land on the same depth.
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
flat out float vUnlit;
void main() {
    vUnlit = aNormal1.w;
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0.xyz, aNormal1.xyz, aNormal2.xyz) * aNormal;
    vec2 uv = aUv;
    float tile = aNormal0.w;
    if (tile > 0.0) {
        // Box-mapped from the scaled object, so the texture keeps its size in metres.
        vec3 scale = vec3(length(aModel0.xyz), length(aModel1.xyz), length(aModel2.xyz));
        vec3 p = aPosition * scale / tile;
        vec3 facing = abs(aNormal);
        uv = facing.x > 0.5 ? p.zy : (facing.y > 0.5 ? p.xz : p.xy);
    }
    vUv = uv * aUvTransform.zw + aUvTransform.xy;
    vColor = aColor;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
flat in float vUnlit;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // xyz, type (0 spot, 1 directional, 2 point)
uniform vec4 uLightDirection[8];  // xyz, cosine of the spot's half angle
uniform vec4 uLightRadiance[8];   // rgb, range
uniform vec4 uFog;                // mode (-1 none, 0 linear, 1 exp, 2 exp2), start, end, density
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (vUnlit > 0.5) {
        outColor = vec4(base.rgb + vEmission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        int type = int(uLightPosition[i].w + 0.5);
        vec3 towards;
        float attenuation = 1.0;
        if (type == 1) {
            towards = -uLightDirection[i].xyz;
        } else {
            vec3 offset = uLightPosition[i].xyz - vWorld;
            float distance = length(offset);
            towards = offset / max(distance, 1e-4);
            float reach = clamp(1.0 - distance / max(uLightRadiance[i].w, 1e-4), 0.0, 1.0);
            attenuation = reach * reach;
            if (type == 0) {
                float cosOuter = uLightDirection[i].w;
                float cosInner = mix(cosOuter, 1.0, 0.2);
                attenuation *= smoothstep(cosOuter, cosInner, dot(-towards, uLightDirection[i].xyz));
            }
        }
        light += uLightRadiance[i].rgb * max(dot(n, towards), 0.0) * attenuation;
    }
    vec3 color = base.rgb * light + vEmission;
    if (uFog.x >= 0.0) {
        float distance = length(vWorld - uCamera);
        float keep;
        if (uFog.x < 0.5) {
            keep = clamp((uFog.z - distance) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
        } else if (uFog.x < 1.5) {
            keep = exp(-uFog.w * distance);
        } else {
            keep = exp(-(uFog.w * distance) * (uFog.w * distance));
        }
        color = mix(uFogColor, color, keep);
    }
    outColor = vec4(color, base.a);
}
)";

// The opaque meshes' depth, drawn before they are shaded.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
invariant gl_Position;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// Depth comes from the rasterizer; the constant colour carries nothing, so the caller's colour
// mask decides whether it lands.
inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 outColor;
void main() {
    outColor = vec4(0.0);
}
)";

// Positions are already in world space, so there is no model matrix.
inline constexpr const char* kColoredVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The interpolated colour goes out without light or fog, its alpha left for blending.
inline constexpr const char* kColoredFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

// Pixels map to clip space with the origin at the bottom left and y up: on an 800 × 600 uScreen,
// (400, 150) becomes (0, -0.5).
inline constexpr const char* kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A white texel with coverage in its alpha, as GlyphAtlas writes them, keeps the vertex colour and
// scales only its alpha: 0.8 at half coverage gives 0.4.
inline constexpr const char* kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace tollip::gl_shaders
