/*
 * Holds the renderer's GLSL as vertex and fragment pairs. No string has a #version line, so that
 * goes in front at build time, followed by the variant's #define lines. The outputs of a vertex
 * shader must match its partner's inputs by name and type, so both halves of a pair need the same
 * definitions. The shadow pair lays down the depth that the scene pair compares against. Scene
 * colours are lit in linear light and encoded at the end, while the sky, sprite, debug and overlay
 * shaders write their colours without conversion.
 */
#include "platform/render/ShaderSources.h"

namespace wr::shaders {

// Builds each instance's matrix from four column attributes. Dividing the normal by the squared
// column lengths and then multiplying by the matrix leaves a net division by scale: with an x
// scale of 2, normal.x becomes 2 / 4 = 0.5 before normalizing. This holds for rotation times
// scale, not for shear, and no axis may have zero scale. Ambient light follows normal.y: -1 gives
// the ground colour, 0 an even mix, 1 the sky colour. The normal offset and depth bias apply only
// to the shadow lookup, never to the drawn position.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iPatternColor;
layout(location = 9) in vec4 iParams;   // pattern, scale, unlit, -
layout(location = 10) in vec4 iEmission;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
out vec3 vToEye;  // eye minus surface; its length is the fog's distance
out vec3 vNormal;
out vec3 vPatternPos;
#if SHADOW_TAPS > 0
out vec3 vShadowPos;  // shadow-map coordinates and the biased depth to compare
#endif
// Lighting that varies slowly across a surface is worked out per vertex: the software
// renderer's time goes on per-pixel work.
#ifdef VERTEX_LIT
out vec3 vLight;
#else
out vec3 vAmbient;
#endif
flat out vec4 vColor;
flat out vec4 vPatternColor;
flat out vec4 vParams;
flat out vec3 vEmission;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  mat3 m = mat3(model);
  vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vec3 normal = normalize(m * (aNormal / scale2));  // inverse transpose of rotation * scale
  vec4 world = model * vec4(aPosition, 1.0);
  vToEye = uCameraPos - world.xyz;
  vNormal = normal;
  // Patterns live on the object, sized by its scale, sampled a hair inside the surface so a
  // face lying exactly on a pattern boundary does not flicker.
  vPatternPos = (aPosition - aNormal * 0.002) * sqrt(scale2);
#if SHADOW_TAPS > 0
  // Normal offset keeps lit faces clear of their own shadow.
  // The sun's view is orthographic (w is 1), so the projection to map coordinates is linear.
  vShadowPos = (uLightViewProj * vec4(world.xyz + normal * 0.04, 1.0)).xyz * 0.5 + 0.5 - vec3(0.0, 0.0, 0.0015);
#endif
  vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
#ifdef VERTEX_LIT
  vLight = ambient + uLightColor * max(dot(normal, -uLightDir), 0.0);
#else
  vAmbient = ambient;
#endif
  vColor = iColor;
  vPatternColor = iPatternColor;
  vParams = iParams;
  vEmission = iEmission.rgb;
  gl_Position = uViewProj * world;
}
)";

// Mixes in the pattern while colours are still encoded, squares the result to linear, lights it,
// adds emission, applies fog and takes the square root for output. uFogColor must therefore be
// linear. Unlit surfaces skip lighting but still get emission and fog. squareWave gives 0 at x =
// 0.25, 0.5 at 0.5 and 1 at 0.75; the checks join three of them with a + b - 2ab, a smooth
// exclusive-or, so two odd axes cancel. Points outside the shadow map count as lit. The else block
// closes inside each side of the #ifdef, so edit both sides together.
const char* const kSceneFragment = R"(
in vec3 vToEye;
in vec3 vNormal;
in vec3 vPatternPos;
#if SHADOW_TAPS > 0
in vec3 vShadowPos;
#endif
#ifdef VERTEX_LIT
in vec3 vLight;
#else
in vec3 vAmbient;
#endif
flat in vec4 vColor;
flat in vec4 vPatternColor;
flat in vec4 vParams;
flat in vec3 vEmission;
uniform vec3 uLightDir;       // the way the light travels
uniform vec3 uLightColor;     // linear, times intensity
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uRimColor;
uniform float uRimStrength;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
layout(location = 0) out vec4 fragColor;

// Gamma 2 instead of 2.2: indistinguishable here and much cheaper on software renderers.
vec3 toLinear(vec3 c) { return c * c; }

// Anti-aliased square wave: 1 where fract(x) is in [0.5, 1).
float squareWave(float x, float w) {
  float s = 0.25 - abs(fract(x - 0.25) - 0.5);
  return clamp(s / max(w, 1e-4) + 0.5, 0.0, 1.0);
}

// PATTERN picks the variant: the software renderer runs every side of a per-pixel branch, so
// each pattern has its own shader and plain surfaces (most of the screen) carry none.
#if PATTERN == 1
float patternMask(vec3 p) { return squareWave(p.y, fwidth(p.y)); }  // stripes
#elif PATTERN == 2
float patternMask(vec3 p) {  // dots
  float d = 0.3 - length(fract(p) - 0.5);
  return clamp(d / max(length(fwidth(p)), 1e-4) + 0.5, 0.0, 1.0);
}
#elif PATTERN == 3
float patternMask(vec3 p) {  // checks
  vec3 h = p * 0.5;  // a cell is odd where fract(x / 2) is in [0.5, 1)
  vec3 w = fwidth(h);
  float a = squareWave(h.x, w.x), b = squareWave(h.y, w.y), c = squareWave(h.z, w.z);
  float ab = a + b - 2.0 * a * b;
  return ab + c - 2.0 * ab * c;
}
#endif

float shadowVisibility() {
#if SHADOW_TAPS > 0
  vec3 p = vShadowPos;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float z = p.z;
#if SHADOW_TAPS == 1
  // One hardware 2 x 2 comparison: a hard edge, just antialiased.
  return texture(uShadowMap, vec3(p.xy, z));
#else
  // Four such taps: a soft edge about three texels wide.
  float d = uShadowTexel * 0.9;
  float sum = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), z)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), z)) +
              texture(uShadowMap, vec3(p.xy + vec2(-d, d), z)) + texture(uShadowMap, vec3(p.xy + vec2(d, d), z));
  return sum * 0.25;
#endif
#else
  return 1.0;
#endif
}

void main() {
  vec3 base = vColor.rgb;
#if PATTERN > 0
  base = mix(base, vPatternColor.rgb, patternMask(vPatternPos * vParams.y));
#endif
  vec3 albedo = toLinear(base);
  float eyeDistance = max(length(vToEye), 1e-4);
  vec3 color;
  if (vParams.z > 0.5) {
    color = albedo;
  } else {
#ifdef VERTEX_LIT
    color = albedo * vLight;
  }
#else
    vec3 n = normalize(vNormal);
    vec3 v = vToEye / eyeDistance;
    vec3 l = -uLightDir;
    float ndl = dot(n, l);
    float lit = ndl > 0.0 ? ndl * shadowVisibility() : 0.0;
    vec3 ambient = vAmbient;
    vec3 h = normalize(l + v);
    // The 40th power by squaring: a pow() is two costly approximations per pixel.
    float nh = max(dot(n, h), 0.0);
    float nh2 = nh * nh, nh4 = nh2 * nh2, nh8 = nh4 * nh4, nh16 = nh8 * nh8;
    float spec = nh16 * nh16 * nh8 * 0.18 * lit;
    float edge = 1.0 - max(dot(n, v), 0.0);
    edge *= edge;
    float rim = edge * edge * uRimStrength;
    color = albedo * (ambient + uLightColor * lit) + uLightColor * spec + uRimColor * rim * (0.4 + 0.6 * ambient);
  }
#endif
  color += toLinear(vEmission);
  // Fog stays in every variant: it fades the dark void far below a course into the sky.
  float fog = smoothstep(uFogRange.x, uFogRange.y, eyeDistance);
  color = mix(color, uFogColor, fog);
  fragColor = vec4(sqrt(clamp(color, 0.0, 1.0)), vColor.a);
}
)";

// Uses the same attribute locations as kSceneVertex for position and matrix columns, so one
// instance layout can feed both. uLightViewProj must be the matrix the scene shader gets, or its
// lookups land on the wrong texels. Depth is stored without any offset, because kSceneVertex
// applies the offset and bias when it reads the map.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uLightViewProj * (model * vec4(aPosition, 1.0));  // two matrix-vector products, not a matrix product
}
)";

// Empty because the pass needs depth alone, which the pipeline writes without a colour output.
const char* const kShadowFragment = R"(
void main() {}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), whose
// triangle contains the whole screen. Since z equals w the sky has depth 1, so over a depth buffer
// cleared to 1 the test must accept equal values. The division by w is left to the fragment shader
// because the divided positions would not vary linearly.
const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec4 vNear;
out vec4 vFar;
void main() {
  // One triangle covering the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  // The view ray's ends, unprojected here: they vary linearly across the screen, so each
  // pixel only divides and normalizes.
  vNear = uInvViewProj * vec4(p, -1.0, 1.0);
  vFar = uInvViewProj * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn after the scene, only where nothing is
}
)";

// Far point minus near point gives the view direction whatever the camera's position. Both halves
// of the gradient start from uHorizon at dir.y = 0, so they meet without a seam. The sun is a
// tight disc of power 512 + 64 + 16 + 8 = 600 plus a wide glow of power 8 + 4 = 12. Its direction
// points towards the sun, opposite in sense to the scene's uLightDir. No square root is applied
// here, so these colours are display values, unlike the linear uFogColor.
const char* const kSkyFragment = R"(
in vec4 vNear;
in vec4 vFar;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;   // towards the sun
uniform vec3 uSunColor;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
#ifdef PLAIN_SKY
  vec3 c = dir.y > 0.0 ? mix(uHorizon, uTop, sqrt(dir.y)) : mix(uHorizon, uBottom, sqrt(-dir.y));
#else
  // One pow() for either half of the gradient; the sun's powers by squaring.
  float t = pow(abs(dir.y), dir.y > 0.0 ? 0.55 : 0.45);
  vec3 c = mix(uHorizon, dir.y > 0.0 ? uTop : uBottom, t);
  float s = max(dot(dir, uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16 * s16 * s16;
  float s512 = s64 * s64 * s64 * s64 * s64 * s64 * s64 * s64;
  c += uSunColor * (s512 * s64 * s16 * s8 * 0.8 + s8 * s4 * 0.12);
#endif
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Spans the quad with the camera's right and up vectors, so it faces the view without a matrix per
// sprite. The v coordinate is flipped: the corner (-0.5, 0.5), top left before rotation, gets
// exactly iUv.xy, and (0.5, -0.5) gets iUv.xy + iUv.zw. vLocal keeps the unrotated corner for the
// round shape's distance test.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;   // -0.5 .. 0.5
layout(location = 3) in vec4 iCenter;   // xyz, rotation
layout(location = 4) in vec4 iSize;     // width, height, shape, -
layout(location = 5) in vec4 iColor;
layout(location = 6) in vec4 iUv;       // u, v, width, height
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
out float vShape;
void main() {
  float c = cos(iCenter.w), s = sin(iCenter.w);
  vec2 r = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * iSize.xy;
  vec3 world = iCenter.xyz + uCameraRight * r.x + uCameraUp * r.y;
  vUv = iUv.xy + vec2(aCorner.x + 0.5, 0.5 - aCorner.y) * iUv.zw;
  vLocal = aCorner;
  vColor = iColor;
  vShape = iSize.z;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Shape 0 is textured, 1 is round and 2 or more keeps the plain vertex colour over the whole quad.
// vShape is interpolated rather than flat, so the tests sit halfway between the whole numbers
// instead of comparing for equality. Nearly transparent pixels are discarded and so write neither
// colour nor depth.
const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
in float vShape;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (vShape < 0.5) c *= texture(uTexture, vUv);                        // textured quad
  else if (vShape < 1.5) c.a *= smoothstep(0.5, 0.3, length(vLocal));  // soft round puff
  if (c.a < 0.01) discard;
  fragColor = c;
}
)";

const char* const kDebugVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uDepthPull;  // fraction of the way to the eye
out vec4 vColor;
void main() {
  vColor = aColor;
  // Sliding along the view ray keeps the pixel but wins the depth test against the floor the
  // lines lie on, by an amount that grows with distance as depth precision falls.
  vec3 world = mix(aPosition, uCameraPos, uDepthPull);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The colour blends between vertices and its alpha goes out unchanged, so translucency depends on
// the blend state.
const char* const kDebugFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Covers the screen with the same bufferless triangle as kSkyVertex. Its uv runs to 2 at the far
// corners, which makes it exactly 0 to 1 across the visible part, with the origin at the bottom
// left as in GL textures, so no flip is needed.
const char* const kUpscaleVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so whatever alpha blending left in the scene image does not reach the
// target. The smoothness of the scaling comes from the texture's filter setting.
const char* const kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

// Turns pixels with a top-left origin into clip space, where y points up: on an 800 x 600 screen,
// pixel (400, 150) becomes (0, 0.5). uScreen must be in the same pixel units as the vertices and
// must not be zero.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Samples for every draw, so a command with a null texture needs a texture that reads as opaque
// white bound to keep its plain vertex colour.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace wr::shaders
