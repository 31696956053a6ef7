/*
 * Reads the device's local time and converts it to and from the saved text. Now packs the local
 * calendar fields into a LocalTime, Format writes one at fixed width, and Parse accepts only what
 * Format would write. Remaining::Until splits the gap between two such times.
 */
#include "progression/QuestClock.h"

#include <cstdio>
#include <ctime>

namespace wr {
namespace {
constexpr std::size_t kTextLength = 19;  // "YYYY-MM-DD hh:mm:ss"
}

namespace QuestClock {

LocalTime Now() {
  std::time_t raw = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &raw);
#else
  localtime_r(&raw, &local);
#endif
  using namespace std::chrono;
  // std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
  sys_days day = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                 static_cast<unsigned>(local.tm_mday);
  return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string Format(LocalTime t) {
  using namespace std::chrono;
  sys_days day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss<seconds> clock{t - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<LocalTime> Parse(const std::string& text) {
  if (text.size() != kTextLength) return std::nullopt;
  int y, mo, d, h, mi, s;
  char tail;
  // `tail` catches leftover characters: exactly six matches means the text ended with the seconds.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  using namespace std::chrono;
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  // Only the exact saved form: re-formatting must give the text back (no signs, no spaces).
  LocalTime t = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
  // "2026-12-23 14: 5:09" has the right length and valid numbers, but comes back with "05" and is
  // refused.
  if (Format(t) != text) return std::nullopt;
  return t;
}

}  // namespace QuestClock

Remaining Remaining::Until(LocalTime end, LocalTime now) {
  // 90061 seconds give 1 day, 1 hour and 1 minute; -90 seconds give 0, 0 and -1.
  long long left = (end - now).count();
  return {left / 86400, (left / 3600) % 24, (left / 60) % 60};
}

}  // namespace wr
