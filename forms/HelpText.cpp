// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/HelpText.h"

#include <QCoreApplication>

// One text for the translator, so a translation can break its lines where its own words fall;
// each line keeps a row of its own in the help window.
QStringList HelpText() {
  //: The help window's text. Each line is one row of the window: keep lines about as long as
  //: these, and keep the spaces that end some lines.
  return QCoreApplication::translate("HelpText",
                                     "QUORIX 4.0 Weapon Loader v1.0\n"
                                     "\n"
                                     "Short introduction\n"
                                     "\n"
                                     "In OpenFile window, select quorix4.wld file. Click \n"
                                     "\"Open\"  and than \"Read\" button. On the left side is \n"
                                     "Weapons list. If You check box, right weapon will be \n"
                                     "add to selected pylon. To select pylon, click on \n"
                                     "number \n"
                                     "below pylons. After changing number of racks on \n"
                                     "pylon, \n"
                                     "You must click Update. Update only updates data in \n"
                                     "memory. If you want Save all information to \n"
                                     "quorix4.wld, \n"
                                     "click Save button.\n"
                                     "\n"
                                     "Each command says what it did in a notice over \n"
                                     "the banner at the bottom of the window. To read \n"
                                     "the latest notices again, point at the banner.\n"
                                     "\n"
                                     "Thats all.\n"
                                     "\n"
                                     "Sorry for my english.\n"
                                     "\n"
                                     "The Quorix Weapon Loader project\n"
                                     "\n"
                                     "E-mail: maintainers@example.org\n"
                                     "WWW: https://example.org/quorix-weapon-loader")
      .split('\n');
}
