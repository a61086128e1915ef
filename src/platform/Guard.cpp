#include "Guard.h"

Q_LOGGING_CATEGORY(lcGuard, "plvr.guard")

namespace {
std::function<void(bool)> &failureHandler()
{
    static std::function<void(bool)> handler;
    return handler;
}

void logException(const char *where, const std::exception_ptr &error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qCWarning(lcGuard, "%s failed: %s", where, e.what());
    } catch (...) {
        qCWarning(lcGuard, "%s failed: an exception of unknown type", where);
    }
}

template<typename F>
void runQuietly(const char *where, F &&reaction) noexcept
{
    try {
        reaction();
    } catch (...) {
        logException(where, std::current_exception());
    }
}
} // namespace

void GuardDetail::fail(const char *where, const std::exception_ptr &error, const GuardReaction &onFailure) noexcept
{
    logException(where, error);
    // Copied: the handler may be replaced while it runs.
    if (const std::function<void(bool)> handler = failureHandler())
        runQuietly(where, [&] { handler(bool(onFailure)); });
    if (onFailure)
        runQuietly(where, onFailure);
}

void setGuardFailureHandler(std::function<void(bool hasOwnReaction)> handler)
{
    failureHandler() = std::move(handler);
}
