#pragma once

#include "core/errorlist.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera {

// The reasons a web export stops for, gathered so that they are told
// together: a first export that lacks its saved file, its server and its
// main page says all three at once instead of one a press. Each reason is a
// line of the find list that leads to where it is mended; the outcome the
// banner and the project's log show names them under the export's heading.
class _cl_webExportRefusal
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_webExportRefusal)

public:
    // The reasons the outcome names; the rest are counted, and all stand in
    // the find list.
    static constexpr int cl_cReasonsTold = 4;

    explicit _cl_webExportRefusal(_cl_errorList *errors) : cl_vErrors(errors) {}

    // A reason, with the find line that leads to where it is mended.
    void cl_fAdd(const QString &text, int kind = _cl_errorList::KindText, int first = -1, int second = 0,
                 const QString &property = QString());
    // A reason whose find line is already listed.
    void cl_fListed(const QString &text);

    bool cl_fIsEmpty() const { return cl_vReasons.isEmpty(); }
    QStringList cl_fReasons() const { return cl_vReasons; }
    // The heading (when there is one), then each reason on a line of its
    // own: plain text, as the banner and the log take it.
    QString cl_fOutcome(const QString &heading) const;

private:
    _cl_errorList *cl_vErrors;
    QStringList cl_vReasons;
};

} // namespace lumera
