#pragma once
// The one include of coroutine support. A toolchain that keeps it elsewhere
// (an older libc++ has <experimental/coroutine>) maps it here and nowhere else.

#if __has_include(<coroutine>)
#include <coroutine>
namespace quobble::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace quobble::co
#else
// The web toolchain's libc++ (emscripten, clang 14).
#include <experimental/coroutine>
namespace quobble::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace quobble::co
#endif
