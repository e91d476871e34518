#include "app/lastprojelist.h"

#include "app/recoverycopies.h"
#include "core/boundedfile.h"
#include "core/readcount.h"
#include "core/shownastext.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

namespace lumera {

_cl_lastprojelist::_cl_lastprojelist(QObject *parent) : QObject(parent) {}

QString _cl_lastprojelist::cl_fFileName() const
{
    return cl_vFolder + QStringLiteral("kybf.dat");
}

void _cl_lastprojelist::cl_fEtiketKur(QFrame *host)
{
    if (!host)
        return;
    cl_oHost = host;
    cl_oGrid = new QGridLayout(host);
    // Five projects with their details may be taller than the panel on a
    // small screen: the list then scrolls, over the panel's own face.
    auto *scroller = new QScrollArea(host);
    scroller->setObjectName(QStringLiteral("scroll_sonprojeler"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    cl_oLabel = new QLabel(scroller);
    cl_oLabel->setObjectName(QStringLiteral("label_sonprojeler"));
    cl_oLabel->setAutoFillBackground(false);
    cl_oLabel->setWordWrap(true);
    scroller->setWidget(cl_oLabel);
    cl_oGrid->addWidget(scroller, 0, 0);
    cl_oLabel->setTextFormat(Qt::RichText);
    // The newest project at the top of the panel, however few there are.
    cl_oLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The details' grey follows the theme's text colour, which the label
    // learns only as its style sheet is applied.
    cl_oLabel->installEventFilter(this);
    connect(cl_oLabel, &QLabel::linkActivated, this, &_cl_lastprojelist::etiketclick);
}

bool _cl_lastprojelist::cl_fListeOku(QString *reason)
{
    BoundedFile file;
    if (!file.cl_fOpen(cl_fFileName(), BoundedFile::Kind::RecentProjects)) {
        if (reason && file.cl_fRefusal() != BoundedFile::Refusal::Missing)
            *reason = file.cl_fReason();
        return false;
    }
    QDataStream in(file.cl_fDevice());
    qint16 stored = 0;
    in >> stored;
    if (in.status() != QDataStream::Ok) {
        // The program never writes a list without its count.
        if (reason)
            *reason = _cl_readCount::cl_fHeadless(file.cl_fSize() == 0);
        cl_fListeCiz();
        return true;
    }
    const quint16 count = quint16(stored);
    for (quint16 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        _clLastProjectsitem item;
        if (!item.cl_fOku(in)) {
            // The rest would be read from the wrong place.
            if (reason)
                *reason = file.cl_fRefusal() == BoundedFile::Refusal::TooLarge
                              ? file.cl_fReason()
                              : _cl_readCount::cl_fCutShort(count, i);
            break;
        }
        cl_vEnvironmentFlag = item.cl_vOrtamBayragi;
        // An earlier version listed recovery copies it opened.
        if (!cl_fIsRecoveryCopy(item.cl_vDosyaYolu))
            cl_vItems.append(item);
    }
    cl_fListeCiz();
    return true;
}

bool _cl_lastprojelist::cl_fListeYaz(QString *error)
{
    // Rewritten whole through a temporary file: a save that fails or is cut
    // off leaves the previous list.
    SafeSaveFile file(cl_fFileName());
    bool saved = file.cl_fOpen();
    if (saved) {
        QDataStream out(file.cl_fDevice());
        out << qint16(cl_vItems.size());
        for (const _clLastProjectsitem &entry : qAsConst(cl_vItems)) {
            _clLastProjectsitem stored = entry;
            stored.cl_vOrtamBayragi = cl_vEnvironmentFlag;
            stored.cl_vGeriYuklemeSifresi.clear();
            stored.cl_vPortalSifre.clear();
            stored.cl_fYaz(out);
        }
        if (out.status() != QDataStream::Ok)
            file.cl_fCancel();
        saved = out.status() == QDataStream::Ok && file.cl_fCommit();
    }
    if (!saved) {
        if (error)
            *error = file.cl_fErrorString();
        emit cl_sListNotSaved(file.cl_fErrorString());
    }
    return saved;
}

bool _cl_lastprojelist::cl_fIsRecoveryCopy(const QString &path)
{
    return path.endsWith(_cl_recoveryCopies::cl_cSuffix);
}

void _cl_lastprojelist::cl_fListeyeEkle(const _clLastProjectsitem &item)
{
    // A recovery copy is no project to open again: its project is.
    if (cl_fIsRecoveryCopy(item.cl_vDosyaYolu))
        return;
    int found = -1;
    const QString file = QDir::cleanPath(item.cl_vDosyaYolu);
    for (int i = 0; i < cl_vItems.size(); ++i) {
        if (QDir::cleanPath(cl_vItems.at(i).cl_vDosyaYolu) == file) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        // The entry shows the project as it was last opened or saved: its
        // revision and date are those of the record given.
        cl_vItems.removeAt(found);
        cl_vItems.append(item);
    } else {
        cl_vItems.append(item);
        if (cl_vItems.size() > cl_cMaxEntries)
            cl_vItems.removeFirst();
    }
    cl_fListeCiz();
    cl_fListeYaz();
}

bool _cl_lastprojelist::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cl_oLabel && event->type() == QEvent::PaletteChange) {
        const QString text = cl_fListeMetni();
        if (cl_oLabel->text() != text)
            cl_oLabel->setText(text);
    }
    return QObject::eventFilter(watched, event);
}

bool _cl_lastprojelist::cl_fLightText() const
{
    // A dark theme writes light text.
    return cl_oLabel && cl_oLabel->palette().color(QPalette::WindowText).lightness() > 128;
}

QString _cl_lastprojelist::cl_fDetayRengi() const
{
    // A grey quieter than the names, yet readable as running text: dark on a
    // light theme, light on a dark one.
    return cl_fLightText() ? QStringLiteral("#a6a6ab") : QStringLiteral("#666666");
}

QString _cl_lastprojelist::cl_fAdRengi() const
{
    // A project's name in green, dark on a light theme and light on a dark one.
    return cl_fLightText() ? QStringLiteral("#4cc94c") : QStringLiteral("#007a00");
}

QString _cl_lastprojelist::cl_fKayipRengi() const
{
    // The name of a project whose file is gone, in red that reads on both themes.
    return cl_fLightText() ? QStringLiteral("#ff7070") : QStringLiteral("#c00000");
}

QString _cl_lastprojelist::cl_fListeMetni() const
{
    QString html =
        tr("<html><head><meta name='qrichtext' content='1' /><style type='text/css'>p, li { white-space: "
           "pre-wrap; }</style></head><body style=' font-family:'MS Shell Dlg 2'; font-size:13px; "
           "font-weight:400; font-style:normal;'") +
        QStringLiteral(">");
    const QString ink = cl_fDetayRengi();
    const QString detailOpening =
        tr("<p style=' font-size:12px; margin-top:0px; margin-bottom:0px; margin-left:40px; "
           "margin-right:0px; -qt-block-indent:0; text-indent:0px;'><span style=' font-weight:600; "
           "color:%1;'>")
            .arg(ink);
    for (int i = cl_vItems.size() - 1; i >= 0; --i) {
        const _clLastProjectsitem &entry = cl_vItems.at(i);
        const bool exists = QFileInfo(entry.cl_vDosyaYolu).isFile();
        html += tr("<p style=' margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                   "-qt-block-indent:0; text-indent:0px; line-height:70%;'><a href='") +
                QString::number(i) +
                QStringLiteral("'><span style=' font-size:13px; font-weight:600; text-decoration: underline; "
                               "color:%1;'>")
                    .arg(exists ? cl_fAdRengi() : cl_fKayipRengi()) +
                cl_fAsMarkup(entry.cl_vProjeAdi) +
                (exists ? tr("</span></a><br /></p>") : tr(" !Dosya bulunamadı!</span></a><br /></p>"));
        // The folder the project's file lies in: two projects of one name
        // (a copy uploaded from a controller beside its original) are told
        // apart by it.
        html += detailOpening + tr("Klasör :</span><span style=' color:%1;'> ").arg(ink) +
                cl_fAsMarkup(QDir::toNativeSeparators(QFileInfo(entry.cl_vDosyaYolu).absolutePath())) +
                tr("<br /></span><span style=' font-weight:600; color:%1;'>Oluşturma tarihi "
                   ":</span><span style=' color:%1;'> ")
                    .arg(ink) +
                cl_fAsMarkup(entry.cl_vOlusturmaTarihi) + tr("</span></p>");
        html += detailOpening + tr("Revizyon tarihi : </span><span style=' color:%1;'>").arg(ink) +
                cl_fAsMarkup(entry.cl_vRevizyonTarihi) + tr("</span></p>");
        html += detailOpening + tr("Yazan :</span><span style=' color:%1;'> ").arg(ink) +
                cl_fAsMarkup(entry.cl_vYazan) + tr("</span></p>");
        html += tr("<br/>");
    }
    html += tr("</body></html>");
    return html;
}

void _cl_lastprojelist::cl_fListeCiz()
{
    if (cl_oLabel)
        cl_oLabel->setText(cl_fListeMetni());
}

void _cl_lastprojelist::etiketclick(QString link)
{
    bool ok = false;
    const int index = link.toInt(&ok);
    if (!ok || index < 0 || index >= cl_vItems.size())
        return;
    const QString path = cl_vItems.at(index).cl_vDosyaYolu;
    if (QFileInfo(path).isFile())
        emit dosyaclicked(path);
}

} // namespace lumera
