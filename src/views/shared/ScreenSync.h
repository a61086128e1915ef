#pragma once

#include "StudyHost.h"
#include "platform/Guard.h"

#include <QPointer>
#include <QString>

// A synchronisation started from a study screen.
namespace ScreenSync {
// The alert for a failed synchronisation, with the service's message when there is one.
inline QString errorMessage(const QString &message)
{
    return message.isEmpty()
               ? QStringLiteral("Could not synchronise your data with the server.\n\n"
                                "Please check your network connection and try again.")
               : QStringLiteral("Could not synchronise your data with the server:\n\n") + message
                     + QStringLiteral("\n\nPlease check your network connection and try again.");
}

// Afterwards the screen's syncSuccess (guarded at `where`) or syncError runs, unless the
// screen has gone meanwhile: the busy dialog covers it, but the callbacks may outlive it.
template<class Screen>
void start(StudyHost *app, Screen *screen, const char *where)
{
    const QPointer<Screen> self(screen);
    app->startSync(
        [self, where] {
            if (self)
                guard(where, [self] { self->syncSuccess(); });
        },
        [self](const QString &message) {
            if (self)
                self->syncError(message);
        });
}
} // namespace ScreenSync
