#pragma once

#include "hmi/propertygrid/picitem.h"
#include "tables/grid/imagelibrarydialog.h"

#include <QList>
#include <QString>

#include <memory>

class QListWidgetItem;
class QModelIndex;

namespace Ui {
class _cl_libraryview;
}

namespace lumera {

class PictureShowing;

// The modal dialog in which the user picks the picture of an image property:
// the project's own folder ("Proje dizini") and the sub-folders of the image
// library side by side, each picture shown as a preview. It is the editor of
// the table's image-library cells; the chosen full path is read after it
// closes, and the property grid folds it into the stored form. The previews
// are read and drawn beside the window, each shown when it has come; what a
// folder left still waits for is dropped when another is shown.
class _cl_libraryview : public ImageLibraryDialog
{
    Q_OBJECT

public:
    explicit _cl_libraryview(QWidget *parent = nullptr);
    ~_cl_libraryview() override;

    // Makes this dialog the editor of the table's image-library cells.
    static void cl_fRegister();
    // The folder of a project file with a trailing '/'; empty without a project.
    static QString cl_fProjectFolder(const QString &projectFile);

    // libraryFolder: the data folder's "scada_data/lib"; currentImage: the
    // cell's text, a stored path with its "<PROJEPATH>" or "<DATAPATH>" prefix.
    void cl_fSetPaths(const QString &libraryFolder, const QString &projectFilePath,
                      const QString &currentImage) override;
    QString cl_fChosenImage() const override { return cl_vSelectedFile; }

    void cl_fFillFolders();
    // Shows the pictures of a folder entry, selecting the one named fileName.
    void cl_fFillFiles(QListWidgetItem *folder, const QString &fileName);
    // The folder whose pictures are shown; empty for none.
    QString cl_vShownFolder;
    // OK, a double click on a picture or Return: the current picture, or
    // empty without one.
    void cl_fAccept();
    // İptal or Escape: the picture the cell held.
    void cl_fCancel();

    // Handlers of the form's widgets.
    void on_list_dizinler_clicked(const QModelIndex &index);
    void on_listWidget_currentRowChanged(int row);
    void on_listWidget_doubleClicked(const QModelIndex &index);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

    // A picture that cannot be drawn: its whole path and why.
    static QString cl_fRefusalText(const _cl_picitem &item);

    QString cl_vLibraryFolder;
    QString cl_vProjectFolder;
    QString cl_vCurrentImage;
    QList<_cl_picitem> cl_oPicItems; // of the folder shown, in list order
    QString cl_vSelectedFile;
    Ui::_cl_libraryview *ui;

signals:
    void cl_ssecilendosya(QString path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows a picture's entry as its item stands: its preview (or the
    // preview's empty place), its name and why it could not be read.
    void cl_fShowEntry(int row);
    // A preview came for the row of the folder filled as `fill`.
    void cl_fPreviewCame(int fill, int row, const QImage &preview, const QString &reason);

    std::unique_ptr<PictureShowing> cl_oShowing;
    int cl_vFill = 0;
};

} // namespace lumera
