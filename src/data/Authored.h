#pragma once
#include <functional>
#include <optional>
#include <utility>

namespace wr {

// Content authored with the game (catalogues, the built-in default save), registered by
// src/content at start-up and read by the game by type, never by #include. The builder runs
// on first use, so one piece of content may read another regardless of registration order.
//
//   WR_REGISTER_AUTHORED(SkinCatalogue, BuildSkins);
//   const auto& skins = SkinCatalogue::Get();
template <class T, class Tag>
class Authored {
 public:
  using Builder = std::function<T()>;
  static void Register(Builder builder) {
    State().builder = std::move(builder);
    State().value.reset();
  }
  // The registered content; an empty value when none is registered.
  static const T& Get() {
    auto& s = State();
    if (!s.value) s.value = s.builder ? s.builder() : T{};
    return *s.value;
  }

 private:
  struct Slot {
    Builder builder;
    std::optional<T> value;
  };
  static Slot& State() {
    static Slot slot;
    return slot;
  }
};

// One registration per content type, so the type names the flag (unity builds join files).
#define WR_REGISTER_AUTHORED(Type, fn)                 \
  static const bool wrAuthoredRegistered_##Type = [] { \
    Type::Register(fn);                                \
    return true;                                       \
  }()

}  // namespace wr
