/*
 * Walks the visible widgets of a window and lists the texts that are still Turkish where English
 * is expected. Each widget's texts are picked by its type, and texts it paints itself are added
 * where they can be gathered. They all go through one judgement, which takes out the user's own
 * data first and then looks for Turkish letters or for a text the catalogue knows as Turkish.
 * Findings collect in the walker in the order met.
 */
#include "tests/support/languagecheck.h"

#include "tests/support/catalogue.h"
#include "tests/support/paintedtext.h"
#include "tests/support/widgetpath.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>

namespace lumera::test {

namespace {

// Letters English has no use for.
const QRegularExpression kTurkishLetters(QStringLiteral("[çğıİöşüÇĞÖŞÜ]"));

// Markup is dropped and entities are decoded, so "<b>A&ccedil;</b>" is judged as "Aç"; in the raw
// text the Turkish letter wouldn't be seen.
QString plainOf(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

class Walker
{
public:
    // With "Göl" and "Göl Evi Çatı", taking out the short one first would leave " Evi Çatı", and
    // its letters would be reported.
    explicit Walker(const QStringList &userData) : cl_vUserData(userData)
    {
        // The longest first: a name that holds a shorter one goes whole.
        std::sort(cl_vUserData.begin(), cl_vUserData.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    QStringList findings;

    void walk(QWidget *widget)
    {
        // Leaves out the whole branch below as well. A window not yet shown ends the walk here,
        // with no findings.
        if (!widget->isVisible() || widget->visibleRegion().isEmpty())
            return;
        if (widget->isWindow())
            judge(widget, widget->windowTitle());
        judge(widget, widget->toolTip());
        // The order matters for headers: QHeaderView is itself a QAbstractItemView, so it has to
        // be tried before the general view. Of fields that can be edited only the placeholder is
        // judged, since their content is the user's; read-only text is judged whole.
        if (auto *label = qobject_cast<QLabel *>(widget))
            judge(widget, plainOf(label->text()));
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            judge(widget, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            judge(widget, group->title());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            walkCombo(combo);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            walkTabs(tabs);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            walkHeader(header);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            walkEntries(view, QModelIndex());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            judge(widget, edit->placeholderText());
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            judge(widget, plain->isReadOnly() ? plain->toPlainText() : plain->placeholderText());
        else if (auto *rich = qobject_cast<QTextEdit *>(widget))
            judge(widget, rich->isReadOnly() ? rich->toPlainText() : rich->placeholderText());
        // Stands apart from the chain above, so a button that paints itself has both its text and
        // its painting judged.
        if (auto *scene = qobject_cast<QGraphicsView *>(widget)) {
            for (const PaintedText &painted : textsPaintedIn(scene))
                judge(widget, painted.text);
        } else if (paintsItself(widget)) {
            for (const PaintedText &painted : textsPaintedBy(widget))
                judge(widget, painted.text);
        }
        // Child windows such as dialogs are passed over; to be checked, each needs a call of its
        // own.
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (childWidget && !childWidget->isWindow())
                walk(childWidget);
        }
    }

private:
    void judge(const QWidget *widget, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        QString rest = text;
        // A space takes the place of the data so that the words around it don't run together.
        // Matching is case-sensitive: data shown in other capitals stays in and is judged.
        for (const QString &data : cl_vUserData)
            if (!data.isEmpty())
                rest.replace(data, QStringLiteral(" "));
        const bool turkishLetters = rest.contains(kTurkishLetters);
        // The catalogue is asked only when no Turkish letter was found; it is there for Turkish
        // written in plain letters.
        const bool turkishText = !turkishLetters && EnglishCatalogue::instance().isTurkishText(rest);
        if (!turkishLetters && !turkishText)
            return;
        // Quotes the text as shown, user data included, so that it can be found on the screen. The
        // same text at the same path is listed once.
        const QString finding = pathOf(widget) + QStringLiteral(": \"") + text + QLatin1Char('"');
        if (!findings.contains(finding))
            findings.append(finding);
    }

    // Every entry: the user sees them all when the box opens.
    void walkCombo(QComboBox *combo)
    {
        // Reads at most the first 500 entries.
        for (int i = 0; i < std::min(combo->count(), 500); ++i)
            judge(combo, combo->itemText(i));
        if (combo->isEditable() && combo->lineEdit())
            judge(combo, combo->lineEdit()->placeholderText());
    }

    void walkTabs(QTabBar *bar)
    {
        // Tabs scrolled out of sight are still judged; only hidden ones are left out.
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            judge(bar, bar->tabText(i));
            judge(bar, bar->tabToolTip(i));
        }
    }

    void walkHeader(QHeaderView *header)
    {
        QAbstractItemModel *model = header->model();
        if (!model)
            return;
        // The index is the logical one, which both the hidden test and the model expect, so
        // columns the user has moved are still matched rightly.
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                judge(header, model->headerData(i, header->orientation(), role).toString());
        }
    }

    // The entries in view, and below them those of an open branch.
    void walkEntries(QAbstractItemView *view, const QModelIndex &parent)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QRect viewport = view->viewport()->rect();
        // The limits hold for each parent, not for the whole tree, and bound the time spent on
        // large models.
        const int rows = std::min(model->rowCount(parent), 1000);
        const int columns = std::min(model->columnCount(parent), 50);
        auto *tree = qobject_cast<QTreeView *>(view);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column, parent);
                if (view->visualRect(index).intersects(viewport)) {
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        judge(view, plainOf(index.data(role).toString()));
                }
                // Outside the test for being in view, because an open branch may have scrolled off
                // the top while its children still show. Only column 0 leads down, otherwise a
                // branch would be walked once for each column.
                if (column == 0 && tree && tree->isExpanded(index))
                    walkEntries(view, index);
            }
        }
    }

    QStringList cl_vUserData;
};

} // namespace

// A null or hidden window gives an empty list, just as one wholly in English does, so the window
// has to be shown before the call.
QStringList textsNotInEnglish(QWidget *window, const QStringList &userData)
{
    Walker walker(userData);
    if (window)
        walker.walk(window);
    return walker.findings;
}

} // namespace lumera::test
