#pragma once

#include "View.h"

#include <QStringList>

// A plain screen that writes its lifecycle into a log as "name:event".
class RecordingView : public View
{
public:
    RecordingView(QStringList &log, const QString &name, bool tabBar = true)
        : m_log(log)
        , m_name(name)
    {
        setTitle(name);
        setTabBarVisible(tabBar);
    }
    ~RecordingView() override { m_log << m_name + QStringLiteral(":destroyed"); }

protected:
    void viewCreated() override { m_log << m_name + QStringLiteral(":created"); }
    void viewActivated() override { m_log << m_name + QStringLiteral(":activated"); }
    void viewDeactivated() override { m_log << m_name + QStringLiteral(":deactivated"); }

private:
    QStringList &m_log;
    QString m_name;
};
