#pragma once
// Time spent in navigation: agents' steps and the mesh's queries. The round bench reads it
// to tell navigation apart from the rest of a frame; off (and free) unless switched on.
namespace wr {

class NavClock {
 public:
  static void SetEnabled(bool on);
  static double seconds();
  static void Reset();

  // Times its lifetime; a scope inside another (an agent planning a path) counts once.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    bool counted_;  // the clock was on when the scope began
    bool outermost_ = false;
    long long startNanoseconds_ = 0;
  };
};

}  // namespace wr
