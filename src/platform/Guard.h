#pragma once

#include <QLoggingCategory>

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcGuard)

// No exception may cross the event loop. Every slot, timer callback, dialog callback, reply
// handler and screen hook that can reach the database runs its work through guard():
//
//     guard("SAHomeView::loadData", [&] { loadData(); },
//           [this] { app->alert(QStringLiteral("Could not load your progress.")); });
//
// or hands a guarded() callable to connect(), a timer or a dialog.

using GuardReaction = std::function<void()>;

namespace GuardDetail {
// Logs the exception (where it happened and its own message, nothing else), runs the failure
// handler, then onFailure; nothing that these throw gets out either.
void fail(const char *where, const std::exception_ptr &error, const GuardReaction &onFailure) noexcept;
} // namespace GuardDetail

// Runs work and returns whether it ended normally. An exception of any type is caught and logged,
// then the failure handler runs (the application closes its busy dialog, and shows its plain
// "could not" alert when the guard has no onFailure), then onFailure, which shows the alert the
// behaviour names. `where` names the handler in the log: a string literal.
template<typename Work>
bool guard(const char *where, Work &&work, const GuardReaction &onFailure = {}) noexcept
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        GuardDetail::fail(where, std::current_exception(), onFailure);
        return false;
    }
}

// The callable to run later: each call runs f, with the arguments it is given, through guard().
// For connect() it takes as many of a signal's arguments as f does.
template<typename F>
auto guarded(const char *where, F f, GuardReaction onFailure = {})
{
    return [where, f = std::move(f), onFailure = std::move(onFailure)]<typename... Args>(Args &&...args) mutable -> void
        requires std::invocable<F &, Args...>
    {
        guard(where, [&] { f(std::forward<Args>(args)...); }, onFailure);
    };
}

// The application's part of every failure, set once by the application (none by default):
// called with whether the guard has a reaction of its own.
void setGuardFailureHandler(std::function<void(bool hasOwnReaction)> handler);
