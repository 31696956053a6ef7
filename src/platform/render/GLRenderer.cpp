/*
 * Draws the scene and the 2D interface with OpenGL. Render turns the world's mesh renderers into a
 * list of items, draws shadow casters into a depth texture when the shading asks for it, then runs
 * a pass per enabled camera: opaque shapes, sky, transparent shapes, debug geometry, particles,
 * billboards. Meshes go out as instanced runs, so the sorting in a pass decides both the picture
 * and the number of draw calls. The steps share the item list, scratch vectors and GL state.
 * DrawOverlay belongs after Render: it paints over the picture and adds to the counters Render
 * publishes.
 */
#include "platform/render/GLRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"  // before any glm header: it sets glm's options
#include "platform/core/QualitySettings.h"
#include "platform/render/Billboard.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Frustum.h"
#include "platform/render/GL.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLSceneTarget.h"
#include "platform/render/GLShader.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ScenePrograms.h"
#include "platform/render/SceneShading.h"
#include "platform/render/ShaderSources.h"

namespace wr {
namespace {

// Texels along each side of the square map. FitShadow's snapping, the shadow viewport and
// uShadowTexel have to agree on it.
constexpr int kShadowMapSize = 1024;
// A round shape (or rounded edge) whose radius on screen is below this many pixels looks the
// same in its coarse version (at a level-of-detail bias of 1).
constexpr float kCoarseBelowPixels = 40;
// How far toward the eye debug geometry slides, so lines on a floor are not hidden by it.
constexpr float kDebugDepthPull = 0.01f;

// What the scene shader reads per object.
struct SceneInstance {
  // The struct is read as eight consecutive vec4s at locations 3 to 10: the model's columns take 3
  // to 6, color 7, patternColor 8, params 9, emission 10. A new or moved field needs the same
  // change in SetInstanceAttributes and the shaders.
  Mat4 model;
  Vec4 color;
  Vec4 patternColor;
  Vec4 params;  // pattern, scale, unlit, -
  Vec4 emission;
};

// What the sprite shader reads per quad.
struct SpriteInstance {
  // Four vec4s at locations 3 to 6, wired up once in the constructor because sprites all use the
  // one quad.
  Vec4 center;  // xyz, rotation
  Vec4 size;    // width, height, shape (0 textured, 1 round, 2 square), -
  Vec4 color;
  Vec4 uv;
};

// Rebuilt by Gather in every Render. The mesh pointer refers to the renderer component's own
// shared_ptr, so it holds no reference count and is good only while that component and its mesh
// stay as they are.
struct DrawItem {
  const std::shared_ptr<const Mesh>* mesh;
  SceneInstance data;
  Vec3 center;
  float radius;
  float roundingRadius;  // of the rounding its coarse version simplifies, in the world
  Pattern pattern;
  bool castShadows;
  bool transparent;
};

// An item in one pass, with the version of its mesh that pass draws and its distance from
// the eye (camera passes).
struct PassDraw {
  // Both pointers lead into data owned elsewhere, item into Impl::items, so that vector must not
  // grow while a pass list is in use.
  const std::shared_ptr<const Mesh>* mesh;
  const DrawItem* item;
  float distance = 0;
};

// One step down in detail, or the same mesh when it has no coarser version. The result points at
// the shared_ptr stored inside the finer mesh, so it lives as long as that mesh does.
const std::shared_ptr<const Mesh>* Coarse(const std::shared_ptr<const Mesh>* mesh) {
  return (*mesh)->coarser() ? &(*mesh)->coarser() : mesh;
}

const std::shared_ptr<const Mesh>* Coarsest(const std::shared_ptr<const Mesh>* mesh) {
  while ((*mesh)->coarser()) mesh = &(*mesh)->coarser();
  return mesh;
}

// Instanced runs need equal meshes side by side.
void SortByMesh(std::vector<PassDraw>& list) {
  // The address order means nothing in itself; it only brings equal meshes together. That suits
  // the shadow pass, where just the depth counts and drawing order does not change the result.
  std::stable_sort(list.begin(), list.end(),
                   [](const PassDraw& a, const PassDraw& b) { return a.mesh->get() < b.mesh->get(); });
}

// Runs by their nearest instance, and each run's instances, nearest first: the depth test
// then rejects hidden pixels before they are shaded, which is what a software renderer
// spends its time on.
void SortNearestRunsFirst(std::vector<PassDraw>& list) {
  // For mesh A at distances 9 and 2 and mesh B at 5, the nearest are A 2 and B 5, so the order
  // becomes A2, A9, B5: A stays one run although B is nearer than its second instance.
  std::map<const Mesh*, float> nearest;
  for (const PassDraw& d : list) {
    auto [it, added] = nearest.try_emplace(d.mesh->get(), d.distance);
    if (!added) it->second = std::min(it->second, d.distance);
  }
  std::sort(list.begin(), list.end(), [&](const PassDraw& a, const PassDraw& b) {
    const Mesh *ma = a.mesh->get(), *mb = b.mesh->get();
    const float na = nearest.at(ma), nb = nearest.at(mb);
    if (na != nb) return na < nb;
    // Two meshes with the same nearest distance would otherwise mix their instances and fall apart
    // into many short runs.
    if (ma != mb) return ma < mb;
    return a.distance < b.distance;
  });
}

// Squares each channel, so 0.5 becomes 0.25, and drops alpha.
Vec3 Linear(Vec4 srgb) { return Vec3(srgb) * Vec3(srgb); }  // the shaders' gamma 2

// Dereferences the material, so Gather checks it for null before calling.
SceneInstance InstanceOf(const MeshRenderer& r) {
  const Material& m = *r.material;
  return {r.transform().localToWorld(), m.color, m.patternColor,
          Vec4(static_cast<float>(m.pattern), m.patternScale, m.unlit ? 1.f : 0.f, 0), Vec4(m.emission, 0)};
}

// Orthographic sun view around the part of the scene the camera sees nearby, moved in whole
// shadow texels so shadow edges do not crawl while the camera moves.
Mat4 FitShadow(Vec3 lightDir, const Transform& camera, float distance) {
  // With the default distance of 50, the radius is 25 and the centre lies 25 units ahead of the
  // camera, so the square map covers 50 by 50 units. The distance must be above 0, because the
  // snapping below divides by the texel size.
  const float radius = distance * 0.5f;
  Vec3 center = camera.position() + camera.forward() * radius;
  // A view cannot be built when its up vector is parallel to its direction, so a nearly vertical
  // sun takes another axis.
  const Vec3 up = std::abs(lightDir.y) > 0.99f ? vec3::forward : vec3::up;
  // This first view sits at the world origin and only rotates, so the texel grid stays fixed in
  // the world as long as the light's direction does.
  Mat4 view = glm::lookAtLH(Vec3(0), lightDir, up);
  const float texel = 2 * radius / kShadowMapSize;
  Vec3 lc = Vec3(view * Vec4(center, 1));
  // At a distance of 50 a texel is 50 / 1024, about 0.049. A coordinate of 1.00 is 20.48 texels
  // and drops to 20, or about 0.977; it stays there until the camera has moved on by a whole
  // texel.
  lc = glm::floor(lc / texel) * texel;
  center = Vec3(glm::inverse(view) * Vec4(lc, 1));
  // The eye stands 150 units back towards the sun. With the planes at 1 and 300, casters from 149
  // units before the centre to 150 behind it fit into the map.
  view = glm::lookAtLH(center - lightDir * 150.f, center, up);
  return glm::orthoLH_NO(-radius, radius, -radius, radius, 1.f, 300.f) * view;
}

// Points the bound vertex array at the instances from index first on. The byte offset stands in
// for a base instance, which GL 3.3 draw calls do not have. With 128 bytes per instance, first = 2
// and i = 5 give 2 * 128 + 5 * 16 = 336, the third instance's patternColor.
void SetInstanceAttributes(GLuint buffer, std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(SceneInstance));
  for (GLuint i = 0; i < 8; ++i) {
    glEnableVertexAttribArray(3 + i);
    glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(first * sizeof(SceneInstance) + i * sizeof(Vec4)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(3 + i, 1);
  }
}

}  // namespace

struct GLRenderer::Impl {
  // The shader members are constructed before the constructor's body runs, so the GL context has
  // to be current before an Impl is created.
  ScenePrograms scenes;
  GLShader shadow{"shadow", shaders::kShadowVertex, shaders::kShadowFragment};
  GLShader sky{"sky", shaders::kSkyVertex, shaders::kSkyFragment};
  GLShader plainSky{"plain sky", shaders::kSkyVertex, shaders::kSkyFragment, "#define PLAIN_SKY\n"};
  GLShader sprite{"sprite", shaders::kSpriteVertex, shaders::kSpriteFragment};
  GLShader overlay{"overlay", shaders::kOverlayVertex, shaders::kOverlayFragment};
  GLShader debug{"debug", shaders::kDebugVertex, shaders::kDebugFragment};
  GLShader upscale{"upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment};
  GLSceneTarget lowResolution;
  GLMeshCache meshes;
  GLTextureCache textures;
  // emptyVao has no attributes. It is bound for the full-screen triangles, because a core profile
  // draws nothing without a vertex array.
  GLuint instanceBuffer = 0, spriteBuffer = 0, quadBuffer = 0, quadVao = 0, emptyVao = 0;
  GLuint overlayVao = 0, overlayVertices = 0, overlayIndices = 0;
  GLuint debugVao = 0, debugVertices = 0;
  GLuint shadowFbo = 0, shadowDepth = 0;

  std::vector<DrawItem> items;
  // Scratch lists, refilled for each batch and kept as members so that their memory is reused.
  std::vector<SceneInstance> instances;
  std::vector<SpriteInstance> sprites;
  // Written by ShadowPass and sent to the scene shaders by SetSceneUniforms. When no shadow map is
  // drawn it keeps its last value.
  Mat4 lightViewProj{1.f};
  // Chosen once per Render in ShadowPass, so the cameras all draw with the same kind of shading.
  SceneShading shading = SceneShading::Unshadowed;
  RenderStats stats;

  Impl();
  ~Impl();
  void Gather();
  void DrawRuns(std::span<const PassDraw> list);
  void DrawScene(std::span<const PassDraw> list, const Camera& camera, const Mat4& viewProj);
  void ShadowPass();
  void CameraPass(const Camera& camera, int width, int height);
  void DrawCameras(int width, int height);
  void Upscale(int width, int height);
  void SetSceneUniforms(const GLShader& scene, const Camera& camera, const Mat4& viewProj);
  void DrawSky(const Camera& camera, const Mat4& viewProj);
  void DrawParticles(const Camera& camera, const Mat4& viewProj);
  void DrawBillboards(const Camera& camera, const Mat4& viewProj);
  void DrawSprites(const Mat4& viewProj, const Camera& camera, GLuint texture);
  void DrawDebug(const Camera& camera, const Mat4& viewProj);
  void DrawDebugVertices(const std::vector<DebugVertex>& vertices, GLenum mode);
};

GLRenderer::Impl::Impl() {
  glGenBuffers(1, &instanceBuffer);
  glGenBuffers(1, &spriteBuffer);
  glGenVertexArrays(1, &emptyVao);

  glGenVertexArrays(1, &quadVao);
  glBindVertexArray(quadVao);
  // Two triangles that make a unit square centred on the origin. Sprites are drawn with culling
  // off, so their winding does not matter.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenBuffers(1, &quadBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // The attributes remember the buffer's name, not its contents, so they can be set up now while
  // the buffer is empty; DrawSprites refills the same buffer later.
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(3 + i);
    glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
                          reinterpret_cast<void*>(i * sizeof(Vec4)));
    glVertexAttribDivisor(3 + i, 1);
  }

  glGenVertexArrays(1, &overlayVao);
  glBindVertexArray(overlayVao);
  glGenBuffers(1, &overlayVertices);
  glGenBuffers(1, &overlayIndices);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
  // This binding becomes part of overlayVao, so the array must already be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  // Normalized bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));

  glGenVertexArrays(1, &debugVao);
  glBindVertexArray(debugVao);
  glGenBuffers(1, &debugVertices);
  glBindBuffer(GL_ARRAY_BUFFER, debugVertices);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DebugVertex),
                        reinterpret_cast<void*>(offsetof(DebugVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DebugVertex),
                        reinterpret_cast<void*>(offsetof(DebugVertex, rgba)));
  // Unbinding keeps later buffer bindings and attribute calls from changing debugVao.
  glBindVertexArray(0);

  glGenTextures(1, &shadowDepth);
  glBindTexture(GL_TEXTURE_2D, shadowDepth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Together with the compare mode below, linear filtering blends the results of neighbouring
  // depth comparisons instead of the depths, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup returns the outcome of comparing a reference depth with the stored one, 1 when it is
  // less or equal. The shader has to read the texture through a shadow sampler.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth, 0);
  // The framebuffer has depth and no colour attachment, so drawing and reading of colour are
  // switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLRenderer::Impl::~Impl() {
  // The counts passed below are written by hand and must match these arrays. The shaders, caches
  // and low-resolution target are members and are destroyed after this body.
  const GLuint buffers[] = {instanceBuffer,  spriteBuffer,   quadBuffer,
                            overlayVertices, overlayIndices, debugVertices};
  glDeleteBuffers(6, buffers);
  const GLuint arrays[] = {quadVao, emptyVao, overlayVao, debugVao};
  glDeleteVertexArrays(4, arrays);
  glDeleteFramebuffers(1, &shadowFbo);
  glDeleteTextures(1, &shadowDepth);
}

// Collects what can be drawn, once per frame, with world-space bounds for culling and level of
// detail. Renderers without a mesh, material or indices are left out, so the passes need not check
// for them.
void GLRenderer::Impl::Gather() {
  items.clear();
  for (MeshRenderer* r : RenderWorld::Get().meshRenderers.items()) {
    if (!r->mesh || !r->material || r->mesh->indices().empty()) continue;
    DrawItem item{&r->mesh,
                  InstanceOf(*r),
                  {},
                  0,
                  0,
                  r->material->pattern,
                  r->castShadows,
                  r->material->color.w < 0.999f};
    const Mat4& m = item.data.model;
    const Vec3 localCenter = (r->mesh->boundsMin() + r->mesh->boundsMax()) * 0.5f;
    // Half the diagonal of the bounding box: a box from -1 to 1 on each axis gives about 1.73.
    const float localRadius = glm::length(r->mesh->boundsMax() - localCenter);
    // The longest column of the matrix is the largest axis scale. An object scaled by 1, 3 and 1
    // gets a sphere 3 times as large, which still encloses its stretched side.
    const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
    item.center = Vec3(m * Vec4(localCenter, 1));
    item.radius = localRadius * scale;
    item.roundingRadius = r->mesh->roundingRadius() * scale;
    items.push_back(item);
  }
}

// Draws the list as instanced runs of the same mesh (the list is already in draw order).
void GLRenderer::Impl::DrawRuns(std::span<const PassDraw> list) {
  if (list.empty()) return;
  instances.clear();
  // Instances are uploaded in list order, so an index into the list is also an index into the
  // buffer.
  for (const PassDraw& d : list) instances.push_back(d.item->data);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Each call replaces the buffer's whole storage, so draws already issued from it keep the data
  // they were given.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(SceneInstance)),
               instances.data(), GL_STREAM_DRAW);
  for (std::size_t start = 0; start < list.size();) {
    const std::shared_ptr<const Mesh>& mesh = *list[start].mesh;
    // Meshes A A B A give three runs, starting at 0, 2 and 3, with 2, 1 and 1 instances. Only
    // neighbours are joined, which leaves the caller's order intact.
    std::size_t end = start + 1;
    while (end < list.size() && list[end].mesh->get() == mesh.get()) ++end;
    const GLMeshCache::GpuMesh& gpu = meshes.Bind(mesh);
    // Has to follow Bind: attribute pointers are stored in the bound vertex array, which belongs
    // to the mesh and may still hold the offsets of an earlier run.
    SetInstanceAttributes(instanceBuffer, start);
    const auto count = static_cast<GLsizei>(end - start);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
    stats.drawCalls++;
    stats.instances += count;
    stats.triangles += count * gpu.indexCount / 3;
    start = end;
  }
  glBindVertexArray(0);
}

// Picks the frame's shading and, if that uses a shadow map, renders the casters' depth from the
// sun. It runs once, fitted to the main camera, and the other cameras reuse the map.
void GLRenderer::Impl::ShadowPass() {
  const DirectionalLight* light = DirectionalLight::main();
  const Camera* cam = Camera::main();
  shading = ChooseSceneShading(QualitySettings::shadows(), QualitySettings::pixelLightCount(),
                               light && light->shadows && cam);
  // The code below dereferences light and cam, so it relies on ChooseSceneShading choosing no
  // shadow map when its last argument is false.
  if (!DrawsShadowMap(shading)) return;
  lightViewProj = FitShadow(glm::normalize(light->transform().forward()), cam->transform(),
                            RenderWorld::Get().environment.shadowDistance);
  const Frustum frustum(lightViewProj);
  // A shadow texel is a few centimetres wide: the coarsest shapes cast the same shadows.
  std::vector<PassDraw> casters;
  // Tested against the sun's box and not the camera's view, so a shape off screen can still throw
  // its shadow into the picture.
  for (const DrawItem& i : items)
    if (i.castShadows && frustum.SeesSphere(i.center, i.radius)) casters.push_back({Coarsest(i.mesh), &i});
  SortByMesh(casters);

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // A clear is limited by the scissor rectangle, and one left on would keep part of the old map.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the sun, so that a lit surface does not shadow
  // itself through rounding.
  glPolygonOffset(2.f, 4.f);
  // Faces turned away from the sun are culled as in the camera's view: a closed shape's faces
  // turned to it are the nearest to it anyway, so the map is the same for half the triangles.
  shadow.Use();
  shadow.Set("uLightViewProj", lightViewProj);
  DrawRuns(casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Each stretch of the list with one pattern is drawn with that pattern's shader, in list order.
void GLRenderer::Impl::DrawScene(std::span<const PassDraw> list, const Camera& camera, const Mat4& viewProj) {
  // Opaque items arrive grouped by pattern and need one stretch for each. Transparent ones are
  // ordered by distance alone, so patterns X X Y X take three stretches and set the uniforms three
  // times.
  for (std::size_t start = 0; start < list.size();) {
    const Pattern pattern = list[start].item->pattern;
    std::size_t end = start + 1;
    while (end < list.size() && list[end].item->pattern == pattern) ++end;
    SetSceneUniforms(scenes.Get(shading, pattern), camera, viewProj);
    DrawRuns(list.subspan(start, end - start));
    start = end;
  }
}

// Makes the given program current and sets its uniforms in full, since uniform values belong to a
// program and do not carry over to the next.
void GLRenderer::Impl::SetSceneUniforms(const GLShader& scene, const Camera& camera, const Mat4& viewProj) {
  const Environment& env = RenderWorld::Get().environment;
  const DirectionalLight* light = DirectionalLight::main();
  scene.Use();
  scene.Set("uViewProj", viewProj);
  scene.Set("uLightViewProj", lightViewProj);
  scene.Set("uCameraPos", camera.transform().position());
  scene.Set("uLightDir", light ? glm::normalize(light->transform().forward()) : Vec3(0, -1, 0));
  // Without a light the colour is zero, and the direction above is merely a valid unit vector.
  scene.Set("uLightColor", light ? Linear(light->color) * light->intensity : Vec3(0));
  scene.Set("uAmbientSky", Linear(env.ambientSky) * env.ambientIntensity);
  scene.Set("uAmbientGround", Linear(env.ambientGround) * env.ambientIntensity);
  // Distant shapes fade into what lies behind them: the horizon for a sky camera, otherwise the
  // background colour, also for DepthOnly.
  const Vec4 fog = camera.clear == CameraClear::Sky ? camera.skyHorizon : camera.backgroundColor;
  scene.Set("uFogColor", Linear(fog));
  // Keeps the range wider than zero: a start and end of 60 become 60 and 60.01.
  scene.Set("uFogRange", Vec2(env.fogStart, std::max(env.fogEnd, env.fogStart + 0.01f)));
  scene.Set("uRimColor", Linear(env.rimColor));
  scene.Set("uRimStrength", env.rimStrength);
  scene.Set("uShadowTexel", 1.f / kShadowMapSize);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowDepth);
  scene.Set("uShadowMap", 0);
}

void GLRenderer::Impl::DrawSky(const Camera& camera, const Mat4& viewProj) {
  const DirectionalLight* light = DirectionalLight::main();
  glDisable(GL_CULL_FACE);
  // The sky leaves the depth buffer as the opaque shapes wrote it, so later draws are tested
  // against those shapes alone.
  glDepthMask(GL_FALSE);
  const GLShader& shader = shading == SceneShading::VertexLit ? plainSky : sky;
  shader.Use();
  shader.Set("uInvViewProj", glm::inverse(viewProj));
  shader.Set("uTop", Vec3(camera.skyTop));
  shader.Set("uHorizon", Vec3(camera.skyHorizon));
  shader.Set("uBottom", Vec3(camera.skyBottom));
  // The light's forward runs from the sun to the scene; the negated vector points at the sun.
  shader.Set("uSunDir", light ? -glm::normalize(light->transform().forward()) : Vec3(0, 1, 0));
  shader.Set("uSunColor", light ? Vec3(light->color) : Vec3(0));
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.drawCalls++;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Draws what the caller has put into the shared sprites list, with one texture. Blending, culling
// and depth state are the caller's business.
void GLRenderer::Impl::DrawSprites(const Mat4& viewProj, const Camera& camera, GLuint texture) {
  if (sprites.empty()) return;
  sprite.Use();
  sprite.Set("uViewProj", viewProj);
  sprite.Set("uCameraRight", camera.transform().right());
  sprite.Set("uCameraUp", camera.transform().up());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  sprite.Set("uTexture", 0);
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteInstance)),
               sprites.data(), GL_STREAM_DRAW);
  glBindVertexArray(quadVao);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(sprites.size()));
  glBindVertexArray(0);
  stats.drawCalls++;
  stats.instances += static_cast<int>(sprites.size());
  stats.triangles += static_cast<int>(sprites.size()) * 2;
}

void GLRenderer::Impl::DrawParticles(const Camera& camera, const Mat4& viewProj) {
  sprites.clear();
  for (const ParticleSystem* ps : RenderWorld::Get().particleSystems.items()) {
    // These are the shape codes from SpriteInstance::size; 0, for textured, is what billboards
    // send.
    const float shape = ps->shape == ParticleShape::Round ? 1.f : 2.f;
    for (const Particle& p : ps->particles()) {
      const float s = ps->SizeOf(p);
      sprites.push_back(
          {Vec4(p.position, p.rotation), Vec4(s, s, shape, 0), ps->ColorOf(p), Vec4(0, 0, 1, 1)});
    }
  }
  // Particles use no texture of their own, so every system fits into one draw.
  DrawSprites(viewProj, camera, textures.Get(nullptr));
}

void GLRenderer::Impl::DrawBillboards(const Camera& camera, const Mat4& viewProj) {
  // One draw per texture, and the ones drawn on top of everything last.
  std::vector<const Billboard*> list(RenderWorld::Get().billboards.items().begin(),
                                     RenderWorld::Get().billboards.items().end());
  std::stable_sort(list.begin(), list.end(), [](const Billboard* a, const Billboard* b) {
    // Items not on top sort first. Within both groups equal textures become neighbours, whatever
    // the address order.
    if (a->alwaysOnTop != b->alwaysOnTop) return !a->alwaysOnTop;
    return a->texture.get() < b->texture.get();
  });
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = start;
    sprites.clear();
    // The first item matches itself, so end always moves past start and the outer loop makes
    // progress.
    while (end < list.size() && list[end]->texture == list[start]->texture &&
           list[end]->alwaysOnTop == list[start]->alwaysOnTop) {
      const Billboard* b = list[end++];
      sprites.push_back({Vec4(b->worldPosition(), 0), Vec4(b->size, 0, 0), b->color, b->uvRect});
    }
    if (list[start]->alwaysOnTop) glDisable(GL_DEPTH_TEST);
    DrawSprites(viewProj, camera, textures.Get(list[start]->texture.get()));
    // Depth testing is on during a camera pass, so it can be switched back on without asking
    // whether this batch turned it off.
    glEnable(GL_DEPTH_TEST);
    start = end;
  }
}

// Expects debugVao and the debugVertices buffer to be bound. Triangles and lines go through that
// one buffer in turn, each upload replacing the last.
void GLRenderer::Impl::DrawDebugVertices(const std::vector<DebugVertex>& vertices, GLenum mode) {
  if (vertices.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DebugVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  stats.drawCalls++;
  if (mode == GL_TRIANGLES) stats.triangles += static_cast<int>(vertices.size() / 3);
}

// Fills first so the edges drawn on them stay crisp.
void GLRenderer::Impl::DrawDebug(const Camera& camera, const Mat4& viewProj) {
  const DebugLines& lines = DebugLines::Get();
  if (lines.lineVertices().empty() && lines.triangleVertices().empty()) return;
  debug.Use();
  debug.Set("uViewProj", viewProj);
  debug.Set("uCameraPos", camera.transform().position());
  debug.Set("uDepthPull", kDebugDepthPull);
  glBindVertexArray(debugVao);
  glBindBuffer(GL_ARRAY_BUFFER, debugVertices);
  DrawDebugVertices(lines.triangleVertices(), GL_TRIANGLES);
  DrawDebugVertices(lines.lineVertices(), GL_LINES);
  glBindVertexArray(0);
}

// Draws the gathered items as one camera sees them, into its part of the target. It changes
// blending, culling, depth writes and scissoring and puts them back at the end for the next
// camera.
void GLRenderer::Impl::CameraPass(const Camera& camera, int width, int height) {
  const Vec4 vp = camera.viewport;
  // A viewport of (0.5, 0, 0.5, 1) on a 1280 by 720 target gives x 640, y 0, width 640 and height
  // 720. One that rounds down to no pixels is skipped.
  const auto x = static_cast<GLint>(vp.x * width), y = static_cast<GLint>(vp.y * height);
  const auto w = static_cast<GLsizei>(vp.z * width), h = static_cast<GLsizei>(vp.w * height);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor; without it, this camera's clear would wipe
  // the pictures of cameras drawn before it.
  glEnable(GL_SCISSOR_TEST);
  const Mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
  // Must come before the clear, which leaves the depth buffer untouched while depth writes are
  // off.
  glDepthMask(GL_TRUE);
  if (camera.clear == CameraClear::SolidColor) {
    const Vec4 c = camera.backgroundColor;
    glClearColor(c.x, c.y, c.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Colour is kept: a DepthOnly camera draws over what is already there, and a Sky camera has
    // DrawSky fill its background.
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  const Frustum frustum(viewProj);
  const Vec3 eye = camera.transform().position();
  // Screen pixels per unit of size at distance 1, scaled by the level-of-detail bias.
  const float detailScale = QualitySettings::lodBias() * static_cast<float>(h) /
                            (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
  std::vector<PassDraw> opaque, transparent;
  for (const DrawItem& i : items) {
    if (!frustum.SeesSphere(i.center, i.radius)) continue;
    const float distance = Distance(i.center, eye);
    // The rounded detail may sit anywhere on the shape: judged where it could be nearest.
    // (An eye inside the shape sees it fine, unless the bias of 0 asks for coarse everywhere.)
    const float detailDistance = std::max(distance - (i.radius - i.roundingRadius), 0.f);
    // At height 720, a field of view of 60 and a bias of 1, detailScale is about 624. A rounding
    // radius of 0.5 in a shape of radius 3 at distance 10 gives a detailDistance of 7.5; 312 is
    // above 40 * 7.5 = 300, so the fine mesh stays. A rounding radius of 0 always counts as small.
    const bool small = i.roundingRadius * detailScale <= kCoarseBelowPixels * detailDistance;
    (i.transparent ? transparent : opaque).push_back({small ? Coarse(i.mesh) : i.mesh, &i, distance});
  }
  // Order matters: the stable sort by pattern that follows keeps this nearest-first order within
  // each pattern.
  SortNearestRunsFirst(opaque);
  // One pattern's shader after another, each pattern's runs still nearest first.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const PassDraw& a, const PassDraw& b) { return a.item->pattern < b.item->pattern; });
  // Blending needs what is behind to be drawn first. The stable sort keeps equally distant items
  // in gathering order, so they do not swap places between frames.
  std::stable_sort(transparent.begin(), transparent.end(), [](const PassDraw& a, const PassDraw& b) {
    return a.distance > b.distance;
  });  // far to near

  DrawScene(opaque, camera, viewProj);
  // Follows the opaque shapes and precedes the transparent ones, which need the sky behind them to
  // blend with.
  if (camera.clear == CameraClear::Sky) DrawSky(camera, viewProj);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent things are still tested against the opaque depth but write none, so they do not
  // cut out what is blended after them.
  glDepthMask(GL_FALSE);
  DrawScene(transparent, camera, viewProj);
  // Debug triangles and sprites are meant to show from either side.
  glDisable(GL_CULL_FACE);
  DrawDebug(camera, viewProj);
  DrawParticles(camera, viewProj);
  DrawBillboards(camera, viewProj);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

GLRenderer::GLRenderer() : impl_(std::make_unique<Impl>()) {}
GLRenderer::~GLRenderer() = default;

void GLRenderer::Render(int width, int height) {
  Impl& r = *impl_;
  // Counters start afresh each frame; the passes add to this copy, which is published at the end.
  r.stats = {};
  // Outward faces wind clockwise on screen in this left-handed view.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The shadow pass and the cameras both read the items, so gathering comes first.
  r.Gather();
  r.ShadowPass();
  // A smaller resolution asked for (low graphics) draws the 3D view into a smaller buffer
  // and scales it up; the interface is drawn afterwards at the window's full size.
  const int sceneWidth = QualitySettings::resolutionWidth(),
            sceneHeight = QualitySettings::resolutionHeight();
  // Both sides must be smaller than the window: 640 by 360 in a 1280 by 720 window is reduced,
  // while 1280 by 720 in a 1280 by 1024 window is drawn at full size. Zero or less means no
  // reduction.
  const bool reduced = sceneWidth > 0 && sceneHeight > 0 && sceneWidth < width && sceneHeight < height;
  if (reduced && r.lowResolution.Bind(sceneWidth, sceneHeight)) {
    r.DrawCameras(sceneWidth, sceneHeight);
    r.Upscale(width, height);
  } else {
    r.DrawCameras(width, height);
  }
  RenderWorld::Get().stats = r.stats;
}

void GLRenderer::Impl::DrawCameras(int width, int height) {
  glViewport(0, 0, width, height);
  const std::vector<Camera*>& cameras = Camera::allCameras();
  // With no camera to clear the target, the last frame's picture could remain.
  if (cameras.empty()) {
    glClearColor(0.55f, 0.75f, 0.95f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Loops over a copy, so a change to the list of enabled cameras cannot invalidate the iteration.
  for (const Camera* c : std::vector<Camera*>(cameras)) CameraPass(*c, width, height);
}

// Stretches the low-resolution colour texture over the window with one full-screen triangle. It
// goes back to the window's framebuffer first, where the overlay is then drawn.
void GLRenderer::Impl::Upscale(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  upscale.Use();
  upscale.Set("uScene", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, lowResolution.colorTexture());
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.drawCalls++;
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
}

void GLRenderer::DrawOverlay(const Overlay2D& overlay, int width, int height) {
  Impl& r = *impl_;
  if (!overlay.commands().empty()) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // Culling stays off afterwards; the next Render turns it on again.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    r.overlay.Use();
    r.overlay.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
    r.overlay.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(r.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, r.overlayVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices().size() * sizeof(Vertex2D)),
                 overlay.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.overlayIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(overlay.indices().size() * sizeof(std::uint32_t)),
                 overlay.indices().data(), GL_STREAM_DRAW);
    // Commands are drawn in list order without a depth test, so later ones cover earlier ones.
    for (const DrawCommand2D& c : overlay.commands()) {
      if (c.indexCount == 0) continue;
      if (c.clip) {
        glEnable(GL_SCISSOR_TEST);
        // Clip rectangles have a top-left origin; GL's scissor counts from the bottom.
        glScissor(static_cast<GLint>(c.clipRect.x), static_cast<GLint>(height - c.clipRect.y - c.clipRect.h),
                  static_cast<GLsizei>(std::max(c.clipRect.w, 0.f)),
                  static_cast<GLsizei>(std::max(c.clipRect.h, 0.f)));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      glBindTexture(GL_TEXTURE_2D, r.textures.Get(c.texture));
      // The last argument is a byte offset into the bound index buffer: firstIndex 6 becomes 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(c.firstIndex * sizeof(std::uint32_t)));
      // Added to the published counters directly, since Render has already copied its own.
      RenderWorld::Get().stats.drawCalls++;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
  }
  // Outside the if, so the texture cache's frame ends even when the overlay is empty.
  r.textures.EndFrame();
}

// Returns RGBA bytes with the top row first, read from whichever framebuffer is bound. The width
// is widened before multiplying, so a large picture does not overflow int.
std::vector<std::uint8_t> GLRenderer::ReadPixels(int width, int height) const {
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL rows run from the bottom; images from the top.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // Swaps rows from the outside in: with 5 rows, 0 and 4 change places, then 1 and 3, and the
  // middle row stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(rows.begin() + y * stride, rows.begin() + (y + 1) * stride,
                     rows.begin() + (height - 1 - y) * stride);
  return rows;
}

}  // namespace wr
