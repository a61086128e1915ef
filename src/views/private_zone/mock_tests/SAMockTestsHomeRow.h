#pragma once

#include "MockTest.h"

#include <QWidget>

class QLabel;

// One row of the recent mock tests: a separator line, a tick for a passed test or a cross for
// one not passed, and the date taken. Opaque white, with no highlight of its own.
class SAMockTestsHomeRow : public QWidget
{
    Q_OBJECT
public:
    explicit SAMockTestsHomeRow(const MockTestPtr &data, QWidget *parent = nullptr);

    const MockTestPtr &data() const { return m_data; }

    QWidget *separator;
    QLabel *imgIcon;
    QLabel *lblDateTaken;

private:
    MockTestPtr m_data;
};
