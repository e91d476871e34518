#pragma once

#include "platform/boundedpicture.h"
#include "platform/picturework.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

namespace lumera {

// The pictures from outside one piece of work needs at once (a panel build,
// a web export): asked for together, read and drawn beside the window, as
// one showing (their drawings share its bound of time), and waited for with
// their progress shown and a "Durdur" button that stops the work. What was
// read or drawn before at the same size is handed over at once.
class _cl_pictureBatch : public QObject
{
    Q_OBJECT

public:
    explicit _cl_pictureBatch(QObject *parent = nullptr);

    // Asks for the picture of a file as `drawn` says; asking twice asks once.
    void cl_fAdd(const QString &file, const BoundedPicture::Drawn &drawn);

    // Waits until every picture asked for has come, the window answering
    // meanwhile: a dialog over `over` (titled `title`) shows how many have
    // come when the wait is longer than a moment, and its "Durdur" stops the
    // wait. False when it was stopped so.
    bool cl_fWait(QWidget *over, const QString &title);

    // What came of a picture asked for: false when it was not asked for or
    // has not come.
    bool cl_fTaken(const QString &file, const BoundedPicture::Drawn &drawn, QImage *image,
                   QString *reason) const;

    // What came of a picture in `batch` (none: nothing asked), else the
    // picture read and drawn now beside the window, waited for as above
    // over `title`; false, with why, when there is no picture.
    static bool cl_fTakenOrRead(const _cl_pictureBatch *batch, const QString &file,
                                const BoundedPicture::Drawn &drawn, const QString &title, QImage *image,
                                QString *reason);

    int cl_fCount() const { return int(cl_vPictures.size()); }
    int cl_fCame() const { return cl_vCame; }

    // What a build or an export stopped so says.
    static QString cl_fStoppedText();

    // The window a wait shows its dialog over: the one the user works in.
    static QWidget *cl_fWindow();

signals:
    void cl_sCame(int came, int count);

private:
    struct Picture
    {
        bool cl_vCame = false;
        QImage cl_vImage;
        QString cl_vReason;
    };

    static QString cl_fKey(const QString &file, const BoundedPicture::Drawn &drawn);

    PictureShowing cl_vShowing;
    QHash<QString, Picture> cl_vPictures;
    int cl_vCame = 0;
};

} // namespace lumera
