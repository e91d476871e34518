#include "core/filedialog.h"

#include "core/messageboxguard.h"
#include "core/newfolder.h"
#include "core/tooltipguard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace lumera {

_cl_fileDialog::_cl_fileDialog(QWidget *parent, const QString &caption, const QString &folder,
                               const QStringList &filters, QFileDialog::FileMode mode)
    : QFileDialog(parent, caption, folder)
{
    // Installed here as well as at the program's start, so that no chooser
    // is ever up without them, whichever window opened it.
    _cl_messageBoxGuard::cl_fInstall();
    _cl_toolTipGuard::cl_fInstall();
    QStringList named = filters;
    named.removeAll(QString());
    if (!named.isEmpty())
        setNameFilters(named);
    setFileMode(mode);
    setViewMode(QFileDialog::Detail);
    setAcceptMode(QFileDialog::AcceptOpen);
    // A chooser picks a file; it does not keep the folder. Qt's delete,
    // rename and new folder are left out: the name typed for a file or a new
    // folder is refused in a box of Qt's markup, and that box, opened while
    // the list still takes the name, can leave the list on a field already
    // gone.
    setOption(QFileDialog::ReadOnly);
    // The list's right-click menu shows only what works: Qt's rename,
    // delete and new folder do nothing in a chooser that keeps the folder as
    // it is. The menu is ours: Qt's "show hidden files", and a save
    // chooser's own new folder (cl_fOfferNewFolder).
    for (const char *name : {"listView", "treeView"}) {
        auto *view = findChild<QAbstractItemView *>(QLatin1String(name));
        if (!view)
            continue;
        QObject::disconnect(view, &QWidget::customContextMenuRequested, this, nullptr);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &at) { cl_fShowListMenu(view, at); });
    }
}

void _cl_fileDialog::cl_fShowListMenu(QAbstractItemView *view, const QPoint &at)
{
    QMenu menu(view);
    if (auto *hidden = findChild<QAction *>(QStringLiteral("qt_show_hidden_action")))
        menu.addAction(hidden);
    if (cl_oNewFolder)
        menu.addAction(cl_oNewFolder);
    menu.exec(view->viewport()->mapToGlobal(at));
}

void _cl_fileDialog::cl_fOfferNewFolder()
{
    // Qt's own button would take the name in its markup's boxes, and Qt
    // turns it off in every folder of a read-only chooser: it gives way to
    // ours, which makes the folder after its checks.
    cl_oNewFolder = new QAction(tr("Yeni klasör"), this);
    cl_oNewFolder->setObjectName(QStringLiteral("newFolderAction"));
    connect(cl_oNewFolder, &QAction::triggered, this, &_cl_fileDialog::cl_fMakeNewFolder);
    auto *qtButton = findChild<QToolButton *>(QStringLiteral("newFolderButton"));
    if (!qtButton)
        return;
    for (auto *layout : findChildren<QBoxLayout *>()) {
        const int place = layout->indexOf(qtButton);
        if (place < 0)
            continue;
        auto *button = new QToolButton(qtButton->parentWidget());
        button->setObjectName(QStringLiteral("makeFolderButton"));
        button->setIcon(qtButton->icon());
        button->setAutoRaise(qtButton->autoRaise());
        button->setToolTip(cl_oNewFolder->text());
        button->setAccessibleName(cl_oNewFolder->text());
        connect(button, &QToolButton::clicked, cl_oNewFolder, &QAction::trigger);
        layout->insertWidget(place + 1, button);
        qtButton->hide();
        break;
    }
}

void _cl_fileDialog::cl_fMakeNewFolder()
{
    const QString made = _cl_newFolder::cl_fAsk(this, directory().absolutePath());
    if (!made.isEmpty())
        setDirectory(made);
}

QString _cl_fileDialog::cl_fAskOpen(QWidget *parent, const QString &caption, const QString &folder,
                                    const QStringList &filters, QString *chosenFilter)
{
    _cl_fileDialog dialog(parent, caption, folder, filters, QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QStringList _cl_fileDialog::cl_fAskOpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                             const QStringList &filters)
{
    _cl_fileDialog dialog(parent, caption, folder, filters, QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace lumera
