#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace wr {

// Wall-clock time on the device's local clock, to the second (kept as a plain count of seconds
// from the epoch as if the local time were UTC, so period arithmetic ignores time zones).
using LocalTime = std::chrono::sys_seconds;

// The quest periods' clock and the one text form their start times are saved in:
// "2026-12-23 14:05:09", the same on every device whatever its language.
namespace QuestClock {
LocalTime Now();
std::string Format(LocalTime t);
// Nothing for any text that is not exactly in the saved form or names no real time.
std::optional<LocalTime> Parse(const std::string& text);
}  // namespace QuestClock

// Time left until a period's end, split as the reset texts show it (each part truncated
// toward zero, so an overdue period has parts of 0 or less).
struct Remaining {
  long long days;     // whole days
  long long hours;    // whole hours within the day
  long long minutes;  // whole minutes within the hour
  static Remaining Until(LocalTime end, LocalTime now);
};

}  // namespace wr
