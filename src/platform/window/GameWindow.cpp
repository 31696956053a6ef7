#include "platform/window/GameWindow.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/GL.h"
#include "platform/render/GLRenderer.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/PngFile.h"
#include "platform/window/FramePacer.h"

namespace wr {
namespace {

constexpr float kStickDeadZone = 0.15f;

std::string KeyName(SDL_Keycode key) {
  // SDL's names ("A", "Space", "Left Shift", "F11") lower-cased are the names Input uses.
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

int MouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// glibc raises its threshold for mapping a block on its own each time such a block is freed;
// the driver frees large ones all the time (textures, vertex storage), so large blocks would
// end up in the heap, where the room they leave stays resident. A fixed threshold (the
// default's starting value) hands them back at once.
void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  constexpr int kOwnMappingFromBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
#endif
}

float StickAxis(Sint16 raw) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  return std::abs(v) < kStickDeadZone ? 0.f : v;
}

bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "";
  return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
         renderer.find("swrast") != std::string::npos;
}

SDL_Window* CreateGLWindow(const WindowOptions& o, bool multisample) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
  return SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

struct GameWindow::Impl {
  Engine* engine = nullptr;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GLRenderer> renderer;
  std::vector<SDL_GameController*> pads;
  FramePacer pacer;
  std::string screenshotPath;
  long long drawFromFrame = 0;
  std::vector<std::uint8_t> lastFrame;
  int lastWidth = 0, lastHeight = 0;
  int appliedVSync = -1;
  bool firstFrameShown = false;  // the quality setting last handed to the driver
  std::vector<int> hooks;
  Vec2 stick{0, 0};

  ~Impl() {
    for (int id : hooks) engine->RemoveStageHook(id);
    renderer.reset();  // GL objects go while the context is still current
    for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // the last SDL user also releases SDL's own helpers (D-Bus)
  }

  void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    Screen::SetSize(w, h);
  }

  // Window coordinates to drawable pixels (they differ on high-density screens).
  Vec2 ToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    return {x * static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1))};
  }

  // The frame-rate check turns v-sync off so that it measures what the device can do.
  void ApplyVSync() {
    const int wanted = QualitySettings::vSyncCount();
    if (wanted == appliedVSync) return;
    appliedVSync = wanted;
    if (wanted == 0)
      SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
      SDL_GL_SetSwapInterval(1);  // adaptive, else plain
  }

  void ApplyFullScreen() {
    const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (isFull == Screen::fullScreen()) return;
    SDL_SetWindowFullscreen(window, Screen::fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateScreenSize();
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        engine->Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Reset();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11)
          Screen::SetFullScreen(!Screen::fullScreen());
        Input::SetKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        Input::AddText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::SetMousePosition(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || MouseButton(e.button.button) < 0) break;
        Input::SetMousePosition(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        Input::SetMouseButton(MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        Input::AddScroll(static_cast<float>(e.wheel.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                     e.tfinger.y * static_cast<float>(Screen::height())};
        const int id = static_cast<int>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN)
          Input::TouchDown(id, p);
        else if (e.type == SDL_FINGERMOTION)
          Input::TouchMove(id, p);
        else
          Input::TouchUp(id, p);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads.push_back(pad);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = StickAxis(e.caxis.value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
          stick.y = -StickAxis(e.caxis.value);  // SDL's y points down
        Input::SetGamepadStick(stick);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A)
          Input::SetGamepadSouth(e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      default:
        break;
    }
  }

  // Smooth edges where the display offers multisampling; otherwise the plain window stays.
  void MoveToMultisampledWindow(const WindowOptions& options) {
    SDL_Window* smooth = CreateGLWindow(options, true);
    SDL_GLContext smoothContext = smooth ? SDL_GL_CreateContext(smooth) : nullptr;
    if (!smoothContext) {
      if (smooth) SDL_DestroyWindow(smooth);
      SDL_GL_MakeCurrent(window, context);
      return;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(smooth, smoothContext);
    window = smooth;
    context = smoothContext;
  }

  bool IsLastFrame() const {
    const long long limit = engine->config().maxFrames;
    return engine->quitRequested() || (limit >= 0 && Time::frameCount() >= limit);
  }

  bool Drawing() const { return Time::frameCount() >= drawFromFrame; }

  void Present() {
    if (!screenshotPath.empty() && IsLastFrame()) {
      lastWidth = Screen::width();
      lastHeight = Screen::height();
      lastFrame = renderer->ReadPixels(lastWidth, lastHeight);
    }
    SDL_GL_SwapWindow(window);
    if (!firstFrameShown) Log::Info("First frame drawn");  // start-up is timed to this line
    firstFrameShown = true;
  }

  void InstallHooks() {
    hooks.push_back(engine->AddStageHook(
        EngineStage::Input,
        [this](float) {
          SDL_Event e;
          while (SDL_PollEvent(&e)) Handle(e);
          ApplyFullScreen();
          ApplyVSync();
        },
        -100));
    hooks.push_back(engine->AddStageHook(EngineStage::Render, [this](float) {
      if (Drawing()) renderer->Render(Screen::width(), Screen::height());
    }));
    hooks.push_back(engine->AddStageHook(
        EngineStage::Overlay,
        [this](float) {
          if (Drawing()) renderer->DrawOverlay(Overlay2D::Get(), Screen::width(), Screen::height());
          Overlay2D::Get().Clear();
        },
        100));
    hooks.push_back(engine->AddStageHook(EngineStage::Present, [this](float) {
      if (Drawing()) Present();
    }));
  }
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GameWindow::~GameWindow() = default;

// SDL quietly falls back to an invisible "offscreen" or "dummy" display when there is no real
// one; a player gets no window then, so that counts as no display unless asked for by name.
static bool HasDisplay(std::string& error) {
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    error = "no display (only SDL's " + driver + " video driver is available)";
    return false;
  }
  return true;
}

std::unique_ptr<GameWindow> GameWindow::Open(Engine& engine, const WindowOptions& options,
                                             std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // touches arrive as touches only
  KeepLargeBlocksOutOfTheHeap();
#if defined(__linux__) && !defined(__ANDROID__)
  // Checked before SDL looks for one, which would print its own complaints.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!HasDisplay(error)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->engine = &engine;
  impl->screenshotPath = options.screenshotPath;
  impl->drawFromFrame = options.drawFromFrame;
  // A plain window first: its renderer's name tells whether multisampling pays. A software
  // renderer keeps it (four samples halve its frame rate, and a second window and context
  // cost it a tenth of a second of start-up); a GPU moves to a multisampled one.
  impl->window = CreateGLWindow(options, false);
  if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = std::string("no OpenGL 3.3 window: ") + SDL_GetError();
    return nullptr;
  }
  if (!IsSoftwareRenderer()) impl->MoveToMultisampledWindow(options);
  impl->ApplyVSync();
  try {
    impl->renderer = std::make_unique<GLRenderer>();
  } catch (const std::exception& ex) {
    error = ex.what();
    return nullptr;
  }
  impl->UpdateScreenSize();
  impl->InstallHooks();
  Log::Info(std::string("GL ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

float GameWindow::NextFrameTime() { return impl_->pacer.NextFrame(); }

bool GameWindow::WriteScreenshot() {
  Impl& w = *impl_;
  if (w.screenshotPath.empty()) return true;
  if (w.lastFrame.empty() || !WritePng(w.screenshotPath, w.lastWidth, w.lastHeight, w.lastFrame)) {
    Log::Error("screenshot not written: " + w.screenshotPath);
    return false;
  }
  Log::Info("screenshot written: " + w.screenshotPath);
  return true;
}

}  // namespace wr
