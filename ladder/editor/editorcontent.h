#pragma once

#include <QPointer>
#include <QWidget>

namespace lumera {

// The area that shows what the editor has open: the editor's page view, or
// the C code editor of an open C program. The editor makes it without a
// parent and the window of the project places it; the editor's top panel,
// which adds the tool buttons above, offers the same content switch. The
// editor's small frames (the run question, the link frame) lie over the
// content here, so they stay in sight whatever the area shows.
class _cl_editorContent : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_editorContent(QWidget *parent = nullptr);
    ~_cl_editorContent() override;

    // Replaces the content: the old one is taken out (and deleted when this
    // area owned it), the new one fills the area.
    void cl_fSetContentWidget(QWidget *content, bool owned);
    QWidget *cl_fContentWidget() const { return cl_vContent; }
    // Takes a widget out without deleting it (an editor going away).
    void cl_fRelease(QWidget *content);
    // The area is being destroyed, with what it shows.
    bool cl_fClosing() const { return cl_vClosing; }
    // Where frames lying over the content may rest: the shown content's view
    // without its scroll bars, above the band a banner of the window takes.
    QRect cl_fFrameArea() const;

signals:
    // The area's size or its content changed: frames over it find their
    // place again.
    void cl_sAreaChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> cl_vContent;
    bool cl_vOwned = false;
    bool cl_vClosing = false;
};

} // namespace lumera
