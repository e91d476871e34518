/*
 * Keeps an element's fill in two forms: plain values (kind, colours, points, radius, stops) and a
 * gradient object built from them. The editor's widgets are looked up by name in a loaded form;
 * syncEditor() copies the values into them and apply() reads them back and rebuilds the gradient.
 * Painting goes by the gradient object, while the SVG text goes by the fill kind and the values,
 * so a radio button clicked in the editor reaches the SVG text at once but the painted item only
 * after apply(). Widget lookups are tested for null, so a widget the form lacks is skipped.
 */
#include "hmi/fillproperty.h"

#include "hmi/element.h"
#include "hmi/hmicolortable.h"
#include "hmi/polygon.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace lumera {

namespace {

// A gradient coordinate as a share of the element's width or height, the form SVG resolves against
// the bounds of the filled shape: 30 of 120 gives 25%.
QString percent(double value, double whole)
{
    return Property::svgNumber(value / whole * 100) + QLatin1Char('%');
}

// The spread travels as item data, so what apply() reads back depends neither on the order of the
// entries nor on their translated labels.
void fillSpreadCombo(QComboBox *combo)
{
    if (!combo)
        return;
    combo->addItem(FillProperty::tr("Doldur"), int(QGradient::PadSpread));
    combo->addItem(FillProperty::tr("Tekrarla"), int(QGradient::RepeatSpread));
    combo->addItem(FillProperty::tr("Yansıt"), int(QGradient::ReflectSpread));
}

// A value the list lacks makes findData() return -1, which leaves the combo with nothing selected.
void selectFillByData(QComboBox *combo, const QVariant &value)
{
    if (combo)
        combo->setCurrentIndex(combo->findData(value));
}

// The box rounds to its decimals and clamps to its range, so apply() can read back a slightly
// different number than was set here.
void setSpin(QDoubleSpinBox *spin, double value)
{
    if (spin)
        spin->setValue(value);
}

double spinValue(const QDoubleSpinBox *spin)
{
    return spin ? spin->value() : 0;
}

} // namespace

// The owner must not be null and must already know its size, because the default geometry is
// derived from it. For 80 x 40 the linear gradient runs from (0, 0) to (80, 40), and the radial
// one has its centre and focus at (40, 20) and a radius of 40, half the width.
FillProperty::FillProperty(Element *owner) : Property(owner, FillKind, owner->services())
{
    const QSizeF size = owner->size();
    linearEnd = QPointF(size.width(), size.height());
    radialCenter = QPointF(size.width() / 2, size.height() / 2);
    radialFocal = radialCenter;
    radialRadius = size.width() / 2;
}

// The gradient object is owned by one property and is not copied. The copy starts without one and
// paints with its plain colour until its own apply() builds a gradient from the copied values.
FillProperty::FillProperty(const FillProperty &other)
    : Property(other), enabled(other.enabled), brushStyle(other.brushStyle), color(other.color),
      pickedColor(other.pickedColor), spread(other.spread), fillKind(other.fillKind),
      linearStart(other.linearStart), linearEnd(other.linearEnd), radialCenter(other.radialCenter),
      radialFocal(other.radialFocal), radialRadius(other.radialRadius), stops(other.stops)
{}

// The spread lists have to be filled before syncEditor() selects in them, since the selection is
// made by looking up item data.
void FillProperty::createEditor()
{
    loadForm(QStringLiteral(":/fillproperty.ui"));
    editor->installEventFilter(this);

    fillSpreadCombo(child<QComboBox>("spreadComboBox"));
    fillSpreadCombo(child<QComboBox>("spreadComboBox_2"));

    if (auto *radio = child<QRadioButton>("fillRadioButton"))
        connect(radio, &QRadioButton::toggled, this, &FillProperty::fillButtonToggled);
    if (auto *radio = child<QRadioButton>("linearRadioButton"))
        connect(radio, &QRadioButton::toggled, this, &FillProperty::linearButtonToggled);
    if (auto *radio = child<QRadioButton>("radialRadioButton"))
        connect(radio, &QRadioButton::toggled, this, &FillProperty::radialButtonToggled);
    if (auto *button = child<QPushButton>("linearAddButton"))
        connect(button, &QPushButton::clicked, this, &FillProperty::linearAddButtonClicked);
    if (auto *button = child<QPushButton>("linearRemoveButton"))
        connect(button, &QPushButton::clicked, this, &FillProperty::linearRemoveButtonClicked);
    if (auto *button = child<QPushButton>("radialAddButton"))
        connect(button, &QPushButton::clicked, this, &FillProperty::radialAddButtonClicked);
    if (auto *button = child<QPushButton>("radialRemoveButton"))
        connect(button, &QPushButton::clicked, this, &FillProperty::radialRemoveButtonClicked);
}

void FillProperty::paint(QPainter *painter)
{
    if (!enabled || !owner)
        return;
    // The bounds include the handle margin, so it is taken off every side: bounds 105 wide with a
    // margin of 2.5 leave 100 to fill.
    const QRectF bounds = owner->boundingRect();
    const QPointF margin(owner->handleMargin, owner->handleMargin);
    const QRectF area(bounds.topLeft() + margin, bounds.bottomRight() - margin);
    // The gradient object decides here, not fillKind, which already changes when a radio button is
    // clicked.
    if (gradient) {
        QPainterPath path;
        // The cast relies on kind being PolygonKind only for Polygon objects; a new class using
        // that kind would have to derive from Polygon.
        if (owner->kind == Element::PolygonKind)
            path.addPolygon(static_cast<const Polygon *>(owner)->polygon());
        else
            path.addRect(area);
        painter->fillPath(path, QBrush(*gradient));
    } else {
        painter->fillRect(area, QBrush(color, Qt::BrushStyle(brushStyle)));
    }
}

// Reads only the widgets of the current kind; the values of the other kinds stay as they were.
// Stops at the same position collapse into one, the later table row winning, and with an empty
// table the gradient keeps Qt's default of black to white.
void FillProperty::apply()
{
    // Dropped first because paint() prefers a gradient whenever there is one: left in place, it
    // would hide a plain colour applied below.
    gradient.reset();
    const auto *box = child<QGroupBox>("fillGroupBox");
    enabled = box && box->isChecked();
    if (fillKind == PlainFill) {
        color = pickedColor;
        return;
    }
    if (fillKind == LinearFill) {
        linearStart = QPointF(spinValue(child<QDoubleSpinBox>("x1DoubleSpinBox")),
                              spinValue(child<QDoubleSpinBox>("y1DoubleSpinBox")));
        linearEnd = QPointF(spinValue(child<QDoubleSpinBox>("x2DoubleSpinBox")),
                            spinValue(child<QDoubleSpinBox>("y2DoubleSpinBox")));
        if (const auto *combo = child<QComboBox>("spreadComboBox"))
            spread = combo->currentData().toInt();
        // Kept besides being handed to the gradient, since svg() and the table refresh work from
        // this list.
        stops = stopsOf(child<QTableWidget>("linearTableWidget"));
        gradient = std::make_unique<QLinearGradient>(linearStart, linearEnd);
    } else if (fillKind == RadialFill) {
        radialCenter =
            QPointF(spinValue(child<QDoubleSpinBox>("centerX")), spinValue(child<QDoubleSpinBox>("centerY")));
        radialFocal =
            QPointF(spinValue(child<QDoubleSpinBox>("focalX")), spinValue(child<QDoubleSpinBox>("focalY")));
        radialRadius = spinValue(child<QDoubleSpinBox>("radius"));
        if (const auto *combo = child<QComboBox>("spreadComboBox_2"))
            spread = combo->currentData().toInt();
        stops = stopsOf(child<QTableWidget>("radialTableWidget"));
        gradient = std::make_unique<QRadialGradient>(radialCenter, radialRadius, radialFocal);
    } else {
        // An unknown kind leaves no gradient, so paint() falls back to the colour applied last.
        return;
    }
    gradient->setSpread(QGradient::Spread(spread));
    // Stops are handed over one by one: the gradient keeps them sorted
    // whatever order the table has.
    for (const auto &stop : qAsConst(stops))
        gradient->setColorAt(qBound(0.0, stop.first, 1.0), stop.second);
}

// For a gradient this is only a reference, and the definition it points to comes from svg(). Both
// must build the same id from the owner's object name: an owner named "r1" gives url(#grad_r1)
// here and the id grad_r1 there.
QString FillProperty::svgFill() const
{
    if (!enabled)
        return QStringLiteral("none");
    if (fillKind != PlainFill)
        return QStringLiteral("url(#grad_") + (owner ? owner->objectName() : QString()) + QLatin1Char(')');
    // Takes the picked colour, not the applied one, so a choice in the colour picker shows in the
    // SVG text before apply() does.
    return pickedColor.name();
}

// Returns the gradient definition svgFill() refers to, or nothing when it refers to none. Points
// become percentages of the owner's size, while stop offsets stay fractions from 0 to 1.
QString FillProperty::svg() const
{
    if (!enabled || fillKind == PlainFill)
        return QString();
    const QSizeF size = owner ? owner->size() : QSizeF();
    const double w = size.width();
    const double h = size.height();
    const QString id = QStringLiteral("grad_") + (owner ? owner->objectName() : QString());
    QString stopText;
    for (const auto &stop : stops)
        stopText += QStringLiteral("<stop ") + svgAttribute(QStringLiteral("offset"), svgNumber(stop.first)) +
                    svgAttribute(QStringLiteral("stop-color"), stop.second.name()) + QStringLiteral("/>");
    QString body;
    if (fillKind == LinearFill) {
        body = QStringLiteral("<linearGradient ") + svgAttribute(QStringLiteral("id"), id) +
               svgAttribute(QStringLiteral("x1"), percent(linearStart.x(), w)) +
               svgAttribute(QStringLiteral("y1"), percent(linearStart.y(), h)) +
               svgAttribute(QStringLiteral("x2"), percent(linearEnd.x(), w)) +
               svgAttribute(QStringLiteral("y2"), percent(linearEnd.y(), h)) + QLatin1Char('>') + stopText +
               QStringLiteral("</linearGradient>");
    } else if (fillKind == RadialFill) {
        body = QStringLiteral("<radialGradient  ") + svgAttribute(QStringLiteral("id"), id) +
               svgAttribute(QStringLiteral("cx"), percent(radialCenter.x(), w)) +
               svgAttribute(QStringLiteral("cy"), percent(radialCenter.y(), h)) +
               svgAttribute(QStringLiteral("fx"), percent(radialFocal.x(), w)) +
               svgAttribute(QStringLiteral("fy"), percent(radialFocal.y(), h)) +
               svgAttribute(QStringLiteral("r"), percent(radialRadius, w)) + QLatin1Char('>') + stopText +
               QStringLiteral("</radialGradient >");
    }
    return QStringLiteral("<defs>") + body + QStringLiteral("</defs>");
}

// Makes one kind current: the other radio buttons are unchecked, the matching page is raised and
// the kind is stored. The button names and the pages of the stack must follow the order of
// FillKindCode, as the kind is used as an index into both.
void FillProperty::showKind(int kind)
{
    static const char *const radios[] = {"fillRadioButton", "linearRadioButton", "radialRadioButton"};
    for (int i = 0; i < 3; ++i) {
        if (i == kind)
            continue;
        if (auto *radio = child<QRadioButton>(radios[i])) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so the flag is
            // lifted for the change and then put back.
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        }
    }
    if (auto *stack = child<QStackedWidget>("stackedWidget"))
        stack->setCurrentIndex(kind);
    fillKind = kind;
}

// The three toggle slots react only to checking. showKind() unchecks the other buttons, and their
// signals would otherwise switch the kind back.
void FillProperty::fillButtonToggled(bool checked)
{
    if (checked)
        showKind(PlainFill);
}

void FillProperty::linearButtonToggled(bool checked)
{
    if (checked)
        showKind(LinearFill);
}

void FillProperty::radialButtonToggled(bool checked)
{
    if (checked)
        showKind(RadialFill);
}

// Only the picked colour changes; paint() uses the other one until apply() copies this over.
void FillProperty::colorSelected(const QColor &color)
{
    pickedColor = color;
}

// Appends a row with a position box and a colour list, the layout stopsOf() expects in columns 0
// and 1. The flag marks rows rebuilt from stored stops, and also decides whether the list carries
// colour names or #rrggbb values as data.
void FillProperty::addStopRow(QTableWidget *table, bool withPercentPrefix, double percentValue,
                              const QString &colorData)
{
    if (!table)
        return;
    const int row = table->rowCount();
    table->insertRow(row);
    auto *spin = new QDoubleSpinBox;
    spin->setDecimals(2);
    spin->setRange(0, 100);
    if (withPercentPrefix)
        spin->setPrefix(QStringLiteral("%"));
    spin->setValue(percentValue);
    table->setCellWidget(row, 0, spin);
    auto *combo = new QComboBox;
    for (const HmiColorTable::Entry &entry : HmiColorTable::instance().entries()) {
        // Rows refreshed from stored stops carry the #rrggbb form, so a stop
        // colour is found again whatever name it was chosen by.
        const QString data = withPercentPrefix ? HmiColorTable::colorOf(entry.name).name() : entry.name;
        combo->addItem(entry.label, data);
    }
    // Without a given colour the combo stays on its first entry, which is what a newly added row
    // shows.
    if (!colorData.isEmpty())
        combo->setCurrentIndex(combo->findData(colorData));
    table->setCellWidget(row, 1, combo);
}

void FillProperty::linearAddButtonClicked()
{
    addStopRow(child<QTableWidget>("linearTableWidget"), false, 0, QString());
}

void FillProperty::radialAddButtonClicked()
{
    addStopRow(child<QTableWidget>("radialTableWidget"), false, 0, QString());
}

// Removes one row per call, that of the first selected cell, even when several rows are selected.
void FillProperty::removeSelectedRow(QTableWidget *table)
{
    if (!table || table->rowCount() == 0)
        return;
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    table->removeRow(selected.first().row());
}

void FillProperty::linearRemoveButtonClicked()
{
    removeSelectedRow(child<QTableWidget>("linearTableWidget"));
}

void FillProperty::radialRemoveButtonClicked()
{
    removeSelectedRow(child<QTableWidget>("radialTableWidget"));
}

// The table shows percentages and the stops are fractions, so 25 in the box becomes 0.25. Rows
// keep the table's order; sorting is left to the gradient.
QVector<QPair<double, QColor>> FillProperty::stopsOf(const QTableWidget *table) const
{
    QVector<QPair<double, QColor>> result;
    if (!table)
        return result;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto *spin = qobject_cast<QDoubleSpinBox *>(table->cellWidget(row, 0));
        const auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, 1));
        const QColor stopColor = combo ? HmiColorTable::colorOf(combo->currentData().toString()) : QColor();
        result.append(qMakePair(spin ? spin->value() / 100 : 0.0, stopColor));
    }
    return result;
}

void FillProperty::fillStops(QTableWidget *table)
{
    if (!table)
        return;
    // Emptied first, as addStopRow() only appends and each refresh would otherwise repeat the
    // stops.
    table->setRowCount(0);
    for (const auto &stop : qAsConst(stops))
        addStopRow(table, true, stop.first * 100, stop.second.name());
}

void FillProperty::ensurePicker()
{
    // The picker is a whole colour dialog; it is made when the page is first
    // shown, on the colour applied then (what it would have shown anyway).
    auto *page = child<QWidget>("colorPage");
    // The dialog found under the page marks it as already made, so later refreshes add no second
    // picker.
    if (!page || page->findChild<QColorDialog *>())
        return;
    auto *picker = new QColorDialog(color, page);
    picker->setObjectName(QStringLiteral("colorPicker"));
    // A dialog is a window of its own by default; the plain widget flag embeds it in the page, and
    // a native dialog could not be embedded at all.
    picker->setWindowFlags(Qt::Widget);
    picker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    if (page->layout())
        page->layout()->addWidget(picker);
    picker->show();
    connect(picker, &QColorDialog::currentColorChanged, this, &FillProperty::colorSelected);
}

void FillProperty::syncEditor()
{
    ensurePicker();
    if (auto *box = child<QGroupBox>("fillGroupBox"))
        box->setChecked(enabled);
    setSpin(child<QDoubleSpinBox>("x1DoubleSpinBox"), linearStart.x());
    setSpin(child<QDoubleSpinBox>("y1DoubleSpinBox"), linearStart.y());
    setSpin(child<QDoubleSpinBox>("x2DoubleSpinBox"), linearEnd.x());
    setSpin(child<QDoubleSpinBox>("y2DoubleSpinBox"), linearEnd.y());
    // Both gradient pages show the one shared spread; apply() takes it from the page of the
    // current kind.
    selectFillByData(child<QComboBox>("spreadComboBox"), spread);
    fillStops(child<QTableWidget>("linearTableWidget"));
    setSpin(child<QDoubleSpinBox>("centerX"), radialCenter.x());
    setSpin(child<QDoubleSpinBox>("centerY"), radialCenter.y());
    setSpin(child<QDoubleSpinBox>("focalX"), radialFocal.x());
    setSpin(child<QDoubleSpinBox>("focalY"), radialFocal.y());
    setSpin(child<QDoubleSpinBox>("radius"), radialRadius);
    selectFillByData(child<QComboBox>("spreadComboBox_2"), spread);
    fillStops(child<QTableWidget>("radialTableWidget"));
    static const char *const radios[] = {"fillRadioButton", "linearRadioButton", "radialRadioButton"};
    // The range test guards the array index. Checking the button raises the matching page through
    // its toggled signal, which stays silent if the button was checked already.
    if (fillKind >= 0 && fillKind < 3)
        if (auto *radio = child<QRadioButton>(radios[fillKind]))
            radio->setChecked(true);
}

} // namespace lumera
