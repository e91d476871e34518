#pragma once

#include <QDockWidget>
#include <QList>
#include <QPointer>
#include <QRect>

#include <functional>

class QFrame;
class QGridLayout;
class QLabel;
class QSpacerItem;

namespace lumera {

class _cl_toolButon;

// The favourites palette of the ladder editor: a small floating window with
// one icon button per favourite command of the command library, four to a
// row, and a label that describes the button under the mouse. A click asks
// the editor to place that command, as the command list does. It shows only
// on ladder pages and only while the user has not closed it; that choice and
// its position are kept in the application settings ("w1Show" is true when
// the user closed it, whatever its name says). Before the user has given it a
// position it opens in the top right corner of the page view (the bottom
// right one when the cursor's cell lies there), clear of the cursor and of
// everything beside the view. Its window never takes the keyboard: the keys
// stay with the page while the user clicks its buttons.
class _cl_komutpaleti : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cColumns = 4;

    explicit _cl_komutpaleti(QWidget *parent = nullptr);
    ~_cl_komutpaleti() override;

    void cl_fButonEkle(const QString &commandKey, const QString &iconPath, int commandNumber,
                       const QString &description, const QString &toolTip);
    void cl_fButonlariTemizle();
    void cl_fButonlariDiz();
    void cl_fGoster(bool show);
    void cl_fLayerTipineGoreGoster(int pageType);
    void cl_fGosterGizle();
    void cl_fStilAyarla(const QString &style);
    void cl_fKonumYukle();
    void cl_fGizliKaydet(bool closed);

    const QList<_cl_toolButon *> &cl_fButtons() const { return cl_vButonlar; }
    QGridLayout *cl_fGrid() const { return cl_oGrid; }
    QLabel *cl_fDescriptionLabel() const { return cl_oAciklama; }
    QSpacerItem *cl_fBottomSpacer() const { return cl_oAltBosluk; }
    QSpacerItem *cl_fRightSpacer() const { return cl_oSagBosluk; }
    bool cl_fClosedByUser() const { return cl_vKullaniciKapatti; }

    // Where the palette must not lie when it first opens (the cursor's cell,
    // the first rung's operand pop-ups), in screen coordinates; set by the
    // editor.
    std::function<QRect()> cl_vKeepClear;
    // The first rung of the page shown, in screen coordinates (empty: none):
    // the palette stepping aside goes elsewhere if it can, as the first rung
    // is what the user looks at after a download or in link mode.
    std::function<QRect()> cl_vFirstRung;

    // Something that comes over the page view and must be read or used
    // whole: a list the page opened by its cursor (no place beside the
    // palette had room), the operand pop-up, a banner or a question of the
    // main window. While it stands there, the palette keeps clear of it: it
    // steps aside to a place of the page view that everything standing
    // there leaves free (hides where there is none), and is back where it
    // was once nothing is in its way there any more; what comes later never
    // brings it back over what still stands. The window's refusal notes
    // (the reason an entry was refused, said below its field) are kept
    // clear of the same way, unasked. `where` is the place on the screen
    // the widget is on its way to (a banner sliding in); empty: where it
    // stands. A question that holds the whole window (`holdsTheWindow`,
    // its veil over everything) is kept clear of only where its words and
    // buttons stand (`where`), and the palette takes no click while it
    // waits for its answer.
    void cl_fStepAsideFor(QWidget *shown, const QRect &where = QRect(), bool holdsTheWindow = false);
    // Where the palette stands when nothing is in its way (on the screen):
    // what comes and goes over the page (a banner, the run question) rests
    // clear of it rather than moving it; empty while it is closed or off
    // for the page shown.
    QRect cl_fOwnPlace() const;

signals:
    void cl_sButonClicked(int commandNumber);

public slots:
    void cl_fButonClicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void cl_fAc();
    void cl_fGizle();
    void cl_fIlkKonum();
    QWidget *cl_fSayfaGorunumu() const;
    void cl_fTitleBarYap();
    void cl_fKeysStayWithThePage();
    // Steps aside, or comes back, for what stands over the page view now.
    void cl_fYerAyarla();
    // The places on the screen the palette keeps clear of now.
    QList<QRect> cl_fEngelYerleri();
    // Watches the page view's window for its refusal notes.
    void cl_fNotlariIzle();
    // An event of something the palette keeps clear of (or of the window
    // that shows the notes); true when the event was one of those.
    bool cl_fEngelOlayi(QObject *watched, QEvent *event);
    void cl_fGeriGel();

    QFrame *cl_oCerceve;
    QGridLayout *cl_oGrid;
    QLabel *cl_oAciklama;
    QLabel *cl_oBaslik = nullptr; // the title in the palette's own title bar
    QList<_cl_toolButon *> cl_vButonlar;
    bool cl_vKullaniciKapatti = false;
    bool cl_vYerBekleniyor = false; // to take its first place once the page view shows
    QPoint cl_vBeklerkenYeri;       // where it opened while waiting for the view
    bool cl_vIlkYerde = false;      // at the first place it took, not moved by the user since
    QPoint cl_vIlkYer;              // that place
    // What stands over the page view that the palette keeps clear of, and
    // the place on the screen it is on its way to (empty: where it stands).
    struct _cl_engel
    {
        QPointer<QWidget> cl_oWidget;
        QRect cl_vWhere;
        bool cl_vHolds = false; // a question that holds the window
    };
    QList<_cl_engel> cl_vEngeller;
    QPointer<QWidget> cl_oNotPenceresi; // the window whose refusal notes are kept clear of
    bool cl_vKenarda = false;           // aside for what stands there, to come back
    bool cl_vGizlendi = false;        // aside by hiding (no free corner)
    QPoint cl_vYerindeyken;           // where it comes back to
    QPoint cl_vKenardaYeri;           // where it stands aside
    QSpacerItem *cl_oAltBosluk;
    QSpacerItem *cl_oSagBosluk;
    qint32 cl_vSiradakiSatir = 0;
    qint32 cl_vSiradakiSutun = 0;
};

} // namespace lumera
