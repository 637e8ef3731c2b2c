#pragma once
// The menu screens' component types, for scene files. Call once at start-up.

namespace gb {

void registerMenuComponents();

} // namespace gb
