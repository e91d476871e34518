#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;

namespace lumera {

// Keeps the caret of a line edit with an input mask where typing lands: a
// click behind what was entered (into the blanks of an empty field, say)
// puts the caret at the first free place instead of the place clicked, from
// where the typed characters would be refused or land with a gap before
// them. A click into the entered text places the caret as usual.
class _cl_maskedCaret : public QObject
{
    Q_OBJECT

public:
    // Watches the line edit for its life; the mask may be set or changed at
    // any time (a field without one is left alone). A character the mask
    // refuses is told at the field as well (_cl_inputRefusal).
    static void cl_fInstall(QLineEdit *edit);

    // The place right after the last character entered (0 in an empty
    // field), in the positions of the shown text.
    static int cl_fFirstFreePlace(const QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit _cl_maskedCaret(QObject *parent) : QObject(parent) {}
};

} // namespace lumera
