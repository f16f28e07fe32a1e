#pragma once
// The one include of coroutine support. A toolchain that keeps it elsewhere
// (an older libc++ has <experimental/coroutine>) maps it here and nowhere else.

#include <coroutine>

namespace quobble::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace quobble::co
