/*
 * Shows the parameters of one sub-program call as a table and binds the operands typed into it.
 * The constructor sets up the columns once, and cl_fParametreleriYukle() refills the rows for each
 * call it is given. Every row carries its parameter's key in a column with hidden text;
 * cl_fCellValidate() reads that key, tries the binding in cl_oParameters and announces a success
 * with cl_sDegisiklikOldu(). The remaining parameter and code methods pass straight through to
 * cl_oParameters, which is used without a null check and so must be given.
 */
#include "ladder/editor/parametrewidget.h"

#include "core/callparameters.h"
#include "core/globalenv.h"
#include "core/shownastext.h"
#include "ladder/editor/editor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/operandchecks.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace lumera {

ParametreWidget::ParametreWidget(_cl_callParameters *parameters, QWidget *parent)
    : QWidget(parent), cl_oHeading(new QLabel(this)), cl_oTable(new _cl_lmd_grid(this)),
      cl_oOkButton(new QPushButton(QStringLiteral("OK"), this)), cl_oParameters(parameters),
      cl_oCellEditors(new QWidget(this))
{
    setWindowTitle(tr("Fonksiyon parametreleri"));
    setWindowModality(Qt::ApplicationModal);
    resize(674, 445);
    // This widget stays hidden and only serves as the parent of the rows' choice settings, so that
    // they can all be deleted at once.
    cl_oCellEditors->hide();
    auto *layout = new QGridLayout(this);
    // The heading names the project's sub-program: shown as it stands.
    cl_fShowAsText(cl_oHeading);
    cl_oHeading->setAlignment(Qt::AlignCenter);
    layout->addWidget(cl_oHeading, 0, 0, 1, 2);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    layout->addWidget(cl_oTable, 2, 0, 1, 2);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    layout->addWidget(cl_oOkButton, 3, 1);
    connect(cl_oOkButton, &QPushButton::clicked, this, &ParametreWidget::on_pushButton_clicked);
    cl_fTabloYap();
}

void ParametreWidget::cl_fTabloYap()
{
    struct Look
    {
        QString header;
        int kind;
        bool readOnly;
        int alignment;
        double width;
        bool ownBrushes;
    };
    // The order here is the column order. cl_fParametreSatiriEkle() lists its cell values in the
    // same order, and cl_cOperandColumn and cl_cKeyColumn count along it, so a column moved here
    // must be moved there too.
    const Look looks[] = {
        {tr("No"), CellKind::Numeric, true, 132, 50, true},
        {tr("Parametre"), CellKind::Text, true, 129, 200, true},
        {tr("Operand"), CellKind::Text, false, 129, 200, false},
        {tr("Veri tipi"), CellKind::Text, true, 129, 120, true},
        {QString(), CellKind::None, true, -1, 1, true},
    };
    int index = 0;
    for (const Look &look : looks) {
        _cl_TableCol *column = cl_oTable->cl_fAddColumn(look.header);
        column->cl_fSetKind(look.kind);
        column->cl_fSetReadOnly(look.readOnly);
        // A negative alignment leaves the column with the one it already has.
        if (look.alignment >= 0)
            column->cl_fSetAlignment(look.alignment);
        column->cl_fSetWidth(look.width);
        // The operand column keeps the grid's own colours, which sets the one editable column
        // apart from the grey ones.
        if (look.ownBrushes) {
            column->cl_oCellBackground = QBrush(index == 0 ? QColor(220, 220, 220) : QColor(240, 240, 240));
            column->cl_oHeaderBackground = QBrush(Qt::yellow);
            column->cl_oHeaderForeground = QBrush(Qt::black);
        }
        if (index == cl_cOperandColumn) {
            column->cl_oEditor->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
            column->cl_oEditor->cl_vEditable = true;
        }
        // Only the display is suppressed: the cell still holds the key that cl_fCellValidate()
        // reads back.
        if (index == cl_cKeyColumn)
            column->cl_fSetTextHidden(true);
        ++index;
    }
    cl_oTable->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleY(6)));
    cl_oTable->cl_fSetHeaderHeight(50);
    cl_oTable->cl_fSetHeaderVisible(true);
    cl_oTable->cl_fSetSortable(false);
    cl_oTable->cl_fSetFilterRow(false);
    cl_oTable->cl_fCreateTable();
    cl_oTable->setMinimumHeight(200);
    cl_oTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(cl_oTable, &_cl_lmd_grid::cl_sCellValidate, this, &ParametreWidget::cl_fCellValidate);
}

void ParametreWidget::cl_fParametreleriYukle(int itemNo, const QString &key, const QString &heading,
                                             bool noRows)
{
    cl_oHeading->setText(heading);
    // The rows go before the settings below are deleted, because their cells were given pointers
    // to them.
    cl_oTable->cl_fRemoveAllRows();
    // The rows' choice settings go with their rows.
    delete cl_oCellEditors;
    cl_oCellEditors = new QWidget(this);
    cl_oCellEditors->hide();
    cl_oParameters->cl_fParametreleriYukle(itemNo, key);
    // The parameters of the call are loaded by now even when no rows are wanted; only the table
    // stays empty.
    if (noRows)
        return;
    for (const _cl_paramRow &row : cl_oParameters->cl_fSatirlar())
        cl_fParametreSatiriEkle(row);
}

void ParametreWidget::cl_fParametreSatiriEkle(const _cl_paramRow &row)
{
    const int shown = cl_oTable->cl_fAddRow({QString::number(row.cl_vNumber), row.cl_vDescription,
                                             row.cl_vOperand, row.cl_vType, row.cl_vParameter},
                                            QString());
    // Without a row in the table there is no cell to give the choices to.
    if (shown < 0)
        return;
    // The candidates differ from row to row, so each row gets settings of its own. They belong to
    // the hidden holder and are freed at the next load.
    auto *choices = new _cl_CellEditor(cl_oCellEditors);
    // A name can be typed as well as picked from the candidates; cl_fCellValidate() checks it
    // either way.
    choices->cl_vEditable = true;
    choices->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    choices->cl_fSetComboItems(row.cl_vCandidates);
    cl_oTable->cl_fSetCellEditor(cl_cOperandColumn, shown, CellKind::EditableCombo, choices);
}

void ParametreWidget::cl_fCellValidate(int col, int row, QString text, QString secondText)
{
    Q_UNUSED(secondText);
    // The other columns are read-only and have nothing to bind.
    if (col != cl_cOperandColumn)
        return;
    const QString parameter = cl_oTable->cl_fCellText(cl_cKeyColumn, row);
    // After a failed binding this tells the two refusals apart: a text in it is shown as it
    // stands, and when it is empty the operand is reported as not defined.
    QString wrongType;
    if (cl_oParameters->cl_fOperandAta(parameter, text, &wrongType)) {
        // The grid is told the outcome in both branches, and the change is announced only when the
        // binding was made.
        cl_oTable->cl_fSetEditAccepted(true);
        emit cl_sDegisiklikOldu();
    } else {
        // Only an operand of the project, of the parameter's type, is bound;
        // the cell says so and keeps what was typed, to be mended.
        cl_oTable->cl_fTellRefusal(
            col, row, wrongType.isEmpty() ? tr("\"%1\" adında tanımlı bir operand yok.").arg(text) : wrongType);
        cl_oTable->cl_fSetEditAccepted(false);
    }
}

bool ParametreWidget::cl_fEksikParametreVarmi(int itemNo)
{
    return cl_oParameters->cl_fEksikParametreVarmi(itemNo);
}

QString ParametreWidget::cl_fGirisAtamaKodu(int mode, int itemNo) const
{
    return cl_oParameters->cl_fGirisAtamaKodu(mode, itemNo);
}

QString ParametreWidget::cl_fCikisAtamaKodu(int mode, int itemNo) const
{
    return cl_oParameters->cl_fCikisAtamaKodu(mode, itemNo);
}

QString ParametreWidget::cl_fOperandCIfadesi(const QString &name, int mode) const
{
    return cl_oParameters->cl_fOperandCIfadesi(name, mode);
}

void ParametreWidget::cl_fParametreleriSil(int itemNo)
{
    cl_oParameters->cl_fParametreleriSil(itemNo);
}

void ParametreWidget::cl_fAltProgramCagrilariniSil(const QString &key)
{
    cl_oParameters->cl_fAltProgramCagrilariniSil(key);
}

void ParametreWidget::on_pushButton_clicked()
{
    // The window is application-modal and blocks input to the others while it is open, so it
    // closes before the editor is activated.
    close();
    // The window of its own gave the keyboard away; it goes back to the page
    // it was opened from, so Ctrl+S and the page's keys work at once.
    if (cl_oEditor && cl_oEditor->isVisible()) {
        cl_oEditor->window()->activateWindow();
        cl_oEditor->cl_fFocusPage();
    }
}

void ParametreWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred on the screen that shows the editor, the screens counted side
    // by side. The window keeps its own width: taking the table's (which is
    // narrower by the margins) would narrow the window at every showing.
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Without an editor, or without a screen for it, the primary screen is used.
    QScreen *screen =
        cl_oEditor && cl_oEditor->screen() ? cl_oEditor->screen() : QGuiApplication::primaryScreen();
    const int s = screens.indexOf(screen);
    // An index of -1 means there is no such screen, and the window stays where it is.
    if (s < 0)
        return;
    // The widths of the screens before this one are added up. With two screens 1920 wide and the
    // editor on the second, x starts at 1920; a window 674 wide adds (1920 - 674) / 2 = 623 and
    // stands at 2543.
    int x = 0;
    for (int i = 0; i < s; ++i)
        x += screens.at(i)->geometry().width();
    const QRect area = screens.at(s)->geometry();
    x += (area.width() - width()) / 2;
    // The height is fixed at 400 at every showing, replacing the 445 set in the constructor. On a
    // screen 1080 high, y is (1080 - 400) / 2 = 340.
    const int y = (area.height() - 400) / 2;
    setGeometry(x, y, width(), 400);
}

} // namespace lumera
