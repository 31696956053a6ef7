// "ExplodeFx", the pooled explosion of bombs and bullets: a burst of hot sparks and smoke
// with its bang, handed back to the pool after a few seconds.
#include "content/sounds/SoundLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "services/DestroyToPool.h"

namespace wr {
namespace {

// Each hand-out from the pool is a fresh bang where it was placed. Sparks left from the last
// one (or from the copy's creation) stopped ageing while it sat idle, so they go first.
class BurstOnEnable : public Component {
 public:
  int count = 60;

 protected:
  void OnEnable() override {
    auto* particles = GetComponent<ParticleSystem>();
    if (!particles) return;
    particles->Clear();
    particles->Emit(count);
  }
};

void BuildExplodeFx(GameObject& root) {
  root.SetName("ExplodeFx");
  auto* fire = root.AddComponent<ParticleSystem>();
  fire->playOnStart = false;
  fire->radius = 0.2f;
  fire->speed = {2.5f, 6};
  fire->lifetime = {0.35f, 0.8f};
  fire->size = {0.35f, 0.7f};
  fire->endSizeFactor = 1.8f;
  fire->palette = {ColorHex(0xFFE45C), ColorHex(0xFF9A2E), ColorHex(0xFF5214), ColorHex(0xFFFFFF)};
  fire->endColor = {0.35f, 0.3f, 0.35f, 0};
  fire->gravityScale = -0.2f;
  fire->drag = 2.5f;
  root.AddComponent<BurstOnEnable>();

  auto* bang = root.AddComponent<AudioSource>();
  bang->clip = SoundLibrary::Get("explosion");
  auto* pooled = root.AddComponent<DestroyToPool>();
  pooled->tags = "ExplodeFx";
  pooled->audioSource = bang;
}

}  // namespace

WR_REGISTER_TEMPLATE("ExplodeFx", BuildExplodeFx);

}  // namespace wr
