#pragma once

#include <QObject>
#include <QPointer>

class QToolButton;
class QWidget;

namespace lumera {

// One button of a side menu column (_cl_frmTaban): the tool button, the window
// it slides out and that window's width. The item owns its button (which sits
// in the column) but not the window.
class _botonformitem : public QObject
{
    Q_OBJECT

public:
    explicit _botonformitem(QObject *parent = nullptr);
    ~_botonformitem() override;

    // Shows or hides the button; true.
    bool cl_fGoster(bool goster);

    QPointer<QToolButton> cl_oButon;
    QPointer<QWidget> cl_oPencere;
    int cl_vGenislik = 0; // -1: the whole width right of the column

signals:
    void pencereclosed();
    void pencereacilacak();
    void clicked(lumera::_botonformitem *item);

public slots:
    void butonclicked();
};

} // namespace lumera
