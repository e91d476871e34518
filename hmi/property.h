#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QDataStream;
class QPainter;

namespace lumera {

class DesignerServices;
class Element;

// One aspect of a screen element's look or binding (outline, fill, text,
// number). It paints that aspect onto its element, gives its part of the
// element's SVG and C table row, and brings its own editor page, loaded at
// run time from a form, which the element shows as a tab of its property
// dialog. The page is loaded the first time it is asked for (a project read
// whole never loads one), filled from the property as soon as the dialog
// takes it (apply reads every page, shown or not), and refreshed every time
// it is shown, unless it holds edits not applied yet (which a switch between
// the dialog's tabs must not lose); "Tamam" in the dialog calls apply.
class Property : public QObject
{
    Q_OBJECT

public:
    enum Kind { BorderKind = 0, FillKind = 1, TextKind = 3, NumberKind = 5 };

    Property(Element *owner, int kind, DesignerServices *services);
    // Copies the kind; the owner stays empty for the element copy to set.
    Property(const Property &other);
    ~Property() override;

    virtual void paint(QPainter *painter);
    virtual void apply();
    virtual QStringList cFragments() const;
    virtual QString cDataType() const;
    virtual QString svg() const;
    virtual void write(QDataStream &stream) const;
    virtual void read(QDataStream &stream);

    // The editor page, built on the first call; null for a property that
    // has none.
    QWidget *editorPage();
    // Whether the page holds edits that apply has not taken yet: what a user
    // can change on it differs from what it showed when it was last filled
    // or applied.
    bool hasPendingEdits() const;
    // Fills the page from the property's fields again, dropping its edits.
    void refreshEditor();
    // What the page shows now counts as taken (after apply).
    void markEditorTaken();

    Element *owner = nullptr;
    int kind;

    // The SVG helpers every property writes with: an attribute as name,
    // " = ", the quoted value and a blank; numbers as printf's %g.
    static QString svgAttribute(const QString &name, const QString &value);
    static QString svgNumber(double value);
    // A C string literal of the text: quotes, backslashes and control
    // characters escaped, so a text can never end the literal early.
    static QString cStringLiteral(const QString &text);

protected:
    // Builds the editor page into editor (loadForm, then the kind's own
    // widgets and connections).
    virtual void createEditor();
    // Builds the editor page from a form file with the UI loader.
    void loadForm(const QString &resourcePath);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Fills the editor page from the property's fields.
    virtual void syncEditor();
    template <typename T> T *child(const char *objectName) const
    {
        return editor ? editor->findChild<T *>(QLatin1String(objectName)) : nullptr;
    }

    DesignerServices *services;
    QPointer<QWidget> editor;
    // False for a property that is never edited on its own page.
    bool hasEditorPage = true;

private:
    // The values of the page's entries, in the page's order.
    QStringList editorState() const;

    QStringList cl_vTakenState;
    bool cl_vFilled = false;
};

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Property *property);
QDataStream &operator>>(QDataStream &stream, lumera::Property *property);
