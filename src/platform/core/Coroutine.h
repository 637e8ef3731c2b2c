#pragma once
// The standard coroutine types as gb::coro. Older standard libraries (the browser build's) still
// keep them in <experimental/coroutine>; the language support is the same.

#if __has_include(<coroutine>)
#include <coroutine>
namespace gb::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace gb::coro
#else
#include <experimental/coroutine>
namespace gb::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace gb::coro
#endif
