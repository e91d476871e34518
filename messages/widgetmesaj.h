#pragma once

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace Ui {
class _cl_WidgetMesaj;
}

namespace lumera {

class _cl_importForm;
class _cl_importbuton;
class _cl_lmdproperty;
class _cl_mesajWidget;
class _cl_operandManager;
class _cl_recyclebin;

// The panel of one notification message page: the composer on the left, the
// palette of the six item kinds with the capacity label in the middle, the
// recycle bin and the text-import button under it, and on the right the
// property grid of the selected item. It starts the drag of a new item from
// the palette, imports a separator-delimited text protocol as rows of items,
// and turns the plain message text of an older project into rows of items.
class _cl_WidgetMesaj : public QWidget
{
    Q_OBJECT

public:
    _cl_WidgetMesaj(_cl_operandManager *owner, QWidget *parent = nullptr);
    // A panel around a composer that already holds a message (a page read
    // before its form was built); it takes the composer in.
    _cl_WidgetMesaj(_cl_operandManager *owner, _cl_mesajWidget *composer, QWidget *parent);
    ~_cl_WidgetMesaj() override;

    // Turns a plain message text into rows: operand names become number
    // items, line feeds start rows, the rest becomes fixed texts.
    void cl_fTextToItems(const QString &text);
    static void cl_fTextToItems(_cl_mesajWidget *composer, _cl_operandManager *owner, const QString &text);
    // Splits every token of the list at the given word (a single character
    // anywhere), keeping the word as a token of its own.
    static void cl_fSplitKeepToken(QStringList &tokens, const QString &token);

    _cl_recyclebin *cl_oRecycleBin;
    _cl_importbuton *cl_oImportButon;
    _cl_mesajWidget *cl_oMesajWidget;
    _cl_operandManager *cl_oOwner;
    _cl_lmdproperty *cl_oPropertyGrid;
    QPointer<_cl_importForm> cl_oImportForm;
    Ui::_cl_WidgetMesaj *cl_oUi;

public slots:
    void cl_fPrintBufferCapasity(QString mesaj);

private slots:
    void cl_fParseText();
    void cl_fImportText();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cl_fLayoutFrames();
    void cl_fFitPropertiesFrame();

    // The width the settings grid takes to show every item's names and
    // values whole, and the font it was measured in.
    int cl_vPropertiesWidth = 0;
    QFont cl_vPropertiesFont;
};

} // namespace lumera
