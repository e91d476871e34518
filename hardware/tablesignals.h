#pragma once

#include <QObject>

namespace lumera {

// The outgoing signals every hardware table delegate carries: a refusal
// message for the user and the configuration-wide tag-name check. Each
// delegate's own signal object builds on this one.
class _cl_tableSignals : public QObject
{
    Q_OBJECT

public:
    explicit _cl_tableSignals(QObject *parent = nullptr) : QObject(parent) {}

signals:
    void cl_SDataLimit(QString mesaj);
    void cl_fTagAdCheck(QString tagad, int indexno, int kolonno, int dataindexno);
};

} // namespace lumera
