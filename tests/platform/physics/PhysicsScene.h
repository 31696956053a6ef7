#pragma once
// Small builders and a notice recorder for physics tests.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr::test {

// Counts the contact and trigger notices its object receives.
struct NoticeRecorder : Component {
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  std::vector<std::string> otherTags;  // of every enter, contact or trigger
  Collision lastEnter;
  void OnCollisionEnter(const Collision& c) override {
    ++collisionEnter;
    otherTags.push_back(c.gameObject->tag());
    lastEnter = c;
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
  void OnTriggerEnter(Collider& other) override {
    ++triggerEnter;
    otherTags.push_back(other.gameObject().tag());
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider&) override { ++triggerExit; }
};

inline GameObject* MakeObject(const std::string& name, Vec3 position, const std::string& tag = "Untagged") {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->SetTag(tag);
  return go;
}

// A static box (a floor, a wall, a zone when `trigger`).
inline BoxCollider* MakeStaticBox(const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                                  const std::string& tag = "Untagged") {
  auto* box = MakeObject(name, position, tag)->AddComponent<BoxCollider>(size);
  box->SetTrigger(trigger);
  return box;
}

inline Rigidbody* MakeBoxBody(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1},
                              const std::string& tag = "Untagged") {
  GameObject* go = MakeObject(name, position, tag);
  go->AddComponent<BoxCollider>(size);
  return go->AddComponent<Rigidbody>();
}

// A character body: upright capsule, rotation frozen, little friction.
inline Rigidbody* MakeCharacter(const std::string& name, Vec3 feet, const std::string& tag = "Player") {
  GameObject* go = MakeObject(name, feet, tag);
  auto* capsule = go->AddComponent<CapsuleCollider>(0.4f, 1.6f);
  capsule->SetCenter({0, 0.8f, 0});
  capsule->friction = 0.05f;
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetFreezeRotation(true);
  return rb;
}

}  // namespace wr::test
