/*
 * Holds one content widget in a layout without margins and works out the rectangle where overlays
 * may lie. Swapping the content and resizing both emit cl_sAreaChanged, after which cl_fFrameArea
 * gives the new rectangle. Ownership decides whether replaced content is deleted or only detached.
 */
#include "ladder/editor/editorcontent.h"

#include "core/layoutmarks.h"

#include <QAbstractScrollArea>
#include <QVBoxLayout>

namespace lumera {

_cl_editorContent::_cl_editorContent(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

_cl_editorContent::~_cl_editorContent()
{
    // Set before the children go, so a cl_fRelease call made during their destruction does
    // nothing.
    cl_vClosing = true;
    // The editor inside asks this area whether it is closing as it goes: it
    // goes while the area is still whole.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void _cl_editorContent::cl_fSetContentWidget(QWidget *content, bool owned)
{
    // Setting the same widget again changes only its ownership and emits nothing.
    if (content == cl_vContent) {
        cl_vOwned = owned;
        return;
    }
    if (QWidget *old = cl_vContent) {
        layout()->removeWidget(old);
        if (cl_vOwned) {
            // Deletion waits for the event loop and the widget stays a child until then, so it is
            // hidden now.
            old->hide();
            old->deleteLater();
        } else {
            old->hide();
            old->setParent(nullptr);
        }
    }
    cl_vContent = content;
    cl_vOwned = owned;
    if (content) {
        content->setParent(this);
        content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout()->addWidget(content);
        // setParent hides a widget, so it must be shown again.
        content->show();
    }
    emit cl_sAreaChanged();
}

QRect _cl_editorContent::cl_fFrameArea() const
{
    QRect area = rect();
    if (QWidget *content = cl_vContent) {
        // The page view is a scroll area itself; the C editor holds one (its
        // completion list is a window of its own).
        auto *scrolled = qobject_cast<QAbstractScrollArea *>(content);
        if (!scrolled) {
            for (QAbstractScrollArea *each : content->findChildren<QAbstractScrollArea *>()) {
                // isVisibleTo also holds while the area itself is not yet shown.
                if (!each->isWindow() && each->isVisibleTo(this)) {
                    scrolled = each;
                    break;
                }
            }
        }
        if (scrolled && scrolled->isVisibleTo(this)) {
            const QWidget *view = scrolled->viewport();
            area = QRect(view->mapTo(this, QPoint(0, 0)), view->size()) & area;
        }
    }
    const int band = cl_fBannerBandTop(this);
    // QRect::bottom() is the last row inside: with rows 0 to 299, a band at 260 leaves 0 to 259,
    // and one at 300 changes nothing.
    if (band < area.bottom() + 1)
        area.setBottom(band - 1);
    return area;
}

void _cl_editorContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit cl_sAreaChanged();
}

void _cl_editorContent::cl_fRelease(QWidget *content)
{
    if (!cl_vClosing && content && content == cl_vContent) {
        layout()->removeWidget(content);
        content->setParent(nullptr);
        cl_vContent = nullptr;
        cl_vOwned = false;
    }
}

} // namespace lumera
