#pragma once

namespace nest {

/// In debug builds, throws a std::logic_error naming `where` when GL has recorded an error;
/// in release builds does nothing.
void CheckGl(const char* where);

}  // namespace nest
