#pragma once

#include <QByteArray>
#include <QString>

namespace lumera {

// What the portal's answers mean to the uploader, kept apart from the
// network so any answer can be checked on its own.
namespace portalanswer {

// The form token of the upload page: the tenth piece of the page (as UTF-8
// text) split at every double quote. `complete` tells whether the page had
// that many pieces; without them the token is empty.
QString formToken(const QByteArray &page, bool *complete);

// The message the keywords of a post answer carry ("loginfail", "userfail",
// "nop", "noproject", "wrong owner": a later one found wins); empty when the
// answer holds none of them.
QString keywordMessage(const QString &body);

// The outcome of a post: empty when the portal took it, else the message for
// the user. A post counts as taken only when the answer holds the portal's
// acknowledgement of its kind ("initok" for a command, "uploadok" for a file)
// and no failure keyword; a transfer error gives the transfer's message.
QString postResult(const QByteArray &body, bool transferError, bool command);

} // namespace portalanswer
} // namespace lumera
