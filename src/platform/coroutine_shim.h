#pragma once
// libstdc++ has <coroutine>; the browser build's libc++ 13 only has
// <experimental/coroutine>. Everything else includes this file.

#if __has_include(<coroutine>)
#include <coroutine>
namespace aptiquiz::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace aptiquiz::coro
#else
#include <experimental/coroutine>
namespace aptiquiz::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace aptiquiz::coro
#endif
