#pragma once

#include <QObject>
#include <QString>

namespace lumera {

// Carries the delegate's side of one pending edit: the accept flag the page
// may clear while it hears the validation signal.
class _cl_signalobjesi4 : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool cl_vAccepted = false;

signals:
    void cl_fqsellValidate(int col, int row, QString value, QString uniqad);
};

} // namespace lumera
