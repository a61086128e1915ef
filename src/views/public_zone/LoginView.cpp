#include "LoginView.h"

LoginView::LoginView(QWidget *parent)
    : View(parent)
{
    setTitle(QStringLiteral("Login"));
}
