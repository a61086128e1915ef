#include "SignUpView.h"

SignUpView::SignUpView(QWidget *parent)
    : View(parent)
{
    setTitle(QStringLiteral("Sign Up"));
}
