#pragma once
#include <QString>

class QWidget;

namespace gp {

// Shows for a moment where a page went ("Sent to ...", "Saved as ..."), in
// the print strip under the client area of the window in front (or of the
// window that opened it, for a box): no box to dismiss, no control covered,
// and nothing on the window moves or changes size. It goes after `ms`
// milliseconds.
inline constexpr int kSentNoticeMs = 6000;
void ShowSentNotice(const QString& text, int ms = kSentNoticeMs);
// The same on a window of the caller's choice (or the one that opened it).
void ShowNoticeOn(QWidget* window, const QString& text, int ms = kSentNoticeMs);

// The notice a window shows now; empty when it shows none.
QString SentNoticeOn(QWidget* window);

} // namespace gp
