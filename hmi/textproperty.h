#pragma once

#include "hmi/property.h"

#include <QList>

class QComboBox;
class QTableWidget;

namespace lumera {

class ComboDelegate;

// One row of a panel text: the text in one language, with its font, colour
// and horizontal alignment.
struct TextRow
{
    qint32 languageId = 0;
    qint32 fontId = 0;
    QString color = QStringLiteral("");
    QString text = QStringLiteral("");
    qint32 alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The texts of a text element (and the preview of a value display): rows of
// text, one of which is painted, and a background colour. The editor works
// on a table; "Tamam" rebuilds the rows from it.
class TextProperty : public Property
{
    Q_OBJECT

public:
    // withEditor false makes a property without an editor page (the preview
    // of a number property, which is never edited on its own).
    TextProperty(Element *owner, DesignerServices *services, bool withEditor = true);
    TextProperty(const TextProperty &other);

    void paint(QPainter *painter) override;
    void apply() override;
    QStringList cFragments() const override;
    QString cDataType() const override;
    QString svg() const override;

    void prependRow(const QString &text, int languageId, int fontId, const QString &color, int alignment);
    void setBackground(int index) { background = index; }

    void writeRecord(QDataStream &stream) const;
    // Reads a text record into this property (which has no rows yet); false
    // when the stream ran out (a row count below one reads as no rows).
    bool readRecord(QDataStream &stream);

    static QString alignmentKey(int alignment);
    static QString alignmentLabel(int alignment);

    QList<TextRow> rows;
    qint32 shownRow = 0;
    QStringList pendingColors;
    QStringList pendingAlignments;
    qint32 background = 0;

public slots:
    void fontChanged(const QModelIndex &index, const QString &text);
    void fontStyleChanged(const QModelIndex &index, const QString &text);
    void addButtonPressed();
    void removeButtonPressed();
    void openFontLibrary();
    void openLanguageLibrary();
    void updateFontList();
    void updateLanguageList();
    void colorChanged(const QModelIndex &index, const QString &colorName);
    void alignmentChanged(const QModelIndex &index, const QString &key);
    void bgcComboIndexChanged(const QString &text);

protected:
    void createEditor() override;
    void syncEditor() override;

private:
    // The row paint and the SVG use, or null when the shown row is not one
    // of the rows (a damaged record can name any index).
    const TextRow *shown() const;
    void insertTableRow(const QString &text, const QString &language, const QString &font,
                        const QString &colorName, const QString &alignmentText);
    QTableWidget *table() const;

    ComboDelegate *cl_oLanguageDelegate = nullptr;
    ComboDelegate *cl_oFontDelegate = nullptr;
    ComboDelegate *cl_oColorDelegate = nullptr;
    ComboDelegate *cl_oAlignmentDelegate = nullptr;
};

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::TextProperty *property);
QDataStream &operator>>(QDataStream &stream, lumera::TextProperty *property);
