// The message pages and their panel: names and numbers, the section and page
// records (versions 1 to 3) read and written back, renaming, recipients,
// channels, the checks for the build and the buffer a message needs; and a
// user who makes a message with the mouse and the keyboard.
#include "core/globalenv.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "core/storedtext.h"
#include "messages/commitemrecord.h"
#include "messages/eklebutonu.h"
#include "messages/importbuton.h"
#include "messages/importform.h"
#include "messages/mailobject.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/relaysetting.h"
#include "messages/smtpsetting.h"
#include "messages/widgetmesaj.h"
#include "tests/messages/pagefixture.h"
#include "tests/support/catalogue.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include "ui_mesaj_ana_widget.h"
#include "ui_mesaj_page.h"
#include "ui_smtpsetting.h"

#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// ----------------------------------------------------- an independent reader

struct ParsedItem
{
    // The row and item ids are the texts that stand in the item's head. The round-trip test
    // compares the id in a step of its own, because the equality below leaves it out.
    QString row, id;
    qint32 kind = 0, x = 0;
    QByteArray bag;
    // Order by row id and then by x gives two parsed sections the same item order, so they can be
    // compared index by index whatever order the records stood in.
    bool operator<(const ParsedItem &o) const { return row != o.row ? row < o.row : x < o.x; }
    bool operator==(const ParsedItem &o) const
    {
        // Two items are equal when row, kind, place and raw property bytes agree. The id is not
        // part of this, so a caller that needs stable ids has to compare them as well.
        return row == o.row && kind == o.kind && x == o.x && bag == o.bag;
    }
};

struct ParsedPage
{
    // The start values matter for older records. A page of version 1 or 2 has no mail block, so
    // kyb stays true, mode, port and security stay 0, and the four account texts stay null.
    qint32 version = 0;
    QString name, subject, legacy, id;
    qint32 channel = 0;
    QStringList recipients, rows;
    QList<ParsedItem> items;
    bool kyb = true;
    qint32 mode = 0, port = 0, security = 0;
    QString server, user, sender, password;
};

struct ParsedSection
{
    // The flag whole becomes true only at the end of parse, when the stream has not failed and no
    // byte is left over. A section left early by one of the inner returns therefore keeps it
    // false.
    qint32 version = 0, next = 0;
    QList<ParsedPage> pages;
    bool whole = false;
};

// Reads a section by the record tables; the item bags are kept as the bytes
// they take.
ParsedSection parse(const QByteArray &bytes)
{
    // This reader goes by the record layout and borrows from the program only the item head and
    // bag readers. A page is appended after its last field, so when an item fails, the page it
    // belongs to is missing from the result and the pages before it remain.
    ParsedSection section;
    QDataStream in(bytes);
    qint32 count = 0;
    in >> section.version >> section.next >> count;
    // The status check ends the loop as soon as the bytes run out, so a count larger than the
    // pages present does not keep it turning. A negative count reads no page.
    for (qint32 p = 0; p < count && in.status() == QDataStream::Ok; ++p) {
        ParsedPage page;
        in >> page.version >> page.name >> page.subject;
        // Only version 1 has the plain message text, and it stands between subject and channel.
        // Read at the wrong version, it would shift every field after it.
        if (page.version == 1)
            in >> page.legacy;
        in >> page.channel;
        // Five recipient texts are in the record whether they are used or not. An unused slot is
        // an empty text, so the position in the list is the slot number.
        for (int slot = 0; slot < 5; ++slot) {
            QString recipient;
            in >> recipient;
            page.recipients << recipient;
        }
        in >> page.id;
        // From version 2 the composer block follows the page id: both counts first, then the row
        // ids, then the items. The item count thus comes before the first row id.
        if (page.version >= 2) {
            qint32 rows = 0, items = 0;
            in >> rows >> items;
            for (qint32 r = 0; r < rows; ++r) {
                QString row;
                in >> row;
                page.rows << row;
            }
            for (qint32 i = 0; i < items && in.status() == QDataStream::Ok; ++i) {
                _cl_commItemRecord head;
                if (!head.cl_fReadHead(in))
                    return section;
                ParsedItem item{head.cl_vRowId, head.cl_vItemId, head.cl_vKind, head.cl_vX, QByteArray()};
                // The stream reads from a buffer over the same bytes, so the device position is an
                // offset into them. It is taken after the head and before the bag, to mark where
                // the bag begins.
                const qint64 start = in.device()->pos();
                // The bag has to be given its properties for the kind before it is read. That is
                // why the head, which holds the kind, must be read first.
                _cl_ObjeProperties bag;
                _commItem::cl_fBuildProperties(bag, head.cl_vKind);
                if (!_cl_commItemRecord::cl_fReadBag(in, bag))
                    return section;
                // The bag is cut out of the input as raw bytes. If it began at 200 and the stream
                // now stands at 350, 150 bytes from offset 200 are kept, and a later comparison
                // notices a change in any of them.
                item.bag = bytes.mid(int(start), int(in.device()->pos() - start));
                page.items << item;
            }
        }
        if (page.version >= 3)
            in >> page.kyb >> page.mode >> page.port >> page.security >> page.server >> page.user >>
                page.sender >> page.password;
        section.pages << page;
    }
    // Both conditions are needed: a stream that is still fine with bytes left over means that the
    // records say less than the section holds, and a failed stream means that they say more.
    section.whole = in.status() == QDataStream::Ok && in.atEnd();
    return section;
}

// --------------------------------------------------- hand-made record bytes

struct Bytes
{
    // The buffer has to be declared before the stream. Members are made in the order of their
    // declaration, and the stream takes the buffer's address.
    QByteArray data;
    QDataStream out{&data, QIODevice::WriteOnly};
    // The comma writes the value first and then gives back the object itself, so calls can be
    // chained in the order of the record's fields. The four writers work alike and differ in the
    // type, and so in the bytes, they put out.
    Bytes &i32(qint32 v) { return out << v, *this; }
    Bytes &i16(qint16 v) { return out << v, *this; }
    Bytes &text(const QString &v) { return out << v, *this; }
    Bytes &flag(bool v) { return out << v, *this; }
};

// A page record of a version with an empty composer block (from version 2)
// and the given channel.
QByteArray pageRecord(qint32 version, qint32 channel, const QString &legacy = QString())
{
    // The version number is written as given, also when it is one that the program does not know:
    // 4 yields the fields of version 3 under a newer number, 0 a record with neither plain text
    // nor composer block.
    Bytes b;
    b.i32(version).text(QStringLiteral("Eski")).text(QStringLiteral("Konu"));
    if (version == 1)
        b.text(legacy);
    b.i32(channel);
    // The first slot holds an address and the other four are null texts, which take four bytes
    // each: the length mark and no letters.
    for (int slot = 0; slot < 5; ++slot)
        b.text(slot == 0 ? QStringLiteral("a@b.com") : QString());
    b.text(QStringLiteral("0A1B2C3D"));
    // Two zero counts, rows and items, make up the empty composer block. In a version 2 record
    // they are the last eight bytes, and the tests of damaged sections chop exactly these off to
    // put a block of their own there.
    if (version >= 2)
        b.i32(0).i32(0);
    // The mail block says that the service's server is not used and holds mode 1, port 587 and
    // security 3. A version 3 page made here is therefore one with an own mail account.
    if (version >= 3)
        b.flag(false)
            .i32(1)
            .i32(587)
            .i32(3)
            .text(QStringLiteral("smtp.example.com"))
            .text(QStringLiteral("u"))
            .text(QStringLiteral("s@example.com"))
            .text(QStringLiteral("p"));
    return b.data;
}

QByteArray section(qint32 version, qint32 next, const QList<QByteArray> &records)
{
    // The head is three numbers of four bytes: version, next page number and page count. The count
    // takes bytes 8 to 11 with the lowest byte last, which one of the damaged sections relies on.
    Bytes b;
    b.i32(version).i32(next).i32(records.size());
    // The records are appended to the buffer directly, past the stream, whose position stays at
    // 12. Nothing may be written through the stream after this, since it would land on top of the
    // first record.
    for (const QByteArray &record : records)
        b.data += record;
    return b.data;
}

QByteArray save(_cl_mesaj_ana_widget &panel)
{
    // The bytes are what the panel writes and nothing else, so parse and load can both take them
    // from their first byte.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    panel.cl_fSave(out);
    return bytes;
}

_cl_mesaj_ana_widget::Read load(_cl_mesaj_ana_widget &panel, const QByteArray &bytes)
{
    // The stream is local and its end state is not handed out. A caller learns how the reading
    // went from the returned value alone.
    QDataStream in(bytes);
    return panel.cl_fLoad(in);
}

QStringList tabTexts(const _cl_mesaj_ana_widget &panel)
{
    QStringList texts;
    for (int i = 0; i < panel.ui->tabWidget->count(); ++i)
        texts << panel.ui->tabWidget->tabText(i);
    return texts;
}

// A radio button is hit on its mark, not anywhere in its cell.
void clickRadio(QRadioButton *button)
{
    // The point lies eight pixels from the left edge and at half the height, where the mark is
    // drawn. The button may be laid out much wider than its mark and text.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// A one-row message of exactly n characters in the composer's count.
void messageOfLength(_cl_mesaj_page *page, int n)
{
    // The row itself counts as one, so a text of n - 1 letters makes n: for 1024 the text has
    // 1023. A second call on the same page adds a further row, and its length comes on top of the
    // first.
    page->cl_fComposer()->cl_fAddSatr()->cl_fAppendStaticText(QString(n - 1, QLatin1Char('a')));
}

} // namespace

using Read = _cl_mesaj_ana_widget::Read;
// The result type becomes known to Qt's meta types, which a test table needs before it can have a
// column of it. The declaration has to stand outside of any namespace.
Q_DECLARE_METATYPE(Read)

// A message page added with the panel's button, the panel on screen.
_cl_mesaj_page *addShownPage(_cl_mesaj_ana_widget &panel)
{
    // The page is added before the panel is shown, so the window comes up with the page already in
    // it. Null comes back when no page was made or the window did not appear in time, and the
    // callers test for it before they go on.
    QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
    if (panel.cl_vPages.isEmpty())
        return nullptr;
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return nullptr;
    return panel.cl_vPages.first();
}

// The class has no data members, so the tests share nothing through it and each makes the objects
// it works on. A slot ending in _data fills the table for the slot of the same name, which then
// runs once for each row. The class is declared in a source file, which is why the generated moc
// file is included at the end.
class TestMessagePages : public QObject
{
    Q_OBJECT

private slots:
    void newPagesAreNamedFromTheNextNumber()
    {
        // Numbers are given out once. Two pages are made, both are deleted, and the page made
        // after that is number 2, although the panel was empty again by then.
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        panel.show();
        // The spies have to stand before the first click, since the counts below include it.
        QSignalSpy styles(&project.manager, &_cl_operandManager::cl_sUpdateStyleSheets);
        QSignalSpy deleted(&panel, &_cl_mesaj_ana_widget::cl_sMesajSilindi);
        QSignalSpy changed(&panel, &_cl_mesaj_ana_widget::cl_sDegisiklikVar);
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *first = panel.cl_vPages.value(0);
        QVERIFY(first);
        QCOMPARE(first->cl_vName, QStringLiteral("Mesaj0"));
        QCOMPARE(first->cl_vChannel, 1);
        // A new page's id is eight hexadecimal digits in lower case. Ids that were read from a
        // project are not bound to this form: other tests load one in capitals and get it back as
        // it was.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(first->cl_vPageId).hasMatch());
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        QCOMPARE(tabTexts(panel), (QStringList{"Mesaj0", "Mesaj1"}));
        QVERIFY(panel.cl_vPages.at(1)->cl_vPageId != first->cl_vPageId);
        // Each added page asks once for new style sheets and once reports a change, which makes
        // two of both after two clicks.
        QCOMPARE(styles.count(), 2);
        QCOMPARE(changed.count(), 2);
        QTest::mouseClick(panel.ui->pushButton_2, Qt::LeftButton);
        QTest::mouseClick(panel.ui->pushButton_2, Qt::LeftButton);
        QCOMPARE(deleted.count(), 2);
        // The signal carries the name of the deleted page, so a listener can drop what it keeps
        // under that name. The page added last goes first.
        QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("Mesaj1"));
        QCOMPARE(deleted.at(1).at(0).toString(), QStringLiteral("Mesaj0"));
        QVERIFY(panel.cl_vPages.isEmpty());
        QTest::mouseClick(panel.ui->pushButton_2, Qt::LeftButton); // nothing left to delete
        QCOMPARE(deleted.count(), 2);
        // With no page left the next number still stands at 2. Counting the pages instead would
        // give the name Mesaj0 a second time.
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        QCOMPARE(panel.cl_vPages.first()->cl_vName, QStringLiteral("Mesaj2"));
        // A deleted page is neither saved nor checked.
        QCOMPARE(parse(save(panel)).pages.size(), 1);
    }

    // Saved, read into another panel and saved again: the same bytes, the
    // next number and the items' ids as they were stored.
    void sectionRoundTrip()
    {
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *account = panel.cl_vPages.at(0);
        // Slots 0 and 4 are filled and the three between them are left empty. A writer that closed
        // the gaps would move the second address, and the comparison of all five slots further
        // down would show it.
        account->cl_vRecipients[0] = QStringLiteral("a@b.com");
        account->cl_vRecipients[4] = QStringLiteral("e@f.org");
        // The subject has letters beyond ASCII and quotation marks, which must come back from the
        // section unchanged and must also give the same generated code.
        account->cl_vSubject = QStringLiteral("Sıcaklık \"yüksek\"");
        cl_mailObject *mail = account->cl_oMailObject;
        mail->cl_vUseKybServer = false;
        mail->cl_vServer = QStringLiteral("smtp.example.com");
        mail->cl_vUser = QStringLiteral("plc");
        mail->cl_vSender = QStringLiteral("plc@example.com");
        mail->cl_vPassword = QStringLiteral("gizli");
        mail->cl_vPort = 587;
        mail->cl_vSecurity = 3;
        fillPumpRows(account->cl_fComposer());
        _cl_satr *third = account->cl_fComposer()->cl_fAddSatr();
        third->cl_fAppendStaticText(QStringLiteral("Motor: "));
        third->cl_fAppendOperandItem(QStringLiteral("Motor"));
        account->cl_fUpdateUi();
        _cl_mesaj_page *telegram = panel.cl_vPages.at(1);
        telegram->cl_vChannel = 4;
        telegram->cl_vSubject = QStringLiteral("123:abc");
        telegram->cl_vRecipients[1] = QStringLiteral("-42");
        telegram->cl_fComposer()->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("Tamam"));
        telegram->cl_fUpdateUi();

        const QByteArray first = save(panel);
        const ParsedSection a = parse(first);
        QVERIFY(a.whole);
        QCOMPARE(a.version, 1);
        // Two pages were made, numbers 0 and 1, so the stored next number is 2.
        QCOMPARE(a.next, 2);
        QCOMPARE(a.pages.size(), 2);
        const ParsedPage &p = a.pages.at(0);
        QCOMPARE(p.version, 3);
        QCOMPARE(p.name, QStringLiteral("Mesaj0"));
        QCOMPARE(p.subject, account->cl_vSubject);
        QCOMPARE(p.channel, 1);
        QCOMPARE(p.recipients, (QStringList{"a@b.com", "", "", "", "e@f.org"}));
        QCOMPARE(p.id, account->cl_vPageId);
        // One of the four rows is the one added above. The other three come from the fixture's
        // call.
        QCOMPARE(p.rows.size(), 4);
        QCOMPARE(p.items.size(), 5);
        QCOMPARE(p.kyb, false);
        // The mode was not set above, so 1 is the value that the page's mail object has by itself.
        QCOMPARE(p.mode, 1);
        QCOMPARE(p.port, 587);
        QCOMPARE(p.security, 3);
        QCOMPARE((QStringList{p.server, p.user, p.sender, p.password}),
                 (QStringList{"smtp.example.com", "plc", "plc@example.com", "gizli"}));
        QCOMPARE(a.pages.at(1).channel, 4);

        _cl_mesaj_ana_widget again(&project.manager);
        // Reading counts as a change of the panel: the signal comes once for each of the two pages
        // read. The spy is set up on the new panel before it loads anything.
        QSignalSpy changed(&again, &_cl_mesaj_ana_widget::cl_sDegisiklikVar);
        QCOMPARE(load(again, first), Read::Whole);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(again.cl_vNextNumber, 2);
        QCOMPARE(tabTexts(again), (QStringList{"Mesaj0", "Mesaj1"}));
        const QByteArray second = save(again);
        const ParsedSection b = parse(second);
        QVERIFY(b.whole);
        QCOMPARE(b.next, 2);
        QCOMPARE(b.pages.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // These are copies, because the sorting and clearing below change them while the
            // parsed sections should stay as they were read.
            ParsedPage x = a.pages.at(i), y = b.pages.at(i);
            QCOMPARE(y.rows, x.rows); // rows keep their ids
            // Items are brought into the same order by row and x before they are compared in
            // pairs. At this stage a different order in the record would not show, but the
            // comparison of the bytes after the loop also holds the order fixed.
            std::sort(x.items.begin(), x.items.end());
            std::sort(y.items.begin(), y.items.end());
            QCOMPARE(y.items.size(), x.items.size());
            for (int k = 0; k < x.items.size(); ++k) {
                QVERIFY(y.items.at(k) == x.items.at(k));
                QCOMPARE(y.items.at(k).id, x.items.at(k).id);
            }
            x.items.clear();
            y.items.clear();
            QCOMPARE(y.name, x.name);
            QCOMPARE(y.subject, x.subject);
            QCOMPARE(y.recipients, x.recipients);
            QCOMPARE(y.id, x.id);
            QCOMPARE((QStringList{y.server, y.user, y.sender, y.password}),
                     (QStringList{x.server, x.user, x.sender, x.password}));
            QCOMPARE((QList<qint32>{y.channel, y.mode, y.port, y.security, qint32(y.kyb)}),
                     (QList<qint32>{x.channel, x.mode, x.port, x.security, qint32(x.kyb)}));
        }
        // Byte for byte.
        QCOMPARE(second, first);
        // The generated code is compared as well, since it depends on the items as the composer
        // holds them after reading and not just on the bytes they are stored in.
        QCOMPARE(again.cl_vPages.at(0)->cl_fCCode(), account->cl_fCCode());
        // The number read from the section is carried on: with 2 stored, the next page made in the
        // second panel is Mesaj2.
        QTest::mouseClick(again.ui->pushButton, Qt::LeftButton);
        QCOMPARE(again.cl_vPages.last()->cl_vName, QStringLiteral("Mesaj2"));
    }

    // A version-1 record's plain text becomes rows of items; the page is
    // written back as version 3, without the plain text.
    void aVersionOneTextBecomesItems()
    {
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        // The first line has the name Seviye twice, and a line break starts the second row. From
        // "Seviye: Seviye m" come four items: the number, the text ": ", the number again and the
        // text " m". "Tamam" gives the fifth. The next number is 7 though there is one page, to
        // see that it is not counted afresh.
        const QByteArray bytes = section(1, 7, {pageRecord(1, 3, QStringLiteral("Seviye: Seviye m\nTamam"))});
        QCOMPARE(load(panel, bytes), Read::Whole);
        _cl_mesaj_page *page = panel.cl_vPages.first();
        // After the conversion the plain text is replaced by a single underscore.
        QCOMPARE(page->cl_vLegacyText, QStringLiteral("_"));
        QCOMPARE(page->cl_vChannel, 3);
        QCOMPARE(page->cl_vName, QStringLiteral("Eski"));
        _cl_mesajWidget *composer = page->cl_fComposer();
        const QList<_cl_satr *> rows = composer->cl_fRowsInOrder();
        QCOMPARE(rows.size(), 2);
        // The kinds are listed in the order of the row, so they show both that the names became
        // numbers and that the fixed text between them kept its place.
        QList<int> kinds;
        for (const _commItem *item : composer->cl_fItemsOf(rows.at(0)))
            kinds << item->cl_vKind;
        QCOMPARE(kinds, (QList<int>{numericvar, statikText, numericvar, statikText}));
        // Tamam is no operand of the project here, so the whole second line stays one fixed text.
        QCOMPARE(composer->cl_fItemsOf(rows.at(1)).size(), 1);
        // The mail object stays at its start values.
        QVERIFY(page->cl_oMailObject->cl_vUseKybServer);
        QCOMPARE(page->cl_oMailObject->cl_vPort, 465);

        const ParsedSection written = parse(save(panel));
        QVERIFY(written.whole);
        // The stored next number is kept, not worked out from the single page present.
        QCOMPARE(written.next, 7);
        QCOMPARE(written.pages.first().version, 3);
        // The reader above fills this field for version 1 alone, so it is empty because of the new
        // version number. That the content lives on is shown by the item count after it.
        QCOMPARE(written.pages.first().legacy, QString());
        QCOMPARE(written.pages.first().items.size(), 5);
        // Read again, the text is not turned into items a second time.
        _cl_mesaj_ana_widget again(&project.manager);
        QCOMPARE(load(again, save(panel)), Read::Whole);
        QCOMPARE(again.cl_vPages.first()->cl_fComposer()->cl_vItems->size(), 5);
    }

    // A page read from a project: its stored channel as the page takes it,
    // and as the user sees it when the messages window is open and they
    // click the page's tab: the channel's button, the read fields and the
    // capacity of the composer; a name typed there is saved.
    void channelsAsStored_data()
    {
        // The first column is the version of the page record, the second the channel number in its
        // bytes and the third the channel that the page has after reading. The last two differ
        // where a record holds a number that its version does not know.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("button"); // the checked channel button; SMS has none
        // The room the capacity shows; empty: the room a request to the mail
        // relay leaves (a Telegram message, an e-mail through the user's own
        // account, which version 3 records of the test hold).
        QTest::addColumn<QString>("capacity");
        QTest::newRow("v1 printer") << 1 << 3 << 3 << "radio_printer"
                                    << "0 / 1024";
        QTest::newRow("v1 SMS") << 1 << 0 << 0 << ""
                                << "0 / 1024";
        // The e-mail's recipients and subject go into its header, not its text.
        QTest::newRow("v1 has no Telegram") << 1 << 4 << 1 << "radio_email"
                                            << "0 / 1024";
        // Version 2 brings rows and items but no mail block, so such a page keeps the start values
        // of its mail object and shows the same room as one of version 1.
        QTest::newRow("v2 database") << 2 << 2 << 2 << "radio_database"
                                     << "0 / 1024";
        QTest::newRow("v2 has no Telegram") << 2 << 4 << 1 << "radio_email"
                                            << "0 / 1024";
        // Channel 4 counts as Telegram from version 3 on. The same number in an older record is
        // read as e-mail, like a number that no version knows.
        QTest::newRow("v3 Telegram") << 3 << 4 << 4 << "radio_telegram"
                                     << "";
        QTest::newRow("v3 unknown") << 3 << 7 << 1 << "radio_email"
                                    << "";
        // A negative channel must fall back just as one that is too large does, so a check against
        // the upper end alone would not do.
        QTest::newRow("v3 negative") << 3 << -1 << 1 << "radio_email"
                                     << "";
    }

    void channelsAsStored()
    {
        QFETCH(int, version);
        QFETCH(int, stored);
        QFETCH(int, channel);
        QFETCH(QString, button);
        QFETCH(QString, capacity);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        // A second page after it, which is the one shown when the window opens.
        QCOMPARE(load(panel, section(1, 1, {pageRecord(version, stored), pageRecord(3, 3)})), Read::Whole);
        // The page under test is the first. The other one, a printer page of version 3, exists to
        // be the one on screen at the start.
        _cl_mesaj_page *page = panel.cl_vPages.first();
        QTEST(page->cl_vChannel, "channel");
        QCOMPARE(page->cl_vRecipients.first(), QStringLiteral("a@b.com"));
        QCOMPARE(page->cl_vPageId, QStringLiteral("0A1B2C3D"));
        // Records before version 3 have nothing to say about the account, so the start value true
        // stays. The version 3 record of the helper says false.
        QCOMPARE(page->cl_oMailObject->cl_vUseKybServer, version < 3);

        panel.resize(1000, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // After loading, the last page is the current one, so the first has not been on screen
        // yet.
        QCOMPARE(panel.ui->tabWidget->currentWidget(), panel.cl_vPages.at(1));
        QVERIFY(!page->cl_fHasForm()); // not looked at yet
        QTabBar *tabs = panel.ui->tabWidget->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
        QCOMPARE(panel.ui->tabWidget->currentWidget(), page);
        // The form is made when the page is first looked at. Before the click on its tab there was
        // none, even though the page had been read and its values could be asked for.
        QVERIFY(page->cl_fHasForm());
        Ui::_cl_mesaj_page *form = page->cl_fUi();
        QVERIFY(form->line_mesajad->isVisible());
        QCOMPARE(form->line_mesajad->text(), QStringLiteral("Eski"));
        // The loop goes through all radio buttons of the page, so it also finds a second one
        // checked by mistake. For SMS the expected name is empty and no named button may be
        // checked.
        for (QRadioButton *radio : page->findChildren<QRadioButton *>())
            QCOMPARE(radio->isChecked(), radio->objectName() == button);
        // The printer has no recipients; the database and the printer no subject.
        QCOMPARE(form->line_alici1->isVisible(), channel != 3);
        QCOMPARE(form->line_konu->isVisible(), channel != 2 && channel != 3);
        // With a phone mask on it the line cannot show the stored address, so for SMS the mask is
        // looked at instead of the text.
        if (channel == 0)
            QVERIFY(form->line_alici1->inputMask().startsWith(QStringLiteral("(599)999 99 99")));
        else
            QCOMPARE(form->line_alici1->text(), QStringLiteral("a@b.com"));
        // The subject stands in its line for every channel, also for those where the line is
        // hidden.
        QCOMPARE(form->line_konu->text(), QStringLiteral("Konu"));
        auto *label = page->findChild<QLabel *>(QStringLiteral("label_mesajKapasite"));
        QVERIFY(label && label->isVisible());
        // The message is empty, so the bound asked for is the size of the request without any
        // text. Were that 200 bytes, the label would have to show 0 / 799.
        if (capacity.isEmpty())
            capacity = QStringLiteral("0 / %1").arg(999 - page->cl_fRequestBodyBound());
        // The colour is part of the searched text, so the label has to be white. The closing
        // bracket after the number keeps 1024 from matching a longer number that begins alike.
        QVERIFY2(
            label->text().contains(QStringLiteral("color:#ffffff;\">Mesaj kapasitesi: ") + capacity + '<'),
            qPrintable(label->text()));

        // The user names the message there; the project keeps the name.
        form->line_mesajad->setFocus();
        // The old name is selected so that the first letter typed replaces it. Return then hands
        // the line over.
        form->line_mesajad->selectAll();
        QTest::keyClicks(form->line_mesajad, QStringLiteral("Pompa"));
        QTest::keyClick(form->line_mesajad, Qt::Key_Return);
        // Both pages were stored as Eski. Reading takes equal names as they are, and the new name
        // goes to the first page alone.
        QCOMPARE(tabTexts(panel), (QStringList{"Pompa", "Eski"}));
        const ParsedSection saved = parse(save(panel));
        QVERIFY(saved.whole);
        QCOMPARE(saved.pages.first().name, QStringLiteral("Pompa"));
        QCOMPARE(saved.pages.first().channel, channel);
        // This matters most for SMS: the masked line could not show the address, yet renaming the
        // page has not overwritten the stored recipient with what the line holds.
        QCOMPARE(saved.pages.first().recipients.first(), QStringLiteral("a@b.com"));

        // A channel no writer knows is written as SMS.
        page->cl_vChannel = 7;
        // Writing and reading treat an unknown channel differently: it is written as 0, while a
        // version 3 record that holds 7 is read as 1.
        QCOMPARE(parse(save(panel)).pages.first().channel, 0);
    }

    void sectionsThatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Read>("read");
        // A version above the known one is told apart from damage, because the project is then
        // whole and merely made by a newer program. Version 0 was never written and counts as
        // damaged.
        QTest::newRow("newer section") << section(2, 0, {}) << Read::Newer;
        QTest::newRow("section version 0") << section(0, 0, {}) << Read::Damaged;
        QTest::newRow("negative page count") << Bytes().i32(1).i32(0).i32(-1).data << Read::Damaged;
        QTest::newRow("newer page record") << section(1, 1, {pageRecord(4, 1)}) << Read::Newer;
        QTest::newRow("page record version 0") << section(1, 1, {pageRecord(0, 1)}) << Read::Damaged;
        // The first 50 bytes hold the version, both names, the channel and the address. The empty
        // recipients follow with four bytes each from there, so a cut at 60 falls into the middle
        // of the fourth recipient's length.
        QTest::newRow("cut page record") << section(1, 1, {pageRecord(3, 1).left(60)}) << Read::Damaged;
        // Byte 11 is the lowest byte of the page count. Setting it to 2 announces a second page,
        // while the bytes end with the first.
        QTest::newRow("second page missing")
            << section(1, 1, {pageRecord(3, 1)}).replace(11, 1, "\x02") << Read::Damaged;
        // The empty composer block is replaced by one with a row and an item. The item's head is
        // complete, with the row's id, its own id, kind 9 and x 0, so the reading can fail at
        // nothing before the kind.
        QByteArray unknownKind = pageRecord(2, 1);
        unknownKind.chop(8);
        unknownKind += Bytes()
                           .i32(1)
                           .i32(1)
                           .text(QStringLiteral("{r}"))
                           .text(QStringLiteral("{r}"))
                           .text(QStringLiteral("{i}"))
                           .i32(9)
                           .i32(0)
                           .data;
        QTest::newRow("item of an unknown kind") << section(1, 1, {unknownKind}) << Read::Damaged;
        // Texts whose byte count runs past the end of the section.
        QTest::newRow("name longer than the section")
            << section(1, 1, {Bytes().i32(3).i32(0x7ffffffe).text(QStringLiteral("Eski")).data})
            << Read::Damaged;
        // One row and no item are announced. The row's id claims 1000 bytes, and the section ends
        // right after that claim.
        QByteArray longRowId = pageRecord(2, 1);
        longRowId.chop(8);
        longRowId += Bytes().i32(1).i32(0).i32(1000).data;
        QTest::newRow("row id longer than the section") << section(1, 1, {longRowId}) << Read::Damaged;
        // Here the row is intact and the item's head begins properly with its row id. The claim of
        // 64 bytes stands at the item's own id.
        QByteArray longItemId = pageRecord(2, 1);
        longItemId.chop(8);
        longItemId +=
            Bytes().i32(1).i32(1).text(QStringLiteral("{r}")).text(QStringLiteral("{r}")).i32(64).data;
        QTest::newRow("item id longer than the section") << section(1, 1, {longItemId}) << Read::Damaged;
    }

    // The section's texts are read as the stream's own reader reads them,
    // a byte count past the end failing before anything is set aside for it.
    void textsReadAsTheStreamReadsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("failed");
        QTest::newRow("a text") << Bytes().text(QStringLiteral("Pompa çalıştı")).data << false;
        // The number after the text must stay unread. "ab" takes four bytes of length and four of
        // letters, so both streams have to stop at position 8 of 12.
        QTest::newRow("a text and more") << Bytes().text(QStringLiteral("ab")).i32(7).data << false;
        // The length -1 stands for a null text and the length 0 in the next row for an empty one.
        // Both have no letters, and the difference has to survive the reading.
        QTest::newRow("the null text") << Bytes().i32(-1).i32(7).data << false;
        QTest::newRow("an empty text") << Bytes().text(QStringLiteral("")).data << false;
        // Eight bytes are claimed and three letters, six bytes, are there. This is the near miss,
        // where the claim goes past the end by a single letter.
        QTest::newRow("two bytes past the end") << Bytes().i32(8).i32(0x00410042).i16(0x43).data << false;
        QTest::newRow("far past the end") << Bytes().i32(0x7ffffffe).i32(0x00410042).data << false;
        // A length of 3 cannot be a whole number of two-byte letters, although enough bytes follow
        // it.
        QTest::newRow("an odd count") << Bytes().i32(3).i32(0x00410042).data << false;
        // Two of the four length bytes are there. Their number is given explicitly, because the
        // zeros would otherwise end the string at once.
        QTest::newRow("a cut count") << QByteArray("\x00\x00", 2) << false;
        QTest::newRow("nothing") << QByteArray() << false;
        // In this row and the next the stream has already failed before the text is read, and the
        // reader must leave the same state as the stream's own does then.
        QTest::newRow("a text after a failure") << Bytes().text(QStringLiteral("ab")).data << true;
        QTest::newRow("far past the end after a failure")
            << Bytes().i32(0x7ffffffe).i32(0x00410042).data << true;
    }

    void textsReadAsTheStreamReadsThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, failed); // the stream failed before the text
        // Two streams run over the same bytes. The first uses Qt's own reader and sets what is
        // expected, so no outcome is written down in the table.
        QDataStream own(bytes);
        QDataStream section(bytes);
        if (failed) {
            own.setStatus(QDataStream::ReadCorruptData);
            section.setStatus(QDataStream::ReadCorruptData);
        }
        QString expected;
        own >> expected;
        // The target starts with a text in it. A reader that gave up without touching its target
        // would leave "before" there and be noticed.
        QString text = QStringLiteral("before");
        section >> storedText(text);
        QCOMPARE(section.status(), own.status());
        QCOMPARE(text, expected);
        // Comparing two strings takes a null and an empty one for equal, so the difference has to
        // be asked for separately.
        QCOMPARE(text.isNull(), expected.isNull());
        // The position counts after a failure too, since whatever is read next goes on from there.
        QCOMPARE(section.device()->pos(), own.device()->pos());
    }

    void sectionsThatCannotBeRead()
    {
        QFETCH(QByteArray, bytes);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        QDataStream in(bytes);
        // The result is compared with the column named read of the current row. Nothing is said
        // here about what the panel holds after a section it could not read.
        QTEST(panel.cl_fLoad(in), "read");
    }

    void renaming_data()
    {
        // The columns are what is typed, the name the page has afterwards and the warning that
        // comes up, empty when the name is taken.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("new name") << "Pompa_Alarm"
                                  << "Pompa_Alarm"
                                  << "";
        QTest::newRow("another page's name") << "Mesaj1"
                                             << "Mesaj0"
                                             << "Aynı isimli kümeden kullanılmış!";
        // A page's own name is no clash with itself. It is accepted without a warning, and as
        // nothing has changed, no renaming is reported either.
        QTest::newRow("its own name") << "Mesaj0"
                                      << "Mesaj0"
                                      << "";
        // The expected warning comes from the identifier check itself, so the row holds the page
        // to passing that text on unchanged and not to a particular wording.
        QTest::newRow("a blank") << "Pompa Alarm"
                                 << "Mesaj0"
                                 << _cl_globalEnv::cl_fValidateIdentifier(QStringLiteral("Pompa Alarm"),
                                                                          true);
        QTest::newRow("a number") << "123"
                                  << "Mesaj0" << _cl_globalEnv::cl_fValidateIdentifier("123", true);
    }

    void renaming()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        // There are two pages so that Mesaj1 is a name already in use when it is typed on the
        // first.
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *page = panel.cl_vPages.first();
        // The first page is brought to the front before the panel is shown, since the keys are
        // meant for its name line.
        panel.ui->tabWidget->setCurrentWidget(page);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy warnings(&panel, &_cl_mesaj_ana_widget::cl_sUyar);
        QSignalSpy renamed(&panel, &_cl_mesaj_ana_widget::cl_sPageAdDegisti);
        QLineEdit *line = page->cl_fUi()->line_mesajad;
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(page->cl_vName, name);
        QCOMPARE(tabTexts(panel).first(), name);
        // One refusal gives one warning, though the line may finish its editing in more than one
        // way.
        QCOMPARE(warnings.count(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(warnings.first().first().toString(), warning);
        // A refused name stays in its line, marked with the reason, to be
        // mended; the page keeps its own.
        QCOMPARE(line->text(), warning.isEmpty() ? name : typed);
        QCOMPARE(_cl_refusedMark::cl_fReason(line), warning);
        // The signal is for real changes: it stays silent for a refused name and also when the
        // page's own name is typed again.
        QCOMPARE(renamed.count(), name != QLatin1String("Mesaj0") ? 1 : 0);
        if (renamed.count())
            QCOMPARE(renamed.first(), (QVariantList{QStringLiteral("Mesaj0"), name}));
    }

    // An e-mail's recipient and subject typed, then "Telegram mesajı": the
    // fields are empty for the user id and the bot token. Back to "e-mail",
    // the form shows the e-mail's own fields again, never the token as its
    // subject; back to "Telegram mesajı", its own.
    void eachKindKeepsItsOwnFields()
    {
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        panel.resize(1000, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *page = panel.cl_vPages.first();
        Ui::_cl_mesaj_page *form = page->cl_fUi();
        // The whole line is selected first, so the typed text replaces what the kind chosen before
        // may have left in it. Return makes the page take it over.
        const auto type = [](QLineEdit *line, const QString &text) {
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, text);
            QTest::keyClick(line, Qt::Key_Return);
        };
        QCOMPARE(page->cl_vChannel, 1);
        type(form->line_alici1, QStringLiteral("operator@example.com"));
        type(form->line_konu, QStringLiteral("Pompa durdu"));

        clickRadio(form->radio_telegram);
        QCOMPARE(page->cl_vChannel, 4);
        // The same line serves as subject and as bot token, and its caption is what tells the user
        // which of them it is at the moment.
        QCOMPARE(form->label_7->text(), QStringLiteral("Bot token ID"));
        QCOMPARE(form->line_konu->text(), QString());
        QCOMPARE(form->line_alici1->text(), QString());
        type(form->line_alici1, QStringLiteral("12345"));
        type(form->line_konu, QStringLiteral("123456:GizliToken"));
        // The page has a single subject value for the channel in use. While Telegram is chosen it
        // is the token, and after the change back it must be the e-mail's subject again.
        QCOMPARE(page->cl_vSubject, QStringLiteral("123456:GizliToken"));

        clickRadio(form->radio_email);
        QCOMPARE(page->cl_vChannel, 1);
        QCOMPARE(form->label_7->text(), QStringLiteral("Konu"));
        QCOMPARE(form->line_konu->text(), QStringLiteral("Pompa durdu"));
        QCOMPARE(form->line_alici1->text(), QStringLiteral("operator@example.com"));
        QCOMPARE(page->cl_vSubject, QStringLiteral("Pompa durdu"));
        // A token left in the e-mail's generated code would be sent to the recipients, so the code
        // is searched for it and not just the form.
        QVERIFY(!page->cl_fCCode().contains(QStringLiteral("GizliToken")));

        clickRadio(form->radio_telegram);
        QCOMPARE(form->line_konu->text(), QStringLiteral("123456:GizliToken"));
        QCOMPARE(form->line_alici1->text(), QStringLiteral("12345"));
    }

    void kindChoicesStayWhereTheyAre_data()
    {
        // The two themes and the two languages change the sizes of the texts and buttons, and with
        // them the places that must not move.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("english");
        QTest::newRow("dark") << QStringLiteral("dark") << false;
        QTest::newRow("light") << QStringLiteral("light") << false;
        QTest::newRow("english dark") << QStringLiteral("dark") << true;
    }

    // The kinds of message, chosen one after another with the mouse: each
    // choice stays where it was whatever kind is chosen (the fields under
    // them change, the choices do not), so a second click where a choice was
    // lands on it again.
    void kindChoicesStayWhereTheyAre()
    {
        QFETCH(QString, theme);
        QFETCH(bool, english);
        // The catalogue is declared before the panel, so it is still installed while the panel is
        // taken down. Without English the pointer stays empty.
        std::unique_ptr<EnglishInstalled> catalogue;
        if (english) {
            catalogue = std::make_unique<EnglishInstalled>();
            QVERIFY(catalogue->isLoaded());
        }
        MessageProject project;
        // In its side window, which scrolls what is taller than the window.
        QScrollArea window;
        window.setStyleSheet(shippedThemeSheet(theme, QStringLiteral("app.css")));
        window.setWidgetResizable(true);
        // The panel is made with new because the scroll area takes ownership of the widget it is
        // given and deletes it.
        auto *panel = new _cl_mesaj_ana_widget(&project.manager);
        window.setWidget(panel);
        window.resize(900, 620);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(panel->ui->pushButton, Qt::LeftButton);
        QVERIFY(!panel->cl_vPages.isEmpty());
        _cl_mesaj_page *page = panel->cl_vPages.first();
        Ui::_cl_mesaj_page *form = page->cl_fUi();
        // Each button stands beside the channel number it must set. The index in this list is what
        // the sequence of clicks below refers to.
        const QList<QPair<QRadioButton *, int>> kinds{
            {form->radio_email, 1}, {form->radio_telegram, 4}, {form->radio_printer, 3}};
        // Where each choice stands on the page, and where the user sees it.
        const auto places = [page, &kinds] {
            // Places are written as text with the button's caption, so a difference names the
            // choice that moved and shows where it went.
            QStringList where;
            for (const auto &kind : kinds) {
                const QPoint at = kind.first->mapTo(page, QPoint());
                where << QStringLiteral("%1 at %2,%3").arg(kind.first->text()).arg(at.x()).arg(at.y());
            }
            return where;
        };
        // The places are taken once the choices are visible, or they would be those of a layout
        // that is not finished.
        QTRY_VERIFY(form->radio_telegram->isVisible() && form->radio_printer->isVisible());
        const QStringList first = places();
        // These points are in the coordinates of the window and are taken a single time. They
        // stand for a mouse that does not follow the buttons when they move.
        QList<QPoint> seen;
        for (const auto &kind : kinds)
            seen << kind.first->mapTo(&window, QPoint(8, kind.first->height() / 2));
        // The page starts on e-mail, index 0. From there the steps go 0-1, 1-0, 0-2, 2-1, 1-0,
        // 0-1, 1-2 and 2-0, so each of the six changes between two kinds happens at least once.
        for (const int step : {1, 0, 2, 1, 0, 1, 2, 0}) {
            // The mouse goes where the user first saw the choice.
            const auto &[button, channel] = kinds.at(step);
            // The widget is looked up by its place in the window. Clicking the button object
            // directly would succeed even if it had moved away from there.
            QWidget *under = window.childAt(seen.at(step));
            QCOMPARE(under, static_cast<QWidget *>(button));
            QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&window, seen.at(step)));
            QCOMPARE(page->cl_vChannel, channel);
            QVERIFY(button->isChecked());
            // A layout asked for by the click may still be waiting. It has to run before the
            // places are compared, or a shift would pass unseen.
            QCoreApplication::processEvents();
            QCOMPARE(places(), first);
        }
    }

    void recipientsAreTakenOver_data()
    {
        QTest::addColumn<bool>("telegram");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("warning");
        // Capitals are kept as typed, and the empty second line stays an empty slot, so the third
        // address is not moved up.
        QTest::newRow("addresses in any case")
            << false << QStringList{"Ali@Example.COM", "", "x.y@abc.info"}
            << QStringList{"Ali@Example.COM", "", "x.y@abc.info", "", ""}
            << QStringList{"Ali@Example.COM", "", "x.y@abc.info", "", ""} << "";
        // A refused text stays in its line, to be mended; the line beside it
        // is taken all the same.
        QTest::newRow("an address without its domain's dot is refused alone")
            << false << QStringList{"ali@example", "veli@example.com"}
            << QStringList{"eski@example.com", "veli@example.com", "", "", ""}
            << QStringList{"ali@example", "veli@example.com", "", "", ""}
            << "Yanlış email formatı :ali@example";
        QTest::newRow("user ids") << true << QStringList{"12345", "-678"}
                                  << QStringList{"12345", "-678", "", "", ""}
                                  << QStringList{"12345", "-678", "", "", ""} << "";
        // A user id is made of digits, with a minus in front allowed as the row before shows. The
        // refused text leaves the slot as it was, which is empty here.
        QTest::newRow("a user id with a letter")
            << true << QStringList{"12a"} << QStringList{"", "", "", "", ""}
            << QStringList{"12a", "", "", "", ""} << "Yanlış User ID'si :12a";
    }

    void recipientsAreTakenOver()
    {
        QFETCH(bool, telegram);
        QFETCH(QStringList, typed);
        QFETCH(QString, warning);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        _cl_mesaj_page *page = addShownPage(panel);
        QVERIFY(page);
        // For e-mail the first slot gets an older address, so a refusal has something to leave in
        // place. The Telegram rows start with empty slots.
        if (telegram)
            clickRadio(page->cl_fUi()->radio_telegram);
        else
            page->cl_vRecipients[0] = QStringLiteral("eski@example.com");
        page->cl_fUpdateUi();
        const QList<QLineEdit *> lines = {page->cl_fUi()->line_alici1, page->cl_fUi()->line_alici2,
                                          page->cl_fUi()->line_alici3, page->cl_fUi()->line_alici4,
                                          page->cl_fUi()->line_alici5};
        // Setting the text from code does not finish the editing of a line. Nothing is taken over
        // until Return is pressed in the first one, and that single key must take all five lines.
        for (int i = 0; i < typed.size(); ++i)
            lines.at(i)->setText(typed.at(i));
        QSignalSpy warnings(&panel, &_cl_mesaj_ana_widget::cl_sUyar);
        lines.first()->setFocus();
        QTest::keyClick(lines.first(), Qt::Key_Return);
        // The page's values and the texts in the lines are compared separately, since after a
        // refusal they differ on purpose.
        QTEST(page->cl_vRecipients, "stored");
        QStringList shown;
        for (QLineEdit *line : lines)
            shown << line->text();
        QTEST(shown, "shown");
        QCOMPARE(warnings.count(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(warnings.first().first().toString(), warning);
        // The refused line is marked with the reason, the others are not.
        QCOMPARE(_cl_refusedMark::cl_fReason(lines.first()), warning);
        for (QLineEdit *line : lines.mid(1))
            QVERIFY(!_cl_refusedMark::cl_fIsMarked(line));
    }

    // The user types an address the page refuses: it stays in the line,
    // marked with the reason, and is mended there; taken, the mark goes.
    void aRefusedRecipientIsMendedWhereItStands()
    {
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        _cl_mesaj_page *page = addShownPage(panel);
        QVERIFY(page);
        page->cl_fUpdateUi();
        QLineEdit *line = page->cl_fUi()->line_alici1;
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClicks(line, QStringLiteral("ali@example"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(line->text(), QStringLiteral("ali@example"));
        // The message itself knows nothing of the refused address, which lives in the line alone.
        QCOMPARE(page->cl_vRecipients.first(), QString());
        QCOMPARE(_cl_refusedMark::cl_fReason(line), QStringLiteral("Yanlış email formatı :ali@example"));
        // The note beside the line may come up a moment later than the mark, so it is waited for.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(line), QStringLiteral("Yanlış email formatı :ali@example"));

        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClicks(line, QStringLiteral(".com"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(page->cl_vRecipients.first(), QStringLiteral("ali@example.com"));
        QCOMPARE(line->text(), QStringLiteral("ali@example.com"));
        QVERIFY(!_cl_refusedMark::cl_fIsMarked(line));
    }

    void aRefusalHoldsOnlyItsOwnField_data()
    {
        // The field column holds the object name of the line to be refused, by which it is looked
        // up on the page. The label is its caption as the list of standing refusals gives it.
        QTest::addColumn<bool>("telegram");
        QTest::addColumn<QString>("field"); // the line that is refused
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("label");
        QTest::newRow("e-mail, the first recipient") << false << "line_alici1"
                                                     << "abc"
                                                     << "Yanlış email formatı :abc"
                                                     << "Alıcı 1";
        QTest::newRow("e-mail, the last recipient") << false << "line_alici5"
                                                    << "ops@example"
                                                    << "Yanlış email formatı :ops@example"
                                                    << "Alıcı 5";
        QTest::newRow("e-mail, the name")
            << false << "line_mesajad"
            << "Pompa Alarm" << _cl_globalEnv::cl_fValidateIdentifier(QStringLiteral("Pompa Alarm"), true)
            << "Mesaj adı";
        QTest::newRow("Telegram, a user id") << true << "line_alici1"
                                             << "12a"
                                             << "Yanlış User ID'si :12a"
                                             << "Alıcı 1";
        // The letter ğ lies outside Latin-1, and that alone makes this token unfit.
        QTest::newRow("Telegram, the bot token")
            << true << "line_konu"
            << "123:Toğken"
            << "Bot token ID'sinde Latin-1 dışı karakter kullanılamaz :123:Toğken"
            << "Bot token ID";
    }

    // One field refused, then the others typed and left with Tab, as a user
    // fills the form: each of the others is taken; the refused one keeps the
    // message's value, shows what was typed with the reason beside it, is
    // said once (not again as each other field is left) and is what a save
    // would tell; mended, it is taken too.
    void aRefusalHoldsOnlyItsOwnField()
    {
        QFETCH(bool, telegram);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(QString, label);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        panel.resize(1000, 700);
        _cl_mesaj_page *page = addShownPage(panel);
        QVERIFY(page);
        Ui::_cl_mesaj_page *form = page->cl_fUi();
        // The lines take over their text when they lose the focus, so the window must be active
        // for the focus to move as it does for a user.
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        if (telegram)
            clickRadio(form->radio_telegram);
        QSignalSpy warnings(&panel, &_cl_mesaj_ana_widget::cl_sUyar);
        const auto typeAndLeave = [](QLineEdit *line, const QString &text) {
            QTest::mouseClick(line, Qt::LeftButton);
            QTRY_VERIFY(line->hasFocus());
            line->selectAll();
            // Letters beyond ASCII come as key events carrying their text,
            // as a keyboard layout gives them.
            for (const QChar c : text) {
                if (c.unicode() < 0x80)
                    QTest::keyClicks(line, QString(c));
                else
                    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            // The text is checked before the line is left. A letter lost on the way would
            // otherwise look like a matter of what the page accepts.
            QCOMPARE(line->text(), text);
            // Tab moves the focus on, and this is what finishes the editing. Return is not used
            // here, so the test goes through leaving a field.
            QTest::keyClick(line, Qt::Key_Tab);
            QTRY_VERIFY(!line->hasFocus());
        };
        QLineEdit *refused = page->findChild<QLineEdit *>(field);
        QVERIFY(refused);
        typeAndLeave(refused, typed);
        QCOMPARE(refused->text(), typed);
        QCOMPARE(_cl_refusedMark::cl_fReason(refused), reason);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(refused), reason);
        // The count starts at one for the refused field and must still be one after the others
        // have been filled in.
        QCOMPARE(warnings.count(), 1);

        // The values fit the chosen kind, so none of the other fields has a reason of its own to
        // be refused.
        const QString recipient = telegram ? QStringLiteral("12345") : QStringLiteral("ops@example.com");
        const QString subject = telegram ? QStringLiteral("123:Token") : QStringLiteral("Pump alarm");
        // The map is ordered by the pointers, not by the form, so the lines are filled in an order
        // that may change from run to run. What is checked does not depend on it.
        QMap<QLineEdit *, QString> others{{form->line_alici3, recipient}, {form->line_konu, subject}};
        if (field != QLatin1String("line_alici1"))
            others.insert(form->line_alici1, recipient);
        // When the refused line is the subject it is already in the map and has to come out again.
        // The first recipient was left out above, and the last one is not in the map at all.
        others.remove(refused);
        for (auto it = others.cbegin(); it != others.cend(); ++it) {
            typeAndLeave(it.key(), it.value());
            QVERIFY(!_cl_refusedMark::cl_fIsMarked(it.key()));
        }
        // Each other field taken; the refused one as it was.
        QCOMPARE(page->cl_vRecipients.at(2), recipient);
        QCOMPARE(page->cl_vRecipients.at(0), field == QLatin1String("line_alici1") ? QString() : recipient);
        QCOMPARE(page->cl_vRecipients.at(4), QString());
        QCOMPARE(page->cl_vSubject, field == QLatin1String("line_konu") ? QString() : subject);
        QCOMPARE(page->cl_vName, QStringLiteral("Mesaj0"));
        QCOMPARE(refused->text(), typed);
        QCOMPARE(_cl_refusedMark::cl_fReason(refused), reason);
        QCOMPARE(warnings.count(), 1);
        // The list names the message, the field's caption and the reason, and there is one entry
        // because one field is refused.
        QCOMPARE(_cl_refusedMark::cl_fStanding({&panel}),
                 QStringList{QStringLiteral("\"Mesaj0\" mesajı, \"%1\" alanı: %2").arg(label, reason)});
        // The project keeps what was taken.
        _cl_mesaj_ana_widget reopened(&project.manager);
        // The refused text is not part of what is saved: the panel read back has the same
        // recipients and subject as the page, not as the lines.
        QCOMPARE(load(reopened, save(panel)), Read::Whole);
        QCOMPARE(reopened.cl_vPages.first()->cl_vRecipients, page->cl_vRecipients);
        QCOMPARE(reopened.cl_vPages.first()->cl_vSubject, page->cl_vSubject);

        // Mended, it is taken and nothing stands.
        const QString mended = field == QLatin1String("line_mesajad") ? QStringLiteral("Pompa_Alarm")
                               : field == QLatin1String("line_konu")  ? subject
                                                                      : recipient;
        typeAndLeave(refused, mended);
        QVERIFY(!_cl_refusedMark::cl_fIsMarked(refused));
        QVERIFY(_cl_refusedMark::cl_fStanding({&panel}).isEmpty());
        if (field == QLatin1String("line_mesajad"))
            QCOMPARE(page->cl_vName, mended);
        else if (field == QLatin1String("line_konu"))
            QCOMPARE(page->cl_vSubject, mended);
        else
            QCOMPARE(page->cl_vRecipients.at(field.right(1).toInt() - 1), mended);
    }

    // The check counts an SMS recipient as typed through the mask: the fixed
    // 5 and nine digits.
    void smsRecipientsThroughTheMask_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("counts");
        QTest::newRow("nine digits") << "321234567" << true;
        QTest::newRow("seven digits") << "3212345" << false;
    }

    void smsRecipientsThroughTheMask()
    {
        QFETCH(QString, digits);
        QFETCH(bool, counts);
        QLineEdit masked;
        // In a mask a 9 is a digit that must be there and the 5 stands for itself. The nine digits
        // 321234567 give (532)123 45 67, and the seven digits 3212345 leave the last pair blank.
        masked.setInputMask(QStringLiteral("(599)999 99 99"));
        masked.show();
        masked.setFocus();
        // The cursor is put at the start so that the digits fill the mask from its first free
        // place.
        masked.home(false);
        QTest::keyClicks(&masked, digits);
        MessageProject project;
        _cl_mesaj_page page(&project.manager, 0);
        page.cl_vChannel = 0;
        // The number goes into the third slot, so a check that looked at the first slot alone
        // would miss it.
        page.cl_vRecipients[2] = masked.text();
        page.cl_fUpdateUi();
        QVERIFY(page.cl_fUi()->line_alici3->inputMask().startsWith(QStringLiteral("(599)999 99 99")));
        // The page says that a recipient is missing exactly when the number is incomplete. A half
        // filled mask is not an empty text, so looking for empty slots would not be enough.
        QCOMPARE(page.cl_fPageChecks().contains(
                     QStringLiteral("\"Mesaj0\" mesajı: En az bir alıcı girilmelidir!")),
                 !counts);
    }

    void checks_data()
    {
        // Channels from 0 up mean a page whose fields are filled in. The two negative numbers ask
        // for pages without them: -1 for e-mail and -2 for SMS.
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("checks");
        const QString tooLong =
            QStringLiteral("\"Mesaj0\" mesajı: Mesaj metni 1024 baytı geçmemelidir! (1025 bayt)");
        // The four channels share the bound. 1024 passes and 1025 is refused, so the bound itself
        // still belongs to what is allowed.
        for (int channel : {0, 1, 2, 3}) {
            QTest::newRow(qPrintable(QStringLiteral("channel %1, 1024").arg(channel)))
                << channel << 1024 << QStringList();
            QTest::newRow(qPrintable(QStringLiteral("channel %1, 1025").arg(channel)))
                << channel << 1025 << QStringList{tooLong};
        }
        QTest::newRow("e-mail without recipient and subject")
            << -1 << 10
            << QStringList{"\"Mesaj0\" mesajı: En az bir alıcı girilmelidir!",
                           "\"Mesaj0\" mesajı: Mesaj konusu boş olmamalıdır!"};
        // A single finding is expected although the subject is missing too, as an SMS does not
        // need one.
        QTest::newRow("SMS without recipient")
            << -2 << 10 << QStringList{"\"Mesaj0\" mesajı: En az bir alıcı girilmelidir!"};
    }

    void checks()
    {
        QFETCH(int, channel);
        QFETCH(int, length);
        MessageProject project;
        _cl_mesaj_page page(&project.manager, 0);
        messageOfLength(&page, length);
        // The negative numbers first become 0, which is already right for -2, and the next step
        // turns -1 into e-mail.
        page.cl_vChannel = qMax(0, channel);
        if (channel == -1)
            page.cl_vChannel = 1;
        // A page with fields gets all that its channel asks for, so the length of the text is the
        // one thing left that can be found fault with.
        if (channel >= 0) {
            page.cl_vRecipients[0] =
                channel == 0 ? QStringLiteral("(532)123 45 67") : QStringLiteral("a@b.com");
            // The database route's PLC id; the other channels' cells would
            // refuse it.
            if (channel == 2)
                page.cl_vRecipients[1] = QStringLiteral("3F2A9B1C");
            page.cl_vSubject = QStringLiteral("Konu");
        }
        page.cl_fUpdateUi();
        QTEST(page.cl_fPageChecks(), "checks");
    }

    // The capacity label counts what the build counts, against the bound the
    // build holds every channel's text to: red exactly when the build refuses
    // the text, and the build's finding names the message. An e-mail's
    // envelope (recipients and subject typed into their fields) goes into the
    // header, not the text: it moves neither. (A Telegram message's request
    // leaves its text less room than this; the next test holds the routes
    // through the relay to their own bounds.)
    void theCapacityLabelIsRedExactlyWhenTheBuildRefuses_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("length");
        // An empty name stands for a page on which no button is clicked. Four names and two
        // lengths give eight rows.
        for (const char *radio : {"", "radio_email", "radio_database", "radio_printer"})
            for (int length : {1024, 1025})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(*radio ? radio : "SMS").arg(length)))
                    << QString::fromLatin1(radio) << length;
    }

    void theCapacityLabelIsRedExactlyWhenTheBuildRefuses()
    {
        QFETCH(QString, radio);
        QFETCH(int, length);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        panel.resize(1024, 700);
        _cl_mesaj_page *page = addShownPage(panel);
        QVERIFY(page);
        if (!radio.isEmpty())
            clickRadio(page->findChild<QRadioButton *>(radio));
        // The recipient and the subject are typed before the text is made. If the label counted
        // them, the number waited for further down would not come up.
        if (radio == QLatin1String("radio_email")) {
            Ui::_cl_mesaj_page *form = page->cl_fUi();
            for (QLineEdit *line : {form->line_alici1, form->line_konu}) {
                line->setFocus();
                QTest::keyClicks(line, line == form->line_konu ? QStringLiteral("Pompa durdu")
                                                               : QStringLiteral("bakim@example.com"));
                QTest::keyClick(line, Qt::Key_Tab);
            }
            QCOMPARE(page->cl_vSubject, QStringLiteral("Pompa durdu"));
        }
        messageOfLength(page, length);
        auto *label = page->findChild<QLabel *>(QStringLiteral("label_mesajKapasite"));
        QVERIFY(label && label->isVisible());
        // The label follows the composer with some delay, so it is waited for. The text is shown
        // in the message if the number does not appear.
        QTRY_VERIFY2(label->text().contains(QStringLiteral("Mesaj kapasitesi: %1 / 1024").arg(length)),
                     qPrintable(label->text()));
        const bool red = label->text().contains(QStringLiteral("color:#ff0000;"));
        QCOMPARE(red, length > 1024);
        const QString finding =
            QStringLiteral("\"%1\" mesajı: Mesaj metni 1024 baytı geçmemelidir! (%2 bayt)")
                .arg(page->cl_vName)
                .arg(length);
        // The finding is looked for among the others, because a page without recipient or subject
        // may have more to say. It must be there exactly when the label is red.
        QCOMPARE(page->cl_fPageChecks().contains(finding), red);
    }

    // Every bound the build holds a message to on its route is the label's:
    // a Telegram message and an e-mail sent through the user's own account
    // go to the mail relay in a request whose body the length field holds to
    // 999 bytes, and an e-mail through the service carries its subject in
    // the header the controller's buffer holds. Made as a user makes it (the
    // kind by its button, the token, recipient and subject typed, the own
    // account through the mail settings, the text pasted into the import
    // form in letters of several bytes), the label shows the room the text
    // has; a text that fills it leaves the label white and the build
    // without a word, one byte more turns it red and the build refuses the
    // message, naming the bound passed.
    void theCapacityLabelCountsEveryBoundOfTheRoute_data()
    {
        // The routes are plain texts that the test looks into for words such as "own account" and
        // "subject", so their wording decides what is set up.
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("over");
        QTest::addColumn<QString>("finding");
        const QString body =
            QStringLiteral(": istek gövdesi %1 bayta kadar çıkabilir; en çok 999 bayt gönderilebilir.");
        // The place for the number stays open here. The figure depends on the finished message and
        // is put in when the finding is compared.
        const QString buffer =
            QStringLiteral(" denetleyicinin mesaj alanına sığmayabilir: %1 bayt gerekebilir, en çok 2034.");
        const QList<QPair<QString, QString>> routes = {
            {QStringLiteral("Telegram"), body},
            {QStringLiteral("e-mail through the own account"), body},
            {QStringLiteral("e-mail, a long subject"), buffer}};
        for (const auto &route : routes)
            for (int over : {0, 1})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2").arg(route.first, over ? "one byte over" : "at the bound")))
                    << route.first << over << route.second;
    }

    void theCapacityLabelCountsEveryBoundOfTheRoute()
    {
        QFETCH(QString, route);
        QFETCH(int, over);
        QFETCH(QString, finding);
        MessageProject project;
        BoxRecorder boxes;
        // The relay's address is set for as long as this object lives, so it has to stand before
        // the page is asked for its room.
        RelaySetting relay(QStringLiteral("https://relay.example.invalid"));
        _cl_mesaj_ana_widget panel(&project.manager);
        panel.resize(1024, 700);
        _cl_mesaj_page *page = addShownPage(panel);
        QVERIFY(page);
        Ui::_cl_mesaj_page *form = page->cl_fUi();
        // Each line is left with Tab, which makes the page take its text over before the next line
        // is typed.
        const auto type = [](QLineEdit *line, const QString &text) {
            line->setFocus();
            typeText(line, text);
            QTest::keyClick(line, Qt::Key_Tab);
        };
        if (route == QLatin1String("Telegram")) {
            clickRadio(form->radio_telegram);
            type(form->line_konu, QStringLiteral("123456:ABCdef"));
            type(form->line_alici1, QStringLiteral("987654"));
            QCOMPARE(page->cl_vChannel, 4);
        } else {
            clickRadio(form->radio_email);
            type(form->line_alici1, QStringLiteral("bakim@example.com"));
            // Each "ğ" of the subject takes six bytes of the header (%C4%9F).
            type(form->line_konu, route.contains(QLatin1String("subject")) ? QString(250, QChar(0x011F))
                                                                           : QStringLiteral("Pompa durdu"));
            QCOMPARE(page->cl_vChannel, 1);
        }
        if (route.contains(QLatin1String("own account"))) {
            QTest::mouseClick(form->settingsmail, Qt::LeftButton);
            smtpsetting *settings = page->findChild<smtpsetting *>();
            QVERIFY(settings);
            QTRY_VERIFY(settings->isVisible());
            QTest::mouseClick(settings->ui->radioButton_2, Qt::LeftButton);
            QTest::keyClicks(settings->ui->lineEdit_server, QStringLiteral("smtp.example.com"));
            QTest::keyClicks(settings->ui->lineEdit_sender, QStringLiteral("plc@example.com"));
            QTest::keyClicks(settings->ui->lineEdit_password, QStringLiteral("gizli"));
            QTest::mouseClick(settings->ui->pushButton_2, Qt::LeftButton);
            // The dialog deletes itself when it is closed. That it can no longer be found shows
            // that the settings were taken and not held back by a refusal.
            QTRY_VERIFY(!page->findChild<smtpsetting *>());
            QVERIFY(!page->cl_oMailObject->cl_vUseKybServer);
        }
        QCOMPARE(boxes.texts(), QStringList());

        auto *label = page->findChild<QLabel *>(QStringLiteral("label_mesajKapasite"));
        QVERIFY(label && label->isVisible());
        // The bracket after the second number belongs to the label's markup, and asking for it
        // makes sure that the number was read to its end.
        static const QRegularExpression count(QStringLiteral("Mesaj kapasitesi: (\\d+) / (\\d+)<"));
        // The two numbers are written only when the label matches, so the -1 they start with stays
        // visible if the label has another form.
        const auto shownCount = [label](int *used, int *room) {
            const QRegularExpressionMatch shown = count.match(label->text());
            if (!shown.hasMatch())
                return false;
            *used = shown.captured(1).toInt();
            *room = shown.captured(2).toInt();
            return true;
        };
        int used = -1, room = -1;
        QVERIFY2(shownCount(&used, &room), qPrintable(label->text()));
        QCOMPARE(used, 0);
        // Less than the text's own bound: the route binds.
        QVERIFY2(room > 200 && room < 1024, qPrintable(label->text()));

        // A line of text through the import form, in letters of several
        // bytes ("€" nine: %E2%82%AC, "ğ" six, "a" one), some sixty bytes
        // short of the room; the form makes fixed texts of twenty letters,
        // the last of them a single "a".
        int as = room - 60 - 11 * 9 - 13 * 6;
        // The texts made are twenty letters long, so a total of 20n + 1 leaves one letter over.
        // With a room of 800 the start is 563, together 587 letters; six are taken off, which
        // gives 581 and 734 bytes of text.
        while ((11 + 13 + as) % 20 != 1)
            --as;
        const QString text =
            QString(11, QChar(0x20AC)) + QString(13, QChar(0x011F)) + QString(as, QLatin1Char('a'));
        _cl_WidgetMesaj *composer = page->cl_oComposer;
        QTest::mousePress(composer->cl_oImportButon, Qt::LeftButton);
        _cl_importForm *importForm = composer->cl_oImportForm;
        QVERIFY(importForm && importForm->isVisible());
        auto *edit = importForm->findChild<QTextEdit *>(QStringLiteral("textEdit"));
        // The text is pasted and not typed, as a user brings in a longer one. The letters of
        // several bytes come this way too.
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(importForm->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QVERIFY(importForm->isHidden());
        // The label is read afresh on each try, and the loop waits until it counts the new text.
        // From here on the numbers in use are those of the filled message.
        QTRY_VERIFY(shownCount(&used, &room) && used > 0);
        QVERIFY2(!label->text().contains(QStringLiteral("color:#ff0000;")), qPrintable(label->text()));

        // The last fixed text, picked and typed into as the user does: its
        // "a" and what fills the room exactly (or one byte more).
        const QList<_cl_satr *> rows = page->cl_fComposer()->cl_fRowsInOrder();
        // The pasted text has no line break, so it makes one row, and its last item is the single
        // "a" that was left over.
        QCOMPARE(rows.size(), 1);
        _commItem *last = page->cl_fComposer()->cl_fItemsOf(rows.first()).last();
        QCOMPARE(last->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static")), QStringLiteral("a"));
        {
            DragCapture capture;
            QTest::mousePress(last, Qt::LeftButton, {}, QPoint(5, 5));
        }
        // With 735 of 800 used, 65 bytes are missing, or 66 for the row that goes one too far. The
        // gap stays below 90, so nine of the largest letters and a few small ones are enough to
        // fill it.
        const int missing = room - used + over;
        QVERIFY2(missing > 0 && missing < 9 * 10, qPrintable(label->text()));
        // The gap is filled with the largest letters first. 65 gives seven euro signs for 63
        // bytes, no ğ, and two "a" for the rest; 79 gives eight for 72, one ğ for six and one "a".
        const QString fill = QString(missing / 9, QChar(0x20AC)) + QString(missing % 9 / 6, QChar(0x011F)) +
                             QString(missing % 9 % 6, QLatin1Char('a'));
        typeIntoProperty(composer->cl_oPropertyGrid, QStringLiteral("Text_static"),
                         QStringLiteral("a") + fill);
        QCOMPARE(last->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static")),
                 QStringLiteral("a") + fill);
        // By the way the gap was worked out this equals the room, or the room and one.
        const int full = used + missing;
        // The composer's own count is held to the same figure, so the label and the composer
        // cannot agree with the test for different reasons.
        QCOMPARE(page->cl_fComposer()->cl_fUsedCapacity(), full);

        QTRY_VERIFY2(label->text().contains(QStringLiteral("Mesaj kapasitesi: %1 / %2<").arg(full).arg(room)),
                     qPrintable(label->text()));
        const bool red = label->text().contains(QStringLiteral("color:#ff0000;"));
        QCOMPARE(red, over == 1);
        // The tooltip names every bound with its figure.
        QVERIFY2(label->toolTip().contains(QStringLiteral("Mesaj metni: %1 / 1024 bayt").arg(full)),
                 qPrintable(label->toolTip()));
        QVERIFY2(label->toolTip().contains(QStringLiteral("Denetleyicinin mesaj alanı: ")),
                 qPrintable(label->toolTip()));

        // What the build says of the page, with the relay reading it takes.
        const QStringList checks = page->cl_fPageChecks(_cl_relaySetting::cl_fRead());
        // A text that fills the room to the last byte has to pass the checks and also yield code.
        // The second matters because a message that is refused yields none.
        if (!red) {
            QCOMPARE(checks, QStringList());
            QVERIFY(!page->cl_fCCode(_cl_relaySetting::cl_fRead()).isEmpty());
            return;
        }
        // The word in the finding tells which bound was passed: the request's body for the two
        // relay routes, the controller's buffer for the long subject. The figure comes from the
        // method that works out that bound.
        const int figure = finding.contains(QLatin1String("istek"))
                               ? page->cl_fRequestBodyBound(_cl_relaySetting::cl_fRead())
                               : page->cl_fBufferNeed(_cl_relaySetting::cl_fRead());
        // The whole list is compared, so a text that is one byte over must break this one bound
        // and no other.
        QCOMPARE(checks,
                 QStringList{QStringLiteral("\"%1\" mesajı").arg(page->cl_vName) + finding.arg(figure)});
    }

    // What a stored page brings that its cells and forms would refuse if it
    // were typed now is a check of the build, naming the message, the cell,
    // the cell's own reason and the value; what they take is no check.
    void storedCellsTheFormsRefuse_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("check");
        // The refusal is put into the wording that the page uses for a cell, naming the message,
        // the field and then the cell's own reason.
        const auto cell = [](const QString &field, const QString &refusal) {
            return QStringLiteral("\"Mesaj0\" mesajı, \"%1\" alanı: %2").arg(field, refusal);
        };
        QTest::newRow("an e-mail address with a dotless i")
            << 1 << "recipient"
            << "bakım@example.com" << cell("Alıcı 1", "Yanlış email formatı :bakım@example.com");
        QTest::newRow("an e-mail address without its domain")
            << 1 << "recipient"
            << "bakim" << cell("Alıcı 1", "Yanlış email formatı :bakim");
        QTest::newRow("a Telegram user id with a letter")
            << 4 << "recipient"
            << "12a" << cell("Alıcı 1", "Yanlış User ID'si :12a");
        QTest::newRow("a phone number with a plus")
            << 0 << "recipient"
            << "+90 532 123 45 67" << cell("Alıcı 1", "Yanlış telefon numarası :+90 532 123 45 67");
        // Brackets and blanks are where they belong, but the last group has three digits, which
        // makes eleven in all. The mask would not have let the last one in.
        QTest::newRow("a phone number of eleven digits")
            << 0 << "recipient"
            << "(532)123 45 678" << cell("Alıcı 1", "Yanlış telefon numarası :(532)123 45 678");
        // The stored check calls this cell Konu also for Telegram, while the form shows the
        // caption Bot token ID over the same line.
        QTest::newRow("a bot token with a euro")
            << 4 << "subject"
            << "12:ab€" << cell("Konu", "Bot token ID'sinde Latin-1 dışı karakter kullanılamaz :12:ab€");
        // The open place in this text is for the item's type name, which is asked from the item in
        // the test. It is the first object of the message because its row is made first.
        QTest::newRow("a digit count that is no number")
            << 1 << "digits"
            << "3x"
            << "\"Mesaj0\" mesajı, 1. nesne (%1), \"Tam sayı min. basamak sayısı\" özelliği: Girilen değer "
               "numerik değil! \"3x\"";
        // A password is never shown.
        QTest::newRow("an own account's password with a Turkish letter")
            << 1 << "password"
            << "şifre"
            << "\"Mesaj0\" mesajı, e-posta hesabı: Bu alanda Türkçe karakterler ve Latin-1 dışı karakterler "
               "kullanılamaz: Şifre";
        QTest::newRow("an own account without a password")
            << 1 << "password"
            << ""
            << "\"Mesaj0\" mesajı, e-posta hesabı: Şifre girilmelidir.";
        // A field of one line holds no line break, whatever stored it.
        QTest::newRow("an e-mail address with a final line break")
            << 1 << "recipient"
            << "a@b.com\n"
            << cell("Alıcı 1", "Yanlış email formatı :a@b.com\n");
        QTest::newRow("a Telegram user id with a final line break")
            << 4 << "recipient"
            << "12345\n"
            << cell("Alıcı 1", "Yanlış User ID'si :12345\n");
        QTest::newRow("an e-mail subject of two lines")
            << 1 << "subject"
            << "Pompa\nBcc: x@y.com"
            << cell("Konu",
                    "Konu tek satırdır; satır sonu ya da kontrol karakteri bulunamaz :Pompa\nBcc: x@y.com");
        QTest::newRow("a bot token with a tab")
            << 4 << "subject"
            << "12:ab\tc"
            << cell("Konu", "Konu tek satırdır; satır sonu ya da kontrol karakteri bulunamaz :12:ab\tc");
        QTest::newRow("an own account's password with a line break")
            << 1 << "password"
            << "gizli\nRCPT"
            << "\"Mesaj0\" mesajı, e-posta hesabı: Bu alan tek satırdır; satır sonu ya da kontrol karakteri "
               "kullanılamaz: Şifre";
        QTest::newRow("an own account's server with a line break")
            << 1 << "server"
            << "smtp.example.com\r\n"
            << "\"Mesaj0\" mesajı, e-posta hesabı: Bu alan tek satırdır; satır sonu ya da kontrol karakteri "
               "kullanılamaz: SMTP Server adı";
        QTest::newRow("an own account's user name with a line break")
            << 1 << "user"
            << "pompa\n"
            << "\"Mesaj0\" mesajı, e-posta hesabı: Bu alan tek satırdır; satır sonu ya da kontrol karakteri "
               "kullanılamaz: Kullanıcı adı";
        // Fixed texts are not cells of one line. A line break is allowed in them, so this row
        // expects no check.
        QTest::newRow("a fixed text item of two lines") << 1 << "text"
                                                        << "Pompa\nDurdu" << QString();
        // What the cells take.
        QTest::newRow("a phone number in its mask") << 0 << "recipient"
                                                    << "(532)123 45 67" << QString();
        QTest::newRow("a negative Telegram id") << 4 << "recipient"
                                                << "-1001234" << QString();
        QTest::newRow("an e-mail address") << 1 << "recipient"
                                           << "bakim@example.com" << QString();
        QTest::newRow("a digit count") << 1 << "digits"
                                       << "3" << QString();
    }

    void storedCellsTheFormsRefuse()
    {
        QFETCH(int, channel);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, check);
        MessageProject project;
        _cl_mesaj_page page(&project.manager, 0);
        // The name is set to the one that the expected texts carry.
        page.cl_vName = QStringLiteral("Mesaj0");
        page.cl_vChannel = channel;
        // Everything else as the forms take it.
        page.cl_vRecipients[0] = channel == 0   ? QStringLiteral("(532)123 45 67")
                                 : channel == 4 ? QStringLiteral("12345")
                                                : QStringLiteral("a@b.com");
        page.cl_vSubject = QStringLiteral("Konu");
        // A number item is always on the page, so the row about digits has a property to spoil,
        // and the others show that a proper item causes no check.
        _commItem *item = page.cl_fComposer()->cl_fAddSatr()->cl_fAppendOperandItem(QStringLiteral("Seviye"));
        QVERIFY(item);
        if (field == "recipient")
            page.cl_vRecipients[0] = value;
        else if (field == "subject")
            page.cl_vSubject = value;
        else if (field == "digits")
            item->cl_oProperties->cl_fSetValue(QStringLiteral("tamsayiadet"), value);
        else if (field == "text")
            page.cl_fComposer()->cl_fAddSatr()->cl_fAppendStaticText(value);
        else if (field == "password" || field == "server" || field == "user") {
            // The account is filled in completely except for the field under test. The user name
            // is left empty in the other rows, and as these expect one check each, an empty user
            // name is no fault.
            page.cl_oMailObject->cl_vUseKybServer = false;
            page.cl_oMailObject->cl_vServer = field == "server" ? value : QStringLiteral("smtp.example.com");
            page.cl_oMailObject->cl_vSender = QStringLiteral("pompa@example.com");
            page.cl_oMailObject->cl_vPassword = field == "password" ? value : QStringLiteral("gizli");
            page.cl_oMailObject->cl_vUser = field == "user" ? value : QString();
        }
        const QStringList checks = page.cl_fStoredCellRefusals();
        if (check.isEmpty()) {
            QCOMPARE(checks, QStringList());
            return;
        }
        // Only this row's text has an open place, so the type name is put in here and nowhere
        // else.
        if (field == "digits")
            check = check.arg(item->cl_oProperties->cl_fGetValue(QStringLiteral("Obje_tipad")));
        // The whole list is compared. One spoiled value gives one check, and the proper values
        // around it give none.
        QCOMPARE(checks, QStringList({check}));
        // The build's checks of the page carry it.
        QVERIFY2(page.cl_fPageChecks().contains(check), qPrintable(page.cl_fPageChecks().join('|')));
        // An empty password is left out because every text contains the empty one. For the others
        // the check names the field and must not repeat what was stored.
        if (field == "password" && !value.isEmpty())
            QVERIFY(!checks.first().contains(value));
    }

    // Serial routes: a request body the three-digit length field cannot
    // state is refused, naming the message, and no fragment is made. A relay
    // not set on this computer refuses nothing: the page notes it, once,
    // saying where it is set, and its fragment is still made.
    void serialRequestsMustFitTheirLengthField()
    {
        MessageProject project;
        _cl_mesaj_page page(&project.manager, 0);
        page.cl_vChannel = 4;
        page.cl_vSubject = QStringLiteral("123:abc");
        page.cl_vRecipients[0] = QStringLiteral("11");
        // 700 bytes of text fit the request together with token and recipient, as the checks below
        // confirm.
        messageOfLength(&page, 700);
        page.cl_fUpdateUi();
        {
            RelaySetting relay(QStringLiteral("relay.example.invalid"));
            QCOMPARE(page.cl_fPageChecks(), QStringList());
            QVERIFY(!page.cl_fCCode().isEmpty());
            QVERIFY(page.cl_fRequestBodyBound() <= 999);
            // The second text comes as a further row, which makes 950 bytes together. That is
            // still below the text's own bound of 1024, so the refusal can come only from the
            // request, which also carries everything around the text.
            messageOfLength(&page, 250);
            const int bound = page.cl_fRequestBodyBound();
            QVERIFY(bound > 999);
            QCOMPARE(page.cl_fPageChecks(),
                     (QStringList{
                         QStringLiteral("\"Mesaj0\" mesajı: istek gövdesi %1 bayta kadar çıkabilir; en çok "
                                        "999 bayt gönderilebilir.")
                             .arg(bound)}));
            // A refused page yields an empty fragment and not a shortened one.
            QCOMPARE(page.cl_fCCode(), QString());
        }
        // The note says where the address is set: the general settings file
        // the program reads it from.
        _cl_mesaj_page fitting(&project.manager, 1);
        // The page is made with number 1 and then given the name that the expected note contains.
        fitting.cl_vName = QStringLiteral("Mesaj0");
        fitting.cl_vChannel = 4;
        fitting.cl_vSubject = QStringLiteral("123:abc");
        fitting.cl_vRecipients[0] = QStringLiteral("11");
        messageOfLength(&fitting, 700);
        fitting.cl_fUpdateUi();
        // The relay set above is gone with its block. The same 700 bytes as before still pass
        // without it, and the missing address appears among the notes and not among the checks.
        QCOMPARE(fitting.cl_fPageChecks(), QStringList());
        QCOMPARE(fitting.cl_fPageNotes(),
                 QStringList{
                     QStringLiteral("\"Mesaj0\" mesajı: ") +
                     QStringLiteral(
                         "mail rölesinin adresi tanımlı değil. Adres, genel ayarlar dosyasındaki <MailRelay "
                         "address=\"https://...\"/> öğesine yazılır: ") +
                     QDir::toNativeSeparators(cl_oGlobalEnv->cl_vAppDataPath +
                                              QStringLiteral("PLCData/kybgnrl1.dat"))});
        // The fragment is made even though no address is set, so a missing setting on one computer
        // does not stop the build.
        QVERIFY(!fitting.cl_fCCode().isEmpty());
        RelaySetting relay(QStringLiteral("relay.example.invalid"));
        // As soon as an address is set the note is gone, without any change to the page.
        QCOMPARE(fitting.cl_fPageNotes(), QStringList());
    }

    void bufferNeeds_data()
    {
        // The rows column is a small notation: a semicolon parts the rows and a bar the items of a
        // row. T1, hex12, real2 and group stand for special items, and any other word is a fixed
        // text.
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("need");
        // header EMAIL STX a@b.co ETX STX S STX = 16; rows 1 + "Abc" 3 +
        // a signed number of up to 11 characters; end STX; zero.
        QTest::newRow("e-mail through the service") << 1 << "Abc|T1" << 16 + 1 + 3 + 11 + 1 + 1;
        // For these two channels a short message does not lower the need below 1024, so the
        // content of the row makes no difference here.
        QTest::newRow("SMS never less than 1024") << 0 << "Abc|T1" << 1024;
        QTest::newRow("Telegram never less than 1024") << 4 << "Abc" << 1024;
        // two rows, "Abc", twelve hexadecimal digits; zero.
        QTest::newRow("printer, hexadecimal") << 3 << "Abc;hex12" << 2 + 3 + 12 + 1;
        // one row, a real number with two decimals: sign, ten digits, point, two.
        QTest::newRow("printer, real") << 3 << "real2" << 1 + 14 + 1;
        // one row, a group text of three members.
        QTest::newRow("printer, group text") << 3 << "group" << 1 + 3 + 1;
        // header DBS STX T1 STX 3F2A9B1C STX = 16; one row, "Abc"; end STX; zero.
        QTest::newRow("database") << 2 << "Abc" << 16 + 1 + 3 + 1 + 1;
    }

    void bufferNeeds()
    {
        QFETCH(int, channel);
        QFETCH(QString, rows);
        MessageProject project;
        _cl_mesaj_page page(&project.manager, 0);
        page.cl_vChannel = channel;
        // For the database the first two slots hold the table's name and the PLC id, not
        // addresses. Both go into the header and are counted with it.
        page.cl_vRecipients[0] = channel == 2 ? QStringLiteral("T1") : QStringLiteral("a@b.co");
        page.cl_vRecipients[1] = channel == 2 ? QStringLiteral("3F2A9B1C") : QString();
        page.cl_vSubject = QStringLiteral("S");
        _cl_mesajWidget *composer = page.cl_fComposer();
        for (const QString &row : rows.split(QLatin1Char(';'))) {
            _cl_satr *satr = composer->cl_fAddSatr();
            for (const QString &item : row.split(QLatin1Char('|'))) {
                if (item == QLatin1String("T1")) {
                    _commItem *number = satr->cl_fAppendOperandItem(QStringLiteral("T1"));
                    // Format 0 is the signed decimal one, for which the longest number has eleven
                    // characters, the sign included.
                    number->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("numberFormat"), 0);
                    number->cl_fPropertiesChangedFromBar();
                } else if (item == QLatin1String("hex12")) {
                    _commItem *number = satr->cl_fAppendOperandItem(QStringLiteral("Seviye"));
                    number->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("numberFormat"), 3);
                    // The digit count is stored as text. With the hexadecimal format it sets the
                    // number of characters directly, so twelve digits need twelve bytes.
                    number->cl_oProperties->cl_fSetValue(QStringLiteral("tamsayiadet"), QStringLiteral("12"));
                    number->cl_fPropertiesChangedFromBar();
                } else if (item == QLatin1String("real2")) {
                    _commItem *number = satr->cl_fAppendOperandItem(QStringLiteral("Sicaklik"));
                    number->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("numberFormat"), 0);
                    // Two decimals add the point and two digits to the sign and ten digits, which
                    // makes fourteen.
                    number->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("decimalPointLoc"), 2);
                    number->cl_fPropertiesChangedFromBar();
                } else if (item == QLatin1String("group")) {
                    satr->cl_fLabelObjeEkle(kumeText, satr->cl_fInsertPosition(3000), false);
                    // The call before gives back no item here, so the one just added is taken from
                    // the row.
                    _commItem *text = satr->cl_oLastItem;
                    text->cl_oProperties->cl_fSetValue(QStringLiteral("kumeTextAd"),
                                                       QStringLiteral("Alarmlar"));
                    text->cl_fPropertiesChangedFromBar();
                } else {
                    satr->cl_fAppendStaticText(item);
                }
            }
        }
        page.cl_fUpdateUi();
        QTEST(page.cl_fBufferNeed(), "need");
    }

    void panelAnswersTheBuild()
    {
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        // A panel without messages still asks for one byte, so the size handed to the build is not
        // zero.
        QCOMPARE(panel.cl_fMessageBufferSize(), 1);
        QVERIFY(!panel.cl_fHasPrinterMessage());
        QVERIFY(panel.cl_fCheckMessages().isEmpty());
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *printer = panel.cl_vPages.at(1);
        clickRadio(printer->cl_fUi()->radio_printer);
        QCOMPARE(printer->cl_vChannel, 3);
        QVERIFY(panel.cl_fHasPrinterMessage());
        messageOfLength(printer, 1500);
        // 1500 bytes of text and the closing zero give 1501. The e-mail page beside it also has a
        // need of its own, so the figure is the largest of the pages and not their sum. It is
        // worked out even for a text that the checks refuse.
        QCOMPARE(panel.cl_fMessageBufferSize(), 1501);
        // Page by page, in page order.
        QCOMPARE(panel.cl_fCheckMessages(),
                 (QStringList{"\"Mesaj0\" mesajı: En az bir alıcı girilmelidir!",
                              "\"Mesaj0\" mesajı: Mesaj konusu boş olmamalıdır!",
                              "\"Mesaj1\" mesajı: Mesaj metni 1024 baytı geçmemelidir! (1500 bayt)"}));
    }

    void channelsTheControllerOffers_data()
    {
        // The last column is the channel a new page starts with. It is e-mail when the controller
        // offers both services, and the printer as soon as one of them is missing.
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("telegram");
        QTest::addColumn<int>("channel");
        QTest::newRow("both") << true << true << 1;
        QTest::newRow("no e-mail") << false << true << 3;
        QTest::newRow("no Telegram") << true << false << 3;
    }

    void channelsTheControllerOffers()
    {
        QFETCH(bool, email);
        QFETCH(bool, telegram);
        MessageProject project;
        _cl_mesaj_ana_widget panel(&project.manager);
        // What the controller offers has to be set before the page is added, since the page picks
        // its first channel by it.
        panel.cl_vEmailAvailable = email;
        panel.cl_vTelegramAvailable = telegram;
        panel.show();
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *page = panel.cl_vPages.first();
        QTEST(page->cl_vChannel, "channel");
        QCOMPARE(page->cl_fUi()->radio_email->isVisible(), email);
        QCOMPARE(page->cl_fUi()->radio_telegram->isVisible(), telegram);
        QVERIFY(!page->cl_fUi()->radio_database->isVisible());
        // The button for the mail settings belongs to the e-mail channel. Without Telegram the
        // e-mail choice is visible, but the page starts on the printer, and so the button is
        // hidden there too.
        QCOMPARE(page->cl_fUi()->settingsmail->isVisible(), email && telegram);
    }

    // A user makes a message: adds it, names it, sends it by e-mail to a
    // recipient with a subject through an account of their own set in the
    // mail settings, and writes a line of text; the project keeps all of it.
    void aUserMakesAMessage()
    {
        MessageProject project;
        BoxRecorder boxes;
        RelaySetting relay(QStringLiteral("https://relay.example.invalid"));
        _cl_mesaj_ana_widget panel(&project.manager);
        panel.resize(1000, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(panel.ui->pushButton, Qt::LeftButton);
        _cl_mesaj_page *page = panel.cl_vPages.first();

        QLineEdit *name = page->cl_fUi()->line_mesajad;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Pompa_Alarm"));
        // Tab takes the name over just as Return does, and the tab's title follows at once.
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(page->cl_vName, QStringLiteral("Pompa_Alarm"));
        QCOMPARE(tabTexts(panel), QStringList{"Pompa_Alarm"});

        // The user looks at Telegram first and then goes back to e-mail, to see the caption and
        // the settings button change both ways before anything is typed.
        clickRadio(page->cl_fUi()->radio_telegram);
        QCOMPARE(page->cl_vChannel, 4);
        QCOMPARE(page->cl_fUi()->label_7->text(), QStringLiteral("Bot token ID"));
        QVERIFY(!page->cl_fUi()->settingsmail->isVisible());
        clickRadio(page->cl_fUi()->radio_email);
        QCOMPARE(page->cl_vChannel, 1);
        QCOMPARE(page->cl_fUi()->label_7->text(), QStringLiteral("Konu"));

        page->cl_fUi()->line_alici1->setFocus();
        QTest::keyClicks(page->cl_fUi()->line_alici1, QStringLiteral("operator@example.com"));
        page->cl_fUi()->line_konu->setFocus();
        // Moving the focus to the subject finishes the recipient, and Return finishes the subject.
        QTest::keyClicks(page->cl_fUi()->line_konu, QStringLiteral("Pompa durdu"));
        QTest::keyClick(page->cl_fUi()->line_konu, Qt::Key_Return);
        QCOMPARE(page->cl_vRecipients.first(), QStringLiteral("operator@example.com"));
        QCOMPARE(page->cl_vSubject, QStringLiteral("Pompa durdu"));

        // The mail settings: the user's own account.
        QTest::mouseClick(page->cl_fUi()->settingsmail, Qt::LeftButton);
        smtpsetting *settings = page->findChild<smtpsetting *>();
        QVERIFY(settings);
        // The dialog blocks the window for the user, but the click that opens it returns, so the
        // test can go on and fill it in.
        QVERIFY(settings->isModal());
        QTRY_VERIFY(settings->isVisible());
        QTest::mouseClick(settings->ui->radioButton_2, Qt::LeftButton);
        QTest::keyClicks(settings->ui->lineEdit_server, QStringLiteral("smtp.example.com"));
        QTest::keyClicks(settings->ui->lineEdit_sender, QStringLiteral("plc@example.com"));
        QTest::keyClicks(settings->ui->lineEdit_password, QStringLiteral("gizli"));
        QTest::mouseClick(settings->ui->pushButton_2, Qt::LeftButton);
        // No message box came up, so the settings were accepted as they were typed.
        QCOMPARE(boxes.texts(), QStringList());
        QTRY_VERIFY(!page->findChild<smtpsetting *>()); // it goes when closed
        QVERIFY(!page->cl_oMailObject->cl_vUseKybServer);
        // The user name was not typed in the dialog. The sender's address is taken for it.
        QCOMPARE(page->cl_oMailObject->cl_vUser, QStringLiteral("plc@example.com"));

        // A row of text in the composer.
        _cl_mesajWidget *composer = page->cl_fComposer();
        QTest::mouseClick(composer->cl_oAddButton, Qt::LeftButton);
        // The add button makes an empty row. The text is then put into it.
        QCOMPARE(composer->cl_vRows->size(), 1);
        composer->cl_fRowsInOrder().first()->cl_fAppendStaticText(QStringLiteral("Basınç düştü"));

        // The message is complete and goes out through the relay.
        QCOMPARE(page->cl_fPageChecks(), QStringList());
        // The code is asked for after the checks, because a page that is refused may yield none.
        const QString code = page->cl_fCCode();
        // The generated text is C source, so the line ends are looked for as backslash sequences
        // and not as real control characters.
        QVERIFY(code.contains(QStringLiteral("POST /sendmail HTTP/1.1\\r\\n")));
        // The relay was set with its scheme, and the header must carry the host name alone.
        QVERIFY(code.contains(QStringLiteral("Host: relay.example.invalid\\r\\n")));
        // The subject goes into the body as a form field, with its blank written as %20.
        QVERIFY(code.contains(QStringLiteral("&D2=Pompa%20durdu&D3=")));

        _cl_mesaj_ana_widget reopened(&project.manager);
        QCOMPARE(load(reopened, save(panel)), Read::Whole);
        _cl_mesaj_page *again = reopened.cl_vPages.first();
        QCOMPARE(again->cl_vName, QStringLiteral("Pompa_Alarm"));
        // The values are read from the lines of the form, so this shows what the user would see
        // after opening the project again.
        QCOMPARE(again->cl_fUi()->line_alici1->text(), QStringLiteral("operator@example.com"));
        QCOMPARE(again->cl_fUi()->line_konu->text(), QStringLiteral("Pompa durdu"));
        QCOMPARE(again->cl_oMailObject->cl_vServer, QStringLiteral("smtp.example.com"));
        QCOMPARE(again->cl_fCCode().size(), code.size());
    }
};

// The macro supplies the program's entry point, so this source makes a test program of its own.
LUMERA_TEST_MAIN(TestMessagePages)

#include "tst_mesajpage.moc"
