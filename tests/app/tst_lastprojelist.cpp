// The recent-projects list: what it keeps, its file, the record versions it
// reads, how it renders, and clicks on its links.
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "tests/app/applinks.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QSignalSpy>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace lumera;

namespace {

_clLastProjectsitem record(const QString &name, const QString &path)
{
    _clLastProjectsitem item;
    item.cl_vProjeAdi = name;
    item.cl_vDosyaYolu = path;
    item.cl_vYazan = QStringLiteral("Ayşe");
    item.cl_vOlusturmaTarihi = QStringLiteral("08:15:02 14/03/25");
    item.cl_vRevizyonTarihi = QStringLiteral("09:00:00 15/03/25");
    item.cl_vRevizyonNo = 4;
    item.cl_vGeriYuklemeSifresi = QStringLiteral("5521");
    item.cl_vPortalKullanici = QStringLiteral("plant");
    item.cl_vPortalSifre = QStringLiteral("s3cret");
    item.cl_vProjeAnahtari = QStringLiteral("key-1");
    return item;
}

QString touch(const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

// A record of the list file written by hand in the layout of the given
// version: the fields every version has, the portal's from version 2 on and
// the environment flag from version 3 on, so that the reader is checked
// against bytes its own writer did not make.
void writeRecord(QDataStream &out, int version, const QString &name, const QString &path)
{
    out << qint32(version) << name << path << QStringLiteral("author") << QStringLiteral("c")
        << QStringLiteral("r") << qint32(7) << QStringLiteral("9382") << QStringLiteral("notes") << true
        << QStringLiteral("00:11");
    if (version >= 2)
        out << true << QStringLiteral("user") << QStringLiteral("pw") << QStringLiteral("key");
    if (version >= 3)
        out << true;
}

} // namespace

class TestLastProjeList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sixProjectsKeepTheLastFive();
    void reopeningMovesTheEntryWithItsLatestRecord();
    void fileLayoutHoldsNoPasswords();
    void recordVersions_data();
    void recordVersions();
    void renderingNewestFirstEscapedAndRedWhenMissing();
    void clicksOnLinks();
    void aFullDiskKeepsTheOldList_data();
    void aFullDiskKeepsTheOldList();

private:
    std::unique_ptr<QTemporaryDir> cl_oDir;
    QString cl_vFolder;
};

void TestLastProjeList::aFullDiskKeepsTheOldList_data()
{
    QTest::addColumn<int>("limit"); // the bytes a file may take; 0: no limit
    QTest::addColumn<bool>("saved");
    QTest::newRow("room") << 0 << true;
    QTest::newRow("the old list's size") << -1 << false;
    QTest::newRow("nothing fits") << 1 << false;
}

// The list is rewritten whole through a temporary file: when the disk is
// full the previous list stays as it was, the failure is told, and the list
// in memory still shows the new entry.
void TestLastProjeList::aFullDiskKeepsTheOldList()
{
    QFETCH(int, limit);
    QFETCH(bool, saved);
    _cl_lastprojelist list;
    list.cl_vFolder = cl_vFolder;
    list.cl_fListeyeEkle(record(QStringLiteral("Pump"), QStringLiteral("/p/Pump.zpr")));
    list.cl_fListeyeEkle(record(QStringLiteral("Fan"), QStringLiteral("/p/Fan.zpr")));
    QFile file(list.cl_fFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    QSignalSpy told(&list, &_cl_lastprojelist::cl_sListNotSaved);
    {
        std::unique_ptr<test::FileSizeLimit> full;
        if (limit != 0)
            full = std::make_unique<test::FileSizeLimit>(rlim_t(limit < 0 ? old.size() : limit));
        list.cl_fListeyeEkle(record(QStringLiteral("Mixer <3>"), QStringLiteral("/p/Mixer.zpr")));
    }
    QCOMPARE(list.cl_vItems.size(), 3);
    QCOMPARE(told.count(), saved ? 0 : 1);
    _cl_lastprojelist again;
    again.cl_vFolder = cl_vFolder;
    QVERIFY(again.cl_fListeOku());
    QCOMPARE(again.cl_vItems.size(), saved ? 3 : 2);
    if (!saved) {
        QVERIFY(!told.first().first().toString().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == old, "the old list stays whole");
    }
    QCOMPARE(QDir(cl_vFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"kybf.dat"});
}

void TestLastProjeList::init()
{
    cl_oDir = std::make_unique<QTemporaryDir>();
    cl_vFolder = cl_oDir->path() + QLatin1Char('/');
}

void TestLastProjeList::sixProjectsKeepTheLastFive()
{
    _cl_lastprojelist list;
    list.cl_vFolder = cl_vFolder;
    for (int i = 1; i <= 6; ++i)
        list.cl_fListeyeEkle(record(QStringLiteral("P%1").arg(i), QStringLiteral("/p/P%1.zpr").arg(i)));
    QCOMPARE(list.cl_vItems.size(), 5);
    QCOMPARE(list.cl_vItems.first().cl_vProjeAdi, QStringLiteral("P2"));
    QCOMPARE(list.cl_vItems.last().cl_vProjeAdi, QStringLiteral("P6"));

    // The file holds the same five, and a fresh list reads them back.
    _cl_lastprojelist again;
    again.cl_vFolder = cl_vFolder;
    QVERIFY(again.cl_fListeOku());
    QCOMPARE(again.cl_vItems.size(), 5);
    QCOMPARE(again.cl_vItems.at(0).cl_vDosyaYolu, QStringLiteral("/p/P2.zpr"));
    QCOMPARE(again.cl_vItems.at(4).cl_vDosyaYolu, QStringLiteral("/p/P6.zpr"));
}

// A project opened again or saved moves to the top with the record given:
// the revision and its date the project has now, not those it had when it
// was first listed.
void TestLastProjeList::reopeningMovesTheEntryWithItsLatestRecord()
{
    _cl_lastprojelist list;
    list.cl_vFolder = cl_vFolder;
    list.cl_fListeyeEkle(record(QStringLiteral("A"), QStringLiteral("/p/A.zpr")));
    list.cl_fListeyeEkle(record(QStringLiteral("B"), QStringLiteral("/p/B.zpr")));
    _clLastProjectsitem newer = record(QStringLiteral("A"), QStringLiteral("/p/A.zpr"));
    newer.cl_vRevizyonNo = 99;
    newer.cl_vRevizyonTarihi = QStringLiteral("10:00:00 01/01/26");
    list.cl_fListeyeEkle(newer);
    QCOMPARE(list.cl_vItems.size(), 2);
    QCOMPARE(list.cl_vItems.last().cl_vProjeAdi, QStringLiteral("A"));
    QCOMPARE(list.cl_vItems.last().cl_vRevizyonNo, 99);
    QCOMPARE(list.cl_vItems.last().cl_vRevizyonTarihi, QStringLiteral("10:00:00 01/01/26"));
    // Recovery copies are no projects: never listed.
    list.cl_fListeyeEkle(record(QStringLiteral("A"), QStringLiteral("/p/A.zpr.recovery")));
    QCOMPARE(list.cl_vItems.size(), 2);
    // Same name in another folder is another project.
    list.cl_fListeyeEkle(record(QStringLiteral("A"), QStringLiteral("/q/A.zpr")));
    QCOMPARE(list.cl_vItems.size(), 3);
}

void TestLastProjeList::fileLayoutHoldsNoPasswords()
{
    _cl_lastprojelist list;
    list.cl_vFolder = cl_vFolder;
    list.cl_vEnvironmentFlag = true;
    list.cl_fListeyeEkle(record(QStringLiteral("Pump"), QStringLiteral("/p/Pump.zpr")));
    list.cl_fListeyeEkle(record(QStringLiteral("Fan"), QStringLiteral("/p/Fan.zpr")));

    QFile file(cl_vFolder + QStringLiteral("kybf.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    qint16 count = 0;
    in >> count;
    QCOMPARE(count, qint16(2));
    for (const char *name : {"Pump", "Fan"}) {
        qint32 version = 0;
        QString projectName, path, author, created, revised, restorePassword, notes, device, user,
            portalPassword, key;
        qint32 revision = 0;
        bool restore = false, portal = true, flag = false;
        in >> version >> projectName >> path >> author >> created >> revised >> revision >> restorePassword >>
            notes >> restore >> device >> portal >> user >> portalPassword >> key >> flag;
        QCOMPARE(version, 3);
        QCOMPARE(projectName, QString::fromLatin1(name));
        QCOMPARE(author, QStringLiteral("Ayşe"));
        QCOMPARE(revision, 4);
        QCOMPARE(restorePassword, QString()); // never in this file
        QCOMPARE(portalPassword, QString());
        QCOMPARE(user, QStringLiteral("plant"));
        QCOMPARE(key, QStringLiteral("key-1"));
        QCOMPARE(flag, true); // the list's flag, not the record's
    }
    QVERIFY(in.atEnd());
    // The records in memory keep what the project gave them.
    QCOMPARE(list.cl_vItems.first().cl_vGeriYuklemeSifresi, QStringLiteral("5521"));
}

void TestLastProjeList::recordVersions_data()
{
    QTest::addColumn<QList<int>>("versions");
    QTest::addColumn<int>("kept");
    QTest::newRow("v1, v2, v3") << QList<int>{1, 2, 3} << 3;
    QTest::newRow("v3 only") << QList<int>{3, 3} << 2;
    QTest::newRow("unknown version stops the reading") << QList<int>{3, 7, 3} << 1;
    QTest::newRow("unknown first") << QList<int>{0, 3} << 0;
}

void TestLastProjeList::recordVersions()
{
    QFETCH(QList<int>, versions);
    QFETCH(int, kept);
    {
        QFile file(cl_vFolder + QStringLiteral("kybf.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << qint16(versions.size());
        for (int i = 0; i < versions.size(); ++i)
            writeRecord(out, versions.at(i), QStringLiteral("P%1").arg(i),
                        QStringLiteral("/p/P%1.zpr").arg(i));
    }
    _cl_lastprojelist list;
    list.cl_vFolder = cl_vFolder;
    QVERIFY(list.cl_fListeOku());
    QCOMPARE(list.cl_vItems.size(), kept);
    for (int i = 0; i < kept; ++i) {
        const _clLastProjectsitem &item = list.cl_vItems.at(i);
        QCOMPARE(item.cl_vProjeAdi, QStringLiteral("P%1").arg(i));
        QCOMPARE(item.cl_vRevizyonNo, 7);
        QCOMPARE(item.cl_vBagliCihaz, QStringLiteral("00:11"));
        // Fields an older version does not carry keep a new record's defaults.
        QCOMPARE(item.cl_vPortalKullanici, versions.at(i) >= 2 ? QStringLiteral("user") : QString());
        QCOMPARE(item.cl_vPortalAktif, versions.at(i) >= 2);
        QCOMPARE(item.cl_vOrtamBayragi, versions.at(i) >= 3);
    }
}

void TestLastProjeList::renderingNewestFirstEscapedAndRedWhenMissing()
{
    const QString there = touch(cl_vFolder, QStringLiteral("There.zpr"));
    _cl_lastprojelist list;
    list.cl_vFolder = cl_vFolder;
    list.cl_fListeyeEkle(record(QStringLiteral("Old <b>&</b>"), there));
    list.cl_fListeyeEkle(record(QStringLiteral("Gone"), cl_vFolder + QStringLiteral("Gone.zpr")));
    const QString html = list.cl_fListeMetni();
    const int gone = html.indexOf(QStringLiteral("<a href='1'>"));
    const int old = html.indexOf(QStringLiteral("<a href='0'>"));
    QVERIFY(gone > 0 && old > gone); // newest first; links carry the list index
    QVERIFY(html.contains(QStringLiteral("color:#c00000;'>Gone !Dosya bulunamadı!</span></a>")));
    QVERIFY(html.contains(QStringLiteral("color:#007a00;'>Old &lt;b&gt;&amp;&lt;/b&gt;</span></a>")));
    QVERIFY(!html.contains(QStringLiteral("<b>&</b>")));
    QVERIFY(html.startsWith(QStringLiteral("<html><head><meta name='qrichtext' content='1' />")));
    QVERIFY(html.endsWith(QStringLiteral("<br/></body></html>")));
    QCOMPARE(html.count(QStringLiteral("Oluşturma tarihi :")), 2);
}

void TestLastProjeList::clicksOnLinks()
{
    const QString there = touch(cl_vFolder, QStringLiteral("There.zpr"));
    _cl_lastprojeler panel;
    _cl_lastprojelist *list = panel.cl_fListe();
    list->cl_vFolder = cl_vFolder;
    list->cl_fListeyeEkle(record(QStringLiteral("There"), there));
    list->cl_fListeyeEkle(record(QStringLiteral("Gone"), cl_vFolder + QStringLiteral("Gone.zpr")));
    panel.resize(668, 608);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy clicked(list, &_cl_lastprojelist::dosyaclicked);
    QSignalSpy linkActivated(list->cl_fLabel(), &QLabel::linkActivated);

    const QVector<QPoint> links = test::linkPoints(list->cl_fLabel());
    QCOMPARE(links.size(), 2);
    // The newest, missing one is on top: its click is ignored.
    QTest::mouseClick(list->cl_fLabel(), Qt::LeftButton, Qt::NoModifier, links.at(0));
    QCOMPARE(linkActivated.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(list->cl_fLabel(), Qt::LeftButton, Qt::NoModifier, links.at(1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toString(), there);

    // "Kapat" asks the hosting menu to close the panel.
    QSignalSpy close(&panel, &_cl_lastprojeler::cl_sPencereKapat);
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("pushButton_kapat")), Qt::LeftButton);
    QCOMPARE(close.count(), 1);
}

LUMERA_TEST_MAIN(TestLastProjeList)
#include "tst_lastprojelist.moc"
