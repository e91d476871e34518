/*
 * Holds the pages of a project's screen design, shows one of them in a zoomable view, and writes
 * and reads the whole design. Pages, groups, clipboard and undo history refer to the same
 * elements, so whatever deletes pages clears the history first and takes the view off the page.
 * save() and load() mirror each other field by field, and load() puts each element on its page
 * through an AddCommand that does not enter the history.
 */
#include "hmi/scenewidget.h"

#include "hmi/designercommands.h"
#include "hmi/element.h"
#include "hmi/scene.h"

#include <QDataStream>
#include <QGraphicsItemGroup>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>

namespace lumera {

SceneWidget::SceneWidget(int pageWidth, int pageHeight, float zoom, _cl_operandManager *operandTable,
                         const QMap<QString, _cl_dataTypeRange> &rangeMap, QWidget *parent)
    : QWidget(parent), pageWidth(pageWidth), pageHeight(pageHeight), view(new QGraphicsView(this)),
      operandTable(operandTable), rangeMap(rangeMap), initialZoom(zoom), zoom(zoom),
      cl_oUndoStack(new QUndoStack(this))
{
    // The page at its starting zoom plus 50 pixels in each direction: 800 wide at 0.5 gives 450.
    // Later zooming scales the view's contents and leaves this size alone.
    const QSize fixed(qRound(float(pageWidth) * zoom) + 50, qRound(float(pageHeight) * zoom) + 50);
    setFixedSize(fixed);
    setContentsMargins(0, 0, 0, 0);

    // The wheel and the mouse reach the viewport first, so both are watched.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    view->setFixedSize(fixed);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // zoom already holds this factor from the initialiser list, so only the view's scale is
    // brought in line with it here.
    zoomBy(initialZoom);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
}

SceneWidget::~SceneWidget()
{
    // The history first: it deletes the elements that are on no page; the
    // pages then delete theirs.
    cl_oUndoStack->clear();
    view->setScene(nullptr);
    // The pages are also QObject children of this widget. Deleting them here takes them off the
    // child list, so the base destructor does not meet them again.
    qDeleteAll(pages);
    pages.clear();
}

QString SceneWidget::newerVersionMessage()
{
    return tr("Projenin ekran tasarımı, kullanmakta olduğunuz Lumera sürümünden daha yeni bir sürümle "
              "oluşturulmuş. Lütfen Lumera sürümünüzü güncelleyiniz.");
}

QString SceneWidget::damagedMessage()
{
    return tr("Projenin ekran tasarımı okunamadı: proje dosyası hasarlı.");
}

void SceneWidget::addScene(const QString &name)
{
    auto *page = new Scene(QRectF(0, 0, pageWidth, pageHeight), this);
    page->setObjectName(name);
    pages.append(page);
    currentIndex = pages.size() - 1;
    view->setScene(page);
}

void SceneWidget::setCurrentScene(int index)
{
    // An index outside the list is accepted: currentScene() then gives null and the view shows
    // nothing.
    currentIndex = index;
    view->setScene(currentScene());
}

Scene *SceneWidget::currentScene() const
{
    return currentIndex >= 0 && currentIndex < pages.size() ? pages.at(currentIndex) : nullptr;
}

QStringList SceneWidget::sceneNames() const
{
    QStringList names;
    for (const Scene *page : pages)
        names << page->objectName();
    return names;
}

void SceneWidget::removeScene(int index)
{
    if (index < 0 || index >= pages.size())
        return;
    cl_oUndoStack->clear();
    Scene *page = pages.takeAt(index);
    // Groups belong to their page and die with it, so their entries go while scene() can still be
    // asked of them.
    for (auto it = groups.begin(); it != groups.end();)
        it = (*it)->scene() == page ? groups.erase(it) : it + 1;
    if (view->scene() == page)
        view->setScene(nullptr);
    delete page;
}

void SceneWidget::renameSceneReferences(const QString &oldName, const QString &newName)
{
    // Pages link to each other by name, held as attribute values, so a rename has to go through
    // the attributes of all pages. The page's own object name is not changed here.
    for (Scene *page : qAsConst(pages))
        for (auto it = page->attributes.begin(); it != page->attributes.end(); ++it)
            if (it.value() == oldName)
                it.value() = newName;
}

void SceneWidget::setPanelContainer(QWidget *host)
{
    // propertyItemClicked() shows the property pages in a stacked layout. A host that already has
    // a layout keeps it.
    panelHost = host;
    if (host && !host->layout())
        new QStackedLayout(host);
}

void SceneWidget::connectElement(Element *element)
{
    // The slots find the element through sender(), so they have to be reached by these signals; a
    // direct call would give them no element to work on.
    connect(element, &Element::positionChanged, this, &SceneWidget::itemPositionChanged);
    connect(element, &Element::sizeChanged, this, &SceneWidget::itemSizeChanged);
    connect(element, &Element::angleChanged, this, &SceneWidget::itemAngleChanged);
    connect(element, &Element::propertyButtonClicked, this, &SceneWidget::propertyItemClicked);
}

// Zooms about the last mouse position: the scene point under the cursor is centred, then the view
// is shifted by the cursor's distance from the middle. In a viewport 400 wide with the cursor at
// 300, the point first lands near 200; centring on 100 instead brings it back to 300.
void SceneWidget::zoomBy(double factor)
{
    view->scale(factor, factor);
    view->centerOn(lastScenePos);
    const QPointF p = view->mapFromScene(lastScenePos);
    const QWidget *port = view->viewport();
    view->centerOn(view->mapToScene(QPoint(qRound(p.x() - (lastViewPos.x() - port->width() * 0.5)),
                                           qRound(p.y() - (lastViewPos.y() - port->height() * 0.5)))));
}

bool SceneWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view && watched != view->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const QPoint position = static_cast<QMouseEvent *>(event)->pos();
        // Movements of up to 5 pixels keep the old anchor, so a slight shake of the hand while the
        // wheel turns does not shift the point being zoomed about.
        if (std::abs(position.x() - lastViewPos.x()) > 5 || std::abs(position.y() - lastViewPos.y()) > 5) {
            lastViewPos = position;
            lastScenePos = view->mapToScene(position);
        }
    } else if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if ((wheel->modifiers() & Qt::ControlModifier) && delta != 0) {
            // One usual wheel notch is 120, so the factor is 1.0015 to the power 120, about 1.2; a
            // notch back gives about 0.84.
            const double factor = std::pow(double(zoomStep), double(delta));
            // Zooming out is tested before the step, so it can end one step below the starting
            // zoom: from 1.0 a notch back gives about 0.84, and the next one is ignored.
            if (delta > 0 || zoom >= initialZoom) {
                zoomBy(factor);
                zoom = zoom * float(factor);
            }
            // Taken even when the zoom stays as it is, so that the view does not scroll while Ctrl
            // is held.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SceneWidget::clearPages()
{
    // The history goes while the pages still stand, since its commands refer to their elements.
    // The groups list holds plain pointers into the pages and must be empty before they are
    // deleted.
    cl_oUndoStack->clear();
    clipboard.clear();
    groups.clear();
    view->setScene(nullptr);
    qDeleteAll(pages);
    pages.clear();
}

bool SceneWidget::applyPendingEdits()
{
    bool applied = false;
    for (Scene *page : qAsConst(pages)) {
        // Goes through all pages, not just the one in view, because a property dialog can hold
        // edits for an element on another page.
        for (Element *element : page->elementsBottomUp()) {
            if (element->hasPendingEdits()) {
                element->applyEdits();
                applied = true;
            }
        }
    }
    return applied;
}

void SceneWidget::save(QDataStream &stream) const
{
    cl_oServices.fonts.write(stream);
    cl_oServices.languages.write(stream);
    cl_oServices.images.write(stream);
    stream << qint32(pages.size());
    for (const Scene *page : pages) {
        page->write(stream);
        // Bottom of the stacking order first: read back in this order, the
        // elements stack as they did.
        const QList<Element *> elements = page->elementsBottomUp();
        stream << qint32(elements.size());
        for (const Element *element : elements) {
            // Kind and position come before the element's own data: a reader must know the kind
            // before it can make the element that reads the rest.
            stream << qint32(element->kind) << element->pos();
            element->write(stream);
        }
    }
}

bool SceneWidget::load(QDataStream &stream, QString *errorMessage)
{
    clearPages();
    const auto refuse = [this, errorMessage](const QString &message) {
        // Pages read before the fault are dropped too, so a refused record leaves no half-loaded
        // design.
        clearPages();
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    cl_oServices.fonts.clearFonts();
    if (!cl_oServices.fonts.read(stream) || !cl_oServices.languages.read(stream) ||
        !cl_oServices.images.read(stream))
        return refuse(damagedMessage());
    qint32 pageCount = 0;
    stream >> pageCount;
    if (stream.status() != QDataStream::Ok)
        return refuse(damagedMessage());
    // The count is not trusted for its size: a negative one gives no pages, and one that is too
    // large ends in a refusal when the stream runs out.
    for (qint32 i = 0; i < pageCount; ++i) {
        auto *page = new Scene(QRectF(), this);
        if (!page->read(stream)) {
            delete page;
            return refuse(damagedMessage());
        }
        // The command below is handed the designer and no page, so the new page becomes the
        // current one before its elements are read. After a full load the last page is therefore
        // the one shown.
        pages.append(page);
        currentIndex = pages.size() - 1;
        view->setScene(page);
        qint32 elementCount = 0;
        stream >> elementCount;
        if (stream.status() != QDataStream::Ok)
            return refuse(damagedMessage());
        for (qint32 j = 0; j < elementCount; ++j) {
            auto *command = new AddCommand(stream, this);
            if (command->readOutcome != AddCommand::Read) {
                // The outcome is noted before the command is deleted, as it decides which message
                // the user gets.
                const bool unknown = command->readOutcome == AddCommand::UnknownKind;
                delete command;
                return refuse(unknown ? newerVersionMessage() : damagedMessage());
            }
            // What the file holds is no step of the history: the element is
            // put on its page and the command that read it is dropped.
            command->redo();
            delete command;
        }
    }
    return true;
}

QStringList SceneWidget::toSvg() const
{
    QStringList documents;
    for (const Scene *page : pages) {
        QString document = QStringLiteral("<svg id = \"svg\" width = \"") + QString::number(pageWidth) +
                           QStringLiteral("\" height = \"") + QString::number(pageHeight) +
                           QStringLiteral("\" >");
        // items() also lists what lies inside groups, so grouped elements are written, while the
        // group items themselves add nothing.
        const QList<QGraphicsItem *> items = page->items();
        for (const QGraphicsItem *item : items)
            if (item->type() == Element::Type)
                document += static_cast<const Element *>(item)->svg();
        documents << document + QStringLiteral("</svg>");
    }
    return documents;
}

} // namespace lumera
