#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class DAL;

// The rules a sound question bank keeps, each a query that selects the ids of the rows
// breaking it. The shipped bank and the bank after the upgrade scripts are both held to them.
namespace BankRules {
// Pairs of (rule, query); a query may use @lgv, the LGV test type.
QList<QPair<QString, QString>> all();
QStringList brokenIds(DAL &dal, const QString &sql);
} // namespace BankRules
