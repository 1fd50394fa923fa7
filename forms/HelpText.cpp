// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/HelpText.h"

QStringList HelpText() {
  return {
      "QUORIX 4.0 Weapon Loader v1.0",
      "",
      "Short introduction",
      "",
      "In OpenFile window, select quorix4.wld file. Click ",
      "\"Open\"  and than \"Read\" button. On the left side is ",
      "Weapons list. If You check box, right weapon will be ",
      "add to selected pylon. To select pylon, click on ",
      "number ",
      "below pylons. After changing number of racks on ",
      "pylon, ",
      "You must click Update. Update only updates data in ",
      "memory. If you want Save all information to ",
      "quorix4.wld, ",
      "click Save button.",
      "",
      "Thats all.",
      "",
      "Sorry for my english.",
      "",
      "The Quorix Weapon Loader project",
      "",
      "E-mail: maintainers@example.org",
      "WWW: https://example.org/quorix-weapon-loader",
  };
}
