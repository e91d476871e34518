/*
 * Builds the panel around one composer and feeds it items in three ways: a press on a palette
 * frame starts a drag that names the item kind, the import form's text is split at its separator,
 * and a plain text is split at operand names and line feeds. Both text paths fill rows of the
 * composer through appendFixedText and end by having it recalculate its buffer; its capacity text
 * reaches the label by signal. A resize of the panel or of a watched frame runs cl_fLayoutFrames,
 * which places the children by hand.
 */
#include "messages/widgetmesaj.h"

#include "core/globalenv.h"
#include "core/layoutmarks.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/shownastext.h"
#include "core/wholecharacters.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "messages/commitem.h"
#include "messages/dragrunner.h"
#include "messages/importbuton.h"
#include "messages/importform.h"
#include "messages/mesajwidget.h"
#include "messages/messagepayload.h"
#include "messages/messagesresources.h"
#include "messages/recyclebin.h"
#include "messages/satr.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"

#include "ui_widgetmesaj.h"

#include <QDebug>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>

namespace lumera {

namespace {

// The height of the recycle bin and of the import button.
constexpr int kBinHeight = 59;

// Indexed by item kind, the same number cl_fWordOfKind takes, so the order has to follow the
// kinds.
const char *const kPaletteImages[6] = {"icon_statiktext.png", "icon_onofftext.png",  "MultipleText.png",
                                       "numerikvar.png",      "KontrolKarakter.png", "KumeText.png"};

// A fixed text from outside (an import, an older page's text) as items of at
// most what a text cell takes, in order, so that each stays editable in its
// cell and nothing of it is lost; each split falls between whole characters
// (an emoji, a letter with its accent, stay in one item).
void appendFixedText(_cl_satr *row, const QString &text)
{
    const int bound = _cl_lmdproperty::cl_cValueMaxLength;
    // A bound of 10 would turn 25 plain letters into items of 10, 10 and 5; an empty text adds no
    // item.
    for (int at = 0; at < text.size();) {
        const QString piece = _cl_wholeCharacters::cl_fFirstCharacters(text.mid(at), bound);
        row->cl_fAppendStaticText(piece);
        // At least one step forward, or an empty piece would keep the loop here for ever.
        at += qMax(1, int(piece.size()));
    }
}

QString paletteText(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:16px;\">") + text +
           QStringLiteral("</span></p></body></html>");
}

} // namespace

_cl_WidgetMesaj::_cl_WidgetMesaj(_cl_operandManager *owner, QWidget *parent)
    : _cl_WidgetMesaj(owner, nullptr, parent)
{
}

_cl_WidgetMesaj::_cl_WidgetMesaj(_cl_operandManager *owner, _cl_mesajWidget *composer, QWidget *parent)
    : QWidget(parent), cl_oOwner(owner), cl_oUi(new Ui::_cl_WidgetMesaj)
{
    cl_fInitMessageResources();
    cl_oUi->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);

    cl_oRecycleBin = new _cl_recyclebin(cl_oUi->frame_recycle);
    cl_oRecycleBin->show();
    cl_oImportButon = new _cl_importbuton(cl_oUi->frame_recycle);
    connect(cl_oImportButon, &_cl_importbuton::cl_sOpenimportForm, this, &_cl_WidgetMesaj::cl_fParseText);
    cl_oImportButon->show();
    // The bin and the import button stand along the bottom of their frame
    // (cl_fLayoutFrames): the layout keeps room for them there.
    cl_oUi->frame_recycle->setMinimumHeight(kBinHeight + 1);

    cl_oPropertyGrid = new _cl_lmdproperty(owner, cl_oUi->frame_properties);
    cl_oPropertyGrid->cl_oTable->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleX(6)));
    cl_oPropertyGrid->show();
    // Its names and values read whole (cl_fFitPropertiesFrame).
    cl_fMarkShowsCellsWhole(cl_oPropertyGrid->cl_oTable->cl_oView);

    // The frame becomes the composer's parent and so deletes it with the panel. setParent also
    // hides a widget, which is why show follows.
    if (composer)
        composer->setParent(cl_oUi->frame_display);
    cl_oMesajWidget = composer ? composer : new _cl_mesajWidget(owner, cl_oUi->frame_display);
    cl_oMesajWidget->show();
    cl_oMesajWidget->cl_fSetRecycleBin(cl_oRecycleBin);
    cl_oMesajWidget->cl_oPropertyGrid = cl_oPropertyGrid;

    cl_oUi->frame_statikText_2->setText(paletteText(tr("Statik metin")));
    cl_oUi->frame_onoff_2->setText(paletteText(tr("On/Off metin")));
    cl_oUi->frame_textvar_2->setText(paletteText(tr("Değişken metin")));
    cl_oUi->frame_numericvar_2->setText(paletteText(tr("Sayısal değişken")));
    cl_oUi->frame_kontrolkar_2->setText(paletteText(tr("Kontrol karakteri")));
    cl_oUi->frame_kumeText_2->setText(paletteText(tr("Küme text")));

    connect(cl_oMesajWidget, &_cl_mesajWidget::cl_sPrintCalculatedCapasity, this,
            &_cl_WidgetMesaj::cl_fPrintBufferCapasity);
    connect(cl_oMesajWidget, &_cl_mesajWidget::cl_sCapacityExplained, cl_oUi->label_mesajKapasite,
            &QLabel::setToolTip);

    // The frames get their sizes from the layout, after this panel's own
    // resize has passed; their contents follow them.
    for (QWidget *frame :
         {static_cast<QWidget *>(cl_oUi->frame_display), static_cast<QWidget *>(cl_oUi->frame_properties),
          static_cast<QWidget *>(cl_oUi->frame_recycle)})
        frame->installEventFilter(this);
}

_cl_WidgetMesaj::~_cl_WidgetMesaj()
{
    // The frames outlive this body, as child widgets that QWidget's destructor deletes. With the
    // filter gone, no resize of theirs can reach cl_fLayoutFrames after cl_oUi is deleted.
    for (QWidget *frame :
         {static_cast<QWidget *>(cl_oUi->frame_display), static_cast<QWidget *>(cl_oUi->frame_properties),
          static_cast<QWidget *>(cl_oUi->frame_recycle)})
        frame->removeEventFilter(this);
    delete cl_oUi;
}

void _cl_WidgetMesaj::cl_fPrintBufferCapasity(QString mesaj)
{
    cl_oUi->label_mesajKapasite->setText(mesaj);
}

// The widest name and the widest value are sought apart, since all kinds share one name column:
// kinds needing 80 + 40 and 60 + 90 give 80 + 90, to which the grid's frame width is added.
void _cl_WidgetMesaj::cl_fFitPropertiesFrame()
{
    // Measured in the font the grid shows its rows in, which follows the
    // program's font.
    const QFont font = _cl_TableCol::cl_fGridFont(false);
    if (cl_vPropertiesWidth > 0 && font == cl_vPropertiesFont)
        return;
    cl_vPropertiesFont = font;
    int names = 0;
    int values = 0;
    for (int kind = statikText; kind <= kumeText; ++kind) {
        _cl_ObjeProperties bag;
        _commItem::cl_fBuildProperties(bag, kind);
        const QPair<int, int> widths = cl_oPropertyGrid->cl_fWholeWidths(bag);
        names = qMax(names, widths.first);
        values = qMax(values, widths.second);
    }
    cl_oPropertyGrid->cl_fSetNameColumnWidth(names);
    cl_vPropertiesWidth = names + values + cl_oPropertyGrid->cl_fFrameWidth();
    cl_oUi->frame_properties->setMinimumWidth(cl_vPropertiesWidth);
}

void _cl_WidgetMesaj::cl_fLayoutFrames()
{
    // The grid shows every name and value of every kind of item whole: its
    // frame asks for the room they take, which the composer beside it gives.
    cl_fFitPropertiesFrame();
    const int maxWidth = int(cl_oGlobalEnv->cl_fScaleX(200));
    // The larger of the two, so the maximum does not fall below the minimum cl_fFitPropertiesFrame
    // has set.
    cl_oUi->frame_properties->setMaximumWidth(qMax(maxWidth, cl_vPropertiesWidth));
    cl_oUi->frame_display->setMaximumWidth(maxWidth);
    const int h = cl_oUi->frame_recycle->height();
    // Bin and button end one pixel above the frame's bottom edge: a frame 100 high puts them at
    // 100 - 59 - 1 = 40, the minimum height of 60 at 0.
    cl_oRecycleBin->setGeometry(0, h - kBinHeight - 1, 48, kBinHeight);
    cl_oImportButon->setGeometry(55, h - kBinHeight - 1, 48, kBinHeight);
    cl_oMesajWidget->setGeometry(cl_oUi->frame_display->rect());
    cl_oPropertyGrid->setGeometry(cl_oUi->frame_properties->rect());
    cl_oPropertyGrid->cl_fFitToParent();
}

void _cl_WidgetMesaj::resizeEvent(QResizeEvent *)
{
    cl_fLayoutFrames();
}

bool _cl_WidgetMesaj::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        cl_fLayoutFrames();
    return QWidget::eventFilter(watched, event);
}

// A palette frame is known by its object name, which has to contain the word of its kind; the
// lowest matching kind wins. A press on a QLabel can count as well, because QLabel is a QFrame.
void _cl_WidgetMesaj::mousePressEvent(QMouseEvent *event)
{
    auto *frame = qobject_cast<QFrame *>(childAt(event->pos()));
    if (!frame)
        return;
    const QString name = frame->objectName();
    int kind = -1;
    for (int k = 0; k < 6 && kind < 0; ++k)
        if (name.contains(_cl_messagePayload::cl_fWordOfKind(k)))
            kind = k;
    if (kind < 0)
        return;
    auto *data = new QMimeData;
    data->setData(_cl_messagePayload::cl_cNewObject,
                  _cl_messagePayload::cl_fNewObject(_cl_messagePayload::cl_fWordOfKind(kind)));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setDragCursor(QPixmap(QStringLiteral(":/protocoleditor/protocol_editor/") +
                                QString::fromLatin1(kPaletteImages[kind])),
                        Qt::MoveAction);
    _cl_dragRunner::cl_fRun(drag, Qt::MoveAction);
}

void _cl_WidgetMesaj::cl_fParseText()
{
    auto *form = new _cl_importForm(this);
    cl_oImportForm = form;
    connect(form, &_cl_importForm::cl_sButonOK, this, &_cl_WidgetMesaj::cl_fImportText);
    form->setModal(true);
    form->show();
}

void _cl_WidgetMesaj::cl_fImportText()
{
    // The guarded pointer is null once the form is deleted; an empty text adds no row.
    if (!cl_oImportForm || cl_oImportForm->cl_vText.isEmpty())
        return;
    const int code = cl_oImportForm->cl_vSeparator;
    const QChar separator = QChar(code);
    const QStringList lines = cl_oImportForm->cl_vText.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // Each line gets a row, an empty one too. With ";" as separator, "A;B;" becomes A, control
    // character, B, control character: the empty part after the last separator adds neither. A
    // line without a separator becomes fixed text alone.
    for (const QString &line : lines) {
        _cl_satr *row = cl_oMesajWidget->cl_fAddSatr();
        const QStringList parts = line.split(separator, Qt::KeepEmptyParts);
        if (parts.size() == 1) {
            appendFixedText(row, parts.first());
            continue;
        }
        for (const QString &part : parts) {
            if (part.isEmpty())
                continue;
            appendFixedText(row, part);
            row->cl_fAppendControlCharItem(code);
        }
    }
    cl_oMesajWidget->cl_fMakeBufferCalculation();
}

// A longer word has to stand as a whole word: T1 splits "T1=5 T10" into "", "T1" and "=5 T10".
// Empty parts stay in the list for the caller to skip. A word kept by one call is an ordinary
// element to the next, which may split it again, so the order of calls counts.
void _cl_WidgetMesaj::cl_fSplitKeepToken(QStringList &tokens, const QString &token)
{
    const QString escaped = QRegularExpression::escape(token);
    // Unicode properties make the word boundary treat letters such as ı as part of a word; without
    // them a name could match inside a longer Turkish word.
    const QRegularExpression pattern(token.size() == 1
                                         ? QLatin1Char('[') + escaped + QLatin1Char(']')
                                         : QStringLiteral("\\b(") + escaped + QStringLiteral(")\\b"),
                                     QRegularExpression::UseUnicodePropertiesOption);
    QStringList result;
    for (const QString &element : qAsConst(tokens)) {
        const QStringList parts = element.split(pattern, Qt::KeepEmptyParts);
        if (parts.size() < 2) {
            result << element;
            continue;
        }
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                result << token;
            result << parts.at(i);
        }
    }
    tokens = result;
}

void _cl_WidgetMesaj::cl_fTextToItems(const QString &text)
{
    cl_fTextToItems(cl_oMesajWidget, cl_oOwner, text);
}

// Example with an operand T1: "T1=5", a line feed and "ok" give a row with the operand item T1 and
// the text "=5", then a row with "ok". Without an owner there are no names, and the text is split
// at line feeds and "@" alone.
void _cl_WidgetMesaj::cl_fTextToItems(_cl_mesajWidget *composer, _cl_operandManager *owner, const QString &text)
{
    if (text.isEmpty())
        return;
    QStringList names;
    if (owner) {
        owner->cl_fRefreshCompleter();
        for (const _cl_operandDataDeger *operand : owner->cl_fCompleterOperands())
            if (!operand->cl_vName.isEmpty())
                names << operand->cl_vName;
    }
    QStringList tokens{text};
    for (const QString &name : qAsConst(names))
        cl_fSplitKeepToken(tokens, name);
    cl_fSplitKeepToken(tokens, QStringLiteral("\n"));
    // Unless an operand bears that name, "@" ends below as a fixed text of its own: "a@b" gives
    // three items.
    cl_fSplitKeepToken(tokens, QStringLiteral("@"));

    // The loop appends to cl_oLastRow, so a row has to exist before the first token.
    composer->cl_fAddSatr();
    for (const QString &token : qAsConst(tokens)) {
        if (names.contains(token)) {
            qCDebug(cl_vMessagesLog).noquote() << QStringLiteral("Opernad:") << token;
            composer->cl_oLastRow->cl_fAppendOperandItem(token);
        } else if (token == QLatin1String("\n")) {
            qCDebug(cl_vMessagesLog).noquote() << QStringLiteral("Satır ekle");
            composer->cl_fAddSatr();
        } else if (!token.isEmpty()) {
            qCDebug(cl_vMessagesLog).noquote() << QStringLiteral("Sabit String") << token;
            appendFixedText(composer->cl_oLastRow, token);
        }
    }
    composer->cl_fMakeBufferCalculation();
}

} // namespace lumera
