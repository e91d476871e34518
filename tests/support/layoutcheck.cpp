#include "tests/support/layoutcheck.h"

#include "core/colourcontrast.h"
#include "core/darkfacepicture.h"
#include "core/layoutmarks.h"
#include "core/refusalnote.h"
#include "tests/support/buttonstatecontrast.h"
#include "tests/support/entrycontrast.h"
#include "tests/support/indicatorcontrast.h"
#include "tests/support/middlecolour.h"
#include "tests/support/paintedtext.h"
#include "tests/support/widgetpath.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFocusFrame>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace lumera::test {

namespace {

// What a fault may be off by: rounding of the style's own sums.
constexpr int kSlack = 1;

const QChar kEllipsis(0x2026);

// Whether the widget is the viewport of a scroll area: what it cuts off is
// reached by scrolling, in the directions its scroll bars can move.
bool isScrolledViewport(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

bool scrolls(const QAbstractScrollArea *area, const QScrollBar *bar, Qt::ScrollBarPolicy policy)
{
    const bool reachable = policy != Qt::ScrollBarAlwaysOff || area->property(cl_cScrollsProperty).toBool();
    return reachable && bar->maximum() > bar->minimum();
}

// The part of the widget its ancestors leave visible, in its own
// coordinates. A scroll area's viewport cuts only in the directions the
// area does not scroll; the walk ends there.
QRect visibleRect(const QWidget *widget)
{
    QRect visible = widget->rect();
    QPoint offset; // of the ancestor in the widget's coordinates
    const QWidget *w = widget;
    while (!w->isWindow() && w->parentWidget()) {
        offset -= w->pos();
        w = w->parentWidget();
        const QRect ancestor = w->rect().translated(offset);
        if (isScrolledViewport(w)) {
            const auto *area = static_cast<const QAbstractScrollArea *>(w->parentWidget());
            if (!scrolls(area, area->horizontalScrollBar(), area->horizontalScrollBarPolicy()))
                visible &= QRect(ancestor.left(), visible.top(), ancestor.width(), visible.height());
            if (!scrolls(area, area->verticalScrollBar(), area->verticalScrollBarPolicy()))
                visible &= QRect(visible.left(), ancestor.top(), visible.width(), ancestor.height());
            break;
        }
        visible &= ancestor;
        if (visible.isEmpty())
            break;
    }
    return visible;
}

// A button's text as drawn: "&&" is an ampersand, a single '&' marks the
// mnemonic and takes no room.
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QSize plainTextSize(const QFontMetrics &metrics, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + int(lines.size() - 1) * metrics.lineSpacing()};
}

bool looksElided(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(kEllipsis) || trimmed.endsWith(QLatin1String("..."));
}

// The contrast of two colours as the web's accessibility guidelines reckon
// it: 1 for equal colours, 21 for black on white. A picture's parts need 3
// to be told from what lies behind them.
constexpr double kLeastContrast = 3.0;
// Text, bold or not, a single marked letter too, needs 4.5 to be read with
// ease on both themes.
constexpr double kLeastTextContrast = 4.5;

double luminance(const QColor &colour)
{
    return _cl_colourContrast::cl_fLuminance(colour);
}

double contrast(const QColor &a, const QColor &b)
{
    return _cl_colourContrast::cl_fOf(a, b);
}

QString itemName(const QGraphicsItem *item)
{
    if (const QGraphicsObject *object = const_cast<QGraphicsItem *>(item)->toGraphicsObject())
        return QString::fromLatin1(object->metaObject()->className()).remove(QStringLiteral("lumera::"));
    return QStringLiteral("a scene item of type %1").arg(item->type());
}

class Walker
{
public:
    QStringList problems;
    QImage screen; // the window as drawn, for the colours a text stands on
    QWidget *window = nullptr;
    int entryPictureBudget = 400; // pictures of list entries looked at
    bool onlyContrast = false;    // colours only: what can be read, not what fits

    void walk(QWidget *widget)
    {
        if (!widget->isVisible() || shownRect(widget).isEmpty())
            return;
        if (!onlyContrast)
            checkText(widget);
        checkContrast(widget);
        checkButtonStates(widget);
        checkIconContrast(widget);
        checkIndicatorContrast(widget);
        checkSpinArrows(widget);
        checkSelectionContrast(widget);
        checkEntryContrast(widget);
        if (!onlyContrast) {
            checkPainted(widget);
            checkCut(widget);
            checkOverlaps(widget);
        }
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (childWidget && !childWidget->isWindow())
                walk(childWidget);
        }
    }

private:
    void report(const QWidget *widget, const QString &text, const QString &what)
    {
        problems.append(pathOf(widget, text) + QStringLiteral(": ") + what);
    }

    // The text against its room; an elided text needs a tooltip with the
    // whole of it.
    void compare(const QWidget *widget, const QString &text, QSize needed, QRect room, const QString &toolTip)
    {
        const bool wide = needed.width() > room.width() + kSlack;
        const bool tall = needed.height() > room.height() + kSlack;
        // A widget marked as eliding what does not fit shows the whole text in
        // its tooltip.
        if (wide && !tall && widget->property(cl_cElidesProperty).toBool())
            return;
        if (wide || tall) {
            report(widget, text,
                   QStringLiteral("text needs %1×%2, room is %3×%4")
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height()));
        } else if (looksElided(text) && toolTip.trimmed().isEmpty()) {
            report(widget, text, QStringLiteral("elided without a tooltip"));
        }
    }

    // A widget that runs out past the edge of a widget above it (other than
    // the viewport of a scroll area, which scrolls to it) is cut there.
    void checkCut(QWidget *widget)
    {
        if (widget->isWindow())
            return;
        const QRect visible = visibleRect(widget);
        const QRect whole = widget->rect();
        const int lost = std::max(visible.left() - whole.left(), whole.right() - visible.right());
        const int lostDown = std::max(visible.top() - whole.top(), whole.bottom() - visible.bottom());
        if (lost > kSlack || lostDown > kSlack)
            report(widget, QString(),
                   QStringLiteral("runs %1×%2 past the edge of a widget above it").arg(lost).arg(lostDown));
    }

    void checkText(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *push = qobject_cast<QPushButton *>(widget))
            checkPushButton(push);
        else if (auto *tool = qobject_cast<QToolButton *>(widget))
            checkToolButton(tool);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            checkIndicatorButton(check, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            checkGroupBox(group);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkComboBox(combo);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            checkTabBar(tabs);
        else if (auto *dock = qobject_cast<QDockWidget *>(widget))
            checkDockTitle(dock);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(header);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            checkItemView(view);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            checkTextView(plain, plain->document(), plain->extraSelections());
        else if (auto *rich = qobject_cast<QTextEdit *>(widget))
            checkTextView(rich, rich->document(), rich->extraSelections());
    }

    // The colour a widget's text is drawn in against the colour most of the
    // widget shows on screen (its face, or what lies behind it).
    void checkContrast(QWidget *widget)
    {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (rich)
                checkRichContrast(label);
            else if (label->pixmap(Qt::ReturnByValue).isNull())
                text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            auto *tool = qobject_cast<QToolButton *>(widget);
            const bool textShown = !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
            if (textShown)
                text = withoutMnemonic(button->text());
        }
        // A text a window or banner lies over (a question over the whole
        // window) is not what the user reads there.
        if (text.trimmed().isEmpty() || !widget->isEnabled() || !shownAt(widget, widget->rect().center()))
            return;
        const QColor background = mostShown(widget);
        if (!background.isValid())
            return;
        const QColor ink = widget->palette().color(widget->foregroundRole());
        const double ratio = contrast(ink, background);
        if (ratio < kLeastTextContrast)
            report(widget, text,
                   QStringLiteral("text %1 on %2: contrast %3")
                       .arg(ink.name(), background.name())
                       .arg(ratio, 0, 'f', 1));
    }

    // A push button's text in every state the user meets it in (under the
    // mouse, held down, the default button, disabled), as its style draws
    // that state over what lies behind the button.
    void checkButtonStates(QWidget *widget)
    {
        auto *button = qobject_cast<QPushButton *>(widget);
        if (!button || !window || withoutMnemonic(button->text()).trimmed().isEmpty() ||
            shownRect(button) != button->rect() || !shownAt(button, button->rect().center()))
            return;
        if (screen.isNull())
            screen = window->grab().toImage();
        const QRect onScreen(button->mapTo(window, QPoint()), button->size());
        if (!screen.rect().contains(onScreen))
            return;
        for (const ButtonStateContrast &state : buttonStateContrasts(button, screen.copy(onScreen))) {
            if (state.contrast < kLeastTextContrast)
                report(button, withoutMnemonic(button->text()),
                       QStringLiteral("%1: text %2 on %3: contrast %4")
                           .arg(state.state, state.ink, state.face)
                           .arg(state.contrast, 0, 'f', 1));
        }
    }

    // A button's picture against the button's face: every part of the
    // drawing must stand out from it. A part may lean on a neighbour that
    // does (a dark outline around a light fill, a light rim around a dark
    // line), but a part lost against the face with nothing beside it (a
    // dark line on a dark face) leaves the picture incomplete.
    void checkIconContrast(QWidget *widget)
    {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button || button->icon().isNull() || !button->isEnabled())
            return;
        auto *tool = qobject_cast<QToolButton *>(widget);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextOnly)
            return;
        const QImage picture =
            button->icon()
                .pixmap(button->iconSize(), QIcon::Normal, button->isChecked() ? QIcon::On : QIcon::Off)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        // A button a window slid over is not what the user sees there.
        if (window) {
            const QWidget *top = window->childAt(widget->mapTo(window, widget->rect().center()));
            if (top && top != widget && !widget->isAncestorOf(top))
                return;
        }
        // The face is what the button shows most of along its edges: the
        // picture may cover most of a small button, rarely its rim; a
        // picture that fills the whole button (a state badge) stands on
        // what lies around the button.
        constexpr int band = 3;
        const bool fills =
            picture.width() >= widget->width() - 2 * band || picture.height() >= widget->height() - 2 * band;
        const QColor face = faceOf(widget, band, fills);
        if (!face.isValid())
            return;
        const QString text = button->text().isEmpty() ? button->toolTip() : button->text();
        checkPicture(widget, text, picture, face, QStringLiteral("its picture"));
        // A push button's face changes under the mouse and as the button of
        // the window that has the keyboard: the picture must show on those
        // too (held down, the face is the user's finger's for a moment).
        auto *push = qobject_cast<QPushButton *>(widget);
        if (!push || fills || !window || shownRect(push) != push->rect())
            return;
        const QRect onScreen(push->mapTo(window, QPoint()), push->size());
        if (!screen.rect().contains(onScreen))
            return;
        for (const ButtonStateFace &state : buttonStateFaces(push, screen.copy(onScreen))) {
            if (state.state != QLatin1String("hover") && state.state != QLatin1String("default"))
                continue;
            const QIcon::Mode mode = state.state == QLatin1String("default") ? QIcon::Active : QIcon::Normal;
            checkPicture(widget, text,
                         push->icon()
                             .pixmap(push->iconSize(), mode, state.on ? QIcon::On : QIcon::Off)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32),
                         state.face, QStringLiteral("its picture (%1)").arg(state.state));
        }
    }

    // A picture against the face it is drawn on: the lost pixels that join
    // up with the picture's edge (its clear surroundings) take away from its
    // outline; a lost fill inside an outline that shows does not.
    void checkPicture(const QWidget *widget, const QString &text, const QImage &picture, const QColor &face,
                      const QString &which)
    {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
        const int lost = int(_cl_darkFacePicture::cl_fLostParts(image, face).size());
        if (drawn > 0 && lost > std::max(8, drawn / 10))
            report(widget, text,
                   QStringLiteral("%1 of the %2 drawn pixels of %3 are lost against %4 (contrast below %5)")
                       .arg(lost)
                       .arg(drawn)
                       .arg(which, face.name())
                       .arg(kLeastContrast, 0, 'f', 0));
    }

    // Whether what the user sees at the widget's point is the widget (or a
    // child of it), not a window slid over it.
    bool shownAt(const QWidget *widget, const QPoint &point) const
    {
        if (!window)
            return true;
        const QWidget *top = window->childAt(widget->mapTo(window, point));
        return !top || top == widget || widget->isAncestorOf(top);
    }

    // The colour of the middle brightness of a part of a widget on screen.
    QColor middleColourOf(const QWidget *widget, const QRect &part)
    {
        if (!window)
            return QColor();
        if (screen.isNull())
            screen = window->grab().toImage();
        const QRect shown = part & shownRect(widget);
        if (shown.isEmpty())
            return QColor();
        return middleColourIn(shown.translated(widget->mapTo(window, QPoint())));
    }

    // The pictures of a tab bar's tabs, each against its tab's face, and the
    // cross of a tab's close button the style draws there.
    void checkTabPictures(QTabBar *bar)
    {
        const QRect shown = visibleRect(bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) || !shown.contains(tab.center()) ||
                !shownAt(bar, tab.center()))
                continue;
            const QColor face = middleColourOf(bar, tab);
            if (!face.isValid())
                continue;
            if (!bar->tabIcon(i).isNull())
                checkPicture(bar, bar->tabText(i), bar->tabIcon(i).pixmap(bar->iconSize()).toImage(), face,
                             QStringLiteral("its tab's picture"));
            for (const QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
                auto *close = qobject_cast<QAbstractButton *>(bar->tabButton(i, side));
                if (!close || !close->isVisible() || !close->icon().isNull() || !close->text().isEmpty())
                    continue;
                // What the button draws, on nothing.
                QImage cross(close->size(), QImage::Format_ARGB32_Premultiplied);
                cross.fill(Qt::transparent);
                close->render(&cross, QPoint(), QRegion(), QWidget::DrawChildren);
                checkPicture(bar, bar->tabText(i), cross, face, QStringLiteral("its tab's close button"));
            }
        }
    }

    // The picture of an entry of a list or tree against the row it is drawn
    // on (the highlight of a selected row).
    void checkEntryPicture(QAbstractItemView *view, const QStyleOptionViewItem &option,
                           const QModelIndex &index, const QRect &rect)
    {
        if (--entryPictureBudget < 0)
            return;
        const QVariant decoration = index.data(Qt::DecorationRole);
        QIcon icon;
        if (decoration.userType() == QMetaType::QIcon)
            icon = decoration.value<QIcon>();
        else if (decoration.userType() == QMetaType::QPixmap)
            icon = QIcon(decoration.value<QPixmap>());
        else if (decoration.userType() == QMetaType::QImage)
            icon = QIcon(QPixmap::fromImage(decoration.value<QImage>()));
        if (icon.isNull() || !shownAt(view->viewport(), rect.center()))
            return;
        const bool selected = view->selectionModel() && view->selectionModel()->isSelected(index);
        const QImage picture =
            icon.pixmap(option.decorationSize, selected ? QIcon::Selected : QIcon::Normal).toImage();
        const QColor face = middleColourOf(view->viewport(), rect);
        if (face.isValid())
            checkPicture(view, index.data(Qt::DisplayRole).toString(), picture, face,
                         QStringLiteral("its entry's picture"));
    }

    // The box of a check box, the circle of a radio button, against the
    // panel around it: a user must find it, checked or not.
    void checkIndicatorContrast(QWidget *widget)
    {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool radio = qobject_cast<QRadioButton *>(widget);
        if (!button || !(radio || qobject_cast<QCheckBox *>(widget)) || !button->isEnabled() || !window)
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
        option.text = button->text();
        const QRect mark = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        if (mark.isEmpty() || !shownRect(button).contains(mark) || !shownAt(button, mark.center()))
            return;
        if (screen.isNull())
            screen = window->grab().toImage();
        const QRect onScreen = mark.translated(button->mapTo(window, QPoint()));
        const QRect around = shownRect(button).translated(button->mapTo(window, QPoint()));
        const QColor panel = middleColourIn(onScreen.adjusted(-3, -3, 3, 3) & around, onScreen);
        if (!panel.isValid())
            return;
        const double edge = indicatorEdgeContrast(screen, onScreen, panel);
        if (edge < kLeastContrast)
            report(button, button->text(),
                   QStringLiteral("its %1 (%2) is lost against %3: its edge stands out at %4 (below %5)")
                       .arg(radio ? QStringLiteral("circle") : QStringLiteral("box"),
                            button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                            panel.name())
                       .arg(edge, 0, 'f', 2)
                       .arg(kLeastContrast, 0, 'f', 0));
    }

    // A selected entry of a list, tree or table (a combo box's list too) and
    // selected text in a field are drawn in the selection's colours: they
    // must read as well as the text around them. Those colours come from the
    // theme the program sets on the whole application; a widget shown alone
    // under a sheet of a test's own has Qt's, which no user sees.
    void checkSelectionContrast(QWidget *widget)
    {
        if (qApp->styleSheet().isEmpty())
            return;
        auto *combo = qobject_cast<QComboBox *>(widget);
        QWidget *drawn = combo ? combo->view() : widget;
        if (!combo && !qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<QLineEdit *>(widget) &&
            !qobject_cast<QPlainTextEdit *>(widget) && !qobject_cast<QTextEdit *>(widget))
            return;
        drawn->ensurePolished();
        const QColor selection = drawn->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor selected = drawn->palette().color(QPalette::Active, QPalette::HighlightedText);
        const double ratio = contrast(selection, selected);
        if (ratio < kLeastTextContrast)
            report(widget, QString(),
                   QStringLiteral("selected %1 is %2:1 on its selection %3 on %4 (below %5:1)")
                       .arg(combo ? QStringLiteral("list entry") : QStringLiteral("text"))
                       .arg(ratio, 0, 'f', 2)
                       .arg(selected.name(), selection.name())
                       .arg(kLeastTextContrast));
    }

    // The texts of a list's or table's entries as they are drawn, each
    // against what it stands on (its row, its selection, a cell's own
    // colour): 4.5:1. As for the selection's colours, under the theme the
    // program sets on the whole application: a list shown alone in Qt's
    // plain style selects in Qt's colours, which no user sees.
    void checkEntryContrast(QWidget *widget)
    {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (qApp->styleSheet().isEmpty() || !view || !window || view->window() != window || !view->isEnabled() ||
            !shownAt(view->viewport(), view->viewport()->rect().center()))
            return;
        if (screen.isNull())
            screen = window->grab().toImage();
        for (const QString &problem : entriesHardToRead(view, &screen, shownRect(view->viewport())))
            report(view, QString(), QStringLiteral("entry ") + problem);
    }

    // The arrows of a spin box's buttons against the buttons' face: the user
    // must see that the buttons are there and which way each counts. An
    // arrow drawn greyed because its step is at the end of the range is
    // left alone.
    void checkSpinArrows(QWidget *widget)
    {
        auto *spin = qobject_cast<QAbstractSpinBox *>(widget);
        if (!spin || !spin->isEnabled() || spin->isReadOnly() ||
            spin->buttonSymbols() == QAbstractSpinBox::NoButtons || !window)
            return;
        bool upEnabled = true;
        bool downEnabled = true;
        if (auto *whole = qobject_cast<QSpinBox *>(spin)) {
            upEnabled = whole->wrapping() || whole->value() < whole->maximum();
            downEnabled = whole->wrapping() || whole->value() > whole->minimum();
        } else if (auto *real = qobject_cast<QDoubleSpinBox *>(spin)) {
            upEnabled = real->wrapping() || real->value() < real->maximum();
            downEnabled = real->wrapping() || real->value() > real->minimum();
        }
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                             QStyle::SC_SpinBoxDown;
        if (screen.isNull())
            screen = window->grab().toImage();
        const std::pair<QStyle::SubControl, bool> buttons[] = {{QStyle::SC_SpinBoxUp, upEnabled},
                                                               {QStyle::SC_SpinBoxDown, downEnabled}};
        for (const auto &[control, enabled] : buttons) {
            const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, control, spin);
            if (!enabled || button.width() < 6 || button.height() < 6 || !shownRect(spin).contains(button) ||
                !shownAt(spin, button.center()))
                continue;
            // Inside the button's own edge lines, where the arrow lies.
            const QRect inner = button.adjusted(3, 2, -3, -2).translated(spin->mapTo(window, QPoint()));
            const QColor face = middleColourIn(inner);
            if (!face.isValid())
                continue;
            int standing = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x)
                    standing += contrast(QColor::fromRgb(screen.pixel(x, y)), face) >= kLeastContrast ? 1 : 0;
            if (standing < 4)
                report(spin, spin->text(),
                       QStringLiteral("its %1 button shows no arrow that stands out from %2 (contrast %3)")
                           .arg(control == QStyle::SC_SpinBoxUp ? QStringLiteral("up") : QStringLiteral("down"),
                                face.name())
                           .arg(kLeastContrast, 0, 'f', 0));
        }
    }

    // A button's face on screen: the middle brightness of a band along the
    // inside of its edges (the outermost line, a frame, left out), or, for a
    // picture that fills the button, of the band around it.
    QColor faceOf(QWidget *widget, int band, bool around)
    {
        if (!window)
            return QColor();
        if (screen.isNull())
            screen = window->grab().toImage();
        const QRect shown = shownRect(widget).translated(widget->mapTo(window, QPoint()));
        if (around)
            return middleColourIn(shown.adjusted(-band, -band, band, band), shown);
        return middleColourIn(shown.adjusted(1, 1, -1, -1),
                              shown.adjusted(band + 1, band + 1, -band - 1, -band - 1));
    }

    // Each run of a rich text in its colour (the one it names, else the
    // label's own) against what the label shows behind it: 4.5:1 for every
    // run, a heading, a key, a link and a single marked letter too.
    void checkRichContrast(QLabel *label)
    {
        if (!label->isEnabled())
            return;
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        const QColor labelInk = label->palette().color(label->foregroundRole());
        QColor background;
        QSet<QString> reported;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QString words = fragment.text().trimmed();
                if (words.isEmpty())
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                const QColor ink =
                    format.foreground().style() == Qt::NoBrush ? labelInk : format.foreground().color();
                if (reported.contains(ink.name()))
                    continue;
                if (!background.isValid())
                    background = mostShown(label);
                if (!background.isValid())
                    return;
                const double ratio = contrast(ink, background);
                if (ratio < kLeastTextContrast) {
                    reported.insert(ink.name());
                    report(label, words,
                           QStringLiteral("rich text %1 on %2: contrast %3")
                               .arg(ink.name(), background.name())
                               .arg(ratio, 0, 'f', 1));
                }
            }
        }
    }

    // The colour of the middle brightness among the widget's pixels on
    // screen: its face or what lies behind it, whatever gradient or frame it
    // has (the text and a frame are the smaller part).
    QColor mostShown(QWidget *widget)
    {
        if (!window)
            return QColor();
        if (screen.isNull())
            screen = window->grab().toImage();
        return middleColourIn(shownRect(widget).translated(widget->mapTo(window, QPoint())));
    }

    // The colour of the middle brightness among the screen's pixels in an
    // area, a part of it left out.
    QColor middleColourIn(const QRect &whole, const QRect &leftOut = QRect())
    {
        return middleColour(screen, whole, leftOut);
    }

    // A text view shows at least three lines where its text has more; the
    // line it marks (the current line of an editor) stays readable.
    void checkTextView(QAbstractScrollArea *view, QTextDocument *document,
                       const QList<QTextEdit::ExtraSelection> &marks)
    {
        const QFontMetrics metrics(document->defaultFont());
        const int lines = view->viewport()->height() / std::max(1, metrics.lineSpacing());
        const bool more = view->verticalScrollBar()->maximum() > view->verticalScrollBar()->minimum();
        if (more && lines < 3)
            report(view, QString(),
                   QStringLiteral("shows %1 line(s) of a text that has more").arg(lines));
        const QColor ink = view->palette().color(QPalette::Text);
        for (const QTextEdit::ExtraSelection &mark : marks) {
            if (mark.format.background().style() == Qt::NoBrush)
                continue;
            const QColor markInk =
                mark.format.foreground().style() == Qt::NoBrush ? ink : mark.format.foreground().color();
            const QColor background = mark.format.background().color();
            const double ratio = contrast(markInk, background);
            if (ratio < kLeastTextContrast)
                report(view, mark.cursor.block().text().trimmed(),
                       QStringLiteral("marked line: text %1 on %2, contrast %3")
                           .arg(markInk.name(), background.name())
                           .arg(ratio, 0, 'f', 1));
        }
    }

    // Texts a widget or a scene's items draw themselves: cut by the clip
    // they are drawn under, or elided without a tooltip that holds them.
    void checkPainted(QWidget *widget)
    {
        QList<PaintedText> texts;
        if (auto *view = qobject_cast<QGraphicsView *>(widget))
            texts = textsPaintedIn(view);
        else if (paintsItself(widget))
            texts = textsPaintedBy(widget);
        else
            return;
        for (const PaintedText &text : qAsConst(texts)) {
            const QString toolTip = text.item ? text.item->toolTip() : widget->toolTip();
            const QString where = text.item ? QStringLiteral(" (drawn by %1)").arg(itemName(text.item)) : QString();
            if (!reportCutPainted(widget, text, where) && looksElided(text.text) &&
                toolTip.trimmed().isEmpty())
                report(widget, text.text, QStringLiteral("drawn elided without a tooltip") + where);
        }
    }

    // A drawn text that its clip cuts; says whether it was reported.
    bool reportCutPainted(const QWidget *widget, const PaintedText &text, const QString &where)
    {
        const bool wide = text.shown.width() < text.extent.width() - kSlack;
        const bool tall = text.shown.height() < text.extent.height() - kSlack;
        if (wide || tall)
            report(widget, text.text,
                   QStringLiteral("drawn text needs %1×%2, shows %3×%4%5")
                       .arg(std::ceil(text.extent.width()))
                       .arg(std::ceil(text.extent.height()))
                       .arg(std::floor(std::max(0.0, text.shown.width())))
                       .arg(std::floor(std::max(0.0, text.shown.height())))
                       .arg(where));
        return wide || tall;
    }

    void checkLabel(QLabel *label)
    {
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0)
            room.setWidth(room.width() - indent);
        room &= visibleRect(label);
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QSize needed;
        QString shown = label->text();
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            shown = document.toPlainText();
            if (label->wordWrap())
                document.setTextWidth(room.width());
            needed = QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
        } else if (label->wordWrap()) {
            const QRect bounds =
                label->fontMetrics().boundingRect(QRect(0, 0, std::max(1, room.width()), 100000),
                                                  Qt::TextWordWrap | label->alignment(), label->text());
            needed = bounds.size();
        } else {
            needed = plainTextSize(label->fontMetrics(), label->text());
        }
        compare(label, shown, needed, room, label->toolTip());
    }

    void checkPushButton(QPushButton *button)
    {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->menu())
            room.setWidth(room.width() -
                          button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button));
        QSize needed = plainTextSize(button->fontMetrics(), text);
        if (!button->icon().isNull()) {
            const QSize icon = button->icon().actualSize(button->iconSize());
            needed.rwidth() += icon.width() + 4;
            needed.setHeight(std::max(needed.height(), icon.height()));
        }
        compare(button, text, needed, room & visibleRect(button), button->toolTip());
    }

    void checkToolButton(QToolButton *button)
    {
        const QString text = withoutMnemonic(button->text());
        Qt::ToolButtonStyle style = button->toolButtonStyle();
        if (text.isEmpty())
            return;
        // A button meant to show its icon only shows its text when it has no icon.
        if (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonFollowStyle) {
            if (!button->icon().isNull() || button->arrowType() != Qt::NoArrow)
                return;
            style = Qt::ToolButtonTextOnly;
        }
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.toolButtonStyle = style;
        option.subControls = QStyle::SC_ToolButton;
        if (button->menu() || button->popupMode() == QToolButton::MenuButtonPopup) {
            option.subControls |= QStyle::SC_ToolButtonMenu;
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
        }
        QRect room =
            button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        room.adjust(frame, frame, -frame, -frame);
        const QSize icon = button->icon().isNull() ? QSize() : button->icon().actualSize(button->iconSize());
        const QSize textSize = plainTextSize(button->fontMetrics(), text);
        if (style == Qt::ToolButtonTextBesideIcon && icon.isValid())
            room.setLeft(room.left() + icon.width() + 4);
        else if (style == Qt::ToolButtonTextUnderIcon && icon.isValid())
            room.setTop(room.top() + icon.height() + 3);
        compare(button, text, textSize, room & visibleRect(button), button->toolTip());
    }

    void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        QSize needed = plainTextSize(button->fontMetrics(), text);
        if (!button->icon().isNull())
            needed.rwidth() += button->icon().actualSize(button->iconSize()).width() + 4;
        compare(button, text, needed, room & visibleRect(button), button->toolTip());
    }

    void checkGroupBox(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const QRect room = visibleRect(group);
        if (label.right() > room.right() + kSlack || label.left() < room.left() - kSlack)
            report(
                group, group->title(),
                QStringLiteral("title reaches %1, the box ends at %2").arg(label.right()).arg(room.right()));
    }

    // A combo box as it draws its current text, and its list as it will
    // open: each entry whole at the width the list gets.
    void checkComboBox(QComboBox *combo)
    {
        checkComboList(combo);
        const QString text = combo->currentText();
        if (text.isEmpty())
            return;
        // An editable box shows its text in a line edit, which scrolls it.
        if (combo->isEditable()) {
            QStyleOptionComboBox option = comboOption(combo);
            option.currentText = text;
            QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, combo);
            QSize needed = plainTextSize(combo->fontMetrics(), text);
            if (!option.currentIcon.isNull())
                needed.rwidth() += combo->iconSize().width() + 4;
            // The field's text has its own small margins.
            needed.rwidth() += 4;
            compare(combo, text, needed, room & visibleRect(combo), combo->toolTip());
            return;
        }
        // What the style draws, under the clip it draws it in.
        if (combo->property(cl_cElidesProperty).toBool() && !combo->toolTip().trimmed().isEmpty())
            return;
        const QRect visible = visibleRect(combo);
        for (PaintedText painted : textsPaintedBy(combo)) {
            painted.shown &= QRectF(visible);
            reportCutPainted(combo, painted, QString());
        }
    }

    QStyleOptionComboBox comboOption(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        return option;
    }

    // The list a combo box opens: as wide as the box, and where the style
    // opens it like a menu, as wide as the box would be for its widest
    // entry, as the box itself reckons it; inside the list's frames. Each
    // entry is drawn there by the list's own delegate: it must come out whole
    // (not elided, not cut) or have a tooltip that holds it.
    void checkComboList(QComboBox *combo)
    {
        if (combo->count() == 0 || !combo->isEnabled())
            return;
        QAbstractItemView *view = combo->view();
        const QStyleOptionComboBox option = comboOption(combo);
        const bool menuLike = combo->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, combo);
        const QFontMetrics metrics = combo->fontMetrics();
        const int iconRoom = combo->iconSize().width() + 4;
        int width = combo->width();
        if (menuLike) {
            int widest = 0;
            for (int i = 0; i < combo->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)) +
                                              (combo->itemIcon(i).isNull() ? 0 : iconRoom));
            width =
                std::max(width, combo->style()
                                    ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, 0), combo)
                                    .width());
        }
        int room = width - 2 * view->frameWidth();
        if (const auto *popup = qobject_cast<const QFrame *>(view->parentWidget()))
            room -= 2 * popup->frameWidth();
        if (!menuLike && combo->count() > combo->maxVisibleItems())
            room -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        QStyleOptionViewItem entry;
        entry.initFrom(view);
        entry.state |= QStyle::State_Enabled;
        entry.font = view->font();
        entry.decorationSize = combo->iconSize();
        entry.textElideMode = view->textElideMode();
        entry.showDecorationSelected = true;
        for (int row = 0; row < std::min(combo->count(), 500); ++row) {
            const QModelIndex index =
                combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || !index.data(Qt::ToolTipRole).toString().trimmed().isEmpty())
                continue;
            entry.rect = QRect(0, 0, room, view->itemDelegate(index)->sizeHint(entry, index).height());
            QString shown;
            bool cut = false;
            for (const PaintedText &painted : textsPaintedForEntry(view, index, entry)) {
                shown += painted.text;
                cut = cut || painted.shown.width() < painted.extent.width() - kSlack;
            }
            if (cut || shown.simplified() != text.simplified())
                report(combo, text,
                       QStringLiteral("its list shows the entry as \"%1\"%2 in %3 px")
                           .arg(shown, cut ? QStringLiteral(", cut") : QString())
                           .arg(room));
        }
    }

    // The title a dock widget draws in its own title bar (one with a title
    // bar widget of its own is walked as widgets).
    void checkDockTitle(QDockWidget *dock)
    {
        if (dock->windowTitle().isEmpty() || dock->titleBarWidget())
            return;
        QStyleOptionDockWidget option;
        option.initFrom(dock);
        option.title = dock->windowTitle();
        option.closable = dock->features() & QDockWidget::DockWidgetClosable;
        option.floatable = dock->features() & QDockWidget::DockWidgetFloatable;
        option.movable = dock->features() & QDockWidget::DockWidgetMovable;
        const int height = dock->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, dock);
        option.rect = QRect(0, 0, dock->width(), height);
        const QRect room = dock->style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, dock);
        const QSize needed(dock->fontMetrics().horizontalAdvance(dock->windowTitle()), 0);
        compare(dock, dock->windowTitle(), needed, QRect(room.topLeft(), QSize(room.width(), 1)), QString());
    }

    void checkTabBar(QTabBar *bar)
    {
        checkTabPictures(bar);
        const QRect shown = visibleRect(bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = withoutMnemonic(bar->tabText(i));
            const QRect tab = bar->tabRect(i);
            if (!bar->isTabVisible(i) || text.isEmpty() || !tab.intersects(shown))
                continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = tab;
            option.text = bar->tabText(i);
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            option.documentMode = bar->documentMode();
            if (bar->tabButton(i, QTabBar::LeftSide))
                option.leftButtonSize = bar->tabButton(i, QTabBar::LeftSide)->size();
            if (bar->tabButton(i, QTabBar::RightSide))
                option.rightButtonSize = bar->tabButton(i, QTabBar::RightSide)->size();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const QSize needed = plainTextSize(bar->fontMetrics(), text);
            if (needed.width() > room.width() + kSlack && !bar->tabToolTip(i).isEmpty() &&
                bar->elideMode() != Qt::ElideNone)
                continue; // elided by the bar, the whole text in its tooltip
            compare(bar, text, needed, room & shown, bar->tabToolTip(i));
        }
    }

    void checkHeader(QHeaderView *header)
    {
        QAbstractItemModel *model = header->model();
        if (!model)
            return;
        // The header's own viewport scrolls; what its ancestors cut off is cut.
        const QRect own = header->viewport()->rect();
        const QRect shown = visibleRect(header->viewport());
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text = model->headerData(logical, header->orientation()).toString();
            if (text.isEmpty())
                continue;
            const int position = header->sectionViewportPosition(logical);
            const QRect section = header->orientation() == Qt::Horizontal
                                      ? QRect(position, 0, header->sectionSize(logical), header->height())
                                      : QRect(0, position, header->width(), header->sectionSize(logical));
            // A section scrolled out of sight, or partly so, is seen by scrolling.
            if (!own.contains(section))
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = section;
            option.section = logical;
            option.text = text;
            option.orientation = header->orientation();
            option.textAlignment = Qt::Alignment(header->defaultAlignment());
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                           ? QStyleOptionHeader::SortDown
                                           : QStyleOptionHeader::SortUp;
            const QRect room =
                header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header) & shown;
            QFont font = header->font();
            const QVariant fontData = model->headerData(logical, header->orientation(), Qt::FontRole);
            if (fontData.canConvert<QFont>())
                font = fontData.value<QFont>().resolve(font);
            compare(header, text, plainTextSize(QFontMetrics(font), text), room,
                    model->headerData(logical, header->orientation(), Qt::ToolTipRole).toString());
        }
    }

    // Lists and trees: an entry cut at its column's or the view's edge needs
    // a tooltip with the whole of it. (The cells of a table are its own
    // matter: a table shows what fits and is widened by the user; only a
    // column the user cannot widen must show its cells whole.)
    void checkItemView(QAbstractItemView *view)
    {
        if (auto *table = qobject_cast<QTableView *>(view)) {
            checkAllRowsShown(table);
            checkFixedColumns(table);
            checkCellCheckMarks(table);
            return;
        }
        if (!view->model())
            return;
        auto *list = qobject_cast<QListView *>(view);
        if (list && list->viewMode() == QListView::IconMode)
            return;
        auto *tree = qobject_cast<QTreeView *>(view);
        // What of the viewport its ancestors leave visible: an entry cut at a
        // panel's edge is cut even where the list itself reaches further.
        const QRect viewport = visibleRect(view->viewport());
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.decorationSize = view->iconSize().isValid()
                                    ? view->iconSize()
                                    : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                            view->style()->pixelMetric(QStyle::PM_SmallIconSize));
        option.showDecorationSelected = true;
        option.textElideMode = view->textElideMode();
        int budget = 2000; // rows looked at
        const std::function<void(const QModelIndex &)> walkRows = [&](const QModelIndex &parent) {
            QAbstractItemModel *model = view->model();
            const int columns = tree ? model->columnCount(parent) : 1;
            for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row, --budget) {
                for (int column = 0; column < columns; ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    if (tree && tree->isColumnHidden(column))
                        continue;
                    checkEntry(view, option, index, viewport);
                }
                const QModelIndex first = model->index(row, 0, parent);
                if (tree && tree->isExpanded(first))
                    walkRows(first);
            }
        };
        walkRows(view->rootIndex());
    }

    // A column the user cannot widen (its header hidden, or fixed) shows
    // each of its cells on view whole, as the table's delegate draws it, or
    // holds the whole text in the cell's tooltip; a table marked to show its
    // cells whole does so in every column, tooltip or not.
    void checkFixedColumns(QTableView *table)
    {
        const bool whole = table->property(cl_cShowsCellsWholeProperty).toBool();
        QAbstractItemModel *model = table->model();
        if (!model)
            return;
        const QHeaderView *header = table->horizontalHeader();
        const QRect viewport = visibleRect(table->viewport());
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.state |= QStyle::State_Enabled;
        option.font = table->font();
        option.textElideMode = table->textElideMode();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column) ||
                (!whole && header->isVisible() && header->sectionResizeMode(column) != QHeaderView::Fixed))
                continue;
            for (int row = 0; row < model->rowCount() && row < 500; ++row) {
                const QModelIndex index = model->index(row, column);
                const QRect cell = table->visualRect(index);
                const QString text = index.data(Qt::DisplayRole).toString();
                // A row in view whose cell reaches past the view's side.
                if (whole && !table->isRowHidden(row) && cell.isValid() && !text.trimmed().isEmpty() &&
                    cell.top() >= viewport.top() && cell.bottom() <= viewport.bottom() &&
                    (cell.left() < viewport.left() || cell.right() > viewport.right())) {
                    report(
                        table, text,
                        QStringLiteral("cell %1,%2 reaches past the view's side (%3 px of %4 shown), and its "
                                       "table is to show its cells whole")
                            .arg(row)
                            .arg(column)
                            .arg((cell & viewport).width())
                            .arg(cell.width()));
                    continue;
                }
                if (table->isRowHidden(row) || !cell.isValid() || !viewport.contains(cell) ||
                    text.trimmed().isEmpty() ||
                    (!whole && !index.data(Qt::ToolTipRole).toString().trimmed().isEmpty()))
                    continue;
                option.rect = cell;
                QString shown;
                bool cut = false;
                for (const PaintedText &painted : textsPaintedForEntry(table, index, option)) {
                    shown += painted.text;
                    cut = cut || painted.shown.width() < painted.extent.width() - kSlack;
                }
                if (cut || (!shown.isEmpty() && shown.simplified() != text.simplified()))
                    report(table, text,
                           QStringLiteral("cell %1,%2 shows \"%3\"%4 in %5 px, %6")
                               .arg(row)
                               .arg(column)
                               .arg(shown, cut ? QStringLiteral(", cut") : QString())
                               .arg(cell.width())
                               .arg(whole ? QStringLiteral("and its table is to show its cells whole")
                                          : QStringLiteral("and its column cannot be widened")));
            }
        }
    }

    // The check box of a table cell against the cell it is drawn in, as for
    // a check box of its own.
    void checkCellCheckMarks(QTableView *table)
    {
        QAbstractItemModel *model = table->model();
        if (!model || !window || !table->isEnabled())
            return;
        // Only the cells on screen now: a cell the table's own area (or one
        // around it) scrolls to is not drawn in the picture looked at.
        const QRect viewport = shownRect(table->viewport());
        int budget = 200; // cells looked at
        for (int row = 0; row < model->rowCount() && budget > 0; ++row) {
            if (table->isRowHidden(row))
                continue;
            for (int column = 0; column < model->columnCount() && budget > 0; ++column) {
                const QModelIndex index = model->index(row, column);
                const QVariant state = index.data(Qt::CheckStateRole);
                const QRect cell = table->visualRect(index);
                if (table->isColumnHidden(column) || !state.isValid() || !cell.isValid() ||
                    !viewport.contains(cell) || !(index.flags() & Qt::ItemIsEnabled))
                    continue;
                --budget;
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.rect = cell;
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
                option.checkState = Qt::CheckState(state.toInt());
                const QRect mark =
                    table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
                if (mark.isEmpty() || !shownAt(table->viewport(), mark.center()))
                    continue;
                if (screen.isNull())
                    screen = window->grab().toImage();
                const QPoint origin = table->viewport()->mapTo(window, QPoint());
                const QRect onScreen = mark.translated(origin);
                const QColor panel =
                    middleColourIn(onScreen.adjusted(-3, -3, 3, 3) & cell.translated(origin), onScreen);
                if (!panel.isValid())
                    continue;
                const double edge = indicatorEdgeContrast(screen, onScreen, panel);
                if (edge < kLeastContrast)
                    report(
                        table, index.data(Qt::DisplayRole).toString(),
                        QStringLiteral("cell %1,%2: its check box is lost against %3: its edge stands out at "
                                       "%4 (below %5)")
                            .arg(row)
                            .arg(column)
                            .arg(panel.name())
                            .arg(edge, 0, 'f', 2)
                            .arg(kLeastContrast, 0, 'f', 0));
            }
        }
    }

    // A table given the room for all its rows shows every one of them.
    void checkAllRowsShown(QTableView *table)
    {
        if (!table->property(cl_cShowsAllRowsProperty).toBool() || !table->model())
            return;
        const int rows = table->model()->rowCount();
        const QRect viewport = visibleRect(table->viewport());
        int shown = 0;
        for (int row = 0; row < rows; ++row) {
            if (table->isRowHidden(row))
                continue;
            const int top = table->rowViewportPosition(row);
            if (top >= viewport.top() && top + table->rowHeight(row) <= viewport.bottom() + 1 + kSlack)
                ++shown;
        }
        int wanted = 0;
        for (int row = 0; row < rows; ++row)
            wanted += table->isRowHidden(row) ? 0 : 1;
        if (shown < wanted)
            report(table, QString(), QStringLiteral("shows %1 of its %2 rows").arg(shown).arg(wanted));
    }

    void checkEntry(QAbstractItemView *view, QStyleOptionViewItem option, const QModelIndex &index,
                    const QRect &viewport)
    {
        const QRect rect = view->visualRect(index);
        if (!rect.isValid() || !viewport.intersects(rect) || rect.top() < viewport.top() ||
            rect.bottom() > viewport.bottom())
            return;
        checkEntryPicture(view, option, index, rect);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        option.rect = rect;
        // A list that wraps its entries shows each whole in as many lines as
        // it needs: a row too low for them cuts it, tooltip or not.
        const auto *list = qobject_cast<const QListView *>(view);
        const auto *tree = qobject_cast<const QTreeView *>(view);
        if ((list && list->wordWrap()) || (tree && tree->wordWrap())) {
            if (list && rect.right() > viewport.right() + kSlack) {
                report(view, text,
                       QStringLiteral("wrapped entry is %1 px wide, the list shows %2")
                           .arg(rect.width())
                           .arg(viewport.right() - rect.left() + 1));
                return;
            }
            QStyleOptionViewItem wrapped(option);
            wrapped.features |= QStyleOptionViewItem::WrapText;
            const QSize tall = view->itemDelegate(index)->sizeHint(wrapped, index);
            if (tall.height() > rect.height() + kSlack) {
                report(view, text,
                       QStringLiteral("wrapped entry needs %1 px high, its row is %2")
                           .arg(tall.height())
                           .arg(rect.height()));
                return;
            }
        }
        const QSize wanted = view->itemDelegate(index)->sizeHint(option, index);
        const int room = std::min(rect.right(), viewport.right()) - rect.left() + 1;
        if (wanted.width() <= room + kSlack)
            return;
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (!tip.trimmed().isEmpty())
            return;
        report(
            view, text,
            QStringLiteral("entry needs %1 px, %2 shown, and has no tooltip").arg(wanted.width()).arg(room));
    }

    // A sibling that lies over the others on purpose (a page of a stack)
    // may hide what is under it; a widget that is no such overlay and is
    // drawn above one (a line that tells a wait, laid over the page on view)
    // hides the controls of that page it lies over from the user's hand.
    void checkLinesOverControls(QWidget *parent, const QList<QWidget *> &lines)
    {
        const QObjectList stacked = parent->children(); // bottom first
        for (QWidget *line : lines) {
            const int lineAt = stacked.indexOf(line);
            for (int i = 0; i < lineAt; ++i) {
                auto *under = qobject_cast<QWidget *>(stacked.at(i));
                if (!under || under->isWindow() || !under->isVisible() ||
                    !under->property(cl_cOverlayProperty).toBool())
                    continue;
                for (QWidget *control : under->findChildren<QWidget *>()) {
                    const bool takesHand = qobject_cast<QAbstractButton *>(control) ||
                                           qobject_cast<QLineEdit *>(control) ||
                                           qobject_cast<QComboBox *>(control) ||
                                           qobject_cast<QAbstractSpinBox *>(control);
                    if (!takesHand || !control->isVisible() || cl_fIsCovered(control))
                        continue;
                    const QRect place(control->mapTo(parent, QPoint(0, 0)), control->size());
                    const QRect common = place & line->geometry() & parent->rect();
                    if (common.width() <= kSlack || common.height() <= kSlack)
                        continue;
                    problems.append(pathOf(line) + QStringLiteral(" lies over the control ") + pathOf(control) +
                                    QStringLiteral(" by %1×%2").arg(common.width()).arg(common.height()));
                }
            }
        }
    }

    // Siblings a user sees lie side by side; one that deliberately lies over
    // the others says so with the overlay property.
    void checkOverlaps(QWidget *parent)
    {
        QList<QWidget *> children;
        for (QObject *child : parent->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w->isWindow() || !w->isVisible() || w->property(cl_cOverlayProperty).toBool() ||
                qobject_cast<QFocusFrame *>(w) || w->geometry().isEmpty())
                continue;
            children.append(w);
        }
        const QRect area = parent->rect();
        // A tab widget lays its pages' frame over the base line of its tabs,
        // never its tabs over the page inside that frame.
        auto *tabs = qobject_cast<QTabWidget *>(parent);
        if (tabs && tabs->tabBar()->isVisible()) {
            const auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
            if (stack && stack->isVisible()) {
                const QRect covered = tabs->tabBar()->geometry() & stack->geometry() & area;
                if (!covered.isEmpty())
                    problems.append(pathOf(tabs->tabBar()) +
                                    QStringLiteral(": the tabs lie over the page by %1 px")
                                        .arg(tabs->tabPosition() == QTabWidget::North ||
                                                     tabs->tabPosition() == QTabWidget::South
                                                 ? covered.height()
                                                 : covered.width()));
            }
        }
        checkLinesOverControls(parent, children);
        for (int i = 0; i < children.size(); ++i) {
            for (int j = i + 1; j < children.size(); ++j) {
                if (tabs && (children.at(i) == tabs->tabBar() || children.at(j) == tabs->tabBar()))
                    continue;
                const QRect common = children.at(i)->geometry() & children.at(j)->geometry() & area;
                if (common.width() <= kSlack || common.height() <= kSlack)
                    continue;
                problems.append(
                    pathOf(children.at(i)) + QStringLiteral(" and ") +
                    pathOf(children.at(j)).section(QLatin1Char('/'), -1) +
                    QStringLiteral(": overlap by %1×%2").arg(common.width()).arg(common.height()));
            }
        }
    }
};

// A banner lies over whatever is along its edge, on purpose, but never over
// a question the user must answer; nor does the note that says why an entry
// was refused, which the user reads while they mend the question's fields.
// They have different parents, so they are compared by the rectangles the
// window shows of them, on screen.
QStringList bannerProblems(QWidget *window)
{
    QList<const QWidget *> banners;
    QList<const QWidget *> questions;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (widget->property(cl_cBannerProperty).toBool() || _cl_refusalNote::cl_fIsNote(widget))
            banners.append(widget);
        if (widget->property(cl_cQuestionProperty).toBool())
            questions.append(widget);
    }
    const auto onScreen = [](const QWidget *widget) {
        const QRect shown = shownRect(widget);
        return QRect(widget->mapToGlobal(shown.topLeft()), shown.size());
    };
    QStringList problems;
    for (const QWidget *banner : qAsConst(banners)) {
        const QRect bannerRect = onScreen(banner);
        for (const QWidget *question : qAsConst(questions)) {
            if (banner->isAncestorOf(question))
                continue;
            const QRect common = bannerRect & onScreen(question);
            if (common.width() <= kSlack || common.height() <= kSlack)
                continue;
            problems.append(pathOf(banner) + QStringLiteral(" lies over the question ") + pathOf(question) +
                            QStringLiteral(" by %1×%2").arg(common.width()).arg(common.height()));
        }
    }
    return problems;
}

// A window of its own that floats beside the main window (a palette) lies
// over the window's questions on screen: the user cannot reach their buttons;
// over a list the user picks from, a banner, or the note that says why an
// entry was refused: a part of it cannot be read.
QStringList floatingWindowProblems(QWidget *window)
{
    QStringList problems;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || top->windowType() == Qt::ToolTip ||
            top->windowType() == Qt::Popup || top->isAncestorOf(window))
            continue;
        const QRect floating = top->frameGeometry();
        for (const QWidget *under : window->findChildren<QWidget *>()) {
            QString what;
            if (under->property(cl_cQuestionProperty).toBool())
                what = QStringLiteral("the question");
            else if (under->property(cl_cPickListProperty).toBool())
                what = QStringLiteral("the list");
            else if (under->property(cl_cBannerProperty).toBool())
                what = QStringLiteral("the banner");
            else if (_cl_refusalNote::cl_fIsNote(under))
                what = QStringLiteral("the refusal note");
            if (what.isEmpty() || !under->isVisible() || top->isAncestorOf(under))
                continue;
            const QRect shown = shownRect(under);
            const QRect common = floating & QRect(under->mapToGlobal(shown.topLeft()), shown.size());
            if (common.width() <= kSlack || common.height() <= kSlack)
                continue;
            problems.append(QString::fromLatin1(top->metaObject()->className()) +
                            QStringLiteral(" lies over ") + what + QLatin1Char(' ') + pathOf(under) +
                            QStringLiteral(" by %1×%2").arg(common.width()).arg(common.height()));
        }
    }
    return problems;
}

} // namespace

QStringList layoutProblems(QWidget *window)
{
    Walker walker;
    walker.window = window;
    if (!window)
        return walker.problems;
    walker.walk(window);
    return walker.problems + bannerProblems(window) + floatingWindowProblems(window);
}

QStringList contrastProblems(QWidget *window)
{
    Walker walker;
    walker.window = window;
    walker.onlyContrast = true;
    if (window)
        walker.walk(window);
    return walker.problems;
}

} // namespace lumera::test
