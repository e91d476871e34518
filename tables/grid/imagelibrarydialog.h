#pragma once

#include <QDialog>

#include <functional>

namespace lumera {

// What the generic table editor needs of the screen editor's image-library
// dialog, which lives above the table library: the screen editor's dialog
// derives from this and registers a factory at start-up. Without a factory
// image-library cells open no editor.
class ImageLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // libraryFolder: the image library; projectFilePath: the project file, whose
    // folder is the second source; currentImage: the reference the cell holds
    // (it may begin with "<PROJEPATH>" or "<DATAPATH>").
    virtual void cl_fSetPaths(const QString &libraryFolder, const QString &projectFilePath,
                              const QString &currentImage) = 0;
    // The full path of the image the user confirmed (the page folds it into a
    // reference); empty when the user confirmed without picking one, which
    // clears the cell. Read only after the dialog was accepted.
    virtual QString cl_fChosenImage() const = 0;

    using Factory = std::function<ImageLibraryDialog *()>;
    // Installs the maker of the dialogs; an empty factory removes it.
    static void cl_fSetFactory(Factory factory);
    // A new dialog without parent, or null when no factory is installed.
    static ImageLibraryDialog *cl_fCreate();
};

} // namespace lumera
