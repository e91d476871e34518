// The screen designer's section of the project stream, read as a project tab
// reads it (the designer made on request). A section read whole is drawn as
// the panel's SVG pictures, and what it writes reads back whole and writes
// the same bytes again.
#include "hmi/designersection.h"
#include "core/globalenv.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/operandset.h"
#include "hmi/hmidialogs.h"
#include "hmi/scenewidget.h"

#include <QDataStream>
#include <QFile>

#include <memory>

using namespace lumera;

namespace {

fuzz::OperandSet *project = nullptr;

// Answers every question at once: nothing read may wait for a person.
class QuietDialogs : public HmiDialogs
{
public:
    QColor askColor(const QColor &) override { return QColor(); }
    QString askOpenFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    void showMessage(QWidget *, const QString &, const QString &) override {}
};
QuietDialogs dialogs;

std::unique_ptr<SceneWidget> newDesigner()
{
    auto designer = std::make_unique<SceneWidget>(128, 160, 2.0f, &project->manager,
                                                  cl_oGlobalEnv->cl_fDataTypeRangeMap());
    designer->services().setDialogs(&dialogs);
    return designer;
}

QByteArray sectionOf(const SceneWidget *designer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    DesignerSection::write(out, designer);
    return bytes;
}

DesignerSection::ReadResult read(const QByteArray &bytes, std::unique_ptr<SceneWidget> &made, bool *atEnd)
{
    QDataStream in(bytes);
    QString message;
    const DesignerSection::ReadResult result = DesignerSection::read(
        in,
        [&made] {
            made = newDesigner();
            return made.get();
        },
        &message);
    *atEnd = in.atEnd();
    return result;
}

// The hex fixture of the designer's tests: digits with '#' comments.
QByteArray hexFixture(const QString &path)
{
    QByteArray digits;
    for (const QByteArray &line : fuzz::cl_fReadSourceFile(path).split('\n')) {
        const int comment = line.indexOf('#');
        digits += (comment >= 0 ? line.left(comment) : line).simplified().replace(' ', "");
    }
    return QByteArray::fromHex(digits);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::OperandSet;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    fuzz::cl_fWriteSeed(QStringLiteral("fixture"),
                        hexFixture(QStringLiteral("tests/fixtures/hmi/designer_section.hex")));
    fuzz::cl_fWriteSeed(QStringLiteral("none"), sectionOf(nullptr));
    // Every element kind on two pages, one group, the libraries filled.
    std::unique_ptr<SceneWidget> designer = newDesigner();
    designer->addScene(QStringLiteral("Ana Ekran"));
    designer->services().languages.setLanguage(1, QStringLiteral("English"));
    designer->services().fonts.setFont(0, QStringLiteral("Normal"), QStringLiteral("DejaVu Sans"),
                                       QStringLiteral("Book"), 12);
    designer->createLine();
    designer->createRect();
    designer->polygonSides = 6;
    designer->createPoly();
    designer->createText();
    designer->createVDisplay();
    designer->addScene(QStringLiteral("Ayar"));
    designer->setCurrentScene(1);
    designer->createRect();
    designer->createText();
    fuzz::cl_fWriteSeed(QStringLiteral("kinds"), sectionOf(designer.get()));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<SceneWidget> designer;
    bool atEnd = false;
    if (read(fuzz::cl_fBytes(data, size), designer, &atEnd) != DesignerSection::ReadResult::Loaded)
        return 0;
    designer->toSvg();

    const QByteArray written = sectionOf(designer.get());
    std::unique_ptr<SceneWidget> again;
    fuzz::cl_fRequire(read(written, again, &atEnd) == DesignerSection::ReadResult::Loaded);
    fuzz::cl_fRequire(atEnd);
    fuzz::cl_fRequire(again->pages.size() == designer->pages.size());
    fuzz::cl_fRequire(sectionOf(again.get()) == written);
    return 0;
}
