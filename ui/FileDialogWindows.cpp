// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own file dialog, driven through its COM interfaces with no Qt dialog around it: Qt's
// file dialog object records its history and last folder in the registry, through settings
// that cannot be sent elsewhere, and this program keeps nothing there.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/FileDialog.h"
#include "ui/FocusReturn.h"
#include "ui/MessageBox.h"
#include "ui/OtherWindowsDisabled.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

Q_CORE_EXPORT QString qt_error_string(int errorCode);

namespace ui {
namespace {

/** releases a COM interface at the end of its scope */
struct Releaser {
  void operator()(IUnknown* unknown) const { unknown->Release(); }
};
template <typename I>
using ComPointer = std::unique_ptr<I, Releaser>;

/** COM on this thread for as long as it lives, where Qt has not started it already */
class ComStarted {
 public:
  ComStarted()
      : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ~ComStarted() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  ComStarted(const ComStarted&) = delete;
  ComStarted& operator=(const ComStarted&) = delete;
  // Started by Qt in another mode is no failure: the dialog runs on the thread as it is.
  HRESULT Result() const { return result_ == RPC_E_CHANGED_MODE ? S_OK : result_; }

 private:
  HRESULT result_;
};

struct Failure {
  const char* Step;
  HRESULT Result;
};

void TellFailure(const FileDialogShape& shape, const Failure& failure) {
  ShowMessageBox(
      QCoreApplication::translate("ui::FileDialog", "Windows' file dialog failed (%1): %2")
          .arg(QString::fromLatin1(failure.Step),
               qt_error_string(static_cast<int>(failure.Result)).trimmed()),
      shape.Title);
}

void TellFolderRefused(const FileDialogShape& shape, const QString& folder) {
  ShowMessageBox(QCoreApplication::translate(
                     "ui::FileDialog",
                     "Windows' file dialog cannot open the folder\n%1\nChoose the folder in "
                     "the dialog; nothing is saved or opened anywhere else unless you choose "
                     "it.")
                     .arg(QDir::toNativeSeparators(folder)),
                 shape.Title);
}

std::wstring Wide(const QString& text) { return text.toStdWString(); }

// The options Qt's dialog has for a typed name of a file that does not exist: Open takes it,
// Save asks before it takes a name that exists. Nothing goes to the recent documents, and the
// working folder stays as it is.
HRESULT SetOptions(IFileDialog& dialog, FileDialogShape::Kind mode) {
  FILEOPENDIALOGOPTIONS options = 0;
  if (const HRESULT got = dialog.GetOptions(&options); FAILED(got)) return got;
  options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR | FOS_DONTADDTORECENT | FOS_PATHMUSTEXIST;
  options &= ~static_cast<FILEOPENDIALOGOPTIONS>(FOS_FILEMUSTEXIST | FOS_ALLOWMULTISELECT);
  if (mode == FileDialogShape::Save) options |= FOS_OVERWRITEPROMPT;
  return dialog.SetOptions(options);
}

// The filter shown as its name alone, as Windows programs show it; Windows matches the patterns
// in any letter case.
HRESULT SetFilter(IFileDialog& dialog, const FileDialogShape& shape) {
  const std::wstring name = Wide(shape.FilterName);
  const std::wstring patterns = Wide(shape.Patterns.join(u';'));
  const COMDLG_FILTERSPEC filter{name.c_str(), patterns.c_str()};
  if (const HRESULT set = dialog.SetFileTypes(1, &filter); FAILED(set)) return set;
  return dialog.SetFileTypeIndex(1);
}

/** the folder as the shell's item, or the shell's reason it cannot be one */
HRESULT FolderItem(const QString& folder, ComPointer<IShellItem>& item) {
  IShellItem* made = nullptr;
  const std::wstring path = Wide(QDir::toNativeSeparators(folder));
  const HRESULT result = ::SHCreateItemFromParsingName(path.c_str(), nullptr, IID_IShellItem,
                                                       reinterpret_cast<void**>(&made));
  if (SUCCEEDED(result)) item.reset(made);
  return result;
}

/** whether the dialog starts in the folder; when it cannot, it starts with no name typed in */
bool StartIn(IFileDialog& dialog, const FileDialogStart& start) {
  // The dialog's own code builds its paths in buffers of the old limit: Wine's overflows on a
  // longer folder, and Windows' may start elsewhere.
  if (QDir::toNativeSeparators(start.Folder).size() + 1 + start.FileName.size() >= MAX_PATH)
    return false;
  ComPointer<IShellItem> folder;
  if (FAILED(FolderItem(start.Folder, folder))) return false;
  // SetFolder, not SetDefaultFolder: the folder asked for wins over the one Windows remembers.
  return SUCCEEDED(dialog.SetFolder(folder.get()));
}

HWND OwnerWindow() {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? reinterpret_cast<HWND>(active->winId()) : nullptr;
}

struct Outcome {
  std::optional<QString> Chosen;
  std::optional<Failure> Failed;
};

Outcome ChosenPath(IFileDialog& dialog) {
  IShellItem* result = nullptr;
  if (const HRESULT got = dialog.GetResult(&result); FAILED(got))
    return {{}, Failure{"GetResult", got}};
  const ComPointer<IShellItem> item(result);
  PWSTR path = nullptr;
  if (const HRESULT named = item->GetDisplayName(SIGDN_FILESYSPATH, &path); FAILED(named))
    return {{}, Failure{"GetDisplayName", named}};
  const QString chosen = QDir::fromNativeSeparators(QString::fromWCharArray(path));
  ::CoTaskMemFree(path);
  return {chosen, {}};
}

Outcome Run(const FileDialogShape& shape, const FileDialogStart& start) {
  const ComStarted com;
  if (FAILED(com.Result())) return {{}, Failure{"CoInitializeEx", com.Result()}};
  IFileDialog* made = nullptr;
  const CLSID kind =
      shape.Mode == FileDialogShape::Save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog;
  if (const HRESULT created = ::CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER,
                                                 IID_IFileDialog, reinterpret_cast<void**>(&made));
      FAILED(created))
    return {{}, Failure{"CoCreateInstance", created}};
  const ComPointer<IFileDialog> dialog(made);
  if (const HRESULT set = SetOptions(*dialog, shape.Mode); FAILED(set))
    return {{}, Failure{"SetOptions", set}};
  if (const HRESULT set = dialog->SetTitle(Wide(shape.Title).c_str()); FAILED(set))
    return {{}, Failure{"SetTitle", set}};
  if (const HRESULT set = SetFilter(*dialog, shape); FAILED(set))
    return {{}, Failure{"SetFileTypes", set}};
  // A name typed in where the folder is refused would be saved wherever the dialog went
  // instead, at a press of Return: so it comes only with its folder.
  if (!StartIn(*dialog, start)) {
    TellFolderRefused(shape, start.Folder);
  } else if (!start.FileName.isEmpty()) {
    if (const HRESULT set = dialog->SetFileName(Wide(start.FileName).c_str()); FAILED(set))
      return {{}, Failure{"SetFileName", set}};
  }

  const FocusReturn focus;
  HRESULT shown = S_OK;
  {
    const HWND owner = OwnerWindow();
    // The owner alone is what Windows disables; the program's other windows are disabled too.
    const OtherWindowsDisabled others;
    shown = dialog->Show(owner);
  }
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return {};
  if (FAILED(shown)) return {{}, Failure{"Show", shown}};
  return ChosenPath(*dialog);
}

}  // namespace

std::optional<QString> RunFileDialog(const FileDialogShape& shape, const FileDialogStart& start) {
  const Outcome outcome = Run(shape, start);
  if (outcome.Failed) TellFailure(shape, *outcome.Failed);
  return outcome.Chosen;
}

}  // namespace ui
