// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/X11Input.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace testsupport {

namespace {

// Null when Qt runs on a platform other than X11; every sender then returns without sending.
xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// xcb replies are allocated with malloc, so std::free releases them.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Fetches the mapping of every keycode from min to max and scans each keycode's row of
// keysyms_per_keycode columns. The first keycode holding the keysym in any column wins: with min 8
// and a match in row 57, the keycode is 65. The result is 0 when the reply fails or no key has the
// keysym.
xcb_keycode_t KeycodeOf(xcb_connection_t* connection, std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const Owned<xcb_get_keyboard_mapping_reply_t> mapping(
      xcb_get_keyboard_mapping_reply(
          connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)),
          nullptr),
      &std::free);
  if (!mapping) return 0;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  const int perKeycode = mapping->keysyms_per_keycode;
  for (int code = 0; code < count; ++code)
    for (int column = 0; column < perKeycode; ++column)
      if (keysyms[code * perKeycode + column] == keysym)
        return xcb_keycode_t(setup->min_keycode + code);
  return 0;
}

// With only_if_exists 0 the server creates the atom if it does not exist; a failed reply gives
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection,
                            xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// With no event mask the server gives the event to the window's own client: this program.
void Send(xcb_connection_t* connection, xcb_window_t window, const void* event) {
  // xcb_send_event sends exactly 32 bytes, which the static_asserts in the callers make equal to
  // the whole event.
  char bytes[32] = {};
  std::memcpy(bytes, event, sizeof bytes);
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, bytes);
}

}  // namespace

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb") && Connection(); }

// The same event goes out as a press, then as a release, and the flush pushes both out of the
// connection's buffer to the server.
void SendX11Key(const QWidget& window, std::uint32_t keysym, bool control) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = xcb_window_t(window.winId());
  xcb_key_press_event_t key{};
  key.detail = KeycodeOf(connection, keysym);
  key.time = XCB_CURRENT_TIME;
  // The root window of the connection's first screen.
  key.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  key.event = id;
  key.child = XCB_NONE;
  key.event_x = key.event_y = 10;
  key.state = control ? XCB_MOD_MASK_CONTROL : 0;
  key.same_screen = 1;
  static_assert(sizeof key == 32);
  key.response_type = XCB_KEY_PRESS;
  Send(connection, id, &key);
  key.response_type = XCB_KEY_RELEASE;
  Send(connection, id, &key);
  xcb_flush(connection);
}

// The close request is a 32-bit client message of type WM_PROTOCOLS whose first word names
// WM_DELETE_WINDOW.
void SendX11Close(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = xcb_window_t(window.winId());
  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = id;
  close.type = Atom(connection, "WM_PROTOCOLS");
  close.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  close.data.data32[1] = XCB_CURRENT_TIME;
  static_assert(sizeof close == 32);
  Send(connection, id, &close);
  xcb_flush(connection);
}

}  // namespace testsupport
