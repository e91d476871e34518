// The recent-projects list "kybf.dat", read as the start page reads it at
// start: a count, then header records, reading stopping at the first one
// that is damaged. The list is then rendered as the start page shows it,
// written back, and the written file must read back as the same list (the
// passwords, which the list never keeps, empty) and write the same bytes.
#include "app/lastprojelist.h"
#include "core/boundedfile.h"
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>

using namespace lumera;

namespace {
QString folder(const QString &name)
{
    const QString path = fuzz::cl_fInputFile(QByteArray(), name);
    QFile::remove(path);
    QDir().mkpath(path);
    return path + QLatin1Char('/');
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_lastprojelist list;
    list.cl_vFolder = folder(QStringLiteral("seed"));
    for (int i = 0; i < 3; ++i) {
        _clLastProjectsitem item;
        item.cl_vDosyaYolu = QStringLiteral("/home/u/Projeler/Pompa%1/Pompa%1.zpr").arg(i);
        item.cl_vProjeAdi = QStringLiteral("Pompa%1").arg(i);
        item.cl_vYazan = QStringLiteral("Ayşe");
        item.cl_vOlusturmaTarihi = QStringLiteral("10:00:00 01/02/24");
        item.cl_vRevizyonTarihi = QStringLiteral("11:30:00 03/02/24");
        item.cl_vRevizyonNo = 7 + i;
        item.cl_vNotlar = QStringLiteral("<b>not</b> & \"tırnak\"");
        item.cl_vBagliCihaz = QStringLiteral("12:34:56:78:9a:bc");
        item.cl_vPortalAktif = i == 1;
        item.cl_vPortalKullanici = QStringLiteral("kullanici");
        list.cl_fListeyeEkle(item);
    }
    fuzz::cl_fWriteSeed(QStringLiteral("three"), fileBytes(list.cl_fFileName()));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    _cl_lastprojelist list;
    list.cl_vFolder = folder(QStringLiteral("in"));
    QFile input(list.cl_fFileName());
    if (!input.open(QIODevice::WriteOnly))
        return 0;
    input.write(reinterpret_cast<const char *>(data), qint64(size));
    input.close();
    // Only a list beyond its bound is refused whole.
    const bool read = list.cl_fListeOku();
    fuzz::cl_fRequire(read || qint64(size) > BoundedFile::cl_fBound(BoundedFile::Kind::RecentProjects));
    if (!read)
        return 0;
    fuzz::cl_fRequire(!list.cl_fListeMetni().isEmpty());
    for (int i = 0; i < list.cl_vItems.size(); ++i)
        list.etiketclick(QString::number(i));

    list.cl_vFolder = folder(QStringLiteral("out"));
    fuzz::cl_fRequire(list.cl_fListeYaz());
    const QByteArray written = fileBytes(list.cl_fFileName());
    _cl_lastprojelist back;
    back.cl_vFolder = list.cl_vFolder;
    fuzz::cl_fRequire(back.cl_fListeOku());
    fuzz::cl_fRequire(back.cl_vItems.size() == list.cl_vItems.size());
    for (int i = 0; i < back.cl_vItems.size(); ++i) {
        fuzz::cl_fRequire(back.cl_vItems.at(i).cl_vDosyaYolu == list.cl_vItems.at(i).cl_vDosyaYolu);
        fuzz::cl_fRequire(back.cl_vItems.at(i).cl_vGeriYuklemeSifresi.isEmpty());
        fuzz::cl_fRequire(back.cl_vItems.at(i).cl_vPortalSifre.isEmpty());
    }
    back.cl_vFolder = folder(QStringLiteral("again"));
    fuzz::cl_fRequire(back.cl_fListeYaz());
    fuzz::cl_fRequire(fileBytes(back.cl_fFileName()) == written);
    return 0;
}
