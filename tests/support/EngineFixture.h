#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Overlay2D.h"

namespace wr::test {

// A fresh headless engine per test; log lines are kept off the console. As in a headless run
// nobody sees the interface, so it is laid out and hit-tested but not painted unless a test
// reads the painted triangles (DrawInterface).
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Overlay2D::Get().SetDrawn(false);
    EngineConfig c;
    c.headless = true;
    c.seeded = true;
    c.seed = 1;
    engine = std::make_unique<Engine>(c);
  }
  void TearDown() override {
    engine.reset();
    Log::SetQuiet(false);
  }
  void Frames(int n) { engine->StepFrames(n); }
  static void DrawInterface() { Overlay2D::Get().SetDrawn(true); }

  std::unique_ptr<Engine> engine;
};

}  // namespace wr::test
