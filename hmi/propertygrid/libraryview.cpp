#include "hmi/propertygrid/libraryview.h"

#include "ui_libraryview.h"

#include "core/picturecache.h"
#include "core/shownastext.h"
#include "platform/picturework.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

namespace lumera {

namespace {

const QString projectMacro = QStringLiteral("<PROJEPATH>");
const QString dataMacro = QStringLiteral("<DATAPATH>");

// The room a name has under its preview: the entry's width less the label's
// margins.
constexpr int kEntryWidth = 100;
constexpr int kNameRoom = kEntryWidth - 8;

} // namespace

_cl_libraryview::_cl_libraryview(QWidget *parent) : ImageLibraryDialog(parent), ui(new Ui::_cl_libraryview)
{
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    // Room for a reason of two lines, whichever picture is chosen.
    ui->label_reason->setMinimumHeight(2 * ui->label_reason->fontMetrics().lineSpacing() + 4);
    setModal(true);
    connect(ui->list_dizinler, &QListWidget::clicked, this, &_cl_libraryview::on_list_dizinler_clicked);
    connect(ui->listWidget, &QListWidget::currentRowChanged, this,
            &_cl_libraryview::on_listWidget_currentRowChanged);
    connect(ui->listWidget, &QListWidget::doubleClicked, this, &_cl_libraryview::on_listWidget_doubleClicked);
    connect(ui->pushButton, &QPushButton::clicked, this, &_cl_libraryview::on_pushButton_clicked);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &_cl_libraryview::on_pushButton_2_clicked);
}

_cl_libraryview::~_cl_libraryview()
{
    delete ui;
}

void _cl_libraryview::cl_fRegister()
{
    ImageLibraryDialog::cl_fSetFactory([] { return new _cl_libraryview; });
}

QString _cl_libraryview::cl_fProjectFolder(const QString &projectFile)
{
    // Without a project there is no project folder; the folder of an empty
    // path would be the working folder, or "/" that every path contains.
    if (projectFile.isEmpty())
        return QString();
    return QFileInfo(projectFile).absolutePath() + QLatin1Char('/');
}

void _cl_libraryview::cl_fSetPaths(const QString &libraryFolder, const QString &projectFilePath,
                                   const QString &currentImage)
{
    cl_vLibraryFolder = libraryFolder;
    cl_vProjectFolder = cl_fProjectFolder(projectFilePath);
    if (currentImage.contains(projectMacro) && !cl_vProjectFolder.isEmpty())
        cl_vCurrentImage = cl_vProjectFolder + QString(currentImage).remove(projectMacro);
    else if (currentImage.contains(dataMacro))
        cl_vCurrentImage = cl_vLibraryFolder + QString(currentImage).remove(dataMacro);
    else
        cl_vCurrentImage.clear();
    cl_fFillFolders();
}

void _cl_libraryview::cl_fFillFolders()
{
    QString parentName;
    QString fileName;
    if (!cl_vCurrentImage.isEmpty()) {
        const QStringList parts = cl_vCurrentImage.split(QLatin1Char('/'));
        parentName = parts.value(parts.size() - 2);
        fileName = parts.last();
    }
    ui->lineEdit->setText(cl_vLibraryFolder);
    ui->list_dizinler->clear();
    ui->listWidget->clear();
    cl_oPicItems.clear();
    if (!QFileInfo(cl_vLibraryFolder).isDir())
        return;

    ui->list_dizinler->addItem(tr("Proje dizini"));
    const QStringList folders =
        QDir(cl_vLibraryFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    QListWidgetItem *chosen = nullptr;
    for (const QString &folder : folders) {
        auto *entry = new QListWidgetItem(folder, ui->list_dizinler);
        if (!parentName.isEmpty() && folder == parentName)
            chosen = entry;
    }
    if (chosen) {
        ui->list_dizinler->setCurrentItem(chosen);
        cl_fFillFiles(chosen, fileName);
    } else {
        QListWidgetItem *project = ui->list_dizinler->item(0);
        ui->list_dizinler->setCurrentItem(project);
        const bool inProject = !cl_vProjectFolder.isEmpty() && cl_vCurrentImage.contains(cl_vProjectFolder);
        cl_fFillFiles(project, inProject ? fileName : QString());
    }
    ui->listWidget->setFocus();
}

void _cl_libraryview::cl_fFillFiles(QListWidgetItem *folderEntry, const QString &fileName)
{
    // What the folder shown before still waits for is dropped.
    cl_oShowing.reset();
    ++cl_vFill;
    ui->listWidget->clear();
    cl_oPicItems.clear();
    cl_vShownFolder.clear();
    on_listWidget_currentRowChanged(-1);
    if (!folderEntry)
        return;
    // The first entry is the project folder, whatever a library folder is called.
    const QString folder = ui->list_dizinler->row(folderEntry) == 0
                               ? cl_vProjectFolder
                               : cl_vLibraryFolder + QLatin1Char('/') + folderEntry->text();
    QStringList files;
    if (!folder.isEmpty()) {
        cl_vShownFolder = folder;
        static const QStringList pictures = {QStringLiteral("*.svg"), QStringLiteral("*.png"),
                                             QStringLiteral("*.jpg"), QStringLiteral("*.bmp")};
        files = QDir(folder).entryList(pictures, QDir::Files, QDir::Unsorted);
    }
    cl_oShowing = std::make_unique<PictureShowing>();
    QListWidgetItem *selected = nullptr;
    for (const QString &file : files) {
        cl_oPicItems.append(_cl_picitem(QDir::cleanPath(folder + QLatin1Char('/') + file)));
        auto *label = new QLabel;
        label->setTextFormat(Qt::RichText);
        // Clicks go to the list, which selects and accepts.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *entry = new QListWidgetItem(ui->listWidget);
        entry->setSizeHint(QSize(kEntryWidth, 120));
        ui->listWidget->setItemWidget(entry, label);
        if (!fileName.isEmpty() && file == fileName)
            selected = entry;
    }
    // Each preview is read beside the window and shown when it has come;
    // one read before at this height is shown at once.
    for (int row = 0; row < cl_oPicItems.size(); ++row) {
        const int fill = cl_vFill;
        QImage preview;
        QString reason;
        if (_cl_pictureCache::cl_fPictureLater(
                cl_oPicItems.at(row).cl_vFullPath, _cl_picitem::cl_fPreviewDrawn(), cl_oShowing->cl_fId(),
                this,
                [this, fill, row](const QImage &image, const QString &why) {
                    cl_fPreviewCame(fill, row, image, why);
                },
                &preview, &reason))
            cl_oPicItems[row].cl_fTake(preview, reason);
        cl_fShowEntry(row);
    }
    if (selected) {
        ui->listWidget->setCurrentItem(selected);
        ui->listWidget->scrollToItem(selected);
    } else {
        // Nothing current, and the list must not make its first picture
        // current when it takes the focus: OK then really means no picture.
        ui->listWidget->QAbstractItemView::setCurrentIndex(QModelIndex());
    }
}

void _cl_libraryview::cl_fShowEntry(int row)
{
    QListWidgetItem *entry = ui->listWidget->item(row);
    auto *label = entry ? qobject_cast<QLabel *>(ui->listWidget->itemWidget(entry)) : nullptr;
    if (!label || row >= cl_oPicItems.size())
        return;
    const _cl_picitem &item = cl_oPicItems.at(row);
    // A name longer than the entry is cut in its middle, with "…", so
    // that its end (the kind of picture) still shows; the tooltip has it
    // whole.
    const QString shown = label->fontMetrics().elidedText(item.cl_vFileName, Qt::ElideMiddle, kNameRoom);
    label->setText(item.cl_fPreviewHtml(shown));
    // A picture that could not be read says why where the user points.
    if (!item.cl_vReason.isEmpty())
        entry->setToolTip(cl_fRefusalText(item));
    else if (shown != item.cl_vFileName)
        entry->setToolTip(item.cl_vFileName);
    else
        entry->setToolTip(QString());
}

void _cl_libraryview::cl_fPreviewCame(int fill, int row, const QImage &preview, const QString &reason)
{
    if (fill != cl_vFill || row >= cl_oPicItems.size())
        return;
    cl_oPicItems[row].cl_fTake(preview, reason);
    cl_fShowEntry(row);
    // The picture chosen says why under the list once it is known.
    if (ui->listWidget->currentRow() == row)
        on_listWidget_currentRowChanged(row);
}

void _cl_libraryview::on_list_dizinler_clicked(const QModelIndex &index)
{
    cl_fFillFiles(ui->list_dizinler->item(index.row()), QString());
    // No picture is chosen in the folder now shown: the path field names
    // that folder, not a picture of the one shown before.
    ui->lineEdit->setText(cl_vShownFolder);
}

void _cl_libraryview::on_listWidget_currentRowChanged(int row)
{
    // The picture chosen that cannot be drawn says why under the list, as
    // its entry does where the user points, and the path field too.
    QString refusal;
    QString reason;
    if (row >= 0 && row < cl_oPicItems.size()) {
        const _cl_picitem &item = cl_oPicItems.at(row);
        ui->lineEdit->setText(item.cl_vFullPath);
        if (!item.cl_vReason.isEmpty()) {
            refusal = cl_fRefusalText(item);
            reason = tr("Okunamadı: %1").arg(item.cl_vReason);
        }
    }
    // The path is in the field above; the line under the list says why.
    ui->label_reason->setText(reason);
    ui->label_reason->setToolTip(refusal);
    ui->lineEdit->setToolTip(refusal);
}

QString _cl_libraryview::cl_fRefusalText(const _cl_picitem &item)
{
    return QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(item.cl_vFullPath), item.cl_vReason);
}

void _cl_libraryview::on_listWidget_doubleClicked(const QModelIndex &)
{
    cl_fAccept();
}

void _cl_libraryview::on_pushButton_clicked()
{
    cl_fAccept();
}

void _cl_libraryview::on_pushButton_2_clicked()
{
    cl_fCancel();
}

void _cl_libraryview::cl_fAccept()
{
    const int row = ui->listWidget->currentRow();
    cl_vSelectedFile = row >= 0 && row < cl_oPicItems.size() ? cl_oPicItems.at(row).cl_vFullPath : QString();
    emit cl_ssecilendosya(cl_vSelectedFile);
    accept();
}

void _cl_libraryview::cl_fCancel()
{
    cl_vSelectedFile = cl_vCurrentImage;
    emit cl_ssecilendosya(QString());
    reject();
}

void _cl_libraryview::keyPressEvent(QKeyEvent *event)
{
    // Return and Escape are ours; the dialog's own default-button and
    // Escape handling never sees them. The keypad Enter is left to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Escape) {
        if (event->key() == Qt::Key_Return)
            cl_fAccept();
        else
            cl_fCancel();
        QWidget::keyPressEvent(event);
        return;
    }
    ImageLibraryDialog::keyPressEvent(event);
}

} // namespace lumera
