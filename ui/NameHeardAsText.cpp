// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NameHeardAsText.h"

#include <QAccessible>
#include <QString>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVersionNumber>
#endif

namespace ui {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

namespace {

// The name Qt's bridge gives its connection to the accessibility bus, and the paths it gives
// the objects it shows there.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// A program built on 6.4 may run on a later library, which sends the text itself.
bool LibrarySendsNameAsReference() {
  static const bool Older =
      QVersionNumber::fromString(QString::fromLatin1(qVersion())) < QVersionNumber(6, 5);
  return Older;
}

// The signal's last argument, as the bridge of this Qt version sends it with every event: the
// application's root object.
QVariant RootReference(const QDBusConnection& bus) {
  QDBusArgument root;
  root.beginStructure();
  root << bus.baseService() << QDBusObjectPath(RootPath);
  root.endStructure();
  return QVariant::fromValue(root);
}

}  // namespace

void TellNameAsText(QAccessibleInterface* face, const QString& name) {
  if (face == nullptr || !face->isValid() || !LibrarySendsNameAsReference()) return;
  const QDBusConnection bus(BridgeConnection);
  if (!bus.isConnected()) return;
  const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(face));
  QDBusMessage signal = QDBusMessage::createSignal(
      path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  signal.setArguments({QStringLiteral("accessible-name"), 0, 0,
                       QVariant::fromValue(QDBusVariant(name)), RootReference(bus)});
  // Heard or not, the name is right where a screen reader asks for it: nothing to report.
  static_cast<void>(bus.send(signal));
}

#else

void TellNameAsText(QAccessibleInterface* /*face*/, const QString& /*name*/) {}

#endif

}  // namespace ui
