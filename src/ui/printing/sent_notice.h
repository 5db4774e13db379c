#pragma once
#include <QString>

class QWidget;

namespace gp {

// Shows for a moment, over the foot of the window in front, where a page
// went ("Sent to ...", "Saved as ..."): no box to dismiss, and nothing on
// the window moves or changes size. It lets clicks through to what is under
// it, and goes after `ms` milliseconds.
inline constexpr int kSentNoticeMs = 6000;
void ShowSentNotice(const QString& text, int ms = kSentNoticeMs);

// The notice on a window, or nullptr when it shows none.
QWidget* SentNoticeOn(QWidget* window);

} // namespace gp
