#include "core/refusedmark.h"

#include "core/refusalnote.h"

#include <QVariant>
#include <QWidget>

namespace lumera {

namespace {

const char *const kMarked = "lumeraRefused";
const char *const kOwnStyle = "lumeraRefusedOwnStyle";
const char *const kOwnTip = "lumeraRefusedOwnTip";

// A red that reads on the light and the dark theme alike.
const QString kFrame = QStringLiteral(
    "\nQLineEdit, QComboBox, QAbstractSpinBox, QTextEdit { border: 2px solid rgb(210, 20, 20); }");

} // namespace

void _cl_refusedMark::cl_fMark(QWidget *field, const QString &reason)
{
    if (!field)
        return;
    if (!cl_fIsMarked(field)) {
        field->setProperty(kOwnStyle, field->styleSheet());
        field->setProperty(kOwnTip, field->toolTip());
        field->setStyleSheet(field->styleSheet() + kFrame);
        field->setProperty(kMarked, true);
    }
    field->setToolTip(reason);
    if (field->isVisible())
        _cl_refusalNote::cl_fShow(field, reason);
}

void _cl_refusedMark::cl_fClear(QWidget *field)
{
    if (!field || !cl_fIsMarked(field))
        return;
    if (_cl_refusalNote::cl_fShown(field) == field->toolTip())
        _cl_refusalNote::cl_fHide(field);
    field->setStyleSheet(field->property(kOwnStyle).toString());
    field->setToolTip(field->property(kOwnTip).toString());
    field->setProperty(kMarked, false);
}

bool _cl_refusedMark::cl_fIsMarked(const QWidget *field)
{
    return field && field->property(kMarked).toBool();
}

QString _cl_refusedMark::cl_fReason(const QWidget *field)
{
    return cl_fIsMarked(field) ? field->toolTip() : QString();
}

} // namespace lumera
