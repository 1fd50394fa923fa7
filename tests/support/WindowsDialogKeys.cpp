// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowsDialogKeys.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <vector>

namespace testsupport {
namespace {

INPUT Key(WORD virtualKey, WORD unit, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = unit;
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

bool WindowInFront(const QString& title) {
  const HWND front = ::GetForegroundWindow();
  if (front == nullptr) return false;
  DWORD process = 0;
  ::GetWindowThreadProcessId(front, &process);
  if (process != ::GetCurrentProcessId()) return false;
  std::array<wchar_t, 512> text{};
  const int length = ::GetWindowTextW(front, text.data(), static_cast<int>(text.size()));
  return QString::fromWCharArray(text.data(), length) == title;
}

// A dialog of Windows' is of the dialog class, which no Qt window is.
QString FileDialogInFront(void** handle) {
  const HWND front = ::GetForegroundWindow();
  if (front == nullptr) return {};
  DWORD process = 0;
  ::GetWindowThreadProcessId(front, &process);
  if (process != ::GetCurrentProcessId()) return {};
  std::array<wchar_t, 64> className{};
  const int classLength =
      ::GetClassNameW(front, className.data(), static_cast<int>(className.size()));
  if (QString::fromWCharArray(className.data(), classLength) != QStringLiteral("#32770")) return {};
  if (handle != nullptr) *handle = front;
  std::array<wchar_t, 512> text{};
  const int length = ::GetWindowTextW(front, text.data(), static_cast<int>(text.size()));
  return QString::fromWCharArray(text.data(), length);
}

// The names in the first list of the dialog: the folder's view, where Windows' dialog has one.
QStringList ListedIn(void* handle) {
  HWND list = nullptr;
  ::EnumChildWindows(
      static_cast<HWND>(handle),
      [](HWND child, LPARAM found) -> BOOL {
        std::array<wchar_t, 64> className{};
        const int length =
            ::GetClassNameW(child, className.data(), static_cast<int>(className.size()));
        if (QString::fromWCharArray(className.data(), length) != QStringLiteral("SysListView32"))
          return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&list));
  QStringList names;
  if (list == nullptr) return names;
  const auto count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) {
    std::array<wchar_t, 512> text{};
    LVITEMW row{};
    row.iSubItem = 0;
    row.pszText = text.data();
    row.cchTextMax = static_cast<int>(text.size());
    const auto length = static_cast<int>(::SendMessageW(
        list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row)));
    names << QString::fromWCharArray(text.data(), length);
  }
  return names;
}

bool WindowStillThere(void* handle) { return ::IsWindow(static_cast<HWND>(handle)) != FALSE; }

void PressEscapeInWindowInFront() {
  std::array<INPUT, 2> keys{Key(VK_ESCAPE, 0, 0), Key(VK_ESCAPE, 0, KEYEVENTF_KEYUP)};
  ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// End and Shift+Home first, so the text replaces a name the dialog proposes, as a user types
// over it (Wine's name field takes no Ctrl+A); then each UTF-16 unit as a key of its own
// (KEYEVENTF_UNICODE), so any letter reaches the dialog whatever the keyboard layout.
void TypeIntoWindowInFront(const QString& text) {
  std::vector<INPUT> keys{
      Key(VK_END, 0, 0),  Key(VK_END, 0, KEYEVENTF_KEYUP),  Key(VK_SHIFT, 0, 0),
      Key(VK_HOME, 0, 0), Key(VK_HOME, 0, KEYEVENTF_KEYUP), Key(VK_SHIFT, 0, KEYEVENTF_KEYUP)};
  for (const QChar unit : text) {
    keys.push_back(Key(0, unit.unicode(), KEYEVENTF_UNICODE));
    keys.push_back(Key(0, unit.unicode(), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  }
  keys.push_back(Key(VK_RETURN, 0, 0));
  keys.push_back(Key(VK_RETURN, 0, KEYEVENTF_KEYUP));
  ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

}  // namespace testsupport
