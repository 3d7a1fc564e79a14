#include "platform/window.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace brevik {
namespace {

/// Pictures' pixels and the driver's textures are large and short-lived next to the rest of the heap, and of every
/// size. So each large buffer is mapped on its own and goes back to the system as soon as it is freed: kept in the
/// heap, a freed one stayed resident as a hole that the next room's buffers, of other sizes, did not fit, until the
/// heap was trimmed at the next room change. The rest is one heap for all threads.
void prepareHeap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  // Set once, the threshold stays where it is, rather than rising to the size of each large buffer freed.
  constexpr int kLargeBuffer = 256 << 10;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

/// How long the picture in a window's back buffer lasts, from what the GL's window system tells, and how a frame is
/// shown. A frame that finds the last one still there draws only what changed. Asked through SDL, as SDL loads the
/// window system's library itself.
class BackBuffer {
 public:
  /// Shows a box of the back buffer's pixels, from its bottom left, and leaves the back buffer as it is.
  using Copy = std::function<void(int x, int y, int width, int height)>;

  /// With no word from the window system the back buffer counts as lost at every swap.
  BackBuffer() = default;

  static BackBuffer of(std::string_view driver, bool offscreen) {
    // An off-screen window is one buffer, which a swap leaves as it is.
    if (offscreen) return BackBuffer([] { return 1; });
    if (driver == "x11" && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) return glx();
    return egl();
  }

  int age() const { return ask && swapsLeft == 0 ? ask() : 0; }
  /// The window system gives the back buffer the window's new size only at a swap: until then a box copied from it
  /// at the new size would reach past it. So the next two frames are drawn whole and swapped.
  void resized() {
    if (copy) swapsLeft = 2;
  }
  /// Whether the window system says what a frame finds in the back buffer.
  bool known() const { return bool(ask); }
  /// Shows the frame drawn: the boxes of the window's pixels, from its top left, that it drew, or all of them.
  void show(SDL_Window* window, Vec2 size, const std::optional<std::vector<Rect>>& drawn) {
    if (!copy || swapsLeft > 0) {
      if (swapsLeft > 0) --swapsLeft;
      return SDL_GL_SwapWindow(window);
    }
    const Rect all = Rect::at({}, size);
    for (const Rect box : drawn ? *drawn : std::vector{all}) {
      const Rect in = box.intersection(all);
      if (in.empty()) continue;
      const int left = int(std::floor(in.left)), top = int(std::floor(in.top));
      const int right = int(std::ceil(in.right)), bottom = int(std::ceil(in.bottom));
      copy(left, int(size.y) - bottom, right - left, bottom - top);
    }
  }

 private:
  explicit BackBuffer(std::function<int()> asking, Copy copying = {})
      : ask(std::move(asking)), copy(std::move(copying)) {}

  template <class F>
  static F* find(const char* name) {
    return reinterpret_cast<F*>(SDL_GL_GetProcAddress(name));
  }
  static bool offers(const char* extensions, std::string_view name) {
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
  }

  static BackBuffer egl() {
    using Handle = void*;
    constexpr int kExtensions = 0x3055, kDraw = 0x3059, kSwapBehavior = 0x3093, kPreserved = 0x3094, kAge = 0x313D;
    auto* display = find<Handle()>("eglGetCurrentDisplay");
    auto* surface = find<Handle(int)>("eglGetCurrentSurface");
    auto* query = find<unsigned(Handle, Handle, int, int*)>("eglQuerySurface");
    auto* describe = find<const char*(Handle, int)>("eglQueryString");
    auto* setAttribute = find<unsigned(Handle, Handle, int, int)>("eglSurfaceAttrib");
    if (!display || !surface || !query || !describe || !setAttribute || !display() || !surface(kDraw)) return {};
    if (offers(describe(display(), kExtensions), "EGL_EXT_buffer_age")) {
      return BackBuffer([=] {
        int age = 0;
        return query(display(), surface(kDraw), kAge, &age) ? age : 0;
      });
    }
    // Without a word on the age, a buffer that a swap must keep is one frame old.
    if (setAttribute(display(), surface(kDraw), kSwapBehavior, kPreserved)) return BackBuffer([] { return 1; });
    return {};
  }

  static BackBuffer glx() {
    using Handle = void*;
    constexpr int kAge = 0x20F4;
    auto* display = find<Handle()>("glXGetCurrentDisplay");
    auto* drawable = find<unsigned long()>("glXGetCurrentDrawable");
    auto* query = find<void(Handle, unsigned long, int, unsigned*)>("glXQueryDrawable");
    auto* describe = find<const char*(Handle, int)>("glXQueryExtensionsString");
    if (!display || !drawable || !query || !describe || !display() || !drawable()) return {};
    const char* extensions = describe(display(), 0);
    if (offers(extensions, "GLX_EXT_buffer_age")) {
      return BackBuffer([=] {
        unsigned age = 0;
        query(display(), drawable(), kAge, &age);
        return int(age);
      });
    }
    // A window that can be shown a box of the back buffer at a time is never swapped: its back buffer then always
    // holds the last frame, and only what changed goes to the window system. In software GL that copy is a
    // large part of a frame's cost, as it is the whole window at each swap.
    auto* copy = find<void(Handle, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
    if (copy && offers(extensions, "GLX_MESA_copy_sub_buffer")) {
      return BackBuffer([] { return 1; },
                        [=](int x, int y, int width, int height) { copy(display(), drawable(), x, y, width, height); });
    }
    return {};
  }

  std::function<int()> ask;
  Copy copy;          ///< none: frames are swapped
  int swapsLeft = 0;  ///< frames still to swap whole after a resize
};

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

std::optional<Key> translate(SDL_Keycode code) {
  if (code == SDLK_AC_BACK) return Key::Backspace;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
  if (code == SDLK_LCTRL || code == SDLK_RCTRL) return Key::Control;
  if (code == SDLK_LSHIFT || code == SDLK_RSHIFT) return Key::Shift;
  return keyNamed(SDL_GetKeyName(code));
}

struct Video {
  explicit Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    prepareHeap();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::Impl {
  explicit Impl(bool offscreen) : video(offscreen) {}

  /// From a share of the window to units from the view's top left.
  Vec2 inView(Vec2 share, const Engine& engine) const {
    const Rect shown = letterbox(engine.graphics.port, pixels());
    const Vec2 at = share * pixels() - shown.corner();
    return Vec2{at.x / shown.width(), at.y / shown.height()} * engine.world.view.size();
  }

  Vec2 mouseInView(int x, int y, const Engine& engine) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return inView({float(x) / float(width), float(y) / float(height)}, engine);
  }

  Vec2 pixels() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {std::max(1, width), std::max(1, height)};
  }

  void touch(const SDL_TouchFingerEvent& event, Engine& engine) {
    auto* slot = std::ranges::find(fingers, event.fingerId);
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
      slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end()) return;
    const int finger = int(slot - fingers.begin());
    *slot = event.fingerId;
    engine.input.fingerDown(finger, inView({event.x, event.y}, engine));
    if (event.type != SDL_FINGERUP) return;
    engine.input.fingerUp(finger);
    slot->reset();
  }

  void key(const SDL_KeyboardEvent& event, Engine& engine) {
    const SDL_Keycode code = event.keysym.sym;
    const bool typing = engine.dialogs.wantsText();
    const auto known = translate(code);
    if (event.type == SDL_KEYUP) {
      if (known) engine.input.keyUp(*known);
    } else if (typing && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) {
      engine.dialogs.cancel();
    } else if (known && (!event.repeat || typing)) {
      engine.input.keyDown(*known);
    }
  }

  void windowEvent(Uint8 what, Engine& engine) {
    // What the window showed may be gone, and a frame that changed nothing would not show it again.
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED ||
        what == SDL_WINDOWEVENT_SIZE_CHANGED) {
      engine.graphics.forgetShown();
    }
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) backBuffer.resized();
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED) {
      engine.input.liftAll();
      fingers.fill({});
    }
    const bool hides = what == SDL_WINDOWEVENT_MINIMIZED;
    const bool shows =
        what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (minimised ? shows : hides) engine.mixer.pauseAll(minimised = hides);
  }

  void handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
      case SDL_QUIT:
        engine.quit = true;
        break;
      case SDL_WINDOWEVENT:
        return windowEvent(event.window.event, engine);
      case SDL_MOUSEMOTION:
        return engine.input.fingerMove(0, mouseInView(event.motion.x, event.motion.y, engine));
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return engine.input.fingerDown(0, mouseInView(event.button.x, event.button.y, engine));
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) engine.input.fingerUp(0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return touch(event.tfinger, engine);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return key(event.key, engine);
      case SDL_TEXTINPUT:
        return engine.input.type(event.text.text);
      default:
        break;
    }
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
  BackBuffer backBuffer;
  std::optional<GlRenderer> renderer;
  std::array<std::optional<SDL_FingerID>, Input::kFingers> fingers;
  bool minimised = false;
};

Window::Window(const char* title, Vec2 size, Kind kind) : impl(std::make_unique<Impl>(kind == Kind::Offscreen)) {
  // With no display SDL quietly takes a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (kind != Kind::Offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (kind == Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const auto open = [&] {
    impl->context.reset();
    impl->window.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y), flags));
    if (impl->window) impl->context.reset(SDL_GL_CreateContext(impl->window.get()));
  };
  const auto reopen = [&](const char* egl) {
    impl->context.reset();
    impl->window.reset();
    SDL_GL_UnloadLibrary();
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
    open();
  };
  open();
  if (impl->context) impl->backBuffer = BackBuffer::of(driver, kind == Kind::Offscreen);
  // On X, GLX may say neither how old the back buffer is nor show a part of it, and then every frame would be drawn
  // whole; EGL can be asked to keep the back buffer at a swap. A system whose EGL gives no window takes GLX again.
  // One who chose the window system's library by the hint keeps it.
  if (driver == "x11" && !SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) && (!impl->context || !impl->backBuffer.known())) {
    reopen("1");
    if (!impl->context) reopen("0");
    if (impl->context) impl->backBuffer = BackBuffer::of(driver, kind == Kind::Offscreen);
  }
  if (!impl->context) fail("this display has no OpenGL ES 2");
  SDL_GL_SetSwapInterval(1);
  SDL_DisableScreenSaver();
  impl->renderer.emplace([this] { return impl->pixels(); }, [this] { return impl->backBuffer.age(); });
}

Window::~Window() = default;

Vec2 Window::size() const { return impl->pixels(); }
GlRenderer& Window::renderer() { return *impl->renderer; }
void Window::present(const std::optional<std::vector<Rect>>& drawn) {
  impl->backBuffer.show(impl->window.get(), impl->pixels(), drawn);
}

void Window::pumpEvents(Engine& engine) {
  if (const bool wanted = engine.dialogs.wantsText(); wanted != bool(SDL_IsTextInputActive())) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_Event event;
  while (!engine.quit && (impl->minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) impl->handle(event, engine);
  engine.host.device.display = size();
}

Speaker::Speaker(Engine& of) : engine(of) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const auto fill = [](void* source, Uint8* bytes, int length) {
    static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(bytes), length / sizeof(float)});
  };
  const SDL_AudioSpec format{.freq = Mixer::kRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = 1024,
                             .callback = fill,
                             .userdata = &engine.mixer};
  device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device == 0) return;
  engine.steppedAudio = false;
  SDL_PauseAudioDevice(device, 0);
}

Speaker::~Speaker() {
  if (device != 0) SDL_CloseAudioDevice(device);
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::watch() {
  if (device == 0 || SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return;
  SDL_CloseAudioDevice(std::exchange(device, 0));
  engine.steppedAudio = true;
}

Device thisDevice(Vec2 display) {
  Device device{.display = display, .clock = [] {
                  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
                }};
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  if (locales && locales->language) {
    device.language = std::string(locales->language).substr(0, 2);
    if (locales->country) device.region = locales->country;
  }
  return device;
}

}  // namespace brevik

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, whatever its own globals held looks like a leak. So it stays loaded.
extern "C" int dlclose(void*) { return 0; }
#endif
