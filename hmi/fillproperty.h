#pragma once

#include "hmi/property.h"

#include <QColor>
#include <QGradient>
#include <QPointF>
#include <QVector>

#include <memory>

class QColorDialog;
class QTableWidget;

namespace lumera {

// The fill of a rectangle (and of the texts and value displays built on
// one): off, a plain colour, or a linear or radial gradient. The fill kind
// and the colour picked in the editor take effect at once; the rest waits
// for "Tamam". Not stored in the project.
class FillProperty : public Property
{
    Q_OBJECT

public:
    enum FillKindCode { PlainFill = 0, LinearFill = 1, RadialFill = 2 };

    explicit FillProperty(Element *owner);
    FillProperty(const FillProperty &other);

    void paint(QPainter *painter) override;
    void apply() override;
    QString svg() const override;
    // What the outline's SVG path names as its fill.
    QString svgFill() const;
    const QGradient *gradientObject() const { return gradient.get(); }

    bool enabled = false;
    qint32 brushStyle = Qt::SolidPattern;
    QColor color{QStringLiteral("Black")};
    QColor pickedColor{QStringLiteral("Black")};
    qint32 spread = QGradient::PadSpread;
    qint32 fillKind = PlainFill;
    QPointF linearStart;
    QPointF linearEnd;
    QPointF radialCenter;
    QPointF radialFocal;
    double radialRadius = 0;
    QVector<QPair<double, QColor>> stops;

public slots:
    void fillButtonToggled(bool checked = false);
    void linearButtonToggled(bool checked = false);
    void radialButtonToggled(bool checked = false);
    void colorSelected(const QColor &color);
    void linearAddButtonClicked();
    void linearRemoveButtonClicked();
    void radialAddButtonClicked();
    void radialRemoveButtonClicked();

protected:
    void createEditor() override;
    void syncEditor() override;

private:
    void showKind(int kind);
    void ensurePicker();
    void addStopRow(QTableWidget *table, bool withPercentPrefix, double percent, const QString &colorData);
    static void removeSelectedRow(QTableWidget *table);
    QVector<QPair<double, QColor>> stopsOf(const QTableWidget *table) const;
    void fillStops(QTableWidget *table);

    std::unique_ptr<QGradient> gradient;
};

} // namespace lumera
