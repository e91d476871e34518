// The project header record: the bytes of version 3 written by hand from the
// record's layout, and the older versions read into the fields they carry.
#include "core/lastprojectsitem.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>

using namespace lumera;

namespace {

// Builds a fresh stream for one value and returns its bytes, so that calls can be joined with +
// into a record. The cast keeps the bit pattern.
QByteArray u32(quint32 value)
{
    return test::ProjectStream().i32(qint32(value)).bytes;
}

QByteArray text(const QString &value)
{
    return test::ProjectStream().text(value).bytes;
}

QByteArray flag(bool value)
{
    return test::ProjectStream().flag(value).bytes;
}

// Version 1 items: name, path, author, creation, last save, count, password,
// notes, restore flag, device.
QByteArray version1Items()
{
    return text(QStringLiteral("Pompa")) + text(QStringLiteral("/p/Pompa.zpr")) +
           text(QStringLiteral("Ayşe")) + text(QStringLiteral("10:00:00 01/02/24")) +
           text(QStringLiteral("11:00:00 01/02/24")) + u32(7) + text(QStringLiteral("9382")) +
           text(QStringLiteral("not")) + flag(false) + text(QStringLiteral("00:11:22:33:44:55"));
}

// These items follow the version 1 items directly, with no marker between them. The values differ
// from the earlier ones, so a field read from the wrong place shows up in the comparison.
QByteArray version2Items()
{
    return flag(true) + text(QStringLiteral("kullanici")) + text(QStringLiteral("gizli")) +
           text(QStringLiteral("anahtar"));
}

// The record is passed by value: cl_fOku fills the local copy and the caller gets that copy back,
// with its own start unchanged. The result of the read goes to ok, which must not be null.
_clLastProjectsitem readFrom(const QByteArray &bytes, bool *ok, _clLastProjectsitem start = {})
{
    QDataStream in(bytes);
    *ok = start.cl_fOku(in);
    return start;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// with the same name, which then runs once for each row.
class TestLastProjectsItem : public QObject
{
    Q_OBJECT

private slots:
    // The fields get values that can be told apart, so a swapped pair of texts changes the bytes.
    // The expected side is built by hand: version number, version 1 items, version 2 items, then
    // the one flag that version 3 adds.
    void writesVersion3InItsOrder()
    {
        _clLastProjectsitem item;
        item.cl_vProjeAdi = QStringLiteral("Pompa");
        item.cl_vDosyaYolu = QStringLiteral("/p/Pompa.zpr");
        item.cl_vYazan = QStringLiteral("Ayşe");
        item.cl_vOlusturmaTarihi = QStringLiteral("10:00:00 01/02/24");
        item.cl_vRevizyonTarihi = QStringLiteral("11:00:00 01/02/24");
        item.cl_vRevizyonNo = 7;
        item.cl_vGeriYuklemeSifresi = QStringLiteral("9382");
        item.cl_vNotlar = QStringLiteral("not");
        item.cl_vGeriYuklemeAktif = false;
        item.cl_vBagliCihaz = QStringLiteral("00:11:22:33:44:55");
        item.cl_vPortalAktif = true;
        item.cl_vPortalKullanici = QStringLiteral("kullanici");
        item.cl_vPortalSifre = QStringLiteral("gizli");
        item.cl_vProjeAnahtari = QStringLiteral("anahtar");
        item.cl_vOrtamBayragi = true;

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        item.cl_fYaz(out);
        QCOMPARE(bytes, u32(3) + version1Items() + version2Items() + flag(true));
    }

    // The two bool columns serve twice: they say whether the version carries the field, and they
    // are the expected value of the flag itself, since the records store true for both.
    void readsEachVersion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("portalRead");
        QTest::addColumn<bool>("flagRead");
        QTest::newRow("v1") << (u32(1) + version1Items()) << false << false;
        QTest::newRow("v2") << (u32(2) + version1Items() + version2Items()) << true << false;
        QTest::newRow("v3") << (u32(3) + version1Items() + version2Items() + flag(true)) << true << true;
    }

    void readsEachVersion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, portalRead);
        QFETCH(bool, flagRead);
        _clLastProjectsitem start;
        // Set beforehand so that a field left alone can be told from one that was cleared: the v1
        // row must still show this text, while v2 and v3 must replace it.
        start.cl_vPortalKullanici = QStringLiteral("önceki");
        bool ok = false;
        const _clLastProjectsitem item = readFrom(bytes, &ok, start);
        QVERIFY(ok);
        QCOMPARE(item.cl_vProjeAdi, QStringLiteral("Pompa"));
        QCOMPARE(item.cl_vDosyaYolu, QStringLiteral("/p/Pompa.zpr"));
        QCOMPARE(item.cl_vYazan, QStringLiteral("Ayşe"));
        QCOMPARE(item.cl_vRevizyonNo, 7);
        QCOMPARE(item.cl_vGeriYuklemeAktif, false);
        QCOMPARE(item.cl_vBagliCihaz, QStringLiteral("00:11:22:33:44:55"));
        // Fields a version does not carry keep what the record held.
        QCOMPARE(item.cl_vPortalKullanici,
                 portalRead ? QStringLiteral("kullanici") : QStringLiteral("önceki"));
        QCOMPARE(item.cl_vPortalAktif, portalRead);
        QCOMPARE(item.cl_vOrtamBayragi, flagRead);
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("version 4") << (u32(4) + version1Items());
        // A complete set of version 1 items follows, so the number itself has to cause the
        // refusal.
        QTest::newRow("version 0") << (u32(0) + version1Items());
        // Version 3 promises the portal items and a last flag, but the bytes end after the device
        // text.
        QTest::newRow("cut short") << (u32(3) + version1Items());
        QTest::newRow("empty") << QByteArray();
    }

    void refusesWhatItCannotRead()
    {
        QFETCH(QByteArray, bytes);
        _clLastProjectsitem start;
        start.cl_vProjeAdi = QStringLiteral("eski");
        // Starts as true, so the false checked below must come from the read.
        bool ok = true;
        const _clLastProjectsitem item = readFrom(bytes, &ok, start);
        QVERIFY(!ok);
        // A failed read must leave the record as it was. In the cut short row the new name is
        // already in the bytes before they run out, yet the old one has to survive.
        QCOMPARE(item.cl_vProjeAdi, QStringLiteral("eski"));
    }
};

LUMERA_TEST_MAIN_CORE(TestLastProjectsItem)
#include "tst_lastprojectsitem.moc"
