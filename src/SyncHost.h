#pragma once

#include "User.h"
#include "platform/WebRequest.h"

#include <QString>

class ObjectContext;

// What the synchronisation needs of the application: the shared database, the signed-in
// user and the pairs that open every request, the busy dialog, and where the service is.
class SyncHost
{
public:
    virtual ~SyncHost() = default;
    virtual ObjectContext &ctx() = 0;
    virtual WebParameters getParameters() const = 0;
    // Null while nobody is signed in.
    virtual UserPtr currentUser() const = 0;
    // The host gives the record the password typed at the sign-in.
    virtual void setCurrentUser(UserPtr user) = 0;
    virtual void showBusyIndicator(const QString &message) = 0;
    virtual void hideBusyIndicator() = 0;
    // The web service's base address, ending in "/Remoting/".
    virtual QString webServiceBaseUrl() const = 0;
};
