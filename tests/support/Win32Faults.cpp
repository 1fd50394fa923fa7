// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Win32Faults.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The import table's slots the linker made for the calls, under the names it gives them.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
// Each is typed as the function's own pointer, so the Faulty replacements below can be stored
// without casts.
extern decltype(&::WriteFile) __imp_WriteFile;
extern decltype(&::FlushFileBuffers) __imp_FlushFileBuffers;
extern decltype(&::SetFileInformationByHandle) __imp_SetFileInformationByHandle;
extern decltype(&::CreateFileW) __imp_CreateFileW;
extern decltype(&::MoveFileExW) __imp_MoveFileExW;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace testsupport {
namespace {

// The page holding the import table may be read-only, so it is made writable for the store and
// then given its old protection back; the process aborts rather than write into a page it could
// not unprotect.
template <typename Function>
void Put(Function& slot, Function value) {
  DWORD was = 0;
  if (::VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &was) == FALSE) std::abort();
  slot = value;
  ::VirtualProtect(&slot, sizeof slot, was, &was);
}

// One import slot, changed while anything uses it and given back its own function after.
template <typename Function>
struct Slot {
  Function& Entry;
  Function Real = nullptr;
  // How many faults, hooks and traces share the slot; a Win32Trace and a Win32Hook on Write make
  // it 2, and the system's function returns only when both are gone.
  int Users = 0;

  // Only the first user saves and replaces the entry; later ones find it already changed, which
  // works because each slot is only ever given one Faulty function.
  void Take(Function faulty) {
    if (Users++ == 0) {
      Real = Entry;
      Put(Entry, faulty);
    }
  }
  // Every Give must match one Take, or the entry is restored too early or never.
  void Give() {
    if (--Users == 0) Put(Entry, Real);
  }
};

// Rename and Disposition share setInfoSlot, and Open and Create share openSlot, since each pair is
// one Windows function.
Slot<decltype(&::WriteFile)> writeSlot{__imp_WriteFile};
Slot<decltype(&::FlushFileBuffers)> flushSlot{__imp_FlushFileBuffers};
Slot<decltype(&::SetFileInformationByHandle)> setInfoSlot{__imp_SetFileInformationByHandle};
Slot<decltype(&::CreateFileW)> openSlot{__imp_CreateFileW};
Slot<decltype(&::MoveFileExW)> moveSlot{__imp_MoveFileExW};

// All the state below is global and shared by every live fault, hook and trace.
std::uint32_t failWith = 0;
int failsLeft = -1;  // how many more calls fail; -1 for all
bool writeFails = false;
std::vector<std::size_t> cuts;  // the short writes still to come, in turn
std::size_t nextCut = 0;
// Counts the calls changed since the last Win32Fault began; Changed reads it.
std::atomic<int> changed{0};

// Present only while a FileInfoFault lives; when empty, Dispose and Rename pass calls through.
std::optional<FileInfoFaults> infoFaults;
std::map<HANDLE, bool> marked;  // each handle's mark for deletion, as last set
// Counts mark attempts, failed ones included, so FirstMarkFails applies to the first attempt only.
int marks = 0;
int refused = 0;
int cleared = 0;

std::optional<Win32Call> hooked;
std::function<void()> hook;

// Points at the live Win32Trace's list; null when none lives.
std::vector<TracedCall>* tracing = nullptr;

// The first call measures the UTF-8 length and the second fills the string; an empty input returns
// early because a zero length makes the conversion fail.
std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string text(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                   '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
  return text;
}

std::string FinalPath(HANDLE handle) {
  std::wstring path(32768, L'\0');
  const DWORD length =
      ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
  // A zero return means failure, and a return at or above the buffer size means it was too small;
  // both give an empty path.
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return Narrow(path);
}

bool inHook = false;  // the hook's own calls of Windows run no hook

void Hook(Win32Call call) {
  // An empty hooked matches no call, so with only a trace or fault alive nothing runs; inHook
  // stops the hook's own Windows calls from running it again.
  if (hooked != call || inHook) return;
  inHook = true;
  hook();
  inHook = false;
}

void RunHook(Win32Call call, HANDLE file) {
  // The trace entry comes before the hook and any fault, and calls made by the hook itself are not
  // traced.
  if (tracing != nullptr && !inHook) tracing->push_back({call, FinalPath(file)});
  Hook(call);
}

// A call by name has no handle to trace.
void RunHookByName(Win32Call call) { Hook(call); }

BOOL Refuse(std::uint32_t error) {
  ::SetLastError(error);
  return FALSE;
}

// Whether this call is one to fail, counting it.
bool Failing() {
  // A budget of -1 never counts down, so every call fails; with times of 2 it goes 2 to 1, then 1
  // to 0, and the third call passes.
  if (failsLeft == 0) return false;
  if (failsLeft > 0) --failsLeft;
  ++changed;
  return true;
}

BOOL WINAPI FaultyWrite(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD done, LPOVERLAPPED at) {
  RunHook(Win32Call::Write, file);
  // A write no larger than the next cut passes whole and leaves the cut for later: with cuts {100,
  // 40}, writes of 80, 300 and 50 take 80, 100 and 40 bytes, each reported by the real WriteFile
  // as a success.
  if (nextCut < cuts.size() && count > cuts[nextCut]) {
    ++changed;
    return writeSlot.Real(file, bytes, static_cast<DWORD>(cuts[nextCut++]), done, at);
  }
  if (writeFails && Failing()) {
    if (done != nullptr) *done = 0;
    return Refuse(failWith);
  }
  return writeSlot.Real(file, bytes, count, done, at);
}

bool flushFails = false;
bool openFails = false;
bool renameFails = false;
bool moveFails = false;

HANDLE WINAPI FaultyOpen(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                         DWORD disposition, DWORD flags, HANDLE model) {
  RunHookByName(Win32Call::Open);
  // Both go through Hook, so only the one matching hooked runs; a CREATE_NEW open is both an Open
  // and a Create.
  if (disposition == CREATE_NEW) RunHookByName(Win32Call::Create);
  // CreateFileW signals failure with INVALID_HANDLE_VALUE, not FALSE, so Refuse does not fit here.
  if (openFails && Failing()) {
    ::SetLastError(failWith);
    return INVALID_HANDLE_VALUE;
  }
  return openSlot.Real(name, access, share, security, disposition, flags, model);
}

BOOL WINAPI FaultyMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
  RunHookByName(Win32Call::Move);
  if (moveFails && Failing()) return Refuse(failWith);
  return moveSlot.Real(from, to, flags);
}

BOOL WINAPI FaultyFlush(HANDLE file) {
  RunHook(Win32Call::Flush, file);
  if (flushFails && Failing()) return Refuse(failWith);
  return flushSlot.Real(file);
}

BOOL Dispose(HANDLE file, LPVOID information, DWORD size) {
  const bool mark = static_cast<const FILE_DISPOSITION_INFO*>(information)->DeleteFile != FALSE;
  RunHook(Win32Call::Disposition, file);
  if (infoFaults) {
    // A clear takes ClearFails, the first mark FirstMarkFails and every later mark LaterMarksFail;
    // an error of zero lets the call reach the system.
    const std::uint32_t error = !mark          ? infoFaults->ClearFails
                                : marks++ == 0 ? infoFaults->FirstMarkFails
                                               : infoFaults->LaterMarksFail;
    if (error != 0) return Refuse(error);
  }
  // marked changes only after the real call succeeds, so a failed mark or clear leaves the
  // handle's state as it was.
  if (setInfoSlot.Real(file, FileDispositionInfo, information, size) == FALSE) return FALSE;
  // Only clearing a handle marked before counts; an unknown handle reads as unmarked through the
  // map's default.
  if (!mark && marked[file]) ++cleared;
  marked[file] = mark;
  return TRUE;
}

BOOL Rename(HANDLE file, LPVOID information, DWORD size) {
  // The refusal comes before the hook and the trace, so a refused rename is neither hooked nor
  // traced.
  if (infoFaults && infoFaults->RefuseRenameWhileMarked && marked[file]) {
    ++refused;
    return Refuse(ERROR_ACCESS_DENIED);
  }
  RunHook(Win32Call::Rename, file);
  // RenameFails is checked before a Win32Fault on Rename, whose budget is then left unspent.
  if (infoFaults && infoFaults->RenameFails != 0) return Refuse(infoFaults->RenameFails);
  if (renameFails && Failing()) return Refuse(failWith);
  return setInfoSlot.Real(file, FileRenameInfo, information, size);
}

BOOL WINAPI FaultySetInfo(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information,
                          DWORD size) {
  switch (kind) {
    case FileDispositionInfo: return Dispose(file, information, size);
    case FileRenameInfo: return Rename(file, information, size);
    case FileBasicInfo:
      if (infoFaults && infoFaults->AttributesFail != 0) return Refuse(infoFaults->AttributesFail);
      break;
    default: break;
  }
  // Every other class, and FileBasicInfo without AttributesFail, reaches the system unchanged.
  return setInfoSlot.Real(file, kind, information, size);
}

// TakeSlotOf and GiveSlotOf must be called in pairs with the same call to keep each slot's Users
// balanced.
void TakeSlotOf(Win32Call call) {
  switch (call) {
    case Win32Call::Write: writeSlot.Take(&FaultyWrite); break;
    case Win32Call::Flush: flushSlot.Take(&FaultyFlush); break;
    case Win32Call::Rename:
    case Win32Call::Disposition: setInfoSlot.Take(&FaultySetInfo); break;
    case Win32Call::Open:
    case Win32Call::Create: openSlot.Take(&FaultyOpen); break;
    case Win32Call::Move: moveSlot.Take(&FaultyMove); break;
  }
}

void GiveSlotOf(Win32Call call) {
  switch (call) {
    case Win32Call::Write: writeSlot.Give(); break;
    case Win32Call::Flush: flushSlot.Give(); break;
    case Win32Call::Rename:
    case Win32Call::Disposition: setInfoSlot.Give(); break;
    case Win32Call::Open:
    case Win32Call::Create: openSlot.Give(); break;
    case Win32Call::Move: moveSlot.Give(); break;
  }
}

}  // namespace

Win32Fault::Win32Fault(Win32Call call, std::uint32_t error, std::vector<std::size_t> takes,
                       int times)
    : call_(call) {
  // Resetting the count here makes Changed cover only this fault's life.
  changed = 0;
  failWith = error;
  failsLeft = times;
  switch (call) {
    case Win32Call::Write:
      cuts = std::move(takes);
      nextCut = 0;
      // An error of 0, as from ShortWriteTo, only shortens writes and never fails one.
      writeFails = error != 0;
      break;
    case Win32Call::Flush: flushFails = true; break;
    case Win32Call::Open: openFails = true; break;
    case Win32Call::Rename: renameFails = true; break;
    case Win32Call::Move: moveFails = true; break;
    case Win32Call::Disposition:  // FileInfoFault steps in there
    // Disposition belongs to FileInfoFault and Create only to hooks, so asking for either aborts
    // the test.
    case Win32Call::Create: std::abort();
  }
  // The state is set before the slot is taken, so the first redirected call already sees it.
  TakeSlotOf(call);
}

Win32Fault::Win32Fault(Win32Call call, std::uint32_t error, int times)
    : Win32Fault(call, error, {}, times) {}

Win32Fault::Win32Fault(ShortWriteTo cut)
    : Win32Fault(Win32Call::Write, 0, std::move(cut.Takes), -1) {}

Win32Fault::~Win32Fault() {
  // Every flag is reset, not just this call's, so the faulty functions pass calls through for any
  // trace or hook still holding the slot.
  GiveSlotOf(call_);
  failWith = 0;
  failsLeft = -1;
  cuts.clear();
  nextCut = 0;
  writeFails = false;
  flushFails = false;
  openFails = false;
  renameFails = false;
  moveFails = false;
}

int Win32Fault::Changed() const { return changed; }

FileInfoFault::FileInfoFault(const FileInfoFaults& faults) {
  // The counters restart for each FileInfoFault, so RefusedRenames and ClearedMarks cover only its
  // life.
  infoFaults = faults;
  marked.clear();
  marks = 0;
  refused = 0;
  cleared = 0;
  setInfoSlot.Take(&FaultySetInfo);
}

FileInfoFault::~FileInfoFault() {
  setInfoSlot.Give();
  infoFaults.reset();
}

int FileInfoFault::RefusedRenames() const { return refused; }
int FileInfoFault::ClearedMarks() const { return cleared; }

Win32Hook::Win32Hook(Win32Call call, std::function<void()> before) : call_(call) {
  hooked = call;
  hook = std::move(before);
  TakeSlotOf(call);
}

Win32Hook::~Win32Hook() {
  GiveSlotOf(call_);
  hooked.reset();
  hook = nullptr;
}

// Rename's slot also carries marks for deletion, so those are noted too; Open and Move go by name
// and have no handle to note.
constexpr Win32Call Traced[] = {Win32Call::Write, Win32Call::Flush, Win32Call::Rename};

Win32Trace::Win32Trace() {
  // calls_ is a member and Win32Trace can be neither copied nor moved, so the pointer stays valid
  // until the destructor clears it.
  tracing = &calls_;
  for (const Win32Call call : Traced) TakeSlotOf(call);
}

Win32Trace::~Win32Trace() {
  for (const Win32Call call : Traced) GiveSlotOf(call);
  tracing = nullptr;
}

std::string FinalPathOf(const std::string& path) {
  const int size = static_cast<int>(path.size());
  std::wstring wide(
      static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0)),
      L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), static_cast<int>(wide.size()));
  // Reading only attributes with every share mode lets the path be opened beside the program's own
  // handles, and backup semantics lets a folder open. This CreateFileW goes through the same
  // import slot, so a live Open fault or hook meets it too.
  const HANDLE handle = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::string final = FinalPath(handle);
  ::CloseHandle(handle);
  return final;
}

}  // namespace testsupport
