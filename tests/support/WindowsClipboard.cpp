// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowsClipboard.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstring>

namespace testsupport {
namespace {

/** the clipboard opened for as long as it lives */
class OpenClipboard {
 public:
  // Opens the clipboard for this thread with no owner window; open_ records whether that worked,
  // so the destructor closes only a clipboard this object opened.
  OpenClipboard() : open_(::OpenClipboard(nullptr) != FALSE) {}
  ~OpenClipboard() {
    if (open_) ::CloseClipboard();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

}  // namespace

QString RawClipboardText() {
  const OpenClipboard clipboard;
  // A marker text rather than an empty one, so a test can tell a clipboard it could not open from
  // one that holds no text.
  if (!clipboard.IsOpen()) return QStringLiteral("<clipboard not opened>");
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return {};
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
  if (text == nullptr) return {};
  // Reads up to the terminating null while the memory is still locked.
  const QString copied = QString::fromWCharArray(text);
  ::GlobalUnlock(data);
  return copied;
}

bool PutRawClipboardText(const QString& text) {
  const OpenClipboard clipboard;
  if (!clipboard.IsOpen() || ::EmptyClipboard() == FALSE) return false;
  const std::wstring wide = text.toStdWString();
  // One more wchar_t for the terminating null: "ab", with Windows' 2-byte wchar_t, takes (2 + 1) *
  // 2 = 6 bytes.
  const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  void* locked = ::GlobalLock(memory);
  if (locked == nullptr) {
    ::GlobalFree(memory);
    return false;
  }
  std::memcpy(locked, wide.c_str(), bytes);
  ::GlobalUnlock(memory);
  // Until SetClipboardData succeeds, the memory is still this program's to free.
  if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
    ::GlobalFree(memory);
    return false;
  }
  return true;  // the clipboard owns the memory now
}

}  // namespace testsupport
