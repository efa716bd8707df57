#pragma once

// The coroutine types the routines are built on. Some standard libraries (the browser build's
// among them) still ship them only under <experimental/coroutine>; the routines use nothing that
// differs between the two, so one name serves both.
#if __has_include(<coroutine>)
#include <coroutine>
namespace host::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace host::coro
#else
#include <experimental/coroutine>
namespace host::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace host::coro
#endif
