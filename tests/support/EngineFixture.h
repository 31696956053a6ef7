#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace wr::test {

// A fresh headless engine per test; log lines are kept off the console.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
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

  std::unique_ptr<Engine> engine;
};

}  // namespace wr::test
