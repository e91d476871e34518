/*
 * Handles the mouse entering and leaving a palette button: the description goes into a shared
 * label and the application's cursor becomes a pointing hand. A flag records whether this button
 * has set that cursor, and leaving, hiding and destruction each undo it only if so.
 */
#include "ladder/editor/toolbuton.h"

#include "core/picturecache.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>

namespace lumera {

_cl_toolButon::_cl_toolButon(const QString &commandKey, const QString &iconPath, int commandNumber,
                             const QString &description, const QString &toolTip, QLabel *descriptionLabel,
                             QWidget *parent)
    : QPushButton(parent), cl_vKomutAnahtari(commandKey), cl_vIkonYolu(iconPath), cl_vKomutNo(commandNumber),
      cl_vIpucu(toolTip), cl_vAciklama(description), cl_oAciklamaEtiketi(descriptionLabel)
{
    setFixedSize(34, 34);
    setIcon(_cl_pictureCache::cl_fButtonIcon(iconPath));
    setToolTip(toolTip);
}

_cl_toolButon::~_cl_toolButon()
{
    // Nor one that goes (a library reload).
    if (cl_vOverrideCursor)
        QApplication::restoreOverrideCursor();
}

bool _cl_toolButon::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        // The label is not owned; the QPointer turns null if it is destroyed first.
        if (cl_oAciklamaEtiketi)
            cl_oAciklamaEtiketi->setText(cl_vAciklama);
        // Qt stacks override cursors, so each set needs exactly one restore. Without the flag, two
        // Enter events in a row would push two and a single Leave would remove one.
        if (!cl_vOverrideCursor) {
            QApplication::setOverrideCursor(Qt::PointingHandCursor);
            cl_vOverrideCursor = true;
        }
        return true;
    case QEvent::Leave:
        if (cl_oAciklamaEtiketi)
            cl_oAciklamaEtiketi->clear();
        if (cl_vOverrideCursor) {
            QApplication::restoreOverrideCursor();
            cl_vOverrideCursor = false;
        }
        return true;
    case QEvent::Hide:
        // A button hidden while the mouse is over it must not leave the
        // pointing hand behind.
        if (cl_vOverrideCursor) {
            QApplication::restoreOverrideCursor();
            cl_vOverrideCursor = false;
        }
        // Unlike Enter and Leave, Hide goes on to the base class.
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

} // namespace lumera
