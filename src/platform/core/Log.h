#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// Plain text log lines. Some lines are observable behaviour, so tests capture them.
class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void SetQuiet(bool quiet);  // silences stdout/stderr (captures still see lines)

  struct Line {
    bool isError;
    std::string text;
  };
  // Collects every line logged while it lives.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Add(Line line) { lines_.push_back(std::move(line)); }

   private:
    std::vector<Line> lines_;
    Capture* previous_;
  };
};

}  // namespace wr
