#pragma once

#include <QObject>
#include <QPointer>

class QMovie;
class QToolButton;
class QWidget;

namespace lumera {

// One button of a top button row (_cl_frmtoppanel): the tool button, the
// window that slides down under the row, the window's size and the button's
// size factor, and an animated icon for ".gif" pictures. The item owns its
// button and the animation, not the window.
class _butonformitem : public QObject
{
    Q_OBJECT

public:
    explicit _butonformitem(QObject *parent = nullptr);
    ~_butonformitem() override;

    // Text and tooltip; a non-empty text is shown beside the icon.
    void cl_fSetText(const QString &text);
    void cl_fSetIcon(const QString &path);
    // With an animated icon: true starts the animation, false lets it stop at
    // its first frame.
    void cl_fSetAnimated(bool animated);

    QPointer<QToolButton> cl_oButon;
    QPointer<QWidget> cl_oPencere;
    int cl_vGenislik = 0; // 0: the window's own width
    double cl_vSize = 1.0;
    int cl_vYukseklik = 0;       // 0: the window's own height
    QMovie *cl_oMovie = nullptr; // owned
    bool cl_vAnimated = false;

signals:
    void pencereclosed();
    void pencereacilacak();
    void clicked(lumera::_butonformitem *item);

public slots:
    void butonclicked();
    void setButtonIcon(int frame);
};

} // namespace lumera
