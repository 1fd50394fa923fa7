// SPDX-License-Identifier: GPL-3.0-or-later
// The notice that tells what a command did: over the banner, which holds nothing to read or
// to click, so it covers no control and nothing the user needs. The banner's tooltip, and the
// notice's own, read the latest notices again.
#include "forms/Unit1.h"
#include "ui/Notice.h"
#include "ui/Picture.h"

void TForm1::Tell(const QString& news) {
  if (!notice_) {
    const QRect banner = Image2->geometry().intersected(rect());
    notice_ = new ui::Notice(this, QRect(banner.left() + 8, banner.top() + 8, banner.width() - 16,
                                         fontMetrics().height() + 8));
  }
  notice_->Tell(news);
  //: Heads the banner's tooltip, which lists the latest notices, the newest last.
  const QString recent = tr("Latest notices:") + '\n' + notice_->Recent().join('\n');
  Image2->setToolTip(recent);
  notice_->setToolTip(recent);
}
