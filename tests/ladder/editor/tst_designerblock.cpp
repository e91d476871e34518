// The panel designer's block of the project file as the editor writes and
// reads it: the window is asked for a designer only when the block has one,
// the designer comes back whole, and a block of another version, of an
// element kind this program does not know or cut short refuses the project
// with its message.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hmi/designersection.h"
#include "hmi/numberproperty.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/valuedisplay.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// Writes the block with DesignerSection::write, the way to get reference bytes for a designer. The
// tests search the project file for exactly these bytes, so the stream settings here have to give
// the same form as the editor's.
QByteArray sectionOf(const SceneWidget *designer)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    DesignerSection::write(stream, designer);
    return bytes;
}

// A file that cannot be opened gives an empty array, and the searches for a block in it then fail.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper; the test records the failure but the caller goes on. The
// file is closed when `file` goes out of scope, so the bytes can be read back after the call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A project tab's answer to the editor: it makes the designer when asked.
struct DesignerWindow
{
    explicit DesignerWindow(EditorProject &project) : project(project)
    {
        // The connection is direct, so make() has finished and the editor has its designer when
        // the signal returns to the code that emitted it.
        QObject::connect(project.cl_vEditor, &_cl_editor::cl_fCreateHMI, [this] { make(); });
    }
    ~DesignerWindow() { delete designer; }
    SceneWidget *make()
    {
        // Only the first request makes a designer; later ones get the same one, so a test may call
        // make() itself before the editor asks.
        if (!designer) {
            // The designer works on the project's own operands, which is why an element read from
            // a file can point to the very object that cl_fFindOperand() returns.
            designer =
                new SceneWidget(128, 160, 2.0f, project.cl_vOperands, cl_oGlobalEnv->cl_fDataTypeRangeMap());
            project.cl_vEditor->cl_fSetPanelDesigner(designer);
        }
        return designer;
    }
    // Only a reference is kept, so the project has to be declared before the window and outlive
    // it.
    EditorProject &project;
    SceneWidget *designer = nullptr;
};

} // namespace

class TestDesignerBlock : public QObject
{
    Q_OBJECT

    // A saved project whose designer has two screens and a text.
    QString savedProject(EditorProject &project, QByteArray *section)
    {
        // The order matters: the designer is filled and attached first, and cl_fYeniProje() then
        // writes it into the new file. An empty path tells the caller that this failed.
        DesignerWindow window(project);
        SceneWidget *designer = window.make();
        designer->addScene(QStringLiteral("Ana Ekran"));
        // Created while "Ana Ekran" is the only screen, so the text lands on the first page, where
        // the reading test counts one element.
        designer->createText();
        designer->addScene(QStringLiteral("Ekran1"));
        // The first page names the second screen, so the round trip also covers an attribute that
        // refers to another screen.
        designer->pages.first()->setAttribute(1, QStringLiteral("Ekran1"));
        designer->services().languages.setLanguage(0, QStringLiteral("Türkçe"));
        const QString path = project.path(QStringLiteral("Ekranli.zpr"));
        if (!project.cl_vEditor->cl_fYeniProje(path))
            return QString();
        *section = sectionOf(designer);
        // The designer is deleted with `window` on return, so the editor has to let go of it
        // first.
        project.cl_vEditor->cl_fSetPanelDesigner(nullptr);
        return path;
    }

private slots:
    void aProjectWithADesignerComesBack()
    {
        // The writer's folder holds the file while the reader opens it.
        QByteArray section;
        EditorProject writer;
        const QString path = savedProject(writer, &section);
        QVERIFY(!path.isEmpty());
        QVERIFY(readFile(path).contains(section));
        EditorProject reader;
        DesignerWindow window(reader);
        // The spies are set up before the file is read, as they count only signals sent after
        // their creation.
        QSignalSpy asked(reader.cl_vEditor, &_cl_editor::cl_fCreateHMI);
        QSignalSpy loaded(reader.cl_vEditor, &_cl_editor::cl_fHMILoaded);
        // value(0) gives an empty pair when there was no warning, so building the message is
        // possible in either case.
        QVERIFY2(reader.cl_vEditor->cl_fProjeOku(path), qPrintable(reader.cl_vWarnings.value(0).first));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(loaded.count(), 1);
        QVERIFY(window.designer);
        QCOMPARE(window.designer->sceneNames(), (QStringList{"Ana Ekran", "Ekran1"}));
        QCOMPARE(window.designer->pages.first()->countElements(), 1);
        QCOMPARE(window.designer->pages.first()->attribute(1), QStringLiteral("Ekran1"));
        // Comparing the written bytes also covers what the checks above do not name, such as the
        // language set in savedProject().
        QCOMPARE(sectionOf(window.designer), section);

        // Saved again, the block is the same.
        const QString again = reader.path(QStringLiteral("Tekrar.zpr"));
        QVERIFY(reader.cl_vEditor->cl_fProjeKaydetDosya(again));
        QVERIFY(readFile(again).contains(section));
    }

    void aProjectWithoutADesignerAsksForNone()
    {
        EditorProject writer;
        const QString path = writer.path(QStringLiteral("Yalin.zpr"));
        QVERIFY(writer.cl_vEditor->cl_fYeniProje(path));
        // The block of a project without a designer: version 1, then a zero byte where a block
        // with a designer has 01. The spaces are skipped by fromHex().
        QVERIFY(readFile(path).contains(QByteArray::fromHex("00000001 00")));
        EditorProject reader;
        DesignerWindow window(reader);
        QSignalSpy asked(reader.cl_vEditor, &_cl_editor::cl_fCreateHMI);
        QVERIFY(reader.cl_vEditor->cl_fProjeOku(path));
        QCOMPARE(asked.count(), 0);
        QVERIFY(!window.designer);
    }

    // The sample project shipped beside the program opens with its screens.
    void theShippedSampleOpens()
    {
        // Its CPU is read by the class the program makes for it.
        cpusiniflari::kaydet();
        EditorProject reader;
        // The sample is opened from a copy in the project's own folder, which leaves the shipped
        // file alone.
        const QString copy = reader.path(QStringLiteral("PanelOrnegi.zpr"));
        QVERIFY(
            QFile::copy(QCoreApplication::applicationDirPath() + "/sample_projects/PanelOrnegi.zpr", copy));
        DesignerWindow window(reader);
        QVERIFY2(reader.cl_vEditor->cl_fProjeOku(copy), qPrintable(reader.cl_vWarnings.value(0).first));
        QVERIFY(window.designer);
        QCOMPARE(window.designer->sceneNames(), (QStringList{"Ana Ekran", "Ekran1"}));
        QCOMPARE(window.designer->pages.at(0)->countElements(), 4);
        QCOMPARE(window.designer->pages.at(1)->countElements(), 3);
        QCOMPARE(window.designer->pages.at(0)->attribute(1), QStringLiteral("Ekran1"));
        QCOMPARE(window.designer->services().fonts.names(), (QStringList{"Normal", "Büyük"}));
        QCOMPARE(window.designer->services().languages.names(), (QStringList{"Türkçe", "English"}));
        const QList<Element *> elements = window.designer->pages.at(0)->elementsBottomUp();
        const auto *value = qobject_cast<const ValueDisplay *>(elements.at(2));
        QVERIFY(value);
        // The same pointer is expected, not just the same name: the element has to be bound to the
        // reader's own operand.
        QCOMPARE(value->numberProperty->operand,
                 reader.cl_vOperands->cl_fFindOperand(QStringLiteral("Sicaklik")));
        // Two null pointers would also compare equal, so the operand itself is checked as well.
        QVERIFY(value->numberProperty->operand);
        const QString saved = reader.path(QStringLiteral("Tekrar.zpr"));
        QVERIFY(reader.cl_vEditor->cl_fProjeKaydetDosya(saved));
        // A third project reads what the second one saved, which shows that the editor accepts its
        // own output for the sample.
        EditorProject third;
        DesignerWindow thirdWindow(third);
        QVERIFY2(third.cl_vEditor->cl_fProjeOku(saved), qPrintable(third.cl_vWarnings.value(0).first));
    }

    void refusedBlocks_data()
    {
        // `newer` picks the message expected: true for a block from a later program, false for a
        // damaged one.
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("newer");

        const QByteArray libraries = QByteArray::fromHex("00000000 00000000 00000000");
        const QByteArray page =
            ProjectStream()
                .i32(1)
                .text(QStringLiteral("Ana Ekran"))
                .i32(0)
                .i32(0)
                .i32(0)
                .i32(0) // x, y as doubles (0.0)
                .bytes +
            QByteArray::fromHex("4060000000000000 4064000000000000 00 00000014 00000014 00000005 "
                                "00000000");
        // Only the version differs from a block this program writes, 2 in place of 1.
        QTest::newRow("a newer block version") << QByteArray::fromHex("00000002 01") + libraries << true;
        // The version is the known one here, so the refusal has to come from the element kind, and
        // still with the message for a newer program.
        QTest::newRow("an element kind this program does not know")
            << QByteArray::fromHex("00000001 01") + libraries + page +
                   QByteArray::fromHex("00000001 00000009")
            << true;
        QTest::newRow("cut short inside the libraries")
            << QByteArray::fromHex("00000001 01 00000003") << false;
    }

    void refusedBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, newer);

        QByteArray section;
        EditorProject writer;
        const QString path = savedProject(writer, &section);
        // The designer's block replaced, and the file's checksum made again.
        QByteArray bytes = readFile(path);
        // The 20 bytes at the end are the old trailer. It is taken off because trailer() appends a
        // new one; with a stale checksum the file could be refused for that and the block never be
        // reached.
        bytes.chop(4 + 16);
        const int at = bytes.indexOf(section);
        // indexOf() gives -1 when the section is not found, and 0 would mean that nothing stands
        // before it; neither fits a project file.
        QVERIFY(at > 0);
        // The new block may be shorter or longer than the old one, and what follows it moves
        // along.
        bytes.replace(at, section.size(), block);
        ProjectStream stream;
        stream.bytes = bytes;
        writeFile(path, stream.trailer().bytes);
        const QByteArray before = readFile(path);

        EditorProject reader;
        DesignerWindow window(reader);
        QSignalSpy loaded(reader.cl_vEditor, &_cl_editor::cl_fHMILoaded);
        QVERIFY(!reader.cl_vEditor->cl_fProjeOku(path));
        // The loaded signal must not be sent for a refused block, even if a designer was already
        // asked for.
        QCOMPARE(loaded.count(), 0);
        const QString message = newer ? SceneWidget::newerVersionMessage() : SceneWidget::damagedMessage();
        QVERIFY2(reader.warned(message, 1), qPrintable(reader.cl_vWarnings.value(0).first));
        // No pages may stay behind from the parts of the file that were read before the refusal.
        QVERIFY(reader.cl_vEditor->cl_oLayerList.isEmpty());
        // A refused project is left on disk byte for byte as it was.
        QCOMPARE(readFile(path), before);
    }
};

LUMERA_TEST_MAIN(TestDesignerBlock)
#include "tst_designerblock.moc"
