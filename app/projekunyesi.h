#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumera {

class _cl_editor;

// The project properties window: shows and edits the header record of one
// project (name, path, author, dates, revision, restore password, notes and
// the portal account). It lives in the project tab's side menu and is never
// run modally; every showing reads the record again, and closing the side
// window commits the form as "Tamam" does.
//
// "Tamam" always keeps the edits of name, path, author and notes; each portal
// field is taken on its own, and one refused (a letter beyond Latin-1) keeps
// the record's value while what was typed stays in it, marked with the
// reason, until mended or dropped with "İptal"; the window stays open on it.
// The restore password is needed only while restore is switched on: left
// empty then, the field gets the default password (a setting) and the window
// stays open with the restore settings not yet taken. The portal
// password is masked; the restore password shows only while "Göster" is held.
// A change of the record marks the project modified.
class _cl_projekunyesi : public QDialog
{
    Q_OBJECT

public:
    explicit _cl_projekunyesi(QWidget *parent = nullptr);

    // The editor whose header record the window edits (may be null).
    void cl_fSetEditor(_cl_editor *editor);

    QLineEdit *cl_fField(const char *objectName) const;
    // Takes what was typed into the form and not yet taken, as "Tamam"
    // takes it, without closing the window: a save and a close of the
    // project begin here. Only the fields typed in (and the switches set)
    // give their text; a refused one stays in its field, marked, and a save
    // names it.
    void cl_fTakeTyped();
    // Shows the record again (a save changed its revision, its name or
    // path); a field typed in and not yet taken keeps what was typed.
    void cl_fRefresh() { cl_fFormDoldur(true); }

signals:
    void cl_sPencereKapat();

public slots:
    void on_buton_tamam_clicked();
    void on_buton_iptal_clicked();
    void on_checkBox_toggled(bool on);
    void on_check_server_toggled(bool on);
    void on_pushButton_pressed();
    void on_pushButton_released();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Fills the form from the record; `keepTyped`: a field typed in and not
    // yet taken, or standing refused, keeps what was typed, a switch set by
    // the user its state.
    void cl_fFormDoldur(bool keepTyped);
    // Takes the form into the record: every field ("Tamam"), or only those
    // typed in (a save). The first field refused, or null.
    QLineEdit *cl_fTakeForm(bool everyField);
    QLineEdit *cl_fLine(const QString &objectName, bool readOnly = false);

    QPointer<_cl_editor> cl_oEditor;
    QLineEdit *lineEdit_ad = nullptr;
    QLineEdit *lineEdit_yol = nullptr;
    QLineEdit *lineEdit_yazan = nullptr;
    QLineEdit *lineEdit_olusturma = nullptr;
    QLineEdit *lineEdit_revtarih = nullptr;
    QLineEdit *lineEdit_revno = nullptr;
    QLineEdit *lineEdit_sifre = nullptr;
    QPushButton *pushButton = nullptr;
    QCheckBox *checkBox = nullptr;
    QLineEdit *lineEdit_notlar = nullptr;
    QCheckBox *check_server = nullptr;
    QLineEdit *lineEdit_kullanici = nullptr;
    QLineEdit *lineEdit_portalsifre = nullptr;
    QLineEdit *lineEdit_anahtar = nullptr;
    QLabel *label_portaluyari = nullptr; // why the portal account was refused
    QPushButton *buton_iptal = nullptr;
    QPushButton *buton_tamam = nullptr;
    // The restore and portal switches set by the user and not yet taken.
    bool cl_vRestoreTouched = false;
    bool cl_vPortalTouched = false;
};

} // namespace lumera
