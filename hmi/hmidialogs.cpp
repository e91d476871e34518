/*
 * Opens the designer's modal dialogs by handing each call to a Qt dialog or a shared helper. The
 * class keeps no state between calls.
 */
#include "hmi/hmidialogs.h"

#include "core/filedialog.h"
#include "core/shownastext.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lumera {

QColor HmiDialogs::askColor(const QColor &initial)
{
    return QColorDialog::getColor(initial, nullptr, QString());
}

QString HmiDialogs::askOpenFile(QWidget *parent, const QString &title, const QString &folder,
                                const QString &filter)
{
    // The helper takes a list of filters, so the single filter is wrapped in one.
    return _cl_fileDialog::cl_fAskOpen(parent, title, folder, {filter});
}

void HmiDialogs::showMessage(QWidget *parent, const QString &title, const QString &text)
{
    // The text names files the user chose: shown as it stands.
    cl_fMessageBox(parent, QMessageBox::Warning, title, text);
}

// The buttons have texts of their own, so the answer is found by comparing the clicked button with
// "Evet". Escape counts as "Hayır", the only button with the No role, and so gives false.
bool HmiDialogs::askApplyEdits(QWidget *parent)
{
    const char *context = "lumera::HmiDialogs";
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate(context, "Özellikler"),
                    QCoreApplication::translate(
                        context, "Nesnenin özelliklerinde uygulanmamış değişiklikler var. Uygulansın mı?"),
                    QMessageBox::NoButton, parent);
    QPushButton *apply = box.addButton(QCoreApplication::translate(context, "Evet"), QMessageBox::YesRole);
    box.addButton(QCoreApplication::translate(context, "Hayır"), QMessageBox::NoRole);
    box.setDefaultButton(apply);
    box.exec();
    return box.clickedButton() == apply;
}

} // namespace lumera
