#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace wr::test {

// A headless engine with one canvas on a 1920 x 1080 screen.
class UiFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DrawInterface();
    Screen::SetSize(1920, 1080);
    canvas = Canvas::Create("Canvas");
  }
  void TearDown() override {
    Screen::SetSize(1920, 1080);
    EngineTest::TearDown();
  }
  // A rect of `size` at `pos` (anchored at the parent's centre) with a plain image.
  RectTransform* Box(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    r->gameObject().AddComponent<Image>();
    return r;
  }
  Button* ButtonAt(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, int* clicks) {
    Button* b = Box(name, parent, pos, size)->gameObject().AddComponent<Button>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  Transform* root() { return &canvas->transform(); }

  Canvas* canvas = nullptr;
};

}  // namespace wr::test
