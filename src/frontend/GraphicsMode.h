#pragma once

namespace wr {

struct SettingDatabase;

// The two graphics modes, applied to the device's quality switches. The native size of the
// screen (recorded at the first start) is the reference of both.
namespace GraphicsMode {
void ApplyLow(const SettingDatabase& settings);
void ApplyNormal(const SettingDatabase& settings);
void Apply(const SettingDatabase& settings);  // the saved mode
}  // namespace GraphicsMode

}  // namespace wr
