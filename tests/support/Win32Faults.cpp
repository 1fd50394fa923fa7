// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Win32Faults.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <cstdlib>

// The import table's slots the linker made for the two calls.
extern "C" {
extern decltype(&::WriteFile) __imp_WriteFile;
extern decltype(&::FlushFileBuffers) __imp_FlushFileBuffers;
}

namespace testsupport {
namespace {

decltype(&::WriteFile) realWrite = nullptr;
decltype(&::FlushFileBuffers) realFlush = nullptr;
std::uint32_t failWith = 0;
std::size_t shortTo = 0;
bool shortPending = false;
std::atomic<int> changed{0};

BOOL WINAPI FaultyWrite(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD done, LPOVERLAPPED at) {
  if (shortPending && count > shortTo) {
    shortPending = false;
    ++changed;
    return realWrite(file, bytes, static_cast<DWORD>(shortTo), done, at);
  }
  if (failWith != 0) {
    ++changed;
    if (done != nullptr) *done = 0;
    ::SetLastError(failWith);
    return FALSE;
  }
  return realWrite(file, bytes, count, done, at);
}

BOOL WINAPI FaultyFlush(HANDLE /*file*/) {
  ++changed;
  ::SetLastError(failWith);
  return FALSE;
}

template <typename Function>
void Put(Function& slot, Function value) {
  DWORD was = 0;
  if (::VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &was) == FALSE) std::abort();
  slot = value;
  ::VirtualProtect(&slot, sizeof slot, was, &was);
}

}  // namespace

Win32Fault::Win32Fault(Win32Call call, std::uint32_t error, std::size_t shortBytes) : call_(call) {
  changed = 0;
  failWith = error;
  if (call == Win32Call::Write) {
    shortTo = shortBytes;
    shortPending = error == 0;
    realWrite = __imp_WriteFile;
    Put(__imp_WriteFile, &FaultyWrite);
  } else {
    realFlush = __imp_FlushFileBuffers;
    Put(__imp_FlushFileBuffers, &FaultyFlush);
  }
}

Win32Fault::Win32Fault(Win32Call call, std::uint32_t error) : Win32Fault(call, error, 0) {}

Win32Fault::Win32Fault(ShortWriteTo cut) : Win32Fault(Win32Call::Write, 0, cut.Bytes) {}

Win32Fault::~Win32Fault() {
  if (call_ == Win32Call::Write)
    Put(__imp_WriteFile, realWrite);
  else
    Put(__imp_FlushFileBuffers, realFlush);
  failWith = 0;
  shortPending = false;
}

int Win32Fault::Changed() const { return changed; }

}  // namespace testsupport
