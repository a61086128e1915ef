#pragma once

#include "PopupBase.h"

class QPushButton;
class QWidget;

// A message with one button.
class AlertPopup : public PopupBase
{
    Q_OBJECT
public:
    explicit AlertPopup(PopupHost &host);
    void show(const QString &message = QString(), const QString &buttonText = QStringLiteral("OK"),
              PopupCallback callbackOk = {});
    QString buttonText() const { return m_buttonText; }
    QPushButton *btnOk;

protected:
    void closeNotice(bool commit) override;

private:
    QString m_buttonText = QStringLiteral("OK");
    PopupCallback callbackOk;
};

// A message with Yes and No.
class ConfirmPopup : public PopupBase
{
    Q_OBJECT
public:
    explicit ConfirmPopup(PopupHost &host);
    void show(const QString &message = QString(), PopupCallback callbackYes = {}, PopupCallback callbackNo = {});
    QPushButton *btnYes;
    QPushButton *btnNo;

protected:
    void closeNotice(bool commit) override;

private:
    PopupCallback callbackYes;
    PopupCallback callbackNo;
};

// A message with two options the caller names.
class QueryPopup : public PopupBase
{
    Q_OBJECT
public:
    explicit QueryPopup(PopupHost &host);
    void show(const QString &message = QString(), const QString &option1Text = QString(),
              const QString &option2Text = QString(), PopupCallback callbackOption1 = {},
              PopupCallback callbackOption2 = {});
    QPushButton *btnOption1;
    QPushButton *btnOption2;

protected:
    void closeNotice(bool commit) override;

private:
    PopupCallback callbackOption1;
    PopupCallback callbackOption2;
};

// A spinner with a message, over work the learner waits for. It does not dim the application.
class BusyIndicatorPopup : public PopupBase
{
    Q_OBJECT
public:
    explicit BusyIndicatorPopup(PopupHost &host);
    void show(const QString &message = QString(), const QString &buttonText = QString(), PopupCallback callbackOk = {});
    QString buttonText() const { return m_buttonText; }
    QWidget *indicator;
    QPushButton *btnOk;

protected:
    void closeNotice(bool commit) override;

private:
    QString m_buttonText;
    PopupCallback callbackOk;
};
