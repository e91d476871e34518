#pragma once

#include <QObject>
#include <QString>

namespace lumera {

// Carries the delegate's side of one pending edit: the accept flag the page
// may clear while it hears the validation signal, the text the page took an
// accepted edit as, when that is not the text typed, and the reason the page
// gave at the cell for refusing it.
class _cl_signalobjesi4 : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool cl_vAccepted = false;
    bool cl_vStoredAsSet = false;
    QString cl_vStoredAs;
    QString cl_vRefusal;

signals:
    void cl_fqsellValidate(int col, int row, QString value, QString uniqad);
};

} // namespace lumera
