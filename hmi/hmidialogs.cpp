#include "hmi/hmidialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace lumera {

QColor HmiDialogs::askColor(const QColor &initial)
{
    return QColorDialog::getColor(initial, nullptr, QString());
}

QString HmiDialogs::askOpenFile(QWidget *parent, const QString &title, const QString &folder,
                                const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

void HmiDialogs::showMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

} // namespace lumera
