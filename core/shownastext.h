#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

namespace lumera {

// Text from outside the program's own resources (a file's or a folder's name
// or path, a name or a comment a project holds, what a controller, a server
// or a workbook said) is shown as the text it is, never as markup. Qt takes
// a text that looks like markup as rich text wherever a widget guesses the
// format (a label, a message box, a tooltip), and opens the pictures and
// style files such markup names by their names: a name that stands for a
// pipe would hold the program for ever, /dev/zero would take its memory, and
// "<b>x</b>" would show a bold "x" where the user should read the name.
// Every widget that shows outside text takes it through one of these:
//
// - a label or a message box is set to plain text before the text goes in
//   (a label set to take markup already parsed what it holds);
// - where the program builds markup of its own around it, the outside text
//   goes in escaped (cl_fAsMarkup);
// - markup that comes from outside and is wanted for its words only is read
//   without anything it names (cl_fTextOfMarkup);
// - tooltips need nothing: every tooltip of the program is plain text
//   (_cl_toolTipGuard, core/tooltipguard.h);
// - a text editor takes a paste as text (setAcceptRichText(false)): the
//   clipboard holds what another program offers, markup too.

// A new label that shows its text as it stands.
QLabel *cl_fTextLabel(const QString &text, QWidget *parent = nullptr);
// Sets a label to show its text as it stands, from now on.
void cl_fShowAsText(QLabel *label);
// Every label of a form (the widget and the widgets in it) shows its text as
// it stands, but for one the form sets to rich text on purpose, for markup
// the program builds itself.
void cl_fFormShowsText(QWidget *form);

// The text of a message box, shown as it stands.
void cl_fSetBoxText(QMessageBox *box, const QString &text);
// Its informative text, likewise.
void cl_fSetBoxInformativeText(QMessageBox *box, const QString &text);
// A message box with the text as it stands; the button clicked.
QMessageBox::StandardButton cl_fMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Outside text for markup the program builds: escaped, its line breaks and
// its spaces kept (two spaces show as two).
QString cl_fAsMarkup(const QString &text);
// Outside text for a place that guesses the format and cannot be told it:
// the text itself where Qt would show it as text anyway, else markup that
// shows it as it stands.
QString cl_fShownAsText(const QString &text);
// The words of markup from outside (a server's message), read without
// opening anything it names: no style file, no picture.
QString cl_fTextOfMarkup(const QString &html);

} // namespace lumera
