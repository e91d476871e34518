/*
 * Gives the properties of an element their common behaviour: an editor page built on demand, a
 * check for edits not yet applied, and text helpers for SVG and C output. The page is filled by
 * syncEditor, and editorState then records what it shows; later comparisons with that record
 * decide whether showing the page may fill it again. Painting, applying, output and streaming do
 * nothing or return empty values here until a kind overrides them, and the stream operators at the
 * end forward to the virtual write and read.
 */
#include "hmi/property.h"

#include "core/shownastext.h"
#include "hmi/hmiresources.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDataStream>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QUiLoader>

namespace lumera {

Property::Property(Element *owner, int kind, DesignerServices *services)
    : owner(owner), kind(kind), services(services)
{}

// A QObject cannot be copied, so the base is built anew under the same parent. The page, its
// record and hasEditorPage start at their defaults, so the copy builds a page of its own.
Property::Property(const Property &other)
    : QObject(other.parent()), kind(other.kind), services(other.services)
{}

Property::~Property()
{
    // The pointer is a QPointer: if a parent widget has already deleted the page, it is null and
    // nothing is deleted twice.
    delete editor.data();
}

void Property::paint(QPainter *) {}

void Property::apply() {}

QStringList Property::cFragments() const
{
    return QStringList();
}

QString Property::cDataType() const
{
    return QString();
}

QString Property::svg() const
{
    return QString();
}

void Property::createEditor() {}

QWidget *Property::editorPage()
{
    // When createEditor leaves editor empty, as the base version does, the result is null and the
    // next call tries again.
    if (!editor && hasEditorPage)
        createEditor();
    return editor;
}

void Property::write(QDataStream &) const {}

void Property::read(QDataStream &) {}

void Property::syncEditor() {}

void Property::loadForm(const QString &resourcePath)
{
    cl_fInitHmiResources();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Form %s cannot be opened", qPrintable(resourcePath));
        // An empty page stands in for the form, so editor is not null, but child() then returns
        // null for the form's widgets.
        editor = new QWidget;
        return;
    }
    QUiLoader loader;
    editor = loader.load(&file, nullptr);
    file.close();
    if (!editor) {
        qWarning("Form %s cannot be loaded: %s", qPrintable(resourcePath), qPrintable(loader.errorString()));
        editor = new QWidget;
    }
    // Its labels show what an object holds as it stands, never as markup.
    cl_fFormShowsText(editor);
}

bool Property::eventFilter(QObject *watched, QEvent *event)
{
    // Just the page's own Show counts, not that of widgets inside it. The event is passed on in
    // either case.
    if (watched == editor && event->type() == QEvent::Show && !hasPendingEdits())
        refreshEditor();
    return QObject::eventFilter(watched, event);
}

void Property::refreshEditor()
{
    if (!editor)
        return;
    // The record must be taken after the filling, or the values filled in would themselves count
    // as edits.
    syncEditor();
    markEditorTaken();
}

void Property::markEditorTaken()
{
    if (!editor)
        return;
    cl_vTakenState = editorState();
    cl_vFilled = true;
}

bool Property::hasPendingEdits() const
{
    // Before the first filling this is false, so the first show fills the page. Changing 3 to 5
    // makes an edit pending; typing 3 again ends it.
    return editor && cl_vFilled && editorState() != cl_vTakenState;
}

// Only what a user can change counts: a read-only line (an operand line,
// which binds at once) does not.
QStringList Property::editorState() const
{
    QStringList state;
    // The search goes through all levels, so the line edit inside a spin box is found as well. A
    // kind of entry without a branch below goes unnoticed, and its edits are lost at the next
    // show.
    const QList<QWidget *> widgets = editor->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
            if (!line->isReadOnly())
                state << QStringLiteral("line ") + line->text();
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            state << QStringLiteral("combo %1").arg(combo->currentIndex());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            if (button->isCheckable())
                state << QStringLiteral("button %1").arg(button->isChecked());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            if (group->isCheckable())
                state << QStringLiteral("group %1").arg(group->isChecked());
        } else if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
            // Cells without an item add nothing, so the row count is what reveals an empty row
            // added or removed.
            state << QStringLiteral("table %1").arg(table->rowCount());
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem *item = table->item(row, column))
                        state << QStringLiteral("cell ") + item->text();
        }
    }
    return state;
}

QString Property::svgAttribute(const QString &name, const QString &value)
{
    return name + QStringLiteral(" = \"") + value + QStringLiteral("\" ");
}

QString Property::svgNumber(double value)
{
    // %g keeps six significant digits: 12.5 stays 12.5, 1234567 becomes 1.23457e+06.
    return QString::asprintf("%g", value);
}

QString Property::cStringLiteral(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QString::asprintf("\\%03o", c.unicode());
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Property *property)
{
    property->write(stream);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, lumera::Property *property)
{
    // Fills the object pointed to and creates none, so the property must exist before it is read.
    property->read(stream);
    return stream;
}
