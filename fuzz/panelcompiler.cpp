// The panel compiler over whatever a project's bags hold: a panel screen with
// objects of the kinds the input's first line names (on the shipped command
// library), every property the compiler reads set from the input's further
// lines in a fixed order, then compiled. Besides crashes, what reaches the C
// tables must keep their shape: no text, number or name of a bag may end a
// string literal, add a column or name anything but a member of the variable
// block.
#include "core/commandlibrary.h"
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/offlinelayerhost.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QVector>

#include <memory>

using namespace lumera;

namespace {

// Library commands of the panel objects, picked by the first line's digits.
const int kCommands[] = {140, 141, 142, 143, 144, 145, 146, 147, 150};

// What the compiler reads of an object's bag, in the order the input's
// lines fill them (a key the object lacks takes no line).
const QStringList kKeys = [] {
    // A key's place here decides which input line sets it, so moving or inserting one changes what
    // existing inputs mean, and the rows in seed() must follow.
    QStringList keys{"Tablo_sirano",
                     "Pozisyon_x",
                     "Pozisyon_y",
                     "Boyut_en",
                     "Boyut_boy",
                     "Doldurma_tip",
                     "Doldurma_renk",
                     "Font_tip",
                     "Font_renk",
                     "Yazı_text",
                     "Adres_değişken",
                     "Format_Takı ön",
                     "Format_Takı arka",
                     "Format_tamsayı adedi",
                     "Format_ondalık adedi",
                     "Format_tamsayı 0 doldur",
                     "Değişim_miktar",
                     "Değişim_minimum",
                     "Değişim_maximum",
                     "Dosya_Pathimaj",
                     "Dosya_0 imajı",
                     "Dosya_1 imajı",
                     "Font_hiza",
                     "Buton_butonindex",
                     "Fonksiyon_sayfa"};
    // Adds ten keys at the end, "Mesajlar_0 değeri" to "Mesajlar_9 değeri".
    for (int i = 0; i < 10; ++i)
        keys << QStringLiteral("Mesajlar_%1 değeri").arg(i);
    return keys;
}();
const QStringList kPageKeys{"Sayfa_başlık", "Doldurma_renk", "Sayfa_başlık görünür"};

// Built once and shared by all inputs. The members stand in order of need: the host gets pointers
// to the library and the manager, and the manager one to the slots, so in destruction the host
// goes first and the slots last.
struct Project
{
    // The slots get their full size here because the manager holds the bare data() pointer, and a
    // later resize could move the array away from under it.
    Project() : slotArray(cl_vOperandSlotCount, nullptr)
    {
        operands = std::make_unique<_cl_operandManager>(slotArray.data());
        _cl_commandLibraryReader reader(&library);
        reader.cl_vFilePath = fuzz::cl_fSourceFile(QStringLiteral("data/PLCData/clib_genel.xml"));
        reader.cl_vLanguageCode = QStringLiteral("tr");
        reader.cl_fKomutKutuphanesiAyarOku();
        reader.cl_fKomutKutuphanesiOku(operands.get(), 13, nullptr);
        host = std::make_unique<_cl_offlineLayerHost>(&library, operands.get());
        const auto operand = [this](const char *name, const char *type, const char *system) {
            _cl_operandDataDeger record;
            record.cl_vName = QString::fromUtf8(name);
            record.cl_vDataType = QString::fromUtf8(type);
            record.cl_vSystemName = QString::fromUtf8(system);
            operands->cl_fAddOrUpdateOperand(&record);
        };
        operand("Seviye", "Integer", "");
        operand("Sicaklik", "Real", "");
        operand("Lamba", "Bit", "");
        operand("Kelime", "Word", "");
        operand("giris", "Bit", "mem->IP[2]");
        operand("Durum", "Integer", "");
        operand("Sabit", "Sbt", "");
        // A name that would close the call early if it reached the table unchanged:
        // MEM_GETADDR(a)+(b) does not match kAddress, which wants a plain identifier there.
        operand("a)+(b", "Integer", "");
        // Ekran0 stands twice on purpose of the lookup by screen name, which thus meets a
        // duplicate.
        operands->cl_vEkranListesi = QStringList{"Ekran0", "Ekran1", "Ekran0"};

        // Pictures below the project folder and in the image library.
        const QString data = cl_oGlobalEnv->cl_vAppDataPath;
        // The folders come first, as neither QImage::save nor QFile creates a missing one. The
        // paths are joined without a separator, so the data path has to end in a slash.
        QDir().mkpath(data + QStringLiteral("proje/resim"));
        QDir().mkpath(data + QStringLiteral("scada_data/lib/pompa"));
        projectFile = data + QStringLiteral("proje/demo.zpr");
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        picture.save(data + QStringLiteral("proje/resim/pompa.png"));
        picture.save(data + QStringLiteral("scada_data/lib/pompa/Pompa motoru.png"));
        QFile svg(data + QStringLiteral("proje/resim/vana.svg"));
        if (svg.open(QIODevice::WriteOnly))
            svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"2\" "
                      "height=\"4\" fill=\"#00ff00\"/></svg>\n");
    }

    QVector<_cl_operandDataDeger *> slotArray;
    _cl_commandLibrary library;
    std::unique_ptr<_cl_operandManager> operands;
    QString projectFile; // the pictures below the project folder lie beside it
    std::unique_ptr<_cl_offlineLayerHost> host;
};

Project *project = nullptr;

// The shapes the tables allow.
const QString kString = QStringLiteral("\"(?:[^\"\\\\\\n\\r]|\\\\.)*\"");
// Takes 12, -3, 12.5, .5 and 1e3. The words nan and inf do not match, so a value that is not
// finite fails the row.
const QString kNumber = QStringLiteral("[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?");
const QString kText = QStringLiteral("(?:NULL|%1)").arg(kString);
const QString kAddress = QStringLiteral(
    "(?:MEM_GETADDR\\([A-Za-z_][A-Za-z0-9_]*(?:\\[[A-Za-z0-9_]+\\])?\\)|"
    "MEM_GETADDRHMI\\([A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*(?:\\[[A-Za-z0-9_]+\\])?\\)|"
    "\\(U32\\)[0-9]+)");
const QString kCell = QStringLiteral("(?:%1|\\(U32\\)0)").arg(kNumber);
// The pattern is anchored at both ends and spells out each column, so a value that brings its own
// comma outside a string fails. The parts put in for %1 to %4 keep their alternatives inside
// groups, without which a bar would split the whole pattern.
const QRegularExpression
    kObjectRow(QStringLiteral("^\\{[0-9]+,OBJ_[A-Z_]+,(?:0|cf_[UIF][0-9]+),-?[0-9]+,-?[0-9]+,%1,%1,[01],"
                              "(?:0|0x[0-9a-f]{6}),(?:0|0x[0-9a-f]{6}),\\(U32\\)[0-3],%2,\\t?%2,%2,%2,\\t?%3,"
                              "\\(U32\\)(?:0|statik_img_table|table_[0-9]+(?:_[0-9]+)?),%4,%4,%4,?\\},$")
                   .arg(kNumber, kText, kAddress, kCell));
const QRegularExpression kPageRow(QStringLiteral("^\\{[0-9]+,%1,0x[0-9a-f]{6}, (?:SHOW_TASKBAR|NULL),\\{ "
                                                 "(?:-?[0-9]+,){6} -1, -1, -1, -1, -1, -1 \\} \\},$")
                                      .arg(kString));
// Searched for anywhere in a row, but the quotes belong to the pattern: some literal must be one
// conversion and nothing else, such as "%03d" or "%5.1f".
const QRegularExpression kFormat(QStringLiteral("\"%0?(?:[0-9]*d|[0-9]+\\.[0-9]*f)\""));
// Text as it stands between the quotes of a literal. A lone backslash at the end fails too, since
// it would escape the closing quote.
const QRegularExpression kContent(QStringLiteral("^(?:[^\"\\\\\\n\\r]|\\\\.)*$"));
const QRegularExpression
    kTableHead(QStringLiteral("^static const char \\* const table_[0-9]+(?:_[0-9]+)?\\[\\]=\\{$"));

// The seed: the values of the panel block's fixture screen, one object of
// every kind that draws.
QByteArray seed()
{
    // Eight digits for the eight rows below; 5, which is command 145, is left out.
    QStringList lines{"01234678"};
    // A row holds one value for each key its object has, in kKeys order. One value too many or too
    // few would shift all the lines after it.
    const QList<QStringList> objects = {
        {"1", "2", "0", "40", "18", "Yok", "#ffffff", "Font1", "#000000", "Fırın \"1\""},
        {"2", "10", "40", "40", "18", "Yok", "#ffffff", "Font2", "#ffffff", "Seviye", "T=", " C", "3", "0",
         "0"},
        {"3", "10", "40", "40", "18", "Yok", "#ffffff", "Font2", "#ffffff", "Seviye", "T=", " C", "3", "0",
         "0", "1", "0", "150"},
        {"4", "0", "140", "100", "12.5", "Tam", "#ff8000"},
        {"5", "90", "70", "31", "31", "Yok", "#000000"},
        {"6", "60", "120", "64", "32", "<DATAPATH>/pompa/Pompa motoru.png"},
        {"7", "90", "20", "32", "32", "giris", "<PROJEPATH>resim/pompa.png", "<PROJEPATH>resim/vana.svg"},
        {"8", "4", "100", "40", "18", "Tam", "#ffffff", "Font1", "#000000", "Durum", "1", "AÇIK", "KAPALI"}};
    for (const QStringList &values : objects)
        lines += values;
    // The three page values, in kPageKeys order, come after the last object.
    lines << "Sıcaklık"
          << "#c0c0c0"
          << "1";
    return lines.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    if (!fuzz::cl_fSeedFolder().isEmpty()) {
        fuzz::cl_fWriteSeed(QStringLiteral("screen"), seed());
        fuzz::cl_fSeedsWritten();
    }
    project = new Project;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = QString::fromUtf8(fuzz::cl_fBytes(data, size)).split(QLatin1Char('\n'));
    int next = 1;
    // Gives the next line, or returns false at the end and leaves value and next alone, so the
    // remaining properties keep what they had. An empty line still counts as a value.
    const auto take = [&lines, &next](QString *value) {
        if (next >= lines.size())
            return false;
        *value = lines.at(next++);
        return true;
    };

    _cl_layer screen(project->operands.get(), project->host.get(), _cl_layer::cl_fDefaultSceneRect(31));
    screen.cl_vPageType = _cl_layer::PagePanel;
    screen.cl_vName = QStringLiteral("Ekran1");
    // The check of the findings at the end expects this number in each of them.
    screen.cl_vPageNumber = 7;
    screen.cl_fSetLAyerProperties(-1);
    // At most twelve characters are looked at, which bounds the objects of one input. Other
    // characters than digits use up a place but make no object: "1a2" gives two.
    const QString kinds = lines.value(0).left(12);
    for (const QChar kind : kinds) {
        if (!kind.isDigit())
            continue;
        // The remainder keeps the index within the nine commands, so digit 9 picks 140 again, like
        // 0.
        _cl_object *object = screen.cl_fCreateObject(kCommands[kind.digitValue() % 9], QPointF(100, 50));
        if (!object || !object->cl_vProperties)
            continue;
        for (const QString &key : kKeys) {
            QString value;
            // The property is looked up before take() runs; the other way round, a key the object
            // lacks would use up a line.
            if (object->cl_vProperties->cl_fProperty(key) && take(&value))
                object->cl_vProperties->cl_fSetValue(key, value);
        }
    }
    for (const QString &key : kPageKeys) {
        QString value;
        if (take(&value))
            screen.cl_vPageProperties->cl_fSetValue(key, value);
    }

    _cl_hmicompiler compiler(project->operands.get(), project->projectFile);
    // The second argument follows from the lines used and stays between 0 and 129: the seed, with
    // all its 88 lines taken, gives 88, and 131 would give 1.
    compiler.cl_fCompilePage(&screen, next % 130);
    fuzz::cl_fRequire(kPageRow.match(compiler.cl_fPageRow()).hasMatch());
    for (const QString &row : compiler.cl_fRows()) {
        fuzz::cl_fRequire(kObjectRow.match(row).hasMatch());
        // Only rows of this kind must carry a number format; kObjectRow alone would accept any
        // string in its text columns.
        if (row.contains(QLatin1String("OBJ_VARIABLE")))
            fuzz::cl_fRequire(kFormat.match(row).hasMatch());
    }
    const _cl_panelResources &resources = compiler.cl_fResources();
    for (auto it = resources.cl_vImageMap.cbegin(); it != resources.cl_vImageMap.cend(); ++it) {
        fuzz::cl_fRequire(kTableHead.match(it.key()).hasMatch());
        // An entry with flag 1 is checked as stored, the others as cl_fC1254Text turns them out.
        for (const _cl_panelImageEntry &entry : it.value())
            fuzz::cl_fRequire(kContent
                        .match(entry.cl_vFlag == 1 ? entry.cl_vFileName
                                                   : _cl_hmicompiler::cl_fC1254Text(entry.cl_vFileName))
                        .hasMatch());
    }
    for (const _cl_panelImageEntry &entry : resources.cl_vImages)
        fuzz::cl_fRequire(kContent.match(_cl_hmicompiler::cl_fC1254Text(entry.cl_vFileName)).hasMatch());
    for (const auto &finding : compiler.cl_fErrors())
        fuzz::cl_fRequire(finding.cl_vKind == 2 && finding.cl_vPage == 7);
    // Checked both ways: a flag without a finding fails just as a finding without the flag does.
    fuzz::cl_fRequire(compiler.cl_fErrorFlag() == !compiler.cl_fErrors().isEmpty());
    return 0;
}
