// The designer's libraries and their windows: the colour table, font records
// and font files, the font window, the language window and its renumbering,
// the name delegate, and the image records.

#include "core/boundedfile.h"
#include "core/refusalnote.h"
#include "hmi/combodelegate.h"
#include "hmi/designerservices.h"
#include "hmi/fontlibraryform.h"
#include "hmi/hmicolortable.h"
#include "hmi/languagelibraryform.h"
#include "hmi/textdelegate.h"
#include "tests/hmi/hmitestsupport.h"
#include "tests/support/boundedchild.h"
#include "tests/support/catalogue.h"
#include "tests/support/hostilefiles.h"

#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// Far beyond a font's bound; laid as a hole, it costs no disk.
const qint64 kLargeFont = BoundedFile::cl_fBound(BoundedFile::Kind::Font) + 8 * 1024 * 1024;

// Writes font records in the layout FontLibrary::read() expects: the count, then name, family,
// style, size and path for each. The order of the fields is the format, so a change in the library
// has to be followed here.
QByteArray streamOfFonts(const QList<HmiFontRecord> &records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The count is cast because the size type of a list differs in width between Qt versions, and
    // the stream would differ with it.
    stream << qint32(records.size());
    for (const HmiFontRecord &record : records)
        stream << record.name << record.family << record.style << record.size << record.filePath;
    return bytes;
}

QList<HmiLanguageRecord> languagesOf(const LanguageLibrary &library)
{
    return library.languages();
}

// Finds a child widget by class and object name, at any depth. When there is none it warns with
// the name and returns null, so the log tells which widget was renamed before the caller's use of
// it fails.
template <typename T> T *part(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

} // namespace

namespace lumera {
// Stands in the record's own namespace, where argument-dependent lookup finds it from inside the
// list comparison that QCOMPARE makes.
bool operator==(const HmiLanguageRecord &a, const HmiLanguageRecord &b)
{
    return a.id == b.id && a.name == b.name;
}
} // namespace lumera

namespace QTest {
// Lets a failed list comparison print the records that differ. QTest frees the text with delete[],
// which is why it is made by qstrdup.
template <> char *toString(const HmiLanguageRecord &record)
{
    return qstrdup(qPrintable(QStringLiteral("{%1, %2}").arg(record.id).arg(record.name)));
}
} // namespace QTest

// Covers each library from two sides: directly, by streams and setters, and through its window, by
// clicks and typed text. A window works on its own table and hands the rows to the library when it
// closes, so the window tests edit, close and only then look at the library. Each test builds its
// own libraries.
class TestLibraries : public QObject
{
    Q_OBJECT

    FakeDialogs cl_vDialogs;

private slots:
    // Elements store some colours as row numbers of this table, so the count, the order and the
    // spelling of its names are all fixed here.
    void colourTable()
    {
        const HmiColorTable &table = HmiColorTable::instance();
        QCOMPARE(table.count(), 24);
        QCOMPARE(table.at(0).label, QStringLiteral("Siyah"));
        QCOMPARE(table.at(0).name, QStringLiteral("black"));
        QCOMPARE(table.at(23).label, QStringLiteral("Sarı"));
        // Names are matched exactly as stored: this entry is "meganta", and asking for the macro
        // of "magenta" below gives an empty string.
        QCOMPARE(table.at(20).name, QStringLiteral("meganta"));
        QCOMPARE(table.macroOf(QStringLiteral("lightred")), QStringLiteral("GUI_LIGHTRED"));
        QCOMPARE(table.macroOf(QStringLiteral("magenta")), QString());
        QCOMPARE(table.labelOf(QStringLiteral("nothing")), QString());
        QStringList names;
        for (const HmiColorTable::Entry &entry : table.entries())
            names << entry.name;
        // The entries stand in alphabetical order of their names. A new colour in the middle would
        // shift the numbers of those after it.
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        // Every colour of the table paints as itself, none falls back to black.
        for (const QString &name : names) {
            // Validity alone is not enough, since the fallback black is a valid colour too; hence
            // the second check, which leaves out the one entry that really is black.
            QVERIFY2(HmiColorTable::colorOf(name).isValid(), qPrintable(name));
            if (name != QLatin1String("black"))
                QVERIFY2(HmiColorTable::colorOf(name) != QColor(Qt::black), qPrintable(name));
        }
        // Besides the table's names, a colour written as #rrggbb is accepted.
        QCOMPARE(HmiColorTable::colorOf(QStringLiteral("#123456")), QColor(0x12, 0x34, 0x56));
    }

    // Two records may use one file. Each record leads to a registration, but the family is listed
    // once, so a chooser does not offer it twice.
    void aFontFileReadTwiceRegistersItsFamiliesOnce()
    {
        DesignerServices services;
        const QString file = dejaVuSansFile();
        const QByteArray bytes =
            streamOfFonts({HmiFontRecord{QStringLiteral("A"), QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("Book"), 10, file},
                           HmiFontRecord{QStringLiteral("B"), QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("Book"), 14, file}});
        QDataStream stream(bytes);
        QVERIFY(services.fonts.read(stream));
        QCOMPARE(services.fonts.registrations().size(), 2);
        QCOMPARE(services.fonts.families(), QStringList{"DejaVu Sans"});
        QCOMPARE(services.fonts.fileOfFamily(QStringLiteral("DejaVu Sans")), file);
        QCOMPARE(services.fonts.names(), (QStringList{"A", "B"}));
        QVERIFY(services.fonts.styles(QStringLiteral("DejaVu Sans")).contains(QStringLiteral("Book")));
        QVERIFY(!services.fonts.sizes(QStringLiteral("DejaVu Sans"), QStringLiteral("Book")).isEmpty());

        // Reading again replaces the records and keeps the families.
        QDataStream again(
            streamOfFonts({HmiFontRecord{QStringLiteral("C"), QString(), QString(), 8, QString()}}));
        // A record with empty family, style and path is read without failure: having no file is
        // not an error.
        QVERIFY(services.fonts.read(again));
        QCOMPARE(services.fonts.names(), QStringList{"C"});
        // The new records mention no font file, yet the family loaded by the first read is still
        // there.
        QCOMPARE(services.fonts.families(), QStringList{"DejaVu Sans"});
    }

    // "Twice" is stored at 5 and at 1, and the search gives the lowest index, 1. A name that is
    // not there gives -1.
    void fontRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("first of two of one name") << "Twice" << 1;
        QTest::newRow("unique") << "Once" << 3;
        QTest::newRow("none") << "Nowhere" << -1;
    }

    void fontRecords()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        FontLibrary fonts;
        // The indices are neither consecutive nor set in ascending order, so the result cannot
        // depend on the order of the calls.
        fonts.setFont(3, QStringLiteral("Once"), QStringLiteral("Unknown"), QStringLiteral("Book"), 9);
        fonts.setFont(5, QStringLiteral("Twice"), QString(), QString(), 9);
        fonts.setFont(1, QStringLiteral("Twice"), QString(), QString(), 9);
        QCOMPARE(fonts.indexOf(name), index);
        // A family that was never loaded gives no file; a lookup stores nothing.
        QCOMPARE(fonts.font(3).filePath, QString());
        // Asking for an index that is not held gives a blank record.
        QCOMPARE(fonts.font(7).name, QString());
        // Counted after the lookups above, so a lookup that inserted an entry for 7 would show up
        // as a fourth name.
        QCOMPARE(fonts.names().size(), 3);
    }

    // The first column is either a keyword for a file the test lays itself or a path used as it
    // stands. The reasons fall into two groups: things that are no ordinary file or are too large
    // are turned away by what they are, and ordinary files without a font in them with "yazı tipi
    // değil".
    void onlyRegularFontFilesAreRead_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("reason");
        const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
        QTest::newRow("a font") << "font" << true << QString();
        QTest::newRow("a device") << "/dev/zero" << false << notAFile;
        QTest::newRow(cl_fHostileName(Hostile::DeviceLink)) << "device link" << false << notAFile;
        QTest::newRow(cl_fHostileName(Hostile::Pipe)) << "pipe" << false << notAFile;
        QTest::newRow(cl_fHostileName(Hostile::Folder)) << "folder" << false << "bir klasör, dosya değil";
        QTest::newRow(cl_fHostileName(Hostile::Garbage)) << "garbage" << false << "yazı tipi değil";
        QTest::newRow(cl_fHostileName(Hostile::Empty)) << "empty" << false << "yazı tipi değil";
        // The expected message is put together from the same bound and size functions the code
        // uses, so changing the bound does not break this row.
        QTest::newRow(cl_fHostileName(Hostile::Large))
            << "large" << false
            << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
                   .arg(BoundedFile::cl_fSizeText(kLargeFont),
                        BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::Font)));
        QTest::newRow("missing") << "/no/such/font.ttf" << false << "böyle bir dosya yok";
        QTest::newRow("no font inside") << "/etc/hostname" << false << "yazı tipi değil";
    }

    // A font file is handed to the font database only as a regular file
    // within a font's bound; anything else is refused with its reason, in a
    // child of bounded memory and time the test waits for.
    void onlyRegularFontFilesAreRead()
    {
        QFETCH(QString, what);
        QFETCH(bool, loaded);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QString path = what;
        const QMap<QString, Hostile> hostile{{QStringLiteral("device link"), Hostile::DeviceLink},
                                             {QStringLiteral("pipe"), Hostile::Pipe},
                                             {QStringLiteral("folder"), Hostile::Folder},
                                             {QStringLiteral("garbage"), Hostile::Garbage},
                                             {QStringLiteral("empty"), Hostile::Empty},
                                             {QStringLiteral("large"), Hostile::Large}};
        // The keyword "font" stands for the real font file, a key of the map for a file laid in
        // the temporary folder, and anything else is already a path.
        if (what == QLatin1String("font")) {
            path = dejaVuSansFile();
        } else if (hostile.contains(what)) {
            // The name ends in .ttf whatever is laid there, so a refusal comes from the file
            // itself and not from its ending.
            path = folder.filePath(QStringLiteral("Yazi.ttf"));
            QFile font(dejaVuSansFile());
            QVERIFY(font.open(QIODevice::ReadOnly));
            QVERIFY(cl_fLayHostile(hostile.value(what), path, font.read(4096), kLargeFont));
        }
        // Run apart from the test because a faulty read might never end: opening a pipe without a
        // writer blocks, and /dev/zero has no end. The child's only answer is the bytes the
        // function returns.
        BoundedChild child(
            [&] {
                FontLibrary fonts;
                QString why;
                const bool read = fonts.loadFontFile(path, &why);
                // Gives for example "0|none|yazı tipi değil" or "1|families|". Families and reason
                // go in with a single arg call, so a percent sign in one is not taken as a place
                // for the other.
                return QStringLiteral("%1|%2|%3")
                    .arg(read)
                    .arg(fonts.families().isEmpty() ? QStringLiteral("none") : QStringLiteral("families"),
                         why)
                    .toUtf8();
            },
            256, 60);
        // Waits with the event loop running until the child has ended, whether by itself or by its
        // limits.
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
        // Must be checked before the output is read; if the child was stopped, the message says
        // how it ended.
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringLiteral("%1|%2|%3").arg(loaded).arg(loaded ? "families" : "none", reason));
    }

    // The font chooser speaks the interface's language, its title and its
    // filter alike.
    void fontChooserSpeaksTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::newRow("Turkish") << false << "Yazı tipi yükle"
                                 << "Yazı tipi dosyaları (*.fnt *.ttf *.otf)";
        QTest::newRow("English") << true << "Load a font"
                                 << "Font files (*.fnt *.ttf *.otf)";
    }

    // The expected lists hold exactly one entry, so the click must open the chooser once, with
    // both title and filter translated.
    void fontChooserSpeaksTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        // Made before the form, so that its texts are already English when it is built. Being
        // declared first it is destroyed last, after the form is gone.
        std::unique_ptr<test::EnglishInstalled> catalogue;
        if (english) {
            catalogue = std::make_unique<test::EnglishInstalled>();
            QVERIFY(catalogue->isLoaded());
        }
        // A separate set of dialogs for each row, so that it has recorded only this one request.
        FakeDialogs dialogs;
        DesignerServices services;
        services.setDialogs(&dialogs);
        FontLibraryForm form(&services);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(part<QToolButton>(&form, "loadButton"), Qt::LeftButton);
        QCOMPARE(dialogs.askedTitles, QStringList{title});
        QCOMPARE(dialogs.askedFilters, QStringList{filter});
    }

    // Goes through a whole life of the font window: refused and loaded files, edited rows,
    // closing, and a second window over the stored records.
    void fontWindow()
    {
        DesignerServices services;
        // The shared dialogs are used by this test alone; the counts below start from none, and
        // another test using them would shift these.
        services.setDialogs(&cl_vDialogs);
        auto *form = new FontLibraryForm(&services);
        form->show();
        QCOMPARE(form->windowTitle(), QStringLiteral("Yazı Tipi Kütüphanesi"));
        QTableWidget *table = part<QTableWidget>(form, "tableWidget");
        QCOMPARE(table->columnCount(), 4);
        QTest::mouseClick(part<QToolButton>(form, "addButton"), Qt::LeftButton);
        // With no font loaded there is nothing to offer, so the button adds no row. The same
        // button does add one after the load below.
        QCOMPARE(table->rowCount(), 0);

        // A file that is no font is refused with a message; a TrueType font is
        // offered and loaded, and a row for it appears.
        cl_vDialogs.files << QStringLiteral("/etc/hostname") << dejaVuSansFile();
        QTest::mouseClick(part<QToolButton>(form, "loadButton"), Qt::LeftButton);
        QCOMPARE(cl_vDialogs.askedFilters.first(), QStringLiteral("Yazı tipi dosyaları (*.fnt *.ttf *.otf)"));
        QCOMPARE(cl_vDialogs.messages.size(), 1);
        QCOMPARE(table->rowCount(), 0);
        QTest::mouseClick(part<QToolButton>(form, "loadButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Font"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("DejaVu Sans"));
        // Remembered rather than written out, since the style offered first depends on the font
        // file.
        const QString style = table->item(0, 2)->text();
        QVERIFY(!style.isEmpty());
        QTest::mouseClick(part<QToolButton>(form, "addButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        // Only the top row is renamed; the other keeps the name "Font" that new rows get, so the
        // two can be told apart in the library.
        table->item(0, 0)->setText(QStringLiteral("Başlık"));
        table->item(0, 3)->setText(QStringLiteral("24"));

        // Nothing reaches the library before the window closes.
        QVERIFY(services.fonts.isEmpty());
        // The spy has to exist before the window closes, or the signal would go uncounted.
        QSignalSpy closed(form, &FontLibraryForm::widgetClosed);
        QVERIFY(form->close());
        QCOMPARE(closed.count(), 1);
        // The rows become records from the top down, row 0 at index 0.
        QCOMPARE(services.fonts.names(), (QStringList{"Başlık", "Font"}));
        const HmiFontRecord top = services.fonts.font(0);
        QCOMPARE(top.family, QStringLiteral("DejaVu Sans"));
        QCOMPARE(top.style, style);
        QCOMPARE(top.size, 24);
        // The columns show name, family, style and size but no path; the stored record still names
        // the file its family was loaded from.
        QCOMPARE(top.filePath, dejaVuSansFile());

        // Opened again, the window shows the records; removing one and
        // closing numbers the rest from 0.
        auto *again = new FontLibraryForm(&services);
        again->show();
        QCOMPARE(part<QTableWidget>(again, "tableWidget")->rowCount(), 2);
        QCOMPARE(part<QTableWidget>(again, "tableWidget")->item(1, 0)->text(), QStringLiteral("Font"));
        // Makes a cell in the third column current, to show that the whole row is removed
        // whichever of its cells is chosen.
        part<QTableWidget>(again, "tableWidget")->setCurrentCell(0, 2);
        QTest::mouseClick(part<QToolButton>(again, "removeButton"), Qt::LeftButton);
        again->close();
        QCOMPARE(services.fonts.names(), QStringList{"Font"});
        // "Font" had index 1; with the row above it gone it moves up to 0, leaving no gap.
        QCOMPARE(services.fonts.indexOf(QStringLiteral("Font")), 0);
    }

    // Whatever is added or removed, closing numbers the languages from 0 in row order. With
    // "English" removed, "Deutsch" goes from 2 to 1.
    void languageWindow_data()
    {
        QTest::addColumn<QList<int>>("removedRows");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("no edits") << QList<int>{} << 0 << QStringList{"Türkçe", "English", "Deutsch"};
        QTest::newRow("the middle one removed") << QList<int>{1} << 0 << QStringList{"Türkçe", "Deutsch"};
        // Both rows are named by their places before the removal. Taking row 0 out first moves the
        // others up, so the window must not reuse the old number 2.
        QTest::newRow("two removed") << QList<int>{0, 2} << 0 << QStringList{"English"};
        // The new row goes on top and pushes the others down, so "Türkçe" changes from 0 to 1. Its
        // name ends in 3, the number of rows there were before.
        QTest::newRow("one added on top")
            << QList<int>{} << 1 << QStringList{"Dil3", "Türkçe", "English", "Deutsch"};
    }

    void languageWindow()
    {
        QFETCH(QList<int>, removedRows);
        QFETCH(int, added);
        QFETCH(QStringList, names);

        LanguageLibrary library;
        library.setLanguage(0, QStringLiteral("Türkçe"));
        library.setLanguage(1, QStringLiteral("English"));
        library.setLanguage(2, QStringLiteral("Deutsch"));
        auto *form = new LanguageLibraryForm(&library);
        form->show();
        QCOMPARE(form->windowTitle(), QStringLiteral("Dil Kütüphanesi"));
        QTableWidget *table = part<QTableWidget>(form, "tableWidget");
        QCOMPARE(table->rowCount(), 3);
        for (int i = 0; i < added; ++i)
            QTest::mouseClick(part<QToolButton>(form, "addButton"), Qt::LeftButton);
        // Removing works on the selection, so whatever the clicks on add left selected is cleared
        // first.
        table->clearSelection();
        // Adds one cell of each row to the selection without clearing the ones before it, so
        // several rows are removed with one click.
        for (int row : removedRows)
            table->selectionModel()->select(table->model()->index(row, 0), QItemSelectionModel::Select);
        if (!removedRows.isEmpty())
            QTest::mouseClick(part<QToolButton>(form, "removeButton"), Qt::LeftButton);
        QSignalSpy closed(form, &LanguageLibraryForm::widgetClosed);
        form->close();
        QCOMPARE(closed.count(), 1);
        // The expected ids are simply the places in the list, which states the renumbering without
        // repeating how the window does it.
        QList<HmiLanguageRecord> expected;
        for (int i = 0; i < names.size(); ++i)
            expected << HmiLanguageRecord{i, names.at(i)};
        QCOMPARE(languagesOf(library), expected);
    }

    // A language name typed into a row: another row's name is refused
    // under the cell with the reason, the row keeps its name and the cell
    // opens again with what was typed.
    void aNameTakenByAnotherRowIsRefusedAtTheCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another row's name")
            << 0 << "English"
            << "Türkçe"
            << "\"English\" başka bir satırda var; her satırın adı başka olmalıdır.";
        // Confirming a name without changing it must pass, so the search for a duplicate has to
        // leave out the row being edited.
        QTest::newRow("its own name again") << 1 << "English"
                                            << "English"
                                            << "";
        QTest::newRow("a new name") << 0 << "Deutsch"
                                    << "Deutsch"
                                    << "";
    }

    // Types into the cell's real editor, so that the check is reached the way a user reaches it,
    // when the editor hands over its text.
    void aNameTakenByAnotherRowIsRefusedAtTheCell()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, reason);

        LanguageLibrary library;
        library.setLanguage(0, QStringLiteral("Türkçe"));
        library.setLanguage(1, QStringLiteral("English"));
        QScopedPointer<LanguageLibraryForm> form(new LanguageLibraryForm(&library));
        // The scoped pointer owns the form, so the form must not delete itself as well when it
        // closes.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.data()));
        QTableWidget *table = part<QTableWidget>(form.data(), "tableWidget");
        const QModelIndex index = table->model()->index(row, 0);
        table->setCurrentIndex(index);
        table->edit(index);
        // While a cell is being edited, indexWidget() returns its editor.
        auto *line = qobject_cast<QLineEdit *>(table->indexWidget(index));
        QVERIFY(line);
        // With everything selected the first key replaces the old name instead of adding to it.
        line->selectAll();
        QTest::keyClicks(line, typed);
        // Tab ends the editing and hands the text over. The editor may be gone after this, so line
        // is not used again.
        QTest::keyClick(line, Qt::Key_Tab);
        QCOMPARE(table->item(row, 0)->text(), stored);
        if (!reason.isEmpty()) {
            // The note and the reopened editor may come only after further events, so both are
            // waited for, while the stored name above has to be right at once.
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(table), reason);
            QTRY_VERIFY(qobject_cast<QLineEdit *>(table->indexWidget(index)));
            // The editor is fetched again because the reopened one need not be the widget typed
            // into before.
            QCOMPARE(qobject_cast<QLineEdit *>(table->indexWidget(index))->text(), typed);
        }
    }

    // The delegate holds two lists side by side: the cell shows and stores the label, such as
    // "Sağ", while the signals carry the value at the same place, "Right".
    void comboDelegateCarriesItemData()
    {
        ComboDelegate delegate({QStringLiteral("Sol"), QStringLiteral("Sağ")},
                               {QStringLiteral("Left"), QStringLiteral("Right")});
        QTableWidget table(1, 1);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Sağ")));
        // The table does not take ownership of the delegate; declared before the table, it also
        // outlives it.
        table.setItemDelegateForColumn(0, &delegate);
        using DataSignal = void (ComboDelegate::*)(const QModelIndex &, const QString &) const;
        // The cast names the exact const signature of the signal that is meant, with the index and
        // the value as its arguments.
        QSignalSpy shown(&delegate, static_cast<DataSignal>(&ComboDelegate::comboboxCurrentItemChanged));
        QSignalSpy stored(&delegate, static_cast<DataSignal>(&ComboDelegate::modelDataChanged));
        table.show();
        const QModelIndex index = table.model()->index(0, 0);
        table.edit(index);
        auto *combo = qobject_cast<QComboBox *>(table.indexWidget(index));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Sağ"));
        // Opening the editor on a cell reports its current item once, before the user has chosen
        // anything.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().at(1).toString(), QStringLiteral("Right"));
        combo->setCurrentIndex(0);
        QTest::keyClick(combo, Qt::Key_Return);
        // Item delegates may put off the commit after Return to the event loop, so it has to run
        // before the cell is read.
        QCoreApplication::processEvents();
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("Sol"));
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.first().at(1).toString(), QStringLiteral("Left"));
        delegate.setItems({QStringLiteral("A")});
        // Given labels alone, the delegate uses them as values too; the old values must not stay
        // beside a shorter list.
        QCOMPARE(delegate.values(), QStringList{"A"});
    }

    // Covers the layout read and written, the names taken from the paths, and a record whose
    // picture cannot be found.
    void imageRecords()
    {
        const QString folder = QDir::tempPath();
        const QString picture = folder + QStringLiteral("/pump.png");
        // Width and height differ, so a picture with its sides swapped would be noticed.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));

        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            // Each record is a name and a path. The names here differ from the file names on
            // purpose: the library goes by the file name in the path, so "ignored" becomes
            // "pump.png".
            stream << qint32(2) << QStringLiteral("ignored") << picture << QStringLiteral("x")
                   << QStringLiteral("/no/such/valve.png");
        }
        ImageLibrary images;
        QDataStream stream(bytes);
        QVERIFY(images.read(stream));
        QCOMPARE(images.images().size(), 2);
        // The path is there as soon as read() returns; only the picture itself comes later.
        QCOMPARE(images.image(QStringLiteral("pump.png")).filePath, picture);
        // Each picture is read beside the window and taken when it has come.
        QTRY_COMPARE(images.image(QStringLiteral("pump.png")).pixmap.size(), QSize(4, 3));
        // A path without a file keeps its record and has an empty picture, so the entry is not
        // lost when the library is written again.
        QVERIFY(images.image(QStringLiteral("valve.png")).pixmap.isNull());

        QByteArray written;
        {
            QDataStream out(&written, QIODevice::WriteOnly);
            images.write(out);
        }
        QByteArray expected;
        {
            // The same layout as above, but with the names taken from the paths, so reading and
            // writing once corrects a differing name.
            QDataStream out(&expected, QIODevice::WriteOnly);
            out << qint32(2) << QStringLiteral("pump.png") << picture << QStringLiteral("valve.png")
                << QStringLiteral("/no/such/valve.png");
        }
        QCOMPARE(written, expected);
    }

    // Unlike the font library, whose read() replaces the records, this one merges: id 1 is
    // overwritten by the stream, and id 4, which the stream does not mention, stays.
    void languagesReadAddToThoseHeld()
    {
        LanguageLibrary library;
        library.setLanguage(4, QStringLiteral("Kept"));
        library.setLanguage(1, QStringLiteral("Replaced"));
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            // The layout is the count, then id and name for each language; here one record, with
            // id 1.
            stream << qint32(1) << qint32(1) << QStringLiteral("Read");
        }
        QDataStream stream(bytes);
        QVERIFY(library.read(stream));
        // Names come in ascending order of id, so "Read" at 1 stands before "Kept" at 4, although
        // "Kept" was set first.
        QCOMPARE(library.names(), (QStringList{"Read", "Kept"}));
        QCOMPARE(library.language(9).name, QString());
        // Counted after asking for id 9, so the lookup of an unknown id must not have stored a
        // blank language.
        QCOMPARE(library.names().size(), 2);
    }
};

LUMERA_TEST_MAIN(TestLibraries)
#include "tst_libraries.moc"
