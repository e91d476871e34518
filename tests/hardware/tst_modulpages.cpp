// Table pages of a module's settings area: which tag rows a tag page shows,
// the texts of Modbus master and Ethernet pages, the column fit of the
// Modbus page when its viewport changes, and pages built again after the
// settings grid was cleared under them.
#include "core/operandmanager.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/ethernettags.h"
#include "hardware/modbustablo.h"
#include "hardware/tablo.h"
#include "tests/hardware/fakecpu.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

using namespace lumera;
using namespace lumera::test;

namespace {

// Truncates after scaling. Several widths have to be converted one at a time before they are
// added, because a sum of truncated parts can be smaller than the truncated sum.
int scaledX(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleX(length));
}

// Shows one operation in English, as a translated user interface would.
class EnglishOperations : public QTranslator
{
public:
    // QTranslator calls itself empty until a catalogue is loaded. This one keeps its text in
    // translate(), so it has to deny being empty for Qt to report it as installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Comparing the end of the context accepts the class name with or without a namespace in
        // front of it.
        if (QByteArray(source) == "Yaz-IW" && (QByteArray(context).endsWith("_cl_modbustablo") ||
                                               QByteArray(context).endsWith("_cl_ethernettags")))
            return QStringLiteral("Write words");
        // A null string means "no translation", so Qt falls back to the source text. "Oku" and
        // "Eski" therefore appear unchanged.
        return QString();
    }
};

// A module shown in a settings area, as the configuration window holds it.
struct Page
{
    // The project comes first because the CPU is built on its manager. The destructor body deletes
    // the CPU before the members go, so manager, host and grid still exist at that moment.
    Project project;
    QWidget host;
    QGridLayout *grid = new QGridLayout(&host);
    FakeCpu *cpu = new FakeCpu(&project.manager);

    Page()
    {
        // Style sheet and revisions are set before the header is built. The sheet turns up again
        // at the front of the tag view's style, where tagPageRows looks for it.
        cpu->cl_vStilSayfasi = QStringLiteral("QWidget{}");
        cpu->cl_vRevizyonlar = QStringList{"HWR:R01 / SWR:V01", "HWR:R02 / SWR:V01"};
        cpu->cl_fBaslikSayfasi(cpu->cl_vModelEtiketi, grid);
        host.resize(1400, 900);
        host.show();
        // The first list of each kind gets the same eight captions, with widths of 20 to 27 before
        // scaling. They differ so that a column given its neighbour's width can be noticed.
        for (_cl_modbusmasterliste *list : {cpu->cl_vModbusListeleri[0], cpu->cl_vEthernetListeleri[0]}) {
            const char *captions[] = {"Cihaz", "Adres", "Tip", "PLC tag", "Durum", "İşlem", "Boy", "Aktif"};
            for (int c = 0; c < 8; ++c)
                list->cl_fEkle(QString::fromUtf8(captions[c]), 20 + c);
        }
    }
    ~Page() { delete cpu; }
};

// A tag table of six rows, the first its on/off row; rows 4 and 5 hidden.
_cl_tagtablo *switchedTable(FakeCpu *cpu, const QString &state)
{
    auto *table = new _cl_tagtablo;
    table->cl_fBaslikEkle("Açıklama");
    table->cl_fBaslikEkle("Etiket");
    table->cl_fBaslikEkle("Değer");
    table->cl_vOnek = "Exp";
    for (int i = 0; i < 6; ++i) {
        _cl_tagitem *row = table->cl_fSatirEkle();
        row->cl_vTemelAd = QStringLiteral("AI%1").arg(i);
        row->cl_fAdVarsayilan();
        // Row 2 has a two-line description whose second line is the longest text in the table.
        // tagPageHeader measures the vertical header against it.
        row->cl_vAciklama = i == 2 ? QStringLiteral("Analog giriş\nçok uzun ikinci satırı olan açıklama")
                                   : QStringLiteral("Kanal %1").arg(i);
        row->cl_vDeger = QString::number(i * 10);
        row->cl_vGorunur = i < 4;
    }
    table->cl_oSatirlar[0]->cl_vDurumSatiri = true;
    // Replaces the "0" the loop gave row 0. The page takes its state from here: "Aktif" shows the
    // visible rows, "Pasif" leaves just this one.
    table->cl_oSatirlar[0]->cl_vDeger = state;
    // Numbering comes after the rows exist and while they still bear their stems as names: slot 3
    // and number 2 turn AI0 into Exp03_AI0_02.
    table->cl_fNumaralandir(3, 2);
    // The table takes the next free place and raises the count, so right after this call it is
    // found at the count minus one.
    cpu->cl_vTagTablolari[cpu->cl_vTagTabloSayisi++] = table;
    return table;
}

// Reads display texts from top to bottom, so that one comparison covers the number of rows, their
// order and their contents.
QStringList column(const QStandardItemModel *model, int c)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, c).data().toString();
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a _data slot into the test of the same name,
// row by row. Tests that need a module build their own Page, so none depends on what another left
// behind.
class TestModulPages : public QObject
{
    Q_OBJECT

private slots:
    void tagPageRows_data();
    void tagPageRows();
    void tagPageHeader();
    void fittedWidths_data();
    void fittedWidths();
    void modbusPageFollowsViewport();
    void modbusPageTexts();
    void ethernetPageTexts();
    void pagesAfterGridCleared();
    void framesDeletedOnRequest();
};

void TestModulPages::tagPageRows_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("switched on: visible rows")
        << "Aktif" << QStringList{"Exp03_AI0_02", "Exp03_AI1_02", "Exp03_AI2_02", "Exp03_AI3_02"};
    QTest::newRow("switched off: the on/off row") << "Pasif" << QStringList{"Exp03_AI0_02"};
}

void TestModulPages::tagPageRows()
{
    QFETCH(QString, state);
    QFETCH(QStringList, names);
    Page page;
    _cl_tagtablo *table = switchedTable(page.cpu, state);
    // The page goes into grid row 4; 7 comes back below as the table number held by the delegate.
    page.cpu->cl_fTagTabloSayfasi(table, 4, 7);
    QTableView *view = page.cpu->cl_vTagTabloView;
    QVERIFY(view);
    QCOMPARE(page.grid->itemAtPosition(4, 0)->widget(), view);
    QCOMPARE(column(page.cpu->cl_vTagModel, 0), names);
    // The table has three captions, but its first column, the description, becomes the vertical
    // header. Model column 0 is therefore table column 1.
    QCOMPARE(page.cpu->cl_vTagModel->columnCount(), 2);
    QCOMPARE(page.cpu->cl_vTagModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Etiket"));
    QCOMPARE(page.cpu->cl_vTagModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Değer"));
    QCOMPARE(page.cpu->cl_vTagModel->headerData(0, Qt::Vertical).toString(), QStringLiteral("Kanal 0"));
    QCOMPARE(page.cpu->cl_vTagModel->index(0, 1).data().toString(), state);
    // The delegate edits this table and reports as this module.
    QCOMPARE(page.cpu->cl_vTagDelegate->cl_oTablo, table);
    QCOMPARE(page.cpu->cl_vTagDelegate->cl_vTabloNo, 7);
    QCOMPARE(view->itemDelegate(), page.cpu->cl_vTagDelegate);
    QCOMPARE(view->editTriggers(), QAbstractItemView::AllEditTriggers);
    // The two ends of the sheet are compared and the middle is left open. The module's own sheet
    // has to come first, because of two equally specific rules the later one wins.
    QVERIFY(
        view->styleSheet().startsWith("QWidget{} QTableView { font-family: \"Arial\"; font-size: 16px; } "));
    QVERIFY(view->styleSheet().endsWith(
        "  QLineEdit, QSpinBox, QDoubleSpinBox { font-family: \"Arial\"; font-size: 16px; } "));
    // Rows follow their contents: the vertical header sizes them.
    QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
}

void TestModulPages::tagPageHeader()
{
    Page page;
    _cl_tagtablo *table = switchedTable(page.cpu, "Aktif");
    // The on/off row is hidden too, although it reads "Aktif", so visibility alone decides that no
    // row is left.
    for (int i = 0; i < table->cl_vSatirSayisi; ++i)
        table->cl_oSatirlar[i]->cl_vGorunur = false;
    page.cpu->cl_fTagTabloSayfasi(table, 4, 0);
    // All rows hidden: an empty table with its captions.
    QCOMPARE(page.cpu->cl_vTagModel->rowCount(), 0);
    QCOMPARE(page.cpu->cl_vTagModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Değer"));
    // The header's revision chooser now offers the module's revisions.
    QCOMPARE(page.cpu->cl_vVersiyonCombo->count(), 2);
    QCOMPARE(page.cpu->cl_vVersiyonCombo->itemText(1), QStringLiteral("HWR:R02 / SWR:V01"));

    // The vertical header is as wide as the widest description line.
    table->cl_oSatirlar[2]->cl_vGorunur = true;
    // Building the page again picks up row 2, now the single visible row.
    page.cpu->cl_fTagTabloSayfasi(table, 4, 0);
    // This has to be the font the header measures with; another size or weight would shift the
    // expected width.
    QFont bold("Arial", 12);
    bold.setBold(true);
    const int widest = QFontMetrics(bold).horizontalAdvance("çok uzun ikinci satırı olan açıklama");
    // scaledX(30) is the floor; beyond it the width is the text plus a margin of scaledX(6).
    QCOMPARE(page.cpu->cl_vTagTabloView->verticalHeader()->width(), qMax(scaledX(30), widest + scaledX(6)));
}

// The free space is the viewport minus the sum of the listed widths. It is shared by column 3,
// column 4 and the last column, as far as the list has them; the others keep their widths.
void TestModulPages::fittedWidths_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("viewport");
    QTest::addColumn<QList<int>>("fitted");
    const QList<int> eight{10, 10, 10, 10, 10, 10, 10, 10};
    // 180 - 80 leaves 100, and 100 / 3 is 33 with 1 over. Columns 3 and 4 grow to 43, and the last
    // column takes the odd pixel as well and becomes 44.
    QTest::newRow("100 free over eight columns")
        << eight << 180 << QList<int>{10, 10, 10, 43, 43, 10, 10, 44};
    QTest::newRow("nothing free") << eight << 80 << eight;
    // The difference is -30 here and counts as nothing free: columns are not squeezed below their
    // listed widths.
    QTest::newRow("viewport narrower") << eight << 50 << eight;
    // Column 4 is also the last column, so two share: 151 - 50 is 101, each gets 50, and the odd
    // pixel is given to neither.
    QTest::newRow("five columns: halves, remainder unused")
        << QList<int>{10, 10, 10, 10, 10} << 151 << QList<int>{10, 10, 10, 60, 60};
    QTest::newRow("four columns: all to column 3")
        << QList<int>{10, 10, 10, 10} << 47 << QList<int>{10, 10, 10, 17};
    QTest::newRow("three columns: nothing stretches")
        << QList<int>{10, 10, 10} << 100 << QList<int>{10, 10, 10};
    QTest::newRow("no columns") << QList<int>{} << 100 << QList<int>{};
}

// The calculation is static and takes plain numbers, so it is tested without a widget and without
// screen scaling.
void TestModulPages::fittedWidths()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, viewport);
    QFETCH(QList<int>, fitted);
    QCOMPARE(_clmodulbase::cl_fFittedColumnWidths(widths, viewport), fitted);
}

// Checks the rule of fittedWidths on a live view, where the resizing of the host has to trigger
// the new fit by itself.
void TestModulPages::modbusPageFollowsViewport()
{
    Page page;
    page.cpu->addMasterRow(0, 1, "7", "Word", "Deger", "Deger_durum", "Oku", 1, "Deger_aktif");
    page.cpu->cl_fModbusTabloSayfasi(page.cpu->cl_vModbusListeleri[0], "COM1 Modbus master");
    QTableView *view = page.cpu->cl_vModbusTabloView;
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(&page.host));

    QList<int> listed;
    int sum = 0;
    for (int c = 0; c < 8; ++c) {
        // Each width is truncated on its own before it enters the sum, in line with whole-pixel
        // column widths.
        listed << scaledX(20 + c);
        sum += listed.last();
    }
    // The host first grows and then shrinks well below its first size, so columns that were
    // stretched must also give the space back.
    for (const int hostWidth : {1400, 1800, 600}) {
        page.host.resize(hostWidth, 900);
        // Lets pending resize and layout events run; without it the viewport could still have its
        // previous width.
        QCoreApplication::processEvents();
        const int free = qMax(0, view->viewport()->width() - sum);
        // With a viewport of width 0 the free space would be 0 too, and the checks below would say
        // nothing about stretching.
        QVERIFY(view->viewport()->width() > 0);
        for (int c : {0, 1, 2, 5, 6})
            QCOMPARE(view->columnWidth(c), listed.at(c));
        QCOMPARE(view->columnWidth(3) - listed.at(3), free / 3);
        QCOMPARE(view->columnWidth(4) - listed.at(4), free / 3);
        QCOMPARE(view->columnWidth(7) - listed.at(7), free / 3 + free % 3);
    }
}

void TestModulPages::modbusPageTexts()
{
    EnglishOperations english;
    QCoreApplication::installTranslator(&english);
    Page page;
    page.cpu->addMasterRow(0, 17, "40001", "Real", "Debi", "Debi_durum", "Yaz-IW", 2, "Debi_aktif");
    // The translator does not know "Eski", so this row shows that an operation without a
    // translation keeps its own text.
    page.cpu->addMasterRow(0, 3, "12", "Word", "Seviye", "Seviye_durum", "Eski", 1, "Seviye_aktif");
    page.cpu->cl_fModbusTabloSayfasi(page.cpu->cl_vModbusListeleri[0], "COM1 Modbus master");
    // The texts were put into the model while the page was built, so the checks below still find
    // the English one after the translator is gone.
    QCoreApplication::removeTranslator(&english);

    auto *frame = page.cpu->cl_vSlaveListe;
    QVERIFY(frame);
    QCOMPARE(page.grid->itemAtPosition(5, 2)->widget(), frame);
    QCOMPARE(frame->cl_oBaslik->text(), QStringLiteral("COM1 Modbus master"));
    // isVisibleTo() asks whether the button would show inside its frame, whether or not the frame
    // itself is on screen. The Ethernet page hides this button.
    QVERIFY(frame->pushButton_3->isVisibleTo(frame));
    const QStandardItemModel *model = page.cpu->cl_vModbusModel;
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 8);
    // Comparing with a QVariant of an int also pins the type: the model holds a number here, not
    // its text.
    QCOMPARE(model->index(0, 0).data(), QVariant(17));
    QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("Write words"));
    QCOMPARE(model->index(1, 5).data().toString(), QStringLiteral("Eski"));
    QCOMPARE(model->index(0, 6).data(), QVariant(2));
    QCOMPARE(column(model, 7), QStringList({"Debi_aktif", "Seviye_aktif"}));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("PLC tag"));
    // No header item is set, unlike on the Ethernet page, which numbers its rows from 0.
    QCOMPARE(model->verticalHeaderItem(0), nullptr);
    QCOMPARE(page.cpu->cl_vModbusDelegate->cl_oTablo, page.cpu->cl_vModbusListeleri[0]);
    // The fit hands out the last column's share itself; Qt's own stretching of that section would
    // override it.
    QVERIFY(!page.cpu->cl_vModbusTabloView->horizontalHeader()->stretchLastSection());
}

// The column order differs from the Modbus page: the first argument of addEthernetRow lands in the
// last column, the operation in column 4 and the length in column 5.
void TestModulPages::ethernetPageTexts()
{
    EnglishOperations english;
    QCoreApplication::installTranslator(&english);
    Page page;
    page.cpu->addEthernetRow(0, "4", "100", "Integer", "Uzak", "Uzak_durum", "Yaz-IW", 1, "Uzak_aktif");
    page.cpu->addEthernetRow(0, "5", "102", "Word", "Yakin", "Yakin_durum", "Oku", 3, "Yakin_aktif");
    page.cpu->cl_fEthernetTabloSayfasi(page.cpu->cl_vEthernetListeleri[0]);
    QCoreApplication::removeTranslator(&english);

    QVERIFY(!page.cpu->cl_vSlaveListe->pushButton_3->isVisibleTo(page.cpu->cl_vSlaveListe));
    const QStandardItemModel *model = page.cpu->cl_vEthernetModel;
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("1"));
    QCOMPARE(column(model, 0), QStringList({"100", "102"}));
    QCOMPARE(column(model, 4), QStringList({"Write words", "Oku"}));
    QCOMPARE(model->index(1, 5).data(), QVariant(3));
    QCOMPARE(column(model, 7), QStringList({"4", "5"}));
    QVERIFY(page.cpu->cl_vEthernetTabloView->horizontalHeader()->stretchLastSection());
    QCOMPARE(page.cpu->cl_vEthernetDelegate->cl_oTablo, page.cpu->cl_vEthernetListeleri[0]);
}

// The module keeps pointers to widgets that others can delete. They have to read null afterwards,
// or the next page would be built on dangling pointers.
void TestModulPages::pagesAfterGridCleared()
{
    Page page;
    page.cpu->cl_fModbusTabloSayfasi(page.cpu->cl_vModbusListeleri[0], "COM1");
    page.cpu->cl_fTagTabloSayfasi(switchedTable(page.cpu, "Aktif"), 4, 0);
    QVERIFY(page.cpu->cl_vTagTabloView);

    // Another module's header clears the grid under the pages: nothing of
    // them is used afterwards, and new pages build as usual.
    _clmodulbase::cl_fTabloTemizle(page.grid, 1);
    QCOMPARE(page.cpu->cl_vSlaveListe, nullptr);
    QCOMPARE(page.cpu->cl_vModbusTabloView, nullptr);
    QCOMPARE(page.cpu->cl_vTagTabloView, nullptr);
    QCOMPARE(page.cpu->cl_vVersiyonCombo, nullptr);
    // Page gave list 1 no captions, so this also builds a page from a list without columns.
    page.cpu->cl_fModbusTabloSayfasi(page.cpu->cl_vModbusListeleri[1], "COM2");
    QCOMPARE(page.cpu->cl_vSlaveListe->cl_oBaslik->text(), QStringLiteral("COM2"));
    page.cpu->cl_fTagTabloSayfasi(page.cpu->cl_vTagTablolari[page.cpu->cl_vTagTabloSayisi - 1], 4, 0);
    QVERIFY(page.cpu->cl_vTagTabloView);

    // A Modbus page replaces the previous frame.
    page.cpu->cl_fModbusTabloSayfasi(page.cpu->cl_vModbusListeleri[0], "COM1");
    // No events run between the build and this count, so a previous frame merely scheduled for
    // deletion would still be found.
    QCOMPARE(page.host.findChildren<_cl_ethernetslavetaglist *>().size(), 1);
}

void TestModulPages::framesDeletedOnRequest()
{
    Page page;
    page.cpu->cl_fEthernetTabloSayfasi(page.cpu->cl_vEthernetListeleri[0]);
    page.cpu->cl_fEthernetSlaveListeSil();
    QCOMPARE(page.cpu->cl_vSlaveListe, nullptr);
    QVERIFY(page.host.findChildren<_cl_ethernetslavetaglist *>().isEmpty());
    page.cpu->cl_fEthernetSlaveListeSil(); // nothing left to delete

    page.cpu->cl_fModbusTabloSayfasi(page.cpu->cl_vModbusListeleri[0], "COM1");
    // Besides the frame, this call has to drop the view and the delegate of the Modbus page, which
    // would otherwise point to deleted objects.
    page.cpu->cl_fEthernetSlaveListeSil2();
    QCOMPARE(page.cpu->cl_vModbusTabloView, nullptr);
    QCOMPARE(page.cpu->cl_vModbusDelegate, nullptr);
    page.cpu->cl_fModbusKolonlariSigdir(); // without a page: nothing
    QVERIFY(page.host.findChildren<_cl_ethernetslavetaglist *>().isEmpty());
}

// The moc output has to be included after this line because the Q_OBJECT class is declared in a
// .cpp file.
LUMERA_TEST_MAIN(TestModulPages)
#include "tst_modulpages.moc"
