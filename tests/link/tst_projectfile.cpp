// The project copy kept in the controller, against the simulated controller
// on 127.0.0.22 (console and project data port), through a broker on
// 127.0.0.23 and over USB serial: the protect password, storing the copy,
// restoring it (and the files listed beside it) and every way a restore fails.

#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QSignalSpy>

using namespace lumera;
using lumera::test::LinkedController;

namespace {
const QString address = QStringLiteral("127.0.0.22");
const QString broker = QStringLiteral("127.0.0.23");

// A saved project as the editor hands it over: compressed at level 9 and
// filled up with zero bytes to whole words.
QByteArray projectBytes(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * i + 3 * i) & 0xff);
    return data;
}

QByteArray compressed(const QByteArray &project)
{
    QByteArray bytes = qCompress(project, 9);
    if (bytes.size() % 4)
        bytes.append(QByteArray(4 - bytes.size() % 4, '\0'));
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The serial console ends a command's reply when no line came for its line
// gap (500 ms, the first line included), and XMODEM waits for blocks by
// time: at a shortened time scale a busy machine makes gaps inside a reply,
// and even at the real times a loaded test machine can keep the simulated
// controller from answering within one gap. Over USB the link's times are
// doubled here.
void useLongTimesOver(int linkType)
{
    if (linkType == 3)
        LinkSettings::cl_fSetTimeScale(2.0);
}

bool hasFinal(const QSignalSpy &events, const QList<int> &finals)
{
    for (int code : test::cl_fStatusCodes(events))
        if (finals.contains(code))
            return true;
    return false;
}
} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void protectPassword_data();
    void protectPassword();
    void storeAndRestore_data();
    void storeAndRestore();
    void restoreFailures_data();
    void restoreFailures();
    void listedNamesStayInTheFolder();
    void listedFilesReplaceOnlyWhenTheUserSaysSo_data();
    void listedFilesReplaceOnlyWhenTheUserSaysSo();
    void listingWithoutTheCopy();
    void throughTheBroker();

private:
    // Stores the data as the project copy; returns the events.
    QList<int> store(LinkedController &controller, const QByteArray &data, const QString &password);
    QList<int> restore(LinkedController &controller, const QString &target, const QString &password);
};

void TestProjectFile::init()
{
    LinkSettings::cl_fSetTimeScale(0.25);
}

void TestProjectFile::cleanup()
{
    LinkSettings::cl_fSetTimeScale(1.0);
    LinkSettings::cl_fSetProtectPassword(QStringLiteral("519Tav_q"));
}

QList<int> TestProjectFile::store(LinkedController &controller, const QByteArray &data,
                                  const QString &password)
{
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    controller.device().cl_fDownloadProjectFile(data, password);
    // The bound only keeps a lost event from hanging the test.
    test::cl_fWaitUntil([&] { return hasFinal(events, {12, 15}); }, 120000);
    return test::cl_fOutcomeCodes(events);
}

QList<int> TestProjectFile::restore(LinkedController &controller, const QString &target,
                                    const QString &password)
{
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    controller.device().cl_fUploadProjectFile(target, password);
    test::cl_fWaitUntil([&] { return hasFinal(events, {16, 17, 18, 19, 47}); }, 120000);
    return test::cl_fOutcomeCodes(events);
}

void TestProjectFile::protectPassword_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("sent");
    QTest::newRow("none: the factory value, eight characters") << QString() << QString() << "519Tav_q";
    QTest::newRow("three characters and five tildes") << QString() << "abc"
                                                      << "abc~~~~~";
    QTest::newRow("ten characters unchanged") << QString() << "abcdefghij"
                                              << "abcdefghij";
    QTest::newRow("none, with another setting") << "zz" << QString() << "zz~~~~~~";
}

void TestProjectFile::protectPassword()
{
    QFETCH(QString, setting);
    QFETCH(QString, given);
    QFETCH(QString, sent);
    if (!setting.isEmpty())
        LinkSettings::cl_fSetProtectPassword(setting);
    QCOMPARE(_cl_DeviceObject::cl_fProtectPasswordText(given), sent);

    // A store without a restore password is told about.
    _cl_DeviceObject device;
    QSignalSpy warnings(&device, &_cl_DeviceObject::cl_sUyarMesaj);
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_vLinkType = 0;
    device.cl_fDownloadProjectFile(QByteArray(8, 'x'), given);
    QCOMPARE(warnings.count(), given.isEmpty() ? 1 : 0);
    // Without a console nothing could be stored.
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{15});
    QVERIFY(!device.cl_vBusy);
}

void TestProjectFile::storeAndRestore_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("eraseInOnePiece"); // the erase messages come together
    QTest::newRow("network") << 0 << "abc" << false;
    QTest::newRow("network, default password") << 0 << "" << false;
    QTest::newRow("network, erase messages in one piece") << 0 << "abc" << true;
    QTest::newRow("USB serial") << 3 << "secret12" << false;
}

void TestProjectFile::storeAndRestore()
{
    QFETCH(int, linkType);
    QFETCH(QString, password);
    QFETCH(bool, eraseInOnePiece);
    useLongTimesOver(linkType);
    LinkedController controller(linkType, address);
    QVERIFY(controller.cl_fStart());
    if (eraseInOnePiece) {
        controller.peer().cl_fControl(QStringLiteral("eraseonepiece 1"));
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok eraseonepiece")).isEmpty());
    }
    const QByteArray project = projectBytes(7000);
    const QByteArray data = compressed(project);

    const QList<int> stored = store(controller, data, password);
    QCOMPARE(stored.last(), 12);
    QVERIFY(!stored.contains(15));
    QVERIFY(!controller.device().cl_vBusy);
    QCOMPARE(controller.device().cl_vTransferKind, 2);
    const QString padded = _cl_DeviceObject::cl_fProtectPasswordText(password);
    test::SimctlPeer &peer = controller.peer();
    if (linkType == 0) {
        // The announcement on the console, the erase reported, the bytes on
        // the project port once the area is erased.
        QVERIFY(stored.contains(13));
        QVERIFY(stored.indexOf(13) < stored.indexOf(11));
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp filecopy enable %1 %2 %3")
                                    .arg(data.size())
                                    .arg(_cl_DeviceObject::cl_fCrc32(data))
                                    .arg(padded)),
                 1);
        QCOMPARE(peer.cl_fCount(QStringLiteral("upload connected")), 1);
        QCOMPARE(peer.cl_fCount(QStringLiteral("download connected")), 0);
    } else {
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx serial passwd -u %1").arg(padded)), 1);
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx serial xsendfile ladderfile.dat %1").arg(data.size())), 1);
    }
    const QByteArray kept = fileBytes(peer.cl_fOutDir() + QStringLiteral("/ladderfile.dat"));
    QCOMPARE(kept, data);
    QCOMPARE(qUncompress(kept), project);

    QTemporaryDir folder;
    const QString target = folder.path() + QStringLiteral("/restored.zpr");
    const QList<int> restored = restore(controller, target, password);
    QCOMPARE(restored.first(), 20);
    QCOMPARE(restored.last(), 17);
    QCOMPARE(fileBytes(target), project);
    QCOMPARE(controller.device().cl_vReceivePercent, 100);
    QVERIFY(!controller.device().cl_vBusy);
    QVERIFY(!controller.device().cl_oDataPort);
}

void TestProjectFile::restoreFailures_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("kept"); // what the controller keeps: project, noise or nothing
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("targetWritable");
    QTest::addColumn<int>("code");
    for (int linkType : {0, 3}) {
        const char *link = linkType == 0 ? "network" : "USB serial";
        QTest::addRow("%s: wrong password", link) << linkType << "project"
                                                  << "wrong" << true << 47;
        QTest::addRow("%s: nothing kept", link) << linkType << ""
                                                << "abc" << true << 16;
        QTest::addRow("%s: not decompressible", link) << linkType << "noise"
                                                      << "abc" << true << 19;
        QTest::addRow("%s: target not writable", link) << linkType << "project"
                                                       << "abc" << false << 18;
        QTest::addRow("%s: password that cannot go into a line", link) << linkType << "project"
                                                                       << "a b" << true << 47;
    }
}

// A failed restore reports its code and leaves the file that was there.
void TestProjectFile::restoreFailures()
{
    QFETCH(int, linkType);
    QFETCH(QString, kept);
    QFETCH(QString, password);
    QFETCH(bool, targetWritable);
    QFETCH(int, code);
    useLongTimesOver(linkType);
    LinkedController controller(linkType, address);
    QVERIFY(controller.cl_fStart());
    if (kept == QLatin1String("project"))
        QCOMPARE(store(controller, compressed(projectBytes(3000)), QStringLiteral("abc")).last(), 12);
    else if (kept == QLatin1String("noise")) {
        // A copy the controller damaged: stored whole, then its bytes turned
        // to noise in the controller (the program stores only copies that
        // unpack).
        QCOMPARE(store(controller, compressed(projectBytes(3000)), QStringLiteral("abc")).last(), 12);
        controller.peer().cl_fControl(QStringLiteral("file ladderfile.dat ") +
                                      QString::fromLatin1(projectBytes(3000).toHex()));
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok file")).isEmpty());
    }

    QTemporaryDir folder;
    const QString target = targetWritable ? folder.path() + QStringLiteral("/project.zpr")
                                          : folder.path() + QStringLiteral("/missing/project.zpr");
    const QByteArray before("the project as it was");
    if (targetWritable) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const QList<int> events = restore(controller, target, password);
    QCOMPARE(events.last(), code);
    QCOMPARE(events.count(code), 1);
    QVERIFY(!events.contains(17));
    if (targetWritable)
        QCOMPARE(fileBytes(target), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             targetWritable ? QStringList{"project.zpr"} : QStringList());
    QVERIFY(!controller.device().cl_vBusy);
}

// The files listed beside the copy are restored into the target's folder
// under their last path element only.
void TestProjectFile::listedNamesStayInTheFolder()
{
    useLongTimesOver(3);
    LinkedController controller(3, address);
    QVERIFY(controller.cl_fStart());
    const QByteArray project = projectBytes(2500);
    QCOMPARE(store(controller, compressed(project), QStringLiteral("abc")).last(), 12);
    controller.peer().cl_fControl(QStringLiteral("file ../evil 0102030405"));
    controller.peer().cl_fControl(QStringLiteral("file img/logo.bin ") +
                                  QString::fromLatin1(projectBytes(300).toHex()));
    controller.peer().cl_fControl(QStringLiteral("file restored.zpr 6666"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok file")).isEmpty());

    QTemporaryDir outer;
    QVERIFY(QDir(outer.path()).mkdir(QStringLiteral("inner")));
    const QString folder = outer.path() + QStringLiteral("/inner");
    const QString target = folder + QStringLiteral("/restored.zpr");
    const QList<int> events = restore(controller, target, QStringLiteral("abc"));
    QCOMPARE(events.last(), 17);
    // The progress total is the sum of the listed sizes.
    QCOMPARE(controller.device().cl_vUploadSize, compressed(project).size() + 5 + 300 + 2);

    QCOMPARE(fileBytes(target), project);
    QCOMPARE(fileBytes(folder + QStringLiteral("/evil")), QByteArray::fromHex("0102030405"));
    QCOMPARE(fileBytes(folder + QStringLiteral("/logo.bin")), projectBytes(300));
    QVERIFY(!QFile::exists(outer.path() + QStringLiteral("/evil")));
    QCOMPARE(
        QDir(folder).entryList(QDir::Files),
        (QStringList{QStringLiteral("evil"), QStringLiteral("logo.bin"), QStringLiteral("restored.zpr")}));
    // Asked for under the controller's own names; the one named like the
    // restored project is not fetched over it.
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile ../evil")), 1);
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile img/logo.bin")), 1);
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile restored.zpr")), 0);
}

void TestProjectFile::listedFilesReplaceOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<int>("answer"); // -1: nobody to ask, 0: "no", 1: "yes"
    QTest::newRow("nobody to ask") << -1;
    QTest::newRow("no") << 0;
    QTest::newRow("yes") << 1;
}

// A listed file that would replace one beside the project is asked about,
// once for all of them and before anything is fetched; a file that is not
// there yet is not asked about. Without a yes nothing is written, the project
// neither, and the reason says so.
void TestProjectFile::listedFilesReplaceOnlyWhenTheUserSaysSo()
{
    QFETCH(int, answer);
    useLongTimesOver(3);
    LinkedController controller(3, address);
    QVERIFY(controller.cl_fStart());
    const QByteArray project = projectBytes(2500);
    QCOMPARE(store(controller, compressed(project), QStringLiteral("abc")).last(), 12);
    controller.peer().cl_fControl(QStringLiteral("file logo32_32.bmp 424d0102"));
    controller.peer().cl_fControl(QStringLiteral("file yeni16_16.bmp 424d0304"));
    for (int i = 0; i < 2; ++i)
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok file")).isEmpty());

    QTemporaryDir folder;
    const QString target = folder.path() + QStringLiteral("/restored.zpr");
    const QString logo = folder.path() + QStringLiteral("/logo32_32.bmp");
    const QString yeni = folder.path() + QStringLiteral("/yeni16_16.bmp");
    {
        QFile file(logo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own picture");
    }
    _cl_DeviceObject &device = controller.device();
    QList<QStringList> asked;
    if (answer >= 0) {
        device.cl_vReplaceQuestion = [&](const QStringList &names) {
            // Nothing of the upload is fetched before the answer.
            asked.append(names);
            return answer == 1 && controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile")) == 0;
        };
    }
    const QList<int> events = restore(controller, target, QStringLiteral("abc"));
    QCOMPARE(asked,
             answer >= 0 ? QList<QStringList>{{QDir::toNativeSeparators(logo)}} : QList<QStringList>{});
    if (answer == 1) {
        QCOMPARE(events.last(), 17);
        QCOMPARE(fileBytes(target), project);
        QCOMPARE(fileBytes(logo), QByteArray::fromHex("424d0102"));
        QCOMPARE(fileBytes(yeni), QByteArray::fromHex("424d0304"));
        QCOMPARE(device.cl_vUploadedFiles, (QStringList{logo, yeni}));
        return;
    }
    QCOMPARE(events.last(), 16);
    QCOMPARE(device.cl_vFailureReason,
             QStringLiteral("Var olan dosyaların yerine yazılmadı; hiçbir dosya yazılmadı."));
    QCOMPARE(fileBytes(logo), QByteArray("the user's own picture"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("logo32_32.bmp")});
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile")), 0);
    QVERIFY(device.cl_vUploadedFiles.isEmpty());
    QVERIFY(!device.cl_vBusy);
}

void TestProjectFile::listingWithoutTheCopy()
{
    useLongTimesOver(3);
    LinkedController controller(3, address);
    QVERIFY(controller.cl_fStart());
    controller.peer().cl_fControl(QStringLiteral("file other.bin 0102"));
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok file")).isEmpty());
    QTemporaryDir folder;
    QCOMPARE(restore(controller, folder.path() + QStringLiteral("/p.zpr"), QStringLiteral("abc")),
             (QList<int>{20, 16}));
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx serial xrecvfile")), 0);
}

void TestProjectFile::throughTheBroker()
{
    LinkSettings::cl_fSetTimeScale(0.1);
    for (const QString firmware : {QStringLiteral("476"), QStringLiteral("477")}) {
        LinkedController controller(2, address, broker);
        QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), firmware}));
        const QByteArray project = projectBytes(1500);
        QCOMPARE(store(controller, compressed(project), QStringLiteral("abc")), (QList<int>{11, 12}));
        QCOMPARE(qUncompress(fileBytes(controller.peer().cl_fOutDir() + QStringLiteral("/ladderfile.dat"))),
                 project);
        QVERIFY(!controller.device().cl_vBusy);
        // The broker link carries no restore, and says so.
        QTemporaryDir folder;
        QCOMPARE(restore(controller, folder.path() + QStringLiteral("/p.zpr"), QStringLiteral("abc")),
                 QList<int>{16});
    }
}

LUMERA_TEST_MAIN_CORE(TestProjectFile)
#include "tst_projectfile.moc"
