#include "core/shownastext.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace lumera {

namespace {

// A document that hands markup nothing it names: every style file and
// picture is found empty, so Qt looks for it no further.
class InertDocument : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(name)
        if (type == QTextDocument::ImageResource) {
            QImage none(1, 1, QImage::Format_ARGB32);
            none.fill(Qt::transparent);
            return none;
        }
        return QByteArray("");
    }
};

} // namespace

QLabel *cl_fTextLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void cl_fShowAsText(QLabel *label)
{
    if (label)
        label->setTextFormat(Qt::PlainText);
}

void cl_fFormShowsText(QWidget *form)
{
    if (!form)
        return;
    QList<QLabel *> labels = form->findChildren<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(form))
        labels.prepend(label);
    for (QLabel *label : qAsConst(labels)) {
        // The form's own markup (a label set to rich text, or one that holds
        // markup the form was made with) stays markup.
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        label->setTextFormat(Qt::PlainText);
    }
}

void cl_fSetBoxText(QMessageBox *box, const QString &text)
{
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
}

void cl_fSetBoxInformativeText(QMessageBox *box, const QString &text)
{
    // Qt makes the label of the informative text when it is first given one,
    // and puts the text in at once: it is made with a blank first.
    if (!text.isEmpty())
        box->setInformativeText(QStringLiteral(" "));
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    if (label)
        label->setTextFormat(Qt::PlainText);
    box->setInformativeText(label ? text : cl_fShownAsText(text));
}

QMessageBox::StandardButton cl_fMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    // Made without its text: the box's label would read it as markup first.
    QMessageBox box(icon, title, QString(), buttons, parent);
    cl_fSetBoxText(&box, text);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // As Qt's own message boxes answer.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

QString cl_fAsMarkup(const QString &text)
{
    // Markup shows a run of spaces as one and none at a line's start: each
    // space after the first of a run (and one that begins a line) is a
    // space that stays, so a name reads with the spaces it has; the first
    // of a run is still where a long line may break. A tab counts as a run.
    const QString escaped = text.toHtmlEscaped();
    QString shown;
    shown.reserve(escaped.size());
    QChar before = QLatin1Char('\n');
    for (const QChar c : escaped) {
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("<br>");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        else if (c == QLatin1Char(' ') &&
                 (before == QLatin1Char(' ') || before == QLatin1Char('\n') || before == QLatin1Char('\t')))
            shown += QStringLiteral("&nbsp;");
        else
            shown += c;
        before = c;
    }
    return shown;
}

QString cl_fShownAsText(const QString &text)
{
    // The same test Qt's labels make before taking a text as markup.
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString cl_fTextOfMarkup(const QString &html)
{
    InertDocument resources;
    return QTextDocumentFragment::fromHtml(html, &resources).toPlainText();
}

} // namespace lumera
