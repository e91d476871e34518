#include "app/projekunyesi.h"

#include "core/lastprojectsitem.h"
#include "core/projectsettings.h"
#include "core/refusedmark.h"
#include "core/shownastext.h"
#include "core/typedpath.h"
#include "ladder/editor/editor.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumera {

_cl_projekunyesi::_cl_projekunyesi(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto *box = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Proje Özellikleri"), this);
    title->setObjectName(QStringLiteral("label_baslik"));
    box->addWidget(title);

    auto *form = new QFormLayout();
    lineEdit_ad = cl_fLine(QStringLiteral("lineEdit_ad"));
    lineEdit_yol = cl_fLine(QStringLiteral("lineEdit_yol"));
    lineEdit_yazan = cl_fLine(QStringLiteral("lineEdit_yazan"));
    lineEdit_olusturma = cl_fLine(QStringLiteral("lineEdit_olusturma"), true);
    lineEdit_revtarih = cl_fLine(QStringLiteral("lineEdit_revtarih"), true);
    lineEdit_revno = cl_fLine(QStringLiteral("lineEdit_revno"), true);
    form->addRow(tr("Proje adı"), lineEdit_ad);
    form->addRow(tr("Dosya yolu"), lineEdit_yol);
    form->addRow(tr("Yazan"), lineEdit_yazan);
    form->addRow(tr("Oluşturma tarihi"), lineEdit_olusturma);
    form->addRow(tr("Son revizyon tarihi"), lineEdit_revtarih);
    form->addRow(tr("Revizyon no."), lineEdit_revno);
    box->addLayout(form);

    auto *restore = new QGroupBox(tr("Geri yükleme"), this);
    auto *restoreForm = new QFormLayout(restore);
    auto *passwordRow = new QHBoxLayout();
    lineEdit_sifre = cl_fLine(QStringLiteral("lineEdit_sifre"));
    lineEdit_sifre->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    pushButton = new QPushButton(tr("Göster"), restore);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    passwordRow->addWidget(lineEdit_sifre);
    passwordRow->addWidget(pushButton);
    restoreForm->addRow(tr("Geri yükleme şifresi"), passwordRow);
    checkBox = new QCheckBox(tr("Aktif"), restore);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    restoreForm->addRow(QString(), checkBox);
    box->addWidget(restore);

    auto *notes = new QFormLayout();
    lineEdit_notlar = cl_fLine(QStringLiteral("lineEdit_notlar"));
    notes->addRow(tr("Notlar"), lineEdit_notlar);
    box->addLayout(notes);

    auto *portal = new QGroupBox(tr("KYBPort"), this);
    auto *portalForm = new QFormLayout(portal);
    check_server = new QCheckBox(tr("Aktif"), portal);
    check_server->setObjectName(QStringLiteral("check_server"));
    portalForm->addRow(QString(), check_server);
    lineEdit_kullanici = cl_fLine(QStringLiteral("lineEdit_kullanici"));
    lineEdit_portalsifre = cl_fLine(QStringLiteral("lineEdit_portalsifre"));
    lineEdit_portalsifre->setEchoMode(QLineEdit::Password);
    lineEdit_anahtar = cl_fLine(QStringLiteral("lineEdit_anahtar"));
    portalForm->addRow(tr("Kullanıcı adı"), lineEdit_kullanici);
    portalForm->addRow(tr("Şifre"), lineEdit_portalsifre);
    portalForm->addRow(tr("Proje anahtarı"), lineEdit_anahtar);
    label_portaluyari = new QLabel(portal);
    label_portaluyari->setObjectName(QStringLiteral("label_portaluyari"));
    cl_fShowAsText(label_portaluyari);
    label_portaluyari->setStyleSheet(QStringLiteral("color: red;"));
    label_portaluyari->setWordWrap(true);
    label_portaluyari->hide();
    portalForm->addRow(label_portaluyari);
    box->addWidget(portal);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buton_iptal = new QPushButton(tr("İptal"), this);
    buton_iptal->setObjectName(QStringLiteral("buton_iptal"));
    buton_tamam = new QPushButton(tr("Tamam"), this);
    buton_tamam->setObjectName(QStringLiteral("buton_tamam"));
    // Enter in a field must not close the window past the checks.
    buton_iptal->setAutoDefault(false);
    buton_tamam->setAutoDefault(false);
    buttons->addWidget(buton_iptal);
    buttons->addWidget(buton_tamam);
    box->addLayout(buttons);
    box->addStretch(1);

    connect(buton_tamam, &QPushButton::clicked, this, &_cl_projekunyesi::on_buton_tamam_clicked);
    connect(buton_iptal, &QPushButton::clicked, this, &_cl_projekunyesi::on_buton_iptal_clicked);
    connect(checkBox, &QCheckBox::toggled, this, &_cl_projekunyesi::on_checkBox_toggled);
    connect(check_server, &QCheckBox::toggled, this, &_cl_projekunyesi::on_check_server_toggled);
    // A switch the user set is the user's until taken, as a typed field is.
    connect(checkBox, &QCheckBox::clicked, this, [this] { cl_vRestoreTouched = true; });
    connect(check_server, &QCheckBox::clicked, this, [this] { cl_vPortalTouched = true; });
    connect(pushButton, &QPushButton::pressed, this, &_cl_projekunyesi::on_pushButton_pressed);
    connect(pushButton, &QPushButton::released, this, &_cl_projekunyesi::on_pushButton_released);
}

QLineEdit *_cl_projekunyesi::cl_fLine(const QString &objectName, bool readOnly)
{
    auto *line = new QLineEdit(this);
    line->setObjectName(objectName);
    line->setReadOnly(readOnly);
    return line;
}

QLineEdit *_cl_projekunyesi::cl_fField(const char *objectName) const
{
    return findChild<QLineEdit *>(QLatin1String(objectName));
}

void _cl_projekunyesi::cl_fSetEditor(_cl_editor *editor)
{
    cl_oEditor = editor;
}

void _cl_projekunyesi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    cl_fFormDoldur(true);
}

void _cl_projekunyesi::cl_fFormDoldur(bool keepTyped)
{
    if (!cl_oEditor)
        return;
    const _clLastProjectsitem &r = cl_oEditor->cl_oProjeKunyesi;
    // A field typed in and not yet taken, or refused, keeps what was typed
    // (a save or the window's closing takes it); "İptal" drops it.
    const auto fill = [keepTyped](QLineEdit *line, const QString &value) {
        if (keepTyped && (line->isModified() || _cl_refusedMark::cl_fIsMarked(line)))
            return false;
        _cl_refusedMark::cl_fClear(line);
        line->setText(value);
        return true;
    };
    fill(lineEdit_ad, r.cl_vProjeAdi);
    fill(lineEdit_yol, r.cl_vDosyaYolu);
    fill(lineEdit_notlar, r.cl_vNotlar);
    fill(lineEdit_olusturma, r.cl_vOlusturmaTarihi);
    fill(lineEdit_revno, QString::number(r.cl_vRevizyonNo));
    fill(lineEdit_revtarih, r.cl_vRevizyonTarihi);
    fill(lineEdit_yazan, r.cl_vYazan);
    if (!keepTyped || !cl_vRestoreTouched) {
        cl_vRestoreTouched = false;
        const QSignalBlocker quiet(checkBox);
        checkBox->setChecked(r.cl_vGeriYuklemeAktif);
        lineEdit_sifre->setEnabled(r.cl_vGeriYuklemeAktif);
    }
    if (fill(lineEdit_sifre, r.cl_vGeriYuklemeAktif ? r.cl_vGeriYuklemeSifresi : QString()))
        lineEdit_sifre->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    if (!keepTyped || !cl_vPortalTouched) {
        cl_vPortalTouched = false;
        const QSignalBlocker quiet(check_server);
        check_server->setChecked(r.cl_vPortalAktif);
        on_check_server_toggled(r.cl_vPortalAktif);
    }
    // A portal field whose entry was refused keeps what was typed, marked,
    // until it is mended or the edits are dropped ("İptal").
    bool refused = false;
    for (const auto &[line, value] : {qMakePair(lineEdit_kullanici, r.cl_vPortalKullanici),
                                      qMakePair(lineEdit_portalsifre, r.cl_vPortalSifre),
                                      qMakePair(lineEdit_anahtar, r.cl_vProjeAnahtari)}) {
        fill(line, value);
        refused = refused || _cl_refusedMark::cl_fIsMarked(line);
    }
    label_portaluyari->setVisible(refused);
}

QLineEdit *_cl_projekunyesi::cl_fTakeForm(bool everyField)
{
    _clLastProjectsitem &r = cl_oEditor->cl_oProjeKunyesi;
    bool changed = false;
    auto take = [&changed](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    // What a field gives: every field on "Tamam", a save only the fields
    // typed in (the others show the record as it was when the window was
    // filled, which a save since may have changed: "Farklı kaydet" gives the
    // project another name and path).
    const auto typed = [everyField](const QLineEdit *line) { return everyField || line->isModified(); };
    // Name, notes, author and the portal switch are kept in any case.
    const QPair<QLineEdit *, QString *> plain[] = {
        {lineEdit_ad, &r.cl_vProjeAdi}, {lineEdit_notlar, &r.cl_vNotlar}, {lineEdit_yazan, &r.cl_vYazan}};
    for (const auto &[line, value] : plain) {
        if (typed(line)) {
            take(*value, line->text());
            line->setModified(false);
        }
    }
    // The path is where the next save writes: a path typed here is taken
    // as "Farklı kaydet" takes a name, in the folder of the file the project
    // has now (the field shows it) and with the projects' extension; one no
    // save could write is refused where it was typed, the record keeping its
    // path.
    QLineEdit *pathRefused = nullptr;
    const QString typedPath = lineEdit_yol->text();
    if (!typed(lineEdit_yol) && !_cl_refusedMark::cl_fIsMarked(lineEdit_yol)) {
        // Nothing typed: the field shows the record.
    } else if (typedPath == r.cl_vDosyaYolu) {
        _cl_refusedMark::cl_fClear(lineEdit_yol);
        lineEdit_yol->setModified(false);
    } else {
        QString refusal;
        const QString folder =
            r.cl_vDosyaYolu.isEmpty() ? QDir::homePath() : QFileInfo(r.cl_vDosyaYolu).absolutePath();
        const QString path = _cl_typedPath::cl_fResolve(typedPath, folder, tr("KYB PLC dosyaları (*.zpr)"),
                                                        _cl_typedPath::Use::Write, &refusal);
        if (!path.isEmpty())
            refusal = cl_oEditor->cl_fSaveAsRefusal(path);
        if (refusal.isEmpty()) {
            take(r.cl_vDosyaYolu, path);
            lineEdit_yol->setText(path);
            _cl_refusedMark::cl_fClear(lineEdit_yol);
        } else {
            pathRefused = lineEdit_yol;
            _cl_refusedMark::cl_fMark(lineEdit_yol, refusal,
                                      tr("Proje özellikleri, \"Dosya yolu\" alanı: %1").arg(refusal));
        }
    }
    if (everyField || cl_vPortalTouched) {
        take(r.cl_vPortalAktif, check_server->isChecked());
        cl_vPortalTouched = false;
    }

    // The portal takes its account as Latin-1 text: another letter would
    // reach it as "?" and the login would fail. Each field is judged on its
    // own: one refused keeps the record's value and what was typed stays in
    // it, marked with the reason; the others are taken.
    const QString reason =
        tr("Portal kullanıcı adı, şifre ve proje anahtarı yalnız Latin-1 harfleri içerebilir!");
    const struct
    {
        QLineEdit *line;
        QString *value;
        QString label;
    } portal[] = {{lineEdit_kullanici, &r.cl_vPortalKullanici, tr("Kullanıcı adı")},
                  {lineEdit_portalsifre, &r.cl_vPortalSifre, tr("Şifre")},
                  {lineEdit_anahtar, &r.cl_vProjeAnahtari, tr("Proje anahtarı")}};
    QLineEdit *firstRefused = nullptr;
    for (const auto &field : portal) {
        if (!typed(field.line) && !_cl_refusedMark::cl_fIsMarked(field.line))
            continue;
        const QString text = field.line->text();
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xff; })) {
            take(*field.value, text);
            _cl_refusedMark::cl_fClear(field.line);
            field.line->setModified(false);
            continue;
        }
        if (!firstRefused)
            firstRefused = field.line;
        // The reason names no value: a password is never shown.
        if (!_cl_refusedMark::cl_fIsMarked(field.line))
            _cl_refusedMark::cl_fMark(
                field.line, reason,
                tr("Proje özellikleri, KYBPort \"%1\" alanı: %2").arg(field.label, reason));
    }
    label_portaluyari->setText(reason);
    label_portaluyari->setVisible(firstRefused);

    if (!firstRefused)
        firstRefused = pathRefused;
    if (everyField || cl_vRestoreTouched || lineEdit_sifre->isModified() ||
        _cl_refusedMark::cl_fIsMarked(lineEdit_sifre)) {
        if (!checkBox->isChecked()) {
            // The stored password stays for when restore is switched on again.
            take(r.cl_vGeriYuklemeAktif, false);
            _cl_refusedMark::cl_fClear(lineEdit_sifre);
            cl_vRestoreTouched = false;
        } else if (!lineEdit_sifre->text().isEmpty()) {
            take(r.cl_vGeriYuklemeSifresi, lineEdit_sifre->text());
            take(r.cl_vGeriYuklemeAktif, true);
            _cl_refusedMark::cl_fClear(lineEdit_sifre);
            lineEdit_sifre->setModified(false);
            cl_vRestoreTouched = false;
        } else if (!everyField) {
            // Restore needs a password: a save keeps the restore settings
            // as they were and names the field; "Tamam" offers the default.
            const QString empty = tr("Geri yükleme açıkken şifre boş olamaz!");
            if (_cl_refusedMark::cl_fReason(lineEdit_sifre) != empty)
                _cl_refusedMark::cl_fMark(
                    lineEdit_sifre, empty,
                    tr("Proje özellikleri, \"%1\" alanı: %2").arg(tr("Geri yükleme şifresi"), empty));
            if (!firstRefused)
                firstRefused = lineEdit_sifre;
        }
    }
    if (changed)
        cl_oEditor->cl_vDegisiklikVar = true;
    return firstRefused;
}

void _cl_projekunyesi::cl_fTakeTyped()
{
    if (cl_oEditor)
        cl_fTakeForm(false);
}

void _cl_projekunyesi::on_buton_tamam_clicked()
{
    if (!cl_oEditor) {
        emit cl_sPencereKapat();
        return;
    }
    QLineEdit *firstRefused = cl_fTakeForm(true);
    bool complete = !firstRefused;
    if (checkBox->isChecked() && lineEdit_sifre->text().isEmpty()) {
        // Restore needs a password: the default is offered, and the
        // restore settings wait for the next "Tamam".
        lineEdit_sifre->setFocus();
        lineEdit_sifre->setText(ProjectSettings::cl_fDefaultRestorePassword());
        lineEdit_sifre->setModified(true);
        complete = false;
    }
    // A refused field keeps the window open on it, to be mended.
    if (firstRefused)
        firstRefused->setFocus();
    if (complete)
        emit cl_sPencereKapat();
}

void _cl_projekunyesi::on_buton_iptal_clicked()
{
    // Closing the side window commits the form: it goes back to the record
    // first, refused entries dropped, so that commit keeps the record as it
    // is.
    cl_fFormDoldur(false);
    emit cl_sPencereKapat();
}

void _cl_projekunyesi::on_checkBox_toggled(bool on)
{
    lineEdit_sifre->setEnabled(on);
}

void _cl_projekunyesi::on_check_server_toggled(bool on)
{
    lineEdit_kullanici->setEnabled(on);
    lineEdit_portalsifre->setEnabled(on);
    lineEdit_anahtar->setEnabled(on);
}

void _cl_projekunyesi::on_pushButton_pressed()
{
    lineEdit_sifre->setEchoMode(QLineEdit::Normal);
}

void _cl_projekunyesi::on_pushButton_released()
{
    lineEdit_sifre->setEchoMode(QLineEdit::Password);
}

} // namespace lumera
