/*
 * Collects pictures by file and drawing form, starts reading each as it is added, and waits in a
 * local event loop until the last has come. An arrival fills its entry, raises the came count and
 * emits cl_sCame, which both moves the progress dialog and, at the full count, ends the loop.
 * Callers add everything first, then wait, then take the results, because taking from a batch is a
 * lookup that starts no reading. The wait is over when the came count equals the number of
 * entries.
 */
#include "core/picturebatch.h"

#include "core/picturecache.h"
#include "core/shownastext.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <limits>

namespace lumera {

namespace {

// A wait shorter than this shows no dialog.
constexpr int kQuietMs = 300;

} // namespace

_cl_pictureBatch::_cl_pictureBatch(QObject *parent) : QObject(parent) {}

QString _cl_pictureBatch::cl_fKey(const QString &file, const BoundedPicture::Drawn &drawn)
{
    // One file asked for at 32x32 and at 64x64 makes two entries, since the size is part of the
    // key.
    return QStringLiteral("%1|%2x%3|%4|%5")
        .arg(file)
        .arg(drawn.cl_vSize.width())
        .arg(drawn.cl_vSize.height())
        .arg(int(drawn.cl_vAspect))
        .arg(drawn.cl_vAsDrawing);
}

void _cl_pictureBatch::cl_fAdd(const QString &file, const BoundedPicture::Drawn &drawn)
{
    const QString key = cl_fKey(file, drawn);
    if (cl_vPictures.contains(key))
        return;
    // The entry goes in before the request, so the count already includes it when the picture is
    // handed over at once.
    cl_vPictures.insert(key, Picture());
    const auto take = [this, key](const QImage &image, const QString &reason) {
        Picture &picture = cl_vPictures[key];
        // Counting a second arrival would let the came count reach the number of entries while
        // another picture is still missing.
        if (picture.cl_vCame)
            return;
        picture = {true, image, image.isNull() ? reason : QString()};
        ++cl_vCame;
        emit cl_sCame(cl_vCame, cl_fCount());
    };
    QImage image;
    QString reason;
    // True means the picture was at hand and take will not be called later, so it is called here.
    if (_cl_pictureCache::cl_fPictureLater(file, drawn, cl_vShowing.cl_fId(), this, take, &image, &reason))
        take(image, reason);
}

bool _cl_pictureBatch::cl_fWait(QWidget *over, const QString &title)
{
    // Also covers an empty batch (0 of 0): with nothing to come, no signal would end the loop.
    if (cl_vCame == cl_fCount())
        return true;
    QEventLoop loop;
    bool stopped = false;
    connect(this, &_cl_pictureBatch::cl_sCame, &loop, [&loop](int came, int count) {
        if (came == count)
            loop.quit();
    });
    // The parent may be destroyed while the loop runs and take the dialog along; the guarded
    // pointer then reads null.
    QPointer<QProgressDialog> dialog;
    QTimer later;
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        dialog = new QProgressDialog(over);
        dialog->setWindowTitle(title);
        QLabel *label = cl_fTextLabel(QString());
        dialog->setLabel(label);
        dialog->setCancelButtonText(tr("Durdur"));
        dialog->setRange(0, cl_fCount());
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setWindowModality(over ? Qt::WindowModal : Qt::ApplicationModal);
        // Shown by ourselves, after a moment.
        dialog->setMinimumDuration(std::numeric_limits<int>::max());
        const auto shown = [this, dialog, label] {
            if (!dialog)
                return;
            dialog->setValue(cl_vCame);
            label->setText(tr("Resimler okunuyor ve çiziliyor: %1 / %2").arg(cl_vCame).arg(cl_fCount()));
        };
        shown();
        connect(this, &_cl_pictureBatch::cl_sCame, dialog, shown);
        connect(dialog, &QProgressDialog::canceled, &loop, [&loop, &stopped] {
            stopped = true;
            loop.quit();
        });
        later.setSingleShot(true);
        connect(&later, &QTimer::timeout, dialog, [dialog] {
            if (dialog)
                dialog->show();
        });
        later.start(kQuietMs);
    }
    loop.exec();
    delete dialog.data();
    if (stopped)
        return false;
    // The loop also ends when the application quits, perhaps with pictures still to come; the wait
    // then reports false.
    return cl_vCame == cl_fCount();
}

bool _cl_pictureBatch::cl_fTaken(const QString &file, const BoundedPicture::Drawn &drawn, QImage *image,
                                 QString *reason) const
{
    const auto found = cl_vPictures.constFind(cl_fKey(file, drawn));
    if (found == cl_vPictures.constEnd() || !found->cl_vCame)
        return false;
    if (image)
        *image = found->cl_vImage;
    if (reason)
        *reason = found->cl_vReason;
    return true;
}

bool _cl_pictureBatch::cl_fTakenOrRead(const _cl_pictureBatch *batch, const QString &file,
                                       const BoundedPicture::Drawn &drawn, const QString &title,
                                       QImage *image, QString *reason)
{
    // A picture the batch asked for but has not received is requested again here, through a batch
    // of one.
    if (!batch || !batch->cl_fTaken(file, drawn, image, reason)) {
        _cl_pictureBatch one;
        one.cl_fAdd(file, drawn);
        if (!one.cl_fWait(cl_fWindow(), title)) {
            *image = QImage();
            *reason = cl_fStoppedText();
            return false;
        }
        one.cl_fTaken(file, drawn, image, reason);
    }
    return !image->isNull();
}

QString _cl_pictureBatch::cl_fStoppedText()
{
    return tr("Resimler beklenirken durduruldu.");
}

QWidget *_cl_pictureBatch::cl_fWindow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    QWidget *window = QApplication::activeWindow();
    if (window)
        return window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // With no active window, the first visible one without a parent serves.
    for (QWidget *candidate : windows)
        if (candidate->isVisible() && candidate->isWindow() && !candidate->parentWidget())
            return candidate;
    return nullptr;
}

} // namespace lumera
