/*
 * Marks a widget as refused and later gives it back its own look. The whole state lives in dynamic
 * properties of the widget itself, so the static methods share nothing else and the mark goes with
 * the widget. Marking saves the style sheet and tool tip before replacing them; clearing puts them
 * back, and does nothing to a field without a mark. A save can then gather the texts the marks
 * carry.
 */
#include "core/refusedmark.h"

#include "core/colourcontrast.h"
#include "core/refusalnote.h"

#include <QColor>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace lumera {

namespace {

const char *const kMarked = "lumeraRefused";
const char *const kOwnStyle = "lumeraRefusedOwnStyle";
const char *const kOwnTip = "lumeraRefusedOwnTip";
const char *const kStanding = "lumeraRefusedStanding";
const char *const kPageName = "lumeraPageName";

// A red that reads on the light and the dark theme alike.
const QColor kRed(210, 20, 20);

// The frame, and the frame while the field has the keyboard: a red of middle
// brightness, so the keyboard's frame is the light or the dark end of the
// theme's blue, whichever stands out from it and from the field's face.
QString frameOf(const QWidget *field)
{
    const QColor face = field->palette().color(QPalette::Base);
    const QColor light(181, 213, 250);
    const QColor dark(10, 26, 48);
    // A ring is worth its lower contrast, against the red or the face: 4 and 1.5 count as 1.5 and
    // lose to 2.5 and 12, which count as 2.5.
    const auto weaker = [&face](const QColor &ring) {
        return std::min(_cl_colourContrast::cl_fOf(ring, kRed), _cl_colourContrast::cl_fOf(ring, face));
    };
    const QColor keyboard = weaker(light) >= weaker(dark) ? light : dark;
    return QStringLiteral("\nQLineEdit, QComboBox, QAbstractSpinBox, QTextEdit { border: 2px solid %1; }"
                          "\nQLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus, QTextEdit:focus "
                          "{ border: 2px solid %2; }")
        .arg(kRed.name(), keyboard.name());
}

} // namespace

void _cl_refusedMark::cl_fMark(QWidget *field, const QString &reason, const QString &standing)
{
    if (!field)
        return;
    field->setProperty(kStanding, standing);
    // Saved only on the first mark: a second one would otherwise keep the red frame as the field's
    // own style, and clearing could not remove it.
    if (!cl_fIsMarked(field)) {
        field->setProperty(kOwnStyle, field->styleSheet());
        field->setProperty(kOwnTip, field->toolTip());
        field->setStyleSheet(field->styleSheet() + frameOf(field));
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
    // The window has one note, which may by now speak of another field, so it is hidden only when
    // it gives this field's reason. This has to come before the tool tip, where that reason is
    // kept, is restored.
    if (_cl_refusalNote::cl_fShown(field) == field->toolTip())
        _cl_refusalNote::cl_fHide(field);
    field->setStyleSheet(field->property(kOwnStyle).toString());
    field->setToolTip(field->property(kOwnTip).toString());
    field->setProperty(kMarked, false);
    field->setProperty(kStanding, QVariant());
}

void _cl_refusedMark::cl_fSetStanding(QWidget *field, const QString &standing)
{
    if (cl_fIsMarked(field))
        field->setProperty(kStanding, standing);
}

QStringList _cl_refusedMark::cl_fStanding(const QList<const QWidget *> &forms)
{
    QStringList texts;
    const auto take = [&texts](const QWidget *field) {
        const QString text = cl_fIsMarked(field) ? field->property(kStanding).toString() : QString();
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    };
    for (const QWidget *form : forms) {
        if (!form)
            continue;
        // A form can itself be the marked field, and findChildren returns only what lies below it,
        // at any depth.
        take(form);
        for (const QWidget *field : form->findChildren<QWidget *>())
            take(field);
    }
    return texts;
}

void _cl_refusedMark::cl_fSetPageName(QWidget *page, const QString &name)
{
    if (page)
        page->setProperty(kPageName, name);
}

QString _cl_refusedMark::cl_fPageName(const QWidget *inside)
{
    // The search starts at the widget itself and goes up, so the nearest name wins when named
    // pages are nested.
    for (const QWidget *widget = inside; widget; widget = widget->parentWidget()) {
        const QString name = widget->property(kPageName).toString();
        if (!name.isEmpty())
            return name;
    }
    return QString();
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
